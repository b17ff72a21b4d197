/*
 * Runs a cutscene as a chain of frames. Init opens the panel and starts the first frame's steps; a
 * step that ends reports to CheckFrame, which moves on to the next frame or, after the last,
 * closes and calls the normal callback. The timer and the hero's death take the other way out,
 * through StopAllFrame. The `init` flag marks a running cutscene, and the ways out do nothing
 * without it.
 */
#include "world/cutscenes/CutsceneManager.h"

#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

void EndSteps(const CutsceneManager::Frame& frame) {
    for (const Ref<Cutscene>& step : frame.Scenes) {
        // Ended without a report, since a report would call CheckFrame and move the frames on from
        // within this loop.
        if (step->IsPlaying) step->EndScene(false);
    }
}

}  // namespace

void Cutscene::Init(CutsceneManager& manager) {
    mainManager = manager;
}

void Cutscene::EndScene(bool isCheck) {
    // Cleared before the report, because CheckFrame looks for steps that are still playing.
    IsPlaying = false;
    if (isCheck) mainManager->CheckFrame(*this);
}

void CutsceneManager::Init(Callback cb, Callback forcedCallback) {
    callback = std::move(cb);
    fCallback = std::move(forcedCallback);
    player = PlayerInteractionsManager::Instance()->Player();
    player->DiedEvent.Add(this, &CutsceneManager::StopAllFrame);
    CutscenePanel::Instance()->Open();
    sceneIndex = 0;
    // Must precede the next line: StopScene returns at once while this is false, and an empty
    // cutscene would never call back.
    init = true;
    Scenes.empty() ? StopScene() : StartMove();
}

void CutsceneManager::StartMove() {
    const Frame& frame = Scenes[sceneIndex];
    timer = frame.Time;
    for (const Ref<Cutscene>& step : frame.Scenes) {
        step->Init(*this);
        step->StartScene();
    }
}

void CutsceneManager::OnFrame() {
    if (!init) return;
    timer -= Time::Delta();
    if (timer <= 0) StopAllFrame();
}

void CutsceneManager::CheckFrame(const Cutscene& scene) {
    if (init && scene.IsMainAction && Scenes[sceneIndex].EndMainAction) StopFrame();
    // `init` is asked again because the StopFrame above may have closed the cutscene.
    if (init && std::ranges::none_of(Scenes[sceneIndex].Scenes, [](const auto& step) { return step->IsPlaying; }))
        StopFrame();
}

void CutsceneManager::StopFrame() {
    if (!init) return;
    EndSteps(Scenes[sceneIndex]);
    if (sceneIndex + 1 == Scenes.size()) return StopScene();
    ++sceneIndex;
    StartMove();
}

void CutsceneManager::Close() {
    init = false;
    if (player) player->DiedEvent.Remove({this, &CutsceneManager::StopAllFrame});
    CutscenePanel::Instance()->Close();
}

void CutsceneManager::StopScene() {
    if (!init) return;
    Close();
    if (callback) callback();
}

void CutsceneManager::StopAllFrame() {
    if (!init) return;
    Close();
    if (fCallback) fCallback();
    // After Close, so that a step can tell from Inited() that the cutscene was broken off; the
    // camera step then gives up its mode even if the next frame would have held it.
    for (const Frame& frame : Scenes) EndSteps(frame);
}

void CutscenePanel::Open() {
    MenuManager->OpenPanel(CutsceneAnimator);
}

void CutscenePanel::Close() {
    // Only its own panel: one opened over it meanwhile, such as the death screen, stays.
    if (MenuManager->GetCurrentPanel() == CutsceneAnimator) MenuManager->OpenPanel(mainAnimator);
}

}  // namespace game
