#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/stored/StoredFields.h"
#include "core/util/BaseListScriptable.h"
#include "player/stats/CharacterStat.h"

namespace game {

/// The stats that upgrade points raise. Each name is the profile key of the points spent on it.
enum class StatsList {
    none = -1,
    Health,
    HealthRegeneration,
    Stamina,
    StaminaRegeneration,
    DrivingMaxSpeed,
    CarAcceleration,
    MeleeWeaponDamage,
    MeleeWeaponAttackSpeed,
    ScatterBullets,
    SpecialWeaponDamage,
    SpecialWeaponStaminaCost,
    SuperFlySpeedMult,
    SuperFlySprintStaminaCost,
    ExplosionDamageMult,
    ExplosionForceMult,
    BulletsDefence,
    EnergyDefence,
    ExplosionsDefence,
    SpecialStat1,
    SpecialStat2,
    SpecialStat3,
};
STORED_ENUM(StatsList, "Game.Character.Stats.StatsList")

inline constexpr int MaxStatLevel = 5;

/// One row of the stat table.
struct StatsMas {
    std::string name;
    StatsList stat = StatsList::none;
    std::array<float, MaxStatLevel + 1> values{};  ///< by points spent
    int SpentPoints = 0;
    float bonusvalue = 0;  ///< from worn items
};

/// The stat table, a data asset that the heroes and the item catalogue share.
struct UpgradeList : BaseListScriptable<StatsMas> {
    /// Null for a stat without a row.
    StatsMas* GetStatMas(StatsList stat);
    void ResetBonusValues();
};

/// The hero's upgradeable numbers, and his stamina.
class StatsManager : public Tracked {
public:
    /// That of the hero initialised last; it empties when he is destroyed.
    static inline Ref<StatsManager> Instance;

    int TimeForFullStaminaRegeneration = 60;  ///< seconds
    CharacterStat stamina{"Stamina"};
    std::shared_ptr<UpgradeList> upgradeValues;

    void Init();
    /// Reads every row's points from the profile.
    void UpdateSpentPoints();
    /// Applies the stamina stat.
    void UpdateStats(bool resetCurrent);
    /// With the bonus of worn items; 0 for a stat without a row.
    float GetPlayerStat(StatsList stat) const;

    /// The points spent on a stat, as stored.
    static int GetStat(StatsList name);
    static void SaveStat(StatsList name, int value);
};

}  // namespace game
