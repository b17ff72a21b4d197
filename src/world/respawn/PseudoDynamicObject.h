#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class Body;
}  // namespace engine

namespace game {

/// Street furniture that is scenery until it is hit hard, and is put back when it is switched off.
class PseudoDynamicObject : public Component {
public:
    int BodyMass = 100;        ///< kg
    float StayImpulse = 1000;  ///< N s that it withstands
    float MaxVelocity = 75;    ///< m/s, in its first seconds as a body
    bool isAnimated = false;
    Ref<Animator> animation;
    bool IsDebug = false;

    /// Both are impulses: `direction` is the torque.
    void ReplaceOnDynamic(Vec3 force = {}, Vec3 direction = {});

private:
    void OnCreate() override;
    void OnContactBegin(const Contact& contact) override;
    void OnSwitchedOff() override;
    void SetAnimating(bool animating);
    Routine ClampSpeed();

    Vec3 initialPosition;
    Quat initialRotation;
    Ref<Body> ownRigidbody;  ///< only while it is loose
};

}  // namespace game
