#pragma once

#include "content/figures/Look.h"
#include "content/vehicles/CarModel.h"

namespace game::content {

inline constexpr float UnfoldSeconds = 2.2f;

/// Adds the child, switched off, that is a car at the start of its clip and a robot at the end. The car breaks into
/// pieces, which shrink onto the robot as he rises among them.
SceneObject& AddFoldingModel(SceneObject& robot, const Look& look, const CarModel& car);

}  // namespace game::content
