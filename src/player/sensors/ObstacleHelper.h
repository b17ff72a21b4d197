#pragma once

#include "core/Game.h"

namespace game {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint;      ///< on its top
    Vec3 WallNormal;     ///< of its face
    float Height = 0;    ///< how far the search came down to reach `WallPoint`; not the obstacle's height
    float Distance = 0;  ///< to its face
};

/// Finds what a character could vault onto.
namespace ObstacleHelper {

inline constexpr float HeightObstacleLow = 1;
inline constexpr float HeightObstacleMid = 1.5f;
inline constexpr float HeightObstacleHigh = 3;
inline constexpr float HeightCharacter = 2;

/// `pos` is at the character's feet.
Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask);
/// By the height of `wall` above `ground`; `None` where there is no room to stand on it.
ObstacleType GetType(Vec3 ground, Vec3 wall);

}  // namespace ObstacleHelper
}  // namespace game
