/*
 * Turns finger positions into axis values. AxisControl registers the axes while it is on and
 * passes values to them; Joystick derives a value from the thumb's offset from its base, and Wheel
 * from the angle it has been turned by. Both report through SetAxes, and both put their images
 * back from a remembered position when let go.
 */
#include "ui/controls/Joystick.h"

#include "core/session/GameManager.h"

namespace game {

void AxisControl::OnSwitchedOn() {
    if (AxesToUse != AxisOption::OnlyVertical) horizontal.Register(HorizontalAxisName, Keys);
    if (AxesToUse != AxisOption::OnlyHorizontal) vertical.Register(VerticalAxisName, Keys);
}

void AxisControl::OnSwitchedOff() {
    // Zeroes the axes while they are still registered; afterwards the value would have nowhere to
    // go.
    Reset();
    horizontal.Unregister();
    vertical.Unregister();
}

void AxisControl::SetAxes(Vec2 value) {
    horizontal.Set(value.x);
    vertical.Set(value.y);
}

Vec2 AxisControl::AlongUsedAxes(Vec2 wanted, Vec2 rest) const {
    return {AxesToUse == AxisOption::OnlyVertical ? rest.x : wanted.x,
            AxesToUse == AxisOption::OnlyHorizontal ? rest.y : wanted.y};
}

// StickParts

void StickParts::RememberRest() {
    // Only the first touch records the positions; a later one might find the parts already
    // displaced.
    if (startPositions) return;
    startPositions = {Thumb->Find<RectTransform>()->AnchoredPosition(),
                      Base->Find<RectTransform>()->AnchoredPosition()};
}

void StickParts::MoveStickTo(Vec2 screenPoint) {
    PutThumbAt(screenPoint);
    Base->SetPosition(Vec3(screenPoint, 0));
}

Vec2 StickParts::PutThumbAt(Vec2 screenPoint) {
    RememberRest();
    Thumb->SetPosition(Vec3(screenPoint, 0));
    // Local positions can be subtracted because both parts have one parent.
    return Vec2(Thumb->LocalPosition() - Base->LocalPosition());
}

void StickParts::RestoreStick() {
    if (!startPositions || !Thumb || !Base) return;
    Thumb->Find<RectTransform>()->SetAnchoredPosition(startPositions->first);
    Base->Find<RectTransform>()->SetAnchoredPosition(startPositions->second);
}

// Joystick

void Joystick::OnPointerDown(const PointerPtr& pointer) {
    if (StaticPosition) {
        OnDrag(pointer);
    } else {
        // Thumb and base meet under the finger, so the deflection starts from zero at the first
        // drag.
        MoveStickTo(pointer->Position);
    }
}

void Joystick::OnDrag(const PointerPtr& pointer) {
    const float range = static_cast<float>(MovementRange);
    const Vec2 offset = PutThumbAt(AlongUsedAxes(pointer->Position, Vec2(Base->Position())));
    Thumb->SetLocalPosition(Base->LocalPosition() + Vec3(ClampLength(offset, range), 0));

    // The value is limited per axis, unlike the thumb. With a range of 100, an offset of (150, 50)
    // puts the thumb at about (95, 32) but gives shares of (1, 0.5).
    const Vec2 raw = glm::clamp(offset, -range, range);
    const Vec2 share = raw / range;
    const auto respond = [this](float value) { return Sign(value) * InputModefaer(std::abs(value)); };
    const Vec2 mapped{respond(share.x), respond(share.y)};
    SetAxes(mapped);
    if (DebugLog && GameManager::ShowDebugs) {
        Log::Info("({}, {})", raw.x, raw.y);
        Log::Info("({:.3f}, {:.3f}) -> ({:.3f}, {:.3f})", share.x, share.y, mapped.x, mapped.y);
    }
}

void Joystick::Reset() {
    RestoreStick();
    SetAxes({});
}

// Wheel

void Wheel::OnPointerDown(const PointerPtr& pointer) {
    // Undoes an earlier hold first, so that the position saved next is the resting one and not a
    // shifted one.
    LetGo();
    wheelStartPos = WheelImage->AnchoredPosition();
    const Rect rim = WheelImage->ScreenRect();
    const Vec2 outwards = Normalized(pointer->Position - rim.Center());
    // Places the wheel half its height behind the finger, which brings the rim under it.
    WheelImage->Object().SetPosition(Vec3(pointer->Position - outwards * rim.Size().y / 2.f, 0));
    OnDrag(pointer);
}

void Wheel::OnDrag(const PointerPtr& pointer) {
    constexpr float LargestStep = 90;  // the arctangent jumps by 180 degrees at the top and the bottom
    const Vec2 spoke = pointer->Position - Vec2(WheelImage->Object().Position());
    if (IsZero(spoke)) return;
    const float angle = std::atan(spoke.y / spoke.x) * RadToDeg;
    // The first drag of a hold has no earlier angle, so its step is 0. Going from 85 to 95 degrees
    // reads as 85 to -85: the step of -170 is dropped, but -85 is kept for the next one.
    const float step = angle - std::exchange(fingerAngle, angle).value_or(angle);
    if (std::abs(step) <= LargestStep)
        SetAngle(Clamp(currWheelAngle + step, -MaxMinRotationAngle, MaxMinRotationAngle));
}

void Wheel::OnPhysicsStep() {
    constexpr float Centred = 0.05f;  // degrees; an axis that never reached 0 would shut the keys out
    if (!fingerAngle && currWheelAngle != 0) {
        // With a smoothness of 1 and a step of 0.02 s, 100 degrees become 98.
        const float angle = Lerp(currWheelAngle, 0, Time::Delta() * WheelMoveSmoothness);
        SetAngle(std::abs(angle) < Centred ? 0 : angle);
    }
    WheelImage->Object().SetLocalEulerAngles({0, 0, currWheelAngle});
}

void Wheel::SetAngle(float degrees) {
    currWheelAngle = degrees;
    // At a maximum of 540, an angle of 270 gives 0.5, or -0.5 if clockwise is positive.
    SetAxes({(ClockwiseIsPositive ? -degrees : degrees) / MaxMinRotationAngle, 0});
}

void Wheel::LetGo() {
    fingerAngle.reset();
    if (wheelStartPos && WheelImage) WheelImage->SetAnchoredPosition(*wheelStartPos);
    wheelStartPos.reset();
}

void Wheel::Reset() {
    LetGo();
    SetAngle(0);
}

}  // namespace game
