#pragma once

#include "weapons/ranged/RangedWeapon.h"

namespace game {

/// Fires on the hero's stamina, and for nothing in other hands. It never reloads.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    float EnergyPerShot = 1;

    void DeInit() override {}
    RangedAttackState GetRangedAttackState() override;
    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoInCartridgeCount()); }
    void ChangeAmmo(int amount) override;
};

/// Must spin up before it fires.
class MinigunRangedWeapon : public RangedWeapon {
public:
    Ref<SceneObject> RotatedObject;  ///< the barrels
    Ref<SceneObject> RotationAxisY;  ///< they turn about its up axis; about their own x axis if empty
    float RotateToShooting = 10;     ///< the speed at which it fires, in degrees per physics step
    float CrankingCounter = 1;       ///< speed gained, and lost, per second

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

private:
    void OnPhysicsStep() override;

    float currentRotateSpeed = 0;
};

/// Heat vision: a gun with a muzzle for each eye.
class FireEyes : public RangedWeapon {
public:
    Ref<SceneObject> SecondMuzzle;
};

}  // namespace game
