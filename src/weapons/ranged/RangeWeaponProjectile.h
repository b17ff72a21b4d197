#pragma once

#include "weapons/ranged/RangedWeapon.h"

namespace engine {
class Body;
}

namespace game {

class HomingProjectile;
class Projectile;

/// A launcher of rockets or grenades.
class RangeWeaponProjectile : public RangedWeapon {
public:
    static constexpr float MinDistanceForShoot = 1;  ///< metres; a nearer target is blown up without a flight

    TemplateOf<game::Projectile> Projectile;
    float ProjectileSpeedRate = 50;  ///< m/s
    float CurveRate = 0;             ///< the upward share of the launch
    Ref<Body> BaseRigidbody;         ///< optional: projectiles inherit its velocity

    using RangedWeapon::Attack;
    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vec3 direction) override;
    /// `Projectile` must be a homing one.
    void HomingAttack(Ref<HitEntity> owner, Vec3 targetPosition);
    void HomingAttack(Ref<HitEntity> owner, Ref<HitEntity> target);

private:
    template <class T>
    Ref<T> TakeProjectile() const;
    void Launch(Vec3 direction);
    void ExplodePointBlank(Ref<HitEntity> victim, Vec3 point, Vec3 direction);
};

}  // namespace game
