/*
 * Plays out meetings between the hero and the people who drive in traffic: blocking, robbing,
 * ramming and shooting them, and being chased by police. A test spawns a car near the hero, brings
 * about one event, then reads the standing with the police and the counts of slots taken. Standing
 * and stars outlive a single event, so tests with several rounds set them again before each. Cars
 * drawn straight from the pool are handed back by the test, after the hero has left them.
 */
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "traffic/StreetTest.h"

namespace game {
namespace {

class Drivers : public StreetTest {
protected:
    /// On a long street of the suburb, where nobody else picks a fight.
    Drivers() {
        GoToPavementNear({-247, 0, -130});
        driver->Wait(2.5f);
    }

    /// A car in mid-street, held up by the hero in its lane.
    DrivableVehicle& StopACar(VehicleList model = VehicleList::Pregunta) {
        DrivableVehicle& car = Spawn(model);
        const auto isMidStreet = [&] {
            const Vec3 at = car.Object().Position();
            return std::ranges::all_of(Plan().Crossings, [&](const content::Crossing& crossing) {
                // Mid-street means more than 30 m from the centre of every crossing on the plan.
                return Distance(content::Raised(crossing.Surface.Centre(), 0), at) > 30;
            });
        };
        driver->Wait(2);
        EXPECT_TRUE(driver->WaitUntil(isMidStreet, 40));
        // He stands 16 m ahead of the moving car and 0.9 m to the side of its middle line, which
        // leaves it room to brake.
        driver->Go(Flat(car.Object().TransformPoint({0.9f, 0, 16})), 0);
        driver->Wait(7);
        return car;
    }

    /// Waits for a police car to stop and open its door.
    Ref<HumanoidStatusNPC> AwaitOfficer(DrivableVehicle& car) {
        const Autopilot& autopilot = *car.Object().FindBelow<Autopilot>();
        // The exit flag is awaited first, so the officer is looked up when he is already on his
        // way out.
        EXPECT_TRUE(driver->WaitUntil([&] { return autopilot.DriverExit; }, 40));
        return car.DummyDriver->InitedStatusNPC();
    }
};

TEST_F(Drivers, ACarStopsForTheHeroHonksAndDrivesOn) {
    DrivableVehicle& car = StopACar();
    EXPECT_NEAR(car.Speed(), 0, 1);
    // Between 2.5 and 7.5 m are left of the 16 m at which he stepped in, so the car has neither
    // touched him nor stopped far short.
    EXPECT_THAT(car.Object().InverseTransformPoint(Position()).z, testing::FloatNear(5, 2.5f));
    const auto honks = [&] {
        return std::ranges::any_of(SceneObject::FindAllInScene<AudioSource>(), [](const Ref<AudioSource>& source) {
            // The horn has several takes, and any one of them playing counts.
            return source->IsPlaying() && std::ranges::count(content::Takes(content::Sfx::Horn), source->Clip) > 0;
        });
    };
    EXPECT_TRUE(driver->WaitUntil(honks, 16));

    GoToPavementNear(Position());
    EXPECT_TRUE(driver->WaitUntil([&] { return car.Speed() > 10; }, 6));
}

TEST_F(Drivers, PullingOneOutIsACrimeAndTheCarIsTheHeros) {
    DrivableVehicle& car = StopACar();
    driver->TapKey(Key::F);
    ASSERT_TRUE(driver->WaitUntil([&] { return car.CarriesHero(); }, 8));
    // Taken while the car still has its driver record, since the next line waits for that to go.
    const Ref<HumanoidStatusNPC> victim = car.DummyDriver->InitedStatusNPC();
    ASSERT_TRUE(driver->WaitUntil([&] { return !car.DummyDriver; }, 3));
    EXPECT_LT(Distance(Position(), car.VehiclePoints.EnterFromPositions[EntryPoint::ForcedEntry]->Position()), 0.01f);

    EXPECT_LT(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), 0);
    // The victim is no longer part of the car, thinks for himself, and now takes up a pedestrian's
    // slot.
    EXPECT_FALSE(victim->Object().Parent());
    EXPECT_EQ(victim->BaseNPC->CurrentControllerType(), NPCControllerType::Smart);
    EXPECT_EQ(Taken().Pedestrians, 1);
    EXPECT_TRUE(car.CurrentDriver->IsPlayer);
    driver->KeyDown(Key::W);
    EXPECT_TRUE(driver->WaitUntil([&] { return car.Speed() > 30; }, 6));
}

// His car striking one that somebody drives is an attack on the driver, as his fists on it are, and a wreck kills him.
TEST_F(Drivers, RammingSomebodysVehicleIsACrimeAsPunchingItIs) {
    for (const VehicleList model : {VehicleList::NimbusOver9K, VehicleList::Pregunta}) {
        for (const bool isWrecked : {false, true}) {
            SCOPED_TRACE(testing::Message() << int(model) << (isWrecked ? " wrecked" : " struck"));
            // Each of the four rounds starts from neutral, so the standings below measure that
            // round alone.
            FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);
            DrivableVehicle& victim = StopACar(model);
            victim.DummyDriver->DeInitTrafficDriver();  // or he backs away from the van
            VehicleStatus& status = *victim.GetVehicleStatus();
            // With one point of health left, the coming blow is enough to wreck it.
            if (isWrecked) status.Health.Current = 1;
            int deaths = 0;
            Tracked listener;
            status.DiedEvent.Add(&listener, [&] { ++deaths; });
            // The van is set 25 m in front and turned half round, so that holding W drives it
            // head-on into the victim.
            DrivableVehicle& van = *Pool().GetFromPool(content::VehicleTemplate(VehicleList::Van),
                                                       victim.Object().TransformPoint({0, 0.3f, 25}),
                                                       victim.Object().Rotation() * Euler(0, 180, 0));
            PlayerInteractionsManager::Instance()->InstantEnterVehicle(van, false);
            // Read after the health was lowered, so that only the collision can make it fall.
            const float health = status.Health.Current;
            const auto struck = [&] { return status.Health.Current < health || deaths > 0; };
            ASSERT_TRUE(Hold(Key::W, struck, 6));
            EXPECT_EQ(deaths, isWrecked ? 1 : 0);
            const float standing = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
            if (isWrecked) {
                // The blow costs one and the death at least one more, hence -2 or lower.
                EXPECT_LE(standing, -2) << "the blow and his death";
            } else {
                // Exactly -1: one collision counts as one attack, even if the two cars stay in
                // contact.
                EXPECT_EQ(standing, -1) << "the blow";
            }

            // The hero gets out before the van goes back to the pool, or he would still be seated
            // in a pooled car.
            PlayerInteractionsManager::Instance()->InstantExitVehicle(false);
            ClearStreets();
            Pool().ReturnToPool(van);
            // The crash has moved him, so he returns to the fixture's starting place for the next
            // round.
            GoToPavementNear({-247, 0, -130});
            driver->Wait(2.5f);
        }
    }
}

TEST_F(Drivers, ACarThatRunsIntoHisStandingCarMakesNoAttackerOfHim) {
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);
    // Measured rather than assumed, so the last comparison holds whatever number neutral stands
    // for.
    const float neutral = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    DrivableVehicle& other = StopACar();
    // Without its driver the car moves only as the speed set below tells it to.
    other.DummyDriver->DeInitTrafficDriver();
    DrivableVehicle& van =
        *Pool().GetFromPool(content::VehicleTemplate(VehicleList::Van), other.Object().TransformPoint({0, 0.3f, 25}),
                            other.Object().Rotation() * Euler(0, 180, 0));
    PlayerInteractionsManager::Instance()->InstantEnterVehicle(van, false);
    driver->Wait(1.5f);
    // The other car comes on at 40 km/h as if its driver had lost it, and runs into his van standing in the street.
    VehicleStatus& status = *other.GetVehicleStatus();
    const float health = status.Health.Current;
    const auto struck = [&] {
        // 11 m/s is about 40 km/h. It is set anew at each poll, so friction cannot stop the car
        // before it reaches the van.
        other.MainRigidbody()->SetVelocity(other.Object().Forward() * 11.f);
        return status.Health.Current < health;
    };
    ASSERT_TRUE(driver->WaitUntil(struck, 6));
    // Leaves a second for any late penalty to show before the standing is compared.
    driver->Wait(1);
    EXPECT_EQ(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), neutral);

    PlayerInteractionsManager::Instance()->InstantExitVehicle(false);
    ClearStreets();
    Pool().ReturnToPool(van);
}

TEST_F(Drivers, OneWhoIsShotSlumpsOrFallsOffHisMotorcycle) {
    DrivableVehicle& car = Spawn();
    driver->Wait(2);
    // Naming the hero as the killer is what lets the death count against him with the police.
    car.CurrentDriver->Die(Hero());
    // In a car the dead driver stays in his seat, but the part that drove in traffic is gone.
    EXPECT_TRUE(car.DummyDriver->DriverDead);
    EXPECT_FALSE(car.Object().FindBelow<TrafficDriver>());
    EXPECT_LT(FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police), 0);

    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);
    DrivableVehicle& scooter = Spawn(VehicleList::NimbusOver9K);
    driver->Wait(2);
    // A single point of damage will do: on a motorcycle the hit itself throws him off, whether or
    // not it kills.
    scooter.CurrentDriver->OnHit(DamageType::Bullet, Hero(), 1);
    EXPECT_FALSE(scooter.DummyDriver);
    // The rider alone is among the spawned people, as the man shot in the car stayed in it. The
    // size is asserted before the first is indexed.
    ASSERT_EQ(Traffic().SpawnedNpcs().size(), 1);
    EXPECT_TRUE(Traffic().SpawnedNpcs()[0]->StatusNpc.As<HumanoidStatusNPC>()->CurrentRagdoll());
}

TEST_F(Drivers, AtOneStarAnOfficerDrivesUpGetsOutAndFights) {
    SetStars(1);
    DrivableVehicle& car = Spawn();
    ASSERT_EQ(car.VehicleSpecificPrefab->Name, VehicleList::Police);
    const Ref<HumanoidStatusNPC> officer = AwaitOfficer(car);
    EXPECT_LT(Distance(car.Object().Position(), Position()), 25);

    // Renewed because the drive here may have taken up to 40 seconds, and he fights only while the
    // hero is wanted.
    SetStars(1);
    EXPECT_TRUE(driver->WaitUntil([&] { return Hero().LastHitOwner == officer; }, 18));
    EXPECT_EQ(Taken().Cops, 1);
    // His slot is still taken, so the next car spawned has no autopilot and is ordinary traffic.
    EXPECT_FALSE(Spawn().Object().FindBelow<Autopilot>()) << "one star calls for one officer";

    officer->Die();
    // Death frees the slot at once. Clearing the streets afterwards must not free it again, which
    // would show as a count below zero.
    EXPECT_EQ(Taken().Cops, 0);
    ClearStreets();
    EXPECT_EQ(Taken().Cops, 0);
}

// The police calm down in the seconds that he takes to get out, or before the car stops.
TEST_F(Drivers, AnOfficerWhoArrivesOrStandsUpAfterTheStarsHaveGoneLeavesTheHeroAlone) {
    const auto forgive = [] { FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral); };
    for (const bool isForgivenFirst : {false, true}) {
        SCOPED_TRACE(isForgivenFirst ? "before the car stops" : "as he gets out");
        SetStars(1);
        DrivableVehicle& car = Spawn();
        ASSERT_EQ(car.VehicleSpecificPrefab->Name, VehicleList::Police);
        // In this round the police are calmed twice, here and again below; in the other round only
        // once he is getting out.
        if (isForgivenFirst) forgive();
        const Ref<HumanoidStatusNPC> officer = AwaitOfficer(car);
        ASSERT_TRUE(officer);
        forgive();
        // Meant to run its full 18 seconds, the same time in which a wanted hero is expected to be
        // hit in the test above.
        EXPECT_FALSE(driver->WaitUntil([&] { return Hero().LastHitOwner == officer; }, 18));
        EXPECT_TRUE(driver->WaitUntil(
            [&] { return officer->BaseNPC->CurrentControllerType() == NPCControllerType::Pedestrian; }, 20))
            << "he goes on his way";
        ClearStreets();
    }
}

TEST_F(Drivers, EveryEndOfAPoliceCarFreesItsSlotsOnce) {
    // Starts the exit and returns half a second into it, so that the endings which use this strike
    // while he is between seat and street.
    const auto getOut = [&](DrivableVehicle& car) {
        car.Object().FindBelow<Autopilot>()->DropPassangers();
        driver->Wait(0.5f);
        return car.DummyDriver->InitedStatusNPC();
    };
    // What can befall the car, by name. The first does nothing, which leaves the clearing of the
    // streets below as its end.
    const std::pair<const char*, std::function<void(DrivableVehicle&)>> endings[] = {
        {"pooled", [](DrivableVehicle&) {}},
        {"called off", [](DrivableVehicle&) { Traffic().CalmDownCops(); }},
        {"blown up", [](DrivableVehicle& car) { car.GetVehicleStatus()->Die(); }},
        {"driver shot", [](DrivableVehicle& car) { car.CurrentDriver->Die(); }},
        {"driver dragged out", [](DrivableVehicle& car) { car.DummyDriver->DropRagdoll(Hero(), {}, true); }},
        {"shot while getting out", [&](DrivableVehicle& car) { getOut(car)->Die(); }},
        {"blown up while he gets out",
         [&](DrivableVehicle& car) {
             const Ref<HumanoidStatusNPC> officer = getOut(car);
             car.GetVehicleStatus()->Die();
             // The blast must let go of him: he leaves the car's hierarchy and physics moves him
             // again, yet he is not counted as a pedestrian.
             EXPECT_FALSE(officer->Object().IsUnder(car.Object()));
             EXPECT_FALSE(officer->BaseNPC->NPCRigidbody->IsKinematic());
             EXPECT_EQ(Taken().Pedestrians, 0);
         }},
        {"pooled while he gets out",
         [&](DrivableVehicle& car) {
             const Ref<HumanoidStatusNPC> officer = getOut(car);
             ASSERT_TRUE(officer);
             // Here he is still the car's, so he goes into the pool with it and his slot is freed
             // at once.
             Pool().ReturnToPool(car);
             EXPECT_FALSE(officer->IsActive());
             EXPECT_EQ(Taken().Pedestrians, 0);
             EXPECT_EQ(Taken().Cops, 0);
         }},
    };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        SetStars(1);
        DrivableVehicle& car = Spawn();
        // The slot is taken as the car spawns, before any officer has got out.
        ASSERT_EQ(Taken().Cops, 1);
        end(car);
        // Lets delayed consequences of the ending happen before the streets are cleared, so that
        // both have had their chance to free the slot.
        driver->Wait(3.5f);
        ClearStreets();
        // A slot never freed would leave 1 here, and one freed twice -1.
        EXPECT_EQ(Taken().Cops, 0);
        EXPECT_EQ(Taken().Vehicles, 0);
        EXPECT_THAT(Traffic().SpawnedNpcs(), testing::IsEmpty());
    }
}

TEST_F(Drivers, AnAutopilotToursItsWaypointsInTurn) {
    // The star makes the spawned car a police car, which has the autopilot that the test needs.
    SetStars(1);
    DrivableVehicle& car = Spawn();
    std::vector<Ref<SceneObject>> tour;
    for (const Vec3 crossing : {Vec3(-240, 0, -90), Vec3(-170, 0, -90), Vec3(-170, 0, -170), Vec3(-240, 0, -170)})
        tour.push_back(SceneObject::Create("Waypoint", crossing));
    // Placed facing north, 35 m short of the first waypoint, on the side of a 70 by 80 m
    // rectangle.
    car.Object().SetPose({-238, 0.3f, -125}, {});
    car.MainRigidbody()->SetVelocity({});
    car.MaxSpeed = 60;
    Autopilot& autopilot = *car.Object().FindBelow<Autopilot>();
    // Ends the pursuit it was spawned with before the tour is given to it.
    autopilot.DeInit();
    autopilot.InitWaypointTour(tour, *car.MainRigidbody());
    // The fifth leg returns to the first waypoint, which shows that the tour starts over after the
    // last.
    for (const int next : {0, 1, 2, 3, 0}) {
        const Vec3 goal = tour[next]->Position();
        GoToPavementNear(goal);  // keeps the car in the active sectors
        ASSERT_TRUE(driver->WaitUntil([&] { return Distance(car.Object().Position(), goal) < 11; }, 40)) << next;
    }
}

TEST_F(Drivers, AnAutopilotBacksAwayFromAWall) {
    SetStars(1);
    DrivableVehicle& car = Spawn();
    // Only after the spawn, which needs streets around the hero.
    GoToArena();
    // The car faces north and the wall's near side is at -25.5, so 2.5 m lie between it and the
    // car's origin. The hero stands beyond the wall.
    car.Object().SetPose(Arena + Vec3(0, 0.1f, -28), {});
    car.MainRigidbody()->SetVelocity({});
    SceneObject::Create("Wall", Arena + Vec3(0, 1, -25))
        .SetLayer(Layer::ComplexStaticObject)
        .Add<BoxCollider>(Vec3(30, 2, 1));
    const Autopilot& autopilot = *car.Object().FindBelow<Autopilot>();
    // Three stages in order: it notices that it is stuck, reverses at more than 5, then takes
    // itself to be free again.
    ASSERT_TRUE(driver->WaitUntil([&] { return autopilot.IsStacked(); }, 6));
    EXPECT_TRUE(driver->WaitUntil([&] { return car.Speed() < -5; }, 2));
    EXPECT_TRUE(driver->WaitUntil([&] { return !autopilot.IsStacked(); }, 3.5f));
}

}  // namespace
}  // namespace game
