#pragma once

#include "world/roads/RoadPoint.h"

namespace game {

/// Where the lanes of a road graph lie and which one comes next. Lanes are numbered from 1, outwards
/// from the centre line, and lie to the right of the direction of travel. TrafficManager is one of these.
class LaneGeometry {
public:
    static constexpr float LinePointUpShift = 0.5f;  ///< metres by which a road's lanes are lifted
    static constexpr float NodesMaxDistance = 50;    ///< metres; baking divides longer segments

    float RoadLineSize = 3;              ///< a road lane's width, in metres
    float OffsetFromCrossRoadPoint = 0;  ///< metres by which road lanes stop even shorter of a crossroad
    float SideWalkLineSize = 0.3f;       ///< a sidewalk lane's width, in metres

    void CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine, Vec3& endLine) const;
    void CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                 Vec3& endLine) const;

    /// The sideways direction at `normalPoint`, to the left of someone who arrives from `oppositePoint`.
    /// In a bend it is the bisector, and `turnRadius` is the factor by which lanes are pushed out there.
    static Vec3 LineNormal(const RoadPoint* normalPoint, const RoadPoint* oppositePoint, float& turnRadius);
    /// How far a lane stops short of the point: zero unless it is a crossroad.
    static Vec3 CrossRoadShift(const RoadPoint* atPoint, Vec3 lineDirection, float shiftValue);
    static float CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint);

    /// Moves on to a random next segment, turning back only at a dead end.
    static void GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line);
    /// A random neighbour of a point that has one.
    static RoadPoint* BestDestinationPoint(const RoadPoint* point);
};

}  // namespace game
