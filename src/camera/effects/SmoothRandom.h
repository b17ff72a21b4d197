#pragma once

#include "core/Game.h"

namespace game {

class SmoothRandom {
public:
    /// Three values that wander with game time, mostly within ±0.25. A speed of 100 is about one swing a second.
    static Vec3 GetVector3(float speed);
};

}  // namespace game
