#pragma once

#include "core/Game.h"
#include "core/stored/StoredFields.h"

#include <limits>
#include <vector>

namespace game {

struct RoadPoint;

struct RoadLink {
    RoadPoint* Link = nullptr;
    float SpacerLineWidth = 0;  ///< metres of divider between the centre line and the first lane

    STORED_FIELDS("Game.Traffic.RoadLink", Link, SpacerLineWidth)
};

/// A point of the road graph or of the sidewalk graph. Its RoadGraph owns it.
struct RoadPoint {
    static constexpr float NoSpeedLimit = std::numeric_limits<float>::max();

    Vec3 Point{0};
    std::vector<RoadLink> RoadLinks;  ///< every link has one that leads back
    bool isTrafficPoints = false;     ///< only the stored text holds it
    int LineCount = 1;                ///< lanes in each direction
    float SpeedLimit = NoSpeedLimit;  ///< km/h

    STORED_FIELDS("Game.Traffic.RoadPoint", Point, RoadLinks, isTrafficPoints, LineCount, SpeedLimit)

    /// The first link that leads to the point, or null.
    const RoadLink* LinkTo(const RoadPoint* point) const;
    /// 0 when they are not linked.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;
};

}  // namespace game
