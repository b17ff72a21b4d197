// What the kick and the rope do alike to the things that they are about to throw.
#pragma once

#include "core/Game.h"

namespace engine {
class Body;
}

namespace game {

class HitEntity;

/// The body of the hips that a ragdoll's bone hangs from. Empty for anything else.
Ref<Body> HipsAbove(Ref<SceneObject> bone);

/// Releases a car's brakes, or throws a motorcycle's rider off and lets it topple.
void Unsettle(Body& vehicle, Ref<HitEntity> disturber);

}  // namespace game
