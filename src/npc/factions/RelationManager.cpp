/*
 * Holds two live tables, the player's standing with each faction and the relations between
 * factions, both copied from defaults on construction. Lookups scan a table and append a neutral
 * row when nothing matches, so even a query can change it. Loading resets the player's table
 * before laying the stored values over it, and saving writes it out as two parallel lists.
 */
#include "npc/factions/RelationManager.h"

#include <algorithm>

namespace game {
namespace {

// Applied both on saving and on loading, so an ignored faction starts from its default even if the
// stored lists name it.
bool IsStored(Faction faction) {
    return std::ranges::count(RelationManager::IgnoredFactionToSave, faction) == 0;
}

}  // namespace

Relations PlayerRelations::CurrentRelations() const {
    // Both thresholds are inclusive: -10 is hostile, -9.5 neutral, 10 friendly.
    if (RelationValue <= HostileRelationsTreshold) return Relations::Hostile;
    return RelationValue >= FriendlyRelationsTreshold ? Relations::Friendly : Relations::Neutral;
}

// Lands exactly on the threshold, so a small change the other way already leaves the level:
// hostile sets -10, and +0.5 makes it neutral.
void PlayerRelations::SetCurrentRelations(Relations level) {
    if (level == Relations::Friendly) RelationValue = FriendlyRelationsTreshold;
    if (level == Relations::Neutral) RelationValue = 0;
    if (level == Relations::Hostile) RelationValue = HostileRelationsTreshold;
}

RelationManager::RelationManager(PlayerRelationsList defaultPlayerRelations, NpcRelationsList defaultNpcRelations)
    : m_DefaultPlayerRaltions(std::move(defaultPlayerRelations)),
      m_DefaultNPCRelations(std::move(defaultNpcRelations)) {
    LoadDefaultPlayerRelationValues();
    LoadDefaultNPCRelationValues();
}

PlayerRelations& RelationManager::GetPlayerRelations(Faction faction) {
    for (PlayerRelations& standing : m_PlayerRelationsListVariable) {
        if (standing.NpcFaction == faction) return standing;
    }
    // Growing the list may move its entries, which ends references handed out earlier.
    return m_PlayerRelationsListVariable.m_Details.emplace_back(faction, 0.f);
}

Relations RelationManager::GetNpcRelations(Faction firstFac, Faction secondFac) {
    for (const auto& [first, second, relations] : m_NPCRelationsListVariable) {
        // The first matching row wins, whichever way round the pair is written.
        if ((first == firstFac && second == secondFac) || (first == secondFac && second == firstFac)) return relations;
    }
    m_NPCRelationsListVariable.Add({firstFac, secondFac, Relations::Neutral});
    return Relations::Neutral;
}

void RelationManager::LoadPlayerRalationVariables(const std::vector<int>& factions, const std::vector<float>& values) {
    // Also with nothing stored: after the saves are cleared, a new game must not inherit the last one's standings.
    LoadDefaultPlayerRelationValues();
    // Entries pair up by index, and a surplus in the longer list is dropped: three factions with
    // two values load two standings.
    for (size_t i = 0; i < std::min(factions.size(), values.size()); ++i) {
        const auto faction = static_cast<Faction>(factions[i]);
        if (IsStored(faction)) GetPlayerRelations(faction).RelationValue = values[i];
    }
}

void RelationManager::SavePlayerRelations(std::vector<int>& factions, std::vector<float>& values) const {
    for (const auto& [faction, value] : m_PlayerRelationsListVariable) {
        if (!IsStored(faction)) continue;
        factions.push_back(static_cast<int>(faction));
        values.push_back(value);
    }
}

}  // namespace game
