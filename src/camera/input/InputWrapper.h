#pragma once

#include "core/Game.h"

namespace game {

/// Named axes, buttons and gestures for the camera kit's presets, from its touch controls or from keys and mouse.
class InputWrapper {
public:
    static inline PerRun<bool> Mobile;  ///< the touch controls answer; the input hub keeps this up to date

    static float GetAxis(std::string_view key);
    static bool GetButton(std::string_view key);
    static bool GetButtonDown(std::string_view buttonName);
    static bool GetButtonUp(std::string_view buttonName);

    // Gestures: zero without the touch controls.
    static float GetZoom(std::string_view key);
    static float GetRotation(std::string_view key);
    static Vec2 GetPan(std::string_view key);
};

}  // namespace game
