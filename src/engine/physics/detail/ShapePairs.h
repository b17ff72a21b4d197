#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

namespace engine::physics {

/// Gives the dispatcher our own contact algorithms for the pairs of shapes that a crowd meets most and that Bullet
/// would leave to its general iteration: a character's capsule against a box. They keep their points in a persistent
/// manifold the way Bullet's own algorithms do.
void AddShapePairAlgorithms(btCollisionDispatcher& dispatcher);

}  // namespace engine::physics
