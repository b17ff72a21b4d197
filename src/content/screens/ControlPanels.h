#pragma once

#include "core/Game.h"
#include "engine/gui/Widgets.h"

namespace game::content {

/// Adds "Controls" with a panel for each way of getting about. What the rules show when the time comes starts off (*).
///
///     Character/OnGroundControls/  Fire Aim Jump Sprint Crouch Walk  ShootRope* Fly* SuperKick* Transformation*
///                                  GetInButton* GetInMetroButton* GetInPropsButton* GetOffButton* TakeDownButton*
///                                  Powers/ Laser Flame (each with AdHint*) Webthrow Ballonthrow Bubblethrow (each with
///                                  Timer)
///     Character/InAirControls/     Fire Aim Sprint  ShootRope* Fly*
///     Car Moto Bike Tank Copter Mech/  GetOutButton* Transformation*, and their own
///
/// The buttons whose names end in "Button" are clicked, by pointer or key, and wait for a listener; the others hold the
/// named button of `Controls`.
void BuildControls(SceneObject& parent);

/// The few controls that the tutorial teaches: "TutorialControls", with Fire, Jump, Sprint and ShootRope.
SceneObject& BuildTutorialControls(SceneObject& parent);

/// The button of that name on each panel that has one, on or off.
std::vector<Ref<Button>> ControlButtons(std::string_view name);

}  // namespace game::content
