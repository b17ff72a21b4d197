#include "player/sensors/ObstacleHelper.h"

#include "engine/physics/Physics.h"

namespace game::ObstacleHelper {
namespace {

constexpr float KneeHeight = 0.5f;
constexpr float SteepestNormalY = 0.2f;  ///< a face that leans back more than this is a slope
constexpr float TopProbeDepth = 0.25f;   ///< how far behind the face the top is looked for

}  // namespace

Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    const auto hits = Physics::RaycastAll(pos + Axis::Up * KneeHeight, dir, maxDistance, layerMask, Triggers::Ignore);
    const auto face = std::ranges::find_if(hits, [](const RaycastHit& hit) { return hit.Normal.y < SteepestNormalY; });
    if (face == hits.end()) return {};

    const Vec3 above = face->Point + dir * TopProbeDepth + Axis::Up * maxHeight;
    const auto top = Physics::Raycast(above, Axis::Down, maxHeight, ~MaskOf({Layer::CameraOnly}), Triggers::Ignore);
    if (!top) return {};
    return {GetType(pos, top->Point), top->Point, face->Normal, top->Distance, face->Distance};
}

ObstacleType GetType(Vec3 ground, Vec3 wall) {
    constexpr float Clearance = 0.01f;  // or the ray may strike the very surface that it starts on
    if (Physics::Raycast(wall + Axis::Up * Clearance, Axis::Up, HeightCharacter - Clearance, Layer::Tangible,
                         Triggers::Ignore)) {
        return ObstacleType::None;
    }
    const float height = wall.y - ground.y;
    if (height < HeightObstacleLow) return ObstacleType::ObstacleLow;
    if (height < HeightObstacleMid) return ObstacleType::ObstacleMedium;
    return height < HeightObstacleHigh ? ObstacleType::ObstacleHigh : ObstacleType::None;
}

}  // namespace game::ObstacleHelper
