#pragma once

#include "core/Game.h"

namespace game {
class MaterialModifier;
}

namespace game::content {

/// Adds what moves about the landmarks, the poster cases, and the viewpoints that widen the camera.
void AddSights(MaterialModifier& nightLights);

}  // namespace game::content
