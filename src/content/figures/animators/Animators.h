#pragma once

#include "engine/animation/Animator.h"

/// The finished state machines for the one skeleton. Each is built on first use.
namespace game::content {

/// How someone stands and walks.
enum class Bearing {
    Plain,
    Graceful,
    Swaggering,
    Upright,
    Heroic,
    Lumbering,  ///< slow strides, for a robot whose model is scaled up
};

/// "Forward" 0.4 walks at 1.55 m/s, 0.8 runs at 5.2 and 1 sprints at 8.2. The trigger "Hit" makes him flinch.
/// Play it on `AnimatorClock::PhysicsStep`.
engine::AnimatorController HeroAnimator();

/// For the simple and pedestrian controllers: "Walk" and "BiCycle". Walking needs `ApplyRootMotion`.
engine::AnimatorController QuietAnimator(Bearing bearing);
/// For the combat controller: "Forward" 0.5 walks, 1 runs at 4.4 m/s and 2.5 flees at 6.4. "Hit" makes it flinch.
engine::AnimatorController FighterAnimator(Bearing bearing);
/// How long a fighter takes to leave a car: calmly, pulled out, dead. It starts on a seat 1 m to its right.
constexpr float LeaveCarSeconds = 2.8f;
constexpr float PulledFromCarSeconds = 2;
constexpr float FallFromCarSeconds = 1.7f;

/// For a ragdoll: "GetUpFromBack" and "GetUpFromChest".
engine::AnimatorController WakeUpAnimator();
/// Of either clip, the blend out of the ragdoll's pose included.
constexpr float GetUpSeconds = 1.7f;

}  // namespace game::content
