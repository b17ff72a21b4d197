#pragma once

#include "ui/controls/Joystick.h"

namespace game {

enum class ControlStyle {
    Absolute,  ///< the direction from the resting place
    Relative,  ///< the direction from where the finger came down
    Swipe,     ///< the direction of this frame's motion
    Look,      ///< this frame's motion, as a share of the longer screen side
};

/// Follows one finger from frame to frame.
class PadStroke {
public:
    Vec2 OnDownPosition;

    bool IsDragging() const { return pointerData != nullptr; }
    Vec2 Position() const { return pointerData->Position; }
    void Begin(PointerPtr pointer, ControlStyle style);
    void End() { pointerData.reset(); }
    /// Once a frame.
    Vec2 NextDelta(ControlStyle style);

private:
    PointerPtr pointerData;
    Vec2 previousTouchPos;
};

/// An area whose finger motion turns the camera.
class TouchPad : public AxisControl {
public:
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;

    void OnPointerDown(const PointerPtr& pointer) override { stroke.Begin(pointer, ControlType); }

private:
    /// Before the input hub reads the axes.
    int Priority() const override { return -10000; }
    void OnFrame() override;
    void Reset() override;

    PadStroke stroke;
};

/// A pad while the finger moves and a floating stick while it rests. The parent of its parts has its pivot at the
/// bottom right corner of the screen.
class JoyPad : public AxisControl, public StickParts {
public:
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UseJoy = true;
    bool UsePad = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< the dead zone, as a share of the range
    float Multipler = 1;

    void OnPointerDown(const PointerPtr& pointer) override;
    void ResetJoyPad() { Reset(); }
    void ResetJoypadPosition() { RestoreStick(); }

private:
    int Priority() const override { return -10000; }
    void OnFrame() override;
    void Reset() override;
    void TrailBase(Vec2 offset);
    float StickValue(float offset) const;

    PadStroke stroke;
};

}  // namespace game
