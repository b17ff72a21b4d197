#pragma once

#include "content/screens/Ui.h"

namespace game {
class LoadSceneController;
class MenuPanelManager;
}  // namespace game

/// The screens that the menu and the game both have.
namespace game::content {

/// Adds the canvas "Popups" beside `canvas` and in front of it: the yes/no panel, the tooltip and the waiting panel.
/// Also gives every button of the scene its click.
void BuildPopups(SceneObject& canvas);

/// Adds the page that tells the player what went wrong with the saved game, which stands in for the first page of
/// `panels` while it shows. In the open world it pauses the game.
void AddProfileNotice(SceneObject& canvas, MenuPanelManager& panels, bool inTheOpenWorld = false);

/// Adds the dialog "Settings", and the manager that applies the stored quality.
Ui::Sheet BuildSettings(SceneObject& canvas);
/// Adds a captioned row to the scene's settings, and returns the place for its controls: a row, filled from the left.
SceneObject& SettingsRow(std::string caption);

/// Lets the dialog grow with a column in its body, which is returned.
SceneObject& GrowingColumn(const Ui::Sheet& sheet, std::string name);

/// A full screen with the game's name, a hint and a bar, that `controller` drives. It starts off.
PanelAnimator& BuildLoadingScreen(SceneObject& canvas, LoadSceneController& controller);

/// The game's name in big letters; `size` is that of the font.
SceneObject& AddLogo(SceneObject& parent, Vec2 anchor, Vec2 offset, float size);

/// Lets a gleam cross the element's image now and then.
void AddShine(SceneObject& element);

}  // namespace game::content
