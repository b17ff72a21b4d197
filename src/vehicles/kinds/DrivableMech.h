#pragma once

#include "vehicles/kinds/ArmedVehicle.h"

namespace game {

class MechAnimationController;

/// A walker. Its animator moves it, and locks keep it upright while it is driven.
class DrivableMech : public ArmedVehicle {
public:
    Ref<MechAnimationController> AnimationController;  ///< if empty: the first below
    Ref<SceneObject> rotatedPart;                      ///< a spider's head, which looks where the camera does
    Ref<SceneObject> LasergunPoint1;
    Ref<SceneObject> LasergunPoint2;
    Ref<SceneObject> LauncherPoint1;

    void Init() override;
    void DeInit() override;
    VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    bool HasEnterAnimation() const override { return false; }
    bool HasExitAnimation() const override { return false; }
    void Drive(Player& driver) override;
    void GetOut() override;

private:
    void CheckLocationOnGround() override;
};

}  // namespace game
