#pragma once

#include <memory>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;
namespace physics {
class Simulation;
struct JointState;
}  // namespace physics

/// Degrees either side of the bind pose; positive as for `AngleAxis`. `Low` above `High` leaves it free.
struct AngleRange {
    float Low = 0;
    float High = 0;

    static constexpr AngleRange Around(float degrees) { return {-degrees, degrees}; }
    static constexpr AngleRange Free() { return {1, -1}; }
    bool operator==(const AngleRange&) const = default;
};

/// Pins the `Body` on its object, at the object's position, to another body. The two do not collide. How they stand
/// to each other when `Connect` is called is the bind pose, from which the limits count.
class Joint : public Component {
public:
    float Friction = 0;  ///< N m against turning

    ~Joint() override;

    void Connect(Body& other);

protected:
    /// The joint turns about the three axes of this frame, which is given in the object's own.
    explicit Joint(Quat localFrame);

    AngleRange aboutX;
    AngleRange aboutY;  ///< within 85 either way
    AngleRange aboutZ;

private:
    friend class physics::Simulation;

    struct Limits {
        AngleRange X, Y, Z;
        float Friction;
        bool operator==(const Limits&) const = default;
    };

    void OnSwitchedOn() final;
    void OnSwitchedOff() final;
    /// Brings the constraint up to date. Null while a body is missing.
    physics::JointState* Prepare();
    // Ask for what `Prepare` reads, some joints ahead of it: a crowd's joints, bodies and their states lie far apart.
    // The first asks for the joint itself, the next for what it points to, the last for what that points to.
    void PrefetchJoint() const {
        __builtin_prefetch(this);
        __builtin_prefetch(reinterpret_cast<const char*>(this) + 64);
    }
    void PrefetchBodies() const;
    void PrefetchStates() const;

    Quat frame;
    Ref<Body> own;  ///< the first on its object, which stays the first until it is destroyed
    Ref<Body> connected;
    Vec3 anchorOnConnected;
    Quat frameOnConnected;
    std::unique_ptr<physics::JointState> state;
    Limits applied;  ///< to the constraint of `state`
};

/// `bone.Add<RagdollJoint>(Axis::Down, Axis::Right, AngleRange{0, 130}).Connect(thighBody)` is a knee.
class RagdollJoint final : public Joint {
public:
    /// Both axes are the object's own: `alongBone` is what it twists about, `bendAxis` what it mainly bends about.
    /// `swing` is the sideways play, in degrees either way.
    RagdollJoint(Vec3 alongBone, Vec3 bendAxis, AngleRange bend, float swing = 0, float twist = 0);
};

class Hinge final : public Joint {
public:
    explicit Hinge(Vec3 localAxis = Axis::Up, AngleRange limits = AngleRange::Free());

    void SetLimits(AngleRange limits) { aboutX = limits; }
};

}  // namespace engine
