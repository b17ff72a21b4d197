/*
 * Builds the template of a gun mounted on a vehicle, out of one table row for each kind. The row
 * picks the mechanism: with a missile the gun is a launcher, without one it fires bullets or a
 * laser beam. What both mechanisms share, such as damage, delay and shot sound, is written
 * afterwards through the common base.
 */
#include "content/effects/Effects.h"
#include "content/sounds/Sounds.h"
#include "content/vehicles/SpecialVehicles.h"
#include "content/weapons/Explosions.h"
#include "content/weapons/ShotEffects.h"
#include "core/util/EnumNames.h"
#include "weapons/ranged/RangeWeaponProjectile.h"

namespace game::content {
namespace {

struct GunRow {
    float Damage;  ///< of a bullet, or of a direct hit
    float Delay;
    int Capacity;
    float Reload;
    float Scatter;
    Sfx Shot;
    std::optional<Missile> Fires = {};
    float Speed = 0;  ///< m/s; a homing rocket has its own
};

/// In the order of `VehicleGun`.
// clang-format off
constexpr GunRow Rows[] = {
    // damage delay holds reload scatter
    {32,  0.06f, 400, 1.5f, 0.8f, Sfx::MinigunShot},
    {200, 0.28f, 4,   2.2f, 0,    Sfx::RocketLaunch, Missile::Rocket, 75},
    {600, 0.2f,  1,   1.4f, 0,    Sfx::CannonShot,   Missile::Shell,  95},
    {40,  0.2f,  1,   4,    0,    Sfx::CannonShot,   Missile::Grenade, 50},  // one hit must not kill the hero
    {36,  0.16f, 400, 1,    0.3f, Sfx::LaserShot},
    {220, 0.2f,  1,   0.9f, 0,    Sfx::RocketLaunch, Missile::HomingRocket},
};
// clang-format on

RangedWeapon& AddMechanism(SceneObject& object, VehicleGun kind, const GunRow& row) {
    // A launcher gets no tracer and no hit sound here, for what it fires is an object with a
    // template of its own.
    if (row.Fires) {
        auto& launcher = object.Add<RangeWeaponProjectile>();
        launcher.Projectile = ProjectileTemplate(*row.Fires);
        // The homing rocket's row leaves this at 0; `BuildMissile` gives that rocket its speed of
        // 30.
        launcher.ProjectileSpeedRate = row.Speed;
        launcher.WeaponDamageType = DamageType::Explosion;
        return launcher;
    }
    RangedWeapon& gun = object.Add<RangedWeapon>();
    gun.SoundHit = Clip(Sfx::BulletHit);
    if (kind == VehicleGun::Beam) {
        // Must be set before the tracer is added: `AddLaserTracer` reads it to choose the beam's
        // colour.
        gun.ShotSfx = ShotSFXType::Laser;
        AddLaserTracer(gun, 0.3f);
    } else {
        gun.Tracer = BulletTracer();
    }
    return gun;
}

}  // namespace

Template VehicleGunTemplate(VehicleGun kind) {
    return {"Mounted" + EnumName(kind), [kind](SceneObject& object) {
                // The kind is used as the index without a check, so a new enumerator needs its row
                // at the same place in the table.
                const GunRow& row = Rows[static_cast<int>(kind)];
                RangedWeapon& gun = AddMechanism(object, kind, row);
                gun.Muzzle = object.AddChild("Muzzle");
                gun.IgnoreMuzzleDirection = true;
                gun.IsFiniteAmmo = false;
                gun.AttackDistance = 250;
                gun.Damage = row.Damage;
                gun.AttackDelay = row.Delay;
                gun.AmmoCartridgeCapacity = row.Capacity;
                gun.RechargeDelay = row.Reload;
                gun.ScatterAngle = row.Scatter;
                gun.SoundAttack = Clip(row.Shot);
            }};
}

}  // namespace game::content
