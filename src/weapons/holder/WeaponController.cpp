/*
 * Links a humanoid to the weapon in hand. An attack takes two steps: one of the Attack overloads
 * records what is wanted, and AttackWithWeapon later performs it. The weapon then reports back
 * through the handlers set in InitWeapon, which add sound, muzzle flash and camera kick and turn
 * hits into damage. Changing weapons goes through TakeInHand, so that the old one is detached
 * before the new one is connected.
 */
#include "weapons/holder/WeaponController.h"

#include "camera/effects/EffectManager.h"
#include "core/sound/SoundComponents.h"
#include "player/body/Player.h"
#include "player/services/PlayerManager.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UIGame.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/melee/MeleeWeapon.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {

void WeaponController::Initialization() {
    // Found before the fists are taken, because the code that changes weapons checks it to tell
    // the hero from other humans.
    player = Object().Find<Player>();
    Owner = Object().Find<HitEntity>();
    ActivateFists();
    if (!Owner) Log::Error("Can't find owner!");
    if (player && !AmmoText) Log::Error("AmmoText is not set");
    if (const auto sound = Object().Find<BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters.AttackMethod = AttackMethod::None;
}

void WeaponController::OnStart() {
    if (UIGame::Instance) UIGame::Instance->OnExitInMenu.Add(this, &WeaponController::OnExitToMenu);
}

void WeaponController::OnExitToMenu() {
    // Every holder subscribes, but only the default one puts its weapon away.
    if (PlayerManager::Instance()->DefaultWeaponController == this) Deinitialization();
}

void WeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

Ref<RangedWeapon> WeaponController::CurrentRangedWeapon() const {
    return currentWeapon.As<RangedWeapon>();
}

void WeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->Object().SetOn(false);
}

void WeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Object().SetOn(true);
}

void WeaponController::TakeInHand(Ref<Weapon> weapon) {
    // Must run before the assignment. Taking an empty reference is allowed and leaves the hands
    // empty, since InitWeapon then returns at once.
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->Sprite = currentWeapon->image;
    ShowWeapon();
    currentWeapon->Init();
    currentWeapon->PerformAttackEvent = {this, &WeaponController::PerformAttackEvent};
    currentWeapon->InflictDamageEvent = {this, &WeaponController::InflictDamageEvent};

    const Ref<RangedWeapon> gun = CurrentRangedWeapon();
    // A gun with an energy cost has no rounds to count, so its text stays hidden and the two
    // handlers below are not set.
    const bool usesRounds = gun && gun->EnergyCost == 0;
    ShowAmmoText(usesRounds);
    if (!usesRounds) return;
    gun->AmmoChangedEvent = {this, [this, gun] { UpdateAmmoText(*gun); }};
    gun->RechargeStartedEvent = {this, [this, gun] { gun->PlayRechargeSound(AudioSource); }};
    // The event reports later changes only, so the text is filled once by hand.
    UpdateAmmoText(*gun);
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (weapon) {
        // Handlers are removed before DeInit, so nothing that it raises can still cause a sound or
        // damage through this holder.
        weapon->PerformAttackEvent = nullptr;
        weapon->InflictDamageEvent = nullptr;
        weapon->DeInit();
        ShowAmmoText(false);
        weapon->Object().SetOn(false);
    }
    // Outside the check above, so the hero's warning is cleared even when the hands were empty.
    if (player && UiManager::instance) UiManager::instance->GettingOutoFAmmo(false);
}

void WeaponController::Attack() {
    // With empty hands the request is dropped and whatever was recorded before stays.
    if (currentWeapon) attackTargetParameters.AttackMethod = AttackMethod::Attack;
}

void WeaponController::Attack(Ref<HitEntity> entity) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackEntity;
    attackTargetParameters.Victim = entity;
}

void WeaponController::Attack(Vec3 direction) {
    if (!currentWeapon) return;
    attackTargetParameters.AttackMethod = AttackMethod::AttackByDirection;
    attackTargetParameters.Direction = direction;
}

void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: return currentWeapon->Attack(Owner);
        case AttackMethod::AttackByDirection: return currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity: return currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        // Reached when an animation fires before any attack has been recorded.
        case AttackMethod::None: return Log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    // Does nothing with a gun or empty hands. The recorded target is not used: the blow depends on
    // the state number alone.
    if (const auto melee = currentWeapon.As<MeleeWeapon>()) melee->MeleeAttack(attackState);
}

void WeaponController::PerformAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource);
    const auto* gun = dynamic_cast<const RangedWeapon*>(&weapon);
    // A melee weapon needs its sound only; the rest concerns guns.
    if (!gun) return;
    if (WeaponManager::Instance() && gun->Muzzle) WeaponManager::Instance()->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
    // Other humans' shots must not shake the hero's camera.
    if (player) MakeShotFireKick(gun->FireKickPower);
}

void WeaponController::MakeShotFireKick(float kickPower) {
    const Ref<FireKick> kick = EffectManager::Instance()->Create<FireKick>();
    kick->KickAngle = kickPower;
    kick->Play();
}

void WeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                          Vec3 hitVector, float defenceReduction) {
    // With a multiplier of 1.5 and a Damage of 20, the hero's melee hit deals 30. His guns, and
    // any weapon of another human, deal the plain 20.
    const float multiplier = player && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim.OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::ShowAmmoText(bool show) {
    if (AmmoText) AmmoText->SetEnabled(show);
}

void WeaponController::UpdateAmmoText() {
    if (const Ref<RangedWeapon> gun = CurrentRangedWeapon()) UpdateAmmoText(*gun);
}

void WeaponController::UpdateAmmoText(const RangedWeapon& weapon) {
    // AmmoText may be set on a holder without a player, but only the hero's ammunition is written
    // to it.
    if (player && AmmoText) AmmoText->SetText(weapon.AmmoCountText());
}

void WeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = CurrentRangedWeapon();
    // A magazine that still has rounds is left as it is.
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void WeaponController::UpdatePlayerStats() {
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    // Updates the weapon in the melee slot even while another is in hand, so its figures are right
    // when it is drawn.
    if (const auto melee = WeaponSet.WeaponInSlot(WeaponSet::MeleeSlot).As<MeleeWeapon>()) melee->UpdateStats(*player);
}

}  // namespace game
