#include "support/DrivingTest.h"
#include "camera/modes/CameraMode.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Wheel.h"
#include "traffic/StreetTest.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {
namespace {

using enum VehicleList;
using testing::Near;

using Driving = DrivingTest;

TEST_F(Driving, EveryModelIsEnteredDrivenAndLeft) {
    std::vector<VehicleList> models = content::ModelsOf(VehicleType::Car);
    for (const VehicleList model : content::ModelsOf(VehicleType::Motorbike)) models.push_back(model);
    for (const VehicleList model : models) {
        SCOPED_TRACE(EnumName(model));
        DrivableVehicle& vehicle = Spawn(model);
        const SceneObject& object = vehicle.Object();
        ASSERT_NO_FATAL_FAILURE(GetIn(vehicle));
        const Vec3 seat = vehicle.VehicleSpecificPrefab->PlayerDriverStatusPosition;
        EXPECT_TRUE(Near(object.InverseTransformPoint(Hero().GetHips()->Position()), seat, 0.1f));
        EXPECT_EQ(CameraTarget(), &object);

        EXPECT_TRUE(Hold(
            Key::W, [&] { return object.Position().z > StartLine.z + 200; }, 15));
        EXPECT_GT(vehicle.Speed(), 0.75f * vehicle.MaxSpeed);
        EXPECT_LT(vehicle.Speed(), 1.05f * vehicle.MaxSpeed);
        EXPECT_TRUE(Hold(
            Key::S, [&] { return vehicle.Speed() < 2; }, 6));
        EXPECT_NEAR(object.Position().x, StartLine.x + 3, 1);

        driver->TapKey(Key::F);
        driver->Wait(2.5f);
        ASSERT_TRUE(IsOnFoot());
        EXPECT_EQ(CameraTarget(), &Hero().Object());
        EXPECT_TRUE(vehicle.PointOnTheLeft(Position()));
        EXPECT_NEAR(Position().y, StartLine.y, 0.1f);
        EXPECT_GT(object.Up().y, 0.99f);
        EXPECT_FALSE(vehicle.controller || vehicle.CurrentDriver);
        vehicle.DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, ACarReachesItsLimitsBothWays) {
    DrivableVehicle& car = SitIn(Pregunta);
    Hold(
        Key::W, [] { return false; }, 14);
    EXPECT_NEAR(car.Speed(), car.MaxSpeed, 3);
    Hold(
        Key::S, [] { return false; }, 9);
    EXPECT_NEAR(car.Speed(), -car.MaxSpeed / 2, 3);
}

TEST_F(Driving, NoCarTipsOrSpinsInACorner) {
    for (const auto& [model, kmh, widest] :
         {std::tuple{Pregunta, 40.f, 11.f}, std::tuple{Ambulance, 40.f, 12.f}, std::tuple{Longcarr, 40.f, 15.f},
          std::tuple{Jeep, 95.f, 70.f}, std::tuple{RateSpacer, 150.f, 100.f}}) {
        SCOPED_TRACE(EnumName(model));
        DrivableVehicle& car = SitIn(model);
        const SceneObject& object = car.Object();
        ASSERT_TRUE(Hold(
            Key::W, [&] { return car.Speed() > kmh; }, 15));
        const Vec3 entry = object.Position();
        float tilt = 0, slide = 0;
        const auto hasTurned = [&] {
            tilt = std::max(tilt, Angle(object.Up(), Axis::Up));
            slide = std::max(slide, Angle(object.Forward(), car.MainRigidbody()->Velocity()));
            return Heading(object.Forward()) > 90;
        };
        EXPECT_TRUE(Hold(Key::D, hasTurned, 6));
        EXPECT_LT(object.Position().z - entry.z, widest);
        EXPECT_LT(tilt, 6);
        EXPECT_LT(slide, 20);
        Interactions().InstantExitVehicle(false)->DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, LeavingAFastCarThrowsHimOutAndTheCarStops) {
    DrivableVehicle& car = SitIn(Alpine);
    driver->KeyDown(Key::W);
    driver->WaitUntil([&] { return car.Speed() > 60; }, 10);
    driver->TapKey(Key::F);
    driver->KeyUp(Key::W);
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 1.3f));
    EXPECT_FALSE(Hero().CurrentRagdoll()->IsUnder(car.Object()));
    EXPECT_TRUE(driver->WaitUntil([&] { return !car.IsActive() || car.Speed() < 5; }, 15));
    EXPECT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 12));
}

TEST_F(Driving, ABlockedDoorPutsHimOutOnTheOtherSide) {
    for (const VehicleList model : {Taxi, Skull}) {
        DrivableVehicle& vehicle = SitIn(model);
        SceneObject& wall = Wall({3 - vehicle.ExitLeftMinDistance - 0.3f, 2, 1}, {0.8f, 4, 10});
        driver->TapKey(Key::F);
        driver->Wait(2.5f);
        EXPECT_TRUE(IsOnFoot());
        EXPECT_NEAR(Position().x, StartLine.x + 3 + vehicle.ExitRightMinDistance, 0.2f) << EnumName(model);
        wall.Destroy();
        vehicle.DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, TheNearestVehicleIsOfferedAndAMotorcycleIsMountedFromHisSide) {
    Spawn(Van, {4.2f, 0, 0});
    driver->Wait(0.2f);
    DrivableVehicle& motorcycle = Spawn(MotoCrosser, {-1.8f, 0, 0});
    driver->Wait(0.2f);
    Spawn(Cervo, {0, 0, 3.4f});
    driver->Wait(0.5f);
    GetIn(motorcycle);
    EXPECT_FALSE(motorcycle.PointOnTheLeft(Position()));
    EXPECT_NEAR(Hero().GetHips()->Position().x, motorcycle.Object().Position().x, 0.05f);
}

TEST_F(Driving, AnInstantEntryAndExitLeaveHimWholeInEveryKind) {
    using enum VehicleType;
    for (const VehicleType kind : {Car, Motorbike, Bicycle, Tank, Copter, Mech}) {
        SCOPED_TRACE(EnumName(kind));
        DrivableVehicle& vehicle = Spawn(content::ModelsOf(kind).front(), {10, 0, 0});
        driver->Wait(0.5f);
        Interactions().InstantEnterVehicle(vehicle, false);
        driver->Wait(5.5f);
        EXPECT_TRUE(vehicle.CarriesHero() && vehicle.CurrentDriver);
        EXPECT_EQ(CameraTarget(), &vehicle.Object());
        EXPECT_TRUE(driver->CanClick("GetOutButton"));

        EXPECT_EQ(Interactions().InstantExitVehicle(false), &vehicle);
        driver->Wait(2);
        EXPECT_TRUE(IsOnFoot());
        EXPECT_TRUE(Hero().rootModel->IsOn());
        EXPECT_EQ(Hero().GetMetarig()->Parent(), Hero().rootModel);
        EXPECT_FALSE(vehicle.controller || vehicle.CurrentDriver);
        vehicle.DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, IfTheDoorCannotBeReachedHeIsPutInTheSeatAfterTenSeconds) {
    DrivableVehicle& car = Spawn(Taxi);
    Wall({0.8f, 2, 0}, {0.4f, 4, 20});
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 2));
    driver->TapKey(Key::F);
    EXPECT_FALSE(driver->WaitUntil([] { return Interactions().inVehicle; }, 9.5f));
    ASSERT_TRUE(driver->WaitUntil([] { return Interactions().inVehicle; }, 1));
    driver->Wait(0.5f);
    const Vec3 seat = car.VehicleSpecificPrefab->PlayerDriverStatusPosition;
    EXPECT_TRUE(Near(car.Object().InverseTransformPoint(Hero().GetHips()->Position()), seat, 0.1f));
    EXPECT_TRUE(Hold(
        Key::W, [&] { return car.Speed() > 30; }, 5));
}

TEST_F(Driving, AMotorcycleLeansStaysUpReversesSlowlyAndThrowsHimAtAWall) {
    DrivableVehicle& motorcycle = SitIn(ShadowFighter);
    SceneObject& object = motorcycle.Object();
    Hold(
        Key::S, [] { return false; }, 4);
    EXPECT_NEAR(motorcycle.Speed(), -10, 2);

    driver->KeyDown(Key::W);
    driver->Wait(3);
    Hold(
        Key::D, [] { return false; }, 1.5f);
    EXPECT_GT(Dot(object.Up(), Normalized(Flat(object.Right()))), 0.4f);
    EXPECT_GT(Heading(object.Forward()), 30);
    driver->Wait(1.5f);
    EXPECT_GT(object.Up().y, 0.99f);

    Wall(object.TransformPoint({0, 2, 30}) - StartLine, {30, 4, 1}).SetRotation(object.Rotation());
    EXPECT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 3));
    EXPECT_FALSE(Interactions().inVehicle || motorcycle.controller);
    EXPECT_LT(motorcycle.GetVehicleStatus()->Health.Current, motorcycle.GetVehicleStatus()->Health.Max);
    driver->KeyUp(Key::W);
    EXPECT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 12));
}

TEST_F(Driving, DamageBringsSmokeThenFireThenAWreckAndTheCopyComesBackWhole) {
    DrivableVehicle& car = Spawn(Pregunta, {25, 0, 0});
    VehicleStatus& status = *car.GetVehicleStatus();
    const auto damageTo = [&](float share) {
        status.OnHit(DamageType::Bullet, {}, status.Health.Current - share * status.Health.Max);
    };
    for (const auto& [share, smoke] : {std::pair{0.8f, SmokeState::None}, std::pair{0.6f, SmokeState::Low},
                                       std::pair{0.5f, SmokeState::Medium}, std::pair{0.2f, SmokeState::Critical}}) {
        damageTo(share);
        EXPECT_EQ(status.CurrentSmokeState(), smoke);
        EXPECT_EQ(status.SmokePoint->ChildCount(), smoke == SmokeState::None ? 0 : 1);
    }
    status.Repair(status.Health.Max);
    driver->Wait(2);
    EXPECT_EQ(status.Health.Current, status.Health.Max);

    VehicleStatus& neighbour = *Spawn(Van, {28, 0, 0}).GetVehicleStatus();
    damageTo(0.1f);
    ASSERT_TRUE(driver->WaitUntil([&] { return !car.IsActive(); }, 7));
    const Ref<SceneObject> wreck = SceneObject::FindByName("PreguntaWreck(Clone)");
    driver->Wait(0.4f);
    EXPECT_GT(wreck->Position().y, StartLine.y + 1);
    EXPECT_LT(neighbour.Health.Current, neighbour.Health.Max);
    EXPECT_TRUE(driver->WaitUntil([&] { return !wreck->IsOn(); }, 15));
    EXPECT_EQ(wreck->Find<DestroyedCar>()->LeftWheels[0]->Object().Parent(), wreck);

    EXPECT_EQ(status.Health.Current, status.Health.Max);
    EXPECT_FALSE(status.IsDead() || status.IsBurning());
    EXPECT_EQ(status.SmokePoint->ChildCount(), 0);
}

TEST_F(Driving, HeDiesWithHisCarButNotWithOneThatHeHasLeft) {
    DrivableVehicle& first = SitIn(Pregunta);
    driver->TapKey(Key::F);
    driver->Wait(1.3f);  // the door is still open
    driver->Go(StartLine + Vec3(30, 0, 0));
    first.GetVehicleStatus()->Die();
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_THAT(driver->Find("DrivingController(Clone)"), testing::IsEmpty());

    driver->Wait(13);
    ToStartLine();
    SitIn(Pregunta).GetVehicleStatus()->Die();
    EXPECT_TRUE(Hero().IsDead());
    ASSERT_TRUE(Hero().CurrentRagdoll());
    driver->Wait(1);
    EXPECT_TRUE(Near(Hero().GetRagdollHips()->Position(), StartLine, 25));
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode(),
              CameraManager::Instance()->GetCameraModeByType(Modes::Type::Dead));
}

TEST_F(Driving, DeepWaterStopsTheEngineAndHeSwimsOut) {
    DrivableVehicle& car = SitIn(Jeep);
    const content::Spot& pier = At(content::Landmark::Pier);
    car.Object().SetPosition(WithY(pier.Position * 1.12f, 0));
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("You are drowning."); }, 4));
    driver->Wait(2);
    Hold(
        Key::W, [] { return false; }, 1);
    EXPECT_NEAR(car.Speed(), 0, 2);
    EXPECT_FALSE(car.IsAbleToEnter());

    driver->TapKey(Key::F);
    EXPECT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 2));
    driver->Wait(3);
    EXPECT_FALSE(driver->Sees("You are drowning."));
}

TEST_F(Driving, OutsideTheActiveSectorsOnlyHisOwnCarStays) {
    DrivableVehicle& own = SitIn(Cervo);
    DrivableVehicle& other = Spawn(Van, {-8, 0, 0});
    own.MainRigidbody()->SetKinematic();
    // Just over the edge of the grid, facing out of it, so that the camera behind him is still on it.
    own.Object().SetPosition({400, 200, 503});
    driver->Wait(21);
    ASSERT_LT(CameraManager::Instance()->CameraObject().Position().z, 500);
    EXPECT_TRUE(own.IsActive());
    EXPECT_TRUE(own.CarriesHero());
    EXPECT_FALSE(other.IsActive());
}

TEST_F(Driving, ATankRefusedDuringAMassacreLeavesHimVisible) {
    DrivableVehicle& tank = Spawn(HoneyBadger, {4, 0, 0});
    ASSERT_TRUE(driver->WaitUntil(
        [&] { return driver->CanClick("GetInButton") && Interactions().LastDrivableVehicle == &tank; }, 6));
    GameEventManager::Instance()->MassacreTaskActive = true;
    Interactions().GetIntoVehicle();
    driver->Wait(1);
    EXPECT_FALSE(Interactions().inVehicle || tank.controller);
    EXPECT_TRUE(Hero().rootModel->IsOn());
    GameEventManager::Instance()->MassacreTaskActive = false;
}

/// In the street, where the traffic takes its vehicles from the same pools as the hero.
class DrivingInTraffic : public StreetTest {
protected:
    DrivingInTraffic() {
        GoToPavementNear({-247, 0, -130});
        driver->Wait(2.5f);
    }

    DrivableVehicle& SitInCopy(VehicleList model) {
        const Vec3 beside = Position() + Hero().Object().Right() * 2.5f;
        DrivableVehicle& vehicle = *Pool().GetFromPool(content::VehicleTemplate(model), beside);
        driver->Wait(0.5f);
        Interactions().InstantEnterVehicle(vehicle, false);
        driver->Wait(1);
        return vehicle;
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
};

TEST_F(DrivingInTraffic, AMotorcycleThatHeHasRiddenRidesOnInTheTraffic) {
    DrivableVehicle& ridden = SitInCopy(NimbusOver9K);
    Interactions().GetOutFromVehicle(false);
    driver->Wait(2);
    ASSERT_FALSE(Interactions().inVehicle);
    Pool().ReturnToPool(ridden);

    DrivableVehicle& again = Spawn(NimbusOver9K);
    ASSERT_EQ(&again, &ridden) << "the pool gives the latest copy back first";
    ASSERT_TRUE(again.DummyDriver);
    EXPECT_TRUE(driver->WaitUntil([&] { return again.Speed() > 10; }, 10));
    const auto wheels = again.Object().FindAllBelow<Wheel>(Search::IncludeOff);
    ASSERT_EQ(wheels.size(), 2);
    EXPECT_TRUE(std::ranges::all_of(wheels, &Wheel::IsGrounded)) << "it rides on its wheels, not on its stand";
}

TEST_F(DrivingInTraffic, APoliceCarThatBlowsUpAsItsOfficerGetsOutSparesTheNextDriver) {
    SetStars(1);
    DrivableVehicle& police = Spawn();
    police.Object().FindBelow<Autopilot>()->DropPassangers();
    driver->Wait(0.5f);  // he has left his seat's status behind, and is still on his way out
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, Relations::Neutral);

    const DrivableVehicle& own = SitInCopy(Taxi);
    ASSERT_TRUE(own.CurrentDriver);
    Hero().Immortal = false;
    police.GetVehicleStatus()->Die();
    driver->Wait(1);
    EXPECT_FALSE(Hero().IsDead());
    EXPECT_TRUE(Interactions().inVehicle && own.CarriesHero());
}

TEST_F(DrivingInTraffic, ARiderHitByNobodyFallsOffHisMotorcycle) {
    DrivableVehicle& scooter = Spawn(NimbusOver9K);
    driver->Wait(2);
    ASSERT_TRUE(scooter.DummyDriver);
    scooter.CurrentDriver->OnHit(DamageType::Instant, {}, 1);  // as from a fire, or a blast that nobody set off
    EXPECT_FALSE(scooter.DummyDriver);
    ASSERT_EQ(Traffic().SpawnedNpcs().size(), 1);
    EXPECT_TRUE(Traffic().SpawnedNpcs()[0]->StatusNpc.As<HumanoidStatusNPC>()->CurrentRagdoll());
}

using CityDriving = testing::HeroTest;

TEST_F(CityDriving, ACarAndAMotorcycleAreParkedNearTheStart) {
    const Vec3 start = Position();
    for (const char* name : {"Car", "Motorcycle"}) {
        driver->Go(name);
        EXPECT_LT(Distance(Position(), start), 50);
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 1)) << name;
    }
}

}  // namespace
}  // namespace game
