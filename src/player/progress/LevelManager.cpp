/*
 * Turns experience gains into levels against a threshold that grows with the level. AddExperience
 * raises the counter in PlayerInfoManager and calls LevelUp until what remains is below
 * ExpForNextLevel. LevelUp changes the counters before it raises OnLevelUpAction, so the effect
 * enabler runs with the new level in place.
 */
#include "player/progress/LevelManager.h"

#include "core/session/GameManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"

namespace game {

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    UpdateThreshold();
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    while (PlayerInfoManager::Experience() >= ExpForNextLevel) {
        LevelUp();
        // ExpForNextLevel is still the threshold of the level just left, so this must come before
        // UpdateThreshold. With the defaults, 2500 gained at level 1 from nothing leaves 1400 past
        // 1100, then 190 past 1210: level 3.
        const int surplus = PlayerInfoManager::Experience() - ExpForNextLevel;
        UpdateThreshold();
        PlayerInfoManager::SetExperience(0);
        PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Experience, surplus);
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::UpgradePoints, 1);
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::LvL, 1);
    GameEventManager::Events().GetLevelEvent(PlayerInfoManager::Level());
    OnLevelUpAction();
    if (GameManager::ShowDebugs) Log::Info("new lvl: {}", PlayerInfoManager::Level());
}

int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    for (int i = 0; i < lvl; ++i) {
        const auto previous = static_cast<float>(exp);
        exp = TruncateToInt(PercenOfExpForNextLevel * previous + previous);
    }
    return exp;
}

void LevelManager::UpdateThreshold() {
    ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel);
}

void OnLevelUpEffectEnabler::OnStart() {
    if (LevelManager::Instance) LevelManager::Instance->OnLevelUpAction.Add(this, &OnLevelUpEffectEnabler::Activate);
}

void OnLevelUpEffectEnabler::Activate() {
    if (!PlayerInteractionsManager::Instance()->inVehicle) Effect->SetOn(true);
}

}  // namespace game
