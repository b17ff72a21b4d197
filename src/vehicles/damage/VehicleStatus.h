#pragma once

#include <vector>

#include "player/damage/HitEntity.h"

namespace engine {
class Body;
}

namespace game {

class DrivableVehicle;
class DriverStatus;
class Explosion;
class IgnoreCollision;

enum class SmokeState { None, Low, Medium, Critical };

/// A vehicle's health, on the child that has its main collider. As it falls the vehicle smokes, then burns, and at last
/// gives way to a wreck and a blast.
class VehicleStatus : public HitEntity {
public:
    struct Smoke {
        game::SmokeState SmokeState;
        Template SmokeParticle;
    };

    bool IsArmored = false;                          ///< only `Instant` damage reaches the driver
    std::vector<Ref<Collider>> AdditionalColliders;  ///< which the camera also passes through while the hero drives
    Template DestroyReplace;                         ///< the wreck
    Vec3 DestroyOffset;
    TemplateOf<game::Explosion> Explosion;
    float ReplacementDestroyTime = 5;  ///< seconds for which the wreck stays
    Ref<SceneObject> SmokePoint;
    std::vector<Smoke> CarSmokes;

    VehicleStatus() { HitEffect = HitEffectType::Sparks; }

    void Initialization(bool setUpHealth = true) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
               float defenceReduction = 0) override;
    bool CarriesPassengers() const override { return true; }
    /// Also puts the fire out.
    void Repair(float amount);
    void IgniteCar();
    void OnDieAction(bool notDie);

    Ref<DrivableVehicle> Vehicle() const;
    Ref<DriverStatus> GetVehicleDriver() const;
    /// 0 to 1, in tenths.
    float HealthProcent() const { return Round(Health.Current / Health.Max * 10) / 10; }
    SmokeState CurrentSmokeState() const { return currentSmokeState; }
    bool IsBurning() const { return burned; }

    void SetCameraIgnoreCollision();
    void RemoveCameraIgnoreCollision();

protected:
    void OnSwitchedOn() override;
    void OnStart() override { Initialization(false); }
    void OnDie(DamageType) override { OnDieAction(false); }

private:
    void ResetForNextUse();
    SmokeState CalculateSmokeState(float fraction) const;
    void UpdateSmokeState();
    void RemoveSmoke();
    void WorsenRelations();
    Routine Burn();
    void KillDriver();
    Ref<SceneObject> ThrowWreck();
    void DeInitOnExplosion();
    void ThrowHeroClear();

    SmokeState currentSmokeState = SmokeState::None;
    Ref<SceneObject> currentSmoke;
    bool burned = false;
    std::vector<Ref<IgnoreCollision>> ignoreCollisionsInstance;
};

/// A wreck whose wheels fly off.
class DestroyedCar : public Component {
public:
    std::vector<Ref<Body>> LeftWheels;
    std::vector<Ref<Body>> RightWheels;
    float WheelPushStrength = 10;  ///< N, for one step

    void Init();
    /// Gathers the wheels and goes back to the pool.
    void DeInitWithDelay(float delay);

private:
    struct StartedTranform {
        Ref<SceneObject> Object;
        Vec3 LocalPosition;
        Quat LocalRotation;
    };

    void ThrowOff(const std::vector<Ref<Body>>& wheels, Vec3 direction);
    void GatherWheels();

    std::vector<StartedTranform> startedTranforms;
};

}  // namespace game
