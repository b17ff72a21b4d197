#pragma once

#include "core/Game.h"

// Two bare screens on which a developer can try the advertisements of the flow of screens.
namespace game {

class AdsTest_Pendrax : public Component {
public:
    Ref<SceneObject> MainMenuPanel, SelectionPanel;

    void ShowSelection(bool selection);
    void Play();
};

class GamePlayTest_Pendrax : public Component {
public:
    Ref<SceneObject> pasuePannel, gameOverPannel, gameSuccessPannel, gameOn, lodingPannel;

    void Show(SceneObject& panel);
    void Back();
    void BackToMenu();

private:
    void HidePanels();
};

}  // namespace game
