#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace physics {
struct BodyState;
}

enum class ForceMode {
    Force,           ///< N, for one step
    Acceleration,    ///< m/s², for one step, whatever the mass
    Impulse,         ///< N s
    VelocityChange,  ///< m/s, whatever the mass
};

/// Which of a body's own axes the simulation may not turn it about.
struct RotationLocks {
    bool X = false;
    bool Y = false;
    bool Z = false;

    static constexpr RotationLocks None() { return {}; }
    static constexpr RotationLocks All() { return {true, true, true}; }
    static constexpr RotationLocks Roll() { return {.Z = true}; }
    static constexpr RotationLocks Upright() { return {.X = true, .Z = true}; }
    bool operator==(const RotationLocks&) const = default;
};

/// A rigid body, made of the colliders at and below its object. Its pose is its object's: write that to move or turn
/// it.
class Body final : public Component {
public:
    static constexpr float Gravity = 9.81f;  ///< m/s², downwards

    float Drag = 0;             ///< per second: each step the velocity is multiplied by 1 - Drag * dt
    float AngularDrag = 0.05f;  ///< likewise
    float MaxAngularSpeed = 7;  ///< rad/s

    explicit Body(float kilograms = 1);
    ~Body() override;

    float Mass() const;
    Body& SetMass(float kilograms);
    /// A kinematic body goes only where its object is put. It has no velocity and takes no forces.
    bool IsKinematic() const;
    Body& SetKinematic(bool kinematic = true);
    bool UsesGravity() const;
    Body& SetUseGravity(bool use);
    RotationLocks Locks() const;
    Body& SetLocks(RotationLocks locks);

    /// A body is switched on at rest, unless a velocity was written while it was off.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    float Speed() const { return Length(Velocity()); }
    /// rad/s, in the world.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    // These wait for the next simulation, so setting a velocity afterwards does not lose them.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Along, and about, the body's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Away from the centre, fading to nothing at the radius.
    void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

    // Both follow from the solid colliders until they are set.
    /// From the object's position along its axes, in metres: its scale does not apply.
    Vec3 CenterOfMass() const;
    Vec3 WorldCenterOfMass() const;
    void SetCenterOfMass(Vec3 local);
    /// kg m², about the body's own axes.
    Vec3 Inertia() const;
    void SetInertia(Vec3 moments);
    void ResetInertia();

    /// A body at rest falls asleep by itself and then costs nothing. Whatever could move it wakes it.
    bool IsSleeping() const;
    /// Also stops it.
    void Sleep();
    void WakeUp();
    /// What writing its object's pose again as it was does to the simulation: the body is read afresh and woken at the
    /// next step, and so is what lies against it. The objects below hear nothing of it.
    void NoteRewrite();

    physics::BodyState& State() const { return *state; }

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnObjectChanged(ObjectChange change) override;

    std::unique_ptr<physics::BodyState> state;
};

}  // namespace engine
