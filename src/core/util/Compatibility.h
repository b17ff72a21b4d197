#pragma once

#include "core/util/Debug.h"
#include "engine/input/Devices.h"

/// The object and cursor operations that the camera and input code stand on.
namespace game::Compatibility {

using Debug::Destroy;
using Debug::EnableCollider;
using Debug::IsActive;
using Debug::SetActive;
using Debug::SetActiveRecursively;
using Debug::SetVisible;

inline void SetCursorVisible(bool status) {
    Mouse::SetVisible(status);
}

// It really locks: the cursor lock calls it for that, and a lock that did nothing would leave the mouse free in play.
inline void LockCursor(bool status) {
    Mouse::SetLocked(status);
}

inline bool IsCursorLocked() {
    return Mouse::IsLocked();
}

}  // namespace game::Compatibility
