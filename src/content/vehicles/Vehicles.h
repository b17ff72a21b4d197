#pragma once

#include <span>

#include "content/city/plan/CityPlan.h"
#include "vehicles/DrivableVehicle.h"

namespace game::content {

/// A model's template; take copies from the pool. Its origin is on the ground, below its middle. Empty for `None`.
TemplateOf<DrivableVehicle> VehicleTemplate(VehicleList model);
/// Every model of a kind, in the order of its table.
std::vector<VehicleList> ModelsOf(VehicleType kind);

/// What can be hit of a seated driver. Its origin is at his hips.
Template DriverStatusTemplate();
/// The hero's, which is where he is while he drives: a driving marker takes him as it meets it, and not as it meets
/// the place beside the door where the rest of him rides along.
Template HeroDriverStatusTemplate();

/// Vehicles at the kerbs and in the bays of the city, each with a respawner. None stands in the way of the vehicles
/// `waiting` where jobs and levels have him get into them: on their places, or ahead of them at the kerb.
void BuildParkedVehicles(std::span<const Spot> waiting);
/// The bay in which the vehicle chosen in the shop waits.
void BuildGarage();
/// Ties the buttons for getting in and out to the hero, once he and the controls are built.
void WireVehicleButtons();

}  // namespace game::content
