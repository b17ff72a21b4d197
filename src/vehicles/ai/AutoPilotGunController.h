#pragma once

#include "core/Game.h"

namespace game {

class Autopilot;
class HitEntity;
class RangeWeaponProjectile;

/// Aims and fires a tank's gun while an `Autopilot` drives it and the police are after the hero.
class AutoPilotGunController : public Component {
public:
    Ref<SceneObject> Tower;  ///< has a `Body` and a `Hinge`
    Ref<SceneObject> MainGun;
    Ref<SceneObject> MainGunOut;  ///< the muzzle
    TemplateOf<RangeWeaponProjectile> LauncherPrefab;

    float FirekickForce = 500;
    float RotationTorque = 100;
    float MainGunSlerpSpeed = 5;
    float MaximumAngularVelocity = 1;  ///< rad/s, of the turret
    bool UseLimitsForRotation = true;
    float MaximumRotaitonLimit = 160;
    float MinElevationLimit = 10;  ///< degrees down
    float MaxElevationLimit = 25;  ///< degrees up

    /// For the autopilot's `m_OnInit`. It does nothing unless this is on a tank with a driver.
    void Setup();
    void Init(Autopilot& autopilot, HitEntity& driver);
    /// For the autopilot's `m_DeInit`.
    void DeInit();

private:
    void OnPhysicsStep() override;

    void MoveBarrel(Vec3 target);
    void Shooting(Vec3 target);
    void WeaponAttackEvent();

    Ref<Autopilot> m_AutoPilot;
    Ref<RangeWeaponProjectile> tankWeapon;  ///< from `Init` to `DeInit`
    Ref<HitEntity> gunner;
};

}  // namespace game
