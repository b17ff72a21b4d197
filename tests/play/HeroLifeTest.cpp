/*
 * Plays the running game through a scripted driver and checks what the death of the hero brings:
 * where he wakes, what he pays, what the screen shows meanwhile and what is stored. The usual path
 * puts him somewhere, kills him by a hit, a fall, the sea or a direct call, waits for the next
 * life and then looks at his position, money and health. A death replaces the managers of the old
 * life, so references taken before it turn empty and whatever is needed afterwards must be fetched
 * again or copied in advance. The last tests leave death aside for switched characters, delayed
 * teleports and values that must outlast a restart.
 */
#include "camera/CameraManager.h"
#include "content/figures/Looks.h"
#include "content/hero/Hero.h"
#include "content/screens/Ui.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "core/util/EnumNames.h"
#include "engine/gui/Graphic.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/storage/Prefs.h"
#include "npc/BaseNPC.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/BaseStatusNPC.h"

#include "player/progress/LevelManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerDieManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "services/offers/HelpfullAdsManager.h"
#include "services/outside/PlaceholderAd.h"
#include "shop/achievements/AchievementKinds.h"
#include "shop/pickups/CollectionPickUpsManager.h"
#include "support/HeroTest.h"
#include "ui/feed/InGameLogManager.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

using content::Landmark;
using Info = PlayerInfoManager;

class HeroLifeTest : public testing::HeroTest {
protected:
    // Tells the change of lives by a reference to the present PlayerManager, which turns empty
    // once that object is gone. Call it while the old life still stands: called later, it would
    // take hold of the new manager and wait for yet another death. A failed ASSERT leaves only
    // this helper, not the test that called it.
    void WaitForNextLife() {
        const Ref<PlayerManager> old = PlayerManager::Instance();
        ASSERT_TRUE(driver->WaitUntil([&] { return !old; }, 15));
        // The new life gets half a second to settle before the caller looks at positions and
        // values.
        driver->Wait(0.5f);
    }
};

TEST_F(HeroLifeTest, HisKillerDecidesWhereHeWakesAndWhatHePays) {
    struct Case {
        DamageType Damage;
        Faction Killer;
        int Money;
        Landmark Place;
        int MoneyLeft;
        bool InALevel = false;  ///< which begins again from where every life begins
    };
    // A police bullet takes 1000 of 5000, the gang's blow takes all of 500, and drowning costs
    // nothing whoever the killer is. The last row repeats a drowning within a level, where only
    // the place of waking differs.
    const Case cases[] = {
        {DamageType::Bullet, Faction::Police, 5000, Landmark::PoliceStation, 4000},
        {DamageType::MeleeHit, Faction::Gang, 500, Landmark::Hospital, 0},
        {DamageType::Water, Faction::Police, 400, Landmark::Beach, 400},  // off the docks, the nearest town shore
        {DamageType::Water, Faction::Gang, 400, Landmark::Beach, 400, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            fmt::format("{} by {}{}", EnumName(c.Damage), EnumName(c.Killer), c.InALevel ? " in a level" : ""));
        // Set in both directions for each case, so that no case depends on what the one before it
        // left.
        GameEventManager::Instance()->levelMode = c.InALevel;
        driver->Go(At(Landmark::Port).At({0, 0, 2}));
        Info::SetMoney(c.Money);
        // The handler counts into this local by reference, so the life it belongs to has to end
        // before the iteration does. The wait for the next life below sees to that.
        int deaths = 0;
        Hero().DiedEvent.Add(&Hero(), [&] { ++deaths; });
        HitEntity& killer = SceneObject::Create("Killer").Add<HitEntity>();
        killer.Faction = c.Killer;
        Hero().OnHit(c.Damage, killer, 1e4f);
        // The second blow lands on a man already dead. It must neither raise DiedEvent again nor
        // charge him twice, which the count of 1 and the money left check below.
        Hero().OnHit(c.Damage, killer, 1e4f);
        EXPECT_TRUE(Hero().CurrentRagdoll());

        // The word shows while the old life still runs, and by then he must already lie at the
        // place he was brought to. Within a level, too, this is the beach, although he later wakes
        // at the hospital.
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->Sees("GROUNDED"); }, 10));
        EXPECT_TRUE(testing::Near(Position(), At(c.Place).Position, 0.5f));
        WaitForNextLife();
        const Landmark wakes = c.InALevel ? Landmark::Hospital : c.Place;
        EXPECT_TRUE(testing::Near(Position(), At(wakes).Position, 0.5f)) << "the next life starts where he was brought";
        EXPECT_LT(Distance(Camera::Main()->Object().Position(), Position()), 10.f) << "and the camera with him";
        // For 5000 and 4000 this gives "-1000$". A free death gives "-0$", which must not appear.
        const std::string bill = fmt::format("-{}$", c.Money - c.MoneyLeft);
        // Compares two truths, so it checks both ways: a bill must show within 6 seconds if money
        // was taken, and must stay away for the whole 6 seconds if none was.
        EXPECT_EQ(driver->WaitUntil([&] { return driver->Sees(bill); }, 6), c.Money != c.MoneyLeft)
            << "the cost is told in the next life";
        EXPECT_EQ(deaths, 1);
        EXPECT_EQ(Info::Money(), c.MoneyLeft);
        // The default of -1 tells a missing key from a stored 0, which is the right value after
        // the second case.
        EXPECT_EQ(Prefs::GetInt("Money", -1), c.MoneyLeft) << "the plain key, which the menu reads";
        EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
    }
}

TEST_F(HeroLifeTest, WhatADeathCostIsToldWhereHeLooksOnceTheNextLifeIsInViewAndStaysToBeRead) {
    // The line of the feed that tells it, while it shows.
    const auto bill = [] {
        // Looks the line up afresh at each call and passes over lines that are switched off, so an
        // old message still kept in the feed does not count as shown.
        for (const SceneObject* line : content::Ui::Find("Canvas/Game/Main/Feed").Children()) {
            const Ref<Text> text = line->Find<Text>();
            if (line->IsOnInHierarchy() && text && text->GetText() == "-500$") return text;
        }
        return Ref<Text>();
    };
    // The frame length is given to the driver directly, so the game advances by it however fast
    // the test runs. 0.25 seconds makes 4 frames a second.
    struct Case {
        int Width, Height;
        double FrameSeconds;
    };
    // The second as in a slow window, where a frame stands for more real time than for game time.
    for (const auto& [width, height, frameSeconds] : {Case{960, 540, 1 / 60.}, Case{1920, 1080, 0.25}}) {
        SCOPED_TRACE(fmt::format("{}x{} at {:.0f} frames a second", width, height, 1 / frameSeconds));
        App::SetScreenSize(width, height);
        driver->Wait(14);  // until an advertisement is ready to follow the death
        // 900 less the price of 500 leaves the 400 checked at the end.
        Info::SetMoney(900);
        const Ref<PlayerManager> old = PlayerManager::Instance();
        Hero().Die();
        // The first two flags start false and are set by a single frame that shows the thing.
        // reasonShown starts true and is cleared by a single frame in which the bill lacks its
        // mark. Had the bill not shown at all it would stay true, but then toldAfter stays at -1
        // and fails its own check.
        bool advertised = false, toldOutOfView = false, reasonShown = true;
        float inView = 0, toldAfter = -1, toldFor = 0, toldInTheMiddle = 0;
        // Counts only game time in which the new life is in view, so the death panel and the
        // advertisement do not use up the 15 seconds.
        while (inView < 15) {
            driver->Frames(1, frameSeconds);
            advertised |= PlaceholderAd::Instance->IsShowing();
            const bool told = driver->Sees("-500$");
            // Still the old life, or something covers the new one. A bill seen now is noted as
            // told too early, and the frame counts towards none of the times.
            if (old || !driver->IsInPlay()) {
                toldOutOfView |= told;
                continue;
            }
            // Runs once, in the first frame that shows the bill. The three pick-ups fill the feed
            // behind it, so the bill has to hold its place against newer messages to reach the 11
            // seconds asked below.
            if (told && toldAfter < 0) {
                toldAfter = inView;
                for (const char* pickUp : {"10", "20", "30"})  // as many as the feed shows at once, with it
                    InGameLogManager::Instance().RegisterNewMessage(MessageType::Money, pickUp);
            }
            inView += Time::Delta();
            if (!told) continue;
            toldFor += Time::Delta();
            const Ref<Text> line = bill();
            ASSERT_TRUE(line);
            const Rect place = line->Frame().ScreenRect();
            // Height on the screen divided by height in the line's own units: 60 pixels for 30
            // units would make 2 pixels a unit.
            const float scale = place.Size().y / line->Frame().Size().y;  // pixels a unit
            // The middle of the words themselves, not of their frame, which may be wider. It
            // starts at the left edge and goes half the width of the text to the right: 100 units
            // at 2 pixels a unit put it 100 pixels in.
            const Vec2 words{place.Min.x + line->PreferredSize(Infinity).x * scale / 2, place.Center().y};
            // Pixels, as are the distances compared with it. A quarter of the height allows the
            // words 135 pixels from the middle at 540 and 270 at 1080.
            const Vec2 screen = App::ScreenSize();
            // Large, over the middle of the view, where he looks as he finds his way in the new picture.
            if (Distance(words, screen / 2.f) < 0.25f * screen.y && scale > 1.5f * Canvas::Scale()) {
                toldInTheMiddle += Time::Delta();
                // The marks keep off it, and would keep off what stands empty beside the words too.
                EXPECT_LT(place.Size().x, (line->PreferredSize(Infinity).x + 10) * scale);
            }
            const Ref<SceneObject> reason = line->Object().FindChild("Reason");
            reasonShown &= reason && reason->IsOn();
        }
        EXPECT_TRUE(advertised);
        EXPECT_FALSE(toldOutOfView) << "under the death panel, the advertisement or a cover";
        // Also fails if the bill was not told at all, since toldAfter is then still -1.
        EXPECT_GE(toldAfter, 0.9f) << "not with the whole new picture";
        EXPECT_GE(toldInTheMiddle, 3.5f);
        EXPECT_GE(toldFor, 11.f) << "longer than he may look about";
        EXPECT_TRUE(reasonShown) << "marked as the price of his death";
        EXPECT_EQ(Info::Money(), 400);
    }
}

// He may still be running, punching and jumping as he falls: his death is shown as long as it would be had he stood
// still, darkening the whole screen and spelling out its word in full.
TEST_F(HeroLifeTest, TheKeysOfTheFightHeFellInDoNotCutHisDeathShort) {
    // Held keys stay down from before the death until the next life. Tapped keys are pressed in
    // turn, over and over, while the death is shown.
    struct Case {
        const char* Name;
        std::vector<Key> Held, Tapped;
    };
    // The quiet case has to come first, because it sets the length that the other is measured
    // against.
    const Case cases[] = {
        {"standing still", {}, {}},
        {"fighting on",
         {Key::W, Key::LeftShift},
         {Key::MouseLeft, Key::MouseRight, Key::Space, Key::F, Key::E, Key::Q}},
    };
    std::optional<float> stillFor;
    for (const auto& [name, held, tapped] : cases) {
        SCOPED_TRACE(name);
        // The case before may have left the clock slowed or stopped. Both deaths must start at
        // normal speed to be comparable.
        ASSERT_TRUE(driver->WaitUntil([] { return Time::Scale() == 1; }, 10));
        // This reference is good only as long as the old life. The level and the word are
        // therefore copied before he dies, as they are compared after the manager has gone.
        const PlayerDieManager& death = *PlayerDieManager::Instance();
        const Ref<SceneObject> panel = death.Links.DeadPanel->Object();
        const Ref<Image> black = death.Links.BlackScreen;
        const float level = death.BlackScreenLevel;
        const std::string word = death.DeadMessage;
        const Ref<PlayerManager> old = PlayerManager::Instance();
        for (const Key key : held) driver->KeyDown(key);
        Hero().Die();
        float shownFrom = -1, shownTo = -1, darkest = 0;
        bool spelt = false;
        // Ends when the old life does. The bound of 2000 turns a death that does not end into a
        // failed check instead of a hanging test.
        for (size_t i = 0; old && i < 2000; ++i) {
            if (tapped.empty())
                driver->Frames(2);
            else
                driver->TapKey(tapped[i % tapped.size()]);
            // The panel goes with the old life, perhaps during the frames just played, so the
            // reference is tested before it is used.
            if (!panel || !panel->IsOnInHierarchy()) continue;
            // Real time, because a length measured in game time would change with the time scale.
            if (shownFrom < 0) shownFrom = Time::Real();
            shownTo = Time::Real();
            darkest = std::max(darkest, black->Color.a);
            spelt |= driver->Sees(word);
        }
        // Released before the ASSERT, which would otherwise leave the test with the keys still
        // down.
        for (const Key key : held) driver->KeyUp(key);
        ASSERT_FALSE(old) << "the next life";
        EXPECT_GE(darkest, level);
        EXPECT_TRUE(spelt);
        const float shownFor = shownTo - shownFrom;
        // The first case is compared with itself here and so passes. The second must come within a
        // tenth of a second of it.
        if (!stillFor) stillFor = shownFor;
        EXPECT_NEAR(shownFor, *stillFor, 0.1f);
        EXPECT_GT(shownFor, 3) << "long enough to take in";
    }
}

TEST_F(HeroLifeTest, EachDeathIsCountedOnceAndAnAchievementForItLeavesTheNextLifeRunning) {
    // Searches the scene at each call, since the achievement found in one life does not last into
    // the next.
    const auto deaths = [] { return SceneObject::FindInScene<DieAchievment>(); };
    Hero().Die();
    WaitForNextLife();
    EXPECT_EQ(deaths()->achiveParams.achiveCounter, 1);

    // Raises the event directly until one death is missing, so that the real death below is the
    // one that completes the achievement. With a target of 10 it would stop at 9.
    while (deaths()->achiveParams.achiveCounter < deaths()->achiveParams.achiveTarget - 1)
        GameEventManager::Events().PlayerDeadEvent(DethType::None);
    // Money and gems are added up, so the reward is noticed in whichever of the two it is paid.
    const int wealth = Info::Money() + Info::Gems();
    Hero().Die();
    WaitForNextLife();
    EXPECT_TRUE(deaths()->IsDone());
    EXPECT_GT(Info::Money() + Info::Gems(), wealth);
    EXPECT_TRUE(driver->WaitUntil([] { return Time::Scale() == 1; }, 6)) << "once the advertisement is over";
}

TEST_F(HeroLifeTest, ADeathCountStoredAsTheMostThereCanBeDoesNotRunOver) {
    // One more than this does not fit an int, and signed overflow is undefined in C++. The counter
    // therefore has to stop here rather than go on by one.
    constexpr int Most = std::numeric_limits<int>::max();
    const auto deaths = [] { return SceneObject::FindInScene<DieAchievment>(); };
    // Copied before the restart, because it is the key for storing the record at a time when no
    // achievement may be in the scene to ask. The record has to be in place before play starts and
    // it is read.
    const std::string name = deaths()->achievementName;
    Restart();
    // As a damaged profile may hold it.
    BaseProfile::StoreValue(Achievement::SaveLoadAchievmentStruct{.achiveCounter = Most, .achiveTarget = Most}, name);
    driver->Start();
    GameEventManager::Events().PlayerDeadEvent(DethType::None);
    EXPECT_EQ(deaths()->achiveParams.achiveCounter, Most);
    EXPECT_TRUE(deaths()->IsDone());
}

TEST_F(HeroLifeTest, AnExhaustedSwimmerDrowns) {
    driver->Go({-450, content::CityPlan::SeaLevel, -450});
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
    HelpfullAdsManager::Instance()->IsReady = false;  // or it would offer him stamina
    Hero().stats.stamina.Set(0);
    // The wait is expected to fail: he must hold out for the first 15 seconds without stamina. The
    // next wait gives him another 15, so his death has to fall between 15 and 30 seconds.
    EXPECT_FALSE(driver->WaitUntil([] { return Hero().IsDead(); }, 15));
    EXPECT_TRUE(driver->WaitUntil([] { return Hero().IsDead(); }, 15));
    EXPECT_EQ(Hero().LastDamageType, DamageType::Water);
    WaitForNextLife();
}

/// The first point out from `shore` where the sea is deeper than a car is tall, on its bed.
Vec3 DeepWaterOff(const content::Spot& shore, Vec3 outward) {
    // Feels its way outward in steps of 2, starting 5 from the shore, and takes the first point
    // that is deep enough.
    for (float out = 5; out < 300; out += 2) {
        // The ray starts at height 20 and goes 60 down, so it finds surfaces between 20 and -40.
        const Vec3 point = WithY(shore.Position + outward * out, 20);
        bool water = false;
        float bed = -Infinity;
        for (const RaycastHit& hit : Physics::RaycastAll(point, Axis::Down, 60, AllLayers)) {
            if (hit.Object->Layer() == Layer::Water) water = true;
            // Triggers are not ground to stand on and are left out. Of the solid surfaces the
            // highest counts, as that is where a sinking thing would come to rest.
            if (!hit.Collider->IsTrigger()) bed = std::max(bed, hit.Point.y);
        }
        if (water && bed < content::CityPlan::SeaLevel - 3) return WithY(point, bed + 0.5f);
    }
    // Marks the test as failed but lets it run on, since a function that returns a value cannot
    // use ASSERT. The shore is returned only so that the caller has a point to go on with.
    ADD_FAILURE() << "no deep water";
    return shore.Position;
}

TEST_F(HeroLifeTest, HeWakesAtTheNearestRescuePointHoweverHeDrowned) {
    // A Ride of None means that he swims. Otherwise he sits in that vehicle on the sea bed.
    struct Case {
        Landmark Shore;
        Vec3 Outward;
        VehicleList Ride;
        Landmark Wakes;
    };
    using enum VehicleList;
    using enum Landmark;
    // The docks, which are the yakuza's, have none: off them he is brought to the beach.
    const Case cases[] = {
        {Beach, Axis::Back, None, Beach},        {Beach, Axis::Back, Bike, Beach}, {Beach, Axis::Back, Jeep, Beach},
        {Beach, Axis::Back, MotoCrosser, Beach}, {Port, Axis::Right, None, Beach}, {Port, Axis::Right, Bike, Beach},
        {Port, Axis::Right, Jeep, Beach},
    };
    HelpfullAdsManager::Instance()->IsReady = false;  // or it would offer him stamina
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} off the {}", EnumName(c.Ride), EnumName(c.Shore)));
        const Vec3 deep = DeepWaterOff(At(c.Shore), c.Outward);
        if (c.Ride == None) {
            // The swimmer starts at the surface, above the same point at which a vehicle is set on
            // the bed. His stamina is emptied only once he swims.
            driver->Go(WithY(deep, content::CityPlan::SeaLevel));
            ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
            Hero().stats.stamina.Set(0);
        } else {
            const auto ride = PoolManager::Instance().GetFromPool(content::VehicleTemplate(c.Ride), deep);
            PlayerInteractionsManager::Instance()->InstantEnterVehicle(*ride, false);
            ASSERT_TRUE(PlayerInteractionsManager::Instance()->inVehicle);
        }
        // Swimmer and rider both go on with a health of 30, and the sea has to finish them within
        // 10 seconds.
        Hero().Health.Set(30);
        ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsDead(); }, 10));
        EXPECT_EQ(Hero().LastDamageType, DamageType::Water);
        ASSERT_TRUE(driver->WaitUntil([this] { return driver->Sees("GROUNDED"); }, 10));
        EXPECT_TRUE(testing::Near(Position(), At(c.Wakes).Position, 0.5f)) << Position().x << ", " << Position().z;
        WaitForNextLife();
        EXPECT_TRUE(testing::Near(Position(), At(c.Wakes).Position, 0.5f)) << "where the next life starts";
        if (c.Wakes == c.Shore) {
            EXPECT_LT(Dot(Flat(Hero().Object().Forward()), Normalized(Flat(deep - Position()))), -0.5f)
                << "he faces the sea he was brought out of";
        }
        // The next life has its own manager, so the offer is turned off again before the next
        // swimmer tires.
        HelpfullAdsManager::Instance()->IsReady = false;
    }
    // Under the black screen he stood where he was brought, and took nothing that lies about.
    EXPECT_EQ(Info::Money(), 0);
    for (const CollectionTypes type : EnumValues<CollectionTypes>())
        EXPECT_EQ(CollectionPickUpsManager::Instance()->TakenOf(type), 0) << EnumName(type);
}

TEST_F(HeroLifeTest, NothingLiesWithinHisReachWhereADeathBringsHim) {
    const PlayerDieManager& death = *PlayerDieManager::Instance();
    // A copy, so that the hospital and the police station can be added without changing the
    // manager's own list.
    std::vector<Ref<SceneObject>> places = death.Ports;
    places.push_back(death.HospitalRessurectPoint);
    places.push_back(death.PoliceRessurectPoint);
    constexpr float Margin = 1;  // his sensor's sphere is lifted off his feet, and the pick-up's is not a point
    // Respawners that are switched off are searched too, since their pick-up could appear at
    // another time.
    for (const auto& respawner : SceneObject::FindAllInScene<ObjectRespawner>(Search::IncludeOff)) {
        // Only respawners that bring a pick-up matter. Those without a prefab, or with one for
        // something else, are passed over.
        if (!respawner->ObjectPrefab || !respawner->ObjectPrefab.Object().Find<PickUp>()) continue;
        for (const auto& place : places) {
            EXPECT_GT(Distance(respawner->Object().Position(), place->Position()), content::SensorReach + Margin)
                << respawner->ObjectPrefab.Object().Name << " by " << place->Name;
        }
    }
}

/// Wherever a death brings him, he gets a moment to find his feet: no one who would fall on him stands near, and no one
/// comes at him in his first seconds.
TEST_F(HeroLifeTest, NoOneWhoWouldAttackHimStandsWhereHeWakes) {
    struct Case {
        DamageType Damage;
        Faction Killer;
        Landmark DiesAt;
    };
    const Case cases[] = {
        {DamageType::MeleeHit, Faction::Gang, Landmark::Park},       // to the hospital
        {DamageType::Bullet, Faction::Police, Landmark::Park},       // to the police station
        {DamageType::Water, Faction::NoneFaction, Landmark::Port},   // out of the sea off the docks
        {DamageType::Water, Faction::NoneFaction, Landmark::Beach},  // and off the town's shores
        {DamageType::Water, Faction::NoneFaction, Landmark::Lighthouse},
    };
    constexpr float Reach = 40;  // metres: from further off, he sees them coming with time to spare
    constexpr float Moment = 6;  // seconds
    // Someone counts as a danger in two ways: his faction is hostile to the player's, or his
    // present controller is a fighter marked as a maniac and his faction is not friendly. The dead
    // and those without a status do not count.
    const auto wouldAttack = [](const BaseNPC& someone) {
        if (!someone.StatusNpc || someone.StatusNpc->IsDead()) return false;
        const Relations relations =
            FactionsManager::Instance().GetRelations(someone.StatusNpc->Faction, Faction::Player);
        const auto fighter = someone.CurrentController().As<SmartHumanoidController>();
        return relations == Relations::Hostile ||
               (fighter && fighter->IsFCKingManiac && relations != Relations::Friendly);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(fmt::format("{} by {} at the {}", EnumName(c.Damage), EnumName(c.Killer), EnumName(c.DiesAt)));
        driver->Go(At(c.DiesAt).At({0, 0, 2}));
        HitEntity& killer = SceneObject::Create("Killer").Add<HitEntity>();
        killer.Faction = c.Killer;
        Hero().OnHit(c.Damage, killer, 1e4f);
        WaitForNextLife();
        // Kept as the fixed point for all distances, so they do not shift if he is pushed about
        // during the watch.
        const Vec3 wakes = Position();
        std::string near;
        // Used as a watch rather than a wait: it ends early as soon as someone dangerous is near
        // or he has lost health, and otherwise lasts the full 6 seconds. Its result is not needed,
        // as the two checks below tell which of the two happened.
        driver->WaitUntil(
            [&] {
                for (const auto& someone : SceneObject::FindAllInScene<BaseNPC>()) {
                    const float distance = Distance(someone->Object().Position(), wakes);
                    if (distance < Reach && wouldAttack(*someone))
                        near = fmt::format("{} at {:.0f} m", someone->Object().Name, distance);
                }
                return !near.empty() || Hero().Health.Current < Hero().Health.Max;
            },
            Moment);
        EXPECT_EQ(near, "") << "near where he woke, at " << wakes.x << ", " << wakes.z;
        EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
    }
}

TEST_F(HeroLifeTest, TwentyDeathsLeaveNothingBehind) {
    const auto die = [this] {
        // Set anew for each death, because the manager that held the last settings went with its
        // life.
        PlayerDieManager::Instance()->FadeSpeed = 0.5f;
        PlayerDieManager::Instance()->DeadMessage = "";
        PlayerDieManager::Instance()->WaitingTime = 0;
        Hero().Die();
        WaitForNextLife();
        return SceneObject::FindAllInScene<Component>(Search::IncludeOff).size();
    };
    // Counts components after the first death, not before it, so that what a first death sets up
    // once is not taken for a leak. With the 18 below and the one in the check, this makes twenty.
    const size_t first = die();
    for (int i = 0; i < 18; ++i) die();
    // With 1000 components after the first death there must be fewer than 1100 after the
    // twentieth. Even 1 percent left behind by each life would add up to about 20 percent and
    // fail.
    EXPECT_LT(die(), first * 1.1);
    // A manager carried over from one life to the next would show up here as a second one.
    EXPECT_EQ(SceneObject::FindAllInScene<PlayerInfoManager>().size(), 1);
}

TEST_F(HeroLifeTest, AFatalFallDoesNotLetHimGetUp) {
    GoToArena();
    driver->Go(Arena + Axis::Up * 60.f);
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsDead(); }, 5));
    EXPECT_FALSE(Hero().RagdollEntity());
    EXPECT_EQ(Logged("RagdollHere"), 1);
    WaitForNextLife();
}

TEST_F(HeroLifeTest, OtherCharactersTakeHisPlaceAndGiveItBack) {
    const Template other("Other", [](SceneObject& hero) {
        const content::Look& look = content::Looks::Robots().front();
        content::BuildHeroBody(hero, look, content::HeroRagdoll("OtherRagdoll", look));
    });
    GoToArena();
    PlayerManager& players = *PlayerManager::Instance();
    const Ref<Player> original = players.Player;
    players.SwitchPlayer(other);
    const Ref<Player> first = players.Player;
    const Ref<SceneObject> firstRagdoll = players.PlayerRagdoll();
    players.SwitchPlayer(other);
    driver->KeyDown(Key::W);
    driver->Wait(2);
    EXPECT_FALSE(first || firstRagdoll || original->IsActive());
    // Both share one display, so the health bar on the screen goes on showing whoever is in play.
    EXPECT_EQ(Hero().Health.StatDisplay, original->Health.StatDisplay);

    // W is still held, so the original takes over in the middle of a run and must be the one whom
    // the interactions and the camera follow.
    players.ResetPlayer();
    driver->Wait(1);
    EXPECT_EQ(PlayerInteractionsManager::Instance()->Player(), original);
    EXPECT_EQ(CameraManager::Instance()->CameraTarget, &original->Object());
    EXPECT_NEAR(Position().z - Arena.z, 14, 2);
}

TEST_F(HeroLifeTest, OnlyTheLatestTeleportWaitsForHimToLeaveHisVehicle) {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Vec3 start = Position();
    // Set by hand to stand for a man halfway out of a vehicle. While it is set, a teleport is held
    // back instead of carried out.
    Motor().isGetinOutState = true;
    interactions.TeleportPlayerToPosition(At(Landmark::Port).Position);
    interactions.TeleportPlayerToPosition(At(Landmark::Park).Position);
    driver->Wait(1);
    EXPECT_TRUE(testing::Near(Position(), start, 0.2f));
    Motor().isGetinOutState = false;
    driver->Wait(0.5f);
    // The second request replaced the first. Had both been kept, he could have ended at the port
    // or passed through it.
    EXPECT_TRUE(testing::Near(Position(), At(Landmark::Park).Position, 0.2f));
}

TEST_F(HeroLifeTest, HisValuesSurviveClosingTheWindow) {
    Info::SetMoney(123);
    Info::SetGems(7);
    // Must come back as level 2 with 150: the experience read is what is left within the level,
    // not the sum of all that was earned.
    LevelManager::Instance->AddExperience(1250);
    driver->Wait(0.5f);
    Restart();
    EXPECT_THAT((std::array{Info::Money(), Info::Gems(), Info::Level(), Info::Experience()}),
                testing::ElementsAre(123, 7, 2, 150));
}

TEST_F(HeroLifeTest, MoneyAndGemsSurviveAKill) {
    Info::SetMoney(900);
    Info::SetGems(7);
    // Set twice in a row, so the file has to hold the later value and not the first one written.
    Info::SetGems(5);
    // A single frame is all the time the values get to reach the files.
    driver->Frames(1);

    // A kill leaves the files as they are at that moment.
    EngineOptions afterKill = DefaultOptions();
    afterKill.DataDir = dataDir / "killed";
    std::filesystem::create_directory(afterKill.DataDir);
    for (const auto& file : std::filesystem::directory_iterator(dataDir)) {
        // Only plain files are copied, which also passes over the new folder, as it lies inside
        // the one being read.
        if (file.is_regular_file()) std::filesystem::copy(file, afterKill.DataDir);
    }
    // Starts from the copy, so anything that an orderly closing still writes to the first folder
    // cannot help the values survive.
    Restart(afterKill);
    EXPECT_EQ(Info::Money(), 900);
    EXPECT_EQ(Info::Gems(), 5);
}

}  // namespace
}  // namespace game
