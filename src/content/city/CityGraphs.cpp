#include "content/city/City.h"
#include "content/city/plan/Planner.h"
#include "world/roads/RoadMapPreprocessor.h"

namespace game::content {
namespace {

constexpr float RoadPointSpacing = 22;      ///< metres, roughly
constexpr float SidewalkPointSpacing = 16;  ///< metres, roughly

// km/h. A limit holds for the last 30 m before its point.
constexpr float CrossingSpeedLimit = 18;
constexpr float StreetSpeedLimit = 40;
constexpr float AvenueSpeedLimit = 50;

/// Joins two nodes by a straight chain of nodes like `pattern`.
void Join(std::deque<Node>& nodes, Node& from, Node& to, float spacing, float spacer, Node pattern = {}) {
    const int segments = std::max(1, RoundToInt(Distance(from.Position, to.Position) / spacing));
    Node* previous = &from;
    for (int i = 1; i < segments; ++i) {
        pattern.Position = Lerp(from.Position, to.Position, float(i) / float(segments));
        previous->NodeLinks.push_back({&nodes.emplace_back(pattern), spacer});
        previous = &nodes.back();
    }
    previous->NodeLinks.push_back({&to, spacer});
}

std::string BakeRoads(const CityPlan& plan) {
    std::deque<Node> nodes;
    for (const Crossing& crossing : plan.Crossings)
        nodes.push_back({.Position = Raised(crossing.Surface.Centre(), 0), .SpeedLimit = CrossingSpeedLimit});
    for (const Street& street : plan.Streets) {
        Join(nodes, nodes[street.From], nodes[street.To], RoadPointSpacing, street.Spacer,
             {.SpeedLimit = street.IsAvenue ? AvenueSpeedLimit : StreetSpeedLimit});
    }
    return RoadMapPreprocessor::PrebuildRoadPoints(nodes);
}

void AddRing(std::deque<Node>& nodes, const Plot& ring) {
    const size_t first = nodes.size();
    for (Compass side : AllSides) nodes.push_back({Raised(ring.Corner(side), CityPlan::PavementLevel)});
    for (size_t corner = 0; corner < AllSides.size(); ++corner) {
        Join(nodes, nodes[first + corner], nodes[first + (corner + 1) % AllSides.size()], SidewalkPointSpacing, 0);
    }
}

/// Walkers never cross a street: each block has a ring of its own, and so have the promenade and the park's fountain.
std::string BakeSidewalks(const CityPlan& plan) {
    std::deque<Node> nodes;
    for (const Block& block : plan.Blocks) AddRing(nodes, block.Kerb.Inset(CityPlan::WalkingLine));
    AddRing(nodes, plan.Town.Inset(-CityPlan::WalkingLine));
    AddRing(nodes, Plot::Around(OnPlan(plan.Fountain()), Vec2(17)));
    return RoadMapPreprocessor::PrebuildRoadPoints(nodes);
}

}  // namespace

const std::string& RoadGraphText() {
    static const std::string text = BakeRoads(CityPlan::Get());
    return text;
}

const std::string& SidewalkGraphText() {
    static const std::string text = BakeSidewalks(CityPlan::Get());
    return text;
}

}  // namespace game::content
