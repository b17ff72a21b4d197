/*
 * Decides whether a gun may fire and carries out its shots. `PrepareAttack` asks
 * `GetRangedAttackState`, and on `Shoot` starts the cooldown and spends a round. Each pellet then
 * casts its own ray, and `Resolve` turns the result into damage or sparks, records it and tells
 * the listeners. `Init` has to come first: it finds out whether the owner is the hero, on which
 * the shared reserve, the aim, the scatter and the alarm depend.
 */
#include "weapons/ranged/RangedWeapon.h"

#include "engine/physics/Physics.h"
#include "npc/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/feedback/HitEffects.h"
#include "weapons/feedback/WeaponManager.h"

namespace game {

void RangedWeapon::OnStart() {
    Archetype = WeaponArchetype::Ranged;  // before the defaults, so that a gun never gets a melee weapon's 1 m reach
    Weapon::OnStart();
    if (!Muzzle) Muzzle = Object().FindChild("Muzzle");
    if (!Muzzle) Log::Error("Can't find Muzzle");
    // A gun with no parts listed counts as its own single part, so `ShowBigGun` has something to
    // switch on.
    if (WeaponObjects.empty()) WeaponObjects = {Object()};
}

void RangedWeapon::Init() {
    Weapon::Init();
    // Must be set before the next line: only the hero draws on the shared containers, and for any
    // other owner the container stays null.
    player = WeaponOwner.As<Player>();
    AmmoContainer = player && AmmoManager::Instance() ? AmmoManager::Instance()->GetContainer(AmmoType) : nullptr;
    if (IsCartridgeEmpty()) RechargeFinish();
}

void RangedWeapon::DeInit() {
    // `AfterAttackEvent` is left alone, since a `LaserTracer` joins it just once, in `OnCreate`,
    // and would draw nothing after the gun's next `Init`.
    AmmoChangedEvent = nullptr;
    RechargeStartedEvent = nullptr;
    Discharge();
}

void RangedWeapon::OnFrame() {
    // Asking for the attack state counts as use: a big gun last asked at second 10 is kept
    // switched on until second 11, unless it is reloading.
    if (!IsRecharging && Time::Now() - LastGetStateTime < TimeToDisableBigGunModel) ShowBigGun();
}

void RangedWeapon::ShowBigGun() const {
    if (!BigGun) return;
    for (const Ref<SceneObject>& part : WeaponObjects) part->SetOn(true);
}

RangedAttackState RangedWeapon::GetRangedAttackState() {
    LastGetStateTime = Time::Now();
    // The order decides the answer: a friend in the way is reported even during the cooldown, and
    // the cooldown hides a running reload.
    if (FriendInSights()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;
    CheckRecharge();
    // `IsRecharging` is read again because `CheckRecharge` may just have changed it. An energy gun
    // answers `None` here even then.
    return IsRecharging && EnergyCost <= 0 ? RangedAttackState::Recharge : RangedAttackState::None;
}

Ref<HitEntity> RangedWeapon::FriendInSights() const {
    if (!WeaponOwner) return nullptr;
    // The hero is judged by what the camera aims at, any other owner by the way his body faces.
    const Ray ray = player ? TargetManager::Instance->GetCameraScreenPointToRay()
                           : Ray(MuzzlePosition(), WeaponOwner->Object().Forward());
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, AttackDistance, MaskOf({Layer::Character}));
    const Ref<HitEntity> entity = hit ? Rerouted(hit->Object->Find<HitEntity>()) : nullptr;
    // A ray from the muzzle may meet its own holder, who is a friend of himself: he would never fire.
    if (!entity || entity == WeaponOwner) return nullptr;
    return FactionsManager::Instance().AreFriendly(entity->Faction, WeaponOwner->Faction) ? entity : nullptr;
}

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    lastAttackTime = Time::Now();
    // One round goes per attack, not per pellet: a shotgun firing 8 pellets still spends 1. A
    // refused attack spends nothing.
    ChangeAmmo(-1);
    PerformAttackEvent(*this);
    return true;
}

Vec3 RangedWeapon::GetScatterVector() const {
    if (ScatterAngle == 0) return {};
    // For an angle of 10 degrees the rim is at 0.176. A random 0.5 is squared to 0.25 and gives
    // 0.044, only about 2.5 degrees off the middle.
    float radius = Square(Random().Value()) * std::tan(ScatterAngle * DegToRad);  // squared, to favour the middle
    if (player) radius *= player->stats.GetPlayerStat(StatsList::ScatterBullets);
    const float angle = Random().Range(0.f, 2 * Pi);
    const SceneObject& axes = Muzzle ? *Muzzle : WeaponOwner ? WeaponOwner->Object() : Object();
    return radius * (std::sin(angle) * axes.Up() + std::cos(angle) * axes.Right());
}

int RangedWeapon::PelletCount() const {
    return RangedWeaponType == game::RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
}

void RangedWeapon::Attack(Ref<HitEntity> owner) {
    const Ref<TargetManager> aiming = TargetManager::Instance;
    if (!PrepareAttack() || !aiming) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        Vec3 direction;
        // The scatter is drawn anew for each pellet, else they would all land on one spot.
        const CastResult result =
            aiming->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
        Resolve(owner, result, direction);
    }
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Vec3 direction) {
    const Ref<TargetManager> aiming = TargetManager::Instance;
    if (!PrepareAttack() || !aiming) return;
    for (int pellet = 0; pellet < PelletCount(); ++pellet) {
        const Vec3 scattered = direction + GetScatterVector();
        const CastResult result =
            Muzzle ? aiming->ShootFromAt(owner, Muzzle->Position(), Normalized(scattered), AttackDistance)
                   : aiming->ShootAt(owner, scattered, AttackDistance);
        Resolve(owner, result, scattered);
    }
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) {
    if (!victim) return;
    // Goes through the virtual overload that takes a direction, so a launcher sends a projectile
    // from here instead of a ray.
    Attack(owner, Muzzle ? Normalized(victim->ShootPoint() - Muzzle->Position())
                         : victim->Object().Position() - owner->Object().Position());
}

void RangedWeapon::Resolve(Ref<HitEntity> owner, const CastResult& result, Vec3 direction) {
    // Damage needs an enemy, and sparks need an object without a `HitEntity`; an entity that is no
    // enemy gets neither.
    if (result.TargetType == TargetType::Enemy && result.HitEntity) {
        InflictDamageEvent(*this, owner, *result.HitEntity, result.HitPosition, result.HitVector, DefenceIgnorence);
        PlayHitSound(result.HitPosition);
    } else if (result.TargetObject && !result.HitEntity && SparksHitEffect::Instance) {
        SparksHitEffect::Instance->Emit(result.HitPosition);
    }
    if (Tracer) WeaponManager::StartTraceSfx(Muzzle, direction);
    // Both are stored before the event is raised, because `LaserTracer` reads them in its handler.
    LastHitDirectionVector = direction;
    LastHitPosition = result.HitPosition;
    AfterAttackEvent(*this);
    OnShootAlarm(result.HitEntity);
}

void RangedWeapon::OnShootAlarm(Ref<HitEntity> victim) const {
    // Shots by anyone but the hero raise no alarm, and a range of 0 makes a gun silent.
    if (!player || ShootAlarmRange <= 0) return;
    EntityManager::Instance().OverallAlarm(WeaponOwner, victim, MuzzlePosition(), ShootAlarmRange);
}

}  // namespace game
