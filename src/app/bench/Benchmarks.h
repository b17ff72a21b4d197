#pragma once

#include "app/driver/Driver.h"

namespace game::app::bench {

/// Prints one `name value` line.
void Report(std::string_view name, double value);

/// By the machine's clock.
double SecondsTakenBy(const std::function<void()>& work);

/// The game's calendar starts here in every run, so that no scene depends on the day the bench is run.
constexpr Clock::Moment BenchDay = std::chrono::local_days(std::chrono::year(2026) / 6 / 1) + std::chrono::hours(12);

// Each benchmark plays a fixed scene of the real game and reports its figures. All but the first begin in the open
// world.

/// From the menu into the city: load_seconds.
void MeasureFirstLoad(Driver& driver);
/// street_speed.
void MeasureStreets(Driver& driver);
/// fight_speed, fight_overhead, fight_spike and crowd_growth.
void MeasureFights(Driver& driver);
/// reload_seconds and reload_growth.
void MeasureReloads(Driver& driver);
/// peak_megabytes: of the whole run so far, so it comes after the other scenes and before anything is drawn.
void MeasurePeakMemory(Driver& driver);
/// draw_calls, triangles and software_fps.
void MeasureDrawing(Driver& driver);

}  // namespace game::app::bench
