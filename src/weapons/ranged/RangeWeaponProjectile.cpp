/*
 * Fires projectiles where the base gun casts rays. An attack first passes `PrepareAttack`, which
 * spends the round; then a projectile is taken from the pool at the muzzle, given the gun's
 * damage, and the alarm is raised. Plain shots are pushed by `Launch`, while homing ones get no
 * push and steer themselves. A crosshair target that is too near gets its explosion at once, with
 * no projectile.
 */
#include "weapons/ranged/RangeWeaponProjectile.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "weapons/explosions/Explosion.h"
#include "weapons/projectiles/Projectile.h"

namespace game {
namespace {

constexpr float SkyDistance = 100;  ///< metres to the point aimed at when nothing is under the crosshair
constexpr float LeastLead = 0.7f;   ///< metres ahead of the hero's chest at which a shot starts
// The gun's `Damage` goes into the direct hit, while the blast keeps the damage set on the
// projectile's template.
constexpr float OwnBlastDamage = Projectile::KeepValue;

}  // namespace

// The muzzle's rotation matters to a homing shot, which reads its `FirstPoint` along the axes it
// is launched with.
template <class T>
Ref<T> RangeWeaponProjectile::TakeProjectile() const {
    const Template& prefab = Projectile;
    return PoolManager::Instance().GetFromPool<T>(prefab, Muzzle->Position(), Muzzle->Rotation());
}

void RangeWeaponProjectile::Attack(Ref<HitEntity> owner) {
    const Ref<TargetManager> aiming = TargetManager::Instance;
    if (!PrepareAttack() || !aiming) return;
    Vec3 direction;
    const CastResult aim = aiming->ShootFromCamera(owner, GetScatterVector(), direction, AttackDistance, this, true);
    const Vec3 point =
        aim.TargetObject ? aim.HitPosition : aiming->Camera->Object().Position() + SkyDistance * direction;

    if (aim.RayLength < MinDistanceForShoot) {
        ExplodePointBlank(aim.HitEntity, point, direction);
    } else {
        const Vec3 toPoint = point - Muzzle->Position();
        // The shot flies from the muzzle to the point under the crosshair. If that point lies
        // behind the muzzle, the line to it would lead backwards, so the camera's direction is
        // used instead.
        Launch(Dot(toPoint, Muzzle->Forward()) < 0 ? direction : toPoint);
    }
    OnShootAlarm(nullptr);
}

void RangeWeaponProjectile::Attack(Ref<HitEntity>, Vec3 direction) {
    if (!PrepareAttack()) return;
    Launch(direction);
    OnShootAlarm(nullptr);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity>, Vec3 targetPosition) {
    if (!PrepareAttack()) return;
    TakeProjectile<HomingProjectile>()->Init(targetPosition, WeaponOwner, OwnBlastDamage, Damage, WeaponDamageType,
                                             DefenceIgnorence);
    OnShootAlarm(nullptr);
}

void RangeWeaponProjectile::HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target) {
    if (!PrepareAttack() || !target || owner == target) return;
    TakeProjectile<HomingProjectile>()->Init(target, WeaponOwner, OwnBlastDamage, Damage, WeaponDamageType,
                                             DefenceIgnorence);
    OnShootAlarm(target);
}

void RangeWeaponProjectile::Launch(Vec3 direction) {
    const auto shot = TakeProjectile<game::Projectile>();
    const Vec3 inherited = BaseRigidbody ? BaseRigidbody->Velocity() : Vec3();
    // At a rate of 50 and a curve of 0.2, a level aim gives 50 m/s forward and 10 up, about 51 in
    // all. The holder's own velocity comes on top.
    const Vec3 velocity = inherited + ProjectileSpeedRate * (Normalized(direction) + Axis::Up * CurveRate);
    shot->Object().SetForward(velocity);
    if (player) {
        // He may fire before he has turned round, and the shot must not go through him.
        const float lead = Dot(Muzzle->Position() - player->ShootPoint(), Normalized(direction));
        // A muzzle 0.2 m ahead of the chest moves the shot on by 0.5 m, one 0.3 m behind it by 1
        // m, and one 0.7 m or more ahead not at all.
        shot->Object().Translate(Normalized(direction) * std::max(LeastLead - lead, 0.f));
    }
    shot->Object().Find<Body>()->AddForce(velocity, ForceMode::VelocityChange);
    // Follows the move, because a ballistic projectile hangs its trail at the position it has in
    // `Init`.
    shot->Init(WeaponOwner, OwnBlastDamage, Damage, WeaponDamageType, DefenceIgnorence);
}

void RangeWeaponProjectile::ExplodePointBlank(Ref<HitEntity> victim, Vec3 point, Vec3 direction) {
    // Only the template is read and no object leaves the projectile's pool, so the direct hit
    // takes the template's damage, not the gun's.
    const game::Projectile& shot = *Projectile;
    if (victim) victim->OnHit(shot.HitDamageType, WeaponOwner, shot.ProjectileDamage, point, direction, 0);
    PoolManager::Instance()
        .GetFromPool(shot.ExplosionPrefab, point)
        ->Init(WeaponOwner, shot.ExplosionDamage, shot.ExplosionRange, shot.ExplosionForce);
}

}  // namespace game
