#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/base/Time.h"
#include "engine/math/Math.h"

namespace engine {

struct EngineOptions {
    std::filesystem::path DataDir;         ///< where the player's files go; empty: nothing is stored
    std::filesystem::path ShippedDataDir;  ///< the documents that ship with the game; empty: "data" beside the program
    int Width = 1280;                      ///< pixels
    int Height = 720;
    std::uint64_t Seed = 1;
    /// A window and a sound device. Without them frames are drawn only for a capture.
    bool Windowed = false;
    std::string Title;  ///< of the window
    bool Fullscreen = false;
    bool MouseIsFinger = false;
    bool Developer = false;
    /// If set, the calendar starts here and follows the frames rather than the machine's clock.
    std::optional<Clock::Moment> SimulatedClock;
};

/// One run of the game. One exists at a time; destroying it quits as closing the window does.
class Engine {
public:
    static constexpr double FrameSeconds = 1.0 / 60;  ///< the shortest frame: several rules count frames

    explicit Engine(EngineOptions options);
    Engine(const Engine&) = delete;
    ~Engine();

    /// Runs one frame that stands for so much real time.
    void Frame(double realSeconds = FrameSeconds);
    /// Runs frames by the machine's clock until the game quits.
    void RunUntilQuit();

private:
    void PhysicsStep();
};

/// What the game may ask about the run.
namespace App {

const EngineOptions& Options();
/// The development build's panels and keys are on.
inline bool IsDeveloper() {
    return Options().Developer;
}
/// In pixels.
Vec2 ScreenSize();
/// For the window, when the player resizes it.
void SetScreenSize(int width, int height);
/// The folder of the documents that ship with the game.
std::filesystem::path ShippedDataDir();

// Values of `SetSleepTimeout` with a meaning of their own.
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSleepSetting = -2;
/// Seconds without input before the screen may go dark. The desktop offers no time of its own: anything but
/// `NeverSleep` leaves it to the system's setting. A run starts with `NeverSleep`.
void SetSleepTimeout(int seconds);
int SleepTimeout();

/// Ends the run after this frame. Safe in a signal handler.
void Quit();
void CancelQuit();
bool IsQuitting();

}  // namespace App
}  // namespace engine
