#pragma once

#include "content/people/People.h"

namespace game {
class Autopilot;
class DummyDriver;
}  // namespace game

namespace game::content {

/// The `TrafficManager` with its lists, the mix of pedestrians in each district, and the lights. Needs the city.
void BuildTraffic();
void BuildTrafficLights(SceneObject& parent);

/// A seated figure who becomes that `PersonTemplate` when he gets out.
TemplateOf<DummyDriver> DriverTemplate(Role role, int look, Armament armament = Armament::Melee);
Template TrafficDriverTemplate();
/// Drivers look straight ahead. With this they also stop for someone whom only their wing would hit.
void AddWideBerth(SceneObject& person);
Template PoliceAutopilotTemplate();
/// Builds the sensors, the agent and the engine's sound round an `Autopilot`, or a kind derived from it.
void BuildAutopilot(Autopilot& autopilot);

}  // namespace game::content
