#pragma once

#include "engine/render/Environment.h"
#include "engine/render/Light.h"

namespace game::content {

/// The look of one time of day.
struct TimeOfDay {
    engine::Lighting Lighting;
    engine::Color SunColor;  ///< at night, the moon's
    float SunAngle;          ///< degrees along the sun's path: 0 rising, 90 noon, beyond 180 night
};

namespace Daylight {

extern const TimeOfDay Day, Dusk, Night;

/// Resets the environment and makes the scene's sun, on an object named "Sun". Turning that about
/// the world's right axis takes it through the day.
engine::Light& AddSun(const TimeOfDay& time = Day);
void Set(engine::Light& sun, const TimeOfDay& time);

}  // namespace Daylight
}  // namespace game::content
