/*
 * Weighs a body's colliders into a mass centre and inertia for its Bullet body, feeds it the
 * waiting pushes, gravity and drag, and writes its moves back to the object. Rigid stands at the
 * centre of mass and the object at its own origin, so poses pass through Center on the way. Stale
 * mass must be updated before forces are applied, since they are divided by Mass and Inertia.
 */
#include "engine/physics/detail/BodyState.h"

#include <LinearMath/btTransformUtil.h>

#include "engine/base/Time.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

constexpr btScalar Step = Time::Step;
constexpr btScalar RestSpeed = 0.06;        // m/s
constexpr btScalar SmallestGyration = 0.1;  // m: a thinner limb would shake in its joints

// Stops at zero, so that a drag above 1 / Step halts the body instead of reversing it.
btScalar Damping(float drag) {
    return std::max(0.0, 1 - drag * Step);
}

/// A solid collider in the body's frame. Its box stands in for its volume.
struct Lump {
    const btCollisionShape* Shape;
    btMatrix3x3 Axes;
    btVector3 Center;
    btScalar Volume;
};

// Measures the box in the shape's own frame, so turning a collider does not change its volume. A
// sphere of radius 0.5 weighs as a box of 1.
Lump LumpOf(const PlacedShape& placed, const btTransform& bodyPose) {
    btVector3 min, max;
    placed.Shape->getAabb(btTransform::getIdentity(), min, max);
    const btTransform local = bodyPose.inverseTimes(placed.Pose);
    const btVector3 size = max - min;
    return {placed.Shape.get(), local.getBasis(), local * ((min + max) / 2), size.x() * size.y() * size.z()};
}

btVector3 InertiaOf(const Lump& lump, btScalar mass, const btVector3& about) {
    btVector3 own;
    lump.Shape->calculateLocalInertia(mass, own);
    const btVector3 arm = lump.Center - about;
    btVector3 moments;
    for (int axis = 0; axis < 3; ++axis) {
        // Turns the shape's own moments into the body's axes, keeping only the diagonal, then adds
        // the parallel axis term: a mass of 2 at (3, 0, 0) adds 0 about x and 18 about y and z.
        moments[axis] = (lump.Axes[axis] * lump.Axes[axis]).dot(own) + mass * (arm.length2() - arm[axis] * arm[axis]);
    }
    return moments;
}

}  // namespace

BodyState::BodyState(engine::Body& owner) : Owner(owner), Rigid(1, nullptr, nullptr) {
    Rigid.setFlags(0);  // no gyroscopic forces
}

void BodyState::WakeUp() {
    IsAsleep = false;
    RestTime = 0;
}

void BodyState::FallAsleep() {
    IsAsleep = true;
    Stop();
}

void BodyState::Stop() {
    VelocityBeforeSolve.setZero();
    Rigid.setLinearVelocity({0, 0, 0});
    Rigid.setAngularVelocity({0, 0, 0});
}

btTransform BodyState::ObjectPose() const {
    return ToBullet(Owner.Object().Position(), Owner.Object().Rotation());
}

void BodyState::UpdateMass() {
    if (!std::exchange(IsMassStale, false)) return;
    const btVector3 oldCenter = Center;
    WeighColliders();
    Rigid.setMassProps(IsKinematic ? 0 : Mass, Inertia);
    // Comes after setMassProps, which writes the inverse inertia too and would undo the locks. A
    // locked axis gets zero, so no torque turns it.
    Rigid.setInvInertiaDiagLocal(IsKinematic ? btVector3(0, 0, 0) : Unlocked() / Inertia);
    // Shifts along the body's axes by the centre's change, so the object's origin stays put.
    Rigid.setCenterOfMassTransform(Rigid.getWorldTransform() * PoseAt(Center - oldCenter));
}

void BodyState::WeighColliders() {
    const btTransform pose = ObjectPose();
    std::vector<Lump> lumps;
    btScalar volume = 0;
    btVector3 moment(0, 0, 0);
    for (const Proxy* proxy : Colliders) {
        if (proxy->IsTrigger) continue;
        const Lump& lump = lumps.emplace_back(LumpOf(proxy->Placed, pose));
        volume += lump.Volume;
        moment += lump.Center * lump.Volume;
    }
    Center = GivenCenter ? ToBullet(*GivenCenter) : volume > 0 ? moment / volume : moment;

    Inertia.setZero();
    for (const Lump& lump : lumps) Inertia += InertiaOf(lump, Mass * lump.Volume / volume, Center);
    if (GivenInertia) Inertia = ToBullet(*GivenInertia);
    // Also bounds a given inertia, and is all that a body without solid colliders has otherwise:
    // 10 kg gets at least 0.1 about each axis.
    Inertia.setMax(btVector3(1, 1, 1) * Mass * SmallestGyration * SmallestGyration);
}

void BodyState::ReadPose() {
    Rigid.setCenterOfMassTransform(ObjectPose() * PoseAt(Center));
}

void BodyState::ApplyForces() {
    btVector3 velocity = Rigid.getLinearVelocity() + Linear.Impulse / Mass + Linear.VelocityChange;
    if (UsesGravity) velocity[1] -= engine::Body::Gravity * Step;
    VelocityBeforeSolve = velocity * Damping(Owner.Drag);
    Rigid.setLinearVelocity(VelocityBeforeSolve);

    const btMatrix3x3& axes = Rigid.getWorldTransform().getBasis();
    // Multiplying by the axes from the right turns world vectors into the body's frame, where
    // Inertia is a plain diagonal.
    btVector3 spin = (Rigid.getAngularVelocity() + Angular.VelocityChange) * axes + Angular.Impulse * axes / Inertia;
    spin *= Unlocked() * Damping(Owner.AngularDrag);
    if (spin.length() > Owner.MaxAngularSpeed) spin *= Owner.MaxAngularSpeed / spin.length();
    Rigid.setAngularVelocity(axes * spin);
    ClearPushes();
}

void BodyState::Advance(btScalar share) {
    btTransform next;
    Rigid.predictIntegratedTransform(Step * share, next);
    Owner.Object().SetPose(FromBullet(next * -Center), FromBullet(next.getRotation()));
    ReadPose();
    IsDisplaced = false;
}

void BodyState::NoteSpeed() {
    const btVector3 spin = Rigid.getAngularVelocity() * Rigid.getWorldTransform().getBasis();
    // Twice the kinetic energy per kilogram, so spin counts as well: 0.5 rad/s at a gyration of
    // 0.1 m gives 0.0025, below the limit of 0.0036.
    const btScalar speedSquared = Rigid.getLinearVelocity().length2() + (spin * spin).dot(Inertia) / Mass;
    IsSlow = speedSquared < RestSpeed * RestSpeed;
}

}  // namespace engine::physics
