#include <fstream>

#include "app/bench/Benchmarks.h"
#include "engine/scene/Scenes.h"

namespace game::app::bench {
namespace {

/// A size from the kernel's account of this process, such as "VmRSS:".
double Megabytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == field && status >> kilobytes) return kilobytes / 1024;
    }
    throw std::runtime_error("The memory in use cannot be read");
}

/// What a death does, up to the first frame of the new scene.
void Reload(Driver& driver) {
    Scenes::Load("Game");
    driver.Frames(2);
}

}  // namespace

void MeasureFirstLoad(Driver& driver) {
    Report("load_seconds", SecondsTakenBy([&] { driver.Start(); }));
}

void MeasureReloads(Driver& driver) {
    constexpr int Reloads = 20;
    constexpr int ReloadsToSettle = 2;
    double seconds = 0;
    double settledMegabytes = 0;
    for (int count = 1; count <= Reloads; ++count) {
        seconds += SecondsTakenBy([&] { Reload(driver); });
        driver.Wait(1);
        if (count == ReloadsToSettle) settledMegabytes = Megabytes("VmRSS:");
    }
    Report("reload_seconds", seconds / Reloads);
    Report("reload_growth", Megabytes("VmRSS:") / settledMegabytes);
}

void MeasurePeakMemory(Driver&) {
    Report("peak_megabytes", Megabytes("VmHWM:"));
}

}  // namespace game::app::bench
