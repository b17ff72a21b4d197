/*
 * Carries out the actions behind the main menu's buttons and picks the panel the menu opens on.
 * Two one-shot marks, a stored preference and a menu state, are read at creation and reset at
 * once, so that they act a single time. Starting afresh goes through the yes/no question, and
 * rewarded advertisements come back through a callback that pays and logs.
 */
#include "ui/menu/UIMenu.h"

#include "core/session/GameManager.h"
#include "core/session/GameplayUtils.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"
#include "services/ads/AdsManagerCustom.h"
#include "services/analytics/Analytics.h"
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
    // Nothing is touched until yes is clicked; the saves go before the load, so that the new scene
    // starts from the cleared profile.
    UniversalYesNoPanel::Instance->DisplayOffer("START A NEW GAME?", "All progress will be lost.", [this] {
        PanelManager->ResetSaves();
        LoadGame();
    });
}

void UIMenu::CloseApplication() {
    // A call closes at most one panel, the settings first, and returns; the exit panel comes up
    // only when neither was on.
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
    const std::string choice = val != 0 ? "Select Mode: Level Mode" : "Select Mode: OpenWorld";
    Analytics::LogProgression(ProgressionStatus::Start, choice);
    Analytics::LogEvent(choice);
}

void UIMenu::ShowAd() {
    AdsManagerCustom::TryShowInterstitial(Ad_PlaceHolder::PlaceHolder_MainMenu);
}

void UIMenu::ShowTempAd() {
    AdsManagerCustom::TryShowInterstitial(Ad_PlaceHolder::PlaceHolder_GamePlay);
}

void UIMenu::ShowRewarded(bool coins) {
    // Only the callback pays: 500 money for `coins`, otherwise 50 gems.
    AdsManagerCustom::TryShowRewarded({this, coins ? &UIMenu::Coins : &UIMenu::Gems},
                                      coins ? "Rewarded Ad not Showing Error----" : "RewardedAd not Showing Error----");
}

void UIMenu::Coins() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, 500);
    Analytics::LogEvent("RewardedVideoCoinsClaimedOnMainMenu");
}

void UIMenu::Gems() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Gems, 50);
    Analytics::LogEvent("RewardedVideoDiamondsClaimedOnMainMenu");
}

void UIMenu::Rateus() {
    Outside::OpenLink(Outside::Setting("link.rate"));
}

void UIMenu::MoreGames() {
    Outside::OpenLink(Outside::Setting("link.moreGames"));
}

void MenuPreSetter::OnCreate() {
    GameplayUtils::ResumeGame();  // leaving through the pause panel has also muted the game's sounds
    Time::SetScale(1);
    if (*MApplication::MenuState != Constants::MenuState::Levels) return;
    // The manager opens FirstOpen in its OnStart, so the level list has to be in place before
    // that.
    if (LevelsPanel) MenuPanelManager->FirstOpen = LevelsPanel;
    MApplication::MenuState = Constants::MenuState::None;
}

}  // namespace game
