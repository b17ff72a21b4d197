#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"
#include "quests/levels/LevelsProfile.h"

namespace engine {
struct SceneLoad;
}

namespace game {

class MenuPanelManager;
class PanelAnimator;

// The list that the menu uses: a fixed row, whose choice the quest engine reads.

class LevelButton : public Component {
public:
    Ref<Button> btn;
    Ref<Text> levelno;
    Ref<SceneObject> Active;  ///< marks the current level
    Ref<SceneObject> Lock;
};

class LevelSelectionCustom : public Component {
public:
    std::vector<Ref<LevelButton>> Levels;

    /// 1 for the level mode, 0 for the open world.
    static void ModeIndex(int val);
    static void Level(int val) { LevelMode::Pick(val); }

private:
    void OnStart() override;
};

// The other list: buttons from a template, with the stars of each level.

class LevelButtonController : public Component {
public:
    using LevelSelected = Listener<int>;

    std::vector<Ref<SceneObject>> Stars;
    Ref<Text> LevelText;
    Ref<engine::Button> Button;

    void Init(LevelSelected levelSelected, LevelInfo levelInfo, int level);
    void SelectLevel() { _levelSelected(_level); }

private:
    LevelSelected _levelSelected;
    int _level = 0;
};

class LevelSelectManager : public Component {
public:
    Ref<game::MenuPanelManager> MenuPanelManager;
    Ref<PanelAnimator> LoadingPanel;
    TemplateOf<LevelButtonController> LevelButtonPrefab;
    int LevelsCount = 0;

    /// By number, from 1.
    void SelectLevel(int level);
    void LoadLevel();

private:
    void OnCreate() override;
};

/// The stars of a level that was won.
class WinnerStarsController : public Component {
public:
    std::vector<Ref<SceneObject>> Stars;

    void SetStarts(int starsCount);

private:
    void OnCreate() override { SetStarts(0); }
};

/// A click on its element starts the level again.
class LevelReset : public Component, public PressHandler {
public:
    void OnPointerClick(const PointerPtr&) override;
};

/// A loading screen that starts its load when it is shown.
class LoadingGamePlay : public Component {
public:
    std::string scene;
    Ref<Slider> ProgressBar;

private:
    void OnSwitchedOn() override;
    void OnFrame() override;

    std::shared_ptr<SceneLoad> async;
};

}  // namespace game
