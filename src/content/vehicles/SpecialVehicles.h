#pragma once

#include "vehicles/DrivableVehicle.h"

/// The kinds with only a model or two each. Look them up with `VehicleTemplate`.
namespace game::content {

Template BicycleTemplate();
Template HelicopterTemplate();
Template TankTemplate();
/// `Bigfoot` or `Spider`.
Template MechTemplate(VehicleList model);

enum class VehicleGun { Minigun, RocketPod, Cannon, CrewCannon, Beam, HomingPod };

/// It has no model, never runs out, and fires from its origin along +z.
Template VehicleGunTemplate(VehicleGun gun);

}  // namespace game::content
