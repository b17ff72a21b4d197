/*
 * Computes lane end points from the points and links of a road graph, and picks random ways
 * through it. Roads and sidewalks share one calculation and differ in lane width, pull-back and
 * height. Each end of a lane is moved twice: along the segment, to keep clear of a crossroad, and
 * sideways, by the divider and the lane number. The route functions only read the graph; what they
 * change is the caller's position in it.
 */
#include "world/roads/LaneGeometry.h"

#include <algorithm>

namespace game {
namespace {

void CalcLane(const RoadPoint* from, const RoadPoint* to, int line, float laneWidth, float pullBack, Vec3& start,
              Vec3& end) {
    const Vec3 direction = Normalized(to->Point - from->Point);
    const float spacer = LaneGeometry::CalculateSpacerLineWidth(from, to);
    const auto sideways = [&](const RoadPoint* at, const RoadPoint* opposite) {
        float turnRadius = 1;
        const Vec3 normal = LaneGeometry::LineNormal(at, opposite, turnRadius);
        return normal * (spacer + laneWidth * (float(line) - 0.5f) * turnRadius);
    };
    start = from->Point + LaneGeometry::CrossRoadShift(from, direction, pullBack) + sideways(from, to);
    // Seen from this end the normal points the other way, so it is subtracted to stay on the same
    // side of the road as the start.
    end = to->Point - LaneGeometry::CrossRoadShift(to, direction, pullBack) - sideways(to, from);
}

}  // namespace

void LaneGeometry::CalcTargetPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                   Vec3& endLine) const {
    CalcLane(from, to, line, RoadLineSize, RoadLineSize + OffsetFromCrossRoadPoint, startLine, endLine);
    startLine.y += LinePointUpShift;
    endLine.y += LinePointUpShift;
}

void LaneGeometry::CalcTargetSidewalkPoint(const RoadPoint* from, const RoadPoint* to, int line, Vec3& startLine,
                                           Vec3& endLine) const {
    CalcLane(from, to, line, SideWalkLineSize, SideWalkLineSize, startLine, endLine);
}

Vec3 LaneGeometry::LineNormal(const RoadPoint* normalPoint, const RoadPoint* oppositePoint, float& turnRadius) {
    const Vec3 arriving = Normalized(normalPoint->Point - oppositePoint->Point);
    const std::vector<RoadLink>& links = normalPoint->RoadLinks;
    turnRadius = 1;
    // Dead ends and crossroads have no single bisector, so the segment's own perpendicular serves.
    if (links.size() != 2) return Cross(arriving, Axis::Up);

    const RoadPoint* next = links[links[0].Link == oppositePoint ? 1 : 0].Link;
    const Vec3 leaving = Normalized(next->Point - normalPoint->Point);
    // The unit vectors differ by 0 on a straight road, which the maximum raises to 1, and by 1.41
    // in a right-angled bend. Both segments of a bend get the same bisector and factor, so equal
    // lanes meet there without a gap.
    turnRadius = std::max(1.0f, Length(arriving - leaving));
    return Cross(Normalized(arriving + leaving), Axis::Up);
}

Vec3 LaneGeometry::CrossRoadShift(const RoadPoint* atPoint, Vec3 lineDirection, float shiftValue) {
    // For a lane width of 3, no extra offset and a LineCount of 2, a crossroad's shift is 6 m.
    return atPoint->RoadLinks.size() < 3 ? Vec3(0) : lineDirection * shiftValue * float(atPoint->LineCount);
}

float LaneGeometry::CalculateSpacerLineWidth(const RoadPoint* firsPoint, const RoadPoint* secondPoint) {
    const float sum = firsPoint->GetSpaceLineWidthToNode(secondPoint) + secondPoint->GetSpaceLineWidthToNode(firsPoint);
    const bool isTwoWay = firsPoint->LinkTo(secondPoint) && secondPoint->LinkTo(firsPoint);
    // A two-way link stores its spacer at both ends, so the sum counts it twice; a one-way link
    // adds 0 for the missing direction.
    return isTwoWay ? sum / 2 : sum;
}

void LaneGeometry::GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line) {
    const std::vector<RoadLink>& links = to->RoadLinks;
    size_t chosen = size_t(Random().Range(0, int(links.size())));
    // With a single link the modulo leads back to index 0, which is the turn at a dead end. A
    // point without links makes at() throw.
    if (links.at(chosen).Link == from) chosen = (chosen + 1) % links.size();
    from = std::exchange(to, links[chosen].Link);

    const bool choosesAnew = from->LineCount < to->LineCount || from->RoadLinks.size() != 2;
    line = choosesAnew ? Random().Range(1, to->LineCount + 1) : std::min(line, to->LineCount);
}

RoadPoint* LaneGeometry::BestDestinationPoint(const RoadPoint* point) {
    const int count = int(point->RoadLinks.size());
    return point->RoadLinks.at(count < 2 ? 0 : size_t(Random().Range(0, count))).Link;
}

}  // namespace game
