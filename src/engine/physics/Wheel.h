#pragma once

#include <algorithm>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;
namespace physics {
class WheelSolver;
}

/// A ray, a spring, a damper and a tyre that carry the nearest `Body` above. The object's position is the wheel's
/// centre at the top of its travel. It rolls on the solid colliders whose layer meets its own, and takes them to stand
/// still. Lengths are metres: the object's scale does not apply. Every field keeps its value until it is rewritten.
class Wheel final : public Component {
public:
    float Radius = 0.35f;
    float SuspensionDistance = 0.3f;  ///< from the top of the travel to the bottom, where the spring is slack
    float Spring = 25'000;            ///< N/m
    float Damper = 3'000;             ///< N s/m
    float Mass = 20;                  ///< kg; only its spin feels it
    float ForwardGrip = 1.2f;         ///< the most force along the wheel, as a multiple of its load
    float SideGrip = 1.2f;            ///< and across it
    /// Radians: the slip angle at which the side force reaches the grip, in proportion below it. A soft tyre, with a
    /// wide angle, turns a car more gently for the same steer, until it grips its most.
    float PeakSlip = 0.09f;
    /// The same while the tyre rolls backwards. Whichever way a body rolls, its trailing tyres must be the stiffer, or
    /// it swings round by itself: one with soft front tyres, so that it turns gently, backs up straight only if its
    /// front and rear tyres swap their slips.
    float PeakSlipBackwards = 0.09f;
    /// Where the tyre pushes: 0 at the ground, as in life; 1 level with the centre of mass, where it tips nothing.
    float ForceHeight = 0.7f;
    /// As a share of the load: what holds back the rolling of a wheel that no motor torque drives, beyond the tyre's
    /// own, as an engine left in gear does at a crawl. It is whole at rest and fades out by `IdleHoldFade`, so that a
    /// wheel let go of at speed rolls on as freely as ever.
    float IdleHold = 0;
    float IdleHoldFade = 10;           ///< m/s of the tread
    float IdleHoldFadeBackwards = 10;  ///< the same while it rolls backwards

    float MotorTorque = 0;  ///< N m; positive drives forwards
    float BrakeTorque = 0;  ///< N m; locks the wheel and never reverses it
    float SteerAngle = 0;   ///< positive turns right

    /// Sets the spring so that `kilograms` press it half way, and the damper to that share of the critical one.
    void TuneFor(float kilograms, float dampingRatio = 0.6f);

    bool IsGrounded() const { return isGrounded; }
    /// Positive forwards.
    float Rpm() const { return spin * 60 / (2 * Pi); }
    /// Of its centre.
    Vec3 WorldPosition() const;
    /// Steered and spun.
    Quat WorldRotation() const;
    /// How far its centre is below the object, down the object's up; with `Turned`, `SteerAngle` and the object's
    /// pose, all that `WorldPosition` and `WorldRotation` come from.
    float Drop() const { return hasSensed ? std::max(extension, 0.f) : SuspensionDistance / 2; }
    /// Degrees it has rolled through about the object's right.
    float Turned() const { return turned; }

private:
    friend class physics::WheelSolver;

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnObjectChanged(ObjectChange change) override;
    Quat SteeredRotation() const;

    Ref<Body> body;
    bool isGrounded = false;
    bool hasSensed = false;
    float extension = 0;  ///< of the suspension; negative when it is pressed beyond its stop
    Vec3 groundPoint;
    Vec3 groundNormal;
    float spin = 0;  ///< rad/s
    float turned = 0;
    float lastBrakeTorque = 0;
};

}  // namespace engine
