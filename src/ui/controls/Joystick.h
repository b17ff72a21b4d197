#pragma once

#include "core/Game.h"
#include "engine/gui/Pointer.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/VirtualInput.h"

namespace game {

enum class AxisOption { Both, OnlyHorizontal, OnlyVertical };

/// A control that feeds two named axes, or one of them, for as long as it is active.
class AxisControl : public Component, public PressHandler {
public:
    AxisOption AxesToUse = AxisOption::Both;
    std::string HorizontalAxisName = "Horizontal";
    std::string VerticalAxisName = "Vertical";
    /// How the keys that stand in for it move its axes; at once unless set.
    KeyTravel Keys;

    void OnPointerUp(const PointerPtr&) override { Reset(); }

protected:
    /// Lets go of the finger.
    virtual void Reset() { SetAxes({}); }
    void SetAxes(Vec2 value);
    /// `wanted` along the axes in use, `rest` along the other.
    Vec2 AlongUsedAxes(Vec2 wanted, Vec2 rest) const;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnAppFocus(bool) override { Reset(); }

    VirtualControl horizontal, vertical;
};

/// The two visible parts of a stick. They share a parent.
class StickParts {
public:
    Ref<SceneObject> Thumb, Base;
    int MovementRange = 100;  ///< how far the thumb goes, in the parent's units

protected:
    void MoveStickTo(Vec2 screenPoint);
    /// Back to where they were when the stick was first touched.
    void RestoreStick();
    /// From the base, in the parent's units.
    Vec2 PutThumbAt(Vec2 screenPoint);

private:
    void RememberRest();

    std::optional<std::pair<Vec2, Vec2>> startPositions;
};

/// The movement stick. The thumb stays inside a circle, the value inside a square.
class Joystick : public AxisControl, public StickParts, public DragHandler {
public:
    bool DebugLog = false;
    bool StaticPosition = false;  ///< else it floats to the finger
    /// The response to a deflection of 0 to 1.
    std::function<float(float)> InputModefaer = [](float deflection) { return deflection; };

    void OnPointerDown(const PointerPtr& pointer) override;
    void OnDrag(const PointerPtr& pointer) override;
    void OnEndDrag(const PointerPtr&) override { Reset(); }
    bool WaitsForClearDrag() const override { return false; }

private:
    void Reset() override;
};

/// A steering wheel that is turned by its rim and centres itself.
class Wheel : public AxisControl, public DragHandler {
public:
    Ref<RectTransform> WheelImage;
    float MaxMinRotationAngle = 540;
    float WheelMoveSmoothness = 1;     ///< the share of its angle that it gives back per second
    bool ClockwiseIsPositive = false;  ///< as steering wants it

    Wheel() { AxesToUse = AxisOption::OnlyHorizontal; }
    void OnPointerDown(const PointerPtr& pointer) override;
    void OnDrag(const PointerPtr& pointer) override;
    void OnPointerUp(const PointerPtr&) override { LetGo(); }
    bool WaitsForClearDrag() const override { return false; }

private:
    void OnPhysicsStep() override;
    void Reset() override;
    void LetGo();
    void SetAngle(float degrees);

    std::optional<Vec2> wheelStartPos;  ///< anchored; set while a finger holds the wheel
    std::optional<float> fingerAngle;   ///< at the last drag
    float currWheelAngle = 0;           ///< anticlockwise
};

}  // namespace game
