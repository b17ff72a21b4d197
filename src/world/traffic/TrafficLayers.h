#pragma once

// TODO(core): move these two into core/Layers.h
namespace game::Layer {

inline constexpr int TrafficPseudoObstacles = 24;  ///< the stop lines of traffic lights
inline constexpr int DriverSensor = 25;            ///< triggers that notice those, people and vehicles

}  // namespace game::Layer
