#pragma once

#include "player/damage/HitEntity.h"
#include "weapons/combos/ComboManager.h"
#include "weapons/effects/BaseFX.h"

namespace game {

class Weapon;

/// A buff that a combo starts.
class BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;  ///< the combo's multiplier becomes the number of stacks
    bool IsFinisher = false;        ///< it ends the other effects, and none starts while it lasts

    using BaseBuff::StartEffect;
    virtual void StartEffect(const ComboInfo& comboInfo);
};

/// Pays a share of the victim's experience again, at once.
class ExperienceBurstCombo : public BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;
    float MaxAdditionalExpMult = 1;

    using BaseBuff::StartEffect;
    void StartEffect(const ComboInfo& comboInfo) override;
};

/// Heals a share of the hero's full health, at once.
class HPRegenCombo : public BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;
    float MaxAdditionalHPRegen = 0.5f;

    using BaseBuff::StartEffect;
    void StartEffect(const ComboInfo& comboInfo) override;
};

// These show their visual effect for their time, and change nothing.
class DamageBurstCombo : public BaseComboEffect {};
class DefenceBurstCombo : public BaseComboEffect {};
class SpeedBurstCombo : public BaseComboEffect {};
class ImuneToFallCombo : public BaseComboEffect {};
class EnrageCombo : public BaseComboEffect {};

struct ComboEffectTrigger {
    int ComboTriggerMultiplier = 0;  ///< the effects start at this kill of a combo, and again at each further one
    std::vector<Ref<BaseComboEffect>> ComboEffects;
};

/// Shows a combo on the meter and starts its effects. It hides the meter for a combo that is not its own.
class SpecialWeaponComboController : public Component {
public:
    bool DebugLog = false;
    bool WeaponDependent = true;  ///< follows the combo of `LinkedWeapon`, not the overall one
    Ref<Weapon> LinkedWeapon;     ///< the one beside it if empty
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    void OnCombo(const ComboInfo& info);
    void StopAllEffects();
    void DisallowCombo(float duration);

private:
    void OnStart() override;
    void OnFrame() override;
    std::string WeaponNameFor(const ComboInfo& info) const;
    void Start(BaseComboEffect& effect, const ComboInfo& info);

    bool comboAllowed = true;
    float stopCDTime = 0;  ///< when effects may start again; 0 outside a pause
};

/// A target for tuning weapons: it never loses health, and logs the damage of each window.
class DPSMeter : public HitEntity {
public:
    float time = 10;  ///< seconds

    void OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) override;

private:
    void OnPhysicsStep() override;

    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;
};

}  // namespace game
