/*
 * Applies the wanted cursor state again in each frame, with the keys changing that state through
 * the same Apply.
 */
#include "camera/input/CursorLocking.h"

#include "core/util/Compatibility.h"

namespace game {

void CursorLocking::OnFrame() {
    Apply(LockCursor);
    IsLocked = Compatibility::IsCursorLocked();
    if (Keys::WentDown(LockKey)) Apply(true);
    // Checked last, so unlocking wins if both keys go down in one frame.
    if (Keys::WentDown(UnlockKey)) Apply(false);
}

void CursorLocking::OnDestroy() {
    Apply(false);
    IsLocked = false;
}

void CursorLocking::Apply(bool locked) {
    LockCursor = locked;
    Compatibility::LockCursor(locked);
    Compatibility::SetCursorVisible(!locked);
}

}  // namespace game
