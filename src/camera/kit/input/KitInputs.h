#pragma once

#include "camera/input/GameInput.h"

// The presets of the kit's camera modes. They read through the `InputWrapper`, so keys and mouse or the kit's touch
// controls answer.

namespace game::kit {

/// Which way the mouse moves to turn the camera while "RotatePan" is held.
enum class MousePanRotDirection { Horizontal_R = 1, Horizontal_L = -1, Vertical_U = 2, Vertical_D = -2 };
enum class MoveMethod { Waypoint, Stick };

class KitInput : public GameInput {
protected:
    using Inputs = InputManager::Inputs;

    /// The first finger, else the mouse.
    static Vec2 Pointer();
    /// The same, with the mouse smoothed if the hub asks for that. Once a frame.
    Vec2 SamplePointer();
    /// Both return whether they wrote.
    static bool SetUnlessZero(Inputs& inputs, InputType type, Vec2 value);
    static bool SetUnlessZero(Inputs& inputs, InputType type, float value);
    void WriteMove(Inputs& inputs);
};

/// What the two views from above share.
class StrategyInput : public KitInput {
public:
    MousePanRotDirection MouseRotateDirection = MousePanRotDirection::Horizontal_R;

protected:
    /// Turning, zooming, "Reset" and "Jump".
    void WriteView(Inputs& inputs) const;
    static void WriteWaypoint(Inputs& inputs);
};

class RTSInput : public StrategyInput {
public:
    InputPreset PresetType() const override { return InputPreset::RTS; }
    void UpdateInput(Inputs& inputs) override;

private:
    float panTimeout = 0;  ///< seconds for which "Pan" has been held
};

class RPGInput : public StrategyInput {
public:
    MoveMethod MoveOption = MoveMethod::Waypoint;

    InputPreset PresetType() const override { return InputPreset::RPG; }
    void UpdateInput(Inputs& inputs) override;
};

class OrbitInput : public KitInput {
public:
    InputPreset PresetType() const override { return InputPreset::Orbit; }
    void UpdateInput(Inputs& inputs) override;

private:
    static void WriteGestures(Inputs& inputs);
    bool WasDoubleClick();
};

class FPSInput : public KitInput {
public:
    bool AlwaysAim = false;

    InputPreset PresetType() const override { return InputPreset::FPS; }
    void UpdateInput(Inputs& inputs) override;
};

}  // namespace game::kit
