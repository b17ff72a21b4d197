// Random play all over the island. It is short by default; UPDRAFT_SOAK_MINUTES=30 makes it a real soak.

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "content/catalogue/ItemIds.h"
#include "engine/physics/Body.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/items/ItemsManager.h"
#include "support/HeroTest.h"

namespace game {
namespace {

/// Of the whole process.
double ResidentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

class Soak : public testing::HeroTest, public testing::WithParamInterface<int> {
protected:
    Soak() {
        EngineOptions options = DefaultOptions();
        options.Seed = GetParam();
        Restart(options);
        driver->Start();
    }

    /// And puts the powers of movement and the strikes in the slots, so that the monkey has them at hand.
    static void OwnEverything() {
        namespace ItemId = content::ItemId;
        PlayerInfoManager::SetLevel(30);
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) ShopManager::Instance()->Give(item);
        }
        int slotsFilled[2] = {};
        for (const int id : {ItemId::SuperKick, ItemId::Flight, ItemId::Rope, ItemId::WallClimb, ItemId::SuperLanding,
                             ItemId::Shockwave, ItemId::SkyHook, ItemId::CrashGuard}) {
            GameItemAbility& ability = *ItemsManager::Instance()->GetItem(id).As<GameItemAbility>();
            PlayerAbilityManager::AddAbility(ability, slotsFilled[ability.IsActive]++);
        }
    }

    /// Somewhere with something to meet.
    void Travel(RandomSource& random) {
        using enum content::SpotKind;
        if (!driver->IsInPlay() || PlayerInteractionsManager::Instance()->inVehicle) return;
        const auto kind =
            random.Pick(std::array{Parking, GangCorner, ArmourBay, LandingPad, RideStand, Roof, PoliceBay});
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(
            random.Pick(content::CityPlan::Get().Spots(kind)).At({-3.5f, 0.3f, 0}));
    }
};

/// Whether the hero gets anywhere while the game is in play.
class Stillness {
public:
    /// Call it after each stretch of play; returns the seconds of play in which he has stayed in one place.
    float After(const app::MonkeyRun& played, Vec3 place) {
        constexpr float Room = 2;  // metres: more than a fight on the spot or a car against a wall
        if (Distance(place, since) > Room) {
            since = place;
            seconds = 0;
        }
        return seconds += played.SecondsInPlay;
    }

private:
    Vec3 since{Infinity};
    float seconds = 0;
};

TEST_P(Soak, NothingThrowsNothingIsLostInSpaceAndTheHeroCanAlwaysMove) {
    constexpr int StretchesPerMinute = 12;
    constexpr float LongestStill = 60;              // seconds in play
    constexpr std::size_t MostComponents = 40'000;  // a city in play has a little over half of that
    constexpr double MostGrowth = 1.25;             // the pools fill up for some minutes, and then it stays
    std::vector<double> megabytes;                  // after each minute
    const char* minutesAsked = std::getenv("UPDRAFT_SOAK_MINUTES");
    const int minutes = minutesAsked ? std::atoi(minutesAsked) : 2;
    const float leastShareInPlay = minutes >= 10 ? 0.8f : 0.7f;  // in a short run one long panel weighs more
    RandomSource random(GetParam());
    if (GetParam() % 2 == 0) OwnEverything();
    app::MonkeyRun played;
    Stillness stillness;

    for (int minute = 0; minute < minutes; ++minute) {
        SCOPED_TRACE(minute);
        Travel(random);
        for (int stretch = 0; stretch < StretchesPerMinute; ++stretch) {
            const app::MonkeyRun stretchPlayed = driver->Monkey(60.f / StretchesPerMinute);
            played += stretchPlayed;
            for (const Ref<Body>& body : SceneObject::FindAllInScene<Body>()) {
                ASSERT_TRUE(IsFinite(body->Object().Position())) << body->Object().Path();
            }
            if (!driver->IsInPlay()) continue;
            ASSERT_LT(stillness.After(stretchPlayed, PlayerInteractionsManager::Instance()->GetPlayerPosition()),
                      LongestStill)
                << driver->Look();
        }
        ASSERT_TRUE(CanGetAway()) << driver->Look();
        ASSERT_LT(SceneObject::FindAllInScene<Component>(Search::IncludeOff).size(), MostComponents);
        megabytes.push_back(ResidentMegabytes());
        ASSERT_LT(megabytes.back(), megabytes.front() * MostGrowth) << "megabytes in use, after " << megabytes.front();
    }
    EXPECT_GE(played.ShareInPlay(), leastShareInPlay);
    fmt::print("{:.0f} minutes, {:.1f}% in play; resident megabytes after each minute: {:.0f}\n", played.Seconds / 60,
               100 * played.ShareInPlay(), fmt::join(megabytes, " "));
}

INSTANTIATE_TEST_SUITE_P(Seed, Soak, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
