// The driver's keys, mouse and fingers.

#include "app/driver/Driver.h"
#include "app/driver/Signals.h"
#include "engine/gui/DevPanel.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scenes.h"

namespace game::app {

// Both passes go from the back of the list, and the first hit counts as the frontmost. Names win
// over texts: a button named "Play" is taken even if another in front of it only reads "Play".
// Either has to match in full.
std::optional<Vec2> FindButton(std::string_view text) {
    const std::vector<Gui::VisibleButton> buttons = Gui::VisibleButtons();
    auto found = std::find_if(buttons.rbegin(), buttons.rend(), [&](const auto& b) { return b.Object->Name == text; });
    if (found == buttons.rend()) {
        found = std::find_if(buttons.rbegin(), buttons.rend(),
                             [&](const auto& b) { return std::ranges::count(b.Texts, text) > 0; });
    }
    return found == buttons.rend() ? std::nullopt : std::optional(found->Center);
}

void MoveMouseBy(Vec2 pixels) {
    const Vec2 screen = App::ScreenSize();
    // Flips y, since the feed counts from the top: on a screen 720 high, a mouse at y 700 becomes
    // 20. A negative x is taken as no place yet, so he starts from the middle.
    const Vec2 now = Mouse::Position().x < 0 ? screen / 2.f : Vec2(Mouse::Position().x, screen.y - Mouse::Position().y);
    // Only the place is clamped. The movement goes on whole, so a view can still be turned with
    // the mouse at the edge.
    InputFeed::MouseMoved(glm::clamp(now + pixels, Vec2(), screen - 1.f), pixels);
}

void Driver::KeyDown(Key key) {
    InputFeed::KeyChanged(key, true);
    Frames(1);
}

void Driver::KeyUp(Key key) {
    InputFeed::KeyChanged(key, false);
    Frames(1);
}

void Driver::TapKey(Key key) {
    KeyDown(key);
    KeyUp(key);
}

void Driver::MoveMouse(Vec2 pixels) {
    MoveMouseBy(pixels);
    Frames(1);
}

void Driver::Finger(int id, TouchPhase phase, Vec2 position) {
    InputFeed::FingerChanged(id, phase, position);
    Frames(1);
}

bool Driver::CanClick(std::string_view text) const {
    return FindButton(text) || DevPanel::Shows(text);
}

void Driver::Click(std::string_view text) {
    const std::optional<Vec2> center = FindButton(text);
    if (center) {
        Gui::Tap(*center);
    } else if (DevPanel::Shows(text)) {
        DevPanel::Tap(text);
    } else {
        throw std::runtime_error(fmt::format("no button \"{}\" can be seen and pressed", text));
    }
    Frames(2);
}

bool Driver::Sees(std::string_view text) const {
    return std::ranges::any_of(Gui::VisibleTexts(),
                               [&](const std::string& shown) { return shown.find(text) != shown.npos; });
}

MonkeyRun Driver::Monkey(float seconds) {
    MonkeyRun run;
    bool inPlay = IsInPlay();
    for (int left = RoundToInt(seconds / static_cast<float>(Engine::FrameSeconds)); left > 0 && !App::IsQuitting();
         --left) {
        monkey.Act(inPlay);
        Frames(1);
        // Before the loop looks at IsQuitting, so that a quit pressed by the monkey does not end
        // the run, while one from a signal does.
        CancelOwnQuit();
        inPlay = IsInPlay();
        run.Seconds += static_cast<float>(Engine::FrameSeconds);
        if (inPlay) run.SecondsInPlay += static_cast<float>(Engine::FrameSeconds);
    }
    InputFeed::ReleaseAll();
    // After ReleaseAll, or Hold would take the keys for still pressed and not press them again.
    monkey.LetGo();
    Frames(2);
    CancelOwnQuit();
    return run;
}

bool Driver::BackToPlay(float seconds) {
    // Play is looked for before the time: with 1 second the steps come at 1, 0.6 and 0.2 left, and
    // the next look gives up.
    for (float left = seconds; !IsInPlay(); left -= RandomPlayer::StepSeconds) {
        if (left <= 0 || App::IsQuitting()) return false;
        monkey.StepBack();
        Wait(RandomPlayer::StepSeconds);
    }
    return true;
}

bool Driver::IsInPlay() const {
    return engine::Scenes::ActiveName() == "Game" && Time::Scale() > 0 && CanClick("Pause");
}

}  // namespace game::app
