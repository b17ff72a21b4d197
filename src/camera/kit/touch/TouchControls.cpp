/*
 * Turns the records of two fingers into stick and camera axes, button states, and zoom, twist and
 * pan values. Each control's GameUpdate leaves its result in fields that are read afterwards.
 * Stick and CameraPanel follow one finger through DetectTouches, Button waits for a press inside
 * its rectangle, and Zoom and Rotate need both fingers to have started in theirs. Pan keeps a
 * count that grows while two fingers move together, runs down with time and is held at zero for a
 * while after they move apart.
 */
#include "camera/kit/touch/TouchControls.h"

#include "core/util/EnumNames.h"
#include "engine/gui/DevPanel.h"

namespace game::kit {
namespace {

// Compared with a squared length, so a press may stray by about 3.2 pixels.
constexpr float DragToleranceSquared = 10;  ///< pixels squared
constexpr float FingerSmoothing = 10;       ///< per second
constexpr float ZoomPerPixel = 0.01f;
constexpr float TwistPerRadian = 20;
constexpr float TwistSmoothing = 2;  ///< per second

// Caps the count so that a long pan fades too: losing one every 0.1 seconds, 20 are gone after
// about two seconds.
constexpr int MostOperations = 20;
constexpr float OperationLifetime = 0.1f;  ///< seconds
// The cosine of about 37 degrees, the widest angle between two fingers' motions that still counts
// as moving together.
constexpr float ParallelDot = 0.8f;
constexpr float PinchBlockSeconds = 1;

float RadiansOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x);
}

/// The shorter way round: a twist through the leftward direction would otherwise read as a whole turn.
float RadiansBetween(Vec2 from, Vec2 to) {
    // From 170 to -170 degrees the plain difference is -340, which the remainder brings to 20.
    return std::remainder(RadiansOf(to) - RadiansOf(from), 2 * Pi);
}

}  // namespace

void Stick::GameUpdate() {
    // Cleared first, so that the early return leaves the stick at rest.
    input = {};
    const SimTouch* touch = DetectTouches();
    // How far the inner picture can move before it meets the circle's edge: sizes 200 and 80 give
    // 60 pixels. It is a divisor below, so zero must not get through.
    const float reach = (CircleSize - HitSize) / 2;
    if (!touch || reach <= 0) return;

    Vec2 pull = touch->Position - touch->StartPosition;
    const float length = Length(pull);
    if (Sensitivity < 1) {
        // Turns the pull towards straight up by the share that the sensitivity lacks, keeping its
        // length. At 0.5 a pull to the right, 0 degrees, becomes 45 degrees.
        const float angle = RadiansOf(pull) + RadiansBetween(pull, {0, 1}) * Clamp01(1 - Sensitivity);
        pull = length * Vec2(std::cos(angle), std::sin(angle));
    }
    // The response is quadratic, which gives finer control near the centre: with a reach of 60, a
    // pull of 30 gives 30 * 30 / 3600 = 0.25 and one of 60 gives 1.
    input = glm::clamp(pull * length / Square(reach), -1.f, 1.f);
}

void Stick::Draw() const {
    if (TouchIndex == NoTouch) return;
    const SimTouch& touch = touchProcessor->GetTouch(TouchIndex);
    DevPanel::Picture(Rect::Around(Flipped(touch.StartPosition), Vec2(CircleSize)), MoveControlsCircle.Picture);
    DevPanel::Picture(Rect::Around(Flipped(touch.Position), Vec2(HitSize)), MoveControlsHit.Picture);
}

void Stick::DescribeOwn(LayoutEntry& entry) {
    entry.Field("CircleSize", CircleSize);
    entry.Field("HitSize", HitSize);
    entry.Field("Sensitivity", Sensitivity);
    entry.Optional("MoveControlsCircle", MoveControlsCircle);
    entry.Optional("MoveControlsHit", MoveControlsHit);
}

void CameraPanel::GameUpdate() {
    const SimTouch* touch = DetectTouches();
    if (touch) cameraFilter.AddSample(touch->DeltaPosition * Sensitivity);
    // Without a finger the axes drop to zero at once instead of easing out through the filter.
    input = touch ? cameraFilter.GetValue() : Vec2();
}

void CameraPanel::DescribeOwn(LayoutEntry& entry) {
    entry.Field("SensitivityX", Sensitivity.x);
    entry.Field("SensitivityY", Sensitivity.y);
}

void Button::GameUpdate() {
    // Every record, as a stick picks: a press by the second finger counts while the first is lifted.
    for (const SimTouch& touch : touchProcessor->GetTouches()) {
        // Only a touch that starts inside counts, so a finger that slides in from outside doesn't
        // press the button.
        if (touch.Status != TouchStatus::Start || !ContainPoint(touch.StartPosition)) continue;
        Press();
        State = ButtonState::Begin;
        TouchIndex = touch.FingerId;
        startTouch = touch.StartPosition;
    }
    if (TouchIndex == NoTouch) {
        State = ButtonState::None;  // a release lasts one frame, whatever the other finger does
        // A toggle is left out because its pressed state has to outlast the touch.
        if (touchProcessor->GetActiveTouchCount() == 0 && !Toggle) Reset();
        return;
    }

    const SimTouch& touch = touchProcessor->GetTouch(TouchIndex);
    // Keeps Begin for the frame of the press. Start isn't among the held states below, so going on
    // would end the press at once.
    if (touch.Status == TouchStatus::Start) return;
    const bool isHeld = touch.Status == TouchStatus::Stationary || touch.Status == TouchStatus::Moving;
    if (touch.IsValid()) {
        State = isHeld ? ButtonState::Pressed : ButtonState::End;
        // Comes after the state is set, so that a drag can overrule Pressed as well as End.
        CheckForMove(touch.Position);
    }
    if (!isHeld) EndPress();
}

void Button::EndPress() {
    // Has to precede the loss of the index, through which IsHoldDrag finds the press time. Unless
    // HoldDrag is set, a press longer than HoldTimeout ends as None, and GetButtonUp doesn't
    // report it.
    if (!HoldDrag && IsHoldDrag()) State = ButtonState::None;
    TouchIndex = NoTouch;
    if (!Toggle) Reset();
}

void Button::CheckForMove(Vec2 touch) {
    // A drag of (3, 1) measures 10 and is tolerated; (4, 0) measures 16 and cancels the press.
    if (!InvalidateOnDrag || LengthSquared(touch - startTouch) <= DragToleranceSquared) return;
    State = ButtonState::None;
    pressed = false;
}

void Button::Press() {
    pressed = !Toggle || !pressed;
    OnTouchDown();
}

void Button::Reset() {
    pressed = false;
    OnTouchUp();
}

bool Button::IsHoldDrag() const {
    return TouchIndex != NoTouch && touchProcessor->GetTouch(TouchIndex).PressTime > HoldTimeout;
}

void Button::Draw() const {
    DevPanel::Picture(Area(), (pressed ? TexturePressed : TextureDefault).Picture);
}

void Button::DescribeOwn(LayoutEntry& entry) {
    entry.Field("Toggle", Toggle);
    entry.Field("HoldDrag", HoldDrag);
    entry.Field("HoldTimeout", HoldTimeout);
    entry.Optional("InvalidateOnDrag", InvalidateOnDrag);
    entry.Optional("TextureDefault", TextureDefault);
    entry.Optional("TexturePressed", TexturePressed);
}

void Gesture::Draw() const {
    constexpr float FontSize = 16;
    // The areas often coincide, so each kind has a line of its own.
    const auto line = static_cast<float>(static_cast<int>(Type()) - static_cast<int>(ControlType::Zoom));
    DevPanel::Box(Area(), Color::Black.WithAlpha(0.05f));
    // Zoom, Rotate and Pan are neighbours in ControlType, so `line` is 0, 1 or 2 and the captions
    // stand 6, 22 and 38 pixels below the area's top.
    DevPanel::Caption(Area().Min + Vec2(8, 6 + line * FontSize), fmt::format("{} area", EnumName(Type())), FontSize,
                      Active ? Color::Hex(0xffbe2e) : Color::White);
}

bool Gesture::FollowTwoFingers() {
    // Start positions are tested, so the fingers may leave the area later. Both indices are set or
    // cleared together, and Span needs them set.
    Active = std::ranges::all_of(touchProcessor->GetTouches(), [this](const SimTouch& touch) {
        return touch.IsValid() && ContainPoint(touch.StartPosition);
    });
    TouchIndex = Active ? 0 : NoTouch;
    TouchIndexAux = Active ? 1 : NoTouch;
    return Active;
}

Vec2 Gesture::Span() const {
    return touchProcessor->GetTouch(TouchIndexAux).Position - touchProcessor->GetTouch(TouchIndex).Position;
}

void Zoom::GameUpdate() {
    if (!FollowTwoFingers()) {
        ZoomDelta = lastDistance = 0;
        return;
    }
    const float distance = Length(Span());
    // The first frame of a pinch is compared with itself, so the zoom starts at zero instead of
    // jumping.
    if (lastDistance <= 0) lastDistance = distance;
    const float smoothed = Lerp(lastDistance, distance, Time::Delta() * FingerSmoothing);
    // Spreading the fingers gives a negative value: from 200 to 300 pixels in a frame of 0.02
    // seconds, the smoothed distance is 220 and the result -0.2 times the sensitivity.
    ZoomDelta = (lastDistance - smoothed) * ZoomPerPixel * (ReverseZoom ? -Sensitivity : Sensitivity);
    // Keeping the smoothed distance, not the measured one, leaves the remainder to the following
    // frames.
    lastDistance = smoothed;
}

void Zoom::DescribeOwn(LayoutEntry& entry) {
    Gesture::DescribeOwn(entry);
    entry.Field("ReverseZoom", ReverseZoom);
}

void Rotate::GameUpdate() {
    if (!FollowTwoFingers()) {
        RotateAngle = 0;
        lastVector.reset();
        return;
    }
    // In the first frame there is no earlier vector, so the span is compared with itself and the
    // twist is zero.
    const float twist = RadiansBetween(lastVector.value_or(Span()), Span());
    RotateAngle = Lerp(RotateAngle, Sensitivity * twist * TwistPerRadian, TwistSmoothing * Time::Delta());
    lastVector = Span();
}

void Pan::GameUpdate() {
    // Runs first and therefore counts by the previous frame's Active and Operating, which are
    // judged anew below.
    UpdateTimer();
    if (touchProcessor->GetActiveTouchCount() == 0) {
        Active = Operating = false;
        TouchIndex = TouchIndexAux = NoTouch;
        PanPosition = offset = {};
        return;
    }
    PickFingers();
    Active = TouchIndex != NoTouch || TouchIndexAux != NoTouch;
    if (!Active) return;

    const Vec2 point = touchProcessor->GetTouch(TouchIndex != NoTouch ? TouchIndex : TouchIndexAux).Position + offset;
    Operating = point != PanPosition;
    if (TouchIndex == NoTouch || TouchIndexAux == NoTouch) {
        // A single finger has no other to agree with, so the count is set at once instead of
        // building up.
        Operations = OperationsToPan;
    } else if (DoublePan) {
        JudgeTwoFingers();
    } else {
        Operations = 0;
    }
    PanPosition = point;
}

void Pan::UpdateTimer() {
    if (!Active) {
        OperationTimer = 0;
        Operations = 0;
        return;
    }
    OperationTimer += Time::Delta();
    // At 60 frames a second, steady motion adds about 60 and the timer takes away at most about
    // 10, so the count climbs only while the fingers keep moving.
    if (Operating) Operations = std::min(Operations + 1, MostOperations);
    if (OperationTimer > OperationLifetime) {
        OperationTimer = 0;
        Operations = std::max(Operations - 1, 0);
    }
    negTimeout -= Time::Delta();
    if (negTimeout > 0) Operations = 0;
}

void Pan::PickFingers() {
    const SimTouch& first = touchProcessor->GetTouch(0);
    const SimTouch& second = touchProcessor->GetTouch(1);
    if (first.Status == TouchStatus::End) {
        TouchIndex = NoTouch;
        // Keeps the pan point still when the first finger lifts: with the first at (100, 100) and
        // the second at (300, 100), the offset is (-200, 0), and the second finger plus the offset
        // is again (100, 100).
        if (TouchIndexAux != NoTouch) offset = first.Position - second.Position;
    }
    if (first.Status == TouchStatus::Start && ContainPoint(first.StartPosition)) {
        TouchIndex = 0;
        RestartFromFingers();
    }
    if (second.Status == TouchStatus::End) TouchIndexAux = NoTouch;
    if (second.Status == TouchStatus::Start && ContainPoint(first.StartPosition)) {
        TouchIndexAux = 1;
        start0 = first.Position;
        start1 = second.Position;
    }
}

void Pan::JudgeTwoFingers() {
    const Vec2 first = touchProcessor->GetTouch(0).Position;
    const Vec2 second = touchProcessor->GetTouch(1).Position;
    if (negTimeout > 0) {
        RestartFromFingers();
    } else {
        start0 = Lerp(start0, first, Time::Delta() * FingerSmoothing);
        start1 = Lerp(start1, second, Time::Delta() * FingerSmoothing);
        if (offset != Vec2()) offset = start0 - start1;
    }
    // The start points trail behind the fingers, so each difference shows a recent direction.
    // Motions 30 degrees apart give 0.87 and pass, 45 degrees give 0.71 and stop the count from
    // growing, and opposite ones also block panning for a second.
    const float agreement = Dot(Normalized(first - start0), Normalized(second - start1));
    if (agreement < ParallelDot) Operating = false;
    if (agreement < 0) negTimeout = PinchBlockSeconds;
    // With the count used up, the trailing points jump to the fingers, so old motion doesn't weigh
    // on the next judgement.
    if (Operations == 0) RestartFromFingers();
}

void Pan::RestartFromFingers() {
    start0 = touchProcessor->GetTouch(0).Position;
    start1 = touchProcessor->GetTouch(1).Position;
    offset = {};
}

void Pan::DescribeOwn(LayoutEntry& entry) {
    Gesture::DescribeOwn(entry);
    entry.Field("DoublePan", DoublePan);
}

}  // namespace game::kit
