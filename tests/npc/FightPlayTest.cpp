#include "PeopleTest.h"
#include "camera/CameraManager.h"
#include "content/weapons/Weapons.h"
#include "engine/physics/Physics.h"
#include "npc/EntityManager.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "player/aiming/TargetManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "services/offers/HelpfullAdsManager.h"
#include "support/DrivingTest.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

using Fight = PeopleTest;

TEST_F(Fight, APunchedCitizenIsHurtAndFleesWithThoseWhoSawIt) {
    HumanoidStatusNPC& victim = Spawn(Role::Citizen, {0, 0, 1});
    HumanoidStatusNPC& witness = Spawn(Role::Citizen, {-2, 0, 3});
    HumanoidStatusNPC& bravo = Spawn(Role::Redneck, {-6, 0, 2});
    driver->Wait(0.3f);
    driver->KeyDown(Key::MouseLeft);
    ASSERT_TRUE(driver->WaitUntil([&] { return victim.Health.Current < victim.Health.Max; }, 2));
    driver->KeyUp(Key::MouseLeft);
    EXPECT_EQ(PoliceStanding(), -1);

    driver->Wait(4);
    EXPECT_GT(DistanceToHero(victim), 8);
    EXPECT_GT(DistanceToHero(witness), 10);
    EXPECT_FALSE(Fighter(bravo)) << "the victim is no friend of his";
    EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
}

TEST_F(Fight, APunchTurnsTheVictimsFriendsOnTheHeroButNoOfficerBeyondTheSwing) {
    HumanoidStatusNPC& victim = Spawn(Role::Redneck, {0, 0, 1});
    HumanoidStatusNPC& mate = Spawn(Role::Redneck, {-6, 0, 2});
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {6, 0, 2});
    driver->Wait(0.3f);
    driver->KeyDown(Key::MouseLeft);
    ASSERT_TRUE(driver->WaitUntil([&] { return victim.Health.Current < victim.Health.Max; }, 2));
    EXPECT_TRUE(Fighter(mate));
    EXPECT_FALSE(Fighter(officer)) << "the swing, 6 m off, was his alarm, and the police do not protect rednecks";
    EXPECT_EQ(PoliceStanding(), 0);

    driver->Frames(2);
    EXPECT_TRUE(victim.Object().FindChild("HealthBar/Front")->IsOn());
    EXPECT_FALSE(mate.Object().FindChild("HealthBar/Front")->IsOn());
}

class GangFight : public PeopleTest, public testing::WithParamInterface<Role> {
protected:
    /// Two with clubs or blades and one with a gun, as on a corner.
    GangFight() {
        HelpfullAdsManager::Instance()->IsReady = false;  // or it would offer to heal him
        driver->Go(Near({0, 0, -14}), 0);
        driver->Wait(1.2f);
        for (int i = 0; i < 3; ++i) {
            const Template member = content::PersonTemplate(GetParam(), i, i == 2 ? Armament::Gun : Armament::Melee);
            gang.push_back(Spawn(member, {2.f * i - 2, 0, 10}));
            gang.back()->BaseNPC->TurnOn(Hero());
        }
    }

    /// Turns to the nearest, runs up and punches.
    void FightForAMoment() {
        constexpr float PixelsPerDegree = 2;
        const HitEntity& enemy = *std::ranges::min(gang, {}, [](auto member) { return DistanceToHero(*member); });
        const float facing = Heading(CameraManager::Instance()->CameraObject().Forward());
        driver->MoveMouse({PixelsPerDegree * DeltaAngle(facing, Heading(enemy.Object().Position() - Near({}))), 0});
        DistanceToHero(enemy) > 1.3f ? driver->KeyDown(Key::W) : driver->KeyUp(Key::W);
        DistanceToHero(enemy) < 2 ? driver->KeyDown(Key::MouseLeft) : driver->KeyUp(Key::MouseLeft);
        driver->Wait(0.1f);
        std::erase_if(gang, [](auto member) { return member->IsDead(); });
    }

    std::vector<Ref<HumanoidStatusNPC>> gang;
};

TEST_P(GangFight, KillsAHeroWhoStandsStillButLeavesHimTimeToRun) {
    EXPECT_FALSE(driver->WaitUntil([] { return Hero().IsDead(); }, 7));
    EXPECT_TRUE(driver->WaitUntil([] { return Hero().IsDead(); }, 23));
}

TEST_P(GangFight, CanBeWonWithBareFistsAtACost) {
    for (const float end = Time::Now() + 40; !gang.empty() && !Hero().IsDead() && Time::Now() < end;) FightForAMoment();
    EXPECT_TRUE(gang.empty());
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_LT(Hero().Health.Current, 0.95f * Hero().Health.Max);
}

INSTANTIATE_TEST_SUITE_P(, GangFight, testing::Values(Role::Gangster, Role::Mafioso, Role::Yakuza));

TEST_F(Fight, EveryKindOfFighterRunsUpAndLandsBlows) {
    for (const Role role : {Role::Gangster, Role::Redneck, Role::Mafioso, Role::Yakuza, Role::Policeman, Role::Robot}) {
        for (const int look : {0, 1}) {
            Hero().Health.Setup();
            HumanoidStatusNPC& enemy = Spawn(content::PersonTemplate(role, look), {0, 0, 8});
            enemy.OnHit(DamageType::MeleeHit, Hero(), 1);
            EXPECT_TRUE(driver->WaitUntil([] { return Hero().Health.Current < Hero().Health.Max; }, 7))
                << enemy.Object().Name;
            EXPECT_EQ(Hero().LastDamageType, DamageType::MeleeHit) << enemy.Object().Name;
            PoolManager::Instance().ReturnToPool(enemy);
        }
    }
}

TEST_F(Fight, AGunmanShootsFromAfarAndDrawsHisBatonUpClose) {
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {0, 0, 10}, Armament::Gun);
    MakeWanted();
    officer.OnStatusAlarm(Hero());
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().Health.Current < Hero().Health.Max; }, 6));
    EXPECT_EQ(Hero().LastDamageType, DamageType::Bullet);
    EXPECT_GT(DistanceToHero(officer), 7);

    driver->Go(officer.Object().TransformPoint({0, 0, 1.2f}));
    EXPECT_TRUE(driver->WaitUntil([] { return Hero().LastDamageType == DamageType::MeleeHit; }, 5));
}

// A new hero who stands and takes an officer's baton: each blow hurts once, by what the baton in the officer's hand
// deals, no sooner than the baton lets him strike again, so that the hero has a good while to think better of it.
TEST_F(Fight, AnOfficersBatonHurtsOnceABlowAndLeavesANewHeroTimeToThinkAgain) {
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {0, 0, 3});
    MakeWanted();
    officer.OnStatusAlarm(Hero());
    std::vector<std::pair<float, float>> blows;  // when, and how much
    Hero().DamageEvent.Add(&Hero(), [&](float damage, Ref<HitEntity>) { blows.push_back({Time::Now(), damage}); });
    EXPECT_FALSE(driver->WaitUntil([] { return Hero().IsDead(); }, 20));

    ASSERT_TRUE(Fighter(officer));
    const Weapon& baton = *Fighter(officer)->WeaponController->CurrentWeapon();
    EXPECT_EQ(baton.Archetype, WeaponArchetype::Melee);
    EXPECT_GE(blows.size(), 10u) << "he does fight";
    for (size_t i = 0; i < blows.size(); ++i) {
        EXPECT_EQ(blows[i].second, baton.Damage);
        if (i == 0) continue;
        EXPECT_GE(blows[i].first - blows[i - 1].first, baton.AttackDelay - 0.05f) << "blow " << i;
    }
    EXPECT_EQ(Hero().LastDamageType, DamageType::MeleeHit);
}

// An officer whom the hero punched fights him once the wanted stars show it, and leaves him alone once the police have
// calmed down, though he stands within reach of his gun; a blow at the same officer after that is a crime again, which
// the stars show, and he fights again. A hero in the police's favour, as a good deed leaves him, has it used up blow by
// blow, one for each point of it, until half a star lights and the officer fights.
class StruckOfficer : public PeopleTest, public testing::WithParamInterface<int> {};

TEST_P(StruckOfficer, FightsTheHeroOnlyWhileThePoliceWantHim) {
    const int favour = GetParam();
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, float(favour));
    Hero().Health.Setup(1000, 1000);  // 20 s under fire
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {0, 0, 1.2f}, Armament::Gun);
    int blows = 0;
    Hero().DamageEvent.Add(&Hero(), [&](float, Ref<HitEntity> by) { blows += by == &officer; });
    const auto punch = [&] {
        const float health = officer.Health.Current;
        driver->KeyDown(Key::MouseLeft);
        const bool isHit = driver->WaitUntil([&] { return officer.Health.Current < health; }, 2);
        driver->KeyUp(Key::MouseLeft);
        return isHit;
    };
    driver->Wait(0.3f);
    int punches = 0;
    for (; punches <= favour + 1 && PoliceStanding() >= 0; ++punches) {
        EXPECT_EQ(blows, 0) << "he fought with no star lit";
        ASSERT_TRUE(punch());
    }
    EXPECT_EQ(punches, favour + 1);
    EXPECT_EQ(PoliceStanding(), -1);
    driver->Go(Near({0, 0, -6}), 0);  // beyond his baton
    EXPECT_TRUE(driver->WaitUntil([&] { return blows > 0; }, 4)) << "he fights back";

    ASSERT_TRUE(driver->WaitUntil([] { return PoliceStanding() >= 0; }, 30));
    driver->Wait(1);  // he chooses whom to fight twice a second, so a shot may still come just after the stars go out
    const int whileWanted = blows;
    EXPECT_TRUE(driver->WaitUntil([&] { return !Fighter(officer); }, 20)) << "he goes his way";
    EXPECT_EQ(blows, whileWanted) << "he fought with no star lit";

    driver->Go(officer.Object().TransformPoint({0, 0, 1.2f}), Heading(-officer.Object().Forward()));
    driver->Wait(0.5f);
    ASSERT_TRUE(punch());
    EXPECT_EQ(PoliceStanding(), -1) << "no crime";
    EXPECT_TRUE(driver->WaitUntil([&] { return blows > whileWanted; }, 4)) << "he fights back again";
}

INSTANTIATE_TEST_SUITE_P(, StruckOfficer, testing::Values(0, 2),
                         [](const auto& row) { return row.param > 0 ? "InThePolicesFavour" : "WithNoStanding"; });

TEST_F(Fight, AGunmanStepsAsideFromAFriendInHisLineOfFireAndKeepsFacingTheHero) {
    HumanoidStatusNPC& gunman = Spawn(Role::Policeman, {0, 0, 12}, Armament::Gun);
    Spawn(Role::Citizen, {0, 0, 7});  // between them
    driver->Wait(0.3f);
    const Vec3 start = gunman.Object().Position();
    MakeWanted();
    gunman.OnStatusAlarm(Hero());
    driver->Wait(1.5f);
    const Vec3 moved = gunman.Object().Position() - start;
    EXPECT_GT(std::abs(moved.x), 1.5f) << "sideways";
    EXPECT_LT(std::abs(moved.z), 1) << "not towards the hero";
    EXPECT_GT(Dot(gunman.Object().Forward(), Normalized(Flat(Near({}) - gunman.Object().Position()))), 0.95f);
}

TEST_F(Fight, TheHerosAimFindsAFighterByTheHaloRoundHim) {
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {0, 0, 10});
    officer.OnStatusAlarm(Hero());
    driver->Frames(1);
    ASSERT_TRUE(Fighter(officer));
    const Vec3 middle = officer.Object().Position() + Vec3(0, 1.1f, 0);
    const Vec3 beside = middle + Vec3(0.7f, 0, -2);  // clear of his body, within the halo
    const LayerMask aim = TargetManager::Instance->AimingLayerMask;
    const auto hit = Physics::Raycast(beside, Axis::Forward, 4, aim);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->Body->Object().Find<HitEntity>(), &officer);
    const auto body = Physics::Raycast(beside, Axis::Forward, 4, aim & MaskOf({Layer::Character}));
    EXPECT_TRUE(!body || body->Object != hit->Object);
}

TEST_F(Fight, ANeutralTemperFightsUntilBadlyHurt) {
    HumanoidStatusNPC& redneck = Spawn(Role::Redneck, {0, 0, 9});
    redneck.OnHit(DamageType::Bullet, Hero(), redneck.Health.Max * 0.69f);
    driver->Wait(0.6f);
    EXPECT_EQ(Fighter(redneck)->State(), ActionState::Enemy);
    EXPECT_EQ(PoliceStanding(), 0) << "the police do not protect gangs";
    redneck.OnHit(DamageType::Bullet, Hero(), redneck.Health.Max * 0.06f);
    driver->Wait(0.6f);
    EXPECT_EQ(Fighter(redneck)->State(), ActionState::RunOut);
}

TEST_F(Fight, OnlyAManiacAttacksNeutralsAndAReusedControllerBearsNoGrudge) {
    HumanoidStatusNPC& first = Spawn(Role::Redneck, {0, 0, 9});
    first.BaseNPC->ChangeController(NPCControllerType::Smart);
    const Ref<SmartHumanoidController> brain = Fighter(first);
    driver->Wait(1.1f);
    EXPECT_FALSE(brain->EnemyTarget());
    brain->IsFCKingManiac = true;
    driver->Wait(0.6f);
    EXPECT_EQ(brain->EnemyTarget().Get(), &Hero());
    brain->AddPersonalTarget(Hero());
    PoolManager::Instance().ReturnToPool(first);

    HumanoidStatusNPC& second = Spawn(Role::Redneck, {0, 0, 9});
    second.BaseNPC->TurnOn(nullptr);
    ASSERT_EQ(Fighter(second), brain);
    driver->Wait(10);
    EXPECT_FALSE(brain->EnemyTarget());
    EXPECT_TRUE(driver->WaitUntil([&] { return !Fighter(second); }, 8)) << "he calms down";
}

TEST_F(Fight, KillingACitizenPaysLeavesOneCorpseAndGivesAStarThatFades) {
    const auto experience = [] { return PlayerInfoManager::Instance->GetInfoValue(PlayerInfoType::Experience); };
    const auto before = experience();
    HumanoidStatusNPC& victim = Spawn(Role::Citizen, {0, 0, 1});
    victim.Health.Set(5);
    driver->Wait(0.3f);
    driver->KeyDown(Key::MouseLeft);
    ASSERT_TRUE(driver->WaitUntil([&] { return victim.IsDead(); }, 2));
    driver->KeyUp(Key::MouseLeft);

    EXPECT_GE(experience() - before, victim.ExperienceForAKill);
    EXPECT_EQ(RagdollCount(), 1);
    EXPECT_FALSE(IsInUse(victim));
    driver->Wait(19.5f);
    EXPECT_THAT(driver->Look(), testing::HasSubstr("\"stars\": 1"));
    EXPECT_EQ(RagdollCount(), 0);
    driver->Wait(2);
    EXPECT_THAT(driver->Look(), testing::HasSubstr("\"stars\": 0"));
    driver->Wait(6);
    EXPECT_EQ(PoliceStanding(), 0);
}

TEST_F(Fight, ADisturberAlarmsAtMostEveryTwoSeconds) {
    const auto alarm = [] { EntityManager::Instance().OverallAlarm(Hero(), nullptr, Near({}), 10); };
    alarm();
    HumanoidStatusNPC& near = Spawn(Role::Citizen, {0, 0, 5});
    HumanoidStatusNPC& far = Spawn(Role::Citizen, {0, 0, 12});
    driver->Wait(1.5f);
    alarm();
    EXPECT_FALSE(Fighter(near));
    driver->Wait(0.6f);
    alarm();
    EXPECT_TRUE(Fighter(near));
    EXPECT_FALSE(Fighter(far));
}

// A hit within a swing's two seconds reaches the victim's friends alone, and the two seconds stay the swing's: the next
// punch is heard by its swing, as the first was, and an officer beyond that never hears one.
TEST_F(Fight, AHitKeepsToTheTwoSecondsOfItsSwing) {
    HumanoidStatusNPC& victim = Spawn(Role::Redneck, {0, 0, 1});
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {8, 0, 2});
    driver->Wait(0.3f);
    const auto punch = [&] {
        EntityManager::Instance().OverallAlarm(Hero(), nullptr, Near({}), 5);
        driver->Wait(0.5f);
        EntityManager::Instance().OverallAlarm(Hero(), victim, victim.Object().Position(), 20);
    };
    punch();
    driver->Wait(1.7f);  // the second swing comes 2.2 s after the first, 1.7 s after its hit
    punch();
    EXPECT_FALSE(Fighter(officer));
}

// A shot is heard 25 m round the gun by those who see him: a walker runs and an officer turns on him, but a shot that
// hits nobody is no crime. A round in a walker is one, half a star.
TEST_F(Fight, AShotInTheStreetTurnsTheOfficersInSightOnHimAndARoundInAWalkerIsHalfAStar) {
    Hero().WeaponController()->PutInSlot(content::WeaponTemplate(WeaponNameList::Glock), 3, true);
    Hero().WeaponController()->ChooseSlot(3);
    HumanoidStatusNPC& officer = Spawn(Role::Policeman, {10, 0, 8});
    HumanoidStatusNPC& beyond = Spawn(Role::Policeman, {-12, 0, 26});
    HumanoidStatusNPC& walker = Spawn(Role::Citizen, {-6, 0, 6});
    driver->Wait(0.5f);
    for (int shot = 0; shot < 3; ++shot) {
        driver->TapKey(Key::MouseLeft);
        driver->Wait(0.4f);
    }
    EXPECT_TRUE(Fighter(officer));
    EXPECT_FALSE(Fighter(beyond));
    EXPECT_TRUE(Fighter(walker)) << "he runs";
    EXPECT_EQ(walker.Health.Current, walker.Health.Max);
    EXPECT_EQ(PoliceStanding(), 0);

    PoolManager::Instance().ReturnToPool(officer);  // before he comes to blows
    HumanoidStatusNPC& target = Spawn(Role::Citizen, {0, 0, 8});
    driver->Wait(0.3f);
    const auto isHit = [&] { return target.Health.Current < target.Health.Max; };
    for (int shot = 0; shot < 8 && !isHit(); ++shot) {  // he runs at the first, and some go wide
        driver->TapKey(Key::MouseLeft);
        driver->Wait(0.4f);
    }
    ASSERT_TRUE(isHit());
    EXPECT_EQ(PoliceStanding(), -1);
}

TEST_F(Fight, TheRegistryForgetsTheOldSceneAndAKillStraightAfterADeathWorks) {
    Tracked listener;
    int staleCalls = 0;
    EntityManager::Instance().PlayerKillEvent.Add(&listener, [&] { ++staleCalls; });
    Spawn(Role::Citizen, {0, 0, 3}).Die(Hero());
    ASSERT_EQ(staleCalls, 1);

    const Ref<Player> oldHero = Hero();
    oldHero->Die(Spawn(Role::Policeman, {0, 0, 5}));
    ASSERT_TRUE(driver->WaitUntil([&] { return !oldHero; }, 30));
    driver->Wait(0.5f);
    EXPECT_EQ(PoliceStanding(), 0);
    EXPECT_EQ(EntityManager::Instance().Player().Get(), &Hero());

    HumanoidStatusNPC& victim = Spawn(Role::Citizen, {0, 0, 3});
    victim.Die(Hero());
    EXPECT_TRUE(EntityManager::Instance().EntityWasKilled(victim));
    EXPECT_EQ(FactionsManager::Instance().Stars(), 1);
    EXPECT_EQ(staleCalls, 1);
}

class RunningDown : public DrivingTest {
protected:
    /// A Pregunta at `at`, with him at its wheel.
    DrivableVehicle& AtTheWheel(Vec3 at) {
        DrivableVehicle& car = Spawn(VehicleList::Pregunta, at);
        Interactions().InstantEnterVehicle(car, false);
        driver->Wait(1);
        return car;
    }

    /// A walker standing `metres` ahead of the car.
    HumanoidStatusNPC& WalkerAhead(const DrivableVehicle& car, float metres) {
        const Vec3 ahead = car.Object().Position() + car.Object().Forward() * metres;
        const Template walker = content::PersonTemplate(Role::Citizen, 0, Armament::Melee);
        HumanoidStatusNPC& victim = *PoolManager::Instance().GetFromPool<HumanoidStatusNPC>(walker, ahead);
        driver->Wait(0.5f);
        return victim;
    }
};

TEST_F(RunningDown, AWalkerKilledUnderTheWheelsIsTwoCrimesAndAStar) {
    DrivableVehicle& car = AtTheWheel({});
    HumanoidStatusNPC& victim = WalkerAhead(car, 25);
    const auto struck = [&] { return victim.Health.Current < victim.Health.Max; };
    ASSERT_TRUE(Hold(Key::W, struck, 5));
    ASSERT_TRUE(victim.IsDead());
    EXPECT_EQ(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), -2) << "the blow and the death";
    EXPECT_EQ(FactionsManager::Instance().Stars(), 1);
}

// A body in the street is the driver's to kill, whether his wheels strike it where it lies or the ground does after his
// car threw it off a ledge: else neither death would be a crime.
TEST_F(RunningDown, AWalkerWhoDiesUnderTheWheelsOrOfHisFallIsTheDriversKillAndAStar) {
    Wall({20, 1.5f, 9}, {8, 3, 30});  // a ledge 3 m high whose edge is 24 m ahead
    for (const bool isLying : {true, false}) {
        SCOPED_TRACE(isLying ? "run over where he lay" : "thrown off the ledge");
        DrivableVehicle& car = AtTheWheel(isLying ? Vec3(0, 0, 0) : Vec3(20, 3.2f, 0));
        HumanoidStatusNPC& victim = WalkerAhead(car, isLying ? 10.f : 23.5f);
        const auto weaken = [&] { victim.CurrentRagdoll()->FindBelow<RagdollStatus>()->Health.Current = 1; };
        if (isLying) {
            victim.ReplaceOnRagdoll(true, DamageType::Bullet);
            driver->Wait(1.5f);
            weaken();
        } else {
            victim.Health.Setup(1000, 1000);  // the car's blow leaves him alive
        }
        driver->KeyDown(Key::W);
        ASSERT_TRUE(driver->WaitUntil([&] { return isLying || bool(victim.CurrentRagdoll()); }, 5));
        if (!isLying) {
            driver->KeyUp(Key::W);
            weaken();
        }
        ASSERT_TRUE(driver->WaitUntil([&] { return victim.IsDead(); }, 4));
        driver->KeyUp(Key::W);
        EXPECT_EQ(victim.LastHitOwner, car.CurrentDriver);
        EXPECT_EQ(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), -2) << "a blow and a death";

        Interactions().InstantExitVehicle(false);
        FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);
    }
}

// A body thrown against his car where it stands is not his to answer for: the car did not strike it.
TEST_F(RunningDown, AWalkerThrownAgainstHisStandingCarIsNoKillOfHis) {
    DrivableVehicle& car = AtTheWheel({});
    HumanoidStatusNPC& victim = WalkerAhead(car, 5);
    victim.ReplaceOnRagdoll(true, DamageType::Bullet);
    driver->Wait(1.5f);
    RagdollStatus& body = *victim.CurrentRagdoll()->FindBelow<RagdollStatus>();
    body.Health.Current = 1;
    body.ApplyForce(nullptr, -car.Object().Forward() * 14.f + Axis::Up * 2.f);
    ASSERT_TRUE(driver->WaitUntil([&] { return victim.IsDead(); }, 3));
    EXPECT_NE(victim.LastHitOwner, car.CurrentDriver);
    EXPECT_EQ(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), 0);
}

}  // namespace
}  // namespace game
