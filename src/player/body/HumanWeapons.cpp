// Everything that a body, the hero and his motor ask of the weapon holder. A body may have none.

#include "player/body/Human.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/melee/MeleeWeapon.h"
#include "weapons/ranged/SpecialGuns.h"

namespace game {

// The result may be empty. Every method below allows for that, testing the holder itself or going
// through CurrentWeapon.
void Human::FindWeaponController() {
    weaponController = Object().Find<game::WeaponController>();
}

// Empty both without a holder and when the holder has nothing in hand, so callers need a single
// test for the two cases.
Ref<Weapon> Human::CurrentWeapon() const {
    return weaponController ? weaponController->CurrentWeapon() : nullptr;
}

// The record is cleared first, so nothing of the last step's attack carries over. The ranged type
// is filled in even when no attack is asked for. The result refers to the member itself, which the
// hero goes on to change before his motor gets it.
AttackState& Human::UpdateAttackState(bool attack) {
    attackState = {};
    attackState.RangedWeaponType = GetRangedWeaponType();
    if (!attack) return attackState;

    if (const auto gun = CurrentWeapon().As<RangedWeapon>()) {
        // A gun keeps him aiming whatever state it reports, but he may attack only when that state
        // is Shoot.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (const auto melee = CurrentWeapon().As<MeleeWeapon>()) {
        attackState.MeleeWeaponType = melee->MeleeType;
        attackState.MeleeAttackState = melee->GetMeleeAttackState();
        // None gives neither aim nor attack, Idle gives aim without attack, and any other melee
        // state gives both.
        attackState.Aim = attackState.MeleeAttackState != MeleeAttackState::None;
        attackState.CanAttack = attackState.Aim && attackState.MeleeAttackState != MeleeAttackState::Idle;
    }
    return attackState;
}

void Human::Attack() {
    if (weaponController) weaponController->Attack();
}

void Human::Attack(Ref<HitEntity> entity) {
    if (weaponController) weaponController->Attack(entity);
}

void Human::Attack(Vec3 direction) {
    if (weaponController) weaponController->Attack(direction);
}

WeaponArchetype Human::GetWeaponType() const {
    return CurrentWeapon() ? CurrentWeapon()->Archetype : WeaponArchetype::Melee;
}

// None stands for a missing holder, empty hands and a melee weapon alike.
RangedWeaponType Human::GetRangedWeaponType() const {
    const auto gun = CurrentWeapon().As<RangedWeapon>();
    return gun ? gun->RangedWeaponType : RangedWeaponType::None;
}

Vec2 Human::WeaponAimOffset() const {
    return CurrentWeapon() ? CurrentWeapon()->AimOffset : Vec2();
}

bool Human::WeaponIsRecharging() const {
    const auto gun = CurrentWeapon().As<RangedWeapon>();
    return gun && gun->IsRecharging;
}

// Only a gun with a count of zero or less fails. Melee weapons and empty hands pass, as they need
// no ammunition.
bool Human::CheckWeaponAmmoExist() const {
    const auto gun = CurrentWeapon().As<RangedWeapon>();
    return !gun || gun->AmmoCount() > 0;
}

bool Human::CheckIsPlayerWeapon(const Weapon& weapon) const {
    return weaponController && weaponController->CheckIsThisWeaponControllerWeapon(weapon);
}

bool Human::ChangeTypeOfWeapon(WeaponArchetype archetype) {
    return weaponController && weaponController->ActivateWeaponByType(archetype);
}

void Human::CheckReloadOnWakeUp() {
    if (weaponController) weaponController->CheckReloadOnWakeUp();
}

void Human::ActivateFists() {
    // A weapon in hand proves that there is a holder, so the call below needs no test of its own.
    // With empty hands, or with fists already up, nothing happens.
    if (CurrentWeapon() && CurrentWeapon()->WeaponNameInList != WeaponNameList::Fists)
        weaponController->ActivateFists();
}

void Human::ShowWeapon() {
    if (weaponController) weaponController->ShowWeapon();
}

void Human::HideWeapon() {
    if (weaponController) weaponController->HideWeapon();
}

void Human::AddAmmoForCurrentWeapon() {
    // The ammunition is chosen by the weapon in hand. With empty hands nothing is added.
    if (CurrentWeapon()) AmmoManager::Instance()->AddAmmo(CurrentWeapon()->AmmoType);
}

void Human::UpdateWeaponStats() {
    if (weaponController) weaponController->UpdatePlayerStats();
}

void Human::RefreshEnergyAmmo() {
    // The cast succeeds only with a weapon in hand, which implies a holder. For other weapons the
    // text is left alone.
    if (const auto gun = CurrentWeapon().As<EnergyAmmoRangedWeapon>()) weaponController->UpdateAmmoText(*gun);
}

}  // namespace game
