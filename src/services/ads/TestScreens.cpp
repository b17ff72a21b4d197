/*
 * Switches panels on and off on two test screens and loads scenes from them; on the second, a
 * shown panel takes the place of gameOn until Back.
 */
#include "services/ads/TestScreens.h"

#include "engine/scene/Scenes.h"
#include "services/bridges/Bridges.h"

namespace game {

void AdsTest_Pendrax::ShowSelection(bool selection) {
    MainMenuPanel->SetOn(!selection);
    SelectionPanel->SetOn(selection);
}

void AdsTest_Pendrax::Play() {
    Scenes::Load("GamePlay");
}

void GamePlayTest_Pendrax::Show(SceneObject& panel) {
    panel.SetOn(true);
    gameOn->SetOn(false);
}

void GamePlayTest_Pendrax::Back() {
    HidePanels();
    gameOn->SetOn(true);
}

void GamePlayTest_Pendrax::BackToMenu() {
    HidePanels();
    lodingPannel->SetOn(true);
    Scenes::Load(1);
}

// The false switches the three panels off; lodingPannel is not among them.
void GamePlayTest_Pendrax::HidePanels() {
    AppController_Pendrax::ButtonsOff({pasuePannel, gameOverPannel, gameSuccessPannel}, false);
}

}  // namespace game
