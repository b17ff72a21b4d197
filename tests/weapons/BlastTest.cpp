/*
 * Sets off explosions, homing rockets and burning ground among dummies and a pooled citizen, then
 * compares the health lost with what distance, shielding and time allow. The effects are drawn
 * from the pool and started directly by the tests, so neither aiming nor a weapon in hand plays a
 * part. Positions are mostly worked out around one middle point, to which the arena's offset is
 * added wherever a world position is needed.
 */
#include "WeaponTest.h"
#include "content/people/People.h"
#include "content/weapons/Explosions.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "weapons/effects/EffectArea.h"

namespace game {
namespace {

using BlastTest = WeaponTest;
using content::Missile;

constexpr Vec3 Middle(0, 0, 40);

TEST_F(BlastTest, FallsOffToItsRimAndSparesWhatIsShielded) {
    constexpr float Range = 10, Damage = 100, Girth = 0.35f;
    // The girth is added so that the distance runs to the near side of a dummy, not to its centre:
    // a distance of 2 puts the centre at 2.35.
    const auto at = [](Vec3 direction, float distance) { return Middle + direction * (distance + Girth); };
    HitEntity& near = Dummy(at(Axis::Right, 2));
    near.Object().Add<SphereCollider>(0.2f);  // a second collider must not mean a second hit
    const HitEntity& far = Dummy(at(Axis::Right, 8));
    const HitEntity& atRim = Dummy(at(Axis::Forward, Range - 0.001f));
    const HitEntity& behindWall = Dummy(at(Axis::Left, 3));
    const HitEntity& ignored = Dummy(at(Axis::Back, 1));
    // The wall's centre is 1.35 from the blast and the dummy behind it 3.35, so the wall stands
    // between them.
    SceneObject::Create("Wall", Arena + at(Axis::Left, 1))
        .SetLayer(Layer::ComplexStaticObject)
        .Add<BoxCollider>(Vec3(0.3f, 6, 3));

    PoolManager::Instance()
        .GetFromPool(content::ExplosionTemplate(content::Blast::Rocket), Arena + Middle)
        ->Init(Hero(), Damage, Range, {ignored.Object()});
    // Damage falls in a straight line to nothing at the rim: 100 * (1 - 2/10) = 80 and 100 * (1 -
    // 8/10) = 20. A second hit through the extra collider would make the first figure 160.
    EXPECT_NEAR(Lost(near), 80, 0.5f);
    EXPECT_NEAR(Lost(far), 20, 0.5f);
    EXPECT_NEAR(Lost(atRim), 0, 0.5f);
    EXPECT_EQ(Lost(behindWall), 0);
    EXPECT_EQ(Lost(ignored), 0);
}

TEST_F(BlastTest, ThrowsAPersonAndHurtsHimOnceWhereHeLies) {
    const auto blast = [](Vec3 place) {
        PoolManager::Instance()
            .GetFromPool(content::ExplosionTemplate(content::Blast::Rocket), place)
            ->Init(Hero(), 10, 8);
    };
    const auto person =
        PoolManager::Instance().GetFromPool(content::PersonTemplate(content::Role::Citizen), Arena + Middle);
    HumanoidStatusNPC& status = *person->Object().Find<HumanoidStatusNPC>();
    driver->Frames(5);
    // Both blasts go off at a smaller x than the body, so each throw must carry it towards greater
    // x.
    blast(Arena + Middle + Vec3(-2, 0.1f, 0));
    driver->Wait(1.2f);
    ASSERT_TRUE(status.CurrentRagdoll());
    const Vec3 landed = status.GetRagdollHips()->Position();
    EXPECT_THAT(landed.x, testing::AllOf(testing::Gt(2), testing::Lt(15)));

    const RagdollStatus& lying = *status.CurrentRagdoll()->FindBelow<RagdollStatus>();
    const float health = lying.Health.Current;
    blast(landed + Vec3(-2, 0, 0));
    // At a distance of 2 in a range of 8, damage 10 becomes 10 * (1 - 2/8) = 7.5. Counting the
    // lying body twice would give about 15, well outside the tolerance.
    EXPECT_NEAR(health - lying.Health.Current, 7.5f, 2);
    driver->Wait(0.4f);
    EXPECT_GT(status.GetRagdollHips()->Position().x, landed.x + 1.5f);
}

TEST_F(BlastTest, AHomingRocketFindsItsTargetOrKeepsItsLastAim) {
    const auto launch = [](HitEntity& target) {
        const Template rocket = content::ProjectileTemplate(Missile::HomingRocket);
        const auto shot = PoolManager::Instance().GetFromPool<HomingProjectile>(rocket, Arena + Vec3(10, 2, 0));
        shot->Init(target, Hero(), Projectile::KeepValue, 10, DamageType::Explosion, 0);
        return shot;
    };
    HitEntity& target = Dummy(Middle);
    target.NpcShootVectorOffset = {0, 1, 0};
    launch(target);
    driver->Wait(0.5f);
    // The target moves after the launch, so a rocket that kept its first aim would miss it.
    target.Object().Translate({-8, 0, 0});
    EXPECT_TRUE(driver->WaitUntil([&] { return Lost(target) > 0; }, 3));

    const auto second = launch(target);
    // The aim point is noted while the target is still on. Moving the target after switching it
    // off shows that the rocket stays with this point and does not follow the object.
    const Vec3 lastSeen = target.ShootPoint();
    driver->Wait(0.5f);
    target.Object().SetOn(false);
    target.Object().SetPosition({});
    driver->Wait(3);
    EXPECT_LT(Distance(second->Object().Position(), lastSeen), 0.1f);
    EXPECT_TRUE(driver->WaitUntil([&] { return !second->IsActive(); }, second->Lifetime));
}

TEST_F(BlastTest, BurningGroundHurtsWhoeverStaysInIt) {
    const HitEntity& staying = Dummy(Middle + Axis::Right);
    const HitEntity& pooled = Dummy(Middle + Axis::Left);
    const HitEntity& reachedLater = Dummy(Middle + Axis::Forward * 3.f);
    const auto& rocket = dynamic_cast<const EffectAreaProjectile&>(*content::ProjectileTemplate(Missile::Incendiary));
    const Ref<EffectArea> fire = PoolManager::Instance().GetFromPool(rocket.AreaEffectPrefab, Arena + Middle);
    fire->Activate(Hero());
    driver->Frames(3);
    const float firstTick = Lost(pooled);
    EXPECT_GT(firstTick, 0);
    EXPECT_EQ(Lost(reachedLater), 0);

    // The dummy leaves the fire by being switched off and comes back elsewhere, as a pooled object
    // would. The fire must not go on hurting it from a stale list of those inside.
    pooled.Object().SetOn(false);
    driver->Frames(3);
    pooled.Object().Translate({-30, 0, 0});
    pooled.Object().SetOn(true);
    driver->Wait(fire->EffectDuration + 3);
    EXPECT_EQ(Lost(pooled), firstTick);
    // Whoever stays is hurt about 12 times over the whole fire, give or take one tick.
    EXPECT_NEAR(Lost(staying), 12 * firstTick, firstTick);
    EXPECT_GT(Lost(reachedLater), 0);
}

}  // namespace
}  // namespace game
