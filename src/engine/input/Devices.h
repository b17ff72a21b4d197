#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

/// Keyboard, mouse and fingers as they stand in this frame. Positions are pixels from the bottom left.
namespace engine {

// clang-format off
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Keypad0, KeypadPeriod, KeypadMinus, Space, Return, Escape, Tab, Backspace, Delete, Home, End, Left, Right, Up, Down,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
    MouseLeft, MouseRight, MouseMiddle,
    Count,
};
// clang-format on

namespace Keys {

bool IsHeld(Key key);
/// In this frame.
bool WentDown(Key key);
bool WentUp(Key key);
inline bool IsMouseButton(Key key) {
    return key >= Key::MouseLeft;
}

/// SDL's names ("W", "Left Shift"), and "MouseLeft", "MouseRight", "MouseMiddle".
std::string_view Name(Key key);
/// In any case of letters; `Key::None` for a key that the engine does not know.
Key FromName(std::string_view name);
/// What was typed in this frame, as UTF-8.
const std::string& TypedText();

}  // namespace Keys

namespace Mouse {

/// Outside the screen until the mouse has first moved.
Vec2 Position();
/// Pixels moved in this frame, y upwards; also while locked.
Vec2 Delta();
/// Notches turned in this frame, positive away from the player.
float Wheel();

/// A locked cursor is hidden, stays put and presses nothing on the screen.
bool IsLocked();
void SetLocked(bool locked);
bool IsVisible();
void SetVisible(bool visible);

}  // namespace Mouse

enum class TouchPhase { Began, Held, Ended };

struct Touch {
    int Id = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position;
    Vec2 Delta;  ///< since the last frame
};

namespace Touches {

/// In order of arrival. A lifted finger stays for one frame.
const std::vector<Touch>& All();
/// Whether the player's latest act was a touch rather than a key or a click.
bool InUse();

}  // namespace Touches

/// How the window and the headless driver report what the player does. Here positions count from the top left, with y
/// downwards. Reports take effect at the start of the next frame; a release that follows its press within one frame
/// waits a frame more, so that no tap is lost.
namespace InputFeed {

void KeyChanged(Key key, bool down);
void MouseMoved(Vec2 position, Vec2 delta);
void WheelTurned(float notches);
void FingerChanged(int id, TouchPhase phase, Vec2 position);
void TextTyped(std::string_view text);
/// For a window that loses the focus.
void ReleaseAll();

void BeginFrame();

}  // namespace InputFeed
}  // namespace engine
