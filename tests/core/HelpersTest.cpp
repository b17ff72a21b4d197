/*
 * Checks small core tools, from timers, queued callbacks, events and singletons to maths, file
 * handling and screenshots, by what a caller can observe. Tests of timed or deferred work build
 * their own scene objects, move the engine on with Frames or Wait and then look at the outcome,
 * because the effect comes in a later frame and not inside the call. Maths and Files need no
 * frames and check their results straight away.
 */
#include <thread>

#include "core/events/GameEvent.h"
#include "core/events/MainThreadExecuter.h"
#include "core/math/Interpolation.h"
#include "core/math/Math.h"
#include "core/math/RingPrimitive.h"
#include "core/session/GameplayUtils.h"
#include "core/timers/SlowUpdateProc.h"
#include "core/util/IO.h"
#include "core/util/LazyLoad.h"
#include "core/util/Singleton.h"
#include "core/util/Utils.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::Near;
using Helpers = testing::EngineTest;

TEST_F(Helpers, ASlowTimerFiresAtOnceAndThenKeepsItsAverageRate) {
    Frames(1);
    int calls = 0;
    SlowUpdateProc timer([&] { ++calls; }, 2.5f * Time::Delta());
    timer.ProceedOnFixedUpdate();
    EXPECT_EQ(calls, 1);
    // The first call has fired already. A further 101 steps at 2.5 steps a firing give 40.4, so 40
    // more and 41 in all; a timer that dropped the remainder would fire every third step and reach
    // just 34.
    for (int i = 0; i < 101; ++i) timer.ProceedOnFixedUpdate();
    EXPECT_EQ(calls, 41);
}

TEST_F(Helpers, TheMainThreadRunsFiveCallbacksAFrameInOrder) {
    SceneObject::Create("First").Add<MainThreadExecuter>();
    const Ref<SceneObject> second = SceneObject::Create("Second").Add<MainThreadExecuter>().Object();
    std::string ran;
    // The join comes before the first frame, so all seven callbacks are waiting when it runs. The
    // letter is captured by value because the loop variable is gone by then.
    std::thread([&] {
        for (const char letter : std::string("abcdefg"))
            MainThreadExecuter::Instance()->Run([&ran, letter] { ran += letter; });
    }).join();
    Frames(1);
    EXPECT_EQ(ran, "abcde");
    // Of the two executers the later one is removed within the frame, which empties the Ref.
    EXPECT_FALSE(second);
    Frames(1);
    EXPECT_EQ(ran, "abcdefg");
}

TEST_F(Helpers, AGameEventCallsItsListenersLastToFirstWhileTheyAreOn) {
    const auto event = std::make_shared<GameEvent>();
    std::string heard;
    for (const char* name : {"a", "b"}) {
        const BuildScope scope;
        auto& listener = SceneObject::Create(name).Add<GameEventListener>();
        listener.Event = event;
        listener.Response.Add(&listener, [&] {
            heard += listener.Object().Name;
            // Switching off happens while the event is still being raised: b goes first and must
            // not make the event skip a. The second Raise then finds nobody on.
            listener.Object().SetOn(false);
        });
    }
    event->Raise();
    event->Raise();
    EXPECT_EQ(heard, "ba");
}

TEST_F(Helpers, ALazyLoadSwitchedOffInTimeNeverLoads) {
    SceneObject& content = SceneObject::Create("Content");
    SceneObject& loader = SceneObject::Create("Loader");
    // Off while GO is set, so that the loader starts with its content known. Nothing in the test
    // switches the content off, so finding it off later is the loader's doing.
    loader.SetOn(false);
    loader.Add<LazyLoad>().GO = content;
    loader.SetOn(true);
    Wait(0.2f);
    loader.SetOn(false);
    Wait(1);
    EXPECT_FALSE(content.IsOn());
    loader.SetOn(true);
    Wait(0.4f);
    EXPECT_TRUE(content.IsOn());
}

struct Only : Singleton<Only> {
    static constexpr const char* Name = "Only";
};

TEST_F(Helpers, ASingletonMakesItselfAndSurvivesASurplusCopy) {
    const Ref<Only> first = Only::Instance();
    EXPECT_EQ(first->Object().Name, "(singleton) Only");
    const Ref<Only> surplus = SceneObject::Create("Surplus").Add<Only>();
    Frames(1);
    EXPECT_FALSE(surplus);
    EXPECT_EQ(Only::Instance(), first);
}

TEST_F(Helpers, CopyTransformsFindsByNameInASmallerSubject) {
    SceneObject& ethalon = SceneObject::Create("Car");
    ethalon.AddChild("Door", {1, 0, 0});
    // The subject has no Door, so matching children by index would give Wheel the offset of Door.
    // By name, Cap ends at (2, 0, 0) + (0, 3, 0) = (2, 3, 0).
    ethalon.AddChild("Wheel", {2, 0, 0}).AddChild("Cap", {0, 3, 0});
    SceneObject& subject = SceneObject::Create("Wreck");
    const SceneObject& cap = subject.AddChild("Wheel").AddChild("Cap");
    Utils::CopyTransforms(ethalon, subject);
    EXPECT_TRUE(Near(cap.Position(), {2, 3, 0}));
}

TEST_F(Helpers, Maths) {
    // The factor is not clamped to 0..1: 2 * 2 * (3 - 2 * 2) = -4.
    EXPECT_FLOAT_EQ(Interpolation::LerpS(0, 1, 2), -4);
    EXPECT_FLOAT_EQ(Interpolation::LerpS2(0.f, 8.f, 0.5f), 5);
    EXPECT_TRUE(Near(Interpolation::LerpS3(Axis::Up, Axis::Right, 0), Axis::Right));

    float heading, elevation;
    Vec3 direction;
    // Heading turns from +Z towards +X, so a point with x = 2 and z = 0 has Pi / 2. The length is
    // not kept, which is why the way back gives a unit vector.
    Math::ToSpherical({2, 2, 0}, heading, elevation);
    EXPECT_FLOAT_EQ(heading, Pi / 2);
    Math::ToCartesian(heading, elevation, direction);
    EXPECT_TRUE(Near(direction, Normalized(Vec3(1, 1, 0))));

    float velocity = 0;
    // The expected numbers follow from cutting the distance of 10 to 5 * 0.3 = 1.5, maximum speed
    // times smoothing time, and then taking the damped step towards 1.5.
    EXPECT_NEAR(Math::SmoothDamp(0, 10, velocity, 0.3f, 5, 0.1f), 0.2177f, 1e-4f) << "held to 5 m/s";
    EXPECT_NEAR(velocity, 3.4195f, 1e-4f);
    velocity = -1;
    EXPECT_EQ(Math::SmoothDamp(2, 2, velocity, 0.3f, Infinity, 0.02f), 2) << "leaving the target downwards";
    EXPECT_EQ(velocity, 0);

    const Rect rect{{0, 0}, {4, 4}};
    // The line meets the top edge at (3, 4, 1) and the right edge at (4, 3, 2); z is interpolated
    // along with x and y.
    EXPECT_TRUE(Near(FastMath::LineIntersectionRect({2, 5, 0}, {5, 2, 3}, rect), {4, 3, 2})) << "the right edge first";
    EXPECT_TRUE(Near(FastMath::LineIntersectionRect({1, 1, 0}, {2, 2, 0}, rect), {}));

    auto& camera = SceneObject::Create("Camera", {5, 1, 0}, Euler(10, 70, 0)).Add<Camera>();
    const auto corners = Math::GetNearPlanePoints(camera);
    EXPECT_TRUE(Near(corners[0], camera.ViewportToWorldPoint({1, 0, camera.NearClip}), 1e-3f));
    EXPECT_TRUE(Near(corners[2], camera.ViewportToWorldPoint({0, 1, camera.NearClip}), 1e-3f));

    const MeshPtr ring = RingPrimitive::GenerateGeometry(150, 150, 1, 1);
    EXPECT_TRUE(Near(ring->Vertices.at(1).Position, {0, 0, 99}));
    // Three segments of two triangles each; the last two triangles join vertices 4 and 5 back to 0
    // and 1 and so close the ring.
    EXPECT_THAT(ring->Indices, testing::ElementsAre(0, 1, 3, 2, 0, 3, 2, 3, 5, 4, 2, 5, 4, 5, 1, 0, 4, 1));
}

TEST_F(Helpers, Files) {
    const fs::path kept = dataDir / "kept", doomed = dataDir / "doomed";
    EXPECT_THROW(IO::WriteTextFile(kept / "a.TXT", "no folder yet"), fs::filesystem_error);
    fs::create_directories(kept / "inner");
    // The text starts with a UTF-8 byte order mark, which must be gone when the copy is read.
    IO::WriteTextFile(kept / "inner/a.TXT", "\xEF\xBB\xBFone");
    IO::WriteTextFile(kept / "empty", "");
    IO::CopyDirs(kept, doomed);
    EXPECT_FALSE(IO::CopyFile(kept / "empty", doomed / "inner/a.TXT", false));
    EXPECT_EQ(IO::ReadTextFile(doomed / "inner/a.TXT"), "one");
    EXPECT_EQ(IO::GetExtension(doomed / "inner/a.TXT"), ".txt");

    fs::create_directory_symlink(kept, doomed / "link");
    // Both links lead to kept. Deleting must remove a link and not what it points to, even when a
    // trailing slash makes the path resolve to the target folder.
    fs::create_directory_symlink(kept, dataDir / "link");
    IO::DeleteDir(doomed);
    IO::DeleteDir(dataDir / "link/");
    EXPECT_EQ(IO::ReadTextFile(doomed / "empty"), std::nullopt);
    EXPECT_EQ(IO::ReadTextFile(kept / "empty"), "");
}

TEST_F(Helpers, AScreenshotIsReportedOnlyOnceItIsWritten) {
    using namespace std::chrono;
    Clock::Simulate(local_days(2030y / June / 10) + 14h + 7min + 9s);
    App::SetScreenSize(160, 90);
    GameplayUtils::PerformScreenshot(2);
    EXPECT_EQ(Logged("Screenshot saved"), 0);
    Frames(1);
    const fs::path file = dataDir / "screen-320x180-300610-020709.png";  // on the 12-hour clock
    EXPECT_TRUE(IO::FileExists(file));
    EXPECT_EQ(Logged("Screenshot saved to location: " + file.string()), 1);

    // A folder that already has the name makes the write fail, so the count of saved screenshots
    // stays at 1. The factor -3 acts as 1, hence 160x90.
    fs::create_directory(dataDir / "screen-160x90-300610-020709.png");
    GameplayUtils::PerformScreenshot(-3);
    Frames(1);
    EXPECT_EQ(Logged("Screenshot saved"), 1);
    EXPECT_EQ(Logged("Cannot write"), 1);
}

}  // namespace
}  // namespace game
