#include "player/stats/StatsManager.h"

#include "core/profile/BaseProfile.h"
#include "core/util/EnumNames.h"

namespace game {

StatsMas* UpgradeList::GetStatMas(StatsList stat) {
    const auto row = std::ranges::find(m_Details, stat, &StatsMas::stat);
    return row != m_Details.end() ? &*row : nullptr;
}

void UpgradeList::ResetBonusValues() {
    for (StatsMas& row : m_Details) row.bonusvalue = 0;
}

void StatsManager::Init() {
    // The latest, not the first: a switched-in character has a table of his own, which an upgrade must reach.
    Instance = this;
    UpdateSpentPoints();
    UpdateStats(true);
}

void StatsManager::UpdateSpentPoints() {
    if (!upgradeValues) return;
    for (StatsMas& row : *upgradeValues) row.SpentPoints = GetStat(row.stat);
}

void StatsManager::UpdateStats(bool resetCurrent) {
    const float max = GetPlayerStat(StatsList::Stamina);
    stamina.Setup(resetCurrent ? max : stamina.Current, max);
    stamina.RegenPerSecond = max / static_cast<float>(TimeForFullStaminaRegeneration);
}

float StatsManager::GetPlayerStat(StatsList stat) const {
    const StatsMas* row = upgradeValues ? upgradeValues->GetStatMas(stat) : nullptr;
    // A stored level out of range must not read past the row.
    return row ? row->values[std::clamp(row->SpentPoints, 0, MaxStatLevel)] + row->bonusvalue : 0;
}

int StatsManager::GetStat(StatsList name) {
    return BaseProfile::ResolveValue(EnumName(name), 0);
}

void StatsManager::SaveStat(StatsList name, int value) {
    BaseProfile::StoreValue(value, EnumName(name));
    if (Instance) Instance->Init();
}

}  // namespace game
