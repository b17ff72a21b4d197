#pragma once

#include <memory>
#include <vector>

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"
#include "npc/factions/RelationManager.h"

namespace game {

class GameEvent;
class HitEntity;

/// The one authority on who is whose friend. It counts the hero's crimes, and lets the police forget them.
class FactionsManager : public Component {
public:
    static constexpr float PolliceAttentionTime = 20;          ///< seconds after a crime until they calm down
    static constexpr float PoliceRelationWarmingValue = 0.5f;  ///< a second, from then on

    std::shared_ptr<RelationManager> m_RelationManager;
    std::shared_ptr<GameEvent> m_RelationChangeEvent;  ///< optional

    /// Throws when the scene has none.
    static FactionsManager& Instance() { return RequireInstance(instance, "FactionsManager is not initialized"); }

    Relations GetRelations(Faction entityFaction, Faction targetFaction) const;
    bool AreFriendly(Faction a, Faction b) const { return GetRelations(a, b) == Relations::Friendly; }
    Relations GetNPCRelations(Faction first, Faction second) const;
    Relations GetPlayerRelations(Faction faction) const;
    float GetPlayerRelationsValue(Faction faction) const;
    /// -1 where the faction turns hostile, and 1 where it turns friendly.
    float GetPlayerRelationNormalized(Faction faction) const;
    /// The wanted level, 0 to 5.
    int Stars() const;
    /// The police are after him: his standing with them is below 0, and the wanted stars show at least half of one.
    bool IsHeroWanted() const { return GetPlayerRelationsValue(Faction::Police) < 0; }

    void ChangePlayerRelations(Faction faction, float delta);
    void ChangePlayerRelations(Faction faction, Relations level);
    /// The same for the friends of a faction, and not for that faction itself.
    void ChangeFriendlyFactionsRelation(Faction rootFaction, float delta);
    void ChangeFriendlyFactionsRelation(Faction rootFaction, Relations level);
    void RelationChanged() const;

    void CommitedACrime();
    /// A crime once in each life of a victim whom the police protect.
    void PlayerAttackHuman(Ref<HitEntity> victim);

    void SavePlayerRelations() const;
    void LoadPlayerRelations();
    static void ClearPlayerRelations();

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void CalmPolice();
    void Changed(bool wasWanted);
    void ChangeLawfulRelations(float delta);
    std::vector<Faction> FriendsOf(Faction rootFaction) const;

    static inline Ref<FactionsManager> instance;
    std::vector<Ref<HitEntity>> victimsList;
    float lastCrimeTime = 0;
    SlowUpdateProc slowUpdateProc{[this] { CalmPolice(); }, 1};
};

}  // namespace game
