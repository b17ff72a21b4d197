#pragma once

#include "vehicles/DrivableVehicle.h"

namespace game {

class VehicleGunController;

/// A vehicle whose guns come from the pool for as long as the hero drives it.
class ArmedVehicle : public DrivableVehicle {
public:
    Template GunController;  ///< optional; carries a `VehicleGunController`
    Ref<VehicleGunController> gunControll;

    void Drive(Player& driver) override;
    void GetOut() override;
};

}  // namespace game
