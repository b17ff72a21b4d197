/*
 * Checks how a hit becomes lost health, events and blood, and how character stats stay in bounds
 * and reach their bars. The damage tests share a target that the fixture initializes; OnHit takes
 * the damage through Defence to Health and tells the listeners. The stat tests drive a
 * CharacterStat or a bar directly, with Gauge recording what the stat tells its display. Bars and
 * pooled blood change over time, so their tests wait before they look. The last test reads stats
 * through StatsManager's static Instance, which answers for the manager initialized last.
 */
#include "core/pool/PoolManager.h"
#include "player/body/Human.h"
#include "player/stats/CharacterStatDisplay.h"
#include "player/stats/StatsManager.h"
#include "support/EngineTest.h"
#include "weapons/feedback/HitEffects.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::Near;

class Target : public HitEntity {
public:
    int EffectsShown = 0;
    void SpecifficEffect(Vec3) override { ++EffectsShown; }
};

class DamageTest : public testing::EngineTest {
protected:
    DamageTest() { target.Initialization(); }

    Target& target = SceneObject::Create("Target").Add<Target>();
};

TEST_F(DamageTest, PiercingLowersDefenceButNeverAddsDamage) {
    struct Case {
        float Defence, Piercing, Taken;
    };
    // Piercing is taken off the defence, and what is left counts between 0 and 1. With 0.5 - 0.2 =
    // 0.3, a hit of 40 takes 28; 0.3 - 0.5 counts as 0, so the full 40 lands and no more; 1.5
    // counts as 1 and nothing lands.
    for (const auto [defence, piercing, taken] : {Case{0.5f, 0.2f, 28}, {0.3f, 0.5f, 40}, {1.5f, 0, 0}}) {
        // Health has to be back at 100 here, because the expected value is measured from it and
        // not from the previous case.
        target.Initialization();
        target.Defence.SetValue(DamageType::Bullet, defence);
        target.OnHit(DamageType::Bullet, nullptr, 40, {}, {}, piercing);
        EXPECT_FLOAT_EQ(target.Health.Current, 100 - taken);
    }
}

TEST_F(DamageTest, AnEntityDiesOnceAndItsEventsComeInOrder) {
    std::vector<std::string> heard;
    target.DamageEvent.Add(&target, [&] { heard.push_back("damage"); });
    target.DiedEvent.Add(&target, [&] { heard.push_back("died"); });
    target.OnHitEvent.Add(&target, [&] { heard.push_back("hit"); });
    // Half defence against Instant must not keep Die from killing. The hit of 500 then finds the
    // target dead and raises nothing, so each name is heard once.
    target.Defence.SetValue(DamageType::Instant, 0.5f);
    target.Die();
    target.OnHit(DamageType::Bullet, nullptr, 500);
    EXPECT_THAT(heard, ElementsAre("hit", "died", "damage"));
}

TEST_F(DamageTest, ANewLifeForgetsTheOldOnesListenersAndKiller) {
    target.DiedEvent.Add(&target, [] {});
    target.KilledByAbillity = WeaponNameList{-11};
    target.Die();
    target.Resurrect();
    // Resurrect keeps the listeners; it is Initialization that drops them and puts the ability
    // back to NoAbility.
    EXPECT_TRUE(target.DiedEvent.HasListeners());
    target.Initialization();
    EXPECT_FALSE(target.DiedEvent.HasListeners());
    EXPECT_EQ(target.KilledByAbillity, HitEntity::NoAbility);
}

TEST_F(DamageTest, AnImmortalShowsHitsThatLandSomewhere) {
    target.Immortal = true;
    // Without a position the hit shows no effect. The next one has a position, and LastDamage
    // records its whole 1000 although health does not move.
    target.OnHit(DamageType::Water, nullptr, 1);
    EXPECT_EQ(target.EffectsShown, 0);
    target.OnHit(DamageType::Bullet, nullptr, 1000, {0, 1, 0});
    EXPECT_EQ(target.EffectsShown, 1);
    EXPECT_EQ(target.LastDamage, 1000);
    EXPECT_EQ(target.Health.Current, 100);
}

TEST_F(DamageTest, BloodIsShownWhereAHitLandsWhileItsPoolHasRoom) {
    PoolManager& pools = SceneObject::Create("Pools").Add<PoolManager>();
    const Template splash{"Splash", [](SceneObject&) {}};
    pools.InitPoolingPrefab(splash, 1);
    // One splash is made ahead and the pool may hold two, so the last two of the four bullet hits
    // go without one.
    pools.GetConfig(splash)->MaximumCount = 2;
    SceneObject::Create("Blood").Add<BloodHitEffect>().BloodSFXPrefabs = {splash};
    Human& human = SceneObject::Create("Human").Add<Human>();
    human.Initialization();

    human.OnHit(DamageType::Water, nullptr, 1);  // drowning has no position
    EXPECT_EQ(pools.ItemInUseCount, 0);
    for (int hit = 0; hit < 4; ++hit) human.OnHit(DamageType::Bullet, nullptr, 1, {0, 1, 0});
    EXPECT_EQ(pools.ItemInUseCount, 2);
    // Half a second past the splashes' lifetime, both must be back in the pool.
    Wait(BloodHitEffect::DestructPrefabTime + 0.5f);
    EXPECT_EQ(pools.ItemInUseCount, 0);
}

TEST_F(DamageTest, ClaimsAgainstKnockDownsAreCounted) {
    Human& human = SceneObject::Create("Human").Add<Human>();
    // A release with no claim must not count below zero. Were it to leave -1, the next claim would
    // only reach 0, and after the full claim comes and goes RDCollInvul would read false.
    human.SetRDCollInvul(false);
    human.SetRDCollInvul(true);
    human.SetRDFullInvul(true);
    human.SetRDFullInvul(false);
    EXPECT_TRUE(human.RDCollInvul());
    EXPECT_FALSE(human.RDExpInvul());
}

TEST(DefenceTest, TheLastEntryIsReadAndTheFirstWritten) {
    Defence defence{{{DamageType::Bullet, 0.2f}, {DamageType::Bullet, 0.6f}}};
    // With two entries for one type, the write changes the first from 0.2 to 0.9 while the read
    // still finds 0.6 in the last. Scaling by 0.5 therefore gives 0.3.
    defence.SetValue(DamageType::Bullet, 0.9f);
    EXPECT_EQ(defence.GetValue(DamageType::Bullet), 0.6f);
    EXPECT_FLOAT_EQ((defence * 0.5f).GetValue(DamageType::Bullet), 0.3f);

    const Defence vest{{{DamageType::Bullet, 0.7f}}};
    EXPECT_FLOAT_EQ((vest + vest).GetValue(DamageType::Bullet), 1.4f);  // the limits add up too
    // 0.6 less 0.7 would be negative; the difference stops at 0.
    EXPECT_EQ((defence - vest).GetValue(DamageType::Bullet), 0);
}

// Keeps the two display calls apart: OnChanged logs the amounts it is given, while
// UpdateDisplayValue copies the value to be shown.
class Gauge : public CharacterStatDisplay {
public:
    std::vector<float> Changes;
    float Shown = 0;

    void OnChanged(float amount) override { Changes.push_back(amount); }
    void UpdateDisplayValue() override { Shown = current; }
};

using StatTest = testing::EngineTest;

TEST_F(StatTest, AStatStaysInBoundsAndItsDisplayFollows) {
    Gauge& gauge = SceneObject::Create("Gauge").Add<Gauge>();
    CharacterStat stat;
    stat.StatDisplay = gauge;
    stat.Setup(20, 100);
    // The stat stops at 0, yet OnChanged gets the -30 that was asked for and not the 20 that was
    // lost. SetAmount below refreshes the display without calling OnChanged.
    stat.Change(-30);
    EXPECT_EQ(gauge.Shown, 0);
    stat.SetAmount(99);
    EXPECT_THAT(gauge.Changes, ElementsAre(-30));

    stat.RegenPerSecond = 3;
    // From 99, the twenty steps regenerate more than the one point that is missing, so the maximum
    // has to cut them off.
    for (int step = 0; step < 20; ++step) stat.DoFixedUpdate();
    EXPECT_EQ(stat.Current, 100);
    EXPECT_EQ(gauge.Shown, 100);
}

TEST_F(StatTest, AWorldBarShowsOnlyWhileHurtAndTurnsToTheCameraAsItRefreshes) {
    SceneObject& camera = SceneObject::Create("Camera");
    SceneObject& object = SceneObject::Create("Bar");
    // The object stays off until the camera, the front sprite and the refresh rate are set, so the
    // bar first comes on with them in place.
    object.SetOn(false);
    WorldStatBar& bar = object.Add<WorldStatBar>();
    bar.CamTrf = camera;
    bar.SpriteFrontTrf = object.AddChild("Front");
    bar.DoSlowUpdate = true;
    bar.SlowUpdateRate = 0.03f;
    object.SetOn(true);
    const SceneObject& front = *bar.SpriteFrontTrf;
    // The wait covers three refreshes at a rate of 0.03, so a bar that does refresh has had time
    // to turn.
    const auto turnCamera = [&](float yaw) {
        camera.SetRotation(Euler(0, yaw, 0));
        Wait(0.1f);
    };
    const auto facesCamera = [&] { return Near(object.Forward(), camera.Forward()); };

    bar.Setup(100, 100);
    turnCamera(30);
    EXPECT_FALSE(front.IsOn());
    EXPECT_FALSE(facesCamera());

    bar.SetCurrent(40);
    // A change of the value shows the bar at once, before a refresh; 40 of 100 scales the front to
    // 0.4.
    EXPECT_TRUE(front.IsOn());
    EXPECT_FLOAT_EQ(front.LocalScale().x, 0.4f);
    turnCamera(60);
    EXPECT_TRUE(facesCamera());

    // An empty bar is hidden just as a full one is, and while hidden it does not follow the
    // camera.
    bar.SetCurrent(0);
    turnCamera(90);
    EXPECT_FALSE(front.IsOn());
    EXPECT_FALSE(facesCamera());
    bar.SetCurrent(50);
    turnCamera(120);
    EXPECT_TRUE(front.IsOn());
    EXPECT_TRUE(facesCamera());

    // Full, it is hidden again by the next refresh if shown from outside; no longer full by a new maximum alone, it
    // is shown by the next refresh.
    bar.SetCurrent(100);
    turnCamera(150);
    bar.SetStatBarActive(true);
    Wait(0.1f);
    EXPECT_FALSE(front.IsOn());
    bar.SetMax(200);
    turnCamera(180);
    EXPECT_TRUE(front.IsOn());
    EXPECT_TRUE(facesCamera());
}

TEST_F(StatTest, TheNewestTableAnswersAndStoredPointsCannotOverrunIt) {
    StatsManager first;
    first.Init();
    {
        StatsManager second;
        second.upgradeValues = std::make_shared<UpgradeList>();
        second.upgradeValues->Add({"Stamina", StatsList::Stamina, {100, 120, 140, 160, 180, 200}});
        second.Init();
        // One stored point picks index 1 of the table, 120, and the manager's own stamina takes it
        // over at once.
        StatsManager::SaveStat(StatsList::Stamina, 1);
        EXPECT_EQ(second.stamina.Max, 120);
        EXPECT_EQ(second.stamina.RegenPerSecond, 2);

        // 99 points run past the six entries, so the last one answers: 200 plus the bonus of 5.
        // Health has no entry and gives 0.
        second.upgradeValues->GetStatMas(StatsList::Stamina)->bonusvalue = 5;
        StatsManager::SaveStat(StatsList::Stamina, 99);
        EXPECT_EQ(StatsManager::Instance->GetPlayerStat(StatsList::Stamina), 205);
        EXPECT_EQ(StatsManager::Instance->GetPlayerStat(StatsList::Health), 0);
    }
    // The first manager is still alive, but Instance does not fall back to it when the second one
    // goes.
    EXPECT_FALSE(StatsManager::Instance);
}

}  // namespace
}  // namespace game
