/*
 * Turns the motion of a held finger into axis values once a frame. PadStroke keeps the finger and
 * the point that motion is measured from; TouchPad sends its delta on directly, while JoyPad falls
 * back to the stick's deflection when the delta is zero.
 */
#include "ui/controls/TouchPad.h"

#include "engine/Engine.h"

namespace game {

void PadStroke::Begin(PointerPtr pointer, ControlStyle style) {
    pointerData = std::move(pointer);
    // Absolute keeps the origin that the owner has set.
    if (style != ControlStyle::Absolute) OnDownPosition = previousTouchPos = Position();
}

Vec2 PadStroke::NextDelta(ControlStyle style) {
    // Moving the origin to the last position leaves only the motion since the previous call.
    if (style == ControlStyle::Look || style == ControlStyle::Swipe) OnDownPosition = previousTouchPos;
    previousTouchPos = Position();
    const Vec2 moved = Position() - OnDownPosition;
    return style == ControlStyle::Look ? moved / std::max(App::ScreenSize().x, App::ScreenSize().y) : Normalized(moved);
}

void TouchPad::OnFrame() {
    if (stroke.IsDragging()) SetAxes(stroke.NextDelta(ControlType) * Sensitivity);
}

void TouchPad::Reset() {
    stroke.End();
    SetAxes({});
}

void JoyPad::OnPointerDown(const PointerPtr& pointer) {
    Reset();
    if (!pointer) return;
    // Read after Reset has put the thumb back and before MoveStickTo takes it away.
    stroke.OnDownPosition = Vec2(Thumb->Position());
    stroke.Begin(pointer, PadControlStyle);
    MoveStickTo(pointer->Position);
}

void JoyPad::OnFrame() {
    if (!stroke.IsDragging() || (!UseJoy && !UsePad)) return;
    const Vec2 offset = PutThumbAt(AlongUsedAxes(stroke.Position(), Vec2(Base->Position())));
    TrailBase(offset);
    Vec2 delta = UsePad ? stroke.NextDelta(PadControlStyle) : Vec2();
    if (UseJoy && delta == Vec2()) delta = Vec2(StickValue(offset.x), StickValue(offset.y)) * JoySensitivity;
    SetAxes(delta * Multipler);
}

void JoyPad::TrailBase(Vec2 offset) {
    const float range = static_cast<float>(MovementRange);
    const Vec2 screen = Canvas::Size();
    const Vec2 base = Vec2(Thumb->LocalPosition()) - ClampLength(offset, range);
    // X runs negative from the right edge: with a width of 1920 and a range of 100, the base stays
    // between -1820 and -100.
    Base->SetLocalPosition({Clamp(base.x, range - screen.x, -range), Clamp(base.y, range, screen.y - range), 0});
}

float JoyPad::StickValue(float offset) const {
    if (JoySensitivityLimit < 0 || JoySensitivityLimit >= 1 || MovementRange <= 0) return 0;
    // With a limit of 0.2 and a range of 100, an offset of 60 gives (0.6 - 0.2) / 0.8 = 0.5.
    return Sign(offset) * InverseLerp(JoySensitivityLimit, 1, std::abs(offset) / MovementRange);
}

void JoyPad::Reset() {
    RestoreStick();
    stroke.End();
    SetAxes({});
}

}  // namespace game
