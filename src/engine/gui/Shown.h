#pragma once

// Private to the screens.

#include <vector>

#include "engine/gui/Graphic.h"

namespace engine {

/// A graphic that is on, with what it takes over from the elements above it.
struct Shown {
    const Graphic* What = nullptr;
    Rect Local;  ///< about its pivot
    Rect Clip;   ///< pixels
    float ClipRadius = 0;
    float Alpha = 1;
    float Light = 0;  ///< towards white above 0, towards black below
    float Grey = 0;   ///< towards its own grey
    bool BlocksPointer = true;

    Vec2 Center() const;
    bool Covers(Vec2 pixel) const;

    /// Back to front. The pointers hold until the end of the frame.
    static std::vector<Shown> All();
};

}  // namespace engine
