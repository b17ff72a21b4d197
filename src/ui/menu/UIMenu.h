#pragma once

#include "core/Game.h"

namespace game {

class LoadSceneController;
class MenuPanelManager;
class PanelAnimator;

/// What the main menu's buttons do.
class UIMenu : public Component {
public:
    static inline Ref<UIMenu> Instance;

    Ref<MenuPanelManager> PanelManager;
    Ref<LoadSceneController> SceneController;
    Ref<PanelAnimator> LoadingPanel;
    Ref<SceneObject> Background1;  ///< hidden while a game loads
    Ref<SceneObject> SettingsPanels, ExitPannel;
    Ref<SceneObject> AchievemetsPanels;    ///< optional
    std::vector<Ref<SceneObject>> Panels;  ///< the last is the level list

    /// Behind the loading panel.
    void LoadGame();
    /// Asks first.
    void StartNewGame();
    /// Closes the settings or the achievements; with neither open, offers to quit.
    void CloseApplication();
    /// 1 for the level mode, 0 for the open world.
    static void ModeIndex(int val);

    void ShowAd();
    void ShowTempAd();
    /// Pays `Coins` or `Gems` for an advertisement watched to its end.
    void ShowRewarded(bool coins);
    void Coins();
    void Gems();
    void Rateus();
    void MoreGames();

private:
    void OnCreate() override;
};

/// Starts the clock again, and opens the menu on the level list if the last scene asked for that.
class MenuPreSetter : public Component {
public:
    Ref<game::MenuPanelManager> MenuPanelManager;
    Ref<PanelAnimator> LevelsPanel;

private:
    void OnCreate() override;
};

/// Shows the menu's backdrop by day or by night, at random.
class MainMenuSwitcher : public Component {
public:
    /// Sets the sun, the clouds, the stars and the windows; true for the day.
    Listener<bool> SwitchLighting;

private:
    void OnStart() override { SwitchLighting(Random().Range(0, 2) == 1); }
};

}  // namespace game
