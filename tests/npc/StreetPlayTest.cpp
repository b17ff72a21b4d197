/*
 * Checks how the street fills and behaves around the hero: gang corners, respawners, props, cash
 * machines and pedestrians. Much of it hangs on objects being switched off and on or returned to
 * the pool, so the tests do this themselves and then look at what comes back. Waits are set just
 * before and just after a delay to pin down its length.
 */
#include "PeopleTest.h"
#include "content/city/plan/CityPlan.h"
#include "content/story/Story.h"
#include "engine/physics/Physics.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "shop/pickups/PickUp.h"
#include "world/respawn/ObjectRespawner.h"
#include "world/respawn/PseudoDynamicObject.h"
#include "world/roads/RoadPoint.h"

namespace game {
namespace {

using Street = PeopleTest;

TEST_F(Street, EveryGangCornerFillsAsTheHeroComesAndHostileGangsSetOnHim) {
    int ambushes = 0;
    // He has to outlive the ambushes at all the corners in turn.
    Hero().Immortal = true;
    driver->Go(content::CityPlan::Get().At(content::Landmark::Lighthouse).Position);  // lets the emptied sectors sleep
    driver->Wait(3);
    const std::vector<Vec3> storyYards = content::StoryYards();  // their people come with the jobs fought there
    for (const content::Spot& corner : content::CityPlan::Get().Spots(content::SpotKind::GangCorner)) {
        if (std::ranges::count(storyYards, corner.Position) > 0) continue;
        driver->Go(corner.At({0, 0, 3.5f}));
        driver->Wait(4);
        const auto people = SceneObject::FindAllInScene<HumanoidStatusNPC>();
        EXPECT_GE(std::ranges::count_if(people, [](auto person) { return DistanceToHero(*person) < 20; }), 3);
        EXPECT_LT(people.size(), 110u) << "those left behind go back to their pools";
        // Reading the last attacker also clears it, so one corner adds at most one ambush and an
        // old hit is not counted again at the next.
        if (std::exchange(Hero().LastHitOwner, {})) ++ambushes;
    }
    EXPECT_GE(ambushes, 3);
}

TEST_F(Street, ARespawnerWaitsAfterAKillButNotAfterLosingItsObject) {
    SceneObject& place = SceneObject::Create("Place");
    ObjectRespawner& respawner =
        content::AddRespawner(place, {Near({0, 0, 20})}, content::PersonTemplate(Role::Redneck), 5);
    // Switching the respawner off and on makes it decide anew whether to bring somebody; the
    // result is empty if nobody is there.
    const auto wake = [&] {
        respawner.Object().SetOn(false);
        respawner.Object().SetOn(true);
        return place.FindBelow<HumanoidStatusNPC>();
    };
    // Going back to the pool is no death, so the next wake brings somebody at once.
    PoolManager::Instance().ReturnToPool(wake());
    ASSERT_TRUE(wake());
    EXPECT_EQ(place.FindAllBelow<BaseNPC>().size(), 1u);

    wake()->Die();
    // The delay of 5 s runs from the death: at 4.5 s there is still nobody, at 5.5 s there is.
    driver->Wait(4.5f);
    EXPECT_FALSE(wake());
    driver->Wait(1);
    EXPECT_TRUE(wake());
}

TEST_F(Street, APropFallsToAHardBlowAndIsPutBackWhenSwitchedOff) {
    const Vec3 home = Near({0, 0.5f, 6});
    SceneObject& prop = SceneObject::Create("Prop", home).SetLayer(Layer::SmallDynamic);
    prop.Add<BoxCollider>();
    prop.Add<PseudoDynamicObject>();
    const auto ram = [&](float kilograms) -> Body& {
        SceneObject& block = SceneObject::Create("Block", home + Vec3(-2, 0.1f, 0));
        block.Add<BoxCollider>();
        Body& body = block.Add<Body>(kilograms).SetUseGravity(false);
        body.SetVelocity({10, 0, 0});
        driver->Wait(0.3f);
        block.Destroy();
        return body;
    };
    // The light block is all but stopped and the prop stays without a body, as fixed as before.
    // The heavy one keeps more than 8 of its 10 m/s and carries the prop along.
    EXPECT_LT(ram(90).Speed(), 3);
    EXPECT_FALSE(prop.Find<Body>());
    driver->Frames(1);
    EXPECT_GT(ram(1200).Speed(), 8);
    EXPECT_GT(Distance(prop.Position(), home), 0.5f);

    prop.SetOn(false);
    driver->Frames(1);
    // Switching off both restores the place and takes away the body gained in the fall, so the
    // prop stands fixed again.
    EXPECT_EQ(prop.Position(), home);
    EXPECT_FALSE(prop.Find<Body>());
}

TEST_F(Street, AShotCashMachineDrillsForTenSecondsAndSpillsMoneyOnce) {
    const Ref<SceneObject> machine = driver->Find("Cash Machine").front();
    driver->Go(machine->TransformPoint({0, 0, 5}));
    driver->Wait(3);
    const auto shoot = [&] { machine->Find<HitEntity>()->OnHit(DamageType::Bullet, Hero(), 500); };
    shoot();
    driver->Wait(9.5f);
    EXPECT_TRUE(driver->Sees("Drilling"));
    EXPECT_FALSE(machine->FindBelow<MoneyPickup>());
    // This brings the time to 10.5 s, just past the end of the drilling.
    driver->Wait(1);
    EXPECT_EQ(machine->FindAllBelow<MoneyPickup>().size(), 3u);
    shoot();
    driver->Frames(1);
    EXPECT_FALSE(driver->Sees("Drilling"));
}

TEST_F(Street, WalkersAndRidersFollowTheSidewalkAndTurnBackWhenBlocked) {
    // The links hold the addresses of these two locals, so they must outlive the walkers using
    // them; each person goes back to the pool before the test ends.
    RoadPoint south{Near({-4, 0, 0})}, north{Near({-4, 0, 14})};
    south.RoadLinks = {{&north}};
    north.RoadLinks = {{&south}};
    for (const auto ride :
         {HumanoidBehaiviour::Walk, HumanoidBehaiviour::SkateBoard, HumanoidBehaiviour::SmallBicycle}) {
        HumanoidStatusNPC& person = Spawn(content::PedestrianTemplate(0, ride), {-4, 0, 13});
        const auto walker = person.BaseNPC->CurrentController().As<PedestrianHumanoidController>();
        walker->InitPedestrianPath(&north, &south, 1);
        // Metres covered southward from the north point: he starts at 1, and a falling value means
        // that he has turned back.
        const auto progress = [&] { return north.Point.z - person.Object().Position().z; };
        ASSERT_TRUE(driver->WaitUntil([&] { return progress() > 5; }, 5));

        // Spawn adds the hero's position again, so it is taken off the world point 2 m ahead of
        // the walker.
        HumanoidStatusNPC& blocker = Spawn(Role::Redneck, person.Object().TransformPoint({0, 0, 2}) - Near({}));
        driver->Wait(4);
        EXPECT_FALSE(walker->IsMoving());
        EXPECT_TRUE(driver->WaitUntil([&] { return progress() < 4; }, 8));

        // A hit without an attacker is enough to swap the pedestrian controller for the fighting
        // one.
        person.OnHit(DamageType::Bullet, nullptr, 1);
        EXPECT_TRUE(Fighter(person));
        for (const HitEntity* gone : {&person, &blocker}) PoolManager::Instance().ReturnToPool(gone);
    }
    // Of the three, the skateboard and the bicycle remain, even though their riders are back in
    // the pool.
    EXPECT_EQ(driver->Find("Loose").size(), 2u) << "riders leave their rides behind";
}

TEST_F(Street, ACyclistHoldsHisHandlebarsAndLetsGoOnceHeFights) {
    HumanoidStatusNPC& person = Spawn(content::PedestrianTemplate(0, HumanoidBehaiviour::SmallBicycle), {-4, 0, 6});
    const auto rider = person.BaseNPC->CurrentController().As<PedestrianHumanoidController>();
    ASSERT_TRUE(rider && rider->isIK);
    const Ref<SceneObject> hand = person.BaseNPC->SpecificNpcLinks->LeftHand;
    driver->Wait(0.5f);
    EXPECT_LT(Distance(hand->Position(), rider->leftHand->Position()), 0.15f);

    person.OnHit(DamageType::Bullet, nullptr, 1);
    ASSERT_TRUE(Fighter(person));
    // The pooled brain keeps its handlebars: held where his hand could reach them, they must not draw it.
    const SceneObject& figure = person.Object();
    const auto holdOut = [&] { rider->leftHand->SetPosition(figure.TransformPoint({-0.45f, 1.75f, 0})); };
    holdOut();
    driver->Wait(0.5f);
    // He may have moved during the half second, so the grip is put beside him once more before the
    // hand is measured.
    holdOut();
    driver->Wait(0.1f);
    EXPECT_GT(Distance(hand->Position(), rider->leftHand->Position()), 0.3f);
    PoolManager::Instance().ReturnToPool(&person);
}

}  // namespace
}  // namespace game
