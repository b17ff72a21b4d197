#pragma once

#include "engine/animation/StateMachine.h"

/// The states that the hero's machine shares with the fighters'. That machine already has "Grounded" and "Strafe".
namespace game::content {

using engine::AnimatorState;
using engine::StateMachine;

/// Adds a state for each blow and the ground smash, entered from the named states. Returns those of the blows.
std::vector<AnimatorState*> AddMelee(StateMachine& machine, std::vector<std::string> from);
/// Adds the upper-body layer that carries, aims, fires and reloads guns. Returns its state "Shoot".
AnimatorState& AddGunLayer(StateMachine& machine);
/// Adds the layer that the trigger "Hit" jolts.
void AddFlinchLayer(StateMachine& machine);

}  // namespace game::content
