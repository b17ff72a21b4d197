#pragma once

#include "camera/input/InputFilter.h"
#include "camera/kit/touch/BaseControl.h"

namespace game::kit {

/// A stick that is centred wherever the finger comes down. Its value grows with the square of the displacement.
class Stick : public BaseControl {
public:
    float CircleSize = 160;  ///< pixels across the base
    float HitSize = 32;      ///< pixels across the knob
    float Sensitivity = 1;   ///< below 1 the direction is pulled towards straight up
    ControlTexture MoveControlsCircle;
    ControlTexture MoveControlsHit;

    Stick() { Side = ControlSide::Left; }
    ControlType Type() const override { return ControlType::Stick; }
    void GameUpdate() override;
    void Draw() const override;
    Vec2 GetInputAxis() const override { return input; }

private:
    void DescribeOwn(LayoutEntry& entry) override;

    Vec2 input;
};

/// An unseen pad that reports the finger's smoothed movement.
class CameraPanel : public BaseControl {
public:
    Vec2 Sensitivity{0.5f};  ///< per pixel

    CameraPanel() { Side = ControlSide::Left; }
    ControlType Type() const override { return ControlType::CameraPanel; }
    void GameUpdate() override;
    Vec2 GetInputAxis() const override { return input; }

private:
    void DescribeOwn(LayoutEntry& entry) override;

    InputFilter cameraFilter{10, 0.5f};
    Vec2 input;
};

class Button : public BaseControl {
public:
    enum class ButtonState { Pressed, Begin, End, None };

    bool Toggle = false;            ///< each press flips it
    bool HoldDrag = false;          ///< a hold ends with a release, as a tap does
    bool InvalidateOnDrag = false;  ///< moving the finger cancels the press
    float HoldTimeout = 0.3f;       ///< seconds after which a press is a hold
    ControlTexture TextureDefault;
    ControlTexture TexturePressed;
    ButtonState State = ButtonState::None;

    ControlType Type() const override { return ControlType::Button; }
    void GameUpdate() override;
    void Draw() const override;

    void Press();
    void Reset();
    bool IsPressed() const { return pressed; }
    bool IsHoldDrag() const;

private:
    void DescribeOwn(LayoutEntry& entry) override;
    void CheckForMove(Vec2 touch);
    void EndPress();

    bool pressed = false;
    Vec2 startTouch;
};

/// What zooming, twisting and panning share: an area in which the fingers must come down.
class Gesture : public BaseControl {
public:
    float Sensitivity = 1;
    bool Active = false;

    Gesture() { Priority = 2; }
    void Draw() const override;

protected:
    void DescribeOwn(LayoutEntry& entry) override { entry.Field("Sensitivity", Sensitivity); }
    /// Takes the two fingers if both came down in the area, and lets go when one is gone. Returns `Active`.
    bool FollowTwoFingers();
    /// From the first of them to the second.
    Vec2 Span() const;
};

class Zoom : public Gesture {
public:
    bool ReverseZoom = false;
    float ZoomDelta = 0;  ///< of this frame; positive as the fingers close

    ControlType Type() const override { return ControlType::Zoom; }
    void GameUpdate() override;

private:
    void DescribeOwn(LayoutEntry& entry) override;

    float lastDistance = 0;  ///< smoothed
};

class Rotate : public Gesture {
public:
    float RotateAngle = 0;  ///< of this frame; positive anticlockwise

    ControlType Type() const override { return ControlType::Rotate; }
    void GameUpdate() override;

private:
    std::optional<Vec2> lastVector;
};

/// One finger pans at once; two after a few frames of moving together, and not for a second after a pinch.
class Pan : public Gesture {
public:
    bool DoublePan = true;  ///< two fingers may pan
    Vec2 PanPosition;

    ControlType Type() const override { return ControlType::Pan; }
    void GameUpdate() override;
    bool IsPanning() const { return Active && Operations >= OperationsToPan; }

private:
    static constexpr int OperationsToPan = 4;

    void DescribeOwn(LayoutEntry& entry) override;
    void UpdateTimer();
    void PickFingers();
    void JudgeTwoFingers();
    void RestartFromFingers();

    bool Operating = false;  ///< it moved in this frame
    int Operations = 0;      ///< grows with each such frame, and wears off
    float OperationTimer = 0;
    float negTimeout = 0;  ///< seconds for which two fingers may not pan
    Vec2 offset;           ///< keeps the point in place when the first finger lifts
    Vec2 start0, start1;   ///< trail the fingers
};

}  // namespace game::kit
