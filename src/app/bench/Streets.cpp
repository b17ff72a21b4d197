/*
 * Plays one whole city drive, a frame at a time, and reports the game time gained per real second.
 */
#include "app/bench/Benchmarks.h"
#include "app/bench/CityDrive.h"

namespace game::app::bench {

void MeasureStreets(Driver& driver) {
    const double start = Time::Precise();
    const double seconds = SecondsTakenBy([&] {
        for (CityDrive drive(driver); drive.Advance(1);) {
        }
    });
    Report("street_speed", (Time::Precise() - start) / seconds);
}

}  // namespace game::app::bench
