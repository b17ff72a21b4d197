#pragma once

#include "content/figures/animators/Animators.h"
#include "content/figures/clips/Gait.h"
#include "engine/animation/Motion.h"

/// What the hero and everybody else do with the whole body.
namespace game::content::Clips {

Stance Standing(Bearing bearing);
/// Ready to fight, left side forward. Every blow starts and ends here.
Stance Guard();
/// On a car's seat with the hands on the wheel; the origin is on the floor below the hips.
Stance Driving();

AnimationClip Idle(Bearing bearing);
const Gait& WalkOf(Bearing bearing);
/// A gait that leans into the turn that the parameter "Turn" asks for.
Motion Banking(const std::string& name, const Gait& gait, float degrees);
/// Standing, and shuffling round on the spot by the parameter "Turn".
Motion TurningIdle(Bearing bearing);
/// Facing ahead while moving any way, by "StrafeDir" and "Forward"; `fullStick` is their value at full speed.
Motion Strafing(AnimationClip still, const Gait& gait, float fullStick);
/// Bobbing lightly in a fighting stance.
AnimationClip Poised(const Stance& guard);
AnimationClip CrouchIdle();

/// In the air, by the vertical speed in "Jump" and the leading leg in "JumpLeg".
Motion Airborne();
AnimationClip Falling();
AnimationClip Land();
/// Down on one knee and one fist, and up again.
AnimationClip HeroLanding();

/// The water's surface is 1.6 m above the origin.
AnimationClip TreadWater();
AnimationClip Swim(float speed, float seconds);

AnimationClip Die();
AnimationClip GetUpFromBack();
AnimationClip GetUpFromChest();
/// For an additive layer.
AnimationClip Flinch();

// These start on a seat 1 m to the right and end at the origin.
AnimationClip LeaveCar(float seconds);
AnimationClip PulledFromCar(float seconds);
AnimationClip FallFromCar(float seconds);
AnimationClip Pedal();

}  // namespace game::content::Clips
