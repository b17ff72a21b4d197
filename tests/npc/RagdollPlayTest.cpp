/*
 * Plays through what happens when people are knocked down: the figure is switched off, a ragdoll
 * takes his place and his health, and later he gets up from it or dies. The tests ram people with
 * blocks or call ReplaceOnRagdoll directly, then wait in game time and look at figure, ragdoll and
 * pool. Since people are pooled, several tests check that nothing left from one life reaches the
 * next.
 */
#include "PeopleTest.h"
#include "content/city/plan/CityPlan.h"
#include "engine/physics/Physics.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"

namespace game {
namespace {

class Ragdolls : public PeopleTest {
protected:
    /// A heavy block that flies east into somebody, and is gone a moment later.
    static void Ram(const HitEntity& victim, float speed, int layer = Layer::BigDynamic) {
        // It starts 1.2 m to the west at about waist height and lasts 1 / speed seconds, enough
        // for 1 m of free flight: at speed 5 it is gone after 0.2 s.
        SceneObject& block = SceneObject::Create("Block", victim.Object().Position() + Vec3(-1.2f, 0.9f, 0));
        block.SetLayer(layer).Add<BoxCollider>();
        block.Add<Body>(1000.f).SetUseGravity(false).SetVelocity({speed, 0, 0});
        block.Destroy(1.f / speed);
    }
};

TEST_F(Ragdolls, AHardCollisionFellsAPersonWhoGetsUpWhereHeLies) {
    HumanoidStatusNPC& person = Spawn(Role::Redneck, {-4, 0, 5});
    driver->Wait(0.3f);
    Ram(person, 5, Layer::Default);
    driver->Wait(1);
    EXPECT_EQ(person.Health.Current, person.Health.Max) << "only a vehicle hurts at this speed";

    // The same speed as before, but now on the default BigDynamic layer, so the layer alone makes
    // the difference.
    Ram(person, 5);
    ASSERT_TRUE(driver->WaitUntil([&] { return bool(person.CurrentRagdoll()); }, 1));
    EXPECT_FALSE(person.Object().IsOn());
    driver->Wait(1.9f);
    const Vec3 lying = person.GetRagdollHips()->Position();
    EXPECT_LT(lying.y, Near({}).y + 0.5f);

    ASSERT_TRUE(driver->WaitUntil([&] { return person.Object().IsOn(); }, 6));
    // Heights are left out here, because the hips and the figure's own origin need not lie at the
    // same level; the next check takes care of the height.
    EXPECT_LT(Length(Flat(person.Object().Position() - lying)), 1);
    EXPECT_NEAR(person.Object().Position().y, Near({}).y, 0.15f);
    EXPECT_GT(person.Object().Up().y, 0.999f);
    EXPECT_LE(person.Health.Current, person.Health.Max - 14);
    EXPECT_EQ(RagdollCount(), 0);
}

TEST_F(Ragdolls, OnlyABlowThatClosesHurtsAWalkerOrARagdollAndNoneHeals) {
    // A contact may begin while the two already part, as when a block flies off somebody it overlaps: no blow.
    const struct {
        const char* name;
        bool ragdolled;
        bool closing;
    } cases[] = {
        {"a block into a walker", false, true},
        {"a block off a walker", false, false},
        {"a block into a ragdoll", true, true},
        {"a block off a ragdoll", true, false},
    };
    for (const auto& [name, ragdolled, closing] : cases) {
        SCOPED_TRACE(name);
        HumanoidStatusNPC& person = Spawn(Role::Redneck, {-4, 0, 5});
        driver->Wait(0.3f);
        const float before = person.Health.Max - 40;
        // Starting 40 below the maximum leaves room to rise, so a blow that healed him would show
        // instead of being lost at the upper limit.
        person.Health.Current = before;
        if (ragdolled) person.ReplaceOnRagdoll(true, DamageType::Bullet);
        // While he is down, blows land on the ragdoll's own status, so health is read there; the
        // check below makes sure that it took over his value.
        const HitEntity& health =
            ragdolled ? static_cast<HitEntity&>(*person.CurrentWakeUper()->Object().Find<RagdollStatus>()) : person;
        ASSERT_EQ(health.Health.Current, before);

        // A block 8 m/s east into him from his west side, or 8 m/s west off him from where it already overlaps him
        const float speed = 8;
        // At 0.7 m the block already overlaps him and flies off, whereas from 1.2 m it has to
        // close the gap first.
        SceneObject& block =
            SceneObject::Create("Block", person.Object().Position() + Vec3(closing ? -1.2f : -0.7f, 0.9f, 0));
        block.SetLayer(Layer::BigDynamic).Add<BoxCollider>();
        block.Add<Body>(1000.f).SetUseGravity(false).SetVelocity({closing ? speed : -speed, 0, 0});
        block.Destroy(0.2f);
        driver->Wait(0.5f);

        if (closing) {
            EXPECT_LT(health.Health.Current, before);
            EXPECT_TRUE(person.CurrentRagdoll());
        } else {
            EXPECT_EQ(health.Health.Current, before);
            if (!ragdolled) {
                EXPECT_FALSE(person.CurrentRagdoll()) << "parting is no knock-down";
            }
        }
        // The next case spawns at the same spot, which must be empty again.
        PoolManager::Instance().ReturnToPool(person);
    }
}

TEST_F(Ragdolls, TheHeroFallsIsStillHuntedAndGetsUpToWalkOn) {
    driver->Go(Near({0, 0, -14}));  // so that he is not thrown into the first quest's marker
    driver->Wait(0.3f);
    HumanoidStatusNPC& enemy = Spawn(Role::Redneck, {0, 0, 30});
    enemy.BaseNPC->TurnOn(Hero());
    // The second round shows that getting up left him able to fall, and the enemy able to follow
    // him, once more.
    for (int fall = 0; fall < 2; ++fall) {
        Ram(Hero(), 12);
        ASSERT_TRUE(driver->WaitUntil([] { return bool(Hero().CurrentRagdoll()); }, 1));
        driver->Wait(1.2f);
        // While the hero is down his figure is switched off, so the hunter has to aim at the
        // ragdoll's entity and change back once he stands.
        EXPECT_EQ(Fighter(enemy)->EnemyTarget(), Hero().RagdollEntity());
        ASSERT_TRUE(driver->WaitUntil([] { return Hero().Object().IsOn(); }, 9));
        driver->Wait(1.2f);
        EXPECT_EQ(Fighter(enemy)->EnemyTarget().Get(), &Hero());
    }
    PoolManager::Instance().ReturnToPool(enemy);
    const Vec3 stood = Near({});
    driver->KeyDown(Key::W);
    driver->Wait(1);
    EXPECT_GT(Distance(Near({}), stood), 1) << driver->Look();
}

TEST_F(Ragdolls, AFatalCollisionLeavesOneCorpseWhoseReturnSparesTheNextLife) {
    HumanoidStatusNPC& person = Spawn(Role::Citizen, {-4, 0, 5});
    driver->Wait(0.3f);
    Ram(person, 16);
    ASSERT_TRUE(driver->WaitUntil([&] { return person.IsDead(); }, 1));
    EXPECT_EQ(RagdollCount(), 1);

    // The corpse has about a second left when the same pooled person is spawned and felled again.
    // The 1.5 s wait below then passes the end of the corpse's time, so the one ragdoll remaining
    // must be the new one.
    driver->Wait(person.RagdollDestroyTime - 1);
    ASSERT_EQ(&Spawn(Role::Citizen, {-4, 0, 8}), &person);
    const Ref<SceneObject> fallen = person.ReplaceOnRagdoll(true, DamageType::Bullet);
    driver->Wait(1.5f);
    EXPECT_EQ(RagdollCount(), 1);
    EXPECT_EQ(person.CurrentRagdoll(), fallen);
}

TEST_F(Ragdolls, SomebodyFelledForGoodGoesWithHisRagdoll) {
    HumanoidStatusNPC& person = Spawn(Role::Citizen, {0, 0, 5});
    // With false he is not to get up, so after RagdollDestroyTime the person must be back in the
    // pool as well; the extra 0.2 s lets that happen.
    person.ReplaceOnRagdoll(false, DamageType::Net);
    driver->Wait(person.RagdollDestroyTime + 0.2f);
    EXPECT_FALSE(IsInUse(person));
}

TEST_F(Ragdolls, SomebodyPooledWhileDownDoesNotGetUpInHisNextLife) {
    HumanoidStatusNPC& person = Spawn(Role::Citizen, {0, 0, 5});
    person.ReplaceOnRagdoll(true, DamageType::Bullet);
    PoolManager::Instance().ReturnToPool(person);
    EXPECT_EQ(RagdollCount(), 0);

    ASSERT_EQ(&Spawn(Role::Citizen, {0, 0, 12}), &person);
    // Long enough for a wake-up left from his former life to run its course, which would bring him
    // back to about 5 m instead of leaving him at 12.
    driver->Wait(8);
    EXPECT_NEAR(DistanceToHero(person), 12, 0.5f);
}

TEST_F(Ragdolls, AHitKnocksHimDownAgainAndAHeadShotKillsHimWhereHeLies) {
    HumanoidStatusNPC& person = Spawn(Role::Gangster, {0, 0, 5});
    const Ref<SceneObject> ragdoll = person.ReplaceOnRagdoll(true, Vec3(0, 0, 60), DamageType::Bullet);
    const Ref<RagdollWakeUper> wakeUper = person.CurrentWakeUper();
    const Ref<HitEntity> head = ragdoll->FindDescendant("mixamorig:Head")->Find<HitEntity>();
    // In the Animated state he is already getting up, so the hit below has to throw him back from
    // there.
    ASSERT_TRUE(driver->WaitUntil([&] { return wakeUper->CurrentState == RagdollState::Animated; }, 6));

    head->OnHit(DamageType::Bullet, Hero(), 1);
    EXPECT_EQ(wakeUper->CurrentState, RagdollState::Ragdolled);
    // A fifth of his full health is enough because it strikes the head.
    head->OnHit(DamageType::Bullet, Hero(), person.Health.Max / 5);
    EXPECT_TRUE(person.IsDead());
    // The person returns to the pool at once while the corpse stays: it is still there 6 s later
    // and gone after 13.
    EXPECT_FALSE(IsInUse(person));
    EXPECT_EQ(PoliceStanding(), -1) << "any killing is a crime";
    driver->Wait(6);
    EXPECT_EQ(RagdollCount(), 1);
    driver->Wait(7);
    EXPECT_EQ(RagdollCount(), 0);
}

TEST_F(Ragdolls, WithNoGroundBelowHeGetsUpAtHisOwnHeight) {
    HumanoidStatusNPC& person = Spawn(Role::Citizen, {0, 0, 5});
    person.ReplaceOnRagdoll(true, DamageType::Bullet);
    // An empty mask lets the rays hit no layer, so the search for ground finds nothing.
    person.CurrentWakeUper()->RayLayerMask = 0;
    ASSERT_TRUE(driver->WaitUntil([&] { return person.Object().IsOn(); }, 8));
    EXPECT_NEAR(person.Object().Position().y, Near({}).y, 0.5f);
}

TEST_F(Ragdolls, DeepWaterDrownsAPersonAndHisBodyFloats) {
    const content::Spot pierEnd = content::CityPlan::Get().At(content::Landmark::Pier);
    driver->Go(pierEnd.Position);
    driver->Wait(3);
    const Vec3 outward = Normalized(Flat(pierEnd.Position));
    // Near adds the hero's height back, so it is subtracted here: if he stood at 3 and the sea at
    // 1, the offset would be -2 and the person would start at 1. The spot is 25 m beyond the
    // pier's end, straight away from the world's origin.
    HumanoidStatusNPC& person = Spawn(Role::Citizen, WithY(outward * 25.f, content::CityPlan::SeaLevel - Near({}).y));
    const Vec3 sank = person.Object().Position();
    ASSERT_TRUE(driver->WaitUntil([&] { return person.IsDead(); }, 5));
    EXPECT_EQ(person.LastDamageType, DamageType::Water);
    driver->Wait(8);
    const Ref<SceneObject> hips = SceneObject::FindInScene<RagdollMark>()->Object();
    // After 8 s a body that merely sank would be far deeper than 3 m below where he started.
    EXPECT_GT(hips->Position().y, sank.y - 3);
}

}  // namespace
}  // namespace game
