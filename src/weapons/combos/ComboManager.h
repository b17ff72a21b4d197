#pragma once

#include "core/Game.h"
#include "weapons/WeaponNameList.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

class HitEntity;

struct ComboInfo {
    WeaponNameList WeaponNameInList = WeaponNameList::None;  ///< of the latest kill
    int ComboMultiplier = 0;                                 ///< kills so far
    Ref<HitEntity> LastVictim;
};

/// Counts the hero's kills that follow each other quickly, in all and with one weapon, and drives the combo meter.
class ComboManager : public Component {
public:
    static Ref<ComboManager> Instance() { return FindInstance(instance); }

    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;     ///< seconds
    bool AutoCalculateMaxTime = true;  ///< allows more time the emptier the streets are
    float AutoCalculateMult = 1;
    Ref<SceneObject> ComboPanel;
    Ref<Text> ComboMeterText;
    Ref<Slider> ComboMeterSlider;
    float ComboMeterUpdateCooldown = 0.01f;  ///< seconds

    Event<const ComboInfo&> OverallComboEvent;
    Event<const ComboInfo&> WeaponComboEvent;  ///< not for kills from a vehicle

    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    /// Seconds since the last kill, and until the combo ends.
    float KillingDellay() const { return Time::Now() - previousKillTime; }
    float TimeLeft() const { return std::max(0.f, MaxTimeBetweenKills - KillingDellay()); }

    void ComboCount(Ref<HitEntity> enemy);
    void ResetWeaponCombo();
    void ResetOverallCombo();
    void ResetAllCombos();
    void UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff = false);
    void TurnMeterOff() { UpdateComboMeter(0, {}, true); }

private:
    void OnStart() override;
    void OnFrame() override;
    bool HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }
    void EndComboIfLate();

    static inline Ref<ComboManager> instance;
    WeaponNameList previousWeapon = WeaponNameList::None;
    float previousKillTime = 0;
    float previousComboMeterUpdateTime = -Infinity;
    ComboInfo weaponComboInfo;
    ComboInfo overallComboInfo;
};

/// Hangs its object under the combo manager.
class CombosPlaceholder : public Component {
    void OnStart() override;
};

}  // namespace game
