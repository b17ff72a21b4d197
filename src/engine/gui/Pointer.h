#pragma once

#include <memory>

#include "engine/math/Math.h"

namespace engine {

/// A finger or the mouse. The record stays current for as long as the press lasts, so a handler may keep it.
struct Pointer {
    int Id = 0;     ///< the finger's; negative for the mouse
    Vec2 Position;  ///< pixels from the bottom left
    Vec2 Delta;     ///< in this frame
    Vec2 PressPosition;
};
using PointerPtr = std::shared_ptr<const Pointer>;

/// A component that takes presses. They go to the nearest element with an active one at or above the graphic that was
/// hit, and stay with it until the release, wherever the pointer goes.
class PressHandler {
public:
    virtual void OnPointerDown(const PointerPtr&) {}
    virtual void OnPointerUp(const PointerPtr&) {}
    /// After a release over the pressed element.
    virtual void OnPointerClick(const PointerPtr&) {}
    virtual void OnPointerEnter(const PointerPtr&) {}
    virtual void OnPointerExit(const PointerPtr&) {}

protected:
    ~PressHandler() = default;
};

/// A component that takes drags, found in the same way. A drag that begins on another element than the pressed one (a
/// list under its button) releases the press without a click.
class DragHandler {
public:
    virtual void OnBeginDrag(const PointerPtr&) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(const PointerPtr&) {}
    virtual void OnEndDrag(const PointerPtr&) {}
    /// False lets the drag begin at the first pixel, as a stick needs.
    virtual bool WaitsForClearDrag() const { return true; }

protected:
    ~DragHandler() = default;
};

}  // namespace engine
