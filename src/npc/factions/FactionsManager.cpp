#include "npc/factions/FactionsManager.h"

#include "core/events/GameEvent.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "player/damage/HitEntity.h"

namespace game {
namespace {

constexpr const char* PlayerRelationsFactionsArrayName = "PlayerRelationsFactions";
constexpr const char* PlayerRelationsValuesArrayName = "PlayerRelationsValues";

}  // namespace

void FactionsManager::OnCreate() {
    instance = this;
    LoadPlayerRelations();
    RelationChanged();  // for views that woke earlier and show the last scene's standings
}

Relations FactionsManager::GetRelations(Faction entityFaction, Faction targetFaction) const {
    if (entityFaction == Faction::NoneFaction || targetFaction == Faction::NoneFaction) return Relations::Neutral;
    if (entityFaction == targetFaction) return Relations::Friendly;
    if (entityFaction == Faction::Player) return GetPlayerRelations(targetFaction);
    if (targetFaction == Faction::Player) return GetPlayerRelations(entityFaction);
    return GetNPCRelations(entityFaction, targetFaction);
}

Relations FactionsManager::GetNPCRelations(Faction first, Faction second) const {
    return m_RelationManager->GetNpcRelations(first, second);
}

Relations FactionsManager::GetPlayerRelations(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).CurrentRelations();
}

float FactionsManager::GetPlayerRelationsValue(Faction faction) const {
    return m_RelationManager->GetPlayerRelations(faction).RelationValue;
}

float FactionsManager::GetPlayerRelationNormalized(Faction faction) const {
    return GetPlayerRelationsValue(faction) / PlayerRelations::FriendlyRelationsTreshold;
}

int FactionsManager::Stars() const {
    return TruncateToInt(PlayerRelations::StarsOf(GetPlayerRelationsValue(Faction::Police)));
}

void FactionsManager::ChangePlayerRelations(Faction faction, float delta) {
    const bool wasWanted = IsHeroWanted();
    m_RelationManager->GetPlayerRelations(faction).ChangeRelationValue(delta);
    Changed(wasWanted);
}

void FactionsManager::ChangePlayerRelations(Faction faction, Relations level) {
    const bool wasWanted = IsHeroWanted();
    m_RelationManager->GetPlayerRelations(faction).SetCurrentRelations(level);
    Changed(wasWanted);
}

/// Once the police have let him off, a blow at somebody whom they counted before is a crime again. Since officers fight
/// him only while he is wanted, one whom he had struck before would else be his to beat with no star lit.
void FactionsManager::Changed(bool wasWanted) {
    if (wasWanted && !IsHeroWanted()) victimsList.clear();
    RelationChanged();
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, float delta) {
    for (const Faction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, delta);
}

void FactionsManager::ChangeFriendlyFactionsRelation(Faction rootFaction, Relations level) {
    for (const Faction faction : FriendsOf(rootFaction)) ChangePlayerRelations(faction, level);
}

std::vector<Faction> FactionsManager::FriendsOf(Faction rootFaction) const {
    std::vector<Faction> friends;
    for (int i = 0; i < m_RelationManager->CountNPCRelations(); ++i) {
        const auto& [first, second, relations] = m_RelationManager->GetNPCRelation(i);
        if (relations != Relations::Friendly || (first == rootFaction) == (second == rootFaction)) continue;
        const Faction other = first == rootFaction ? second : first;
        if (other != Faction::NoneFaction) friends.push_back(other);
    }
    return friends;
}

void FactionsManager::RelationChanged() const {
    if (m_RelationChangeEvent) m_RelationChangeEvent->Raise();
}

void FactionsManager::CommitedACrime() {
    if (GetPlayerRelations(Faction::Police) != Relations::Hostile) ChangeLawfulRelations(-1);
    lastCrimeTime = Time::Now();
}

/// A victim counts once while the police want him, so that one fight does not stack up stars. While they do not, as
/// when a good deed has left him in their favour, each blow is a crime until they do: else an officer, who fights him
/// only while he is wanted, could be beaten to death with no star lit.
void FactionsManager::PlayerAttackHuman(Ref<HitEntity> victim) {
    const bool isCounted = std::ranges::count(victimsList, victim) > 0;
    if (isCounted && IsHeroWanted()) return;
    if (GetNPCRelations(victim->Faction, Faction::Police) != Relations::Friendly) return;
    if (!isCounted) {
        victimsList.push_back(victim);
        PoolManager::Instance().AddBeforeReturnEvent(victim,
                                                     {this, [this, victim] { std::erase(victimsList, victim); }});
    }
    CommitedACrime();
}

void FactionsManager::CalmPolice() {
    if (Time::Now() > lastCrimeTime + PolliceAttentionTime && IsHeroWanted())
        ChangeLawfulRelations(PoliceRelationWarmingValue);
}

void FactionsManager::ChangeLawfulRelations(float delta) {
    ChangePlayerRelations(Faction::Police, delta);
    ChangeFriendlyFactionsRelation(Faction::Police, delta);
}

void FactionsManager::SavePlayerRelations() const {
    std::vector<int> factions;
    std::vector<float> values;
    m_RelationManager->SavePlayerRelations(factions, values);
    BaseProfile::StoreArray(factions, PlayerRelationsFactionsArrayName);
    BaseProfile::StoreArray(values, PlayerRelationsValuesArrayName);
}

void FactionsManager::LoadPlayerRelations() {
    m_RelationManager->LoadPlayerRalationVariables(BaseProfile::ResolveArray<int>(PlayerRelationsFactionsArrayName),
                                                   BaseProfile::ResolveArray<float>(PlayerRelationsValuesArrayName));
}

void FactionsManager::ClearPlayerRelations() {
    BaseProfile::ClearArray(PlayerRelationsFactionsArrayName);
    BaseProfile::ClearArray(PlayerRelationsValuesArrayName);
}

}  // namespace game
