/*
 * Keeps two counts of the hero's kills, one overall and one for the weapon in use, and ends both
 * when the time since the last kill runs out. `ComboCount` updates them at each kill and then
 * raises the events; listeners call back into `UpdateComboMeter` to show the result. `OnFrame`
 * moves the slider and ends late combos, and the hero's death resets everything.
 */
#include "weapons/combos/ComboManager.h"

#include "core/util/EnumNames.h"
#include "engine/gui/Widgets.h"
#include "npc/EntityManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/settings/QualityManager.h"
#include "vehicles/damage/VehicleStatus.h"
#include "weapons/Weapon.h"

namespace game {
namespace {

/// Whole seconds.
int TimeLimitForDensity() {
    // Whole-number division: one pedestrian counts as 2 and gives 45 seconds, 4 give 22, and 5 or
    // more give 18.
    constexpr int SecondsForOnePedestrian = 90, LowestDensity = 2, HighestDensity = 5;
    return SecondsForOnePedestrian / std::clamp(QualityManager::CountPedestrians(), LowestDensity, HighestDensity);
}

WeaponNameList KillerOf(const HitEntity& enemy) {
    // An ability takes precedence over the weapon in hand. Otherwise the weapon held at this
    // moment gets the kill, even if the hero has switched since the shot.
    if (enemy.KilledByAbillity != WeaponNameList::None) return enemy.KilledByAbillity;
    const Ref<Weapon> weapon = PlayerInteractionsManager::Instance()->Player()->CurrentWeapon();
    return weapon ? weapon->WeaponNameInList : WeaponNameList::None;
}

}  // namespace

void ComboManager::OnStart() {
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance().PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    if (const auto death = PlayerDieManager::Instance())
        death->PlayerDiedEvent.Add(this, &ComboManager::ResetAllCombos);
    // This replaces the value set in the scene.
    if (AutoCalculateMaxTime) MaxTimeBetweenKills = AutoCalculateMult * TimeLimitForDensity();
    if (!HasMeter()) Log::Info("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    TurnMeterOff();
}

void ComboManager::ComboCount(Ref<HitEntity> enemy) {
    if (enemy.As<VehicleStatus>()) return;
    // A kill may arrive before this frame's `OnFrame`; without this check it would prolong a combo
    // whose time is already up.
    EndComboIfLate();

    const WeaponNameList weapon = KillerOf(*enemy);
    overallComboInfo = {weapon, overallComboInfo.ComboMultiplier + 1, enemy};
    // Two kills with a bat and one with an axe give 3 overall but 1 for the axe.
    weaponComboInfo = {weapon, weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1, enemy};
    previousKillTime = Time::Now();
    previousWeapon = weapon;
    // Both counts and the kill time are stored before the events, so a listener that calls back
    // finds this kill included.
    OverallComboEvent(overallComboInfo);
    if (!PlayerInteractionsManager::Instance()->inVehicle) WeaponComboEvent(weaponComboInfo);

    if (!DebugLog) return;
    const std::string& victim = enemy->Object().Name;
    Log::Info("{} killed. X{} overallCOMBO by {}", victim, overallComboInfo.ComboMultiplier, EnumName(weapon));
    Log::Info("{} killed. X{} weaponCOMBO by {}", victim, weaponComboInfo.ComboMultiplier, EnumName(weapon));
}

void ComboManager::OnFrame() {
    EndComboIfLate();
    if (ComboMeterSlider && ComboMeterSlider->IsActive()) ComboMeterSlider->SetValue(TimeLeft() / MaxTimeBetweenKills);
}

void ComboManager::EndComboIfLate() {
    // With no combo running this resets on every frame, which also keeps the meter hidden.
    if (TimeLeft() <= 0) ResetAllCombos();
}

void ComboManager::ResetWeaponCombo() {
    previousWeapon = WeaponNameList::None;
    weaponComboInfo = {};
}

void ComboManager::ResetOverallCombo() {
    // Forgetting the weapon makes the next kill with any named weapon start the weapon count at 1
    // too.
    previousWeapon = WeaponNameList::None;
    overallComboInfo = {};
}

void ComboManager::ResetAllCombos() {
    TurnMeterOff();
    ResetWeaponCombo();
    ResetOverallCombo();
}

void ComboManager::UpdateComboMeter(int comboMult, std::string_view weaponName, bool turnOff) {
    if (!HasMeter()) return;
    if (!turnOff) {
        // The kills of one blast share an instant, and the last of them has the count to show.
        const float sinceUpdate = Time::Now() - previousComboMeterUpdateTime;
        // Hiding skips this limit, and so does a hidden panel. A dropped update is not shown
        // later, and leaves the stored time as it was.
        if (sinceUpdate != 0 && std::abs(sinceUpdate) < ComboMeterUpdateCooldown && ComboPanel->IsOn()) return;
        previousComboMeterUpdateTime = Time::Now();
    }
    ComboPanel->SetOn(!turnOff);
    ComboMeterText->Object().SetOn(!turnOff);
    ComboMeterSlider->Object().SetOn(!turnOff);
    ComboMeterText->SetText(turnOff ? "" : fmt::format("X{} COMBO with {}", comboMult, weaponName));
}

void CombosPlaceholder::OnStart() {
    if (ComboManager::Instance()) Object().SetParent(ComboManager::Instance()->Object());
}

}  // namespace game
