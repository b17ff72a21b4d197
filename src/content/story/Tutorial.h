#pragma once

namespace game::content {

/// In the game, after its screens: the tutorial's steps, panels and manager.
void BuildTutorial();
/// In the menu: the row of the settings that switches the tutorial on and off.
void AddTutorialSetting();

}  // namespace game::content
