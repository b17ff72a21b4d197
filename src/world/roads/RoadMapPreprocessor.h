#pragma once

#include "world/roads/RoadGraph.h"

#include <deque>
#include <unordered_map>

namespace game {

struct Node;

struct NodeLink {
    Node* Link = nullptr;
    float SpacerLineWidth = 0;
};

/// A road point as a city's generator places it. One direction of each link is enough.
struct Node {
    Vec3 Position{0};
    int LineCount = 1;
    float SpeedLimit = std::numeric_limits<float>::infinity();  ///< km/h
    std::vector<NodeLink> NodeLinks{};

    float GetSpaceLineWidthToNode(const Node* toNode) const;
    std::vector<Node*> GetLinkedNodesList() const;
};

namespace NodeHelper {
/// The first link that leads to the node, or null.
const NodeLink* FindLink(const std::vector<NodeLink>& linkList, const Node* exampleNode);
}  // namespace NodeHelper

/// Bakes placed nodes into the text of a road graph.
class RoadMapPreprocessor {
public:
    /// Cures the nodes, leaves out those without links, divides long segments and writes the text.
    static std::string PrebuildRoadPoints(std::deque<Node>& nodes);

    /// Drops links that lead nowhere or to their own node, and makes the others two-way.
    static void CureNodes(std::deque<Node>& nodes);

private:
    RoadPoint* NodeBypass(const Node& node);
    void RoadPointDistanceBypass(RoadPoint* point);

    RoadGraph graph;
    std::unordered_map<const Node*, RoadPoint*> pointOfNode;
};

}  // namespace game
