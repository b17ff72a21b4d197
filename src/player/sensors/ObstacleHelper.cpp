#include "player/sensors/ObstacleHelper.h"

#include "core/developer/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"

namespace game::ObstacleHelper {
namespace {

constexpr float KneeHeight = 0.5f;
constexpr float SteepestNormalY = 0.2f;  ///< a face that leans back more than this is a slope
constexpr float TopProbeDepth = 0.25f;   ///< how far behind the face the top is looked for

/// For the developer: where a vault looked.
void ShowSearch(Vec3 from, Vec3 direction, float length) {
    constexpr Color Yellow{1, 0.92f, 0.016f, 1};
    constexpr float ShownSeconds = 1;
    if (App::IsDeveloper()) DebugDraw::Ray(from, from + direction * length, Yellow, ShownSeconds);
}

}  // namespace

Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask) {
    const Vec3 knee = pos + Axis::Up * KneeHeight;
    const auto hits = Physics::RaycastAll(knee, dir, maxDistance, layerMask, Triggers::Ignore);
    ShowSearch(knee, dir, maxDistance);
    const auto face = std::ranges::find_if(hits, [](const RaycastHit& hit) { return hit.Normal.y < SteepestNormalY; });
    if (face == hits.end()) return {};

    const Vec3 above = face->Point + dir * TopProbeDepth + Axis::Up * maxHeight;
    ShowSearch(above, Axis::Down, maxHeight);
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
