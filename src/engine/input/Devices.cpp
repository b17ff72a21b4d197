/*
 * Queues what the window reports as closures and replays them at the start of a frame into one
 * shared state, which the key, mouse and touch queries read. Each frame start first clears what
 * was new in the last frame, then applies reports in order until one returns false. That one and
 * those behind it stay queued, so a press and its release land in different frames and the order
 * between devices is kept.
 */
#include "engine/input/Devices.h"

#include <algorithm>
#include <bitset>
#include <cctype>
#include <deque>
#include <functional>

#include "engine/Engine.h"
#include "engine/base/PerRun.h"

namespace engine {
namespace {

constexpr std::size_t KeyCount = static_cast<std::size_t>(Key::Count);
constexpr int MouseFinger = 0;

// clang-format off
constexpr std::string_view KeyNames[] = {
    "",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12",
    "Keypad 0", "Keypad .", "Keypad -", "Space", "Return", "Escape", "Tab", "Backspace", "Delete", "Home", "End",
    "Left", "Right", "Up", "Down",
    "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt", "Right Alt",
    "MouseLeft", "MouseRight", "MouseMiddle",
};
// clang-format on
static_assert(std::size(KeyNames) == KeyCount);

std::size_t IndexOf(Key key) {
    return static_cast<std::size_t>(key);
}
// Its own inverse, so it also turns a stored position back into one from the top.
Vec2 FromBottom(Vec2 fromTop) {
    return {fromTop.x, App::ScreenSize().y - fromTop.y};
}

struct DeviceState {
    /// Each report returns false if it has to wait for the next frame; those behind it then wait too.
    std::deque<std::function<bool()>> Reports;

    // A key changes at most once a frame, so Changed together with Held tells a press from a
    // release.
    std::bitset<KeyCount> Held, Changed;
    std::string Typed;
    Vec2 MousePosition{-1, -1};
    Vec2 MouseDelta;
    float Wheel = 0;
    bool Locked = false;
    bool Visible = true;
    std::vector<Touch> Fingers;
    bool FingersInUse = App::Options().MouseIsFinger;

    bool SetKey(Key key, bool down) {
        // The left button then lives only as a finger: its Held bit is never set.
        if (key == Key::MouseLeft && App::Options().MouseIsFinger) {
            return SetFinger(MouseFinger, down ? TouchPhase::Began : TouchPhase::Ended, MousePosition);
        }
        const std::size_t index = IndexOf(key);
        // Repeats are dropped before the Changed test, so that a second "down" in the frame of the
        // press does not hold up the queue.
        if (key == Key::None || Held[index] == down) return true;
        if (Changed[index]) return false;
        Held[index] = down;
        Changed[index] = true;
        if (down) FingersInUse = App::Options().MouseIsFinger;
        return true;
    }

    bool MoveMouse(Vec2 position, Vec2 delta) {
        if (Changed[IndexOf(Key::MouseLeft)]) return false;  // a press counts where it happened
        // Nothing may be written before the last return of false: the whole report runs again in
        // the next frame, and its delta would count twice.
        if (App::Options().MouseIsFinger && !SetFinger(MouseFinger, TouchPhase::Held, position)) return false;
        if (!Locked) MousePosition = position;
        MouseDelta += delta;
        return true;
    }

    bool SetFinger(int id, TouchPhase phase, Vec2 position) {
        const auto finger = std::ranges::find(Fingers, id, &Touch::Id);
        if (finger == Fingers.end()) {
            // A move or lift of an unknown finger is used up without effect, as when the mouse
            // that plays a finger moves with its button up.
            if (phase != TouchPhase::Began) return true;
            Fingers.push_back({id, phase, position, {}});
            FingersInUse = true;
            return true;
        }
        // A finger that began or ended in this frame takes no further report until the next, so
        // each phase is seen for a frame.
        if (finger->Phase != TouchPhase::Held) return false;
        // Moves within one frame add up: from 10 to 14 and on to 20 gives a delta of 10.
        finger->Delta += position - finger->Position;
        finger->Position = position;
        if (phase == TouchPhase::Ended) finger->Phase = phase;
        return true;
    }
};

PerRun<DeviceState> state;

}  // namespace

bool Keys::IsHeld(Key key) {
    return state->Held[IndexOf(key)];
}
bool Keys::WentDown(Key key) {
    return state->Changed[IndexOf(key)] && IsHeld(key);
}
bool Keys::WentUp(Key key) {
    return state->Changed[IndexOf(key)] && !IsHeld(key);
}
std::string_view Keys::Name(Key key) {
    return KeyNames[IndexOf(key)];
}
const std::string& Keys::TypedText() {
    return state->Typed;
}

Key Keys::FromName(std::string_view name) {
    // Taken as unsigned because std::tolower is undefined for negative values other than EOF.
    const auto sameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (std::size_t index = 0; index < KeyCount; ++index) {
        if (std::ranges::equal(KeyNames[index], name, sameLetter)) return static_cast<Key>(index);
    }
    return Key::None;
}

Vec2 Mouse::Position() {
    return state->MousePosition;
}
Vec2 Mouse::Delta() {
    return state->MouseDelta;
}
float Mouse::Wheel() {
    return state->Wheel;
}
bool Mouse::IsLocked() {
    return state->Locked;
}
void Mouse::SetLocked(bool locked) {
    state->Locked = locked;
}
bool Mouse::IsVisible() {
    return state->Visible;
}
void Mouse::SetVisible(bool visible) {
    state->Visible = visible;
}

const std::vector<Touch>& Touches::All() {
    return state->Fingers;
}
bool Touches::InUse() {
    return state->FingersInUse;
}

void InputFeed::KeyChanged(Key key, bool down) {
    state->Reports.push_back([=] { return state->SetKey(key, down); });
}

void InputFeed::MouseMoved(Vec2 position, Vec2 delta) {
    state->Reports.push_back([=] { return state->MoveMouse(FromBottom(position), {delta.x, -delta.y}); });
}

void InputFeed::WheelTurned(float notches) {
    state->Reports.push_back([=] {
        state->Wheel += notches;
        return true;
    });
}

void InputFeed::FingerChanged(int id, TouchPhase phase, Vec2 position) {
    state->Reports.push_back([=] { return state->SetFinger(id, phase, FromBottom(position)); });
}

void InputFeed::TextTyped(std::string_view text) {
    // Owns a copy, as the viewed text may be gone by the time the report runs.
    state->Reports.push_back([typed = std::string(text)] {
        state->Typed += typed;
        return true;
    });
}

void InputFeed::ReleaseAll() {
    // Queued rather than cleared at once, so presses still waiting are applied before their
    // releases; SetKey ignores keys that are not down.
    for (std::size_t index = 0; index < KeyCount; ++index) KeyChanged(static_cast<Key>(index), false);
    for (const Touch& finger : state->Fingers) FingerChanged(finger.Id, TouchPhase::Ended, FromBottom(finger.Position));
}

// A queued press, move and release of the left mouse button take two frames: the press in the
// first, the move and the release in the second.
void InputFeed::BeginFrame() {
    state->Changed.reset();
    state->Typed.clear();
    state->MouseDelta = {};
    state->Wheel = 0;
    // Has to precede the loop below, which would turn lifted fingers back into held ones.
    std::erase_if(state->Fingers, [](const Touch& finger) { return finger.Phase == TouchPhase::Ended; });
    for (Touch& finger : state->Fingers) finger = {finger.Id, TouchPhase::Held, finger.Position, {}};
    while (!state->Reports.empty() && state->Reports.front()()) state->Reports.pop_front();
}

}  // namespace engine
