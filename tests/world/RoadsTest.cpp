/*
 * Checks the road graph from placed nodes to driving lanes. The fixture bakes nodes to text with
 * RoadMapPreprocessor and reads that text back into a RoadGraph, so each test works on points that
 * made the whole trip. LaneGeometry then computes lane ends and routes on them. Tests may edit the
 * graph freely, since each gets a new fixture.
 */
#include "core/stored/StoredType.h"
#include "support/EngineTest.h"
#include "world/roads/LaneGeometry.h"
#include "world/roads/RoadMapPreprocessor.h"

namespace game {
namespace {

using testing::Near;

/// South - Middle - Bend, north along x = 0; from there east to a crossroad with two dead ends.
class RoadsTest : public testing::EngineTest {
protected:
    RoadsTest() {
        for (Vec3 position : {Vec3(0, 0, -20), {0, 0, 0}, {0, 0, 20}, {20, 0, 20}, {20, 0, 40}, {40, 0, 20}})
            nodes.push_back({position});
        // Links hold pointers to the nodes, so all nodes are added first. Each pair is linked one
        // way here; baking supplies the way back.
        for (auto [from, to] : {std::pair(0, 1), {1, 2}, {2, 3}, {3, 4}, {3, 5}})
            nodes[from].NodeLinks.push_back({&nodes[to], 1});
        nodes[3].LineCount = 2;
        nodes[3].SpeedLimit = 30;
        graph = RoadGraph::FromText(RoadMapPreprocessor::PrebuildRoadPoints(nodes));
    }

    RoadPoint* At(int index) { return graph.Points().at(index); }

    std::deque<Node> nodes;
    RoadGraph graph;
    LaneGeometry lanes;
};

TEST_F(RoadsTest, LanesKeepRightWidenInBendsAndStopShortOfCrossroads) {
    Vec3 start, end;
    // Heading south, the right-hand side is negative x, hence -2.5.
    lanes.CalcTargetPoint(At(1), At(0), 1, start, end);
    EXPECT_TRUE(Near(start, {-2.5f, 0.5f, 0}));
    EXPECT_TRUE(Near(end, {-2.5f, 0.5f, -20}));

    lanes.OffsetFromCrossRoadPoint = 1;
    lanes.CalcTargetPoint(At(2), At(3), 2, start, end);
    // The start moves diagonally out of the bend. The spacer of 1 measured along the diagonal
    // gives sqrt(0.5) on each axis, while the lane's share is a full 4.5 on each axis.
    const float inBend = std::sqrt(0.5f) + 4.5f;
    EXPECT_TRUE(Near(start, {inBend, 0.5f, 20 - inBend}));
    // Eastward, right is south: lane 2 runs 5.5 below z = 20 and ends 8 before the crossroad at x
    // = 20.
    EXPECT_TRUE(Near(end, {12, 0.5f, 14.5f}));

    lanes.CalcTargetSidewalkPoint(At(3), At(4), 1, start, end);
    EXPECT_TRUE(Near(start, {21.15f, 0, 20.6f}));

    At(0)->RoadLinks[0].SpacerLineWidth = 3;
    // The two directions are averaged: (3 + 1) / 2 = 2. With one direction cleared, the remaining
    // 3 counts alone, whichever point is named first; unlinked points give 0.
    EXPECT_EQ(LaneGeometry::CalculateSpacerLineWidth(At(0), At(1)), 2);
    At(1)->RoadLinks.clear();
    EXPECT_EQ(LaneGeometry::CalculateSpacerLineWidth(At(1), At(0)), 3);
    EXPECT_EQ(LaneGeometry::CalculateSpacerLineWidth(At(0), At(4)), 0);
}

TEST_F(RoadsTest, RoutesTurnBackOnlyAtDeadEndsAndStayInALaneThatExists) {
    RoadPoint* from = At(0);
    RoadPoint* to = LaneGeometry::BestDestinationPoint(from);
    int line = 1;
    std::set<std::pair<RoadPoint*, int>> visited;
    for (int step = 0; step < 300; ++step) {
        const RoadPoint* before = from;
        LaneGeometry::GetNextRoute(from, to, line);
        // After the call, from is the point just reached, so going back to before is allowed
        // exactly when that point has a single link.
        ASSERT_EQ(to == before, from->RoadLinks.size() == 1);
        ASSERT_TRUE(line >= 1 && line <= to->LineCount);
        visited.emplace(to, line);
    }
    // Five points with one lane plus the crossroad with two make 7 pairs, so the walk has reached
    // every lane.
    EXPECT_EQ(visited.size(), 7u);
}

TEST_F(RoadsTest, TheTextKeepsValuesAndSharedPoints) {
    // Compares addresses: the link must lead to the very point in the list, not to an equal copy.
    EXPECT_EQ(At(0)->RoadLinks[0].Link, At(1));
    EXPECT_EQ(At(0)->SpeedLimit, RoadPoint::NoSpeedLimit);
    EXPECT_EQ(At(3)->SpeedLimit, 30);
    EXPECT_THAT(graph.ToText(),
                testing::ContainsRegex(R"("\$content":\[\{"Point":\{"x".*"RoadLinks":\[\{"Link".*"\$ref")"));
    for (const char* wrong : {"", "12", R"({"$content":5,"$type":"System.Int32"})"}) {
        EXPECT_THROW(RoadGraph::FromText(wrong), StoredValueError) << wrong;
    }
}

TEST_F(RoadsTest, BakingCuresLinksAndDividesLongSegments) {
    std::deque<Node> placed{{.Position = {0, 0, 0}, .LineCount = 2}, {{120, 0, 0}}, {{9, 9, 9}}};
    // A null link, a link to itself and two widths that disagree, 1 and 3. The third node has no
    // links and is dropped.
    placed[0].NodeLinks = {{nullptr}, {&placed[0]}, {&placed[1], 1}};
    placed[1].NodeLinks = {{&placed[0], 3}};
    graph = RoadGraph::FromText(RoadMapPreprocessor::PrebuildRoadPoints(placed));

    ASSERT_EQ(graph.Points().size(), 4u);
    // The 120 long segment becomes three of 40. The added points follow the original ones in the
    // list, so the order along the road is 0, 2, 3, 1.
    const std::array chain{At(0), At(2), At(3), At(1)};
    for (size_t i = 1; i < chain.size(); ++i) {
        EXPECT_TRUE(Near(chain[i]->Point, {40.f * i, 0, 0}));
        EXPECT_EQ(chain[i]->GetSpaceLineWidthToNode(chain[i - 1]), 2);
        EXPECT_EQ(chain[i - 1]->GetSpaceLineWidthToNode(chain[i]), 2);
    }
    EXPECT_EQ(At(0)->RoadLinks.size(), 1u);
    EXPECT_EQ(At(2)->LineCount, 2);
}

}  // namespace
}  // namespace game
