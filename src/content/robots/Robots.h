#pragma once

#include <vector>

#include "content/figures/Look.h"
#include "core/Game.h"

namespace game {
class DrivableVehicle;
}

namespace game::content {

/// The hostile ones, named "CarRobot 1" and so on. Each has its own robot.
std::vector<TemplateOf<DrivableVehicle>> RobotCarTemplates();
Template RobotAutopilotTemplate();

/// At a man's height.
const Look& RobotHeroLook();
/// Makes `hero` the giant who folds into a car.
void BuildRobotHero(SceneObject& hero);

}  // namespace game::content
