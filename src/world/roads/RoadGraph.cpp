/*
 * Loads, saves and extends a graph of points that refer to each other by plain pointers. An arena
 * makes and owns the points, while the vector beside it lists them in order. Loading checks the
 * declared type first, then reads the points into the new graph's arena, and finally rejects null
 * points and links, so that users can follow a link without a check.
 */
#include "world/roads/RoadGraph.h"

#include "core/stored/CorvoSerializier.h"
#include "core/stored/StoredText.h"

#include <algorithm>

namespace game {
namespace {

using PointArray = std::vector<RoadPoint*>;

bool NamesPointArray(std::string_view text) {
    const stored::Document document(text);
    const std::string* type = document.TextMember(document.Nodes().front(), stored::TypeMember);
    return type && StoredType::Named(*type) == &StoredTypeOf<PointArray>();
}

bool IsWhole(const RoadPoint* point) {
    return point && std::ranges::all_of(point->RoadLinks, [](const RoadLink& link) { return link.Link != nullptr; });
}

}  // namespace

const RoadLink* RoadPoint::LinkTo(const RoadPoint* point) const {
    // The result points into RoadLinks, so it is valid only until that vector changes.
    const auto found = std::ranges::find(RoadLinks, point, &RoadLink::Link);
    return found == RoadLinks.end() ? nullptr : &*found;
}

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    const RoadLink* link = LinkTo(toNode);
    return link ? link->SpacerLineWidth : 0;
}

RoadGraph::RoadGraph() : owner(std::make_shared<ObjectArena>()) {}

RoadGraph RoadGraph::FromText(std::string_view text) {
    // Checked before reading, so that text of another type creates no points.
    if (!NamesPointArray(text)) throw StoredValueError("The text is not an array of road points");
    RoadGraph graph;
    graph.points = CorvoSerializier::JSONDeserialize<PointArray>(text, *graph.owner);
    if (!std::ranges::all_of(graph.points, IsWhole)) throw StoredValueError("A road point is missing from the text");
    return graph;
}

std::string RoadGraph::ToText() const {
    return CorvoSerializier::JSONSerialize(points);
}

RoadPoint* RoadGraph::Add(const RoadPoint& point) {
    // The vector holds pointers, so its growth leaves earlier points where they are. A copy of the
    // graph has its own list and will not show the addition, though both share the arena.
    RoadPoint* added = points.emplace_back(owner->Make<RoadPoint>());
    *added = point;
    return added;
}

}  // namespace game
