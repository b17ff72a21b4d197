#pragma once

#include "content/screens/Ui.h"

/// Widgets that follow the player's values, for any screen.
namespace game::content {

/// The row "Purse": money and gems, kept to its right end. It looks right from 400 x 54 up.
SceneObject& AddPurse(SceneObject& parent, const Ui::Place& place);
/// "Level": the level on a disc, and the experience bar beside it.
SceneObject& AddLevelBadge(SceneObject& parent, const Ui::Place& place);

}  // namespace game::content
