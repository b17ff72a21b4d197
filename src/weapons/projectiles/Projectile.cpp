/*
 * Carries a shot from launch to its return to the pool. `Init` stores the owner and the damages
 * and starts the flight; the first contact hurts a victim, then `onHit` sets off the explosion and
 * ends in `DeInit`, which clears the flight's state, because the same object will be launched
 * again. The subclasses replace single steps: ballistic shots scale their blast by the hero's
 * stats and drop a trail, area shots leave an effect behind, and homing shots move themselves leg
 * by leg in the physics step.
 */
#include "weapons/projectiles/Projectile.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "player/body/Player.h"
#include "weapons/Weapon.h"
#include "weapons/effects/EffectArea.h"
#include "weapons/explosions/Explosion.h"

namespace game {

void Projectile::Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction) {
    currentOwner = projectileOwner;
    HitDamageType = damageType;
    DefenceIgnorance = damageReduction;
    if (explosionMaxDamage != KeepValue) ExplosionDamage = explosionMaxDamage;
    if (projectileDamage != KeepValue) ProjectileDamage = projectileDamage;
    if (Trail) Trail->SetOn(true);
    isFlying = true;
    launchTime = Time::Now();
}

void Projectile::OnPhysicsStep() {
    // Launched at second 10 with the default lifetime, a shot that meets nothing is taken back on
    // the first step after second 18, without an explosion.
    if (isFlying && Time::Now() - launchTime > Lifetime) DeInit();
}

void Projectile::OnContactBegin(const Contact& contact) {
    // The flag is cleared before anything else, so a second contact in the same flight neither
    // hurts nor explodes again.
    if (!std::exchange(isFlying, false)) return;
    // The strike must precede `onHit`, whose `DeInit` forgets the owner who is to be credited. A
    // contact without a `HitEntity`, such as a wall, goes straight to the explosion.
    if (const auto victim = contact.OtherObject->Find<HitEntity>()) Strike(*victim, contact);
    onHit();
}

void Projectile::Strike(HitEntity& victim, const Contact& contact) {
    victim.OnHit(HitDamageType, currentOwner, ProjectileDamage, contact.Point, contact.Normal, DefenceIgnorance);
}

Ref<Explosion> Projectile::TakeExplosion() const {
    // The explosion appears at the shot's own position, so it has to be taken before `DeInit`
    // gives the object back.
    return PoolManager::Instance().GetFromPool(ExplosionPrefab, Object().Position());
}

void Projectile::onHit() {
    TakeExplosion()->Init(currentOwner, ExplosionDamage, ExplosionRange);
    DeInit();
}

void Projectile::DeInit() {
    isFlying = false;
    currentOwner = nullptr;
    if (Trail) Trail->SetOn(false);
    if (const auto body = Object().Find<Body>()) body->Sleep();
    PoolManager::Instance().ReturnToPool(this);
}

void BallisticProjectile::Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                               DamageType damageType, float damageReduction) {
    Projectile::Init(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    // The scaled values live apart from the template's, so a multiplier does not pile up when the
    // object is reused: 100 damage at 1.5 gives 150 on each launch, not 225 on the second.
    finalExplosionDamage = ExplosionDamage;
    finalExplosionForce = ExplosionForce;
    if (const auto hero = projectileOwner.As<Player>()) {
        finalExplosionDamage *= hero->stats.GetPlayerStat(StatsList::ExplosionDamageMult);
        finalExplosionForce *= hero->stats.GetPlayerStat(StatsList::ExplosionForceMult);
    }
    if (DetachedTrail) AttachTrail();
}

void BallisticProjectile::AttachTrail() {
    PoolManager& pools = PoolManager::Instance();
    // The trail is decoration: with its pool exhausted the shot simply flies without one.
    if (pools.IsExhausted(DetachedTrail)) return;
    const Ref<SceneObject> trail = pools.GetFromPool(DetachedTrail, Object().Position(), Object().Rotation());
    trail->SetParent(Object());
    trail->FindBelow<Particles>()->Play();
    // Runs just before the shot goes back to its pool. The trail is unparented first, so that it
    // stays in the air instead of leaving with the shot, and follows to its own pool once
    // `DetachedTrailLifeTime` has passed.
    const auto leaveInTheAir = [this, trail] {
        trail->SetParent(nullptr);
        trail->FindBelow<Particles>()->Stop();
        PoolManager::Instance().ReturnToPoolWithDelay(trail, DetachedTrailLifeTime);
    };
    pools.AddBeforeReturnEvent(this, {this, leaveInTheAir});
}

void BallisticProjectile::onHit() {
    TakeExplosion()->Init(currentOwner, finalExplosionDamage, ExplosionRange, finalExplosionForce);
    DeInit();
}

void EffectAreaProjectile::onHit() {
    PoolManager& pools = PoolManager::Instance();
    // Owner and position are copied first, because `Projectile::onHit` ends in `DeInit`, which
    // empties `currentOwner` and returns this object to the pool.
    const Ref<HitEntity> owner = currentOwner;
    const Vec3 position = Object().Position();
    Projectile::onHit();
    if (pools.IsExhausted(AreaEffectPrefab)) return;
    const Ref<EffectArea> area = pools.GetFromPool(AreaEffectPrefab, position);
    area->Activate(owner);
    // An effect of 10 s with the default delay of 5 gives the area back after 15 s.
    pools.ReturnToPoolWithDelay(area, ReturnToPoolDelay + area->EffectDuration);
}

void HomingProjectile::Init(Ref<HitEntity> projectileOwner, float, float projectileDamage, DamageType damageType,
                            float damageReduction) {
    // A direct hit given as "keep" keeps the template's damage: stored as it stands, it would be a hit of -1.
    Projectile::Init(projectileOwner, KeepValue, projectileDamage, damageType, damageReduction);
    // Leaves the collider off; the physics step turns it on once the shot is 1.2 m from its start.
    BeginLeg(Leg::Unguided);
}

void HomingProjectile::Init(Vec3 position, Ref<HitEntity> projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    // Named with its class, since the override in this class would begin an unguided leg.
    Projectile::Init(projectileOwner, explosionMaxDamage, projectileDamage, damageType, damageReduction);
    endPosition = position;
    currentTargetPos = Object().Position() + Object().TransformDirection(FirstPoint);
    BeginLeg(Leg::ToFirstPoint);
}

void HomingProjectile::Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, float explosionMaxDamage,
                            float projectileDamage, DamageType damageType, float damageReduction) {
    currentTarget = Rerouted(target);
    // `target` must not be null. If `Rerouted` yields nothing, the shot still flies to where the
    // target's shoot point was at launch, but follows nobody.
    Init((currentTarget ? currentTarget : target)->ShootPoint(), projectileOwner, explosionMaxDamage, projectileDamage,
         damageType, damageReduction);
}

void HomingProjectile::DeInit() {
    leg = Leg::None;
    // The `Init` overloads without a target never set this field, so one left over would make the
    // next shot from the pool chase the old target.
    currentTarget = nullptr;
    Projectile::DeInit();
}

void HomingProjectile::BeginLeg(Leg next) {
    leg = next;
    // `FlyTo` measures from the start of the leg, so position and metres are reset together;
    // otherwise a new leg would begin with the last one's distance already flown.
    startPosition = Object().Position();
    homingStep = 0;
    Arm(next == Leg::ToTarget);
}

void HomingProjectile::Arm(bool armed) {
    // While the collider is off the shot can make no contact through it, and so cannot burst
    // against its launcher.
    Object().Find<SphereCollider>()->SetEnabled(armed);
}

void HomingProjectile::OnPhysicsStep() {
    constexpr float ArmingDistance = 1.2f, AtFirstPoint = 0.1f, AtPlace = 0.01f;

    // Comes before the steering, so that the leg flies to where the target is now and not to where
    // it was a step ago.
    FollowTarget();
    if (leg == Leg::Unguided) {
        if (Distance(Object().Position(), startPosition) >= ArmingDistance) Arm(true);
    } else if (leg == Leg::ToFirstPoint) {
        if (FlyTo(currentTargetPos) < AtFirstPoint) BeginLeg(Leg::ToTarget);
    } else if (leg == Leg::ToTarget) {
        // With a live target the leg goes on after arrival, as the target may move off. At a fixed
        // place the steering ends, and a contact or the lifetime finishes the shot.
        if (FlyTo(endPosition) < AtPlace && !currentTarget) leg = Leg::None;
    }
    Projectile::OnPhysicsStep();
}

void HomingProjectile::FollowTarget() {
    if (currentTarget && currentTarget->Object().IsOnInHierarchy()) {
        endPosition = currentTarget->ShootPoint();
    } else {
        currentTarget = nullptr;  // it may come out of its pool as somebody else
    }
}

float HomingProjectile::FlyTo(Vec3 point) {
    homingStep += Time::Delta() * Speed;
    // The position is worked out from the leg's start and the metres flown, not from the last
    // position. At 10 m/s and steps of 0.02 s the shot is 0.2 m along after one step and 10 m
    // after fifty. If the point moves, the shot shifts onto the new line from the same start.
    const Vec3 position = MoveTowards(startPosition, point, homingStep);
    // At the point itself there is no direction left to look in.
    if (!IsZero(point - Object().Position())) Object().LookAt(point);
    Object().SetPosition(position);
    return Distance(position, point);
}

void HomingProjectile::Strike(HitEntity& victim, const Contact& contact) {
    // A homing hit counts as an explosion and ignores no defence, whatever `Init` was given.
    victim.OnHit(DamageType::Explosion, currentOwner, ProjectileDamage, contact.Point, contact.Normal, 0);
}

}  // namespace game
