/*
 * Drives the HUD of the game scene and the ways out of play: it writes figures into the widgets
 * that are set, pauses and resumes through GameplayUtils, and ends a level with a win or a loss.
 * `isCompleted` is static and outlives the component, so OnCreate clears it and Complete sets it.
 * Both ways to the menu raise `OnExitInMenu` before they load, while this scene still stands.
 */
#include "ui/hud/UIGame.h"

#include "core/session/GameManager.h"
#include "core/session/GameplayUtils.h"
#include "engine/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "quests/levels/LevelSelection.h"
#include "ui/loading/LoadSceneController.h"
#include "ui/panels/MenuPanelManager.h"
#include "ui/panels/UniversalYesNoPanel.h"

namespace game {

void UIGame::OnCreate() {
    // Lifts a pause left by the last scene, such as the one that Complete makes and does not undo.
    GameplayUtils::ResumeGame();
    isCompleted = false;
    Instance = this;
}

void UIGame::OnFrame() {
    if (!App::IsDeveloper()) return;
    if (Keys::WentDown(ScreenshotKey)) GameplayUtils::PerformScreenshot(HDScreenshots ? 2 : 1);
    // Freezes the picture for a look at it; a trap would end a game that runs outside a debugger.
    if (Keys::WentDown(PauseKey)) GameplayUtils::OnPause() ? GameplayUtils::ResumeGame() : GameplayUtils::PauseGame();
}

void UIGame::SetProgress(float value) {
    if (ProgeressBar) ProgeressBar->SetValue(value);
}

void UIGame::SetHP(float value) {
    if (HpBar) HpBar->SetValue(value);
}

void UIGame::SetTime(std::chrono::milliseconds time) {
    const auto tenths = time.count() / 100;
    // Counts in whole tenths and drops the rest: 83456 ms are 834 tenths, shown as 01:23.4. The
    // minutes wrap at 60, so a full hour reads 00:00.0.
    if (Timer) Timer->SetText(fmt::format("{:02}:{:02}.{}", tenths / 600 % 60, tenths / 10 % 60, tenths % 10));
}

void UIGame::SetScore(int score) {
    if (Score) Score->SetText(std::to_string(score));
}

void UIGame::Complete(bool won, int starsCount) {
    // Sets the flag and tests its old value in one step, so a loss that follows a win ends here.
    if (std::exchange(*isCompleted, true)) return;
    GameplayUtils::PauseGame();
    const Ref<PanelAnimator> panel = won ? WinPanel : LoosePanel;
    PanelManager->OpenPanel(panel);
    if (const auto sound = panel->Object().Find<AudioSource>()) sound->Play();
    if (!won) return;
    if (const auto stars = panel->Object().Find<WinnerStarsController>()) stars->SetStarts(starsCount);
    // Recorded even when the panel has no stars to show.
    LevelsProfile::RecordWin(*MApplication::CurrentLevel, starsCount);
}

void UIGame::Pause() {
    OnPausePanelOpen();
    GameplayUtils::PauseGame();
}

void UIGame::Resume() {
    GameplayUtils::ResumeGame();
}

void UIGame::OpenPausePanel() {
    PanelManager->OpenPanel(PausePanel);
    Pause();
}

void UIGame::BackToGame() {
    PanelManager->OpenPanel(PanelManager->FirstOpen);
    Resume();
}

void UIGame::OnClickMainMenu() {
    // Saves as the exit question's yes does, or the achievements and collectibles since the last save would be lost.
    OnExitInMenu();
    Scenes::Load("Menu");  // the shop's room goes with the scene
}

void UIGame::ExitInMenu() {
    // The callback holds `this`, so the component must still exist when the player answers.
    UniversalYesNoPanel::Instance->DisplayOffer("Exit game", "Are you sure?", [this] {
        OnExitInMenu();
        LoadSceneController::LoadAfterBeat(Constants::Scenes::Menu);
    });
}

}  // namespace game
