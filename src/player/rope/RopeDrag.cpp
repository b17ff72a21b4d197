// What the yank of the rope does to each kind of thing.

#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "npc/BaseNPC.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/rope/Roping.h"
#include "vehicles/drivers/DummyDriver.h"
#include "vehicles/kinds/DrivableCar.h"
#include "vehicles/kinds/DrivableMotorcycle.h"
#include "world/respawn/PseudoDynamicObject.h"

namespace game {
namespace {

constexpr float RagdollMultiplier = 6;  ///< the hips alone are pushed, and must take the rest along

Ref<SceneObject> HipsAbove(Ref<SceneObject> bone) {
    while (bone && bone->Name != "mixamorig:Hips") bone = bone->Parent();
    return bone;
}

}  // namespace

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
    const Ref<SceneObject> hips = HipsAbove(limb);
    SceneObject& pulled = hips && hips->Find<Body>() ? *hips : limb;
    const Ref<RagdollWakeUper> wakeUper = pulled.FindBelow<RagdollWakeUper>();
    if (wakeUper && wakeUper->CurrentState != RagdollState::Ragdolled) wakeUper->SetRagdollWakeUpStatus(false);
    Push(*pulled.Find<Body>(), RagdollMultiplier, RagdollMultiplier, pulled.Position() - limb.Position());
}

void Roping::YankVehicle(Body& body) {
    constexpr float VehicleMultiplier = 1.5f;
    if (const Ref<DrivableCar> car = body.Object().Find<DrivableCar>()) {
        for (const auto& wheel : car->wheels) wheel->BrakeTorque = 0;
    }
    if (const auto motorcycle = body.Object().Find<DrivableMotorcycle>(); motorcycle && motorcycle->DummyDriver) {
        body.SetLocks(RotationLocks::None());
        motorcycle->DummyDriver->DropRagdoll(Motor().Hero(), body.Object().Up(), true);
    }
    Push(body, VehicleMultiplier, 1, movingTargetOffset);
}

void Roping::Push(Body& body, float directionMultiplier, float upMultiplier, Vec3 offset) const {
    body.SetVelocity({});
    body.AddForceAtPosition(PullVelocity(directionMultiplier, upMultiplier), body.Object().Position() + offset,
                            ForceMode::VelocityChange);
}

Vec3 Roping::PullVelocity(float directionMultiplier, float upMultiplier) const {
    return Axis::Up * (dragVerticalSpeedComponent * upMultiplier) -
           targetDirection() * (ForceScale(targetDistance()) * directionMultiplier);
}

}  // namespace game
