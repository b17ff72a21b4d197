/*
 * Draws a ragdoll's limbs towards its hips on each physics step and, if RiseSpeed is above 0,
 * lifts them with a slow sway, working on the bones collected in OnSwitchedOn, while OnLateFrame
 * keeps the effect itself on the body.
 */
#include "npc/ragdoll/Snare.h"

#include "engine/physics/Body.h"

namespace game {

void Snare::OnSwitchedOn() {
    bones = Hips->Object().FindAllBelow<Body>();
    age = 0;
}

void Snare::OnPhysicsStep() {
    age += Time::Step;
    for (const Ref<Body>& bone : bones) {
        const Vec3 pull = (Hips->WorldCenterOfMass() - bone->WorldCenterOfMass()) * (Gather * bone->Mass());
        bone->AddForce(pull);
        // The hips take the opposite pull, so gathering the limbs doesn't shove the body as a
        // whole.
        Hips->AddForce(-pull);
        if (RiseSpeed > 0) Lift(*bone);
    }
}

void Snare::Lift(Body& bone) const {
    constexpr float Response = 2.5f;  // per second
    constexpr float Tumble = 14;      // rad/s², of each bone about itself
    constexpr float SwaySpeed = 0.5f;
    const Vec3 drift(SwaySpeed * std::sin(1.3f * age), RiseSpeed, SwaySpeed * std::cos(0.9f * age));
    if (!HoldsByHips) bone.AddTorque(Vec3(0.6f, 0.3f, 1) * Tumble, ForceMode::Acceleration);
    // Steers towards the drift instead of piling speed up: a bone sinking at 1 m/s with a
    // RiseSpeed of 1 gets (1 + 1) * 2.5 = 5 m/s² upwards.
    bone.AddForce((drift - bone.Velocity()) * Response, ForceMode::Acceleration);
    (HoldsByHips ? *Hips : bone).AddForce(Axis::Up * (Body::Gravity * bone.Mass()));
}

void Snare::OnLateFrame() {
    Vec3 middle{0};
    for (const Ref<Body>& bone : bones) middle += bone->WorldCenterOfMass() / static_cast<float>(bones.size());
    Object().SetPosition(HoldsByHips ? Hips->Object().Position() : middle);
    Object().SetRotation(RiseSpeed > 0 ? Quat() : Hips->Object().Rotation());
    if (Burst) Burst->SetPosition(Object().Position() + BurstOffset);
}

}  // namespace game
