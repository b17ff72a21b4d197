/*
 * Turns fixed scenery into a physical body on a strong enough hit or on request, and back again
 * when it is switched off. Whether ownRigidbody is set tells the two states apart: it blocks
 * further contact handling, keeps a second body from being added and decides whether there is
 * anything to restore.
 */
#include "world/respawn/PseudoDynamicObject.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"

namespace game {

void PseudoDynamicObject::OnCreate() {
    initialPosition = Object().Position();
    initialRotation = Object().Rotation();
    // Done up front, so that the mesh is already convex when ReplaceOnDynamic adds a body.
    if (const Ref<MeshCollider> mesh = Object().Find<MeshCollider>()) mesh->SetConvex(true);
}

void PseudoDynamicObject::OnContactBegin(const Contact& contact) {
    if (ownRigidbody || !contact.OtherBody) return;
    const float impulse = Length(contact.Impulse);
    if (IsDebug) Log::Info("PDO collision impule = {}", impulse);
    // With the default of 1000, a 1000 kg car that loses 0.5 m/s gives 500 and moves nothing; at a
    // loss of 2 m/s it gives 2000 and knocks the object loose.
    if (impulse < StayImpulse) return;
    contact.OtherBody->SetVelocity(contact.RelativeVelocity);  // as it was before it met what was still a wall
    ReplaceOnDynamic();
}

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 direction) {
    SetAnimating(false);
    // A repeated call keeps the body and its running clamp, and just adds the new impulses.
    if (!ownRigidbody) {
        ownRigidbody = Object().Add<Body>(static_cast<float>(BodyMass));
        StartRoutine(ClampSpeed());
    }
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(direction, ForceMode::Impulse);
}

Routine PseudoDynamicObject::ClampSpeed() {
    constexpr float RigidbodyClampSpeedPeriod = 5;
    for (const float end = Time::Now() + RigidbodyClampSpeedPeriod; Time::Now() < end;) {
        co_await EndOfFrame();
        if (ownRigidbody->Speed() > MaxVelocity)
            ownRigidbody->SetVelocity(ClampLength(ownRigidbody->Velocity(), MaxVelocity));
        co_await NextFrame();
    }
}

void PseudoDynamicObject::OnSwitchedOff() {
    if (!ownRigidbody || Object().IsOn()) return;
    // The routine uses ownRigidbody without a check, so it has to end before the body goes.
    StopRoutines();
    // Clearing the reference lets the next hit loosen the object again.
    std::exchange(ownRigidbody, {})->Destroy();
    Object().SetPose(initialPosition, initialRotation);
    SetAnimating(true);
}

void PseudoDynamicObject::SetAnimating(bool animating) {
    if (isAnimated && animation) animation->SetEnabled(animating);
}

}  // namespace game
