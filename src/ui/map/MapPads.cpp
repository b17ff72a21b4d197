#include "ui/map/MapPads.h"

#include "engine/render/Camera.h"
#include "ui/map/MiniMap.h"

namespace game {

void TouchPadForUserMark::OnPointerUp(const PointerPtr& pointer) {
    const Rect view = MainRect->ScreenRect();
    const Vec2 metres =
        (pointer->Position - view.Center()) / view.Size() * (2 * miniMap->MiniMapCamera->OrthographicSize);
    const Vec3 offset(metres.x, 0, metres.y);
    if (!isDrag) miniMap->LocateUserMark(offset);
    miniMap->MarkOnClick(offset);
    // The other finger of a pinch is still down, and must not set a waypoint when it lifts.
    if (Touches::All().size() < 2) isDrag = false;
}

void ZoomPinch::OnFrame() {
    const std::vector<Touch>& fingers = Touches::All();
    if (!touching || fingers.size() != 2) return zoomAxis.Set(0);
    const Vec2 span = fingers[0].Position - fingers[1].Position;
    zoomAxis.Set(Length(span - (fingers[0].Delta - fingers[1].Delta)) - Length(span));
}

}  // namespace game
