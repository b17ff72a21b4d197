#pragma once

#include "engine/base/Event.h"
#include "engine/gui/Graphic.h"
#include "engine/gui/Pointer.h"

namespace engine {

/// How a `Pressable` that is not interactable is drawn, with all that it holds.
struct DisabledLook {
    float Grey = 0;  ///< 1 takes all colour out
    float Alpha = 0.45f;
};

/// An element that answers the pointer: it is drawn lighter under the mouse, darker while pressed and greyed out while
/// it is not interactable.
class Pressable : public Component, public PressHandler {
public:
    /// The same for every one, so that whatever cannot be pressed looks so alike. The screens' theme sets it.
    static inline DisabledLook Disabled;

    bool Interactable = true;

    bool IsHovered() const { return hovered; }
    bool IsPressed() const { return pressCount > 0; }

    void OnPointerDown(const PointerPtr&) override { ++pressCount; }
    void OnPointerUp(const PointerPtr&) override { pressCount = std::max(pressCount - 1, 0); }
    void OnPointerEnter(const PointerPtr&) override { hovered = true; }
    void OnPointerExit(const PointerPtr&) override { hovered = false; }

    /// Raised when the player clicks any button or toggle: for the click sound.
    static Event<>& AnyClicked();

protected:
    void OnSwitchedOff() override;

private:
    int pressCount = 0;
    bool hovered = false;
};

class Button final : public Pressable {
public:
    Event<> Clicked;

    /// As the player would: nothing unless it is active and interactable.
    void Click();
    void OnPointerClick(const PointerPtr&) override { Click(); }
    /// The image on the same object.
    Ref<Image> GetImage() const;
};

class Toggle final : public Pressable {
public:
    Ref<SceneObject> OnMark, OffMark;  ///< either may be empty
    Event<bool> Changed;

    /// Notifies only of a change.
    void SetChecked(bool checked);
    void OnPointerClick(const PointerPtr&) override;

private:
    void OnCreate() override { ShowMarks(); }
    void ShowMarks();

    bool isChecked = false;
};

/// A horizontal slider; with no graphic that blocks the pointer, a bar.
class Slider final : public Pressable, public DragHandler {
public:
    Ref<RectTransform> FillRect;  ///< its right anchor follows the value
    Ref<RectTransform> Handle;    ///< both anchors follow the value
    bool WholeNumbers = false;
    Event<float> Changed;

    float Value() const { return value; }
    /// Clamps, and notifies only of a change.
    void SetValue(float newValue);
    float Min() const { return min; }
    float Max() const { return max; }
    void SetRange(float newMin, float newMax);
    void SetMax(float newMax) { SetRange(min, newMax); }

    void OnPointerDown(const PointerPtr& pointer) override;
    void OnDrag(const PointerPtr& pointer) override;
    bool WaitsForClearDrag() const override { return false; }

private:
    void OnCreate() override { ShowValue(); }
    void ShowValue();

    float min = 0, max = 1, value = 0;
};

/// Moves `Content`, a child anchored at the top left, behind the element's rectangle: by drag, fling and mouse wheel.
class ScrollView final : public Component, public DragHandler {
public:
    Ref<RectTransform> Content;
    bool Horizontal = false;   ///< else vertical
    Ref<RectTransform> Thumb;  ///< optional: spans the visible share of its parent, and hides when all is visible

    /// 0 at the start (left or top), 1 at the end.
    float Progress() const;
    /// Holds from this frame's layout on, so it may be set right after filling the content.
    void SetProgress(float progress);
    void Scroll(float wheelNotches);

    void OnBeginDrag(const PointerPtr&) override { dragging = true; }
    void OnDrag(const PointerPtr& pointer) override;
    void OnEndDrag(const PointerPtr&) override { dragging = false; }

private:
    void OnSwitchedOff() override;
    void OnLateFrame() override;
    int MainAxis() const { return Horizontal ? 0 : 1; }
    /// How far the content can move, and has moved, in units.
    float Travel() const;
    float Offset() const;
    void SetOffset(float offset);
    void ShowThumb();

    float speed = 0;  ///< units a second
    bool dragging = false;
};

}  // namespace engine
