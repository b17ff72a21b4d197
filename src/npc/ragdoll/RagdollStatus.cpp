#include "npc/ragdoll/RagdollStatus.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "npc/EntityManager.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/BodyPartDamageReciever.h"
#include "player/sensors/CharacterWaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {
namespace {

constexpr float CanNotWakeUpSpeedPlayer = 0.3f;  ///< m/s of the fastest bone
constexpr float CanNotWakeUpSpeedNpc = 0.1f;
constexpr float BeginCheckWakeUpAbilityTime = 1;
constexpr float CheckWakeUpAbilityPeriod = 1;
constexpr float HeadDamageMultiplier = 5;
constexpr float ToSpecificBodyForceCounter = 1.5f;
constexpr float OnCollisionKnockingTreshold = 6;  ///< m/s

constexpr std::string_view HeadName = "mixamorig:Head";
constexpr std::string_view ChestName = "mixamorig:Spine1";
constexpr std::string_view SourcedBonesNames[] = {
    "mixamorig:Hips",     HeadName, ChestName, "mixamorig:LeftArm", "mixamorig:RightArm", "mixamorig:LeftLeg",
    "mixamorig:RightLeg",
};

}  // namespace

void RagdollDamageReciever::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos,
                                  Vec3 hitVector, float defenceReduction) {
    if (!RdStatus) return;
    RdStatus->OnHit(damageType, owner, damage * DamageMultiplier, hitPos, hitVector, defenceReduction);
    if (!IsZero(hitPos)) SpecifficEffect(hitPos);
}

Ref<Body> RagdollDamageReciever::BodyPartRigidbody() const {
    return Object().Find<Body>();
}

float RagdollDamageReciever::Magnitude() const {
    return BodyPartRigidbody()->Speed();
}

void RagdollDamageReciever::OnContactBegin(const Contact& contact) {
    constexpr LayerMask Fixed = MaskOf({Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject});
    if (!RdStatus || contact.OtherObject->IsUnder(*rootParent)) return;
    const RagdollWakeUper& wakeUper = *RdStatus->wakeUper;
    const int layer = contact.OtherObject->Layer();
    if (HasLayer(Fixed, layer) && wakeUper.CurrentState != RagdollState::Ragdolled) return;
    if (wakeUper.IsPlayer() && layer == Layer::SimpleStaticObject) return;
    const float impact = contact.ImpactSpeed();
    // A body that already parts from the bone deals no blow; its negative damage would heal.
    if (impact < 0) return;
    if (std::abs(impact) < OnCollisionKnockingTreshold) return;
    RdStatus->OnHit(DamageType::Collision, RdStatus->BlameFor(contact), impact, contact.Point, contact.Normal);
}

/// Whose blow it is when a body that lies in the street strikes something. A car that runs over him strikes him by its
/// driver's hand, as it strikes one on his feet; the ground, a wall, or a car he is thrown against where it stands,
/// parked or with somebody at the wheel, deal the blow of whoever knocked him down. Otherwise a death under the
/// wheels, or from the fall that a car or a kick began, would be nobody's: neither a crime nor a kill. What befalls
/// the hero lying there stays the street's, since whoever kills him decides where he wakes and what he pays.
Ref<HitEntity> RagdollStatus::BlameFor(const Contact& contact) const {
    if (wakeUper->IsPlayer()) return nullptr;
    const Ref<DrivableVehicle> vehicle = contact.OtherObject->FindAbove<DrivableVehicle>(Search::IncludeOff);
    if (vehicle && vehicle->CurrentDriver && vehicle->DroveInto(contact)) return vehicle->CurrentDriver;
    return LastHitOwner;
}

void RagdollStatus::Init(float maxHp, float currentHp, const game::Defence& newDefence, SceneObject& rootObject,
                         game::Faction newFaction) {
    mainRootObject = rootObject;
    EntityManager::Instance().RegisterLivingRagdoll(this);
    Health.Setup(currentHp, maxHp);
    Defence = newDefence;
    Faction = newFaction;
    Dead = false;
    const Ref<HitEntity> origin = wakeUper->OriginHitEntity();
    LastHitOwner = origin && !wakeUper->IsPlayer() ? origin->LastHitOwner : nullptr;  // who knocked him down
    KilledByAbillity = NoAbility;
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    if (WaterSensor) WaterSensor->Init(this);

    rigidbodies = rootObject.FindAllBelow<Body>();
    for (const Ref<Body>& bone : rigidbodies) {
        if (std::ranges::count(SourcedBonesNames, bone->Object().Name) > 0) AddReciever(bone->Object());
    }
}

void RagdollStatus::AddReciever(SceneObject& bone) {
    auto& reciever = bone.Add<RagdollDamageReciever>();
    damageRecievers.push_back(reciever);
    reciever.RdStatus = this;
    reciever.Faction = Faction;
    reciever.HitEffect = wakeUper->OriginHitEntity()->HitEffect;
    reciever.rootParent = mainRootObject;
    if (bone.Name == HeadName) reciever.DamageMultiplier = HeadDamageMultiplier;
    if (bone.Name == ChestName && BoneSource) {
        reciever.RecieverSensor = PoolManager::Instance().GetFromPool(BoneSource);
        reciever.RecieverSensor->SetParent(bone, Keep::LocalPose);
        if (const auto part = reciever.RecieverSensor->Find<BodyPartDamageReciever>()) {
            part->RerouteEntity = this;
            part->Faction = Faction;
        }
    }
}

void RagdollStatus::DeInit() {
    for (const Ref<RagdollDamageReciever>& reciever : std::exchange(damageRecievers, {})) {
        PoolManager::Instance().ReturnToPool(reciever->RecieverSensor);
        reciever->RdStatus = nullptr;
        reciever->Destroy();
    }
    EntityManager::Instance().UnregisterRagdoll(this);
}

void RagdollStatus::CheckWakeUpAbility() {
    StopRoutine(wakeCheck);
    wakeCheck = StartRoutine(WaitForRest());
}

Routine RagdollStatus::WaitForRest() {
    co_await Seconds(BeginCheckWakeUpAbilityTime + CheckWakeUpAbilityPeriod);
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds(CheckWakeUpAbilityPeriod);
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::IsAtRest() const {
    return std::ranges::all_of(damageRecievers,
                               [this](const auto& bone) { return bone->Magnitude() <= canNotWakeUpSpeed; });
}

void RagdollStatus::ApplyForce(Ref<Body> appliedBodyPart, Vec3 force) {
    for (const Ref<Body>& bone : rigidbodies)
        bone->AddForce(force * (bone == appliedBodyPart ? ToSpecificBodyForceCounter : 1), ForceMode::VelocityChange);
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    const Ref<HitEntity> origin = wakeUper->OriginHitEntity();
    if (!origin || Dead) return;
    origin->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie(DamageType) {
    Dead = true;
    if (const Ref<HitEntity> origin = wakeUper->OriginHitEntity()) {
        origin->KilledByAbillity = KilledByAbillity;
        origin->Die(LastHitOwner);
    }
    if (!wakeUper->IsPlayer()) wakeUper->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterHeight, float) {
    wakeUper->Drowning(waterHeight);
    if (Dead) return;
    OnDie(DamageType::Water);
    for (const Ref<Body>& bone : rigidbodies) bone->SetVelocity({});
}

}  // namespace game
