/*
 * Gives a test its own temporary data folder and a captured log, and launches, steps and
 * relaunches the engine on them. Waits, whether in seconds or in physics steps, come down to
 * running frames one by one. A relaunch destroys the running engine before the next is built on
 * the same folder, and the exception count is checked between the two and once more when the
 * fixture goes.
 */
#include "support/EngineTest.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/base/Workers.h"
#include "engine/scene/Callbacks.h"

namespace testing {

using namespace engine;

RunTest::RunTest() {
    // A named, mutable string, because mkdtemp writes the folder's final name over the X's in
    // place.
    std::string pattern = std::filesystem::temp_directory_path() / "updraft-test-XXXXXX";
    dataDir = mkdtemp(pattern.data());
    Log::SetListener([this](Log::Level, std::string_view line) { logLines.emplace_back(line); });
}

RunTest::~RunTest() {
    // Members of derived fixtures are destroyed before this runs, so exceptions thrown while the
    // engine quits are counted too.
    ExpectExceptions(0);
    // The listener holds this object, so it is detached before the lines it appends to are
    // destroyed.
    Log::SetListener({});
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

void RunTest::ExpectExceptions(int count) {
    EXPECT_EQ(Callbacks::ExceptionCount(), count) << "exceptions left callbacks; see the log";
    Callbacks::ResetExceptionCount();
}

int RunTest::Logged(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(logLines, [&](const std::string& line) { return line.find(text) != line.npos; }));
}

EngineOptions RunTest::DefaultOptions() const {
    using namespace std::chrono;
    return {.DataDir = dataDir, .SimulatedClock = local_days(2030y / June / 10) + 12h};
}

ThreadsTest::ThreadsTest() : threadsBefore(engine::Workers::Threads()) {}

ThreadsTest::~ThreadsTest() {
    engine::Workers::SetThreads(threadsBefore);
}

void ThreadsTest::RestartOn(int threads) {
    engine::Workers::SetThreads(threads);
    Restart();
}

EngineTest::EngineTest() {
    run.emplace(DefaultOptions());
}

void EngineTest::Frames(int count) {
    for (int i = 0; i < count; ++i) run->Frame();
}

void EngineTest::Wait(float seconds) {
    Frames(RoundToInt(seconds / static_cast<float>(Engine::FrameSeconds)));
}

void EngineTest::Steps(int count) {
    // With time stopped no further step would come, so the loop also ends at a scale of zero,
    // perhaps short of the count.
    const int last = Time::StepCount() + count;
    while (Time::StepCount() < last && Time::Scale() > 0) Frames(1);
}

void EngineTest::Restart() {
    // Quits by hand rather than leaving it to emplace, so that exceptions from quitting are
    // checked before the next launch.
    run.reset();
    ExpectExceptions(0);
    run.emplace(DefaultOptions());
}

AssertionResult Near(Vec3 actual, Vec3 expected, float tolerance) {
    if (Distance(actual, expected) <= tolerance) return AssertionSuccess();
    return AssertionFailure() << fmt::format("({}, {}, {}) is not within {} of ({}, {}, {})", actual.x, actual.y,
                                             actual.z, tolerance, expected.x, expected.y, expected.z);
}

}  // namespace testing
