// Whom a fighter knows of, and whom he picks.

#include "engine/physics/Physics.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {
namespace {

void AddOnce(std::vector<Ref<HitEntity>>& targets, Ref<HitEntity> target) {
    if (std::ranges::count(targets, target) == 0) targets.push_back(target);
}

bool StandsForHero(Ref<HitEntity> entity) {
    if (const auto driver = entity.As<DriverStatus>()) return driver->IsPlayer;
    if (const auto ragdoll = entity.As<RagdollStatus>()) return ragdoll->wakeUper->IsPlayer();
    return static_cast<bool>(entity.As<Player>());
}

/// The vehicle, in place of a driver whom it protects.
Ref<HitEntity> Reachable(Ref<HitEntity> target) {
    const auto driver = target.As<DriverStatus>();
    const auto vehicle = driver && driver->InArmoredVehicle ? driver->Object().FindAbove<DrivableVehicle>() : nullptr;
    return vehicle ? Ref<HitEntity>(vehicle->GetVehicleStatus()) : target;
}

}  // namespace

bool SmartHumanoidController::IsFriend(const HitEntity& other) const {
    return FactionsManager::Instance().AreFriendly(currentStatus->Faction, other.Faction);
}

void SmartHumanoidController::AddTarget(Ref<HitEntity> target, bool toSecondary) {
    if (!IsInited || !target || IsFriend(*target) || target->Object().IsUnder(*rootTransform)) return;
    AddOnce(toSecondary ? secondaryTargetInSightSensor : targetInSightSensor, target);
}

void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> target) {
    if (!IsInited || !target || IsFriend(*target)) return;
    AddOnce(personalTargets, target);
    AddTarget(target, false);
}

void SmartHumanoidController::RemoveTarget(Ref<HitEntity> target, bool fromSighnLine) {
    if (!IsInited || (fromSighnLine && target.As<Player>())) return;
    if (currentActionState != ActionState::RunOut) std::erase(targetInSightSensor, target);
    std::erase(secondaryTargetInSightSensor, target);
}

void SmartHumanoidController::Purge(Ref<HitEntity> target) {
    for (Targets* targets : {&personalTargets, &targetInSightSensor, &secondaryTargetInSightSensor})
        std::erase(*targets, target);
}

Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& rangeSquared) {
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        if (DebugLog) Log::Info("Вокруг ни души");
        return nullptr;
    }
    Ref<HitEntity> nearest = NearestOf(personalTargets, Rank::Personal, rangeSquared);
    if (!nearest) nearest = NearestOf(targetInSightSensor, Rank::InSight, rangeSquared);
    if (!nearest) nearest = NearestOf(secondaryTargetInSightSensor, Rank::Secondary, rangeSquared);
    nearest = Reachable(nearest);
    if (DebugLog) Log::Info("{}", nearest ? "Выбрал целью " + nearest->Object().Name : "Не нашел подходящей цели");
    return nearest;
}

Ref<HitEntity> SmartHumanoidController::NearestOf(const Targets& targets, Rank rank, float& rangeSquared) {
    Ref<HitEntity> nearest;
    for (const Ref<HitEntity>& candidate : Targets(targets)) {
        if (candidate && !WouldAttack(*candidate, rank)) continue;
        if (candidate && !candidate->IsActive()) {
            FollowHeroOutOf(candidate, rank);
        } else if (!candidate || candidate->IsDead()) {
            Purge(candidate);
        } else if (const float squared = LengthSquared(AimPointOn(*candidate) - rootTransform->Position());
                   squared < rangeSquared) {
            nearest = candidate;
            rangeSquared = squared;
        }
    }
    return nearest;
}

/// An officer, or a soldier, fights the hero over what he did only while the police want him, as the wanted stars
/// show: else one whom he had struck would fight him to the death with the stars long gone, and one who had only seen
/// him swing or shoot, with none lit. A guard, who attacks whoever is no friend of his, keeps to that.
bool SmartHumanoidController::WouldAttack(const HitEntity& target, Rank rank) const {
    const FactionsManager& factions = FactionsManager::Instance();
    const Relations relations = factions.GetRelations(currentStatus->Faction, target.Faction);
    if (IsFCKingManiac) return relations != Relations::Friendly;
    if (rank != Rank::Personal) return relations == Relations::Hostile;
    return relations != Relations::Friendly &&
           (target.Faction != Faction::Player || !IsLawman() || factions.IsHeroWanted());
}

/// One who fights for those whom it is a crime to hit. A citizen runs from the hero instead.
bool SmartHumanoidController::IsLawman() const {
    return NPCActionType != ActionType::Coward &&
           FactionsManager::Instance().GetNPCRelations(currentStatus->Faction, Faction::Police) == Relations::Friendly;
}

/// Drops a target that is switched off. If it stood for the hero, whatever does so now takes its place.
void SmartHumanoidController::FollowHeroOutOf(Ref<HitEntity> staleBody, Rank rank) {
    const PlayerManager& players = *PlayerManager::Instance();
    if (StandsForHero(staleBody)) {
        if (rank == Rank::Personal) {
            AddPersonalTarget(players.PlayerAsTarget());
        } else {
            AddTarget(players.PlayerAsTarget(), rank == Rank::Secondary);
        }
    }
    if (!staleBody.As<Player>() || !players.IsGettingInOrOut()) Purge(staleBody);
}

Vec3 SmartHumanoidController::AimPointOn(const HitEntity& target) const {
    return target.MainCollider ? target.MainCollider->ClosestPoint(Object().Position()) : target.Object().Position();
}

bool SmartHumanoidController::TargetInSightLine(const HitEntity& target) const {
    LayerMask blockers = AnimationController->GroundLayerMask;
    if (target.CarriesPassengers() || dynamic_cast<const DriverStatus*>(&target))
        blockers &= ~MaskOf({Layer::BigDynamic});
    if (dynamic_cast<const RagdollDamageReciever*>(&target)) blockers &= ~MaskOf({Layer::SmallDynamic});
    return !Physics::Linecast(currentStatus->ShootPoint(), target.ShootPoint(), blockers, Triggers::Ignore);
}

}  // namespace game
