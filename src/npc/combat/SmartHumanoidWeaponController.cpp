/*
 * Lends a fighter a pooled set of weapons and turns his wish to attack into blows and shots. Init
 * takes the set from the pool, puts its placeholders into his hands and draws a weapon; DeInit
 * gives it all back. UpdateAttackState reports what the weapon in hand can do now, while
 * AttackWithWeapon and MeleeWeaponAttack set it off. The weapon answers through event handlers,
 * which play its sounds and effects and pass the damage to the victim. These are hooked up only
 * while it is the current weapon, so weapons are swapped through ChangeWeapon.
 */
#include "npc/combat/SmartHumanoidWeaponController.h"

#include "core/pool/PoolManager.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/melee/MeleeWeapon.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {
namespace {

bool IsLoaded(Ref<Weapon> weapon) {
    // Whatever is not a gun needs no ammunition and counts as loaded.
    const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
    return !gun || gun->AmmoCount() > 0;
}

}  // namespace

void WeaponForSmartHumanoidNPC::Init(BaseNPC& npc, SmartHumanoidWeaponController& controller) {
    PrepareWeapons();
    RightHandWeaponPlaceholder->SetParent(npc.SpecificNpcLinks->RightHand, Keep::LocalPose);
    LeftHandWeaponPlaceholder->SetParent(npc.SpecificNpcLinks->LeftHand, Keep::LocalPose);
    currentWeaponController = controller;
    // Appends to the list, so it relies on DeInit having emptied it after the last fight.
    controller.Weapons.insert(controller.Weapons.end(), weaponsInCase.begin(), weaponsInCase.end());
}

void WeaponForSmartHumanoidNPC::DeInit() {
    // Drops the link to the holder and empties its list in one go, so it needs a foregoing Init.
    // The placeholders then come back under this object, to return to the pool with it.
    std::exchange(currentWeaponController, {})->Weapons.clear();
    RightHandWeaponPlaceholder->SetParent(Object(), Keep::LocalPose);
    LeftHandWeaponPlaceholder->SetParent(Object(), Keep::LocalPose);
}

void WeaponForSmartHumanoidNPC::PrepareWeapons() {
    if (weaponsInCase.empty()) {
        weaponsInCase = Object().FindAllBelow<Weapon>(Search::IncludeOff);
        for (const Ref<Weapon>& weapon : weaponsInCase) {
            const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
            // A 0 for a melee weapon keeps both lists at the same indices for the loop below.
            weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
            weapon->Object().SetOn(false);
        }
    }
    // Runs for each borrower: if the last one brought a gun's count from 30 down to 4, the next
    // finds 30 again.
    for (size_t i = 0; i < weaponsInCase.size(); ++i) {
        if (const auto gun = weaponsInCase[i].As<RangedWeapon>()) gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
    }
}

void SmartHumanoidWeaponController::Init(BaseNPC& npc) {
    controllerOwner = npc.StatusNpc;
    currentInitedWeapons = PoolManager::Instance().GetFromPool(npc.SpecificNpcLinks->UsingWeapons);
    currentInitedWeapons->Object().SetParent(Object(), Keep::LocalPose);
    currentInitedWeapons->Init(npc, *this);
    // ActivateWeaponByType refuses to choose among fewer than two, so a single weapon is drawn
    // directly, loaded or not. Otherwise a loaded gun comes before melee.
    if (Weapons.size() == 1) {
        ChangeWeapon(Weapons.front());
    } else if (!ActivateWeaponByType(WeaponArchetype::Ranged)) {
        ActivateWeaponByType(WeaponArchetype::Melee);
    }
}

void SmartHumanoidWeaponController::DeInit() {
    controllerOwner = nullptr;
    attackTargetParameters = {};
    // The weapon is unhooked and switched off before its set goes back to the pool.
    DeInitWeapon();
    currentInitedWeapons->DeInit();
    PoolManager::Instance().ReturnToPool(std::exchange(currentInitedWeapons, {}));
}

void SmartHumanoidWeaponController::LogWeaponInHand() const {
    if (currentWeapon) Log::Info("{}", currentWeapon->Object().Name);
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon ? currentWeapon->Archetype : WeaponArchetype::Melee;
}

AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    AttackState state;
    if (currentGun) {
        state.RangedWeaponType = currentGun->RangedWeaponType;
        if (!attack) return state;
        state.Aim = true;
        state.RangedAttackState = currentGun->GetRangedAttackState();
        state.CanAttack = state.RangedAttackState == RangedAttackState::Shoot;
    } else if (currentMelee && attack) {
        state.MeleeWeaponType = currentMelee->MeleeType;
        state.MeleeAttackState = currentMelee->GetMeleeAttackState();
        // Relies on the order of the enum: each state after `Idle` counts as an attack.
        state.CanAttack = state.MeleeAttackState > MeleeAttackState::Idle;
    }
    return state;
}

bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    return !currentGun || currentGun->AmmoCount() > 0;
}

void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    if (const auto gun = currentWeapon.As<RangedWeapon>(); gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    // Comes before the ammo test, so an emptied gun already in hand still counts as success.
    if (currentWeapon && currentWeapon->Archetype == archetype) return true;
    if (Weapons.size() < 2) return false;
    for (const Ref<Weapon>& weapon : Weapons) {
        if (weapon->Archetype != archetype || !IsLoaded(weapon)) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

void SmartHumanoidWeaponController::ChangeWeapon(Ref<Weapon> weapon) {
    if (weapon == currentWeapon) return;
    DeInitWeapon();
    InitWeapon(weapon);
}

void SmartHumanoidWeaponController::InitWeapon(Ref<Weapon> weapon) {
    using Self = SmartHumanoidWeaponController;
    currentWeapon = weapon;
    currentGun = weapon.As<RangedWeapon>();
    currentMelee = weapon.As<MeleeWeapon>();
    weapon->SetWeaponOwner(controllerOwner);
    weapon->Object().SetOn(true);
    weapon->Init();
    weapon->PerformAttackEvent = {this, &Self::PerformAttackEvent};
    weapon->InflictDamageEvent = {this, &Self::InflictDamageEvent};
    if (currentGun) currentGun->RechargeStartedEvent = {this, &Self::RechargeStartedEvent};
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    // The members are emptied first, so a call back into the holder during the weapon's DeInit
    // finds empty hands.
    const Ref<Weapon> weapon = std::exchange(currentWeapon, {});
    currentGun = nullptr;
    currentMelee = nullptr;
    if (!weapon) return;
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    if (const auto gun = weapon.As<RangedWeapon>()) gun->RechargeStartedEvent = nullptr;
    weapon->DeInit();
    weapon->Object().SetOn(false);
}

void SmartHumanoidWeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->Object().SetOn(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetOn(true);
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    // The victim stays set until the next Attack or DeInit, so repeated calls go for the same one;
    // with none, nothing happens.
    if (currentWeapon && attackTargetParameters.Victim)
        currentWeapon->Attack(controllerOwner, attackTargetParameters.Victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int attackState) {
    if (const Ref<MeleeWeapon> melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void SmartHumanoidWeaponController::PerformAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(WeaponAudio);
    if (const auto* gun = dynamic_cast<RangedWeapon*>(&weapon))
        WeaponManager::Instance()->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim,
                                                       Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    victim.OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(Weapon& weapon) {
    // The cast needs no check, because InitWeapon hooks this handler up only for a gun.
    static_cast<RangedWeapon&>(weapon).PlayRechargeSound(WeaponAudio);
}

}  // namespace game
