/*
 * Checks what the game pays the player for pickups, found weapons, achievements, collectibles and
 * the daily bonus, and that payment comes once, also after a restart, a death or a changed clock.
 * Achievements are fed through the events of GameEventManager, and progress goes through
 * BaseProfile, whose keys carry the prefix v1_3_ in the raw store. The hero, driving and calendar
 * tests play the full game through the driver, whereas Collectibles builds just the managers it
 * needs. Restart brings up a new game on the same stored data, so scene objects have to be looked
 * up again after it.
 */
#include "content/catalogue/ItemIds.h"
#include "content/people/People.h"
#include "content/rewards/Rewards.h"
#include "core/profile/BaseProfile.h"
#include "core/profile/TimeManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Store.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerDieManager.h"
#include "quests/GameEventManager.h"
#include "quests/panels/QwestCompletePanel.h"
#include "shop/ShopManager.h"
#include "shop/achievements/AchievementKinds.h"
#include "shop/achievements/AchievmentPanel.h"
#include "shop/bonus/DailyBonusesManager.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/GameItems.h"
#include "shop/items/ItemsManager.h"
#include "shop/pickups/PickUpManager.h"
#include "shop/pickups/WeaponPickup.h"
#include "support/DrivingTest.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/holder/WeaponController.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

// The multiplier is a percentage: at 10, 80 becomes 80 + 8 = 88. It is read from the running game,
// so call this only after the start.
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
    // Both lie at the hero's feet, but he is unhurt, so only the money goes. Its amount is between
    // 80 and 120 before the bonus, and the whole balance is compared because it starts at zero.
    PickUpManager::Instance().GenerateMoneyOnPoint(Position());
    PickUpManager::Instance().GenerateHealthPackOnPoint(Position(), HealthPackType::Medium);
    driver->Wait(1);
    EXPECT_THAT(PlayerInfoManager::Money(), AllOf(Ge(WithVipBonus(80)), Le(WithVipBonus(120))));

    const Vec3 pack = Position();
    driver->Go(pack + Axis::Forward * 10.f);
    driver->Wait(0.2f);
    // Hurt while away from the pack, so that the return is what takes it. A medium pack restores
    // 40 percent of the maximum: with a maximum of 100, health goes from 10 to 50.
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
    // Too far off to stay in play: after the wait only the near drop is left. Were the far one
    // still counted, the 19 that follow would make 21 and push out the near one, leaving 19
    // instead of 20.
    manager.GenerateMoneyOnPoint(Arena + Axis::Forward * 450.f);
    driver->Wait(2.1f);
    EXPECT_EQ(Dropped(), 1);
    drop(19);
    EXPECT_EQ(Dropped(), 20);
    drop(5);
    EXPECT_EQ(Dropped(), 20);
}

TEST_F(Pickups, AGunmanLeavesMoneyAndAmmunitionThatPayOnce) {
    GoToArena();
    driver->Wait(2);
    const Template gunman = content::PersonTemplate(content::Role::Mafioso, 0, content::Armament::Gun);
    const auto victim = PoolManager::Instance().GetFromPool<BaseNPC>(gunman, Arena + Axis::Forward * 12.f);
    victim->TurnOn(Hero());
    driver->Wait(1);
    victim->StatusNpc->OnHit(DamageType::Bullet, Hero(), 1e4f);
    driver->Wait(1);
    const auto box = SceneObject::FindInScene<BulletsPickup>();
    ASSERT_TRUE(box);
    const auto rounds = [ammunition = AmmoManager::Instance()->GetContainer(box->BulletType)] {
        return ammunition->AmmoCount();
    };
    const int roundsBefore = rounds();
    const Vec3 place = box->Object().Position();

    driver->Go(place);
    driver->Wait(0.5f);
    const std::pair loot(PlayerInfoManager::Money(), rounds());
    EXPECT_THAT(loot.first, AllOf(Ge(WithVipBonus(80)), Le(WithVipBonus(120))));
    EXPECT_GT(loot.second, roundsBefore);
    // Walks away and back over the same place; a pickup that paid again would change the balance
    // or the rounds.
    for (const Vec3 stop : {Arena, place}) {
        driver->Go(stop);
        driver->Wait(0.5f);
    }
    EXPECT_EQ(std::pair(PlayerInfoManager::Money(), rounds()), loot);
}

TEST_F(Pickups, EveryWeaponThatLiesAboutIsGivenFillsAFreeSlotAndASecondOneGivesAmmunition) {
    Hero().Immortal = true;
    const auto& slots = PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots;
    int found = 0;
    // Switched-off respawners are searched too; without them the count of 3 at the end could fall
    // short.
    for (const auto& respawner : SceneObject::FindAllInScene<ObjectRespawner>(Search::IncludeOff)) {
        const auto pickup = respawner->ObjectPrefab ? respawner->ObjectPrefab.Object().Find<WeaponPickup>() : nullptr;
        if (!pickup) continue;
        ++found;
        const auto item = ItemsManager::Instance()->GetItem(pickup->GameItemWeaponId).As<GameItemWeapon>();
        SCOPED_TRACE(item->ShopVariables.Name);
        ASSERT_FALSE(ShopManager::Instance()->BoughtAlredy(item));
        // Asked before the pickup, which may itself take the slot. Without room the weapon is
        // still given but must appear in no slot.
        const bool hasRoom = StuffManager::Instance()->CanEquipInstantly(*item, false);
        driver->Go(respawner->Object().Position());
        ASSERT_TRUE(driver->WaitUntil([&] { return ShopManager::Instance()->BoughtAlredy(item); }, 3));
        EXPECT_EQ(hasRoom, std::ranges::any_of(slots, [&](const WeaponSlot& slot) {
                      return slot.WeaponInstance &&
                             slot.WeaponInstance->WeaponNameInList == item->Weapon->WeaponNameInList;
                  }));
        if (item->Weapon->AmmoType == AmmoTypes::None) continue;

        const auto ammunition = AmmoManager::Instance()->GetContainer(item->Weapon->AmmoType);
        const int rounds = ammunition->AmmoCount();
        // A second copy at the hero's position: the weapon is owned by now, so it turns into
        // rounds.
        PoolManager::Instance().GetFromPool(respawner->ObjectPrefab, Position());
        driver->Wait(0.2f);
        EXPECT_GT(ammunition->AmmoCount(), rounds);
    }
    EXPECT_EQ(found, 3);
}

class Achievements : public testing::HeroTest {
protected:
    template <class Kind>
    static Achievement& Find() {
        return *SceneObject::FindInScene<Kind>();
    }

    // Gives the panel time to appear, hides it if it did and lets the game go on. When nothing was
    // unlocked it only waits.
    void Dismiss() {
        driver->Wait(0.5f);
        if (QwestCompletePanel::Instance().IsShowing()) QwestCompletePanel::Instance().HideQwestInfo();
        driver->Wait(1);
    }

    // Judges a respawner by the type in its template, not by what it has spawned, so elements that
    // are not out yet are found as well.
    static std::vector<Ref<ObjectRespawner>> Hiding(CollectionTypes type) {
        auto respawners = CollectionPickUpsManager::Instance()->collectionsContainer->FindAllBelow<ObjectRespawner>(
            Search::IncludeOff);
        std::erase_if(respawners, [&](const auto& respawner) {
            return respawner->ObjectPrefab.Object().template Find<CollectionPickup>()->CollectionType != type;
        });
        return respawners;
    }

    // Leaves the hero immortal; a test that wants him to die has to undo it.
    void Visit(Vec3 place) {
        Hero().Immortal = true;
        driver->Go(place);
        driver->Wait(2);
    }
};

TEST_F(Achievements, CountersCompleteAtTheirTargetPayOnceAndSurviveARestart) {
    IEvent& events = GameEventManager::Events();
    // Five falls and four drownings: SuicideAchievment counts each kind of death once and stands
    // at 2, while DieAchievment counts all nine and needs one more.
    for (int i = 0; i < 9; ++i) events.PlayerDeadEvent(i % 2 == 0 ? DethType::Falling : DethType::Drowing);
    events.GetLevelEvent(19);
    EXPECT_EQ(Find<SuicideAchievment>().achiveParams.achiveCounter, 2);
    Restart();
    driver->Start();

    const int gems = PlayerInfoManager::Gems();
    // The tenth death completes DieAchievment only if the nine before the restart were stored. The
    // test did not save them, so the game has to do so itself.
    GameEventManager::Events().PlayerDeadEvent(DethType::Falling);
    EXPECT_TRUE(Find<DieAchievment>().IsDone());
    EXPECT_EQ(Find<SuicideAchievment>().achiveParams.achiveCounter, 2);
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Sees("Achievment unlocked"));
    EXPECT_TRUE(driver->Sees("Frequent Patient"));
    Dismiss();

    for (const DethType type : {DethType::Explosion, DethType::Shooting})
        GameEventManager::Events().PlayerDeadEvent(type);
    GameEventManager::Events().GetLevelEvent(20);
    EXPECT_TRUE(Find<GetLevellAchievement>().IsDone());  // with the level that reaches it, not the next
    GameEventManager::Events().GetLevelEvent(21);
    for (int i = 0; i < 25; ++i) GameEventManager::Events().GetShopEvent();
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 40 + 100 + 25);

    Restart();
    driver->ToMenu();
    driver->Click("Achievements");
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Sees("20 / 20"));
}

TEST_F(Achievements, ARecordWhoseGoalIsSpoiledKeepsTheKindsOwnGoal) {
    for (const char* goal : {"9223372036854775807", "0", "-5"}) {
        SCOPED_TRACE(goal);
        // Closes the game before its store is opened here; the inner block in turn closes the
        // store before the next game opens it.
        driver.reset();
        {
            engine::Store file(dataDir);
            // In the format text doubled braces come out as single ones, and only achiveTarget
            // varies. With 2 already counted, the shop event makes 3: if 0 or -5 were believed,
            // that would complete the achievement and pay.
            file.Set("v1_3_Regular Customer",
                     fmt::format(R"({{"isDone":false,"achiveCounter":2,"achiveTarget":{},"$type":"Game.)"
                                 R"(GlobalComponent.Qwest.Achievement+SaveLoadAchievmentStruct"}})",
                                 goal));
            file.Commit();
        }
        driver.emplace(DefaultOptions());
        driver->Start();
        const int gems = PlayerInfoManager::Gems();
        GameEventManager::Events().GetShopEvent();
        EXPECT_FALSE(Find<GetStoreAchievement>().IsDone());
        EXPECT_EQ(Find<GetStoreAchievement>().achiveParams.achiveTarget, 10);
        EXPECT_EQ(PlayerInfoManager::Gems(), gems);
    }
}

TEST_F(Achievements, ForTheDeveloperTheMenuShowsEveryStoredProgressWithItsBar) {
    GameEventManager::Events().GetLevelEvent(7);
    GameEventManager::Instance()->SaveAchievements();
    EngineOptions options = DefaultOptions();
    options.Developer = true;
    Restart(options);
    driver->ToMenu();
    driver->Click("Achievement progress");
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->Sees("7 / 20"));
    const auto rows = SceneObject::FindAllInScene<AchievementPanelItem>();
    EXPECT_EQ(rows.size(), content::AchievementSet().Object().FindAllBelow<Achievement>().size());
    for (const auto& row : rows) EXPECT_TRUE(row->ProgressBar->Object().IsOn()) << row->NameText->GetText();
}

TEST_F(Achievements, OnlyTheHerosKillsCount) {
    HitEntity& victim = SceneObject::Create("Victim").Add<HitEntity>();
    // Here the victim is named as the killer. If this counted, the 99 kills that follow would
    // already reach the goal of 100.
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

    // Becomes empty once the first hero's object is gone; together with a running time scale it
    // shows that a new hero is in play.
    const Ref<Player> firstHero = Hero();
    Hero().Immortal = false;
    Hero().OnHit(DamageType::Instant, nullptr, 1e6f, Position(), Axis::Up, 0);
    ASSERT_TRUE(driver->WaitUntil([&] { return !firstHero && Time::Scale() > 0; }, 30));
    const int money = PlayerInfoManager::Money();
    Visit(place);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_EQ(CollectionPickUpsManager::Instance()->TakenOf(CollectionTypes::Ovellin), 1);
}

using Collectibles = testing::EngineTest;

/// A container of respawners, each with a bare element of one set, which it spawns as soon as it is switched on.
SceneObject& AddContainer(int elements) {
    SceneObject::Create("Pools").Add<PoolManager>();
    SceneObject::Create("Sectors").Add<SectorManager>();
    CollectionPickUpsManager& manager = SceneObject::Create("Manager").Add<CollectionPickUpsManager>();
    SceneObject& container = SceneObject::Create("Collections");
    // Off while it is filled, so that nothing spawns before the caller has everything ready. The
    // elements stand 10 apart, which lets a test tell them by position.
    container.SetOn(false);
    manager.collectionsContainer = container;
    const Template element{"BareCollectible", [](SceneObject& object) { object.Add<CollectionPickup>(); }};
    for (int i = 0; i < elements; ++i)
        container.AddChild("Respawner", {10.f * static_cast<float>(i), 0, 0}).Add<ObjectRespawner>().ObjectPrefab =
            element;
    return container;
}

TEST_F(Collectibles, ATakenElementThatSpawnedBeforeTheManagerStartedIsTakenBack) {
    // The first element is marked as taken. Both spawn as the container comes on, and only the
    // frames that start the manager remove the first, leaving the one at x = 10.
    BaseProfile::StoreArray(std::vector{true, false}, "Collections");
    AddContainer(2).SetOn(true);
    EXPECT_EQ(SceneObject::FindAllInScene<CollectionPickup>().size(), 2u);
    Frames(2);
    const auto left = SceneObject::FindAllInScene<CollectionPickup>();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.front()->Object().Position(), Vec3(10, 0, 0));
    EXPECT_EQ(CollectionPickUpsManager::Instance()->TakenOf(CollectionTypes::Quendral), 1);
}

TEST_F(Collectibles, ADamagedElementIsNotTakenAndTheOthersAreKept) {
    const char* damages[] = {
        R"({"$content":"abc","$type":"System.String"})",
        R"({"$content":[true],"$type":"System.Boolean[]"})",
        "{\"$content\":tr",
    };
    const char* line = "Error loading value with key = v1_3_Collections1";
    for (const char* damage : damages) {
        SCOPED_TRACE(damage);
        Restart();
        BaseProfile::StoreArray(std::vector{true, true, true}, "Collections");
        // The array is stored with one key per element, so this spoils only index 1. It then
        // counts as not taken: 2 of 3 remain, and saving writes it back as false.
        Prefs::SetString("v1_3_Collections1", damage);
        const int logged = Logged(line);
        AddContainer(3).SetOn(true);
        Frames(2);
        EXPECT_EQ(CollectionPickUpsManager::Instance()->TakenOf(CollectionTypes::Quendral), 2);
        EXPECT_EQ(Logged(line), logged + 1);
        CollectionPickUpsManager::Instance()->SaveCollections();
        EXPECT_EQ(BaseProfile::ResolveArray<bool>("Collections"), (std::vector{true, false, true}));
    }
}

TEST_F(Collectibles, AStoredArrayOfAnotherLengthIsForgottenAlsoWithNoElementsAtAll) {
    BaseProfile::StoreArray(std::vector{true}, "Collections");
    // One value is stored for no elements. Lengths 1 and 0 differ, so the array is dropped even
    // though there is no element to go through.
    AddContainer(0).SetOn(true);
    Frames(2);
    EXPECT_EQ(CollectionPickUpsManager::Instance()->TotalOf(CollectionTypes::Quendral), 0);
    EXPECT_TRUE(BaseProfile::ResolveArray<bool>("Collections").empty());
}

class DrivingAchievements : public DrivingTest {
protected:
    /// Makes it the only one that listens.
    template <class Kind>
    static Achievement& Pursue() {
        Achievement& achievement = *SceneObject::FindInScene<Kind>();
        // Drops the others from the list, so no other achievement can complete and put its panel
        // in the way of the drive.
        GameEventManager::Instance()->activeAchievements = {Ref<IAchievement>(&achievement)};
        return achievement;
    }

    // The vehicle goes back to the pool, so the caller must not use the reference afterwards. A
    // failed assertion here ends only this helper, not the test.
    void GetOutOf(DrivableVehicle& vehicle) {
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([&] { return IsOnFoot() && !vehicle.CarriesHero(); }, 6));
        PoolManager::Instance().ReturnToPool(vehicle);
        ToStartLine();
    }

    bool IsAnnouncedWithin(float seconds) {
        return driver->WaitUntil([&] { return driver->Sees("Achievment unlocked"); }, seconds);
    }
};

TEST_F(DrivingAchievements, EachModelOnTheThiefsListCountsOnceAndTheListSurvivesARestart) {
    using enum VehicleList;
    Pursue<CarThiefAchievement>();
    // The second Taxi and, after the restart, the second Van add nothing. That leaves four models
    // for a counter of 3, so one of them is not on the list.
    for (const VehicleList model : {Taxi, Pregunta, Taxi, Van}) GetOutOf(SitIn(model));
    Restart();
    driver->Start();
    PrepareGround();
    ToStartLine();

    const Achievement& thief = Pursue<CarThiefAchievement>();
    for (const VehicleList model : {Van, Police}) GetOutOf(SitIn(model));
    EXPECT_EQ(thief.achiveParams.achiveCounter, 3);
    Spawn(Ambulance);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 6));
    driver->TapKey(Key::F);
    ASSERT_TRUE(IsAnnouncedWithin(8));
    driver->Wait(0.5f);
    driver->Click("Collect");  // an interstitial follows
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 10));
}

TEST_F(DrivingAchievements, TheMeterRunsOnlyInATaxiAndGoesOnWhereItStopped) {
    Achievement& meter = Pursue<TaxiDriverAchievement>();
    // Starts the meter at 570 of 600. Five seconds in the taxi make 575, and the range up to 585
    // leaves room for getting in and out; had the van and the last 10 seconds counted too, it
    // would be at least 590.
    BaseProfile::StoreValue(Achievement::SaveLoadAchievmentStruct{false, 570, 600}, meter.achievementName);
    meter.LoadAchiev();
    for (const VehicleList model : {VehicleList::Van, VehicleList::Taxi}) {
        DrivableVehicle& vehicle = SitIn(model);
        driver->Wait(5);
        GetOutOf(vehicle);
    }
    driver->Wait(10);
    meter.SaveAchiev();
    EXPECT_THAT(meter.achiveParams.achiveCounter, AllOf(Ge(575), Le(585)));
    SitIn(VehicleList::Taxi);
    // At 575 or more, no more than 25 seconds are left.
    EXPECT_TRUE(IsAnnouncedWithin(25));
}

TEST_F(DrivingAchievements, TheIslandsTankCanBeDrivenIntoTheSea) {
    const Achievement& submarine = Pursue<DrownTankAchievement>();
    Hero().Immortal = true;
    driver->Go("TankBay");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 6));
    DrivableVehicle& tank = *Interactions().LastDrivableVehicle;
    GetIn(tank);
    const content::Spot& beach = At(content::Landmark::Beach);
    // The heading is the beach's own position laid flat, so the tank faces away from the world's
    // origin and W drives it out to sea. Two seconds on the beach must not count as drowning.
    tank.Object().SetPose(beach.At(Axis::Up), LookRotation(Flat(beach.Position)));
    driver->Wait(2);
    EXPECT_FALSE(submarine.IsDone());
    EXPECT_TRUE(Hold(
        Key::W, [&] { return submarine.IsDone(); }, 30));
}

class DailyBonusTest : public testing::PlayTest {
protected:
    // Days count from the default clock, not from the previous launch, so a smaller number turns
    // the clock back.
    void LaunchOnDay(int day) {
        EngineOptions options = DefaultOptions();
        *options.SimulatedClock += std::chrono::days(day);
        Restart(options);
        driver->Wait(1);
    }
};

TEST_F(DailyBonusTest, ItPaysOnceADayAndStartsOverAfterAWeek) {
    driver->ToMenu();
    for (const int day : {0, 1, 2, 5, 6, 7, 8, 9}) {
        LaunchOnDay(day);
        driver->Click("Collect");
        // Asks once more for the bonus just collected; if it paid again, the totals below would be
        // exceeded.
        DailyBonusesManager::Instance()->ProceedCurrentBonus();
    }
    EXPECT_EQ(PlayerInfoManager::Money(), 9000 + 300);
    EXPECT_EQ(PlayerInfoManager::Gems(), 75);
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(content::ItemId::Shades));

    // Day 9 has been collected and day 3 lies before it, so the calendar opens but offers nothing
    // to collect.
    for (const int day : {9, 3}) {
        LaunchOnDay(day);
        driver->Click("Calendar");
        driver->Wait(0.5f);
        EXPECT_TRUE(driver->Sees("Money: 500"));
        EXPECT_FALSE(driver->CanClick("Collect"));
    }
}

TEST_F(DailyBonusTest, ADayCollectedFarAheadOfTheClockIsTakenForToday) {
    constexpr int64_t Day = TimeManager::TicksPerDay;
    driver->ToMenu();
    const int64_t today = TimeManager::Today();
    struct Case {
        int64_t collected;
        bool isMended;  // else the calendar stays shut until that day has come
    };
    // A day up to 366 days ahead is believed, while 367 and the largest value are taken for today.
    // The bonus is then refused on day 0 in each case, and on day 1 it is back only where the
    // value was mended.
    for (const auto [collected, isMended] : {Case{today + 3 * Day, false}, Case{today + 366 * Day, false},
                                             Case{today + 367 * Day, true}, Case{INT64_MAX, true}}) {
        const int mends = Logged("v1_3_BonusReceiving lies");
        BaseProfile::StoreValue(collected, "BonusReceiving");
        LaunchOnDay(0);
        EXPECT_FALSE(DailyBonusesManager::Instance()->SomeBonusAvailable()) << collected;
        LaunchOnDay(1);
        EXPECT_EQ(DailyBonusesManager::Instance()->SomeBonusAvailable(), isMended) << collected;
        // Two launches but at most one log line: the mended day is stored, so the second launch
        // finds nothing to complain of.
        EXPECT_EQ(Logged("v1_3_BonusReceiving lies"), mends + (isMended ? 1 : 0)) << collected;
    }
}

}  // namespace
}  // namespace game
