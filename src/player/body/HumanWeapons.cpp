// Everything that a body, the hero and his motor ask of the weapon holder. A body may have none.

#include "player/body/Human.h"

namespace game {

void Human::FindWeaponController() {
    // TODO(weapons): weaponController = Object().Find<game::WeaponController>()
}

AttackState& Human::UpdateAttackState([[maybe_unused]] bool attack) {
    attackState = {};
    attackState.RangedWeaponType = GetRangedWeaponType();
    // TODO(weapons): only with `attack`.
    // A ranged weapon: Aim; RangedAttackState = GetRangedAttackState(); CanAttack if that is Shoot.
    // A melee weapon: MeleeWeaponType = MeleeType; on cooldown, Idle and Aim; else MeleeAttackState =
    // GetMeleeAttackState(), with CanAttack and Aim unless that is None or Idle.
    return attackState;
}

void Human::Aim([[maybe_unused]] bool status) {
    // TODO(weapons): the holder's Aim() if `status`, else Hold()
}

void Human::Attack() {
    // TODO(weapons): the holder's Attack()
}

void Human::Attack([[maybe_unused]] Ref<HitEntity> entity) {
    // TODO(weapons): the holder's Attack(entity)
}

void Human::Attack([[maybe_unused]] Vec3 direction) {
    // TODO(weapons): the holder's Attack(direction)
}

WeaponArchetype Human::GetWeaponType() const {
    // TODO(weapons): the current weapon's Archetype
    return WeaponArchetype::Melee;
}

RangedWeaponType Human::GetRangedWeaponType() const {
    // TODO(weapons): that of the current weapon, if it is ranged
    return RangedWeaponType::None;
}

Vec2 Human::WeaponAimOffset() const {
    // TODO(weapons): the current weapon's AimOffset
    return {};
}

bool Human::WeaponIsRecharging() const {
    // TODO(weapons): the current weapon is ranged and IsRecharging
    return false;
}

bool Human::CheckWeaponAmmoExist() const {
    // TODO(weapons): false for a ranged weapon without ammunition
    return true;
}

bool Human::ChangeTypeOfWeapon([[maybe_unused]] WeaponArchetype archetype) {
    // TODO(weapons): the holder's ActivateWeaponByType(archetype)
    return false;
}

void Human::CheckReloadOnWakeUp() {
    // TODO(weapons): the holder's CheckReloadOnWakeUp()
}

void Human::ActivateFists() {
    // TODO(weapons): the holder's ActivateFists(), unless the current weapon is named "Fists"
}

void Human::ShowWeapon() {
    // TODO(weapons): the holder's ShowWeapon()
}

void Human::HideWeapon() {
    // TODO(weapons): the holder's HideWeapon()
}

void Human::AddAmmoForCurrentWeapon() {
    // TODO(weapons): AmmoManager's AddAmmo(the current weapon's AmmoType)
    // TODO(weapons): also add CheckIsPlayerWeapon(weapon), the holder's CheckIsThisWeaponControllerWeapon(weapon)
}

void Human::UpdateWeaponStats() {
    // TODO(weapons): the holder's UpdatePlayerStats()
}

void Human::RefreshEnergyAmmo() {
    // TODO(weapons): if the current weapon is an EnergyAmmoRangedWeapon, the holder's UpdateAmmoText(it)
}

}  // namespace game
