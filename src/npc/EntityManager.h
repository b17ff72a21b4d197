#pragma once

#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "core/Game.h"

namespace game {

class BaseStatusNPC;
class HitEntity;
class RagdollStatus;

/// The registry of everything that can be hurt. It spreads alarms, books kills, and clears areas.
/// It lives for the run, and empties itself, listeners too, when the scene is replaced.
class EntityManager : public Tracked {
public:
    static constexpr float CallOverallReloadTime = 2;  ///< seconds between two area alarms of one disturber

    /// With the victim of every death that the hero causes.
    Event<HitEntity&> PlayerKillEvent;

    EntityManager();
    static EntityManager& Instance();

    void Register(Ref<HitEntity> entity);
    void RegisterPlayer(Ref<HitEntity> entity) { players.insert(entity); }
    void RegisterLivingRagdoll(Ref<RagdollStatus> ragdoll) { livingRagdolls.insert(ragdoll); }
    void UnregisterRagdoll(Ref<RagdollStatus> ragdoll) { livingRagdolls.erase(ragdoll); }
    void OnDeath(Ref<HitEntity> victim);

    /// The hero who is steered by the player; empty if there is none.
    Ref<HitEntity> Player() const;
    bool EntityWasKilled(Ref<HitEntity> entity) const { return killedEntities.contains(entity); }
    /// The nearest living entity; empty if none is within the radius.
    Ref<HitEntity> Find(Vec3 pos, float radius, std::string_view ignoreTag) const;
    /// In order of creation.
    std::vector<Ref<BaseStatusNPC>> FindAllClosestNPCs(Vec3 aroundPosition, float radius,
                                                       bool onPlayerSignlineOnly) const;

    /// Alarms the cowards, the police and the victim's friends whom the hero can see. The victim may be empty.
    void OverallAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim, Vec3 position, float range);
    void SingleAlarm(Ref<HitEntity> disturber, Ref<HitEntity> victim);

    /// People and vehicles; then `ReturnAllLivingRagdollsAroundPoint`.
    void ReturnToPoolAllEnemiesAroundPoint(Vec3 point, float radius);
    /// Ends those that lie outside the radius.
    void ReturnAllLivingRagdollsAroundPoint(Vec3 point, float radius);

private:
    void OnSceneUnloaded();

    std::set<Ref<HitEntity>> enemies;  ///< every living entity, of whatever faction
    std::set<Ref<HitEntity>> players;
    std::set<Ref<HitEntity>> killedEntities;
    std::set<Ref<RagdollStatus>> livingRagdolls;
    struct Alarm {
        float Time = 0;
        bool HadVictim = false;
    };
    std::map<Ref<HitEntity>, Alarm> overallCallers;  ///< each one's last area alarm
};

}  // namespace game
