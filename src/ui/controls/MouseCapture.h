#pragma once

#include "core/Game.h"

namespace engine {
class Group;
}

namespace game {

class CursorLocking;

/// Captures the mouse while a look pad is on and the game runs, and frees it otherwise.
class MouseCapture : public Component {
    void OnStart() override;
    void OnFrame() override;

    Ref<CursorLocking> cursor;
};

/// Keeps the mouse free while it is active: for what waits for a click without pausing the game or hiding the controls.
class NeedsPointer : public Component {
public:
    static bool Any() { return activeCount > 0; }

private:
    void OnSwitchedOn() override { ++*activeCount; }
    void OnSwitchedOff() override { --*activeCount; }

    static inline PerRun<int> activeCount;
};

/// Fades its element by what the player is using: sticks show for fingers, key hints for the keyboard.
class DeviceFade : public Component {
public:
    DeviceFade(float withFingers, float withKeys) : alphaWithFingers(withFingers), alphaWithKeys(withKeys) {}

private:
    void OnSwitchedOn() override;
    void OnFrame() override;
    float WantedAlpha() const;

    float alphaWithFingers, alphaWithKeys;
    Ref<Group> group;
    // Nothing else writes the group's alpha: once it has come to rest, it stays until the wanted alpha changes, and
    // the group need not be fetched in every frame to find that out.
    bool isAtRest = false;  ///< the alpha is `restingAlpha`
    float restingAlpha = 0;
};

}  // namespace game
