/*
 * Turns the kills counted by `ComboManager` into rewards. `SpecialWeaponComboController` listens
 * to one of the manager's two combo events, writes the meter and starts the effects whose
 * threshold the combo has reached. A finisher blocks further combos through `comboAllowed` until
 * `OnFrame` lifts the pause. `DPSMeter` stands apart and only sums damage.
 */
#include "weapons/combos/ComboEffects.h"

#include "player/body/Player.h"
#include "player/progress/LevelManager.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/items/GameItems.h"
#include "weapons/Weapon.h"

namespace game {

void BaseComboEffect::StartEffect(const ComboInfo& comboInfo) {
    if (MultAsStackCount) currStacks = comboInfo.ComboMultiplier;
    StartEffect();
}

void ExperienceBurstCombo::StartEffect(const ComboInfo& comboInfo) {
    // With the defaults, a third kill gives a share of 0.15, so a victim worth 30 pays 4, the
    // fraction being cut off. `StartEffect()` is not called, so this starts no stack, timer or
    // visual.
    const float share = std::min(PerKillExpMult * comboInfo.ComboMultiplier, MaxAdditionalExpMult);
    LevelManager::Instance->AddExperience(TruncateToInt(share * comboInfo.LastVictim->ExperienceForAKill));
}

void HPRegenCombo::StartEffect(const ComboInfo& comboInfo) {
    // With the defaults the cap of 0.5 is met at the tenth kill.
    const float share = std::min(PerKillHPRegen * comboInfo.ComboMultiplier, MaxAdditionalHPRegen);
    CharacterStat& health = PlayerInteractionsManager::Instance()->Player()->Health;
    health.Current += share * health.Max;  // it may pass the maximum
}

void SpecialWeaponComboController::OnStart() {
    if (const Ref<ComboManager> combos = ComboManager::Instance()) {
        (WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent)
            .Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (!LinkedWeapon) LinkedWeapon = Object().Find<Weapon>();
    if (WeaponDependent && !LinkedWeapon) {
        // `stopCDTime` stays 0 here, so `OnFrame` does not lift this block as it lifts a
        // finisher's pause.
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    PlayerDieManager::Instance()->PlayerDiedEvent.Add(this, &SpecialWeaponComboController::StopAllEffects);
    PlayerInteractionsManager::Instance()->Player()->PlayerGetInOutVehicleEvent.Add(
        this, &SpecialWeaponComboController::StopAllEffects);
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& info) {
    // `comboAllowed` is tested first: it is false when a dependent controller has no weapon, which
    // keeps `LinkedWeapon` from being read while empty.
    if (!comboAllowed || (WeaponDependent && info.WeaponNameInList != LinkedWeapon->WeaponNameInList)) {
        return ComboManager::Instance()->TurnMeterOff();
    }
    if (DebugLog) Log::Info("X{} COMBO with {}!", info.ComboMultiplier, WeaponNameFor(info));
    ComboManager::Instance()->UpdateComboMeter(info.ComboMultiplier, WeaponNameFor(info));
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // With triggers at 2 and 5, a third kill starts the first one's effects, a fifth kill
        // those of both.
        if (trigger.ComboTriggerMultiplier > info.ComboMultiplier) continue;
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) Start(*effect, info);
    }
}

std::string SpecialWeaponComboController::WeaponNameFor(const ComboInfo& info) const {
    return WeaponDependent && !LinkedWeapon->Name.empty() ? LinkedWeapon->Name : ShownName(info.WeaponNameInList);
}

void SpecialWeaponComboController::Start(BaseComboEffect& effect, const ComboInfo& info) {
    if (effect.IsFinisher) {
        // This must come before the start below, as the finisher is in the same lists and would be
        // stopped too.
        StopAllEffects();
        DisallowCombo(effect.EffectDuration);
    }
    effect.StartEffect(info);
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) effect->StopEffect();
    }
}

void SpecialWeaponComboController::DisallowCombo(float duration) {
    stopCDTime = Time::Now() + duration;
    comboAllowed = false;
}

void SpecialWeaponComboController::OnFrame() {
    if (stopCDTime == 0 || Time::Now() < stopCDTime) return;
    stopCDTime = 0;
    comboAllowed = true;
    // The next kill counts as the first with its weapon; the overall count goes on.
    ComboManager::Instance()->ResetWeaponCombo();
    ComboManager::Instance()->TurnMeterOff();
}

void DPSMeter::OnHit(DamageType, Ref<HitEntity>, float damage, Vec3, Vec3, float) {
    curDmg += damage;
    TimerStarted = true;
}

void DPSMeter::OnPhysicsStep() {
    if (!TimerStarted) return;
    timer += Time::Step;
    // Once the first hit has come, windows follow each other without a gap, even those without
    // damage. 500 damage in a window of 10 seconds is logged as 50 a second.
    if (timer < time) return;
    Log::Info("Total damage: {} DPS: {}", curDmg, curDmg / time);
    curDmg = timer = 0;
}

}  // namespace game
