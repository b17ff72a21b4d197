/*
 * Runs the engine without a window and gets it from launch to play. All time passes through
 * Frames, and Wait and WaitUntil turn seconds into frame counts for it. ToMenu and Start are built
 * on WaitUntil with conditions that also click away whatever stands in the way.
 */
#include "app/driver/Driver.h"

#include "content/scenes/GameScenes.h"
#include "engine/scene/Scenes.h"

namespace game::app {
namespace {

constexpr float Patience = 20;  // seconds
/// What the player is told of a saved game that is lost or not being saved is read and put away.
constexpr const char* ProfileNoticeButton = "Got it";

EngineOptions Headless(EngineOptions options) {
    options.Windowed = false;
    // Without a given date the calendar still gets a fixed starting point, the present.
    if (!options.SimulatedClock) options.SimulatedClock = Clock::Now();
    return options;
}

int FramesIn(float seconds) {
    return RoundToInt(seconds / static_cast<float>(Engine::FrameSeconds));
}

}  // namespace

// The engine member is built before this body, so it exists when the content is launched.
Driver::Driver(EngineOptions options) : run(Headless(std::move(options))) {
    content::Launch();
    Frames(1);
}

void Driver::Frames(int count) {
    Frames(count, Engine::FrameSeconds);
}

void Driver::Frames(int count, double frameSeconds) {
    // Stops early once the game is quitting, so fewer frames may run than were asked for.
    for (int i = 0; i < count && !App::IsQuitting(); ++i) run.Frame(frameSeconds);
}

void Driver::Wait(float seconds) {
    Frames(FramesIn(seconds));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and after each one, so zero seconds still
    // gives it one chance. The countdown goes on even when a quitting game plays no more frames,
    // which ends the loop.
    for (int left = FramesIn(seconds); !condition(); --left) {
        if (left <= 0) return false;
        Frames(1);
    }
    return true;
}

void Driver::ToMenu() {
    const auto isInMenu = [this] {
        if (CanClick(ProfileNoticeButton)) Click(ProfileNoticeButton);
        if (CanClick("Accept")) Click("Accept");
        if (CanClick("Collect")) Click("Close");  // the daily bonus is left where it is
        return CanClick("Play");
    };
    if (!WaitUntil(isInMenu, Patience)) throw std::runtime_error("the menu does not show");
}

void Driver::Start() {
    // When the city is already the active scene the menu is skipped.
    if (engine::Scenes::ActiveName() != "Game") {
        ToMenu();
        Click("Play");
    }
    if (!WaitUntil([this] { return engine::Scenes::ActiveName() == "Game"; }, Patience))
        throw std::runtime_error("the game does not load");
    Frames(1);
    const auto isPlaying = [this] {
        if (CanClick(ProfileNoticeButton)) Click(ProfileNoticeButton);
        if (CanClick("Skip")) Click("Skip");  // the tutorial
        if (CanClick("Resume")) Click("Resume");
        return CanClick("Pause");
    };
    if (!WaitUntil(isPlaying, Patience)) throw std::runtime_error("play does not begin");
    Frames(2);  // the mouse is captured
}

std::vector<Ref<SceneObject>> Driver::Find(std::string_view text) const {
    // An empty text matches every name.
    return SceneObject::FindWhere(
        [&](const SceneObject& object) { return object.Name.find(text) != std::string::npos; });
}

}  // namespace game::app
