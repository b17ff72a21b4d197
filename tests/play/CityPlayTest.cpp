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

    /// Stands him there, and says how far his feet are from the drawn ground, which is at the pavements' height.
    float SinksAt(Vec2 place) {
        driver->Go(Raised(place, CityPlan::PavementLevel), 0);
        driver->Wait(0.2f);
        return CityPlan::PavementLevel - HeroPosition().y;
    }

    static bool IsClear(Vec2 place) {
        const Vec3 foot = Raised(place, CityPlan::PavementLevel);
        return Physics::OverlapCapsule(foot + Vec3(0, 0.45f, 0), foot + Vec3(0, 1.5f, 0), 0.45f,
                                       Layer::Scenery | MaskOf({Layer::SmallDynamic}), Triggers::Ignore)
            .empty();
    }

    const CityPlan& plan = CityPlan::Get();
};

/// Points every so many metres, clear of the plot's edges by half that.
std::vector<Vec2> Grid(const Plot& plot, float spacing) {
    std::vector<Vec2> points;
    for (float x = plot.Min.x + spacing / 2; x < plot.Max.x; x += spacing)
        for (float z = plot.Min.y + spacing / 2; z < plot.Max.y; z += spacing) points.emplace_back(x, z);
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

TEST_F(CityPlayTest, HisFeetAreOnTheDrawnGroundAllOverThePavementsAndPlazas) {
    std::vector<std::pair<std::string, Vec2>> places;
    for (const Block& block : plan.Blocks) {
        // Between the kerb's ramp and the lot, on each side and round each corner.
        const Plot pavement = block.Kerb.Inset(1.2f);
        for (Compass side : AllSides) {
            const Plot band = Plot::Between(pavement.Corner(side), block.Lot.Corner(Turned(side, 1)));
            for (const Vec2 point : Grid(band, 8)) places.emplace_back("a pavement", point);
        }
    }
    for (const OpenSpace& space : plan.OpenSpaces)
        for (const Vec2 point : Grid(space.Outline, 8)) places.emplace_back("an open space", point);
    for (const BlockUse use : {BlockUse::Hospital, BlockUse::PoliceStation})
        for (const Vec2 point : Grid(plan.BlockOf(use).Lot, 8)) places.emplace_back("a forecourt", point);

    int tried = 0;
    for (const auto& [what, place] : places) {
        const bool onStairs = std::ranges::any_of(plan.MetroStations, [&](const MetroStation& station) {
            return station.Stairwell.Inset(-0.5f).Contains(place);
        });
        if (onStairs || !IsClear(place)) continue;
        ++tried;
        EXPECT_NEAR(SinksAt(place), 0, 0.05f) << what << " at " << place.x << " " << place.y;
    }
    EXPECT_GT(tried, 400);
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
