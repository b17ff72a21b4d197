#include "content/city/plan/CityPlan.h"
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

    const CityPlan& plan = CityPlan::Get();
};

// The camera starts looking north, so W leads north and S south.

TEST_F(CityPlayTest, HeSwimsAshoreAndCrossesTheKerbs) {
    Go({60, CityPlan::SeaLevel, plan.Promenade.Min.y - 80});
    EXPECT_LT(HeroPosition().y, CityPlan::SeaLevel);
    EXPECT_TRUE(RunsUntil(Key::W, 40, [&](Vec3 at) { return at.z > plan.Town.Min.y + 14; }));
    EXPECT_NEAR(HeroPosition().y, CityPlan::PavementLevel, 0.1f);
}

TEST_F(CityPlayTest, HeWalksDownIntoTheMetroAndUpAgain) {
    const auto station = std::ranges::find(plan.MetroStations, HeadingOf(Compass::South),
                                           [](const MetroStation& each) { return each.Entrance.Heading; });
    ASSERT_NE(station, plan.MetroStations.end());
    Go(station->Outside());
    EXPECT_TRUE(RunsUntil(Key::S, 6, [](Vec3 at) { return at.y < -1.5f; }));
    EXPECT_TRUE(RunsUntil(Key::W, 6, [&](Vec3 at) { return Distance(at, station->Outside()) < 1; }));
}

}  // namespace
}  // namespace game::content
