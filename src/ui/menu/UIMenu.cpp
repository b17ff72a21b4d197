#include "ui/menu/UIMenu.h"

#include "core/session/GameManager.h"
#include "core/session/GameplayUtils.h"
#include "engine/storage/Prefs.h"
#include "ui/loading/LoadSceneController.h"
#include "ui/panels/MenuPanelManager.h"
#include "ui/panels/UniversalYesNoPanel.h"

namespace game {

void UIMenu::OnCreate() {
    if (!Instance) Instance = this;
    if (Prefs::GetInt("isLevelSelection") != 1 || Panels.empty()) return;
    Prefs::SetInt("isLevelSelection", 0);
    for (const auto& panel : Panels) panel->SetOn(panel == Panels.back());
}

void UIMenu::LoadGame() {
    PanelManager->OpenPanel(LoadingPanel);
    SceneController->Load();
    Background1->SetOn(false);
}

void UIMenu::StartNewGame() {
    UniversalYesNoPanel::Instance->DisplayOffer("START A NEW GAME?", "All progress will be lost.", [this] {
        PanelManager->ResetSaves();
        LoadGame();
    });
}

void UIMenu::CloseApplication() {
    for (const auto& panel : {SettingsPanels, AchievemetsPanels}) {
        if (!panel || !panel->IsOn()) continue;
        panel->SetOn(false);
        if (Time::Scale() == 0) Time::SetScale(1);
        return;
    }
    ExitPannel->SetOn(true);
}

void UIMenu::ModeIndex(int val) {
    Prefs::SetInt("ModeIndex", val);
    // TODO(services): the progression event
}

void MenuPreSetter::OnCreate() {
    GameplayUtils::ResumeGame();  // leaving through the pause panel has also muted the game's sounds
    Time::SetScale(1);
    if (*MApplication::MenuState != Constants::MenuState::Levels) return;
    if (LevelsPanel) MenuPanelManager->FirstOpen = LevelsPanel;
    MApplication::MenuState = Constants::MenuState::None;
}

}  // namespace game
