/*
 * Adapts the common gun to two other ways of firing. One draws its shots from the player's
 * stamina, so its ammo count is worked out afresh at each call. The other answers Idle to requests
 * for its attack state until they have spun it up, while its physics step turns the barrels and
 * lets them run down.
 */
#include "weapons/ranged/SpecialGuns.h"

#include "player/body/Player.h"

namespace game {

RangedAttackState EnergyAmmoRangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    if (FriendInSights().As<Human>()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    return IsCartridgeEmpty() ? RangedAttackState::Idle : RangedAttackState::Shoot;
}

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    return player ? TruncateToInt(player->stats.stamina.Current / EnergyPerShot) : ammoInCartridgeCount;
}

// With a WeaponOwner but no player neither branch runs: the shot is free, and just the event goes
// out.
void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (amount >= 0 || !WeaponOwner) {
        ammoInCartridgeCount = AmmoInCartridgeCount() + amount;
    } else if (player) {
        player->stats.stamina.Change(-EnergyPerShot);
    }
    AmmoChangedEvent(*this);
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    currentRotateSpeed += Time::Delta() * CrankingCounter;
    // Spinning up counts as attacking, or OnPhysicsStep would take the speed away again while it
    // is being gained.
    LastGetStateTime = lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnPhysicsStep() {
    constexpr float CoastTime = 1;  // seconds before the barrels slow down

    RangedWeapon::OnPhysicsStep();
    if (currentRotateSpeed <= 0) return;
    if (RotationAxisY) {
        // The speed is already in degrees per physics step, so it is not multiplied by the step's
        // time.
        RotatedObject->RotateAround(RotatedObject->Position(), RotationAxisY->Up(), currentRotateSpeed);
    } else {
        RotatedObject->Rotate({currentRotateSpeed, 0, 0});
    }
    if (Time::Now() - lastAttackTime > AttackDelay + CoastTime) currentRotateSpeed -= Time::Delta() * CrankingCounter;
}

}  // namespace game
