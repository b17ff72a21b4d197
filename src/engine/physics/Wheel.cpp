/*
 * Enters the wheel in the simulation while it is switched on, keeps track of the body that it
 * carries, tunes its suspension and works out its centre and rotation from the stored drop and
 * turn.
 */
#include "engine/physics/Wheel.h"

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

void Wheel::TuneFor(float kilograms, float dampingRatio) {
    Spring = kilograms * Body::Gravity / (SuspensionDistance / 2);
    // Needs the spring set just above: with Spring at 30,000 and 300 kg the root is 3,000, so a
    // ratio of 0.6 gives 3,600.
    Damper = dampingRatio * 2 * std::sqrt(Spring * kilograms);
}

Vec3 Wheel::WorldPosition() const {
    return Object().Position() - Object().Up() * Drop();
}

Quat Wheel::WorldRotation() const {
    return SteeredRotation() * AngleAxis(turned, Axis::Right);
}

Quat Wheel::SteeredRotation() const {
    return Object().Rotation() * AngleAxis(SteerAngle, Axis::Up);
}

void Wheel::OnSwitchedOn() {
    WatchObject();
    body = Object().FindAbove<Body>();
    if (body) body->WakeUp();
    physics::Simulation::Get().Wheels.Add(*this);
}

void Wheel::OnSwitchedOff() {
    if (body) body->WakeUp();
    isGrounded = hasSensed = false;
    spin = 0;
    physics::Simulation::Get().Wheels.Remove(*this);
}

void Wheel::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Parent) body = Object().FindAbove<Body>();
}

}  // namespace engine
