#pragma once

#include <array>
#include <vector>

#include "core/util/BaseListScriptable.h"
#include "npc/factions/Faction.h"

namespace game {

/// The player's standing with one faction.
struct PlayerRelations {
    static constexpr float HostileRelationsTreshold = -10;
    static constexpr float FriendlyRelationsTreshold = 10;
    static constexpr float OneStarWeight = 2;

    Faction NpcFaction = Faction::NoneFaction;
    float RelationValue = 0;  ///< unbounded; negative is bad

    Relations CurrentRelations() const;
    void SetCurrentRelations(Relations level);
    void ChangeRelationValue(float delta) { RelationValue += delta; }

    /// The wanted stars of a standing, with the part of the next one. A good standing has none.
    static constexpr float StarsOf(float value) { return value < 0 ? -value / OneStarWeight : 0; }
};

/// How two factions stand to each other, in either order.
struct NpcRelations {
    Faction FirstFaction = Faction::NoneFaction;
    Faction SecondFaction = Faction::NoneFaction;
    Relations TheirRelations = Relations::Neutral;
};

using PlayerRelationsList = BaseListScriptable<PlayerRelations>;
using NpcRelationsList = BaseListScriptable<NpcRelations>;

/// The tables of standings. Asking for what they do not hold adds a neutral entry.
class RelationManager {
public:
    static constexpr std::array IgnoredFactionToSave{Faction::Police, Faction::Civilian};

    RelationManager(PlayerRelationsList defaultPlayerRelations, NpcRelationsList defaultNpcRelations);

    /// The reference holds until the next entry is added.
    PlayerRelations& GetPlayerRelations(Faction faction);
    Relations GetNpcRelations(Faction firstFac, Faction secondFac);
    const NpcRelations& GetNPCRelation(int index) const { return m_NPCRelationsListVariable[index]; }
    const PlayerRelations& GetPlayerRelation(int index) const { return m_PlayerRelationsListVariable[index]; }
    int CountNPCRelations() const { return m_NPCRelationsListVariable.Count(); }
    int CountPlayerRelations() const { return m_PlayerRelationsListVariable.Count(); }

    void LoadDefaultPlayerRelationValues() { m_PlayerRelationsListVariable = m_DefaultPlayerRaltions; }
    void LoadDefaultNPCRelationValues() { m_NPCRelationsListVariable = m_DefaultNPCRelations; }
    /// The defaults, with these laid over them.
    void LoadPlayerRalationVariables(const std::vector<int>& factions, const std::vector<float>& values);
    /// Appends to both lists.
    void SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const;

private:
    PlayerRelationsList m_DefaultPlayerRaltions;
    PlayerRelationsList m_PlayerRelationsListVariable;
    NpcRelationsList m_DefaultNPCRelations;
    NpcRelationsList m_NPCRelationsListVariable;
};

}  // namespace game
