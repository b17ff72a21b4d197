/*
 * Runs the benchmarks in a fixed order on one Driver, whose saves go to a temporary folder, and
 * prints each figure as it is known. The exit status is 1 if anything was thrown up to main or if
 * Callbacks counted an exception on the way.
 */
#include <unistd.h>

#include "app/bench/Benchmarks.h"
#include "engine/platform/Machine.h"
#include "engine/scene/Callbacks.h"

namespace game::app::bench {

void Report(std::string_view name, double value) {
    // Whole values are printed without decimals, others with three: 1234 and 1.500.
    fmt::print("{} {:.{}f}\n", name, value, value == std::floor(value) ? 0 : 3);
    // Figures already measured get out even if a later benchmark brings the process down.
    std::fflush(stdout);
}

double SecondsTakenBy(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

namespace {

/// In this order; a new scene goes before the memory is read.
constexpr void (*Benchmarks[])(Driver&) = {MeasureFirstLoad, MeasureReloads,    MeasureStreets,
                                           MeasureFights,    MeasurePeakMemory, MeasureDrawing};

/// A new profile that is gone afterwards.
struct ScratchFolder {
    ScratchFolder() {
        std::string name = std::filesystem::temp_directory_path() / "updraft-bench-XXXXXX";
        // mkdtemp writes the final name over the X's, so the path is taken only afterwards.
        if (!mkdtemp(name.data())) throw std::runtime_error("No temporary folder can be made");
        Path = name;
    }
    ~ScratchFolder() {
        // With an error code remove_all reports failure instead of throwing, which a destructor
        // must not do.
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }

    std::filesystem::path Path;
};

void RunAll() {
    const ScratchFolder profile;
    // Declared after the folder, so the game shuts down before its folder is removed; optional, so
    // that its construction can be timed.
    std::optional<Driver> driver;
    Report("menu_seconds",
           SecondsTakenBy([&] { driver.emplace(EngineOptions{.DataDir = profile.Path, .SimulatedClock = BenchDay}); }));
    for (const auto benchmark : Benchmarks) benchmark(*driver);
}

}  // namespace
}  // namespace game::app::bench

int main(int, char** argv) try {
    engine::Machine::AskForLargePages(argv);
    game::app::bench::RunAll();
    return engine::Callbacks::ExceptionCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    engine::Log::Error("{}", error.what());
    return 1;
}
