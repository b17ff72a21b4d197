/*
 * Follows the player's input device frame by frame. MouseCapture recomputes the cursor lock from
 * scratch, so any one reason to free the mouse is enough; DeviceFade picks one of two alphas and
 * moves its group towards it.
 */
#include "ui/controls/MouseCapture.h"

#include "camera/input/CursorLocking.h"
#include "engine/gui/DevPanel.h"
#include "engine/gui/Graphic.h"
#include "engine/input/VirtualInput.h"

namespace game {

void MouseCapture::OnStart() {
    cursor = SceneObject::FindInScene<CursorLocking>();
    if (!cursor) cursor = Object().Add<CursorLocking>();
}

void MouseCapture::OnFrame() {
    const bool playing = VirtualInput::HasControl("Horizontal_R") && Time::Scale() > 0;
    cursor->LockCursor = playing && !Touches::InUse() && !NeedsPointer::Any() && !DevPanel::IsShowing();
}

float DeviceFade::WantedAlpha() const {
    return Touches::InUse() ? alphaWithFingers : alphaWithKeys;
}

void DeviceFade::OnSwitchedOn() {
    group = Object().FindOrAdd<Group>();
    // Starts at the wanted alpha, so only a later change of device fades.
    group->Alpha = restingAlpha = WantedAlpha();
    isAtRest = true;
}

void DeviceFade::OnFrame() {
    constexpr float FadePerSecond = 5;
    const float wanted = WantedAlpha();
    if (isAtRest && wanted == restingAlpha) return;
    // In real time, a full fade from 0 to 1 takes 0.2 s.
    group->Alpha = MoveTowards(group->Alpha, wanted, FadePerSecond * Time::RealDelta());
    isAtRest = group->Alpha == wanted;
    restingAlpha = wanted;
}

}  // namespace game
