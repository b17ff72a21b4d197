#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace engine {

/// Game time, in seconds.
class Time {
public:
    static constexpr float Step = 0.02f;  ///< the length of a physics step

    /// The step's length inside a physics step, the frame's elsewhere; 0 while the scale is 0.
    static float Delta() { return state.InStep ? Step : state.FrameDelta; }
    /// Since launch; inside a physics step, that step's time.
    static float Now() { return static_cast<float>(Precise()); }
    static double Precise() { return state.InStep ? state.StepTime : state.FrameTime; }
    static float SinceSceneLoad() { return static_cast<float>(Precise() - state.SceneLoadTime); }

    /// Real time goes on whatever the scale. It is read once a frame.
    static float Real() { return static_cast<float>(state.RealTime); }
    static double PreciseReal() { return state.RealTime; }
    static float RealDelta() { return state.RealDelta; }

    static float Scale() { return state.Scale; }
    /// 0 pauses the world. A new scale holds from the next frame, but 0 also drops this frame's remaining steps.
    static void SetScale(float scale) { state.Scale = scale > 0 ? scale : 0; }

    static int FrameCount() { return state.FrameCount; }
    static int StepCount() { return state.StepCount; }
    static bool InPhysicsStep() { return state.InStep; }
    /// How far, 0 to 1, the frame lies between the last physics step and the next. For drawing only.
    static float StepFraction() { return static_cast<float>((state.FrameTime - state.StepTime) / Step); }

private:
    friend class Engine;
    friend class Scenes;

    struct State {
        double FrameTime = 0;
        double StepTime = 0;
        double RealTime = 0;
        double SceneLoadTime = 0;
        float FrameDelta = 0;
        float RealDelta = 0;
        float Scale = 1;
        int FrameCount = 0;
        int StepCount = 0;
        bool InStep = false;
    };

    static void BeginFrame(double realSeconds);
    /// Enters the next physics step if one is due in this frame, else returns to frame time.
    static bool NextStep();

    static State state;
};

/// The calendar and the stopwatch.
namespace Clock {

/// A local date and time.
using Moment = std::chrono::local_time<std::chrono::milliseconds>;

Moment Now();
/// Seconds since an arbitrary start, for measuring.
double Stopwatch();
/// From here on in this run both follow `Time::Real` alone, starting at `start`, whatever the machine's speed.
void Simulate(Moment start);
bool IsSimulated();

/// File-time ticks: 100 ns since 1601.
std::int64_t ToFileTime(Moment moment);
Moment FromFileTime(std::int64_t ticks);
/// With the patterns of `strftime`.
std::string Format(Moment moment, const char* pattern);

}  // namespace Clock
}  // namespace engine
