#include "core/profile/BaseProfile.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerDieManager.h"
#include "quests/GameEventManager.h"
#include "quests/panels/QwestCompletePanel.h"
#include "shop/achievements/AchievementKinds.h"
#include "shop/bonus/DailyBonusesManager.h"
#include "shop/pickups/PickUpManager.h"
#include "support/HeroTest.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

int WithVipBonus(int money) {
    return money + RoundToInt(money * PlayerInfoManager::Instance->GetVipMult(PlayerInfoType::Money) / 100);
}

class Pickups : public testing::HeroTest {
protected:
    /// In the arena, not in the streets below.
    static auto Dropped() {
        return std::ranges::count_if(SceneObject::FindAllInScene<MoneyPickup>(),
                                     [](const auto& pickup) { return pickup->Object().Position().y == Arena.y; });
    }
};

TEST_F(Pickups, MoneyPaysOnceAndAHealthPackWaitsUntilItIsNeeded) {
    GoToArena();
    PickUpManager::Instance().GenerateMoneyOnPoint(Position());
    PickUpManager::Instance().GenerateHealthPackOnPoint(Position(), HealthPackType::Medium);
    driver->Wait(1);
    EXPECT_THAT(PlayerInfoManager::Money(), AllOf(Ge(WithVipBonus(80)), Le(WithVipBonus(120))));

    const Vec3 pack = Position();
    driver->Go(pack + Axis::Forward * 10.f);
    driver->Wait(0.2f);
    Hero().Health.Set(10);
    driver->Go(pack);
    driver->Wait(0.2f);
    EXPECT_NEAR(Hero().Health.Current, 10 + 0.4f * Hero().Health.Max, 2);
}

TEST_F(Pickups, TheOldestOfTwentyMakesWayButOneThatWasPooledMeanwhileIsNotCounted) {
    GoToArena();
    PickUpManager& manager = PickUpManager::Instance();
    const auto drop = [&](int count) {
        for (int i = 0; i < count; ++i) manager.GenerateMoneyOnPoint(Arena + Axis::Forward * 20.f);
    };
    drop(1);
    manager.GenerateMoneyOnPoint(Arena + Axis::Forward * 450.f);
    driver->Wait(2.1f);
    EXPECT_EQ(Dropped(), 1);
    drop(19);
    EXPECT_EQ(Dropped(), 20);
    drop(5);
    EXPECT_EQ(Dropped(), 20);
}

class Achievements : public testing::HeroTest {
protected:
    template <class Kind>
    static Achievement& Find() {
        return *SceneObject::FindInScene<Kind>();
    }

    void Dismiss() {
        driver->Wait(0.5f);
        if (QwestCompletePanel::Instance().IsShowing()) QwestCompletePanel::Instance().HideQwestInfo();
        driver->Wait(1);
    }

    static std::vector<Ref<ObjectRespawner>> Hiding(CollectionTypes type) {
        auto respawners = CollectionPickUpsManager::Instance()->collectionsContainer->FindAllBelow<ObjectRespawner>(
            Search::IncludeOff);
        std::erase_if(respawners, [&](const auto& respawner) {
            return respawner->ObjectPrefab.Object().template Find<CollectionPickup>()->CollectionType != type;
        });
        return respawners;
    }

    void Visit(Vec3 place) {
        Hero().Immortal = true;
        driver->Go(place);
        driver->Wait(2);
    }
};

TEST_F(Achievements, CountersCompleteAtTheirTargetPayOnceAndSurviveARestart) {
    IEvent& events = GameEventManager::Events();
    for (int i = 0; i < 9; ++i) events.PlayerDeadEvent(i % 2 == 0 ? DethType::Falling : DethType::Drowing);
    events.GetLevelEvent(19);
    EXPECT_EQ(Find<SuicideAchievment>().achiveParams.achiveCounter, 2);
    Restart();
    driver->Start();

    const int gems = PlayerInfoManager::Gems();
    GameEventManager::Events().PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(Find<DieAchievment>().IsDone());
    EXPECT_EQ(Find<SuicideAchievment>().achiveParams.achiveCounter, 2);
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Sees("Achievment unlocked"));
    EXPECT_TRUE(driver->Sees("Frequent Patient"));
    Dismiss();

    for (const DethType type : {DethType::Explosion, DethType::Shooting})
        GameEventManager::Events().PlayerDeadEvent(type);
    for (const int level : {20, 21}) GameEventManager::Events().GetLevelEvent(level);
    for (int i = 0; i < 25; ++i) GameEventManager::Events().GetShopEvent();
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 40 + 100 + 25);

    Restart();
    driver->ToMenu();
    driver->Click("Achievements");
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Sees("20 / 20"));
}

TEST_F(Achievements, OnlyTheHerosKillsCount) {
    HitEntity& victim = SceneObject::Create("Victim").Add<HitEntity>();
    GameEventManager::Events().NpcKilledEvent({}, Faction::Gang, victim, victim);
    for (int i = 0; i < 99; ++i) GameEventManager::Events().NpcKilledEvent({}, Faction::Gang, victim, Hero());
    EXPECT_FALSE(Find<KillAchievement>().IsDone());
    GameEventManager::Events().NpcKilledEvent({}, Faction::Gang, victim, Hero());
    EXPECT_TRUE(Find<KillAchievement>().IsDone());
}

TEST_F(Achievements, EveryCollectibleCanBeTakenAndEachSetEarnsItsAchievement) {
    for (const CollectionTypes type : EnumValues<CollectionTypes>()) {
        const auto respawners = Hiding(type);
        EXPECT_GE(respawners.size(), 6u);
        for (const auto& respawner : respawners) Visit(respawner->Object().Position());
        EXPECT_EQ(CollectionPickUpsManager::Instance()->TakenOf(type), std::ssize(respawners)) << EnumName(type);
        Dismiss();
    }
    for (const auto& achievement : SceneObject::FindAllInScene<CollectionAchievement>())
        EXPECT_TRUE(achievement->IsDone());
}

TEST_F(Achievements, ACollectiblePaysOnceAlsoAcrossADeath) {
    const Vec3 place = Hiding(CollectionTypes::Ovellin).front()->Object().Position();
    Visit(place);
    EXPECT_EQ(PlayerInfoManager::Money(), WithVipBonus(CollectionPickup::Pay));

    const Ref<Player> firstHero = Hero();
    Hero().Immortal = false;
    Hero().OnHit(DamageType::Instant, nullptr, 1e6f, Position(), Axis::Up, 0);
    ASSERT_TRUE(driver->WaitUntil([&] { return !firstHero && Time::Scale() > 0; }, 30));
    const int money = PlayerInfoManager::Money();
    Visit(place);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_EQ(CollectionPickUpsManager::Instance()->TakenOf(CollectionTypes::Ovellin), 1);
}

using DailyBonusTest = testing::PlayTest;

TEST_F(DailyBonusTest, ItPaysOnceADayAndStartsOverAfterAWeek) {
    driver->ToMenu();
    const auto launchOnDay = [this](int day) {
        EngineOptions options = DefaultOptions();
        *options.SimulatedClock += std::chrono::days(day);
        Restart(options);
        driver->Wait(1);
    };
    for (const int day : {0, 1, 2, 5, 6, 7, 8, 9}) {
        launchOnDay(day);
        driver->Click("Collect");
        DailyBonusesManager::Instance()->ProceedCurrentBonus();
    }
    EXPECT_EQ(PlayerInfoManager::Money(), 9000 + 300);
    EXPECT_EQ(PlayerInfoManager::Gems(), 75);

    for (const int day : {9, 3}) {
        launchOnDay(day);
        driver->Click("Calendar");
        driver->Wait(0.5f);
        EXPECT_TRUE(driver->Sees("Money: 500"));
        EXPECT_FALSE(driver->CanClick("Collect"));
    }
}

}  // namespace
}  // namespace game
