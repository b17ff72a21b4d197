#pragma once

#include <span>

#include "content/city/plan/CityPlan.h"
#include "content/figures/Figure.h"
#include "engine/animation/Animator.h"

namespace game::content {

/// Gives a hero's body, which has its motor and sensors, every power of movement. Climbing and the rope are on.
void AddMovementPowers(SceneObject& hero, const Figure& figure);

/// Hangs a "Cape" from the shoulders.
SceneObject& AddCape(const Skeleton::Bones& bones, Color color, Color hem);
/// Blades of light that lie folded on the shoulder blades. With the animator of their wearer they spread as he flies.
void AddWings(const Skeleton::Bones& bones, Ref<Animator> wearer = {});

/// Lets him ride boards and small bicycles.
void AddRiding(SceneObject& hero);
/// Leaves some about the city, and gives the hero the buttons for them. After the game's screens. None lies near
/// `parkedVehicles`, where a job or a level has him get into one: F there must not put him on a board instead.
void BuildRides(std::span<const Spot> parkedVehicles);

}  // namespace game::content
