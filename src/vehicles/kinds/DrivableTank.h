#pragma once

#include "vehicles/kinds/ArmedVehicle.h"

namespace engine {
class Wheel;
}

namespace game {

/// One side of a tank. The first three lists run in step, from the front.
struct TankTrack {
    std::vector<Ref<Wheel>> WheelColliders;
    std::vector<Ref<SceneObject>> WheelTransforms;
    std::vector<Ref<SceneObject>> TrackBoneTransforms;    ///< the band under each wheel
    std::vector<Ref<SceneObject>> UselessGearTransforms;  ///< they turn, and carry nothing
    Ref<Renderer> TrackObject;                            ///< shown while driven; its texture scrolls along v
};

/// It runs people down, and is only to be had once its crew is gone.
class DrivableTank : public ArmedVehicle {
public:
    TankTrack Left;
    TankTrack Right;
    Ref<SceneObject> ExhaustGasPoint;
    Ref<SceneObject> Tower;       ///< a body of its own, on a `Hinge`
    Ref<SceneObject> MainGun;     ///< below the tower
    Ref<SceneObject> MainGunOut;  ///< the muzzle

    VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    bool IsAbleToEnter() const override;

private:
    void OnCollisionSpecific(const Contact& contact) override;
};

}  // namespace game
