/*
 * Pauses the game by setting the time scale to 0, keeping the earlier scale in a variable that
 * resuming reads back, and also saves screenshots.
 */
#include "core/session/GameplayUtils.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"

namespace game::GameplayUtils {
namespace {

PerRun<float> currentTimeScale{1.f};

}  // namespace

bool OnPause() {
    return Time::Scale() == 0;
}

void PauseGame() {
    // A second pause finds the scale at 0 and must not remember it, or ResumeGame would leave the
    // game stopped.
    if (Time::Scale() > 0) currentTimeScale = Time::Scale();
    Time::SetScale(0);
    SoundManager::Instance().SetGameSoundMuted(true);
    if (PlayerInfoManager::Instance) Prefs::SetInt("Money", PlayerInfoManager::Money());
}

void ResumeGame() {
    SoundManager::Instance().SetGameSoundMuted(false);
    Time::SetScale(currentTimeScale);
}

void PerformScreenshot(int superSize) {
    // The default of 0 counts as 1; a factor of 2 on a 1920 × 1080 screen gives 3840 × 2160.
    const int multiple = std::max(superSize, 1);
    const glm::ivec2 size = glm::ivec2(App::ScreenSize()) * multiple;
    const std::string name =
        fmt::format("screen-{}x{}-{}.png", size.x, size.y, Clock::Format(Clock::Now(), "%y%m%d-%I%M%S"));
    Graphics::SaveScreenshot(App::Options().DataDir / name, multiple);  // which says where once the file is written
}

}  // namespace game::GameplayUtils
