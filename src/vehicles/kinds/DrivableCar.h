#pragma once

#include "vehicles/DrivableVehicle.h"

namespace engine {
class Wheel;
}

namespace game {

class DrivableCar : public DrivableVehicle {
public:
    bool HasEnterAnim = true;
    bool HasExitAnim = true;
    std::vector<Ref<Wheel>> wheels;

    void DeInit() override;
    bool HasEnterAnimation() const override { return HasEnterAnim; }
    bool HasExitAnimation() const override { return HasExitAnim; }
    bool IsAbleToEnter() const override;
    /// For somebody other than the hero, whose controller does it for him.
    void OpenVehicleDoor(VehicleDoor door, bool isGettingIn) override;
    void Drive(Player& driver) override;
    /// An anti-roll bar.
    void ApplyStabilization(float force) override;

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void CheckLocationOnGround() override;

private:
    Routine HoldDoorOpen(float seconds);
    void OnDoorCopyReturned();

    Ref<VehicleSpecific> vehicleSpecific;  ///< while a door is open
    RoutineHandle doorRoutine;
    bool whileDoorOpenLock = false;
};

}  // namespace game
