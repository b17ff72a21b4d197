/*
 * Turns pointer events into clicks, checked marks, slider values and scroll offsets. Buttons and
 * toggles answer clicks only while active and interactable, and raise the shared click event
 * before their own. Slider changes pass through one setter that clamps, redraws and then notifies;
 * scrolling passes through one that clamps to the distance the content can move. A drag also
 * measures a speed, which the late frame slows and carries on as a fling.
 */
#include "engine/gui/Widgets.h"

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Event<>& Pressable::AnyClicked() {
    static PerRun<Event<>> event;
    return *event;
}

void Pressable::OnSwitchedOff() {
    pressCount = 0;
    hovered = false;
}

void Button::Click() {
    if (!IsActive() || !Interactable) return;
    AnyClicked()();
    Clicked();
}

Ref<Image> Button::GetImage() const {
    return Object().Find<Image>();
}

// Toggle

void Toggle::SetChecked(bool checked) {
    if (std::exchange(isChecked, checked) == checked) return;
    ShowMarks();
    Changed(checked);
}

void Toggle::OnPointerClick(const PointerPtr&) {
    if (!IsActive() || !Interactable) return;
    AnyClicked()();
    SetChecked(!isChecked);
}

void Toggle::ShowMarks() {
    if (OnMark) OnMark->SetOn(isChecked);
    if (OffMark) OffMark->SetOn(!isChecked);
}

// Slider

void Slider::SetValue(float newValue) {
    // Clamping comes after rounding, so a fractional bound wins: in a range of 0 to 2.5, 2.7
    // rounds to 3 and ends at 2.5.
    newValue = std::isnan(newValue) ? min : Clamp(WholeNumbers ? Round(newValue) : newValue, min, max);
    const bool changed = std::exchange(value, newValue) != newValue;
    // Runs even for an unchanged value, since SetRange comes through here: 5 is half of 0 to 10
    // but a quarter of 0 to 20.
    ShowValue();
    if (changed) Changed(value);
}

void Slider::SetRange(float newMin, float newMax) {
    min = newMin;
    max = newMax;
    SetValue(value);
}

void Slider::OnPointerDown(const PointerPtr& pointer) {
    Pressable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerPtr& pointer) {
    if (!Interactable) return;
    const SceneObject& trackObject = Handle ? *Handle->Object().Parent() : Object();
    const Rect track = trackObject.Find<RectTransform>()->ScreenRect();
    SetValue(Lerp(min, max, InverseLerp(track.Min.x, track.Max.x, pointer->Position.x)));
}

void Slider::ShowValue() {
    const float share = InverseLerp(min, max, value);
    if (FillRect) FillRect->AnchorMax.x = share;
    if (Handle) Handle->AnchorMin.x = Handle->AnchorMax.x = share;
}

// ScrollView

float ScrollView::Travel() const {
    return std::max(Content->Size()[MainAxis()] - Object().Find<RectTransform>()->Size()[MainAxis()], 0.f);
}

float ScrollView::Offset() const {
    return Horizontal ? -Content->AnchoredPosition().x : Content->AnchoredPosition().y;
}

void ScrollView::SetOffset(float offset) {
    offset = Clamp(offset, 0, Travel());
    Content->SetAnchoredPosition(Horizontal ? Vec2(-offset, 0) : Vec2(0, offset));
}

float ScrollView::Progress() const {
    return InverseLerp(0, Travel(), Offset());
}

void ScrollView::SetProgress(float progress) {
    // Travel reads the content's size, so the layout comes first, or progress 1 would lead to the
    // old end.
    Layout::Fit(*Content);
    speed = 0;
    SetOffset(progress * Travel());
}

void ScrollView::Scroll(float wheelNotches) {
    constexpr float UnitsPerNotch = 110;
    speed = 0;
    SetOffset(Offset() - wheelNotches * UnitsPerNotch);
}

void ScrollView::OnDrag(const PointerPtr& pointer) {
    const float moved = (Horizontal ? -pointer->Delta.x : pointer->Delta.y) / Canvas::Scale();
    SetOffset(Offset() + moved);
    if (Time::RealDelta() > 0) speed = Lerp(speed, moved / Time::RealDelta(), 0.5f);
}

void ScrollView::OnSwitchedOff() {
    dragging = false;
    speed = 0;
}

void ScrollView::OnLateFrame() {
    constexpr float FlingFriction = 4, HeldFriction = 20;  // per second
    // The exponential slows a fling alike at any frame rate. While held, the speed only fades, so
    // a finger that rests before lifting flings little: a quarter of a second leaves e^-5 of it,
    // under 1%.
    speed *= std::exp(-(dragging ? HeldFriction : FlingFriction) * Time::RealDelta());
    SetOffset(Offset() + (dragging ? 0 : speed * Time::RealDelta()));
    if (Thumb) ShowThumb();
}

void ScrollView::ShowThumb() {
    const float travel = Travel();
    Thumb->Object().SetOn(travel > 0);
    if (travel <= 0) return;
    const float hidden = travel / Content->Size()[MainAxis()];
    // Anchors count from the bottom, so a vertical thumb starts at the top: content of 400 in a
    // view of 100 hides 0.75, and at progress 0 the thumb spans 0.75 to 1.
    const float before = hidden * (Horizontal ? Progress() : 1 - Progress());
    Thumb->AnchorMin[MainAxis()] = before;
    Thumb->AnchorMax[MainAxis()] = before + 1 - hidden;
}

}  // namespace engine
