#pragma once

#include "core/Game.h"

namespace game {

class AnimationController;

/// One way of moving beyond walking and jumping: a component on the hero's object, which the motor finds at set-up and
/// calls at fixed points of its step, in the order in which the abilities were added. What several of them need to
/// know of each other (`IsSuperFlying`, `hasWall`, `ropeState`, ...) is kept on the motor.
class MotorAbility : public Component {
public:
    // In the order of `AnimationController::Move`.

    /// The input is in, and the movement state not yet chosen.
    virtual void BeforeStateChoice() {}
    virtual void AfterStateChoice() {}
    /// The ground holds the hero in this step.
    virtual void OnStuckToGround() {}
    /// `velocity` is the body's, not yet shaped for the ground or the air.
    virtual void AfterGroundCheck() {}
    /// In free fall or a jump, before the fall speed is limited.
    virtual void OnAirborne() {}
    /// The last word on `velocity` and the movement state.
    virtual void AfterVelocityChoice() {}
    virtual void WriteAnimator() {}

    /// In the animator's root-motion pass. `lookDelta` is the direction to the look point in the hero's axes.
    virtual void ApplyRootMotion([[maybe_unused]] Vec3 lookDelta) {}
    /// In the motor's own physics step, which runs even while nobody calls `Move`.
    virtual void OnMotorStep() {}
    virtual void OnStatsChanged() {}
    /// The hero got up or came back to life somewhere else: forget what he was touching.
    virtual void OnContactsReset() {}
    /// Let go of whatever is in progress.
    virtual void OnResurrect() {}

protected:
    AnimationController& Motor() const;

private:
    mutable Ref<AnimationController> motor;
};

}  // namespace game
