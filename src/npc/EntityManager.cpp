/*
 * Keeps the registered entities apart from the killed ones, finds those near a point, and decides
 * who hears of an attack. Register enters an entity, and OnDeath moves it to the killed and
 * credits the player if the kill was his. OverallAlarm picks its witnesses through
 * FindAllClosestNPCs and a test of who cares, and keeps a record for each disturber so that
 * repeated alarms are held back. All of these collections are emptied when the active scene is
 * unloaded.
 */
#include "npc/EntityManager.h"

#include "core/pool/PoolManager.h"
#include "engine/scene/Scenes.h"
#include "npc/BaseNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/progress/LevelManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"

namespace game {
namespace {

// An entity that is empty or switched off is not around; one exactly at the radius is.
bool IsAround(const Ref<HitEntity>& entity, Vec3 point, float radius) {
    return entity && entity->Object().IsOnInHierarchy() && Distance(entity->Object().Position(), point) <= radius;
}

bool IsFriendOfVictim(const BaseStatusNPC& witness, Ref<HitEntity> victim) {
    // A victim does not count as its own friend, though Cares may still let it through as a coward
    // or as police.
    return victim && victim != &witness && FactionsManager::Instance().AreFriendly(witness.Faction, victim->Faction);
}

// Cowards and police react whoever is attacked, even when there is no victim; others react only
// for a friend. A swing that names no victim therefore alarms just the first two groups.
bool Cares(const BaseStatusNPC& witness, Ref<HitEntity> victim) {
    if (witness.BaseNPC->SpecificNpcLinks->SmartActionType == ActionType::Coward) return true;
    if (witness.Faction == Faction::Police) return true;
    return IsFriendOfVictim(witness, victim);
}

// The ragdoll is taken by value, because the routine resumes after the caller's loop variable is
// gone.
Routine EndShortly(Ref<RagdollStatus> ragdoll) {
    co_await Seconds(0.2f);
    ragdoll->wakeUper->DeInitRagdoll(true, true, false);
}

}  // namespace

EntityManager::EntityManager() {
    Scenes::Unloaded().Add(this, [this](const std::string& scene) {
        if (scene == Scenes::ActiveName()) OnSceneUnloaded();  // and not one that was added to it
    });
}

EntityManager& EntityManager::Instance() {
    static PerRun<EntityManager> instance;
    return *instance;
}

// What it holds belongs to the scene that is gone, and would be called upon after its end.
void EntityManager::OnSceneUnloaded() {
    PlayerKillEvent.Clear();
    enemies.clear();
    players.clear();
    killedEntities.clear();
    livingRagdolls.clear();
    overallCallers.clear();
}

void EntityManager::Register(Ref<HitEntity> entity) {
    enemies.insert(entity);
    // An entity that is registered again after its death must not stay listed among the killed.
    killedEntities.erase(entity);
}

void EntityManager::OnDeath(Ref<HitEntity> victim) {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    const Ref<HitEntity> killer = victim->LastHitOwner;
    if (killer && interactions && killer == interactions->Player()) {
        if (!FactionsManager::Instance().AreFriendly(killer->Faction, victim->Faction))
            LevelManager::Instance->AddExperience(TruncateToInt(victim->ExperienceForAKill), true);
        // Raised for a killed friend too, unlike the experience, and while the victim is still in
        // `enemies`.
        PlayerKillEvent(*victim);
    }
    killedEntities.insert(victim);
    enemies.erase(victim);
}

Ref<HitEntity> EntityManager::Player() const {
    for (const Ref<HitEntity>& entity : players) {
        if (const Ref<Human> human = entity.As<Human>(); human && !human->Remote) return entity;
    }
    return nullptr;
}

Ref<HitEntity> EntityManager::Find(Vec3 pos, float radius, std::string_view ignoreTag) const {
    Ref<HitEntity> nearest;
    // The limit shrinks to the best match so far. With a radius of 10 it starts at 100; an entity
    // 6 away lowers it to 36, and one 8 away (64) is then passed over. One exactly at the radius
    // is not found.
    float nearestSquared = Square(radius);
    for (const Ref<HitEntity>& entity : enemies) {
        if (!entity || entity->Object().Tag == ignoreTag) continue;
        if (const float squared = LengthSquared(entity->Object().Position() - pos); squared < nearestSquared) {
            nearest = entity;
            nearestSquared = squared;
        }
    }
    return nearest;
}

std::vector<Ref<BaseStatusNPC>> EntityManager::FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                                  bool onPlayerSignlineOnly) const {
    // Filled in the order of `enemies`, not by distance.
    std::vector<Ref<BaseStatusNPC>> found;
    for (const Ref<HitEntity>& entity : enemies) {
        if (!IsAround(entity, aroundPosition, radius) || entity->Faction == Faction::Player) continue;
        const Ref<BaseStatusNPC> npc = entity.As<BaseStatusNPC>();
        if (npc && (!onPlayerSignlineOnly || PlayerManager::Instance()->OnPlayerSignline(*npc, radius)))
            found.push_back(npc);
    }
    return found;
}

void EntityManager::OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range) {
    if (!disturber) return;
    const auto [caller, isFirst] = overallCallers.try_emplace(disturber);
    bool onlyFriends = false;
    if (isFirst) {
        // Hooked up once, when the record is made. Dropping the record as the disturber returns to
        // its pool lets its next use begin with a full alarm.
        PoolManager::Instance().AddBeforeReturnEvent(disturber,
                                                     {this, [this, disturber] { overallCallers.erase(disturber); }});
    } else if (Time::Now() < caller->second.Time + CallOverallReloadTime) {
        // Every swing is heard just before it lands, and must not keep the victim's friends from seeing the hit. The
        // swing was the alarm of everybody else, so within the two seconds the hit reaches the friends alone, and the
        // two seconds stay the swing's: the next swing is heard when they are over, not two seconds after the hit.
        if (!victim || caller->second.HadVictim) return;
        onlyFriends = true;
    }
    if (onlyFriends) {
        // Time is left alone here. A swing at 10.0 stores {10.0, false}; a hit at 10.3 tells the
        // friends and sets HadVictim; another hit at 11.0 is ignored; from 12.0 on, an alarm is a
        // full one again.
        caller->second.HadVictim = true;
    } else {
        caller->second = {Time::Now(), static_cast<bool>(victim)};
    }

    // The list is complete before the first witness is told, so an alarm that changes `enemies`
    // cannot upset this loop.
    for (const Ref<BaseStatusNPC>& witness : FindAllClosestNPCs(position, range, true)) {
        if (witness == disturber) continue;
        if (onlyFriends ? IsFriendOfVictim(*witness, victim) : Cares(*witness, victim))
            witness->OnStatusAlarm(disturber);
    }
}

void EntityManager::SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim) {
    // Tells the victim itself, without the waiting time, the range or the test of who cares that
    // OverallAlarm applies.
    if (const Ref<BaseStatusNPC> npc = victim.As<BaseStatusNPC>(); npc && disturber) npc->OnStatusAlarm(disturber);
}

void EntityManager::ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius) {
    // Walks a copy, so the loop stays valid if a return takes entries out of `enemies`.
    for (const Ref<HitEntity>& entity : std::vector(enemies.begin(), enemies.end())) {
        if (!IsAround(entity, point, radius)) continue;
        if (entity.As<BaseStatusNPC>()) {
            PoolManager::Instance().ReturnToPool(entity);
        } else if (entity->CarriesPassengers()) {
            // For a carrier of passengers it is the parent object that goes back to the pool, not
            // the entity. Anything that is neither a character nor a carrier stays where it is.
            PoolManager::Instance().ReturnToPool(entity->Object().Parent());
        }
    }
    ReturnAllLivingRagdollsAroundPoint(point, radius);
}

void EntityManager::ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius) {
    for (const Ref<RagdollStatus>& ragdoll : livingRagdolls) {
        if (ragdoll && ragdoll->Object().IsOnInHierarchy() && !IsAround(ragdoll, point, radius))
            ragdoll->StartRoutine(EndShortly(ragdoll));
    }
}

}  // namespace game
