/*
 * Lets game code read and steer a rigid body whose data lives in a BodyState. Forces and torques
 * are only queued there for the next simulation, while velocities are written to the Bullet body
 * at once. Changed mass settings mark the mass as stale, and it is worked out again when the
 * centre of mass or inertia is read. The state exists from construction, but belongs to the
 * simulation only while the component is switched on.
 */
#include "engine/physics/Body.h"

#include "engine/base/Time.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics;

namespace {

// Zero and negative masses are raised to this.
constexpr float LightestMass = 0.001f;

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// Adds a force or a torque to what waits for the next simulation.
void Queue(BodyState& body, BodyState::Push& push, Vec3 amount, ForceMode mode) {
    // A zero push returns here too, so it does not wake a sleeping body.
    if (body.IsKinematic || !IsFinite(amount) || amount == Vec3()) return;
    // Lasting modes are scaled by the step: a force of 100 over a step of 0.02 s queues an impulse
    // of 2. The other modes count in full.
    const bool lasts = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    (IgnoresMass(mode) ? push.VelocityChange : push.Impulse) += ToBullet(lasts ? amount * Time::Step : amount);
    body.WakeUp();
}

/// Whether the body takes a velocity that is written to it.
bool Accepts(BodyState& body, Vec3 velocity) {
    if (body.IsKinematic || !IsFinite(velocity)) return false;
    // Reading the flag clears it, so Stop runs once, and before the caller writes its velocity. A
    // refused write leaves the flag alone.
    if (std::exchange(body.HasOldVelocity, false)) body.Stop();
    if (velocity != Vec3()) body.WakeUp();
    return true;
}

// Writing the value already held neither wakes the body nor makes its mass stale. T comes from the
// setting alone, which lets callers pass {local} or {}.
template <class T>
void ChangeMassSetting(BodyState& body, T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    body.IsMassStale = true;
    body.WakeUp();
}

const BodyState& WithCurrentMass(BodyState& body) {
    // Colliders catch up before the mass is updated, and both happen before the caller reads, so
    // getters reflect changes still pending.
    Simulation::Get().Colliders.CatchUp();
    body.UpdateMass();
    return body;
}

}  // namespace

Body::Body(float kilograms) : state(std::make_unique<BodyState>(*this)) {
    SetMass(kilograms);
}

Body::~Body() = default;

float Body::Mass() const {
    return state->Mass;
}

Body& Body::SetMass(float kilograms) {
    ChangeMassSetting(*state, state->Mass, std::max(kilograms, LightestMass));
    return *this;
}

bool Body::IsKinematic() const {
    return state->IsKinematic;
}

Body& Body::SetKinematic(bool kinematic) {
    // Without this, repeating the current setting would wipe the velocity and the queued pushes.
    if (kinematic == state->IsKinematic) return *this;
    ChangeMassSetting(*state, state->IsKinematic, kinematic);
    state->Stop();
    state->ClearPushes();
    return *this;
}

bool Body::UsesGravity() const {
    return state->UsesGravity;
}

Body& Body::SetUseGravity(bool use) {
    if (std::exchange(state->UsesGravity, use) != use) WakeUp();
    return *this;
}

RotationLocks Body::Locks() const {
    return state->Locks;
}

Body& Body::SetLocks(RotationLocks locks) {
    ChangeMassSetting(*state, state->Locks, locks);
    return *this;
}

Vec3 Body::Velocity() const {
    return FromBullet(state->Rigid.getLinearVelocity());
}

void Body::SetVelocity(Vec3 velocity) {
    if (Accepts(*state, velocity)) state->Rigid.setLinearVelocity(ToBullet(velocity));
}

Vec3 Body::AngularVelocity() const {
    return FromBullet(state->Rigid.getAngularVelocity());
}

void Body::SetAngularVelocity(Vec3 velocity) {
    if (Accepts(*state, velocity)) state->Rigid.setAngularVelocity(ToBullet(velocity));
}

void Body::AddForce(Vec3 force, ForceMode mode) {
    Queue(*state, state->Linear, force, mode);
}

void Body::AddTorque(Vec3 torque, ForceMode mode) {
    Queue(*state, state->Angular, torque, mode);
}

void Body::AddRelativeForce(Vec3 force, ForceMode mode) {
    AddForce(Object().TransformDirection(force), mode);
}

void Body::AddRelativeTorque(Vec3 torque, ForceMode mode) {
    AddTorque(Object().TransformDirection(torque), mode);
}

void Body::AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode) {
    // The torque below has to be worked out from a real force, so the mass is multiplied in and
    // the mode swapped for its mass-dependent twin. An acceleration of 3 on 2 kg becomes a force
    // of 6; applied 1 m from the centre at a right angle, it adds a torque of 6.
    if (IgnoresMass(mode)) {
        force *= Mass();
        mode = mode == ForceMode::Acceleration ? ForceMode::Force : ForceMode::Impulse;
    }
    AddForce(force, mode);
    AddTorque(Cross(position - WorldCenterOfMass(), force), mode);
}

void Body::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
    const Vec3 away = WorldCenterOfMass() - center;
    // Fades evenly with distance: at 4 m of a 10 m radius, 0.6 of the force is left. From the
    // radius outwards it is zero, which Queue ignores. A radius of zero or less means full
    // strength everywhere.
    const float strength = radius > 0 ? Clamp01(1 - Length(away) / radius) : 1;
    AddForce(Normalized(away) * force * strength, mode);
}

Vec3 Body::CenterOfMass() const {
    return FromBullet(WithCurrentMass(*state).Center);
}

Vec3 Body::WorldCenterOfMass() const {
    return Object().Position() + Object().TransformDirection(CenterOfMass());
}

void Body::SetCenterOfMass(Vec3 local) {
    ChangeMassSetting(*state, state->GivenCenter, {local});
}

Vec3 Body::Inertia() const {
    return FromBullet(WithCurrentMass(*state).Inertia);
}

void Body::SetInertia(Vec3 moments) {
    ChangeMassSetting(*state, state->GivenInertia, {moments});
}

void Body::ResetInertia() {
    ChangeMassSetting(*state, state->GivenInertia, {});
}

bool Body::IsSleeping() const {
    return state->IsAsleep;
}

void Body::Sleep() {
    // Pushes still queued would otherwise outlast the sleep.
    state->ClearPushes();
    state->FallAsleep();
}

void Body::WakeUp() {
    state->WakeUp();
}

void Body::NoteRewrite() {
    // Handled like a change of pose, so the body counts as displaced even if no notice came from
    // its object.
    OnObjectChanged(ObjectChange::Pose);
    // A trigger that is fitted again where it was does nothing; a solid collider wakes what it touches.
    for (Proxy* proxy : state->Colliders) {
        if (!proxy->IsTrigger && proxy->IsListed) Simulation::Get().Colliders.MarkMoved(*proxy);
    }
}

void Body::OnSwitchedOn() {
    WatchObject();
    Simulation::Get().Add(*state);
}

void Body::OnSwitchedOff() {
    Simulation::Get().Remove(*state);
}

void Body::OnObjectChanged(ObjectChange change) {
    // A change of layer does not move the body; other changes count as displacement.
    if (change != ObjectChange::Layer) state->IsDisplaced = true;
}

}  // namespace engine
