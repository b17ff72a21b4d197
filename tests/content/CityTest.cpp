#include "content/city/City.h"

#include "camera/collision/IgnoreCollision.h"
#include "content/scenes/LayerMatrix.h"
#include "core/util/EnumNames.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "player/aids/Guards.h"
#include "support/EngineTest.h"
#include "world/roads/LaneGeometry.h"
#include "world/roads/RoadGraph.h"

namespace game::content {
namespace {

constexpr LayerMask Obstacles =
    MaskOf({Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::SmallDynamic, Layer::Roof});

std::string Text(Vec3 point) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z);
}

float Brightness(Rgba colour) {
    return (0.2126f * colour.r + 0.7152f * colour.g + 0.0722f * colour.b) / 255;
}

/// Checks that what was built agrees with the plan that everybody looks places up in.
class CityTest : public testing::EngineTest {
protected:
    CityTest() {
        SetUpLayerMatrix();
        const BuildScope scope;
        BuildCity();
    }

    /// Whether there is ground right under the point and nothing in a box of that size on it.
    static testing::AssertionResult HasRoom(const Spot& spot, Vec3 size) {
        const auto ground = Physics::Raycast(spot.At({0, 1, 0}), Axis::Down, 2, Layer::Scenery);
        if (!ground || std::abs(ground->Point.y - spot.Position.y) > 0.03f)
            return testing::AssertionFailure() << "no ground at " << Text(spot.Position);
        const auto blockers =
            Physics::OverlapBox(spot.At({0, 0.1f + size.y / 2, 0}), size / 2.0f, spot.Rotation(), Obstacles);
        if (blockers.empty()) return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << Text(spot.Position) << " is blocked at " << Text(blockers[0]->WorldBounds().Center());
    }

    static testing::AssertionResult HasRoomAlong(Vec3 from, Vec3 to, Vec3 size) {
        for (Vec3 at = from; at != to; at = MoveTowards(at, to, 1)) {
            if (auto result = HasRoom({at, Heading(to - from)}, size); !result) return result;
        }
        return testing::AssertionSuccess();
    }

    bool CanWalkTo(Vec3 position) const {
        const NavPath path = Navigation::CalculatePath(plan.At(Landmark::Hospital).Position, position);
        return path.Status == NavPathStatus::Complete && Distance(path.Corners.back(), position) < 0.6f;
    }

    const CityPlan& plan = CityPlan::Get();
    LaneGeometry lanes;
};

TEST_F(CityTest, EverySpotHasRoomAndThoseOnTheGroundCanBeWalkedTo) {
    const std::map<SpotKind, Vec3> rooms{
        {SpotKind::Parking, {2.2f, 2, 6}},    {SpotKind::Pavement, {0.8f, 2, 0.8f}},
        {SpotKind::GangCorner, {8, 2, 8}},    {SpotKind::Roof, {2, 2, 2}},
        {SpotKind::GuardPost, {1, 2, 1}},     {SpotKind::PoliceBay, {3, 2, 6}},
        {SpotKind::AmbulanceBay, {3, 3, 7}},  {SpotKind::ArmourBay, {10, 6, 10}},
        {SpotKind::LandingPad, {14, 30, 14}}, {SpotKind::RideStand, {1, 2, 2}},
    };
    for (const auto& [kind, room] : rooms) {
        EXPECT_FALSE(plan.Spots(kind).empty());
        for (const Spot& spot : plan.Spots(kind)) {
            EXPECT_TRUE(HasRoom(spot, room)) << int(kind);
            EXPECT_TRUE(spot.Position.y > 1 || CanWalkTo(spot.Position)) << int(kind) << Text(spot.Position);
        }
    }
    for (const Spot& spot : plan.Landmarks) {
        EXPECT_TRUE(HasRoom(spot, {2, 2, 2}));
        EXPECT_TRUE(spot.Position.y > 1 || CanWalkTo(spot.Position)) << Text(spot.Position);
    }
}

// A walk to the fountain ends at its rim, and nobody walks into the rim.
TEST_F(CityTest, TheFountainIsWalledWhereItsRimIsDrawnAndThePlaceBesideItIsThere) {
    const Spot& place = plan.At(Landmark::Park);
    const Vec3 from = place.At({0, 0.3f, 0});
    const auto basin = Physics::Raycast(from, place.At({0, 0.3f, 1}) - from, 20, Obstacles);
    ASSERT_TRUE(basin);
    EXPECT_LT(basin->Distance, 2.5f);

    constexpr float RimCorner = 6.2f, RimFace = RimCorner * 0.9659f;  // of the twelve-sided rim, cos 15 degrees
    const Vec2 middle = OnPlan(plan.Fountain());
    for (float heading = 0; heading < 360; heading += 5) {
        const Vec3 out = DirectionOfHeading(heading);
        const auto wall = Physics::Raycast(Vec3(middle.x, 0.4f, middle.y) + out * 9.0f, -out, 9, Obstacles);
        ASSERT_TRUE(wall) << heading;
        const float reach = Distance(OnPlan(wall->Point), middle);
        EXPECT_TRUE(reach > RimFace - 0.05f && reach < RimCorner + 0.05f) << heading << " degrees: " << reach;
    }
}

// Walkers' paths go round the rows of bollards where the streets meet the shore (round both arms of a corner's),
// onto the beach or the quay's edge, and the ground on both sides of each row is on the mesh.
TEST_F(CityTest, WalkersGoRoundTheBollardsOntoTheBeach) {
    int posts = 0;
    for (const Fixture& fixture : plan.Fixtures) {
        if (fixture.Kind != FixtureKind::Bollard) continue;
        ++posts;
        const Spot& post = fixture.Where;
        std::vector<Vec3> ends{post.At({0, 0, -2})};
        if (!plan.Quay.Contains(OnPlan(post.Position))) {  // on the quay, the row stands at the edge of the water
            const auto ground = Physics::Raycast(post.At({0, 2, 2}), Axis::Down, 5, Layer::Scenery);
            ASSERT_TRUE(ground) << Text(post.Position);
            ends.push_back(ground->Point);
        }
        for (const Vec3 end : ends) {
            const NavPath path = Navigation::CalculatePath(post.At({0, 0, -2}), end);
            ASSERT_EQ(path.Status, NavPathStatus::Complete) << Text(post.Position);
            float length = 0;
            for (size_t i = 1; i < path.Corners.size(); ++i) length += Distance(path.Corners[i - 1], path.Corners[i]);
            EXPECT_TRUE(Distance(path.Corners.front(), post.At({0, 0, -2})) < 0.6f &&
                        Distance(path.Corners.back(), end) < 0.6f && length < 70)
                << "from behind the bollard at " << Text(post.Position) << " a walk of " << length << " m from "
                << Text(path.Corners.front()) << " to " << Text(path.Corners.back());
        }
    }
    EXPECT_GT(posts, 400);

    // The way from the corner where the ride along the seafront ends to the lighthouse, through its gate.
    const Vec3 corner{-310, 0, -240};
    const Vec3 lighthouse = plan.At(Landmark::Lighthouse).Position;
    const NavPath path = Navigation::CalculatePath(corner, lighthouse);
    ASSERT_EQ(path.Status, NavPathStatus::Complete);
    float length = 0;
    for (size_t i = 1; i < path.Corners.size(); ++i) length += Distance(path.Corners[i - 1], path.Corners[i]);
    EXPECT_LT(length, Distance(corner, lighthouse) * 1.05f);
}

// He and the cars walked and drove through the mooring bollards along the quay's edge, which were drawn and had no
// body. Along each side that meets the water, a metre in from the edge and at the height of a bumper, one stops what
// runs into it every dozen metres or so.
TEST_F(CityTest, TheMooringBollardsAlongTheQuaysEdgeStopWhatRunsIntoThem) {
    const Plot& quay = plan.Quay;
    for (const Compass side : {Compass::North, Compass::East, Compass::South}) {
        const float length = quay.Length(side);
        const Vec2 out = Towards(side), along(-out.y, out.x);
        const Vec2 line = quay.Middle(side) - out * 1.1f;
        const Vec3 way = Raised(along, 0), end = Raised(line + along * (length / 2), CityPlan::PavementLevel + 0.35f);
        Vec3 from = Raised(line - along * (length / 2), CityPlan::PavementLevel + 0.35f);
        int bodies = 0;
        while (const auto hit = Physics::Raycast(from, way, Distance(from, end), MaskOf({Layer::SimpleStaticObject}))) {
            ++bodies;
            from = hit->Point + way * 0.8f;
        }
        EXPECT_GE(bodies, int(length / 14) - 1) << EnumName(side) << " side, " << length << " m long";
    }
}

// A car run up onto the pavement turns back down onto the road between two of the posts, trunks and shelters that
// line a kerb: at full lock from the moment its tail passes one, a car sweeps 7 to 9 m of their line doing it, and a
// new player is late with the key. They are thinned out for it, not taken away.
TEST_F(CityTest, WhatStandsAlongAKerbLeavesRoomToTurnBackOntoTheRoad) {
    constexpr float Room = 12;  // metres between two along the kerb
    const auto halfLength = [](const Fixture& fixture) {
        return fixture.Kind == FixtureKind::BusShelter ? 1.9f : 0.2f;
    };
    std::vector<const Fixture*> standing;
    for (const Fixture& fixture : plan.Fixtures) {
        using enum FixtureKind;
        if (fixture.Kind == Lamp || fixture.Kind == Tree || fixture.Kind == Palm || fixture.Kind == BusShelter)
            standing.push_back(&fixture);
    }
    int kinds[4]{};
    for (const Fixture* fixture : standing) ++kinds[size_t(fixture->Kind)];
    EXPECT_GT(kinds[size_t(FixtureKind::Lamp)], 250);
    EXPECT_GT(kinds[size_t(FixtureKind::Tree)], 200);
    EXPECT_GT(kinds[size_t(FixtureKind::Palm)], 50);  // all along the seafront, but where a street runs out onto it
    EXPECT_GT(kinds[size_t(FixtureKind::BusShelter)], 5);
    int tooClose = 0;
    for (const Fixture* one : standing) {
        for (const Fixture* other : standing) {
            const Vec3 apart = other->Where.Position - one->Where.Position;
            const float along = Dot(apart, one->Where.Rotation() * Axis::Right);
            if (one == other || along <= 0 || std::abs(DeltaAngle(one->Where.Heading, other->Where.Heading)) > 1 ||
                std::abs(Dot(apart, one->Where.Rotation() * Axis::Forward)) > 0.3f)
                continue;  // not ahead of it on the same kerb
            const float room = along - halfLength(*one) - halfLength(*other);
            if (room < Room && ++tooClose <= 10) {
                ADD_FAILURE() << EnumName(one->Kind) << " at " << Text(one->Where.Position) << " and "
                              << EnumName(other->Kind) << " at " << Text(other->Where.Position) << ": " << room
                              << " m between them";
            }
        }
    }
    EXPECT_EQ(tooClose, 0);
}

// Held straight on where a street runs out of the town, a car crosses the promenade to the row of bollards at its edge:
// a palm that stood at the kerb in its way stopped it with its tail still in the street.
TEST_F(CityTest, WhereAStreetRunsOutOfTownNothingButTheBollardsStandsInTheWayOfACar) {
    constexpr float Bollards = 6.5f;  ///< metres out from the kerb
    int ends = 0;
    for (const Crossing& crossing : plan.Crossings) {
        const Plot& surface = crossing.Surface;
        for (const Compass out : AllSides) {
            if (crossing.Arms[size_t(out)] || !crossing.Arms[size_t(Turned(out, 2))] ||
                plan.Town.Contains(surface.Middle(out) + Towards(out)))
                continue;
            ++ends;
            const Plot way =
                Plot::Between(surface.Corner(out), surface.Corner(Turned(out, 1)) + Towards(out) * (Bollards - 0.3f));
            for (const Fixture& fixture : plan.Fixtures) {
                if (fixture.Kind != FixtureKind::Bollard && way.Contains(OnPlan(fixture.Where.Position)))
                    ADD_FAILURE() << EnumName(fixture.Kind) << " at " << Text(fixture.Where.Position);
            }
        }
    }
    EXPECT_EQ(ends, 31);
}

TEST_F(CityTest, MetroStairsLeadDownToADryLanding) {
    EXPECT_GE(plan.MetroStations.size(), 3u);
    for (const MetroStation& station : plan.MetroStations) {
        EXPECT_TRUE(HasRoom({station.Landing()}, {1, 2, 1})) << station.Name;
        EXPECT_TRUE(CanWalkTo(station.Landing())) << station.Name;
        EXPECT_TRUE(Physics::OverlapSphere(station.Landing(), 0.5f, MaskOf({Layer::Water})).empty());
    }
}

TEST_F(CityTest, LanesAreLevelClearAndLeadOnRoundEveryCorner) {
    const RoadGraph roads = RoadGraph::FromText(RoadGraphText());
    ASSERT_GT(roads.Points().size(), 200u);
    for (const RoadPoint* point : roads.Points()) {
        ASSERT_GE(point->RoadLinks.size(), 2u);
        for (const RoadLink& link : point->RoadLinks) {
            EXPECT_TRUE(link.Link->LinkTo(point));
            EXPECT_NEAR(Distance(point->Point, link.Link->Point), 22.5f, 2.51f);
            Vec3 start, end, nextStart, nextEnd;
            lanes.CalcTargetPoint(point, link.Link, 1, start, end);
            ASSERT_TRUE(HasRoomAlong(Flat(start), Flat(end), {2.6f, 4, 2}));
            for (const RoadLink& onward : link.Link->RoadLinks) {
                if (onward.Link == point) continue;
                // A driver turns for the next lane 3 m before the end of this one.
                lanes.CalcTargetPoint(link.Link, onward.Link, 1, nextStart, nextEnd);
                ASSERT_TRUE(HasRoomAlong(Flat(MoveTowards(end, start, 3)), Flat(MoveTowards(nextStart, nextEnd, 6)),
                                         {2.6f, 4, 2}));
            }
        }
    }
}

TEST_F(CityTest, WalkersKeepToClearPavement) {
    const RoadGraph sidewalks = RoadGraph::FromText(SidewalkGraphText());
    ASSERT_GT(sidewalks.Points().size(), 500u);
    for (const RoadPoint* point : sidewalks.Points()) {
        for (const RoadLink& link : point->RoadLinks) {
            Vec3 start, end;
            lanes.CalcTargetSidewalkPoint(point, link.Link, 1, start, end);
            ASSERT_TRUE(HasRoomAlong(start, end, {0.8f, 2, 1}));
        }
    }
}

TEST_F(CityTest, TheShoreRisesGentlyOutOfTheSeaAllRound) {
    for (const auto& line : plan.Shore) {
        if (plan.Quay.Inset(-30).Contains(line.Start)) continue;
        const Vec3 offshore = Raised(line.At(line.Grass + line.Sand + 30), -1);
        const auto water = Physics::Raycast(offshore, Axis::Down, 9, MaskOf({Layer::Water}));
        ASSERT_TRUE(water);
        EXPECT_NEAR(water->Point.y, water->Object->Position().y, 0.01f);
        EXPECT_LT(std::max(std::abs(offshore.x), std::abs(offshore.z)), CityPlan::WorldSize / 2 - 20);
        for (float metres = 0.5f; metres < line.Grass + line.Sand + 25; metres += 2) {
            const auto ground = Physics::Raycast(Raised(line.At(metres), 1), Axis::Down, 20, MaskOf({Layer::Terrain}));
            ASSERT_TRUE(ground && ground->Normal.y > 0.9f && ground->Point.y > CityPlan::SeaBedLevel)
                << Text(Raised(line.At(metres), 0));
        }
    }
}

TEST_F(CityTest, TheMapIsNorthUpAndToScale) {
    const TexturePtr map = CityMapPicture();
    const auto colorAt = [&](Vec2 point) {
        const Vec2 pixel = (point / CityPlan::WorldSize + 0.5f) * float(map->Width());
        return map->At(int(pixel.x), int(pixel.y));
    };
    const Rgba sea = colorAt({-490, 490});
    const Vec2 pierEnd = OnPlan(plan.At(Landmark::Pier).Position);
    EXPECT_NE(colorAt(pierEnd), sea);
    EXPECT_EQ(colorAt(-pierEnd), sea);
    EXPECT_NE(colorAt(plan.Quay.Min + Vec2(65, 5)), sea);
    EXPECT_EQ(colorAt(plan.Quay.Min + Vec2(80, 5)), sea);
}

// A building's guard puts out in a street whoever touches it, so it must lie wholly within the building: inside the
// walls that are drawn round the base, and inside what collides there, all round it and from the street up. Poking
// out anywhere, it would throw a walker or a car's driver off the pavement beside the wall.
TEST_F(CityTest, EveryBuildingsGuardLiesWithinItsWalls) {
    constexpr float Step = 1;  // metres between the points tried round each guard
    const LayerMask solids = MaskOf({Layer::ComplexStaticObject, Layer::SimpleStaticObject});
    const auto isSolid = [&](Vec3 point) {
        return !Physics::OverlapSphere(point, 0.01f, solids, Triggers::Ignore).empty();
    };
    std::vector<Bounds> guards;
    for (const Ref<DontGoTrowBuilding>& guard : SceneObject::FindAllInScene<DontGoTrowBuilding>())
        guards.push_back(guard->Object().Find<BoxCollider>()->WorldBounds());
    ASSERT_EQ(guards.size(), plan.Buildings.size());
    for (const Building& building : plan.Buildings) {
        const Building::Tier& base = building.Tiers.front();
        const Vec2 middle = base.Outline.Centre();
        const auto guard = std::ranges::find_if(
            guards, [&](const Bounds& box) { return Distance(OnPlan(box.Center()), middle) < 0.01f; });
        ASSERT_NE(guard, guards.end()) << "no guard in the building at " << Text(Raised(middle, 0));
        SCOPED_TRACE("the building at " + Text(Raised(middle, 0)) + " kind " + std::to_string(int(building.Kind)) +
                     " bottom " + std::to_string(base.Bottom) + " top " + std::to_string(base.Top));
        // The walls are drawn on the base's outline, from its bottom to its top.
        EXPECT_TRUE(base.Outline.Inset(0.5f).Contains(OnPlan(guard->Min)) &&
                    base.Outline.Inset(0.5f).Contains(OnPlan(guard->Max)))
            << "from " << Text(guard->Min) << " to " << Text(guard->Max);
        EXPECT_GE(guard->Min.y, base.Bottom - 0.01f);
        EXPECT_LT(guard->Max.y, base.Top);
        EXPECT_GT(guard->Max.y - guard->Min.y, 1) << "too low to catch anybody";
        // And solid all round it, at a walker's and a car's height, and all over its top.
        const Vec3 size = guard->Max - guard->Min;
        const auto expectSolid = [&](float x, float y, float z) {
            const Vec3 point = guard->Min + Vec3(x, y, z);
            EXPECT_TRUE(isSolid(point)) << "out of the walls at " << Text(point);
        };
        for (const float y : {0.1f, 1.f, 2.f, size.y - 0.1f}) {
            for (float x = 0; x <= size.x; x += Step) {
                for (float z = 0; z <= size.z; z += Step) {
                    const bool isOnTheRim = x < Step || x + Step > size.x || z < Step || z + Step > size.z;
                    if (isOnTheRim || y == size.y - 0.1f) expectSolid(x, y, z);
                }
                expectSolid(x, y, size.z);
            }
            for (float z = 0; z <= size.z; z += Step) expectSolid(size.x, y, z);
        }
    }
}

// In the gardens and by the houses, whatever a car meets at the height of its body must be drawn where it stands, so
// that no one is held by a wall he cannot see; and the posts of the porches, which are drawn there, must stop a car.
TEST_F(CityTest, OnTheHouseBlocksWhatStopsACarIsDrawnThereAndThePorchPostsStopIt) {
    constexpr float Level = CityPlan::PavementLevel;
    constexpr float Body = 1.2f;  // metres of a car's body, from just above the ground
    std::vector<Plot> lots;
    for (const Block& block : plan.Blocks) {
        if (block.Use == BlockUse::Houses) lots.push_back(block.Lot);
    }
    ASSERT_GT(lots.size(), 5u);
    const auto isOnALot = [&](Vec2 point) {
        return std::ranges::any_of(lots, [&](const Plot& lot) { return lot.Contains(point); });
    };
    // Points all over what is drawn above the ground, in metre squares.
    std::map<std::pair<int, int>, std::vector<Vec3>> drawn;
    for (const Ref<MeshRenderer>& renderer : SceneObject::FindAllInScene<MeshRenderer>()) {
        const Mat4 placement = renderer->Object().Matrix();
        const Mesh& mesh = *renderer->Mesh;
        const auto corner = [&](size_t index) { return Vec3(placement * Vec4(mesh.Vertices[index].Position, 1)); };
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const Vec3 a = corner(mesh.Indices[i]), b = corner(mesh.Indices[i + 1]), c = corner(mesh.Indices[i + 2]);
            if (!isOnALot(OnPlan(a)) && !isOnALot(OnPlan(b)) && !isOnALot(OnPlan(c))) continue;
            constexpr int Steps = 8;
            for (int u = 0; u <= Steps; ++u) {
                for (int v = 0; u + v <= Steps; ++v) {
                    const Vec3 point = a + (b - a) * (float(u) / Steps) + (c - a) * (float(v) / Steps);
                    if (point.y > Level + 0.15f) drawn[{FloorToInt(point.x), FloorToInt(point.z)}].push_back(point);
                }
            }
        }
    }
    const auto isDrawnIn = [&](const Bounds& box) {
        const Vec3 min = box.Min - 0.1f, max = box.Max + 0.1f;
        for (int x = FloorToInt(min.x); x <= FloorToInt(max.x); ++x) {
            for (int z = FloorToInt(min.z); z <= FloorToInt(max.z); ++z) {
                const auto square = drawn.find({x, z});
                if (square == drawn.end()) continue;
                if (std::ranges::any_of(square->second, [&](Vec3 point) {
                        return glm::all(glm::greaterThanEqual(point, min)) && glm::all(glm::lessThanEqual(point, max));
                    }))
                    return true;
            }
        }
        return false;
    };
    std::set<const Collider*> met;
    for (const Plot& lot : lots) {
        for (float x = lot.Min.x; x <= lot.Max.x; x += 0.5f) {
            for (float z = lot.Min.y; z <= lot.Max.y; z += 0.5f) {
                for (const Ref<Collider>& solid : Physics::OverlapBox(
                         {x, Level + 0.2f + Body / 2, z}, {0.25f, Body / 2, 0.25f}, {}, Obstacles, Triggers::Ignore)) {
                    if (!met.insert(solid.Get()).second) continue;
                    const Bounds box = solid->WorldBounds();
                    EXPECT_TRUE(isDrawnIn(box))
                        << "nothing is drawn round the solid from " << Text(box.Min) << " to " << Text(box.Max);
                }
            }
        }
    }
    EXPECT_GT(met.size(), 300u);

    // Along the front of each house, a bumper's height above the path and as far out as the posts of its porch, a car
    // meets both posts.
    int houses = 0;
    for (const Building& building : plan.Buildings) {
        if (building.Kind != BuildingKind::House) continue;
        ++houses;
        const Compass front = building.Fronts.front();
        const Vec2 along = Towards(Turned(front, 1));
        const Vec2 door = building.Tiers.front().Outline.Middle(front) + Towards(front) * 1.5f;
        for (const float side : {-1.0f, 1.0f}) {
            const Vec3 from = Raised(door + along * (side * 3), Level + 0.6f);
            const auto post = Physics::Raycast(from, Raised(-along * side, 0), 3, Obstacles, Triggers::Ignore);
            EXPECT_TRUE(post && post->Distance < 1.8f) << "past the porch of the house at " << Text(from);
        }
    }
    EXPECT_GT(houses, 50);
}

// Seen square on, each gable of every house shows a round window that reads as one: it lies on the gable, well inside
// its verges, and its glass is framed in something lighter than the gable. A bare disc of dark glass on the plain gable
// was taken for a hole, or for a dark thing hanging in front of the house.
TEST_F(CityTest, TheRoundWindowInEachGableOfEveryHouseLiesOnItFramed) {
    struct Flat {
        std::array<Vec2, 3> At;    ///< across the side and up
        std::array<float, 3> Out;  ///< metres in front of the side's wall
        Rgba Colour;
    };
    struct Side {
        Vec3 Middle, Out, Across;
        std::vector<Flat> Drawn;  ///< what lies on the wall's plane above the walls, or just in front of it
    };
    std::vector<std::array<Side, 4>> houses;
    std::vector<const Building*> built;
    for (const Building& building : plan.Buildings) {
        if (building.Kind != BuildingKind::House) continue;
        const Plot& outline = building.Tiers.front().Outline;
        std::array<Side, 4>& sides = houses.emplace_back();
        for (const Compass side : AllSides) {
            sides[size_t(side)] = {
                Raised(outline.Middle(side), 0), Raised(Towards(side), 0), Raised(Towards(Turned(side, 1)), 0), {}};
        }
        built.push_back(&building);
    }
    ASSERT_GT(houses.size(), 50u);
    const float lowest =
        std::ranges::min(built, {}, [](const Building* house) { return house->Tiers[0].Top; })->Tiers[0].Top;
    for (const Ref<MeshRenderer>& renderer : SceneObject::FindAllInScene<MeshRenderer>()) {
        const Mat4 placement = renderer->Object().Matrix();
        const Mesh& mesh = *renderer->Mesh;
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            std::array<Vec3, 3> corners;
            for (size_t k = 0; k < 3; ++k)
                corners[k] = Vec3(placement * Vec4(mesh.Vertices[mesh.Indices[i + k]].Position, 1));
            if (corners[0].y < lowest) continue;
            const Vec2 middle = OnPlan(corners[0] + corners[1] + corners[2]) / 3.0f;
            for (size_t h = 0; h < houses.size(); ++h) {
                const Building::Tier& base = built[h]->Tiers.front();
                if (!base.Outline.Inset(-1).Contains(middle) || corners[0].y < base.Top) continue;
                for (Side& side : houses[h]) {
                    Flat flat{.Colour = mesh.Vertices[mesh.Indices[i]].Albedo};
                    for (size_t k = 0; k < 3; ++k) {
                        const Vec3 from = corners[k] - side.Middle;
                        flat.At[k] = {Dot(from, side.Across), corners[k].y - base.Top};
                        flat.Out[k] = Dot(from, side.Out);
                    }
                    if (std::ranges::all_of(flat.Out, [](float out) { return out > -0.05f && out < 0.3f; }))
                        side.Drawn.push_back(flat);
                }
            }
        }
    }
    struct Sample {
        bool IsDrawn = false;
        float Out = 0;
        float Brightness = 0;
    };
    // What is drawn nearest in front at a point of the side: across it from its middle, and up from the top of the
    // walls.
    const auto look = [](const Side& side, Vec2 at) {
        Sample nearest;
        for (const Flat& flat : side.Drawn) {
            const Vec2 a = flat.At[0], ab = flat.At[1] - a, ac = flat.At[2] - a, ap = at - a;
            const float area = ab.x * ac.y - ab.y * ac.x;
            if (std::abs(area) < 1e-6f) continue;
            const float v = (ap.x * ac.y - ap.y * ac.x) / area, w = (ab.x * ap.y - ab.y * ap.x) / area;
            if (v < 0 || w < 0 || v + w > 1) continue;
            const float out = flat.Out[0] + v * (flat.Out[1] - flat.Out[0]) + w * (flat.Out[2] - flat.Out[0]);
            if (nearest.IsDrawn && out <= nearest.Out) continue;
            nearest = {true, out, Brightness(flat.Colour)};
        }
        return nearest;
    };
    constexpr float Step = 0.04f;  // metres between the points looked at
    // Metres in front of the wall's plane within which a point is on the gable itself.
    constexpr float OnTheWall = 0.015f;
    int gables = 0;
    for (size_t h = 0; h < houses.size(); ++h) {
        const Building::Tier& base = built[h]->Tiers.front();
        for (const Compass compass : AllSides) {
            const Side& side = houses[h][size_t(compass)];
            const Sample foot = look(side, {0, 0.3f});
            if (!foot.IsDrawn || foot.Out > OnTheWall) continue;  // a side under the slope of the roof
            ++gables;
            SCOPED_TRACE(fmt::format("the gable to the {} of the house at {}",
                                     std::array{"north", "east", "south", "west"}[size_t(compass)],
                                     Text(Raised(base.Outline.Centre(), base.Top))));
            const float gable = foot.Brightness;
            // Only what stands out of the gable's plane need be looked at.
            Vec2 from(Infinity), to(-Infinity);
            for (const Flat& flat : side.Drawn) {
                if (std::ranges::max(flat.Out) < OnTheWall) continue;
                for (const Vec2 corner : flat.At) from = glm::min(from, corner), to = glm::max(to, corner);
            }
            if (from.x > to.x) {
                ADD_FAILURE() << "no round window";
                continue;
            }
            // The picture of that, with a point's width round it.
            const int columns = int((to.x - from.x) / Step) + 3, rows = int((to.y - from.y) / Step) + 3;
            std::vector<Sample> picture;
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column)
                    picture.push_back(look(side, from + Vec2(float(column - 1), float(row - 1)) * Step));
            }
            const auto isWindow = [&](const Sample& point) { return point.IsDrawn && point.Out > OnTheWall; };
            const auto isGlass = [&](const Sample& point) {
                return isWindow(point) && point.Brightness < gable - 0.12f;
            };
            const int glass = int(std::ranges::count_if(picture, isGlass));
            EXPECT_GT(glass, 100) << "no round window";
            // Along each row and each column, the window lies on the gable, and wherever it has glass, it ends each
            // way in a frame lighter than the gable, with the gable round that.
            for (const auto& [lines, length, stride] :
                 {std::tuple(rows, columns, 1), std::tuple(columns, rows, columns)}) {
                for (int line = 0; line < lines; ++line) {
                    const int first = stride == 1 ? line * columns : line;
                    const auto point = [&](int along) -> const Sample& {
                        return picture[size_t(first + along * stride)];
                    };
                    for (int along = 0; along < length; ++along) {
                        if (!isWindow(point(along))) continue;
                        const int begin = along;
                        bool hasGlass = false;
                        for (; along < length && isWindow(point(along)); ++along) {
                            hasGlass |= isGlass(point(along));
                            ASSERT_LT(point(along).Out, 0.1f) << "the window hangs in front of the gable";
                        }
                        if (!hasGlass) continue;
                        ASSERT_TRUE(begin > 0 && along < length && point(begin - 1).IsDrawn && point(along).IsDrawn)
                            << "the window reaches out of the gable";
                        for (const int end : {begin, along - 1}) {
                            ASSERT_GT(point(end).Brightness, gable + 0.03f)
                                << "unframed glass, " << point(end).Brightness << " on " << gable;
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(gables, 2 * int(houses.size()));
}

TEST_F(CityTest, TheShapesThatOnlyTheCameraKeepsOutOfAreThereRoundTheCameraAndNowhereElse) {
    std::vector<Vec3> lamps;
    for (const Fixture& fixture : plan.Fixtures) {
        if (fixture.Kind == FixtureKind::Lamp) lamps.push_back(fixture.Where.Position);
    }
    const Vec3 first = lamps.front();
    const Vec3 farthest = *std::ranges::max_element(lamps, {}, [&](Vec3 lamp) { return Distance(lamp, first); });
    // A post's own shape, round which the camera fades it, is passed rather than kept out of, and stands everywhere.
    const auto aroundHead = [](Vec3 lamp) {
        return std::ranges::count_if(
            Physics::OverlapSphere(lamp + Vec3(0, 5, 0), 3, MaskOf({Layer::CameraOnly})),
            [](const Ref<Collider>& shape) { return shape->Object().Find<TransparentCollision>() == nullptr; });
    };
    SceneObject& eye = SceneObject::Create("Camera", first + Vec3(0, 3, 0));
    eye.Tag = "MainCamera";
    eye.Add<Camera>();
    Frames(1);
    EXPECT_GT(aroundHead(first), 0);
    EXPECT_EQ(aroundHead(farthest), 0);

    eye.SetPosition(farthest + Vec3(0, 3, 0));
    Frames(2);
    EXPECT_GT(aroundHead(farthest), 0);
    EXPECT_EQ(aroundHead(first), 0);
}

// Where he walks against a building, or a bullet or the camera meets it, it is stopped where the building is drawn: its
// walls, its corners and what stands proud of them low enough to brush, as a shop row's piers do. Rays from a little
// out in front of every side of every tier, at the heights of his feet, his middle and his shoulders, meet what is
// drawn there and the building's body within a few centimetres of each other.
TEST_F(CityTest, EveryBuildingStopsWhatComesAtItWhereItsWallsAreDrawn) {
    constexpr float Out = 0.6f;     // metres in front of the outline that the rays start from, clear of his body
    constexpr float Reach = 1;      // metres that they look, into the building
    constexpr float Apart = 0.03f;  // metres that the two may lie apart
    constexpr float Cell = 2;       // metres: the squares that the drawn triangles are sorted into
    struct Triangle {
        Vec3 A, B, C;
    };
    std::map<std::pair<int, int>, std::vector<Triangle>> drawn;
    for (const Ref<MeshRenderer>& renderer : SceneObject::FindAllInScene<MeshRenderer>()) {
        // The squares of the merged city, which the buildings are drawn into; what stands about has its own test.
        if (renderer->Object().Name != "Square") continue;
        const Mat4 placement = renderer->Object().Matrix();
        const Mesh& mesh = *renderer->Mesh;
        const auto corner = [&](size_t index) { return Vec3(placement * Vec4(mesh.Vertices[index].Position, 1)); };
        for (size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const Triangle triangle{corner(mesh.Indices[i]), corner(mesh.Indices[i + 1]), corner(mesh.Indices[i + 2])};
            const Vec3 normal = Cross(triangle.B - triangle.A, triangle.C - triangle.A);
            if (IsZero(normal) || std::abs(Normalized(normal).y) > 0.95f) continue;  // level: no level ray meets it
            const Vec3 min = glm::min(glm::min(triangle.A, triangle.B), triangle.C);
            const Vec3 max = glm::max(glm::max(triangle.A, triangle.B), triangle.C);
            for (int x = FloorToInt(min.x / Cell); x <= FloorToInt(max.x / Cell); ++x) {
                for (int z = FloorToInt(min.z / Cell); z <= FloorToInt(max.z / Cell); ++z)
                    drawn[{x, z}].push_back(triangle);
            }
        }
    }
    // The nearest drawn face along a level ray, either way round.
    const auto drawnAlong = [&](Vec3 from, Vec3 way) {
        std::optional<float> nearest;
        std::set<const Triangle*> tried;
        for (float along = 0; along <= Reach + Cell; along += Cell / 2) {
            const Vec3 at = from + way * std::min(along, Reach);
            const auto square = drawn.find({FloorToInt(at.x / Cell), FloorToInt(at.z / Cell)});
            if (square == drawn.end()) continue;
            for (const Triangle& triangle : square->second) {
                if (!tried.insert(&triangle).second) continue;
                const Vec3 ab = triangle.B - triangle.A, ac = triangle.C - triangle.A, across = Cross(way, ac);
                const float det = Dot(ab, across);
                if (std::abs(det) < 1e-9f) continue;
                const Vec3 start = from - triangle.A;
                const float u = Dot(start, across) / det;
                const Vec3 up = Cross(start, ab);
                const float v = Dot(way, up) / det, t = Dot(ac, up) / det;
                if (u < 0 || v < 0 || u + v > 1 || t < 0 || t > Reach) continue;
                if (!nearest || t < *nearest) nearest = t;
            }
        }
        return nearest;
    };
    const LayerMask bodies = MaskOf({Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::Roof});
    // Whether a point on the plan is inside a building standing above that height: a neighbour built up against it.
    const auto isInABuilding = [&](Vec2 point, float height) {
        return std::ranges::any_of(plan.Buildings, [&](const Building& other) {
            return std::ranges::any_of(other.Tiers, [&](const Building::Tier& tier) {
                return tier.Top > height + 0.1f && tier.Outline.Inset(-0.01f).Contains(point);
            });
        });
    };
    struct Worst {
        float Apart = 0;
        std::string Where;
        int Misses = 0;
        int Tried = 0;
    };
    std::map<std::string, Worst> byKind;
    for (const Building& building : plan.Buildings) {
        const std::string kind = EnumName(building.Kind);
        Worst& worst = byKind[kind];
        for (const Building::Tier& tier : building.Tiers) {
            for (const Compass side : AllSides) {
                const float length = tier.Outline.Length(side);
                const Vec2 out = Towards(side), along = Towards(Turned(side, 1));
                std::vector<float> stops{0.02f, 0.06f, 0.12f, 0.2f};
                for (float at = 0.35f; at < length / 2; at += 0.25f) stops.push_back(at);
                for (const float stop : std::vector(stops)) stops.push_back(-stop);
                for (const float stop : stops) {
                    const float offset = stop > 0 ? stop - length / 2 : length / 2 + stop;
                    const Vec2 foot = tier.Outline.Middle(side) + along * offset + out * Out;
                    if (isInABuilding(foot, tier.Bottom)) continue;  // up against a neighbour
                    for (const float height : {0.15f, 0.9f, 1.6f}) {
                        const Vec3 from = Raised(foot, tier.Bottom + height), way = Raised(-out, 0);
                        const auto face = drawnAlong(from, way);
                        if (!face || *face < Out - 0.35f) continue;  // something else, standing in front of it
                        std::optional<float> body;
                        for (const RaycastHit& hit : Physics::RaycastAll(from, way, Reach, bodies, Triggers::Ignore)) {
                            if (!body || hit.Distance < *body) body = hit.Distance;
                        }
                        ++worst.Tried;
                        const float gap = body ? *body - *face : Reach;
                        if (std::abs(gap) <= Apart) continue;
                        ++worst.Misses;
                        if (std::abs(gap) > std::abs(worst.Apart)) {
                            worst.Apart = gap;
                            worst.Where = fmt::format("{} m {} the drawn face at {}, {} m from the end of its {} side",
                                                      std::abs(gap), gap > 0 ? "behind" : "in front of",
                                                      Text(from + way * *face), std::abs(stop), EnumName(side));
                        }
                    }
                }
            }
        }
    }
    for (const auto& [kind, worst] : byKind) {
        EXPECT_GT(worst.Tried, 0) << kind;
        EXPECT_EQ(worst.Misses, 0) << kind << ": " << worst.Misses << " of " << worst.Tried
                                   << " rays meet its body apart from its walls; at worst " << worst.Where;
    }
}

}  // namespace
}  // namespace game::content
