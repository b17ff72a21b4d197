#pragma once

#include "content/figures/clips/BodyClips.h"
#include "engine/animation/StateMachine.h"

/// The hero's machine, one ability to a file. Each declares its parameters, adds its states, and ties them to those of
/// the abilities before it. A state in which he holds no gun and does not look about is `Solo`.
namespace game::content::HeroAbilities {

/// The states in which he is on his feet and free to do something else.
inline const std::vector<std::string> OnFoot{"Grounded", "Strafe", "Crouch", "CrouchStrafe"};

void AddLocomotion(StateMachine& machine);
void AddJumping(StateMachine& machine);
void AddFighting(StateMachine& machine);
void AddSwimming(StateMachine& machine);
void AddDying(StateMachine& machine);
void AddClimbing(StateMachine& machine);
void AddFlying(StateMachine& machine);
void AddRoping(StateMachine& machine);
void AddRiding(StateMachine& machine);
void AddStriking(StateMachine& machine);
void AddDriving(StateMachine& machine);

}  // namespace game::content::HeroAbilities
