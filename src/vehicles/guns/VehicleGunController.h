#pragma once

#include "core/Game.h"

namespace engine {
class AudioSource;
class Body;
}  // namespace engine

namespace game {

class ArmedVehicle;
class DrivableHelicopter;
class DrivableMech;
class DrivableTank;
class HitEntity;
class Player;
class RangedWeapon;
class RangeWeaponProjectile;

/// Works a vehicle's guns for one drive. They come from the pool and belong to the hero, who is credited with their
/// kills.
class VehicleGunController : public Component {
public:
    Template LauncherPrefab;  ///< carries a `RangeWeaponProjectile`
    Ref<AudioSource> audioSource;

    void Init(ArmedVehicle& vehicle, Player& driver);
    virtual void DeInit();

protected:
    virtual void Arm(ArmedVehicle& vehicle) = 0;
    /// After the sound and the flash of a shot.
    virtual void OnLaunched() {}

    Ref<RangedWeapon> Mount(const Template& prefab, SceneObject& point);
    void MountLauncher(SceneObject& point);
    /// From a gun's muzzle to what the crosshair covers.
    Vec3 AimOf(RangedWeapon& gun) const;
    /// 0 to 1.
    float LauncherReadiness() const;

    Ref<HitEntity> owner;
    Ref<RangeWeaponProjectile> launcher;

private:
    void OnShot(RangedWeapon& gun);

    std::vector<Ref<RangedWeapon>> mounted;
};

/// A minigun on "Fire", and on "Fire2" rockets from each pod in turn.
class HelicopterGunController : public VehicleGunController {
public:
    Template MinigunPrefab;

private:
    void Arm(ArmedVehicle& vehicle) override;
    void OnLaunched() override { ++currentLauncherPointIndex; }
    void OnPhysicsStep() override;
    void Shoot(RangedWeapon& gun, Vec2 limits) const;

    Ref<DrivableHelicopter> currentHelicopter;
    Ref<RangedWeapon> minigunInstance;
    size_t currentLauncherPointIndex = 0;
};

/// Turns the turret and lifts the barrel towards the crosshair; "Fire" shoots along the barrel.
class TankGunController : public VehicleGunController {
public:
    int FirekickForce = 500;           ///< m/s, on the turret
    int RotationTorque = 100;          ///< N m, with the target square to the side
    int MainGunSlerpSpeed = 5;         ///< per second
    float MaximumAngularVelocity = 1;  ///< rad/s
    bool UseLimitsForRotation = true;
    int MaximumRotaitonLimit = 160;  ///< degrees either way
    float MinElevationLimit = 10;    ///< degrees down
    float MaxElevationLimit = 25;    ///< and up

    void DeInit() override;

private:
    void Arm(ArmedVehicle& vehicle) override;
    void OnLaunched() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    bool HasPower() const;
    void Elevate(Vec3 aimPoint) const;

    Ref<DrivableTank> tank;
    Ref<Body> rigidBody;  ///< the turret
};

/// Two beams on "Fire" and a rocket on "Fire2".
class MechGunController : public VehicleGunController {
public:
    Template RangedWeaponPrefab;
    bool LimitedShotDirections = false;  ///< the beams only fire ahead of the mech
    int PermittedAngleForShooting = 25;  ///< degrees either way

    bool DirectionPermittedForShooting(Vec3 direction) const;

private:
    void Arm(ArmedVehicle& vehicle) override;
    void OnLaunched() override;
    void OnFrame() override;
    void ShootFromLauncher();
    void ShootFromRangedWeapons();

    Ref<RangedWeapon> rangedWeapon1;
    Ref<RangedWeapon> rangedWeapon2;
};

}  // namespace game
