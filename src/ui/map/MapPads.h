#pragma once

#include "core/Game.h"
#include "engine/gui/Pointer.h"
#include "engine/gui/RectTransform.h"
#include "engine/input/VirtualInput.h"

namespace game {

class MiniMap;

/// Turns a tap on the full-screen map into a waypoint, or into a click on a mark.
class TouchPadForUserMark : public Component, public PressHandler, public DragHandler {
public:
    Ref<RectTransform> MainRect;  ///< the map's view
    Ref<MiniMap> miniMap;

    void OnPointerDown(const PointerPtr&) override { isDrag = false; }
    void OnDrag(const PointerPtr&) override { isDrag = true; }
    void OnPointerUp(const PointerPtr& pointer) override;

private:
    bool isDrag = false;
};

/// Feeds an axis with the pixels by which two fingers have closed in this frame.
class ZoomPinch : public Component, public PressHandler {
public:
    std::string AxisName = "MapZoom";

    void OnPointerDown(const PointerPtr&) override { touching = true; }
    void OnPointerUp(const PointerPtr&) override { touching = false; }

private:
    /// Before the map reads the axis.
    int Priority() const override { return -1; }
    void OnSwitchedOn() override { zoomAxis.Register(AxisName); }
    void OnSwitchedOff() override { zoomAxis.Unregister(); }
    void OnFrame() override;

    VirtualControl zoomAxis;
    bool touching = false;
};

}  // namespace game
