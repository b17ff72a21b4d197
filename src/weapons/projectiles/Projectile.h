#pragma once

#include "core/Game.h"
#include "player/damage/DamageType.h"

namespace game {

class EffectArea;
class Explosion;
class HitEntity;

/// A pooled rocket or grenade. The launcher places it, pushes it and calls `Init`; it explodes once, on its first
/// contact, and goes back to its pool by itself.
class Projectile : public Component {
public:
    static constexpr float KeepValue = -1;  ///< for a damage in `Init`: keep the template's

    TemplateOf<Explosion> ExplosionPrefab;
    Ref<SceneObject> Trail;  ///< on while it flies
    float ExplosionRange = 0;
    float ExplosionDamage = 0;
    float ExplosionForce = 0;
    float ProjectileDamage = 0;  ///< of a direct hit
    DamageType HitDamageType = DamageType::Explosion;
    float DefenceIgnorance = 0;
    /// Seconds after which one that has touched nothing is taken back: else every shot into the sky would stay out of
    /// its pool for good, and the launchers would run dry of rockets.
    float Lifetime = 8;

    /// A blast that pushes and does no damage.
    void Init(Ref<HitEntity> projectileOwner) { Init(projectileOwner, 0, KeepValue, DamageType::Explosion, 0); }
    virtual void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
                      DamageType damageType, float damageReduction);
    virtual void onHit();
    virtual void DeInit();

protected:
    void OnPhysicsStep() override;
    virtual void Strike(HitEntity& victim, const Contact& contact);
    Ref<Explosion> TakeExplosion() const;

    Ref<HitEntity> currentOwner;

private:
    void OnContactBegin(const Contact& contact) override;

    bool isFlying = false;
    float launchTime = 0;
};

/// Flies as it was pushed.
class BallisticProjectile : public Projectile {
public:
    Template DetachedTrail;           ///< particles that stay in the air after it has gone
    float DetachedTrailLifeTime = 0;  ///< seconds

    using Projectile::Init;
    void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void onHit() override;

private:
    void AttachTrail();

    float finalExplosionDamage = 0;
    float finalExplosionForce = 0;
};

/// Leaves a lingering area where it lands.
class EffectAreaProjectile : public BallisticProjectile {
public:
    TemplateOf<EffectArea> AreaEffectPrefab;
    float ReturnToPoolDelay = 5;  ///< seconds for which the area's object outlasts its effect

    void onHit() override;
};

/// Steers itself: first to `FirstPoint`, then to a place or a target. Given neither, it flies as it was pushed.
class HomingProjectile : public Projectile {
public:
    Vec3 FirstPoint;   ///< from the launch, along its own axes
    float Speed = 10;  ///< m/s

    using Projectile::Init;
    void Init(Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage, DamageType damageType,
              float damageReduction) override;
    void Init(Vec3 position, Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void Init(Ref<HitEntity> target, Ref<HitEntity> projectileOwner, float explosionMaxDamage, float projectileDamage,
              DamageType damageType, float damageReduction);
    void DeInit() override;

private:
    enum class Leg { None, Unguided, ToFirstPoint, ToTarget };

    void OnPhysicsStep() override;
    void Strike(HitEntity& victim, const Contact& contact) override;
    void BeginLeg(Leg next);
    void FollowTarget();
    /// Returns the distance that is left.
    float FlyTo(Vec3 point);
    void Arm(bool armed);

    Leg leg = Leg::None;
    float homingStep = 0;  ///< metres flown in this leg
    Vec3 startPosition;
    Vec3 currentTargetPos;  ///< the end of the first leg
    Vec3 endPosition;       ///< the place, or where the target was last seen
    Ref<HitEntity> currentTarget;
};

}  // namespace game
