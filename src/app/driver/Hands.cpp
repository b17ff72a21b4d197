// The driver's keys, mouse and fingers.

#include "app/driver/Driver.h"
#include "app/driver/Signals.h"
#include "engine/gui/DevPanel.h"
#include "engine/gui/Gui.h"

namespace game::app {
namespace {

// clang-format off
constexpr Key MonkeyKeys[] = {
    Key::W, Key::W, Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift, Key::LeftCtrl, Key::LeftAlt,
    Key::MouseLeft, Key::MouseRight, Key::F, Key::E, Key::Q, Key::G, Key::V, Key::T, Key::N, Key::M, Key::B, Key::Tab,
    Key::Escape, Key::Digit1, Key::Digit2, Key::Digit3, Key::Digit4, Key::Digit5,
};
// clang-format on
constexpr int MonkeyFingers = 2;

/// The frontmost, by its name or else by a text on it.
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
    const Vec2 now = Mouse::Position().x < 0 ? screen / 2.f : Vec2(Mouse::Position().x, screen.y - Mouse::Position().y);
    InputFeed::MouseMoved(glm::clamp(now + pixels, Vec2(), screen - 1.f), pixels);
}

void ActAtRandom(RandomSource& random) {
    const float choice = random.Value();
    if (choice < 0.55f) {
        const Key key = random.Pick(MonkeyKeys);
        InputFeed::KeyChanged(key, true);
        if (key == Key::Escape || random.Chance(0.6f)) InputFeed::KeyChanged(key, false);
    } else if (choice < 0.7f) {
        MoveMouseBy(random.InsideUnitCircle() * 200.f);
    } else if (choice < 0.9f) {
        const int id = random.Range(0, MonkeyFingers);
        const auto phase = static_cast<TouchPhase>(random.Range(0, 3));
        InputFeed::FingerChanged(id, phase, App::ScreenSize() * Vec2{random.Value(), random.Value()});
    } else if (const auto buttons = Gui::VisibleButtons(); !buttons.empty()) {
        Gui::Tap(random.Pick(buttons).Center);
    }
}

}  // namespace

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

void Driver::Monkey(float seconds) {
    constexpr float ActsPerFrame = 0.1f;
    for (int left = RoundToInt(seconds / static_cast<float>(Engine::FrameSeconds)); left > 0 && !App::IsQuitting();
         --left) {
        if (monkeyRandom.Chance(ActsPerFrame)) ActAtRandom(monkeyRandom);
        Frames(1);
        CancelOwnQuit();
    }
    InputFeed::ReleaseAll();
    Frames(2);
    CancelOwnQuit();
}

}  // namespace game::app
