/*
 * Converts hand-placed nodes into the stored text of a road graph. Curing comes first, as the
 * later steps rely on links that are non-null and two-way. A depth-first walk then makes one point
 * per linked node, with a map from node to point to recognise those already visited. Last, long
 * segments are divided by rewiring links in place, and the graph is written out.
 */
#include "world/roads/RoadMapPreprocessor.h"

#include "world/roads/LaneGeometry.h"

#include <algorithm>

namespace game {

const NodeLink* NodeHelper::FindLink(const std::vector<NodeLink>& linkList, const Node* exampleNode) {
    const auto found = std::ranges::find(linkList, exampleNode, &NodeLink::Link);
    return found == linkList.end() ? nullptr : &*found;
}

float Node::GetSpaceLineWidthToNode(const Node* toNode) const {
    const NodeLink* link = NodeHelper::FindLink(NodeLinks, toNode);
    return link ? link->SpacerLineWidth : 0;
}

std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> linked;
    for (const NodeLink& link : NodeLinks) linked.push_back(link.Link);
    return linked;
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(std::deque<Node>& nodes) {
    CureNodes(nodes);
    RoadMapPreprocessor baker;
    for (const Node& node : nodes) {
        if (!node.NodeLinks.empty()) baker.NodeBypass(node);
    }
    // A copy, because dividing segments appends to the graph's own list. The added points need no
    // pass of their own, since their segments are already short enough.
    const std::vector<RoadPoint*> placed = baker.graph.Points();
    for (RoadPoint* point : placed) baker.RoadPointDistanceBypass(point);
    return baker.graph.ToText();
}

void RoadMapPreprocessor::CureNodes(std::deque<Node>& nodes) {
    for (Node& node : nodes) {
        // With links to the node itself gone, the push_back below always grows another node's
        // list, never the one being iterated.
        std::erase_if(node.NodeLinks, [&](const NodeLink& link) { return !link.Link || link.Link == &node; });
        for (const NodeLink& link : node.NodeLinks) {
            if (!NodeHelper::FindLink(link.Link->NodeLinks, &node))
                link.Link->NodeLinks.push_back({&node, link.SpacerLineWidth});
        }
    }
}

/// The node's point; the first call makes it and, depth first, all that it is linked to.
RoadPoint* RoadMapPreprocessor::NodeBypass(const Node& node) {
    // Ends the recursion on loops, which exist everywhere once links are two-way.
    if (const auto known = pointOfNode.find(&node); known != pointOfNode.end()) return known->second;

    // The map entry must be made before the neighbours are visited: their links back here find it
    // instead of starting over.
    RoadPoint* point = pointOfNode[&node] = graph.Add({});
    point->Point = node.Position;
    point->LineCount = node.LineCount;
    // Turns the default, infinity, into the largest finite float, since JSON has no notation for
    // infinity.
    point->SpeedLimit = std::min(node.SpeedLimit, RoadPoint::NoSpeedLimit);
    for (const Node* neighbour : node.GetLinkedNodesList()) {
        RoadPoint* linked = NodeBypass(*neighbour);
        point->RoadLinks.push_back({linked, node.GetSpaceLineWidthToNode(neighbour)});
    }
    return point;
}

/// Divides each overlong segment that leaves the point into a chain of equal ones.
void RoadMapPreprocessor::RoadPointDistanceBypass(RoadPoint* point) {
    for (RoadLink& link : point->RoadLinks) {
        RoadPoint* far = link.Link;
        const float distance = glm::distance(point->Point, far->Point);
        const auto linkBack = std::ranges::find(far->RoadLinks, point, &RoadLink::Link);
        // Once divided, a segment is not divided again from its far end, whose link by then leads
        // to a near point.
        if (distance <= LaneGeometry::NodesMaxDistance || linkBack == far->RoadLinks.end()) continue;

        // 120 m gives 2 added points and three pieces of 40 m; one more piece than points keeps
        // each below the maximum.
        const int added = int(distance / LaneGeometry::NodesMaxDistance);
        // Taken before the links are rewired, since it looks up both directions between the two
        // ends.
        const float spacer = LaneGeometry::CalculateSpacerLineWidth(point, far);
        RoadPoint* previous = point;
        // Links are overwritten, not inserted, so this pointer and linkBack stay valid throughout.
        RoadLink* onward = &link;
        for (int i = 1; i <= added; ++i) {
            RoadPoint* between = graph.Add({.Point = glm::mix(point->Point, far->Point, float(i) / float(added + 1)),
                                            .RoadLinks = {{previous, spacer}, {far, spacer}},
                                            .LineCount = point->LineCount});
            *onward = {between, spacer};
            // The new point's link to the far end is replaced by the next round; in the last round
            // it stays and completes the chain.
            onward = &between->RoadLinks.back();
            previous = between;
        }
        *linkBack = {previous, spacer};
    }
}

}  // namespace game
