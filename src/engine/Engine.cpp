/*
 * Starts, drives and ends one run of the game, whose options and quit flag are shared with the
 * `App` functions. The constructor clears what was left before it opens storage, window and sound,
 * and the destructor sends the quit callbacks before it takes the scenes down. In between, `Frame`
 * leads through input, physics steps, callbacks, poses, drawing and clean-up, in an order that the
 * later stages rely on.
 */
#include "engine/Engine.h"

#include <atomic>
#include <thread>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/PerRun.h"
#include "engine/gui/Gui.h"
#include "engine/input/VirtualInput.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Prefs.h"

namespace engine {
namespace {

EngineOptions currentOptions;
// Atomic, as a signal handler may set it while the loop in `RunUntilQuit` reads it.
std::atomic<bool> quitting;
int sleepTimeout = App::NeverSleep;

}  // namespace

Engine::Engine(EngineOptions options) {
    EndRun();  // whatever was touched outside a run
    currentOptions = std::move(options);
    quitting = false;
    sleepTimeout = App::NeverSleep;
    Time::state = {};
    Callbacks::ResetExceptionCount();
    Random() = RandomSource(currentOptions.Seed);
    if (currentOptions.SimulatedClock) Clock::Simulate(*currentOptions.SimulatedClock);

    Prefs::Open();

    if (currentOptions.Windowed) Window::Open();

    if (currentOptions.Windowed) Audio::OpenDevice();
}

Engine::~Engine() {
    Callbacks::SendQuit();
    // The other scenes go first, while the originals still exist.
    World::Get().DestroyScenes([](int scene) { return scene != World::OriginalsScene; });
    World::Get().DestroyScenes([](int) { return true; });

    // Comes after the quit callbacks and the scenes' end, so preferences set during either are
    // still saved.
    Prefs::Save();
    Prefs::CommitIfSaved();

    EndRun();
}

void Engine::Frame(double realSeconds) {
    World& world = World::Get();
    Time::BeginFrame(realSeconds);

    Window::PumpEvents();

    InputFeed::BeginFrame();
    Gui::SendPointerEvents();
    VirtualInput::BeginFrame();

    while (Time::NextStep()) PhysicsStep();

    // The workers blend the characters' poses while the frame's callbacks run. They are busy till then, so a
    // `Workers::ForEach` in those callbacks runs on this thread alone.
    Animator::BlendWhile([&] {
        world.RunPhase(Callback::Frame);
        world.Calls.RunDue();
        world.Running.Run(Wait::Kind::Frame);

        // Comes after the frame's callbacks, so the poses show what those changed, and before the
        // late phase, which finds the bones in place.
        Animator::FrameAll();
    });

    world.RunPhase(Callback::LateFrame);

    Gui::EndFrame();

    Audio::Update();

    Graphics::EndFrame();

    world.Running.Run(Wait::Kind::FrameEnd);
    world.RunDestruction();
    Scenes::RunRequests();

    Prefs::CommitIfSaved();
}

void Engine::PhysicsStep() {
    World& world = World::Get();
    Graphics::BeginPhysicsStep();
    world.RunPhase(Callback::PhysicsStep);

    // Ticked before the simulation, so root motion applied here is in place when that runs.
    Animator::StepAll();

    Physics::Simulate();

    world.Running.Run(Wait::Kind::Step);
    VirtualInput::EndStep();
    Graphics::EndPhysicsStep();
}

void Engine::RunUntilQuit() {
    using Steady = std::chrono::steady_clock;
    const std::chrono::duration<double> shortest(FrameSeconds);
    auto previous = Steady::now();
    while (!quitting) {
        // Counted from the last wake-up, so lost time is not caught up: after 10 ms of work this
        // sleeps about 6.7 ms, after 30 ms not at all, and `Frame` is then given 0.03.
        std::this_thread::sleep_until(previous + shortest);
        const auto now = Steady::now();
        Frame(std::chrono::duration<double>(now - std::exchange(previous, now)).count());
    }
}

const EngineOptions& App::Options() {
    return currentOptions;
}
Vec2 App::ScreenSize() {
    return Vec2(currentOptions.Width, currentOptions.Height);
}

void App::SetScreenSize(int width, int height) {
    currentOptions.Width = width;
    currentOptions.Height = height;
}

std::filesystem::path App::ShippedDataDir() {
    if (!currentOptions.ShippedDataDir.empty()) return currentOptions.ShippedDataDir;
    // Linux links this entry to the running program, so the working directory does not matter.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "data";
}

void App::SetSleepTimeout(int seconds) {
    sleepTimeout = seconds;
    Window::KeepAwake(seconds == NeverSleep);
}

int App::SleepTimeout() {
    return sleepTimeout;
}

void App::Quit() {
    quitting = true;
}
void App::CancelQuit() {
    quitting = false;
}
bool App::IsQuitting() {
    return quitting;
}

}  // namespace engine
