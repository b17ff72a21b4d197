/*
 * Turns axes, buttons, touches and mouse motion into the typed slots that the camera modes read,
 * with one `UpdateInput` for each preset. Sources that may rest go through `SetUnlessZero`, which
 * leaves the slot alone at zero, so the order of the calls decides who wins: a later write
 * replaces an earlier one, unless the earlier result is tested to skip it. The filters and timers
 * carry state from frame to frame, so the smoothing and the hold times count on one update a
 * frame.
 */
#include "camera/kit/input/KitInputs.h"

#include "camera/input/CursorLocking.h"
#include "camera/input/InputWrapper.h"

namespace game::kit {
namespace {

constexpr float KeyZoomRate = 0.1f;
constexpr float ShortestPan = 0.01f;  ///< seconds
constexpr float TriggerThreshold = 0.5f;

Vec2 ReadAxes(const char* horizontal, const char* vertical) {
    return {InputWrapper::GetAxis(horizontal), InputWrapper::GetAxis(vertical)};
}

Vec2 LookAxes() {
    return ReadAxes("Horizontal_R", "Vertical_R");
}

Vec2 MouseAxes() {
    return ReadAxes("Mouse X", "Mouse Y");
}

Vec2 Twist() {
    return {InputWrapper::GetRotation("Rotate"), 0};
}

// The name is tried as an axis and as a button. An axis value of 0.5 is not yet a pull, 0.6 is.
bool IsPulled(const char* trigger) {
    return InputWrapper::GetAxis(trigger) > TriggerThreshold || InputWrapper::GetButton(trigger);
}

}  // namespace

Vec2 KitInput::Pointer() {
    return InputWrapper::Mobile && !Touches::All().empty() ? Touches::All().front().Position : Mouse::Position();
}

Vec2 KitInput::SamplePointer() {
    // The sample is taken even while the filter's value goes unused, so that it has recent
    // positions when `FilterInput` is switched on.
    mouseFilter.AddSample(Mouse::Position());
    return !InputWrapper::Mobile && InputManager::Instance()->FilterInput ? mouseFilter.GetValue() : Pointer();
}

bool KitInput::SetUnlessZero(Inputs& inputs, InputType type, Vec2 value) {
    if (value != Vec2()) SetInput(inputs, type, value);
    return value != Vec2();
}

bool KitInput::SetUnlessZero(Inputs& inputs, InputType type, float value) {
    if (value != 0) SetInput(inputs, type, value);
    return value != 0;
}

void KitInput::WriteMove(Inputs& inputs) {
    padFilter.AddSample(ReadAxes("Horizontal", "Vertical"));
    // Written even at zero, so readers of `Move` have to cope with a zero vector.
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

void StrategyInput::WriteView(Inputs& inputs) const {
    if (InputWrapper::GetButton("RotatePan")) {
        // 1 and -1 take the mouse's x, 2 and -2 its y, and the sign sets the way: at -2 a motion
        // of y = 3 turns by -3. The result goes into x in both cases, which is the heading.
        const auto direction = static_cast<float>(MouseRotateDirection);
        const float motion = std::abs(direction) == 1 ? MouseAxes().x : MouseAxes().y;
        SetInput(inputs, InputType::Rotate, Vec2(Sign(direction) * motion, 0));
    }
    if (!SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"))) {
        const float keys = InputWrapper::GetAxis("ZoomIn") - InputWrapper::GetAxis("ZoomOut");
        SetUnlessZero(inputs, InputType::Zoom, KeyZoomRate * keys);
    }

    if (InputWrapper::Mobile) {
        SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetZoom("Zoom"));
        SetUnlessZero(inputs, InputType::Rotate, Twist());
    } else if (!SetUnlessZero(inputs, InputType::Rotate, LookAxes())) {
        // Reached when the look axes rest. The buttons count as 1 or 0, so holding both gives 0
        // and leaves the slot to the "RotatePan" value written above.
        const int keys = InputWrapper::GetButton("RotateLeft") - InputWrapper::GetButton("RotateRight");
        SetUnlessZero(inputs, InputType::Rotate, Vec2(keys, 0));
    }
    SetInput(inputs, InputType::Reset, Keys::IsHeld(Key::R));
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton("Jump"));
}

void StrategyInput::WriteWaypoint(Inputs& inputs) {
    if (const auto point = FindWaypointPosition(Pointer())) SetInput(inputs, InputType::WaypointPos, *point);
}

void RTSInput::UpdateInput(Inputs& inputs) {
    const Vec2 pointer = SamplePointer();
    if (InputWrapper::Mobile) {
        SetUnlessZero(inputs, InputType::Pan, InputWrapper::GetPan("Pan"));  // first: a pan silences the other gestures
    } else {
        // Tells a drag from a brief press. A frame of 0.016 s is past the limit at once, frames of
        // 0.004 s need three; letting go starts again from 0.
        panTimeout = InputWrapper::GetButton("Pan") ? panTimeout + Time::Delta() : 0;
        if (panTimeout > ShortestPan) SetInput(inputs, InputType::Pan, pointer);
    }
    WriteView(inputs);
    WriteMove(inputs);
    if (InputWrapper::GetButtonUp("Waypoint")) WriteWaypoint(inputs);
}

void RPGInput::UpdateInput(Inputs& inputs) {
    WriteView(inputs);
    if (MoveOption == MoveMethod::Stick) {
        WriteMove(inputs);
    } else if (InputWrapper::GetButton("Waypoint")) {
        WriteWaypoint(inputs);
    }
}

void OrbitInput::UpdateInput(Inputs& inputs) {
    const Vec2 pointer = SamplePointer();
    if (InputWrapper::Mobile) {
        WriteGestures(inputs);
        return;
    }
    if (InputWrapper::GetButton("Pan")) SetInput(inputs, InputType::Pan, pointer);
    SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetAxis("Mouse ScrollWheel"));
    SetUnlessZero(inputs, InputType::Rotate, LookAxes());
    if (Keys::IsHeld(Key::MouseRight)) SetInput(inputs, InputType::Rotate, MouseAxes());
    // `WasDoubleClick` has to stand on the left: behind a held R key it would be skipped, and its
    // clock would miss that frame.
    SetInput(inputs, InputType::Reset, WasDoubleClick() || Keys::IsHeld(Key::R));
    WriteMove(inputs);
}

void OrbitInput::WriteGestures(Inputs& inputs) {
    if (SetUnlessZero(inputs, InputType::Pan, InputWrapper::GetPan("Pan"))) return;
    SetUnlessZero(inputs, InputType::Zoom, InputWrapper::GetZoom("Zoom"));
    if (!SetUnlessZero(inputs, InputType::Rotate, Twist())) SetUnlessZero(inputs, InputType::Rotate, LookAxes());
}

// The clock runs since the last press, and the exchange restarts it on a press alone, as `&&`
// skips it otherwise. A press after 2 s merely restarts it; another 0.2 s later is compared as
// 0.2. A third quick press counts as a double click again.
bool OrbitInput::WasDoubleClick() {
    doubleClickTimeout += Time::Delta();
    return Keys::WentDown(Key::MouseMiddle) && std::exchange(doubleClickTimeout, 0) < InputManager::DoubleClickTimeout;
}

void FPSInput::UpdateInput(Inputs& inputs) {
    // The mouse turns the view while the cursor is locked and the look axes rest, so the two are
    // not added up.
    SetInput(inputs, InputType::Rotate, LookAxes() == Vec2() && CursorLocking::IsLocked ? MouseAxes() : LookAxes());
    WriteMove(inputs);
    SetInput(inputs, InputType::Aim, AlwaysAim || IsPulled("Aim"));
    SetInput(inputs, InputType::Fire, IsPulled("Fire"));
    SetInput(inputs, InputType::Crouch, Keys::IsHeld(Key::C) || InputWrapper::GetButton("Crouch"));
    SetInput(inputs, InputType::Walk, InputWrapper::GetButton("Walk"));
    SetInput(inputs, InputType::Jump, InputWrapper::GetButton("Jump"));
    SetInput(inputs, InputType::Sprint, InputWrapper::GetButton("Sprint"));
}

}  // namespace game::kit
