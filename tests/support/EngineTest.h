#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/SceneObject.h"

namespace testing {

/// What the fixtures share: a data folder of the test's own, and an ear on the log. A test fails if a callback threw,
/// unless it has called `ExpectExceptions`.
class RunTest : public Test {
protected:
    RunTest();
    ~RunTest() override;

    /// Checks the count so far, and starts it again.
    static void ExpectExceptions(int count);
    /// How many lines of the log contain the text.
    int Logged(std::string_view text) const;
    engine::EngineOptions DefaultOptions() const;

    std::filesystem::path dataDir;

private:
    std::vector<std::string> logLines;
};

/// The real engine with drawing off and an empty scene.
class EngineTest : public RunTest {
protected:
    EngineTest();

    void Frames(int count);
    void Wait(float seconds);
    /// Runs frames until so many physics steps have run.
    void Steps(int count);
    /// Quits, and launches again on the same data folder.
    void Restart();

    std::optional<engine::Engine> run;
};

/// For tests that compare a run on one thread with one on several: the machine's own number comes back afterwards.
class ThreadsTest : public EngineTest {
protected:
    ThreadsTest();
    ~ThreadsTest() override;

    /// Launches again, with so many threads.
    void RestartOn(int threads);

private:
    const int threadsBefore;
};

/// `EXPECT_TRUE(Near(position, {0, 1, 0}, 0.01f))`
AssertionResult Near(engine::Vec3 actual, engine::Vec3 expected, float tolerance = 1e-4f);

}  // namespace testing
