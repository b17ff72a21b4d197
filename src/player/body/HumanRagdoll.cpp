// Swapping a body for its ragdoll, and back.

#include "core/pool/PoolManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "npc/ragdoll/RagdollDrowning.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "player/body/Human.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/SurfaceSensor.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/robots/Transformer.h"
#include "weapons/powers/FlankHit.h"

namespace game {

void Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    if (IsTransformer && (canWakeUp || Transformer::IsInCarForm(Object()))) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (IsTransformer && canWakeUp) return;
    Ref<SceneObject> ragdoll;
    ReplaceOnRagdoll(canWakeUp, ragdoll, isDrowning);
    ragdoll->FindDescendant("mixamorig:Hips")->Find<Body>()->AddForce(forceVector, ForceMode::VelocityChange);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning) {
    constexpr float Lift = 0.5f;
    // Knocked down while he still rides or is getting off a vehicle, he leaves it first, as when he is thrown off
    // it: a ragdoll that hung under the vehicle would be carried with it and switched off with it, its wake-up
    // check stopped, and he would never get up.
    if (const Ref<SceneObject> carrier = Object().Parent();
        carrier && !IsTransformer && carrier->FindAbove<DrivableVehicle>(Search::IncludeOff))
        Object().SetParent({});
    const Vec3 wayOut = WayOutOfVehicle();
    if (!currentRagdoll) currentRagdoll = TakeRagdoll(canWakeUp);
    SceneObject& ragdoll = *currentRagdoll;
    ragdoll.SetOn(false);
    ragdoll.SetPose(Object().Position() + Axis::Up * Lift, Object().Rotation());
    Log::Info("RagdollHere");
    if (FlankHit::Instance && FlankHit::Instance->player == this) FlankHit::Instance->EndTakeDown();

    CopyTransformRecurse(*rootModel, ragdoll);
    ragdoll.SetPosition(ragdoll.Position() + wayOut);
    ragdoll.SetParent(Object().Parent());
    ragdoll.SetOn(true);
    initRagdoll = ragdoll;
    Object().SetOn(false);
    MainRigidbody()->SetVelocity({});
    if (animController) animController->Reset();

    if (isDrowning) StartSinking();
    OnRagdollPlaced(canWakeUp);
    if (canWakeUp && RagdollWakeUper) ArmWakeUp();
    if (!canWakeUp && DestroyTime > 0) DestroyRagdollTime = Time::Now() + DestroyTime;
}

Ref<SceneObject> Human::TakeRagdoll(bool canWakeUp) {
    const Ref<PlayerDieManager> deaths = PlayerDieManager::Instance();
    const Template specificRagdoll =
        deaths && !canWakeUp && !IsTransformer ? deaths->GetSpecificRagdoll(LastDamageType) : nullptr;
    hasSpecificRagdoll = static_cast<bool>(specificRagdoll);
    return specificRagdoll ? PoolManager::Instance().GetFromPool(specificRagdoll)
                           : PlayerManager::Instance()->PlayerRagdoll();
}

/// Felled as he begins to climb out of a vehicle's seat, he is still sitting in it, though the door test has already
/// put his body beside it: a ragdoll copied from that pose would be wedged in the hull, pinned there until the
/// wake-up's damage for a pinned body freed or killed him. It is laid beside the car instead, over his body, as he sat.
Vec3 Human::WayOutOfVehicle() const {
    constexpr float Reach = 0.05f;
    const Ref<SceneObject> hips = GetHips();
    if (!hips) return {};
    for (const Ref<Collider>& hull :
         Physics::OverlapSphere(hips->Position(), Reach, MaskOf({Layer::BigDynamic}), Triggers::Ignore)) {
        if (hull->Object().FindAbove<DrivableVehicle>(Search::IncludeOff))
            return Flat(Object().Position() - hips->Position());
    }
    return {};
}

void Human::StartSinking() {
    RagdollDrowning& floating = currentRagdoll->FindOrAdd<RagdollDrowning>();
    floating.Init(*GetRagdollHips(), animController->SurfaceSensor->CurrWaterSurfaceHeight());
    ragdollDrowning = floating;
}

void Human::ArmWakeUp() {
    game::RagdollWakeUper::Attach(*currentRagdoll, RagdollWakeUper)
        .Init(Object(), Health.Max, Health.Current, Defence, Faction);
}

void Human::CopyTransformRecurse(const SceneObject& model, SceneObject& ragdoll) const {
    ragdoll.SetPose(model.Position(), model.Rotation());
    ragdoll.SetLocalScale(model.LocalScale());
    ragdoll.SetLayer(LayerNumber);
    if (const Ref<Body> bone = ragdoll.Find<Body>()) bone->SetKinematic(false);
    for (SceneObject* child : ragdoll.Children()) {
        if (const Ref<SceneObject> twin = model.FindChild(child->Name)) CopyTransformRecurse(*twin, *child);
    }
}

Ref<HitEntity> Human::RagdollEntity() const {
    return currentRagdoll ? currentRagdoll->FindBelow<RagdollStatus>() : nullptr;
}

void Human::ClearCurrentRagdoll() {
    if (!currentRagdoll) return;
    if (std::exchange(hasSpecificRagdoll, false)) {
        PoolManager::Instance().ReturnToPool(currentRagdoll);
    } else {
        currentRagdoll->SetOn(false);
    }
    if (ragdollDrowning) ragdollDrowning->Destroy();
    for (const Ref<Body>& bone : currentRagdoll->FindAllBelow<Body>(Search::IncludeOff)) bone->SetKinematic(true);
    currentRagdoll = nullptr;
}

}  // namespace game
