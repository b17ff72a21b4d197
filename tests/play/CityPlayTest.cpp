#include "content/city/plan/CityPlan.h"
#include "core/Layers.h"
#include "engine/physics/Physics.h"
#include "support/PlayTest.h"

namespace game::content {
namespace {

/// The hero gets over the ground that is not level, by the keys alone.
class CityPlayTest : public testing::PlayTest {
protected:
    CityPlayTest() { driver->Start(); }

    static Vec3 HeroPosition() { return SceneObject::FindByTag("Player")->Position(); }

    bool RunsUntil(Key key, float seconds, const std::function<bool(Vec3)>& hasArrived) {
        driver->KeyDown(key);
        const bool arrived = driver->WaitUntil([&] { return hasArrived(HeroPosition()); }, seconds);
        driver->KeyUp(key);
        return arrived;
    }

    void Go(Vec3 position) {
        driver->Run(fmt::format("go {} {} {}", position.x, position.y, position.z));
        driver->Wait(1);
    }

    /// Stands him there, lets him settle on what he stands on, and says how far his feet are then from the drawn
    /// ground, which is at that height. A job's first words, met on the way, stop the world, and while it stands he
    /// hangs wherever he is put: then he is brought back to play and stood there again. A parked car that he is pushed
    /// off, or anything else that moves him away, fails it as well.
    float SinksAt(Vec2 place, float ground = CityPlan::PavementLevel) {
        constexpr float Settling = 0.3f;
        constexpr int StepsOfSettling = int(Settling / Time::Step) - 1;
        for (int tries = 0; tries < 3; ++tries) {
            driver->Go(Raised(place, ground), 0);
            const int steps = Time::StepCount();
            driver->Wait(Settling);
            const bool ran = Time::StepCount() - steps >= StepsOfSettling;
            if (ran && Distance(OnPlan(HeroPosition()), place) < 0.5f) return ground - HeroPosition().y;
            EXPECT_TRUE(driver->BackToPlay(10)) << driver->Look();
        }
        ADD_FAILURE() << "he is not left to stand at " << place.x << " " << place.y;
        return std::numeric_limits<float>::quiet_NaN();
    }

    static bool IsClear(Vec2 place, float ground = CityPlan::PavementLevel) {
        const Vec3 foot = Raised(place, ground);
        return Physics::OverlapCapsule(foot + Vec3(0, 0.5f, 0), foot + Vec3(0, 1.5f, 0), 0.45f,
                                       Layer::Scenery | MaskOf({Layer::SmallDynamic, Layer::BigDynamic}),
                                       Triggers::Ignore)
            .empty();
    }

    const CityPlan& plan = CityPlan::Get();
};

/// Points at least so many metres apart and fewer than twice as far, each in the middle of its share of the plot: a
/// strip narrower than that has one row along its middle.
std::vector<Vec2> Grid(const Plot& plot, float spacing) {
    const Vec2 size = plot.Size();
    const int columns = std::max(1, int(size.x / spacing)), rows = std::max(1, int(size.y / spacing));
    std::vector<Vec2> points;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < rows; ++row)
            points.push_back(plot.At((float(column) + 0.5f) / float(columns), (float(row) + 0.5f) / float(rows)));
    return points;
}

// The camera starts looking north, so W leads north and S south.

TEST_F(CityPlayTest, HeSwimsAshoreAndCrossesTheKerbs) {
    // Ashore where nothing that stands along the front is in his way, as a swimmer picks his landing.
    const auto isInTheWay = [&](float x) {
        return std::ranges::any_of(plan.Fixtures, [&](const Fixture& fixture) {
            const Vec3 at = fixture.Where.Position;
            return std::abs(at.x - x) < 1.5f && at.z > plan.Promenade.Min.y - 1 && at.z < plan.Town.Min.y + 15;
        });
    };
    float x = 60;
    while (isInTheWay(x)) ++x;
    Go({x, CityPlan::SeaLevel, plan.Promenade.Min.y - 80});
    EXPECT_LT(HeroPosition().y, CityPlan::SeaLevel);
    EXPECT_TRUE(RunsUntil(Key::W, 40, [&](Vec3 at) { return at.z > plan.Town.Min.y + 14; }));
    EXPECT_NEAR(HeroPosition().y, CityPlan::PavementLevel, 0.1f);
}

// One who has climbed into the park's fountain and walks on to its middle is stopped at the upper bowl's rim: under it,
// his head was in the bowl, and the camera at his head looked down on its water, which hid him.
TEST_F(CityPlayTest, InTheFountainHeIsKeptOutFromUnderItsBowl) {
    const Vec3 middle = plan.Fountain();
    Go(middle + Vec3(0, 1, -4.5f));
    EXPECT_FALSE(RunsUntil(Key::W, 3, [&](Vec3 at) { return Distance(OnPlan(at), OnPlan(middle)) < 2.6f; }));
}

TEST_F(CityPlayTest, HeWalksDownIntoTheMetroAndUpAgain) {
    const auto station = std::ranges::find(plan.MetroStations, HeadingOf(Compass::South),
                                           [](const MetroStation& each) { return each.Entrance.Heading; });
    ASSERT_NE(station, plan.MetroStations.end());
    Go(station->Outside());
    EXPECT_TRUE(RunsUntil(Key::S, 6, [](Vec3 at) { return at.y < -1.5f; }));
    EXPECT_TRUE(RunsUntil(Key::W, 6, [&](Vec3 at) { return Distance(at, station->Outside()) < 1; }));
}

struct Place {
    std::string What;
    Vec2 Point;
    float Ground = CityPlan::PavementLevel;  ///< the height at which it is drawn
};

/// Every kind of ground that he can walk or drive onto, a few metres apart: the pavements, the lots, the waterfront's
/// decks and walks, the avenues' planted strips and the metro's landings.
std::vector<Place> WalkedGround(const CityPlan& plan) {
    std::vector<Place> places;
    const auto add = [&](std::string_view what, const Plot& plot, float spacing) {
        for (const Vec2 point : Grid(plot, spacing)) places.push_back({std::string(what), point});
    };
    for (const Block& block : plan.Blocks) {
        // Between the kerb's ramp and the lot, on each side and round each corner.
        const Plot pavement = block.Kerb.Inset(1.2f);
        for (Compass side : AllSides)
            add("a pavement", Plot::Between(pavement.Corner(side), block.Lot.Corner(Turned(side, 1))), 8);
    }
    for (const OpenSpace& space : plan.OpenSpaces) add("an open space", space.Outline, 8);
    // The lots that are yards, forecourts or grounds all through, rather than buildings with open spaces between.
    constexpr std::pair<BlockUse, std::string_view> Grounds[] = {
        {BlockUse::Hospital, "the hospital's forecourt"},
        {BlockUse::PoliceStation, "the police station's forecourt"},
        {BlockUse::MilitaryYard, "the military yard"},
        {BlockUse::Garage, "the filling station"},
        {BlockUse::Helipad, "the helipad"},
        {BlockUse::Park, "the park"},
        {BlockUse::Warehouses, "a warehouse yard"},
        {BlockUse::Works, "a works yard"},
    };
    for (const auto& [use, what] : Grounds) {
        for (const Block& block : plan.Blocks)
            if (block.Use == use) add(what, block.Lot, 8);
    }
    add("the quay", plan.Quay, 10);
    add("the pier", plan.Pier.Inset(1), 8);
    add("the pier's head", plan.PierHead, 8);
    for (Compass side : AllSides)
        add("the promenade", Plot::Between(plan.Town.Inset(-1).Corner(side), plan.Promenade.Corner(Turned(side, 1))),
            12);
    for (const Street& street : plan.Streets) {
        if (!street.IsAvenue) continue;
        const bool north = street.Direction == Compass::North;
        const float length = north ? street.Surface.Size().y : street.Surface.Size().x;
        add("an avenue's planted strip",
            Plot::Around(street.Surface.Centre(), north ? Vec2(8, length - 30) : Vec2(length - 30, 8)), 8);
    }
    for (const MetroStation& station : plan.MetroStations)
        places.push_back({"a metro landing", OnPlan(station.Landing()), station.Landing().y});
    return places;
}

TEST_F(CityPlayTest, HisFeetAreOnTheDrawnGroundWhereverHeCanWalk) {
    std::map<std::string, int> tried;
    for (const auto& [what, place, ground] : WalkedGround(plan)) {
        const bool onStairs = std::ranges::any_of(plan.MetroStations, [&](const MetroStation& station) {
            return station.Stairwell.Inset(-0.5f).Contains(place) && ground == CityPlan::PavementLevel;
        });
        if (onStairs || !IsClear(place, ground)) continue;
        ++tried[what];
        EXPECT_NEAR(SinksAt(place, ground), 0, 0.05f) << what << " at " << place.x << " " << place.y;
    }
    for (const auto& [what, count] : tried) EXPECT_GT(count, 3) << what;
    EXPECT_EQ(tried.size(), 16u);
}

TEST_F(CityPlayTest, WhereverHeGetsIntoABuildingHeIsPutBackOutside) {
    for (const Building& building : plan.Buildings) {
        const Plot& base = building.Tiers.front().Outline;
        SCOPED_TRACE(fmt::format("the building at {} {}", base.Centre().x, base.Centre().y));
        driver->Go(Raised(base.Centre(), CityPlan::PavementLevel), 0);
        driver->Wait(0.5f);
        const Vec3 now = HeroPosition();
        EXPECT_TRUE(Physics::OverlapCapsule(now + Vec3(0, 0.4f, 0), now + Vec3(0, 1.5f, 0), 0.3f,
                                            MaskOf({Layer::ComplexStaticObject}), Triggers::Ignore)
                        .empty())
            << "still inside, at " << now.x << " " << now.y << " " << now.z;
        // The search may end on a metro entrance's stairs, which are street too; he walks down into the station.
        const bool onStairs = std::ranges::any_of(plan.MetroStations, [&](const MetroStation& station) {
            return station.Stairwell.Inset(-0.5f).Contains(OnPlan(now));
        });
        if (!onStairs) {
            EXPECT_GT(now.y, -0.05f) << "under the street";
        }
        if (driver->Sees("You are here")) driver->TapKey(Key::Escape);
    }
}

}  // namespace
}  // namespace game::content
