/*
 * Loads scenes either gradually behind a progress bar or in one go after a short pause; DelayLoad
 * picks the first when a loader is set. FakeLoading stands apart from both and runs by the clock
 * alone, without regard to real progress.
 */
#include "ui/loading/LoadSceneController.h"

#include <thread>

#include "core/session/GameManager.h"
#include "core/util/EnumNames.h"
#include "engine/scene/Scenes.h"

namespace game {
namespace {

// Each with the seconds that it stays; a full round takes 21.
constexpr std::pair<const char*, float> LoadingWords[] = {
    {"Getting Files", 2},  {"Fetching Data", 2},  {"Unpacking Files", 3}, {"Loading Data", 3},
    {"Loading Assets", 3}, {"Loading Scenes", 3}, {"Assembling Data", 3}, {"Loading Player", 2},
};

std::string NameOf(Constants::Scenes scene) {
    return std::string(EnumName(scene));
}

}  // namespace

void AsyncSceneLoader::LoadScene(std::string scene) {
    progress = 0;
    loading = true;
    if (m_Panel) m_Panel->SetOn(true);
    StartRoutine(Loading(std::move(scene)));
}

Routine AsyncSceneLoader::Loading(std::string scene) {
    // The last tenth is left to activation, so the wait ends at 0.9 and not at 1.
    constexpr float AllButActivation = 0.9f;
    co_await Seconds(time);
    const std::shared_ptr<SceneLoad> load = Scenes::LoadGradually(scene);
    load->AllowActivation = false;
    while (!load->AllowActivation) {
        progress = load->Progress;
        m_Slider->SetValue(progress);
        // Also the loop's condition: once it is true, one more frame passes and the loop ends.
        load->AllowActivation = progress >= AllButActivation;
        co_await NextFrame();
    }
    loading = false;
}

void LoadSceneController::DelayLoad() {
    if (Loader) return Loader->LoadScene(NameOf(SceneToLoad));
    // None leaves the state that was set before.
    if (MenuState != Constants::MenuState::None) MApplication::MenuState = MenuState;
    LoadAfterBeat(SceneToLoad);
}

void LoadSceneController::LoadAfterBeat(Constants::Scenes scene) {
    // Blocks the thread instead of waiting in a routine, which is what holds the picture still. A
    // simulated clock skips it.
    if (!Clock::IsSimulated()) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    Scenes::Load(NameOf(scene));
}

Routine FakeLoading::CycleTexts() {
    for (std::size_t i = 0;; i = (i + 1) % std::size(LoadingWords)) {
        FakeText->SetText(LoadingWords[i].first);
        co_await Seconds(LoadingWords[i].second);
    }
}

void FakeLoading::OnFrame() {
    time += Time::Delta();
    filler->FillAmount = time / _timer;
}

}  // namespace game
