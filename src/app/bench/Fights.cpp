/*
 * Times a brawl frame by frame and reduces it to ratios. Each call of CostOfFight builds its own
 * Brawl, lets the crowd gather unmeasured, then records every frame. MeasureFights does this for
 * two crowd sizes, and the first fight is the yardstick for the second.
 */
#include <ctime>
#include <numeric>

#include "app/bench/Benchmarks.h"
#include "app/bench/Brawl.h"
#include "engine/physics/Physics.h"

namespace game::app::bench {
namespace {

constexpr int Characters = 30;
constexpr int FramesToGather = 10 * 60;
constexpr int FramesMeasured = 30 * 60;

/// Processor time, so that another program's turn does not pass for a slow frame.
double ThreadSeconds() {
    timespec now;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

struct Cost {
    double MeanFrame = 0;  ///< seconds
    double SlowFrame = 0;  ///< the 99th percentile
    double Overhead = 0;   ///< the whole time over the time spent simulating
};

Cost CostOfFight(Driver& driver, int characters) {
    Brawl brawl(driver, characters);
    const auto playFrame = [&] {
        const double start = ThreadSeconds();
        brawl.PlayFrame();
        return ThreadSeconds() - start;
    };
    // Brawl calls at most one fighter a frame, so even 120 of them need a good part of these 600
    // frames.
    for (int frame = 0; frame < FramesToGather; ++frame) playFrame();

    std::vector<double> frames(FramesMeasured);
    const double simulatedBefore = Physics::SecondsSimulating();
    const double seconds = SecondsTakenBy([&] { std::ranges::generate(frames, playFrame); });
    std::ranges::sort(frames);
    return {.MeanFrame = std::reduce(frames.begin(), frames.end()) / FramesMeasured,
            .SlowFrame = frames[FramesMeasured * 99 / 100],
            .Overhead = seconds / (Physics::SecondsSimulating() - simulatedBefore)};
}

}  // namespace

void MeasureFights(Driver& driver) {
    const Cost fight = CostOfFight(driver, Characters);
    Report("fight_speed", Engine::FrameSeconds / fight.MeanFrame);
    Report("fight_overhead", fight.Overhead);
    Report("fight_spike", fight.SlowFrame / fight.MeanFrame);
    // Four times the crowd, 120 characters: a result of 4 means that the cost grows in proportion,
    // and more means faster than that.
    Report("crowd_growth", CostOfFight(driver, 4 * Characters).MeanFrame / fight.MeanFrame);
}

}  // namespace game::app::bench
