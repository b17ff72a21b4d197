/*
 * Tests path finding, carving and agents on one small yard whose measures are known, so that
 * expected corners and distances can be worked out by hand. The fixture hands its NavMesh to a
 * NavSurface in the scene, through which the static Navigation queries and the agents find the
 * ground; some tests call the mesh directly instead. Obstacles are expected to show in the very
 * next query, without a frame in between. The last tests run Advance twice on equal paths, with
 * and without a Memory, and demand equal results, since remembering may save work but must not
 * change an answer.
 */
#include "engine/navigation/Navigation.h"

#include "engine/navigation/NavAgent.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::Near;

/// A yard 60 m square with a wall across its middle, water along its east side and an islet beyond.
class NavigationTest : public testing::EngineTest {
protected:
    NavigationTest() {
        NavGeometry yard;
        // Sizes are whole widths round a centre: the yard spans -30 to 30 both ways, the water 30
        // to 40 in x.
        yard.AddFloor({0, 0, 0}, {60, 60});
        yard.AddFloor({35, 0, 0}, {10, 60}, NavArea::Water);
        // Starts at x = 55, 15 m beyond the water's far side, so no path can reach it.
        yard.AddFloor({60, 0, 0}, {10, 10});
        // Covers x from -10 to 10 and z from -3 to 3, and stands from the ground to 3 m; the tests
        // below rely on these bounds.
        yard.Solids.push_back({{0, 1.5f, 0}, {20, 3, 6}});
        mesh = std::make_shared<NavMesh>(yard);
        surface = SceneObject::Create("Yard").Add<NavSurface>();
        surface->Mesh = mesh;
    }

    static size_t CornersBetween(Vec3 from, Vec3 to) { return Navigation::CalculatePath(from, to).Corners.size(); }

    static NavObstacle& AddObstacle(Vec3 position, Vec3 size, float heading = 0) {
        auto& obstacle = SceneObject::Create("Obstacle", position, Euler(0, heading, 0)).Add<NavObstacle>();
        // Written only after the component was added, so carving has to go by the size as it is
        // when the ground is next asked.
        obstacle.Size = size;
        return obstacle;
    }

    std::shared_ptr<NavMesh> mesh;
    Ref<NavSurface> surface;
};

TEST_F(NavigationTest, PathsGoRoundSolidsAndTellHowFarTheyGet) {
    const NavPath round = Navigation::CalculatePath({2, 0, -10}, {2, 0, 10});
    EXPECT_EQ(round.Status, NavPathStatus::Complete);
    ASSERT_GE(round.Corners.size(), 4u);
    EXPECT_TRUE(Near(round.Corners.front(), {2, 0, -10}, 0.11f));
    // The wall's corner is at (10, -3) and the path keeps about 0.4 m clear of it both ways. The
    // east end is the shorter way, 8 m off against 12.
    EXPECT_TRUE(Near(round.Corners[1], {10.4f, 0, -3.4f}, 0.6f));
    EXPECT_TRUE(Near(round.Corners.back(), {2, 0, 10}, 0.11f));

    const NavPath toIslet = Navigation::CalculatePath({20, 0, 0}, {60, 0, 0});
    EXPECT_EQ(toIslet.Status, NavPathStatus::Partial);
    // A partial path leads as near as it can: the water ends at x = 40, less the same clearance.
    EXPECT_NEAR(toIslet.Corners.back().x, 39.6f, 0.5f);

    // In turn inside the wall, beyond the yard, 30 m above the ground, and no number at all.
    for (Vec3 offMesh : {Vec3(0, 0, 0), Vec3(0, 0, 100), Vec3(20, 30, 0), Vec3(NAN)}) {
        EXPECT_EQ(Navigation::CalculatePath({20, 0, 0}, offMesh).Status, NavPathStatus::Invalid);
    }
    surface->SetEnabled(false);
    EXPECT_EQ(Navigation::CalculatePath({20, 0, 0}, {21, 0, 0}).Status, NavPathStatus::Invalid);
}

// The search goes from the middle of one polygon's edge to the next, and so may take a long way round through big
// polygons where the way straight there is open.
TEST_F(NavigationTest, APathIsStraightWhereTheWayStraightThereIsOpen) {
    constexpr float Room = 1.5f;  // metres round the wall, more than a walker takes
    // Tests points at every hundredth of the way against the wall's box widened by Room, that is
    // |x| < 11.5 and |z| < 4.5.
    const auto isClear = [](Vec3 from, Vec3 to) {
        for (float along = 0; along <= 1; along += 0.01f) {
            const Vec3 at = Lerp(from, to, along);
            if (std::abs(at.x) < 10 + Room && std::abs(at.z) < 3 + Room) return false;
        }
        return true;
    };
    const auto strays = [](Vec3 from, Vec3 to) {
        const Vec3 along = Normalized(to - from);
        float farthest = 0;
        // The cross product with a unit vector is as long as the corner's distance from the
        // straight line, so the direction must not be zero; the caller skips equal ends.
        for (const Vec3 corner : Navigation::CalculatePath(from, to).Corners)
            farthest = std::max(farthest, Length(Cross(corner - from, along)));
        return farthest;
    };
    int straight = 0;
    std::vector<std::string> bent;
    constexpr float Spacing = 6;
    // Ten places each way, from -27 to 27, for both ends: 10,000 pairs before the equal and the
    // blocked ones are left out.
    for (float x0 = -27; x0 <= 27; x0 += Spacing) {
        for (float z0 = -27; z0 <= 27; z0 += Spacing) {
            for (float x1 = -27; x1 <= 27; x1 += Spacing) {
                for (float z1 = -27; z1 <= 27; z1 += Spacing) {
                    const Vec3 from(x0, 0, z0), to(x1, 0, z1);
                    if (from == to || !isClear(from, to)) continue;
                    if (strays(from, to) < 0.1f) {
                        ++straight;
                    } else if (bent.size() < 3) {
                        // Three examples are enough to show in a failure's message.
                        bent.push_back(fmt::format("({}, {}) to ({}, {})", x0, z0, x1, z1));
                    }
                }
            }
        }
    }
    // Without this, a clearance test that refused nearly every pair would let the check for bent
    // paths pass on nothing.
    EXPECT_GT(straight, 1000);
    EXPECT_THAT(bent, testing::IsEmpty());
}

TEST_F(NavigationTest, MasksChooseTheGround) {
    EXPECT_EQ(Navigation::NearestPoint({35, 1, 0}, 10)->Mask, MaskOf(NavArea::Water));
    // The shore at x = 30 is 5 m from the point asked for: within a reach of 10, but not within
    // the 3 of the next line.
    EXPECT_NEAR(Navigation::NearestPoint({35, 1, 0}, 10, MaskOf(NavArea::Walkable))->Position.x, 30, 0.5f);
    EXPECT_FALSE(Navigation::NearestPoint({35, 1, 0}, 3, MaskOf(NavArea::Walkable)));

    auto& agent = SceneObject::Create("Walker", {20, 0, 0}).Add<NavAgent>();
    agent.SetDestination({36, 0, 0});
    // The path runs east from x = 20, so 4.5 m along it is x = 24.5. Asking for 50 m goes past its
    // end, which lies in the water; with only walkable ground allowed, the shore at x = 30 stops
    // the sample and nothing is returned.
    EXPECT_TRUE(Near(agent.SamplePathPosition(AllNavAreas, 4.5f)->Position, {24.5f, 0, 0}, 0.2f));
    EXPECT_EQ(agent.SamplePathPosition(AllNavAreas, 50)->Mask, MaskOf(NavArea::Water));
    EXPECT_FALSE(agent.SamplePathPosition(MaskOf(NavArea::Walkable), 50));
}

TEST_F(NavigationTest, ObstaclesCarveWhereTheyStandAndLeaveNoTrace) {
    const Vec3 from(-20, 0, 10), to(-20, 0, 25);
    NavObstacle& car = AddObstacle({-20, 1, 18}, {2, 1, 10}, 45);
    // A straight path has just two corners, its ends.
    EXPECT_GT(CornersBetween(from, to), 2u);
    // Both points are 2.5 m off the car's middle in x and in z, on opposite diagonals. The long
    // side covers only the first, so a heading applied the wrong way round would swap the answers.
    EXPECT_FALSE(Navigation::NearestPoint({-17.5f, 0, 20.5f}, 0.5f));
    EXPECT_TRUE(Navigation::NearestPoint({-22.5f, 0, 20.5f}, 0.5f));

    car.Object().SetPosition({20, 1, 18});
    EXPECT_TRUE(Navigation::NearestPoint({-20, 0, 18}, 0.2f));
    EXPECT_FALSE(Navigation::NearestPoint({20, 0, 18}, 0.5f));

    // More changes at once than the tile cache queues.
    for (int round = 0; round < 3; ++round) {
        std::vector<Ref<SceneObject>> crowd;
        for (int i = 0; i < 100; ++i)
            crowd.push_back(AddObstacle({-25 + i % 10 * 5, 0, -28 + i / 10 * 2}, {1, 1, 1}).Object());
        // This is where the last of the hundred stands: i = 99 gives x = -25 + 45 and z = -28 +
        // 18.
        EXPECT_FALSE(Navigation::NearestPoint({20, 0, -10}, 0.3f));
        for (const auto& object : crowd) object->Destroy();
        Frames(1);
    }
    EXPECT_TRUE(Navigation::NearestPoint({20, 0, -10}, 0.3f));
}

TEST_F(NavigationTest, AnObstacleIsCarvedAnewWhenItsParentMovesItOrItsBoxIsRewritten) {
    // The reach is short, so that ground beside a box cannot answer for a point in its middle.
    const auto isCarvedAt = [](Vec3 point) { return !Navigation::NearestPoint(point, 0.2f); };
    SceneObject& car = SceneObject::Create("Car", {-20, 0, 18});
    NavObstacle& hull = car.AddChild("Hull", {0, 1, 0}).Add<NavObstacle>();
    hull.Size = {2, 1, 2};
    EXPECT_TRUE(isCarvedAt({-20, 0, 18}));
    EXPECT_FALSE(isCarvedAt({-10, 0, 18}));

    // Only the parent moves; the obstacle's own local position stays the same.
    car.SetPosition({-10, 0, 18});
    EXPECT_FALSE(isCarvedAt({-20, 0, 18}));
    EXPECT_TRUE(isCarvedAt({-10, 0, 18}));

    // The centre is an offset from the object, which takes the box from z = 18 to z = 8. It then
    // ends at z = 9, short of the point at 13.
    hull.Center = {0, 0, -10};
    EXPECT_FALSE(isCarvedAt({-10, 0, 18}));
    EXPECT_TRUE(isCarvedAt({-10, 0, 8}));
    EXPECT_FALSE(isCarvedAt({-10, 0, 13}));

    // Now 6 m to either side of z = 8, so up to 14, which takes in the point at 13.
    hull.Size = {2, 1, 12};
    EXPECT_TRUE(isCarvedAt({-10, 0, 13}));
}

TEST_F(NavigationTest, AnAgentSteersAtOnceMovesNothingAndReplans) {
    SceneObject& walker = SceneObject::Create("Walker", {2, 0, -10});
    auto& agent = walker.Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination({2, 0, 20}));
    // No frame has run yet, and the agent already heads sideways, for the wall's east end.
    EXPECT_GT(agent.DesiredVelocity().x, 1);
    EXPECT_NEAR(Length(agent.DesiredVelocity()), agent.Speed, 1e-3f);
    Frames(10);
    // The agent only tells a velocity; moving the object is left to whoever reads it, as the loop
    // below does.
    EXPECT_TRUE(Near(walker.Position(), {2, 0, -10}));

    // Right on the way from the wall's corner near (10.4, 3.4) to the goal at (2, 20), which
    // passes x = 6 at z = 12.
    const Vec3 crate(6, 0, 12);
    for (int step = 0; step < 400 && agent.RemainingDistance() > 0.3f; ++step) {
        // Put down after a second of walking, at 0.05 s a step, so the path in use has to be
        // replanned.
        if (step == 20) AddObstacle(crate, {4, 2, 4});
        walker.Translate(agent.DesiredVelocity() * 0.05f);
        const Vec3 at = walker.Position();
        ASSERT_FALSE(std::abs(at.x) < 10 && std::abs(at.z) < 3) << "in the wall";
        // Half the crate's width is 2 m, so this circle touches its sides from within.
        ASSERT_GT(Distance(at, crate), 2) << "in the crate";
    }
    EXPECT_TRUE(Near(walker.Position(), {2, 0, 20}, 0.4f));

    agent.SetEnabled(false);
    EXPECT_FALSE(agent.SetDestination({0, 0, 25}));
    EXPECT_TRUE(Near(agent.SteeringTarget(), walker.Position()));
}

// Advance remembers where an agent stood and the corners it pulled; none of that may outlive the ground or the path.
TEST_F(NavigationTest, AnAgentStandingStillSteersByTheGroundAndThePathAsTheyAreNow) {
    const Vec3 here(-20, 0, 10), there(-20, 0, 25);
    SceneObject& walker = SceneObject::Create("Walker", here);
    auto& agent = walker.Add<NavAgent>();
    ASSERT_TRUE(agent.SetDestination(there));
    EXPECT_TRUE(Near(agent.SteeringTarget(), there, 0.11f));
    // Asked again with nothing changed, when the answer may come from memory.
    EXPECT_TRUE(Near(agent.SteeringTarget(), there, 0.11f));

    NavObstacle& bar = AddObstacle({-20, 1, 15}, {8, 1, 1});
    // The bar reaches from x = -24 to -16, so going round either end means 4 m sideways.
    EXPECT_GT(std::abs(agent.SteeringTarget().x - here.x), 3) << "round an end of the bar";
    EXPECT_EQ(agent.Path().Corners, Navigation::CalculatePath(here, there).Corners);
    bar.SetEnabled(false);
    EXPECT_TRUE(Near(agent.SteeringTarget(), there, 0.11f));

    const Vec3 elsewhere(-24, 0, 22);
    // The walker has not moved and the path starts at the same place; only its far end tells that
    // the remembered corners no longer hold.
    agent.SetPath(Navigation::CalculatePath(here, elsewhere));
    EXPECT_TRUE(Near(agent.SteeringTarget(), elsewhere, 0.11f));
    agent.SetPath(Navigation::CalculatePath(here, there));
    EXPECT_TRUE(Near(agent.SteeringTarget(), there, 0.11f));
}

TEST_F(NavigationTest, AdvancingWithAMemoryGivesWhatAdvancingAfreshGives) {
    // One memory serves the whole test, so each call meets whatever the one before left in it.
    NavMesh::Memory memory;
    const auto expectAsFresh = [&](const NavPath& path, Vec3 position) {
        NavPath remembered = path, fresh = path;
        EXPECT_EQ(mesh->Advance(remembered, position, {}, &memory), mesh->Advance(fresh, position, {}));
        EXPECT_EQ(remembered.Polygons, fresh.Polygons);
        EXPECT_EQ(remembered.Corners, fresh.Corners);
        // Handing back the advanced path lets calls be nested: the second then gets the first
        // one's result at an unchanged position.
        return fresh;
    };
    const Vec3 here(-20, 0, 10), there(-20, 0, 25), elsewhere(-24, 0, 22);
    const NavPath straight = mesh->FindPath(here, there);
    const NavPath advanced = expectAsFresh(expectAsFresh(straight, here), here);
    NavPath cut = advanced;  // the same ends, a shorter corridor
    ASSERT_GT(cut.Polygons.size(), 1u);
    // A memory that compared only the ends of a path would take this one for the path before it.
    cut.Polygons.pop_back();
    expectAsFresh(cut, here);
    expectAsFresh(mesh->FindPath(here, elsewhere), here);
    expectAsFresh(advanced, here + Vec3(0, 0, 0.5f));

    const NavMesh::CarvingId bar = mesh->Carve({{-20, 1, 15}, {8, 1, 1}});
    // This path was found before the bar was there, so what is remembered of it belongs to older
    // ground.
    expectAsFresh(advanced, here);
    const NavPath round = mesh->FindPath(here, there);
    expectAsFresh(expectAsFresh(round, here), here);
    mesh->Restore(bar);
    expectAsFresh(round, here);
    expectAsFresh(straight, here);
}

// Walkers that move a little between asks, over open ground, along the wall, across the shore, up a kerb, under a
// deck, round a carving and after it is lifted, at heights within and beyond a step, must find themselves where a
// fresh look finds them.
TEST_F(NavigationTest, MovingWalkersAdvanceWithAMemoryAsAfresh) {
    struct Walker {
        Vec3 from, to;
        float height;
    };
    const auto expectAsFresh = [](NavMesh& ground, std::initializer_list<Walker> walkers, NavGeometry::Box carving) {
        for (int round = 0; round < 3; ++round) {
            // The second round has a carving, the third has it lifted again.
            const NavMesh::CarvingId carved = round == 1 ? ground.Carve(carving) : 0;
            for (const Walker& walker : walkers) {
                // Fresh for each walker, but kept through all its steps, as an agent would keep
                // it.
                NavMesh::Memory memory;
                NavPath remembered = ground.FindPath(walker.from, walker.to), fresh = remembered;
                ASSERT_FALSE(fresh.Corners.empty());
                for (int step = 0; step <= 400; ++step) {
                    // A slight wobble, so that walkers cross polygons' edges and corners at odd places.
                    const float along = float(step) / 400;
                    // A point on the straight line between the ends, whatever stands in the way,
                    // plus a wobble of up to 0.7 m and a fixed height above or below the line.
                    const Vec3 at = walker.from + (walker.to - walker.from) * along +
                                    Vec3(0.7f * std::sin(float(step)), walker.height, 0.7f * std::cos(step * 1.3f));
                    const bool isRemembered = ground.Advance(remembered, at, {}, &memory);
                    ASSERT_EQ(isRemembered, ground.Advance(fresh, at, {})) << round << " " << step;
                    ASSERT_EQ(remembered.Polygons, fresh.Polygons) << round << " " << step;
                    ASSERT_EQ(remembered.Corners, fresh.Corners) << round << " " << step;
                    // Where Advance gives up, both paths start again from the same new one, so
                    // that later steps still compare like with like.
                    if (!isRemembered) remembered = fresh = ground.FindPath(at, walker.to);
                }
            }
            // Only the middle round has a real id to hand back; the others pass 0.
            ground.Restore(carved);
        }
    };
    // The first walker's line leads straight through the wall, the second keeps half a metre from
    // its face, and the next two cross the shore and follow it. The last three pass the carving at
    // (-20, 18).
    expectAsFresh(*mesh,
                  {{{-25, 0, -20}, {25, 0, 20}, 0},
                   {{-12, 0, -3.5f}, {12, 0, -3.5f}, 0.2f},
                   {{20, 0, -5}, {33, 0, 5}, 0},
                   {{29, 0, -20}, {31, 0, 20}, 0.35f},
                   {{-20, 0, 10}, {-20, 0, 25}, 0.6f},
                   {{-26, 0, 14}, {-14, 0, 16}, 0},
                   {{-20, 0, 17}, {-21, 0, 27}, -0.3f}},
                  {{-20, 1, 18}, {2, 1, 10}, 45});

    NavGeometry steps;
    steps.AddFloor({0, 0, 0}, {20, 20});
    steps.AddFloor({5, 0.3f, 0}, {6, 20});  // a kerb
    steps.AddFloor({-4, 2.6f, 0}, {6, 6});  // a deck with room to walk under it
    NavMesh kerbAndDeck(steps);
    // Makes sure that the mesh has both levels at the same x and z, or the walkers below would not
    // be tried under a deck at all.
    for (const Vec3 ground : {Vec3(-4, 0, 0), Vec3(-4, 2.6f, 0)})
        ASSERT_NEAR(kerbAndDeck.Nearest(ground, Vec3(0.5f))->Position.y, ground.y, 0.15f);
    // The carving stands on the lower level only, from 0.5 to 1.5 m up, beneath the deck at 2.6 m.
    expectAsFresh(kerbAndDeck,
                  {{{-8, 0, 0}, {8, 0.3f, 0}, 0},
                   {{-8, 0, -2}, {8, 0.3f, 2}, 0.3f},
                   {{-4, 0, -8}, {-4, 0, 8}, 0.1f},
                   {{-6, 0, 1}, {-2, 0, -1}, 0.9f}},
                  {{-4, 1, 0}, {1, 1, 1}, 0});
}

}  // namespace
}  // namespace engine
