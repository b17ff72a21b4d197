#pragma once

#include "core/Game.h"
#include "engine/input/Devices.h"

namespace game {

/// Keeps the mouse cursor locked and hidden, or free and shown.
class CursorLocking : public Component {
public:
    bool LockCursor = false;  ///< the wanted state; applied every frame
    Key LockKey = Key::None;
    Key UnlockKey = Key::None;

    /// As of this frame's check; a change shows in the next frame.
    static inline PerRun<bool> IsLocked;

    /// Both need a `CursorLocking` in the scene.
    static void Lock() { instance->Apply(true); }
    static void Unlock() { instance->Apply(false); }

private:
    void OnCreate() override { instance = this; }
    void OnFrame() override;
    /// The next scene may have nobody to free the cursor.
    void OnDestroy() override;
    void Apply(bool locked);

    static inline Ref<CursorLocking> instance;
};

}  // namespace game
