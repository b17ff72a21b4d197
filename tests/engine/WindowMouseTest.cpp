#include <cstdlib>
#include <thread>

#include "engine/input/Devices.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// A real window on a display of its own, which ctest starts for it with xvfb-run and names in `UPDRAFT_OWN_DISPLAY`,
/// moved with xdotool. Elsewhere it is skipped, so that it never takes the pointer of a desktop it finds.
class WindowMouseTest : public testing::RunTest {
protected:
    static constexpr const char* Title = "Mouse test";

    WindowMouseTest() {
        if (!std::getenv("DISPLAY") || !std::getenv("UPDRAFT_OWN_DISPLAY") ||
            std::system("command -v xdotool >/dev/null") != 0)
            return;
        EngineOptions options = DefaultOptions();
        options.Windowed = true;
        options.Title = Title;
        options.Width = 320;
        options.Height = 240;
        run.emplace(std::move(options));
        Mouse::SetLocked(true);
        Frames(0.2);
        Xdotool(fmt::format("search --sync --name '^{}$' windowfocus --sync", Title));
        Frames(0.2);
    }

    static void Xdotool(const std::string& commands) {
        ASSERT_EQ(std::system(("xdotool " + commands + " >/dev/null").c_str()), 0) << commands;
    }

    /// The motion that the frames saw in so much real time.
    Vec2 Frames(double seconds) {
        Vec2 moved;
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            run->Frame(Engine::FrameSeconds);
            moved += Mouse::Delta();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return moved;
    }

    std::optional<Engine> run;
};

/// The window's own relative motion dropped a move that repeated the one before it within a millisecond: ten quick
/// moves of a fast mouse, or a busy machine's batch of them, came to a tenth of the same move made slowly.
TEST_F(WindowMouseTest, TheCapturedMouseCountsEveryMoveHoweverTheyFall) {
    if (!run) GTEST_SKIP() << "no display, or no xdotool";
    const auto tenMoves = [](const char* between) {
        std::string moves;
        for (int i = 0; i < 10; ++i) moves += fmt::format("mousemove_relative -- 20 6 {} ", between);
        return moves;
    };
    const std::pair<const char*, std::string> Ways[] = {
        {"in one move", "mousemove_relative -- 200 60"},
        {"in ten at once", tenMoves("")},
        {"in ten, 20 ms apart", tenMoves("sleep 0.02")},
    };
    for (const auto& [way, commands] : Ways) {
        SCOPED_TRACE(way);
        Xdotool(commands);
        const Vec2 moved = Frames(0.5);
        EXPECT_NEAR(moved.x, 200, 2);
        EXPECT_NEAR(moved.y, -60, 2) << "down the screen is down";
    }
}

}  // namespace
}  // namespace engine
