// Random play all over the island. It is short by default; UPDRAFT_SOAK_MINUTES=30 makes it a real soak.

#include <unistd.h>

#include <fstream>

#include "engine/physics/Body.h"
#include "engine/scene/Scenes.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/ShopManager.h"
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

    static void OwnEverything() {
        PlayerInfoManager::SetLevel(30);
        for (const auto& [id, item] : ItemsManager::Instance()->Items) {
            if (!item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) ShopManager::Instance()->Give(item);
        }
    }

    bool IsPlaying() const { return Scenes::ActiveName() == "Game" && Time::Scale() > 0 && driver->CanClick("Pause"); }

    /// Leaves whatever screen the monkey has opened, as a player could.
    bool GetBackToPlay() {
        for (int attempt = 0; attempt < 120 && !IsPlaying(); ++attempt) {
            const std::array ways{"No", "Stay", "Close", "Resume", "Skip", "Play"};
            const auto way = std::ranges::find_if(ways, [&](const char* button) { return driver->CanClick(button); });
            way != ways.end() ? driver->Click(*way) : driver->TapKey(attempt % 2 == 0 ? Key::Escape : Key::Return);
            driver->Wait(0.5f);
        }
        return IsPlaying();
    }

    bool CanGetAway() {
        for (int attempt = 0; attempt < 16; ++attempt) {
            if (!GetBackToPlay()) return false;
            const PlayerInteractionsManager& hero = *PlayerInteractionsManager::Instance();
            const Vec3 start = hero.GetPlayerPosition();
            const Key key = std::array{Key::W, Key::S, Key::A, Key::D}[attempt % 4];
            if (attempt >= 4 && attempt % 4 == 0) driver->TapKey(hero.inVehicle ? Key::F : Key::Space);
            driver->KeyDown(key);
            driver->Wait(1);
            driver->KeyUp(key);
            const auto later = PlayerInteractionsManager::Instance();
            if (later && Distance(later->GetPlayerPosition(), start) > 0.8f) return true;
        }
        return false;
    }

    /// Somewhere with something to meet.
    void Travel(RandomSource& random) {
        using enum content::SpotKind;
        if (!IsPlaying() || PlayerInteractionsManager::Instance()->inVehicle) return;
        const auto kind =
            random.Pick(std::array{Parking, GangCorner, ArmourBay, LandingPad, RideStand, Roof, PoliceBay});
        PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(
            random.Pick(content::CityPlan::Get().Spots(kind)).At({-3.5f, 0.3f, 0}));
    }
};

TEST_P(Soak, NothingThrowsNothingIsLostInSpaceAndTheHeroCanAlwaysMove) {
    constexpr int RoundsPerMinute = 3;
    constexpr std::size_t MostComponents = 40'000;  // a city in play has a little over half of that
    constexpr double MostGrowth = 1.25;             // the pools fill up for some minutes, and then it stays
    double firstMinute = 0;
    const char* minutes = std::getenv("UPDRAFT_SOAK_MINUTES");
    RandomSource random(GetParam());
    if (GetParam() % 2 == 0) OwnEverything();

    for (int round = 0; round < RoundsPerMinute * (minutes ? std::atoi(minutes) : 2); ++round) {
        SCOPED_TRACE(round);
        Travel(random);
        driver->Monkey(60.f / RoundsPerMinute);
        for (const Ref<Body>& body : SceneObject::FindAllInScene<Body>()) {
            ASSERT_TRUE(IsFinite(body->Object().Position())) << body->Object().Path();
        }
        ASSERT_TRUE(CanGetAway()) << driver->Look();
        ASSERT_LT(SceneObject::FindAllInScene<Component>(Search::IncludeOff).size(), MostComponents);
        const double megabytes = ResidentMegabytes();
        if (round <= RoundsPerMinute) firstMinute = std::max(firstMinute, megabytes);
        ASSERT_LT(megabytes, firstMinute * MostGrowth) << "megabytes in use, after " << firstMinute;
    }
}

INSTANTIATE_TEST_SUITE_P(Seed, Soak, testing::Range(1, 11), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
