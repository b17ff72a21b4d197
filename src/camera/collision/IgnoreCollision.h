#pragma once

#include "camera/modes/Modes.h"
#include "core/Game.h"

namespace game {

/// The camera passes through the colliders of this object.
class IgnoreCollision : public Component {
public:
    std::vector<Modes::Type> NeededCameraMods;  ///< the modes in which it does; empty: all

    bool IsWorkingForCurrentCamera() const;
};

/// The camera passes through the colliders of this object, and fades its mesh while it is in the way.
class TransparentCollision : public Component {};

}  // namespace game
