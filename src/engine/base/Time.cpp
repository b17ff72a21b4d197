/*
 * Advances the game's clocks once a frame and cuts game time into fixed physics steps: BeginFrame
 * adds the frame's time, then each NextStep enters one step until none is due. The calendar and
 * stopwatch follow the machine's clocks, or real time from here once a simulated origin is set.
 */
#include "engine/base/Time.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/base/PerRun.h"

namespace engine {

Time::State Time::state;

void Time::BeginFrame(double realSeconds) {
    constexpr double LongestFrame = 0.2;  // a slower frame slows the game rather than piling up steps
    // At scale 1, a real frame of 0.5 s adds only 0.2 s of game time, ten steps' worth, while real
    // time still gets the full 0.5.
    const double gameSeconds = std::min(realSeconds, LongestFrame) * state.Scale;
    state.RealTime += realSeconds;
    state.RealDelta = static_cast<float>(realSeconds);
    state.FrameTime += gameSeconds;
    state.FrameDelta = static_cast<float>(gameSeconds);
    ++state.FrameCount;
}

bool Time::NextStep() {
    constexpr double ExactStep = 0.02;
    constexpr double RoundingSlack = 1e-7;
    // Multiplied from the count, not summed, so rounding errors do not build up. After 4 steps the
    // next is due at 0.1, and the slack lets a frame time a hair below that still reach it.
    const double next = (state.StepCount + 1) * ExactStep;
    state.InStep = state.Scale > 0 && next <= state.FrameTime + RoundingSlack;
    if (state.InStep) {
        state.StepTime = next;
        ++state.StepCount;
    }
    return state.InStep;
}

namespace Clock {
namespace {

using namespace std::chrono;

constexpr std::int64_t TicksPerMillisecond = 10'000;
constexpr std::int64_t MillisecondsFrom1601To1970 = 11'644'473'600'000;

/// The moment at which real time was 0.
PerRun<std::optional<Moment>> simulatedOrigin;

milliseconds SinceLaunch() {
    return round<milliseconds>(duration<double>(Time::PreciseReal()));
}

}  // namespace

Moment Now() {
    if (IsSimulated()) return **simulatedOrigin + SinceLaunch();
    const auto now = system_clock::now();
    const std::time_t whole = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&whole, &local);
    // A Moment counts local time, so the zone's offset is added: 7200 s at two hours ahead of UTC.
    return Moment(duration_cast<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

double Stopwatch() {
    return IsSimulated() ? Time::PreciseReal() : duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Taking off the time already passed makes Now return the start at this very moment.
void Simulate(Moment start) {
    *simulatedOrigin = start - SinceLaunch();
}

bool IsSimulated() {
    // IfMade comes first so that merely asking does not make the variable.
    return simulatedOrigin.IfMade() && simulatedOrigin->has_value();
}

std::int64_t ToFileTime(Moment moment) {
    return (moment.time_since_epoch().count() + MillisecondsFrom1601To1970) * TicksPerMillisecond;
}

Moment FromFileTime(std::int64_t ticks) {
    // The division drops what is finer than a millisecond: 25,000 ticks count as 2 ms.
    return Moment(milliseconds(ticks / TicksPerMillisecond - MillisecondsFrom1601To1970));
}

std::string Format(Moment moment, const char* pattern) {
    // Rounds towards the past, so 1 ms before 1970 falls in second -1, not 0.
    const std::time_t whole = floor<seconds>(moment.time_since_epoch()).count();
    std::tm fields{};
    gmtime_r(&whole, &fields);  // the moment is local already
    char text[128];
    // strftime returns 0 when the result does not fit in the buffer, which gives an empty string.
    return {text, std::strftime(text, sizeof text, pattern, &fields)};
}

}  // namespace Clock
}  // namespace engine
