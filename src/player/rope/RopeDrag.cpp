// What the yank of the rope does to each kind of thing.

#include "engine/physics/Body.h"
#include "npc/BaseNPC.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/rope/Roping.h"
#include "player/strikes/Victims.h"
#include "world/respawn/PseudoDynamicObject.h"

namespace game {
namespace {

constexpr float RagdollMultiplier = 6;  ///< the hips alone are pushed, and must take the rest along

}  // namespace

// The first kind that fits decides, so the general search for a Body above comes last and gets
// only what the others left. The two cases of people share the push at the end through `ragdoll`,
// which stays null for everything else. A person who is not Ragdollable is left alone.
void Roping::Yank(SceneObject& object) {
    Ref<SceneObject> ragdoll;
    if (const Ref<PseudoDynamicObject> prop = object.Find<PseudoDynamicObject>()) {
        prop->ReplaceOnDynamic();
        object.Find<Body>()->AddForceAtPosition(PullVelocity(1, 1), target.Point, ForceMode::VelocityChange);
    } else if (const Ref<Human> human = object.Find<Human>()) {
        human->ReplaceOnRagdoll(true, ragdoll);
    } else if (const Ref<HumanoidStatusNPC> person = object.FindAbove<HumanoidStatusNPC>()) {
        if (!person->Ragdollable) return;
        person->BaseNPC->TurnOn(Motor().Hero());
        ragdoll = person->ReplaceOnRagdoll(true, DamageType::Bullet);
    } else if (object.Layer() == Layer::SmallDynamic && object.Find<Body>()) {
        YankLimb(object);
    } else if (const Ref<Body> body = object.FindAbove<Body>()) {
        YankVehicle(*body);
    }
    if (ragdoll) Push(*RagdollWakeUper::HipsOf(*ragdoll)->Find<Body>(), RagdollMultiplier, RagdollMultiplier);
}

void Roping::YankLimb(SceneObject& limb) {
    // With no hips above it, the limb itself is pushed.
    const Ref<Body> hips = HipsAbove(limb);
    SceneObject& pulled = hips ? hips->Object() : limb;
    const Ref<RagdollWakeUper> wakeUper = pulled.FindBelow<RagdollWakeUper>();
    if (wakeUper && wakeUper->CurrentState != RagdollState::Ragdolled) wakeUper->SetRagdollWakeUpStatus(false);
    Push(*pulled.Find<Body>(), RagdollMultiplier, RagdollMultiplier, pulled.Position() - limb.Position());
}

void Roping::YankVehicle(Body& body) {
    constexpr float VehicleMultiplier = 1.5f;
    Unsettle(body, Motor().Hero());
    Push(body, VehicleMultiplier, 1, movingTargetOffset);
}

// Clearing the old velocity first makes the yank the same whatever the thing was doing, and
// VelocityChange makes it the same whatever its mass.
void Roping::Push(Body& body, float directionMultiplier, float upMultiplier, Vec3 offset) const {
    body.SetVelocity({});
    body.AddForceAtPosition(PullVelocity(directionMultiplier, upMultiplier), body.Object().Position() + offset,
                            ForceMode::VelocityChange);
}

// targetDirection points away from the hero, hence the minus. For a vehicle 20 m off on the level,
// ForceScale gives -4 + 20 - 1 = 15, so it comes at 15 * 1.5 = 22.5 m/s and, by default, rises at
// 5 * 1 = 5 m/s.
Vec3 Roping::PullVelocity(float directionMultiplier, float upMultiplier) const {
    return Axis::Up * (dragVerticalSpeedComponent * upMultiplier) -
           targetDirection() * (ForceScale(targetDistance()) * directionMultiplier);
}

}  // namespace game
