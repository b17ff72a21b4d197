#include "support/DrivingTest.h"

#include <deque>
#include <ranges>

#include "camera/modes/CameraMode.h"
#include "content/screens/Ui.h"
#include "content/story/Script.h"
#include "content/vehicles/CarModel.h"
#include "core/timers/SearchProcess.h"
#include "core/util/EnumNames.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Particles.h"
#include "player/path/PlayerPath.h"
#include "quests/QwestProfile.h"
#include "quests/levels/LevelsProfile.h"
#include "quests/markers/QwestMarkers.h"
#include "support/QuestTest.h"
#include "traffic/StreetTest.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {
namespace {

using enum VehicleList;
using testing::Near;

using Driving = DrivingTest;

/// Every row of the car models, then every motorcycle.
std::vector<VehicleList> CarsAndMotorcycles() {
    std::vector<VehicleList> models = content::ModelsOf(VehicleType::Car);
    std::ranges::copy(content::ModelsOf(VehicleType::Motorbike), std::back_inserter(models));
    return models;
}

TEST_F(Driving, EveryModelIsEnteredDrivenAndLeft) {
    for (const VehicleList model : CarsAndMotorcycles()) {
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

TEST_F(Driving, EveryModelBacksOutOfACornerThatItWasDrivenInto) {
    // The inside corner of two walls, open towards the car, which drives into it nose first.
    const Vec3 corner(3, 0, 10);
    for (float side : {-1.f, 1.f}) {
        Wall(corner + Vec3(side * 2.8f, 1.5f, -2.8f), {0.6f, 3, 8}).SetRotation(Euler(0, -side * 45, 0));
    }
    for (const VehicleList model : CarsAndMotorcycles()) {
        SCOPED_TRACE(EnumName(model));
        DrivableVehicle& vehicle = Spawn(model);
        Interactions().InstantEnterVehicle(vehicle, false);
        driver->Wait(1);
        const SceneObject& object = vehicle.Object();
        const auto gap = [&] { return Distance(object.Position(), StartLine + corner); };
        ASSERT_TRUE(Hold(
            Key::W, [&] { return gap() < 5 && vehicle.Speed() < 1; }, 6));
        Hold(
            Key::W, [] { return false; }, 0.5f);
        const float wedged = gap();
        EXPECT_TRUE(Hold(
            Key::S, [&] { return gap() > wedged + 1; }, 2));
        EXPECT_TRUE(Interactions().inVehicle);
        Interactions().InstantExitVehicle(false)->DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, OnlyAContactThatClosesDamagesAndNoneMends) {
    // A contact may begin while the two already part, as when a tail swings off a wall: no blow, and no repair.
    const Vec3 offset(8, 0, 6);
    const struct {
        const char* name;
        bool isCar;
        float gap;  ///< metres between the flanks; below 0 they overlap
        float speed;
    } cases[] = {
        {"into a wall", false, 0.3f, -15},
        {"off a wall", false, -0.08f, 15},
        {"into a car", true, 0.3f, -15},
        {"off a car", true, -0.08f, 15},
    };
    for (const auto& [name, isCar, gap, speed] : cases) {
        SCOPED_TRACE(name);
        DrivableVehicle& car = Spawn(Pregunta, offset);
        driver->Wait(0.5f);
        const float flank = car.Object().Position().x - car.VehicleSpecificPrefab->MaxWidth / 2 - gap;
        Ref<SceneObject> wall;
        Ref<DrivableVehicle> other;
        if (isCar) {
            const float width = content::VehicleTemplate(Taxi)->VehicleSpecificPrefab->MaxWidth;
            other = Spawn(Taxi, offset + Vec3(flank - width / 2 - car.Object().Position().x, 0, 0));
        } else {
            wall = Wall(offset + Vec3(flank - 0.5f - car.Object().Position().x, 2, 0), {1, 4, 6});
        }
        VehicleStatus& own = *car.GetVehicleStatus();
        own.Health.Current = 300;
        if (other) other->GetVehicleStatus()->Health.Current = 300;
        car.MainRigidbody()->SetVelocity(Axis::Right * speed);
        driver->Wait(0.3f);
        // Closing, each car takes the other's blow.
        const float blow = speed < 0 ? -speed * car.DamagePerSpeed : 0;
        EXPECT_NEAR(own.Health.Current, 300 - blow, 10);
        if (other) {
            EXPECT_NEAR(other->GetVehicleStatus()->Health.Current, 300 - blow, 10);
        }
        if (other) other->DestroyVehicle();
        if (wall) wall->Destroy();
        car.DestroyVehicle();
    }
}

TEST_F(Driving, LeavingAFastCarThrowsHimOutAndTheCarStops) {
    DrivableVehicle& car = SitIn(Alpine);
    driver->KeyDown(Key::W);
    driver->WaitUntil([&] { return car.Speed() > 60; }, 10);
    driver->TapKey(Key::F);
    driver->KeyUp(Key::W);
    ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 1.3f));
    EXPECT_EQ(Logged("Jump Vehicle"), 1);
    EXPECT_FALSE(Hero().CurrentRagdoll()->IsUnder(car.Object()));
    EXPECT_TRUE(driver->WaitUntil([&] { return !car.IsActive() || car.Speed() < 5; }, 15));
    EXPECT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 12));
}

TEST_F(Driving, JumpingFromACarThatScrapesAWallLandsHimOutsideIt) {
    // The wall runs along the driver's side from behind the car, or begins a few metres ahead of its door, which then
    // carries him into it during the jump.
    for (const float ahead : {-10.f, 6.f}) {
        SCOPED_TRACE(ahead);
        DrivableVehicle& car = SitIn(Alpine);
        const BoxCollider& hull = *car.GetVehicleSource()->SourceCollider();
        const float face = car.Object().TransformPoint(hull.Center() - Axis::Right * hull.Size().x / 2.f).x - 0.05f;
        ASSERT_LT(car.GetExitPosition(true).x, face - 0.4f);  // the door opens into the wall
        driver->KeyDown(Key::W);
        ASSERT_TRUE(driver->WaitUntil([&] { return car.Speed() > 60; }, 10));
        const Vec3 door = car.GetExitPosition(true);
        SceneObject& wall = Wall({face - StartLine.x - 1, 2, door.z - StartLine.z + ahead + 110}, {2, 4, 220});
        const int jumps = Logged("Jump Vehicle");
        driver->TapKey(Key::F);
        driver->KeyUp(Key::W);
        const auto isInWall = [&] {
            const Vec3 body = Interactions().GetPlayerPosition() + Axis::Up * 0.4f;
            return !Physics::OverlapSphere(body, 0.02f, MaskOf({Layer::ComplexStaticObject})).empty();
        };
        EXPECT_FALSE(driver->WaitUntil([&] { return Logged("Jump Vehicle") > jumps && isInWall(); }, 4));
        EXPECT_GT(Interactions().GetPlayerPosition().x, face);
        ASSERT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 12));
        wall.Destroy();
        car.DestroyVehicle();
        ToStartLine();
    }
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
    EXPECT_TRUE(driver->WaitUntil([&] { return Logged("IsONBikeDriver") > 0; }, 3));
    EXPECT_TRUE(driver->WaitUntil([&] { return Logged("Sitting Finished") == 1; }, 4));  // hands on the handlebar
    EXPECT_FALSE(motorcycle.PointOnTheLeft(Position()));
    EXPECT_NEAR(Hero().GetHips()->Position().x, motorcycle.Object().Position().x, 0.05f);

    using enum VehicleType;
    const auto& icons = Interactions().GetInSprites;
    for (const VehicleType kind : {Car, Motorbike, Bicycle, Tank, Copter, Mech, Boat}) {
        EXPECT_TRUE(icons.contains(kind)) << EnumName(kind);
    }
}

TEST_F(Driving, TheLastVehicleNoFartherThanTheFirstArrivalIsOffered) {
    struct Arrival {
        VehicleList model;
        Vec3 offset;
    };
    // Cars lie north or south of him and motorcycles east or west, so that none touches another.
    const struct {
        const char* name;
        std::vector<Arrival> arrivals;
        ptrdiff_t offered;
    } cases[] = {
        {"each nearer", {{Taxi, {0, 0, 4}}, {MotoCrosser, {-3, 0, 0}}, {MotoCrosser, {2, 0, 0}}}, 2},
        {"the nearest in between", {{Taxi, {0, 0, 4}}, {MotoCrosser, {-2, 0, 0}}, {MotoCrosser, {3, 0, 0}}}, 2},
        {"a farther one after", {{Taxi, {0, 0, 4}}, {Cervo, {0, 0, -5}}}, 0},
    };
    for (const auto& [name, arrivals, offered] : cases) {
        SCOPED_TRACE(name);
        Interactions().LastDrivableVehicle = {};
        std::vector<Ref<DrivableVehicle>> vehicles;
        for (const auto& [model, offset] : arrivals) {
            vehicles.push_back(Spawn(model, offset));
            driver->Wait(0.2f);
        }
        driver->Wait(0.3f);
        EXPECT_EQ(std::ranges::find(vehicles, Interactions().LastDrivableVehicle) - vehicles.begin(), offered);
        EXPECT_TRUE(driver->CanClick("GetInButton"));
        for (const Ref<DrivableVehicle>& vehicle : vehicles) vehicle->DestroyVehicle();
        ToStartLine();
    }
}

// He stood beside it on the deck, and is in the sea below it, still within the reach at which it stays offered: F is
// refused to a swimmer, so its button is greyed until he is on his feet beside it again.
TEST_F(Driving, AVehicleOfferedAsHeSwimsBelowItIsGreyedAndFRefusedUntilHeIsBackBesideIt) {
    const content::CityPlan& plan = content::CityPlan::Get();
    const Vec2 head{plan.PierHead.Max.x, plan.PierHead.Centre().y}, quay{plan.Quay.Max.x, -75};
    const struct {
        const char* name;
        VehicleList model;
        Vec2 edge;                     ///< east of it is the sea
        float ashore, parked, afloat;  ///< from the edge, along x
    } cases[] = {
        {"a bicycle at the pier head's edge", Bike, head, -2.5f, -1, 1},
        {"a car at the quay's edge", Taxi, quay, -4.5f, -1.8f, 0.8f},
    };
    const auto at = [](Vec2 edge, float x, float y) { return Vec3(edge.x + x, y, edge.y); };
    for (const auto& [name, model, edge, ashore, parked, afloat] : cases) {
        SCOPED_TRACE(name);
        driver->Go(at(edge, ashore, 0.2f), 0);
        driver->Wait(2);
        const Ref<DrivableVehicle> vehicle =
            PoolManager::Instance().GetFromPool(content::VehicleTemplate(model), at(edge, parked, 0.3f), Quat());
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 2));

        driver->Go(at(edge, afloat, content::CityPlan::SeaLevel), 0);
        ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 2));
        driver->Wait(0.5f);
        ASSERT_LT(Distance(Position(), vehicle->Object().Position()), 6) << "it is still offered";
        EXPECT_TRUE(Interactions().GetInVehicleButton->IsOn());
        EXPECT_FALSE(driver->CanClick("GetInButton"));
        driver->TapKey(Key::F);
        driver->Wait(1);
        EXPECT_FALSE(Interactions().inVehicle || Hero().MoveToCar);

        driver->Go(at(edge, ashore, 0.2f), 0);
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 2));
        driver->TapKey(Key::F);
        EXPECT_TRUE(driver->WaitUntil([] { return Interactions().inVehicle; }, 6));
        if (Interactions().inVehicle) {
            driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6);
            Interactions().InstantExitVehicle(false);
        }
        vehicle->DestroyVehicle();
        ToStartLine();
    }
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
        // Even at once, he climbs out where the vehicle has a way to show it.
        EXPECT_EQ(Hero().Motor()->IsGettingInOrOut(), vehicle.HasExitAnimation());
        EXPECT_FALSE(Hero().Object().Parent());
        driver->Wait(2);
        EXPECT_TRUE(IsOnFoot());
        EXPECT_TRUE(Hero().rootModel->IsOn());
        EXPECT_EQ(Hero().GetMetarig()->Parent(), Hero().rootModel);
        EXPECT_FALSE(vehicle.controller || vehicle.CurrentDriver);
        vehicle.DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, ARefusedSeatLeavesTheWayRoundTheCarInPlace) {
    DrivableVehicle& car = Spawn(Taxi);
    const auto obstacles = [&] { return car.Object().FindAllBelow<NavObstacle>().size(); };
    Interactions().LastDrivableVehicle = car;
    Interactions().AddObstacle(car);
    ASSERT_EQ(obstacles(), 1u);
    GameEventManager::Instance()->MassacreTaskActive = true;
    Interactions().InteractionWithVehicle();
    driver->Wait(0.1f);
    EXPECT_EQ(obstacles(), 1u);
    EXPECT_FALSE(Interactions().inVehicle);

    GameEventManager::Instance()->MassacreTaskActive = false;
    Interactions().InteractionWithVehicle();
    driver->Wait(0.1f);
    EXPECT_EQ(obstacles(), 0u);
    EXPECT_TRUE(Interactions().inVehicle);
}

TEST_F(Driving, OnlyACarsSeatIsWaitedForAndAMotorcycleNeverWaits) {
    using enum VehicleType;
    for (const auto& [kind, waits] : {std::pair{Car, true}, {Motorbike, false}, {Tank, true}}) {
        SCOPED_TRACE(EnumName(kind));
        DrivableVehicle& vehicle = Spawn(content::ModelsOf(kind).front(), {10, 0, 0});
        driver->Wait(0.5f);
        Interactions().InstantEnterVehicle(vehicle, false);
        driver->Wait(5.5f);
        AnimationController& motor = *Hero().Motor();
        motor.tweakStart = true;
        driver->Wait(0.1f);
        EXPECT_EQ(motor.tweakStart, waits);
        EXPECT_EQ(Interactions().IsPossibleGetOut(), !waits);
        driver->Wait(3.2f);
        EXPECT_EQ(motor.tweakStart, kind == Tank);  // a car's seat is given three seconds
        motor.StopTweak();
        Interactions().InstantExitVehicle(false)->DestroyVehicle();
        ToStartLine();
    }
}

TEST_F(Driving, FPressedAsHeLetsGoOfWTakesHimInButNotWhileHeHoldsIt) {
    // What W leaves behind in the smoothed move once it is let go is not the stick; holding it is.
    constexpr int StillHeld = -1;
    const struct {
        const char* name;
        int framesAfterRelease;
        bool getsIn;
    } cases[] = {
        {"in the frame he lets go", 0, true},
        {"a frame later", 1, true},
        {"three frames later", 3, true},
        {"with W still held", StillHeld, false},
    };
    for (const auto& [name, framesAfterRelease, getsIn] : cases) {
        SCOPED_TRACE(name);
        DrivableVehicle& car = Spawn(Taxi, {0, 0, 9});
        driver->Wait(0.5f);
        driver->KeyDown(Key::W);
        ASSERT_TRUE(driver->WaitUntil(
            [&] { return driver->CanClick("GetInButton") && Interactions().LastDrivableVehicle == &car; }, 4));
        if (framesAfterRelease != StillHeld) {
            InputFeed::KeyChanged(Key::W, false);
            driver->Frames(framesAfterRelease);
        }
        driver->TapKey(Key::F);
        if (framesAfterRelease == StillHeld) {
            driver->Wait(0.2f);
            driver->KeyUp(Key::W);
        }
        EXPECT_EQ(driver->WaitUntil([] { return Interactions().inVehicle; }, 4), getsIn);
        if (Interactions().inVehicle) {
            driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6);
            Interactions().InstantExitVehicle(false);
        }
        car.DestroyVehicle();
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

TEST_F(Driving, FelledAsHeGetsOffAMotorcycleHeGetsUpThoughItIsPutAwayMeanwhile) {
    DrivableVehicle& motorcycle = SitIn(MotoCrosser);
    driver->TapKey(Key::F);
    driver->Wait(0.1f);
    ASSERT_TRUE(Hero().Object().IsUnder(motorcycle.Object())) << "he is still getting off";
    Hero().ReplaceOnRagdoll(true);  // as a car that runs into him there does
    ASSERT_TRUE(Hero().CurrentRagdoll());
    EXPECT_FALSE(Hero().CurrentRagdoll()->IsUnder(motorcycle.Object()));

    // As a quest puts its motorcycle away once he has left it.
    driver->Wait(0.2f);
    PoolManager::Instance().ReturnToPool(motorcycle);
    EXPECT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 8)) << driver->Look();
}

TEST_F(Driving, FelledAsHeBeginsToGetOutOfACarHeLiesBesideItAndGetsUpUnhurt) {
    // He still sits in the car, though his body already stands at its door.
    for (const float moment : {0.02f, 0.1f}) {
        SCOPED_TRACE(moment);
        DrivableVehicle& car = SitIn(Pregunta);
        driver->TapKey(Key::F);
        driver->Wait(moment);
        const float health = Hero().Health.Current;
        const Vec3 door = Hero().Object().Position();
        Hero().ReplaceOnRagdoll(true);  // as a car that runs into him there does
        ASSERT_TRUE(Hero().CurrentRagdoll());
        const Vec3 hips = Hero().GetRagdollHips()->Position();
        EXPECT_THAT(Physics::OverlapSphere(hips, 0.05f, MaskOf({Layer::BigDynamic}), Triggers::Ignore),
                    testing::IsEmpty());
        EXPECT_LT(Length(Flat(hips - door)), 0.1f) << "he lies at the door that he was getting out by";
        EXPECT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 8)) << driver->Look();
        EXPECT_GE(Hero().Health.Current, health) << "he was pinned in the car";
        car.DestroyVehicle();
        ToStartLine();
    }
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

TEST_F(Driving, ACarOrMotorcycleDrivenIntoTheSeaIsBrakedToAStopOnTheBedWhateverThePedal) {
    const content::Spot& pier = At(content::Landmark::Pier);
    for (const VehicleList model : CarsAndMotorcycles()) {
        SCOPED_TRACE(EnumName(model));
        DrivableVehicle& car = SitIn(model);
        Hero().Health.Setup();
        // Off the end of the pier, flat out.
        car.Object().SetPose(WithY(pier.Position * 1.12f, 0), Euler(0, 180, 0));
        car.MainRigidbody()->SetVelocity(car.Object().Forward() * (0.8f * car.MaxSpeed / 3.6f));
        driver->KeyDown(Key::W);
        const auto wheels = car.Object().FindAllBelow<Wheel>();
        ASSERT_TRUE(
            driver->WaitUntil([&] { return car.IsSinking() && std::ranges::any_of(wheels, &Wheel::IsGrounded); }, 4));
        EXPECT_TRUE(driver->WaitUntil([&] { return std::abs(car.Speed()) < 1; }, 3)) << car.Speed() << " km/h";
        EXPECT_TRUE(driver->Sees("You are drowning."));
        const Vec3 still = car.Object().Position();
        driver->Wait(2);
        driver->KeyUp(Key::W);
        EXPECT_LT(Distance(car.Object().Position(), still), 0.3f);
        Interactions().InstantExitVehicle(false)->DestroyVehicle();
        ToStartLine();
    }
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

// Guard: a car rolling to a stop with no pedal held turns as far for the on-screen wheel, turned by its rim, as for
// the key.
TEST_F(Driving, TheTouchWheelTurnsACarThatIsSlowingAsFarAsTheKeyDoes) {
    DrivableVehicle& car = SitIn(Pregunta);
    const Rect rim =
        content::Ui::Find("Canvas/Game/Controls/Car/SteeringWheel/Wheel").Find<RectTransform>()->ScreenRect();
    const auto onRim = [&](float degrees) {  // clockwise from the top, as a finger counts
        const Vec2 hub(rim.Center().x, App::ScreenSize().y - rim.Center().y);
        return hub + rim.Size().y / 2 * Vec2(std::sin(degrees * DegToRad), -std::cos(degrees * DegToRad));
    };
    const auto turnedBy = [&](bool byWheel) {
        Hold(
            Key::W, [&] { return car.Speed() > 12; }, 10);
        const float before = Heading(car.Object().Forward());
        if (byWheel) {
            driver->Finger(0, TouchPhase::Began, onRim(0));
            for (const float degrees : {40.f, 80.f}) driver->Finger(0, TouchPhase::Held, onRim(degrees));
        } else {
            driver->KeyDown(Key::D);
        }
        driver->Wait(1.5f);
        byWheel ? driver->Finger(0, TouchPhase::Ended, onRim(80)) : driver->KeyUp(Key::D);
        const float turned = Repeat(Heading(car.Object().Forward()) - before + 180, 360.f) - 180;
        Hold(
            Key::S, [&] { return std::abs(car.Speed()) < 1; }, 5);
        return turned;
    };
    const float byKey = turnedBy(false);
    ASSERT_GT(byKey, 20);
    EXPECT_NEAR(turnedBy(true), byKey, byKey * 0.2f);
}

/// Lets go of the key held, if another, and holds that one instead.
void PressKey(Key& held, Key key) {
    if (held == key) return;
    if (held != Key::None) InputFeed::KeyChanged(held, false);
    if (key != Key::None) InputFeed::KeyChanged(key, true);
    held = key;
}

/// How far a car turns for a hold of D at a steady speed, which W keeps as a player does, and how much more it turns
/// once D is let go. Each key is noticed in the frame after it changes, so that the hold lasts exactly so many frames.
struct HeldTurn {
    float Held;    ///< degrees by the end of the hold
    float After;   ///< degrees more once it is let go
    float Across;  ///< metres to the right of the line that it was on, a second and a half after the key is let go
    float Whole() const { return Held + After; }
};

HeldTurn TurnWithD(app::Driver& driver, const DrivableVehicle& car, float kmh, float seconds,
                   double frameSeconds = 1 / 60.0) {
    Key pedal = Key::None, steering = Key::None;
    for (double t = 0; t < 10 && car.Speed() < kmh; t += frameSeconds) {
        PressKey(pedal, Key::W);
        driver.Frames(1, frameSeconds);
    }
    const SceneObject& object = car.Object();
    const Vec3 start = object.Position(), along = Normalized(Flat(object.Forward()));
    float heading = Heading(object.Forward());
    HeldTurn turn{};
    const auto frames = [&](double length) { return static_cast<int>(std::lround(length / frameSeconds)); };
    const int held = frames(seconds), settling = frames(1.5);
    for (int frame = 0; frame < held + settling; ++frame) {
        PressKey(steering, frame < held ? Key::D : Key::None);
        PressKey(pedal, car.Speed() < kmh - 0.5f ? Key::W : Key::None);
        driver.Frames(1, frameSeconds);
        const float turned = DeltaAngle(heading, Heading(object.Forward()));
        heading = Heading(object.Forward());
        (frame < held ? turn.Held : turn.After) += turned;
    }
    turn.Across = Dot(Flat(object.Position() - start), Cross(Axis::Up, along));
    PressKey(steering, Key::None);
    PressKey(pedal, Key::None);
    driver.Frames(1, frameSeconds);
    return turn;
}

// A new player taps A or D at town speed to keep to his lane or to move over by one. A key turns the wheel as a hand
// does, so that such a tap moves every car over by about a lane and leaves it short of the kerb, on a slow machine
// too, where a tap lasts a few frames; with the wheel flung to full lock at once, the same tap swung most onto the
// pavement.
TEST_F(Driving, ATapOfASteeringKeyAtSpeedMovesEveryCarOverByALaneAndNoFurther) {
    constexpr float TownSpeed = 50;  // km/h
    constexpr float Tap = 0.2f;      // seconds
    constexpr float Kerb = 3.25f;    // metres across, where its wheels meet the kerb from the middle of the lane
    for (const content::CarModel& row : content::CarModels()) {
        for (const double fps : {60.0, 20.0}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", EnumName(row.Name), fps));
            DrivableVehicle& car = SeatedIn(row.Name, {3, 0, -40});
            const HeldTurn turn = TurnWithD(*driver, car, TownSpeed, Tap, 1 / fps);
            EXPECT_GT(turn.Whole(), 1) << "degrees";
            EXPECT_THAT(turn.Across, testing::AllOf(testing::Gt(0.5f), testing::Lt(Kerb))) << "metres to the right";
            ScrapAndStartAgain();
        }
    }
}

// A player judges a turn by how long he holds A or D. A key turns the wheel out over about a third of a second, so that
// a tap turns the car well short of its share and yet turns it. From there the turn grows in step with the hold at a
// crawl and at town speeds, a second and three quarters at 30 km/h takes a street corner, and the car stops turning
// soon after the key is let go.
TEST_F(Driving, EveryCarTurnsInStepWithTheHoldOfASteeringKeyAndStopsWhenItIsLetGo) {
    constexpr float TownSpeed = 30;  // km/h
    constexpr float Corner = 80;     // degrees, at the least, for the longest hold at town speed
    constexpr float LongCar = 3.5f;  // metres between the axles, beyond which a car takes a corner more widely
    constexpr float Holds[] = {0.25f, 0.5f, 1, 1.75f};
    for (const content::CarModel& row : content::CarModels()) {
        for (const float kmh : {15.f, TownSpeed}) {
            SCOPED_TRACE(fmt::format("{} at {} km/h", EnumName(row.Name), kmh));
            std::vector<HeldTurn> turns;
            for (const float hold : Holds) {
                DrivableVehicle& car = SeatedIn(row.Name, {3, 0, -40});
                turns.push_back(TurnWithD(*driver, car, kmh, hold));
                ScrapAndStartAgain();
            }
            const float rate = (turns[3].Whole() - turns[1].Whole()) / (Holds[3] - Holds[1]);  // degrees a second
            EXPECT_THAT(turns[0].Whole(),
                        testing::AllOf(testing::Gt(rate * Holds[0] / 6), testing::Lt(rate * Holds[0] * 0.6f)))
                << "degrees for a tap of " << Holds[0] << " s";
            const float between = Holds[2] - Holds[1];
            EXPECT_NEAR(turns[2].Whole() - turns[1].Whole(), rate * between, 0.2f * rate * between)
                << "degrees more for " << Holds[2] << " s than for " << Holds[1] << " s";
            for (size_t i = 0; i < turns.size(); ++i) {
                // Of it, the wheel's way back takes a sixtieth of a second at full lock.
                EXPECT_LT(turns[i].After, rate * 0.18f) << "degrees after a hold of " << Holds[i] << " s";
            }
            if (kmh == TownSpeed && row.Shape.FrontAxle() - row.Shape.RearAxle() < LongCar) {
                EXPECT_GT(turns.back().Whole(), Corner);
                EXPECT_LT(turns[2].Whole(), 100) << "degrees for a second";
            }
        }
    }
}

// The camera turns with the car: through a street corner taken with a second and a half of D at town speed, and a
// small correction on a straight street, it is back within a few degrees of the car's heading a moment after the key
// is let go, or the car seems to go on turning after it and the player steers it back too far. It never jumps ahead of
// the way that the car turns.
TEST_F(Driving, TheCameraTurnsWithACarSteeredByKeysAndLooksAlongItSoonAfter) {
    constexpr float TownSpeed = 35;  // km/h
    constexpr float Close = 5;       // degrees from the heading
    constexpr float Soon = 0.35f;    // seconds after the key is let go
    const SceneObject& view = CameraManager::Instance()->CameraObject();
    for (const content::CarModel& row : content::CarModels()) {
        for (const float hold : {1.5f, 0.3f}) {
            SCOPED_TRACE(fmt::format("{} with D held {} s", EnumName(row.Name), hold));
            DrivableVehicle& car = SeatedIn(row.Name, {3, 0, -40});
            const SceneObject& object = car.Object();
            Key pedal = Key::None, steering = Key::None;
            for (int frame = 0; frame < 600 && car.Speed() < TownSpeed; ++frame) {
                PressKey(pedal, Key::W);
                driver->Frames(1);
            }
            driver->Frames(60);  // the camera settles behind it
            const int held = static_cast<int>(std::lround(hold * 60));
            float heading = Heading(object.Forward()), looked = Heading(view.Forward());
            float widestStep = 0, widestTurn = 0, lastApart = 0;  // degrees
            for (int frame = 0; frame < held + 120; ++frame) {
                PressKey(steering, frame < held ? Key::D : Key::None);
                PressKey(pedal, car.Speed() < TownSpeed - 0.5f ? Key::W : Key::None);
                driver->Frames(1);
                widestStep = std::max(widestStep, std::abs(DeltaAngle(looked, Heading(view.Forward()))));
                widestTurn = std::max(widestTurn, std::abs(DeltaAngle(heading, Heading(object.Forward()))));
                heading = Heading(object.Forward());
                looked = Heading(view.Forward());
                if (std::abs(DeltaAngle(looked, heading)) > Close) lastApart = (frame + 1 - held) / 60.f;
            }
            PressKey(steering, Key::None);
            PressKey(pedal, Key::None);
            EXPECT_LT(lastApart, Soon) << "seconds after the key until the camera looks along the car";
            EXPECT_LT(widestStep, widestTurn + 0.5f) << "degrees in a frame, against the car's own";
            ScrapAndStartAgain();
        }
    }
}

// A new player slows for a turn, or sets off into it from a stop or a back-off, and takes it at a crawl with A held
// through a quarter turn. The camera waited for the car to go faster than it does there before it followed the way
// of travel at all, and stayed side-on to the car through the turn and after it, just when he needed to see ahead. A
// bicycle is taken round slower still, at a pace that a few turns of the pedals give. On a slow machine, as a new
// player's.
TEST_F(Driving, ThroughASlowQuarterTurnByKeysTheCameraLooksAlongTheVehicle) {
    constexpr float Close = 15;         // degrees from the heading
    constexpr double Frame = 1 / 20.0;  // seconds
    const SceneObject& view = CameraManager::Instance()->CameraObject();
    std::vector<std::pair<VehicleList, float>> crawls;  // km/h
    for (const content::CarModel& row : content::CarModels()) crawls.emplace_back(row.Name, 12.f);
    crawls.emplace_back(Bike, 8.f);
    Key pedal = Key::None, steering = Key::None;
    const auto hold = [&](Key key, double seconds) {
        PressKey(pedal, key);
        for (double t = 0; t < seconds; t += Frame) driver->Frames(1, Frame);
        PressKey(pedal, Key::None);
    };
    for (const auto& [model, crawl] : crawls) {
        for (const bool backedOff : {false, true}) {
            SCOPED_TRACE(fmt::format("{} from {}", EnumName(model), backedOff ? "a back-off" : "rest"));
            DrivableVehicle& vehicle = Spawn(model, {3, 0, -40});
            Interactions().InstantEnterVehicle(vehicle, false);
            ASSERT_TRUE(driver->WaitUntil([] { return Interactions().IsPossibleGetOut(); }, 4));  // seated
            driver->Wait(1);
            if (backedOff) {
                hold(Key::S, 1);
                hold(Key::None, 1.5);
            }
            const SceneObject& object = vehicle.Object();
            const float start = Heading(object.Forward());
            double turned = -1, lastApart = 0;  // seconds
            for (double t = 0; t < 12 && (turned < 0 || t < turned + 3); t += Frame) {
                if (turned < 0 && std::abs(DeltaAngle(start, Heading(object.Forward()))) >= 90) turned = t;
                PressKey(steering, turned < 0 && t > 1 ? Key::A : Key::None);
                PressKey(pedal, vehicle.Speed() < crawl - 0.5f ? Key::W : Key::None);
                driver->Frames(1, Frame);
                if (std::abs(DeltaAngle(Heading(object.Forward()), Heading(view.Forward()))) > Close) lastApart = t;
            }
            PressKey(steering, Key::None);
            PressKey(pedal, Key::None);
            ASSERT_GT(turned, 0) << "it never turned a quarter round";
            EXPECT_LT(lastApart - turned, 1) << "seconds after the turn until the camera looks along it";
            ScrapAndStartAgain();
        }
    }
}

// A touch of S backs a car off a kerb, and W or S let go of at a crawl leave it where the player stopped: it comes to
// rest within a few metres either way, and backing, which he stops as soon as he has backed far enough, from the speed
// of a second of S too.

TEST_F(Driving, EveryCarLetGoOfAtACrawlComesToRestWithinAFewMetres) {
    for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
        for (const auto& [key, kmh, metres] :
             {std::tuple{Key::S, 12.f, 5.f}, std::tuple{Key::W, 12.f, 5.f}, std::tuple{Key::S, 20.f, 8.f}}) {
            SCOPED_TRACE(fmt::format("{} let go of {} at {} km/h", EnumName(model), key == Key::S ? "S" : "W", kmh));
            DrivableVehicle& car = SeatedIn(model, {3, 0, 40});
            ASSERT_TRUE(Hold(
                key, [&] { return std::abs(car.Speed()) > kmh; }, 2));
            const Vec3 from = car.Object().Position();
            EXPECT_TRUE(driver->WaitUntil([&] { return std::abs(car.Speed()) < 0.2f; }, 4));
            EXPECT_LT(Distance(from, car.Object().Position()), metres) << "metres rolled";
            ScrapAndStartAgain();
        }
    }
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

/// Counts the times that the hero's vehicle is reported in a driving marker.
class DrivenInto : public BaseTask {
public:
    int Count = 0;
    void PointReachedByVehicleEvent(Vec3, Ref<BaseTask>, DrivableVehicle&) override { ++Count; }
};

// A driving marker is drawn as a ring with a wall round it, and a player sees his vehicle in it as soon as its nose or
// its side is, wherever in it his seat lies. Driven straight past one, on either side of it, in town and at speed,
// every car and motorcycle is reported in it once if its side comes within the drawn wall, and never if it keeps
// outside it.
TEST_F(Driving, EveryVehicleWhoseSideComesWithinADrivingMarkersWallIsInItOnce) {
    struct Pass {
        float reach;  ///< metres, of the marker
        float side;   ///< 1: the marker lies on his right, -1: on his left
        float out;    ///< metres that his side keeps outside the wall, or comes inside it when negative
        float kmh;
    };
    constexpr float Margin = 0.4f;  // metres
    constexpr Pass Passes[] = {{8, 1, -Margin, 40},  {8, -1, -Margin, 90}, {8, 1, Margin, 90},   {8, -1, Margin, 40},
                               {18, 1, -Margin, 90}, {18, -1, Margin, 90}, {5, -1, -Margin, 40}, {5, 1, Margin, 40}};
    constexpr float RunUp = 12;  // metres from the wall to his nose at the start
    GameEventManager& quests = *GameEventManager::Instance();
    DrivenInto heard;
    Qwest listening({&heard});
    quests.ActiveQwests.push_back(&listening);
    QwestVehiclePoint& marker = *PoolManager::Instance().GetFromPool(quests.QwestVehiclePointPrefab, StartLine);
    for (const VehicleList model : CarsAndMotorcycles()) {
        DrivableVehicle& vehicle = SitIn(model);
        SceneObject& object = vehicle.Object();
        const float halfWidth = vehicle.VehicleSpecificPrefab->MaxWidth / 2;
        const float halfLength = vehicle.VehicleSpecificPrefab->MaxLength / 2;
        for (const auto& [reach, side, out, kmh] : Passes) {
            SCOPED_TRACE(fmt::format("{}: a marker of {} m on side {}, {} m outside its wall at {} km/h",
                                     EnumName(model), reach, side, out, kmh));
            const Vec3 from = StartLine + Vec3(0, 0.2f, 0);
            object.SetPose(from, {});
            vehicle.MainRigidbody()->SetVelocity(Axis::Forward * (kmh / 3.6f));
            marker.SetRadius(reach);
            const Vec3 middle = from + Vec3(side * (reach + halfWidth + out), -0.2f, RunUp + reach + halfLength);
            marker.Object().SetPosition(middle);
            heard.Count = 0;
            float nearest = reach * 2;
            EXPECT_TRUE(Hold(
                Key::W,
                [&] {
                    nearest = std::min(nearest, std::abs(object.Position().x - middle.x));
                    return object.Position().z > middle.z + reach + halfLength + 2;
                },
                10));
            EXPECT_NEAR(nearest, reach + halfWidth + out, 0.2f) << "it did not keep to its way";
            EXPECT_EQ(heard.Count, out < 0 ? 1 : 0);
            Hold(
                Key::S, [&] { return vehicle.Speed() < 1; }, 6);
        }
        driver->TapKey(Key::F);
        driver->Wait(2.5f);
        vehicle.DestroyVehicle();
        ToStartLine();
    }
    PoolManager::Instance().ReturnToPool(marker);
    std::erase(quests.ActiveQwests, &listening);
}

// Where the story puts each driving job's markers, a car taken the way that a driver takes through one is in it once,
// as its body meets the ring drawn round it: along the lane of a marker in a street, and into that street round the
// crossing before it where the way turns there; straight across a marker's crossing and turning there either way,
// from the street that the way comes up, or from every street for a route's first.
TEST_F(Driving, ACarTakenThroughAJobsMarkerStraightOnOrTurningIsInItAsItMeetsTheDrawnRing) {
    using namespace content;
    constexpr float Speed = 90 / 3.6f;  // metres a second
    constexpr float Outside = 3;        // metres between his body and the ring where he starts and ends
    constexpr float Meets = 0.8f;       // metres between his body and the drawn ring as he is found in it, at most
    const CityPlan& plan = CityPlan::Get();
    GameEventManager& quests = *GameEventManager::Instance();
    DrivenInto heard;
    Qwest listening({&heard});
    quests.ActiveQwests.push_back(&listening);
    QwestVehiclePoint& marker = *PoolManager::Instance().GetFromPool(quests.QwestVehiclePointPrefab, StartLine);
    const SceneObject& ring = *marker.Object().FindChild("Ring");
    DrivableVehicle& car = SitIn(ZBird);
    // It is put through lamp posts and corners.
    Hero().Immortal = car.GetVehicleStatus()->Immortal = true;
    const Vec2 half(car.VehicleSpecificPrefab->MaxWidth / 2, car.VehicleSpecificPrefab->MaxLength / 2);

    const auto toTheRightOf = [](Vec2 way) { return Vec2(way.y, -way.x); };
    const auto streetAt = [&](Vec2 point) {
        const auto found =
            std::ranges::find_if(plan.Streets, [&](const Street& one) { return one.Surface.Contains(point); });
        return found == plan.Streets.end() ? nullptr : &*found;
    };
    // The middle of the lane at the edge of a crossing where a street leaves it that way, for a car heading so.
    const auto lane = [&](const Crossing& crossing, Compass arm, Vec2 heading) {
        const Vec2 edge = crossing.Surface.Middle(arm);
        const Street* street = streetAt(edge + Towards(arm));
        return edge + toTheRightOf(heading) * ((street ? street->Spacer : 0) + CityPlan::LaneWidth / 2);
    };
    // Up the lane of the street from `in`, across the crossing or round into the street to `out`, and along its lane:
    // from `before` metres before the crossing's edge to `after` past it.
    const auto through = [&](const Crossing& crossing, Compass in, Compass out, float before, float after) {
        const Vec2 coming = -Towards(in), going = Towards(out);
        const Vec2 into = lane(crossing, in, coming), exit = lane(crossing, out, going);
        const Vec2 corner = into + coming * Dot(exit - into, coming);
        std::vector<Vec2> way{into - coming * before};
        constexpr int Bends = 12;
        for (int i = 0; i <= Bends; ++i) {
            const float t = float(i) / Bends;
            way.push_back(in == Turned(out, 2)
                              ? Lerp(into, exit, t)
                              : into * (1 - t) * (1 - t) + corner * (2 * t * (1 - t)) + exit * (t * t));
        }
        way.push_back(exit + going * after);
        return way;
    };

    // The side of a crossing that a place lies off.
    const auto sideOf = [](Vec2 way) {
        return std::ranges::max(AllSides, {}, [&](Compass side) { return Dot(Towards(side), way); });
    };
    std::set<std::tuple<float, float, float, int>> done;  // where, how far it reaches, and the way to it
    for (const Qwest* job : quests.AllQwests()) {
        std::set<const BaseTask*> seen;
        std::optional<Vec2> cameFrom;
        for (const BaseTask* task = job->TasksList.front(); task && seen.insert(task).second; task = task->NextTask) {
            const auto* point = dynamic_cast<const VehiclePointTask*>(task);
            if (!point) continue;
            const Vec2 at = OnPlan(point->PointPosition);
            const std::optional<Vec2> from = std::exchange(cameFrom, at);
            const int arm = from ? int(sideOf(*from - at)) : -1;
            if (!done.emplace(at.x, at.y, point->PointRadius, arm).second) continue;
            const float reach = point->PointRadius + half.x + half.y + Outside;  // from the marker to his middle
            std::vector<std::pair<std::string, std::vector<Vec2>>> ways;
            const auto crossing =
                std::ranges::find_if(plan.Crossings, [&](const Crossing& one) { return one.Surface.Contains(at); });
            if (crossing != plan.Crossings.end()) {
                // Come to from the way to the marker before it, or from any side for the first.
                for (const Compass in : AllSides) {
                    if ((from && int(in) != arm) || !crossing->Arms[size_t(in)]) continue;
                    for (const int quarter : {2, 1, -1}) {
                        const Compass out = Turned(in, quarter);
                        if (!crossing->Arms[size_t(out)]) continue;
                        ways.emplace_back(fmt::format("from the {} to the {}", EnumName(in), EnumName(out)),
                                          through(*crossing, in, out, reach, reach));
                    }
                }
            } else if (const Street* street = streetAt(at)) {
                // Along the lane that it stands in.
                const Vec2 axis = Towards(street->Direction);
                // The way that he comes to it, from the marker before or up the side of the street that it stands on.
                const float ahead =
                    from ? Dot(at - *from, axis) : Dot(toTheRightOf(axis), at - street->Surface.Centre());
                const Vec2 going = ahead > 0 ? axis : -axis;
                const Compass out = going == axis ? street->Direction : Turned(street->Direction, 2);
                const Crossing& before = *std::ranges::min_element(plan.Crossings, {}, [&](const Crossing& one) {
                    const Vec2 to = one.Surface.Centre() - at;
                    return Dot(to, going) < 0 && std::abs(Dot(to, toTheRightOf(going))) < 8 ? Length(to) : Infinity;
                });
                const Vec2 inLane = street->Surface.Centre() + axis * Dot(at - street->Surface.Centre(), axis) +
                                    toTheRightOf(going) * (street->Spacer + CityPlan::LaneWidth / 2);
                ways.emplace_back("along its lane", std::vector{inLane - going * reach, inLane + going * reach});
                const float past = Dot(at - before.Surface.Middle(out), going) + reach;
                // Turned into, when the way turns at that crossing.
                const bool turns = from && before.Surface.Contains(*from);
                for (const int quarter : {1, -1}) {
                    const Compass in = Turned(out, quarter);
                    if (turns && before.Arms[size_t(in)])
                        ways.emplace_back(fmt::format("turning in from the {}", EnumName(in)),
                                          through(before, in, out, reach, past));
                }
            }
            // One off the street, in a yard, is come to only from the marker by its way in, which leads him there.
            for (const auto& [name, way] : ways) {
                SCOPED_TRACE(fmt::format("{}: the marker at ({}, {}) of {} m, {}", job->Name, at.x, at.y,
                                         point->PointRadius, name));
                marker.SetRadius(point->PointRadius);
                marker.Object().SetPosition(point->PointPosition);
                heard.Count = 0;
                std::optional<float> gap;
                for (size_t i = 1; i < way.size(); ++i) {
                    const Vec2 leg = way[i] - way[i - 1];
                    const Quat heading = Euler(0, Heading(Raised(leg, 0)), 0);
                    // A physics step to a frame, so that each frame moves him as far as its step does, wherever
                    // the steps stood among the frames before.
                    for (float along = 0; along < Length(leg); along += Speed * Time::Step) {
                        car.Object().SetPose(Raised(way[i - 1] + Normalized(leg) * along, 0.3f), heading);
                        car.MainRigidbody()->SetVelocity(heading * Axis::Forward * Speed);
                        driver->Frames(1, Time::Step);
                        if (heard.Count > 0 && !gap) {
                            const Vec3 local = car.Object().InverseTransformPoint(marker.Object().Position());
                            gap = Length(glm::max(glm::abs(Vec2(local.x, local.z)) - half, Vec2(0)));
                            EXPECT_NEAR(*gap, ring.Scale().x, Meets)
                                << "metres from the middle of the ring to his body";
                        }
                    }
                }
                EXPECT_EQ(heard.Count, 1);
            }
        }
    }
    EXPECT_GT(done.size(), 50u);
    PoolManager::Instance().ReturnToPool(marker);
    std::erase(quests.ActiveQwests, &listening);
}

// Where a job's way turns right, the ring that shows him the turn stands short of the crossing, and the two after it
// in his lane of the street that he turns into, on his own side: each of them comes up clear of the ring that he has
// just driven into, so that he sees a new ring further on and not the one that he reached sliding round the corner.
TEST_F(Driving, EachRingRoundARightTurnComesUpClearOfTheOneThatHeHasJustReached) {
    using namespace content;
    constexpr float Apart = 1.5f;  // metres between the drawn rings, at least
    const auto toTheRightOf = [](Vec2 way) { return Vec2(way.y, -way.x); };
    const auto rings = [](const BaseTask* task) {
        std::vector<const VehiclePointTask*> drives;
        std::set<const BaseTask*> seen;
        for (; task && seen.insert(task).second; task = task->NextTask)
            if (const auto* point = dynamic_cast<const VehiclePointTask*>(task)) drives.push_back(point);
        return drives;
    };
    const auto gap = [](const VehiclePointTask& one, const VehiclePointTask& next) {
        return Distance(OnPlan(one.PointPosition), OnPlan(next.PointPosition)) - one.PointRadius - next.PointRadius;
    };
    int turns = 0;
    for (const Qwest* job : GameEventManager::Instance()->AllQwests()) {
        const std::vector<const VehiclePointTask*> drives = rings(job->TasksList.front());
        for (size_t i = 0; i + 1 < drives.size(); ++i) {
            const Vec2 at = OnPlan(drives[i]->PointPosition);
            const Vec2 centre = std::ranges::min(CityPlan::Get().Crossings, {}, [&](const Crossing& one) {
                                    return Distance(one.Surface.Centre(), at);
                                }).Surface.Centre();
            // One that leads into a turn stands up the middle of the street that he comes by, short of the crossing.
            const Vec2 toIt = centre - at;
            if (Length(toIt) < 1 || Length(toIt) > 15 || std::min(std::abs(toIt.x), std::abs(toIt.y)) > 0.5f) continue;
            const Vec2 in = Normalized(toIt), into = OnPlan(drives[i + 1]->PointPosition) - centre;
            if (Dot(into, toTheRightOf(in)) < 5) continue;
            ++turns;
            SCOPED_TRACE(fmt::format("{}: the turn to the right at ({}, {})", job->Name, centre.x, centre.y));
            EXPECT_GT(gap(*drives[i], *drives[i + 1]), Apart) << "metres between the first ring and the second";
            // The third, where there is one, stands further up that street before the next crossing.
            if (i + 2 == drives.size()) continue;
            const float further = Dot(OnPlan(drives[i + 2]->PointPosition) - centre, Normalized(into));
            if (further > Length(into) && further < 60) {
                EXPECT_GT(gap(*drives[i + 1], *drives[i + 2]), Apart) << "metres between the second ring and the third";
            }
        }
    }
    EXPECT_GE(turns, 6);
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

bool HasAWheelUpOnAKerb(const DrivableVehicle& vehicle) {
    constexpr float Road = 0.05f;  // metres; the pavement is 0.12 up
    return std::ranges::any_of(vehicle.Object().FindAllBelow<Wheel>(), [](const Ref<Wheel>& wheel) {
        return wheel->IsGrounded() && wheel->WorldPosition().y - wheel->Radius > Road;
    });
}

/// In the city's quiet streets, at the wheel of a car that waits where the test wants it.
class DrivingInStreets : public StreetTest {
protected:
    DrivableVehicle& SitAt(VehicleList model, Vec3 position, float heading) {
        driver->Go(position + Vec3(0, 0, -8));
        driver->Wait(2);  // for the sectors round him
        DrivableVehicle& vehicle = *Pool().GetFromPool(content::VehicleTemplate(model), position, Euler(0, heading, 0));
        driver->Wait(0.5f);
        Interactions().InstantEnterVehicle(vehicle, false);
        driver->Wait(1.5f);
        return vehicle;
    }

    static void GetOutAndScrap() { Interactions().InstantExitVehicle(false)->DestroyVehicle(); }

    /// Puts him at the wheel of a new car there, heading along `ahead`, and drives it with W into what is before it.
    /// If that holds the nose, S and `turn` back it off a metre within two seconds, with the car upright and on all
    /// its wheels, and with S alone still pointing nearly where it pointed; a nose that only grazed it went on past.
    void DriveInAndBackOff(VehicleList model, Vec3 at, Vec3 ahead, Key turn, float backOff = 1) {
        DrivableVehicle& vehicle =
            *Pool().GetFromPool(content::VehicleTemplate(model), at, Euler(0, Heading(ahead), 0));
        driver->Wait(0.3f);
        Interactions().InstantEnterVehicle(vehicle, false);
        driver->Wait(1);
        const SceneObject& object = vehicle.Object();

        driver->KeyDown(Key::W);
        float fastest = 0;
        const bool isHeld = driver->WaitUntil(
            [&] {
                fastest = std::max(fastest, vehicle.Speed());
                return fastest > 3 && vehicle.Speed() < 1;
            },
            4);
        EXPECT_GT(fastest, 3);
        bool isFree = !isHeld;
        if (isHeld) {
            driver->Wait(0.3f);
            EXPECT_GT(object.Up().y, 0.97f) << "lifted onto it";
            const auto wheels = object.FindAllBelow<Wheel>();
            EXPECT_TRUE(std::ranges::all_of(wheels, &Wheel::IsGrounded)) << "hung on it";
            const Vec3 held = object.Position();
            const float heading = Heading(object.Forward());
            driver->KeyUp(Key::W);
            if (turn != Key::None) driver->KeyDown(turn);
            isFree = Hold(
                Key::S, [&] { return Distance(object.Position(), held) > backOff; }, 2);
            if (turn != Key::None) driver->KeyUp(turn);
            if (turn == Key::None) {
                EXPECT_LT(std::abs(DeltaAngle(heading, Heading(object.Forward()))), 3) << "degrees that S turned it";
            }
        }
        driver->KeyUp(Key::W);
        EXPECT_TRUE(isFree);
        GetOutAndScrap();
    }

    /// Holds W as a player who feathers it does, to creep at that speed, until a wheel is up on a kerb; then brakes to
    /// a stop with S. Whether a wheel got there within 8 s.
    bool CreepOntoAKerb(const DrivableVehicle& vehicle, float kmh) {
        constexpr int Patience = 8 * 60;  // frames
        bool isHeld = false;
        int frame = 0;
        for (; frame < Patience && !HasAWheelUpOnAKerb(vehicle); ++frame) {
            if (const bool isSlow = vehicle.Speed() < kmh; isSlow != isHeld) {
                isSlow ? driver->KeyDown(Key::W) : driver->KeyUp(Key::W);
                isHeld = isSlow;
            } else {
                driver->Frames(1);
            }
        }
        if (isHeld) driver->KeyUp(Key::W);
        // S is let go below 1 km/h, where it would back the car up instead.
        Hold(
            Key::S, [&] { return vehicle.Speed() < 1; }, 2);
        driver->Wait(0.5f);
        return frame < Patience;
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }

    /// The foot of the east kerb of a street that runs north, where nothing stands on the pavement or is parked, with
    /// at least `runUp` metres of the town's roads south of it.
    static Vec3 ClearKerb(float runUp = 0) {
        for (const content::Street& street : Plan().Streets) {
            if (street.Direction != content::Compass::North || street.IsAvenue) continue;
            const float kerb = street.Surface.Max.x;
            const float first =
                std::max(street.Surface.Min.y + 10, Plan().Town.Min.y + content::CityPlan::LaneWidth + runUp);
            for (float z = first; z < street.Surface.Max.y - 16; z += 2) {
                const content::Plot pavement{{kerb - 1, z - 4}, {kerb + content::CityPlan::PavementWidth, z + 12}};
                const content::Plot kerbside{{kerb - 3, z - 8}, {kerb, z + 14}};
                const auto in = [](const content::Plot& plot) {
                    return [&plot](const content::Spot& spot) { return plot.Contains(content::OnPlan(spot.Position)); };
                };
                if (std::ranges::none_of(Plan().Fixtures, in(pavement), &content::Fixture::Where) &&
                    std::ranges::none_of(Plan().Spots(content::SpotKind::Parking), in(kerbside)))
                    return {kerb, 0, z};
            }
        }
        ADD_FAILURE() << "no street has a clear kerb";
        return {};
    }

    /// The middle of the foot of a block's cut corner where two streets cross, with nothing standing or parked within
    /// reach of a car driven nose first at it, and the way out from it to the crossing. At a shop row's corner, a
    /// building with shops on its fronts stands at the back of the pavement, where a long car's nose meets its corner
    /// with the rear wheels still at the kerb.
    static std::optional<std::pair<Vec3, Vec3>> ClearCorner(bool atAShopRow = false) {
        constexpr float Room = 6;        // metres from posts, trees, loose things and stairwells
        constexpr float ParkedRoom = 8;  // from the middle of a parking bay
        constexpr float ShopRoom = 5;    // from the foot to the nearest wall of a shop row's building
        const auto parking = Plan().Spots(content::SpotKind::Parking);
        for (const content::Block& block : Plan().Blocks) {
            for (const content::Compass side : content::AllSides) {
                const Vec2 out = glm::normalize(content::Towards(side) + content::Towards(content::Turned(side, -1)));
                const Vec2 foot = block.Kerb.Corner(side) - out * (content::CityPlan::CornerCut / std::sqrt(2.f));
                const auto within = [&](float room) {
                    return [&foot, room](Vec3 point) { return Distance(content::OnPlan(point), foot) < room; };
                };
                const bool isAtAShopRow = std::ranges::any_of(Plan().Buildings, [&](const content::Building& building) {
                    const content::Plot& base = building.Tiers.front().Outline;
                    return building.Kind == content::BuildingKind::Tenement &&
                           Distance(foot, glm::clamp(foot, base.Min, base.Max)) < ShopRoom;
                });
                if (isAtAShopRow != atAShopRow ||
                    std::ranges::any_of(Plan().Fixtures, within(Room),
                                        [](const content::Fixture& fixture) { return fixture.Where.Position; }) ||
                    std::ranges::any_of(Plan().Signals, within(Room),
                                        [](const content::TrafficSignal& signal) { return signal.Post.Position; }) ||
                    std::ranges::any_of(parking, within(ParkedRoom), &content::Spot::Position) ||
                    std::ranges::any_of(Plan().MetroStations, [&](const content::MetroStation& station) {
                        return station.Stairwell.Inset(-Room).Contains(foot);
                    }))
                    continue;
                return std::pair(content::Raised(foot, 0), content::Raised(out, 0));
            }
        }
        return {};
    }

    /// The first solid face that a ray a metre above the ground meets, facing back along it.
    static std::optional<RaycastHit> FaceAhead(Vec3 from, Vec3 along, float reach, LayerMask solids) {
        return Physics::Raycast(from + Axis::Up * 1.f, along, reach, solids, Triggers::Ignore);
    }

    static bool IsOnAStreet(Vec3 point) {
        return std::ranges::any_of(Plan().Streets, [&](const content::Street& street) {
            return street.Surface.Inset(-0.5f).Contains(content::OnPlan(point));
        });
    }

    /// A shop front on a street, with nothing on the pavement or at the kerb before it: the longest car, nose first at
    /// it at any of these slants, meets nothing else within `reach` of the wall. The face a metre up, facing out. It
    /// keeps 8 m from the building's ends: nearer, a car at a slant slid along the front and off past its corner.
    static std::optional<RaycastHit> ClearShopFront(std::initializer_list<float> slants, float reach = 9) {
        const auto isInTheWay = [&](Vec2 wall, Vec2 out, Vec2 point) {
            return std::ranges::any_of(slants, [&](float slant) {
                const Vec2 back = content::OnPlan(Euler(0, slant, 0) * content::Raised(out, 0));
                const float behind = Dot(point - wall, back), aside = Dot(point - wall, Vec2(back.y, -back.x));
                return behind > -0.5f && behind < reach && std::abs(aside) < 2;
            });
        };
        const LayerMask solids = MaskOf({Layer::ComplexStaticObject, Layer::SimpleStaticObject, Layer::SmallDynamic});
        for (const content::Building& building : Plan().Buildings) {
            if (building.Kind != content::BuildingKind::Tenement) continue;  // the one kind with shops on every front
            const content::Plot& base = building.Tiers.front().Outline;
            for (const content::Compass front : building.Fronts) {
                const Vec2 out = content::Towards(front), along = content::Towards(content::Turned(front, 1));
                constexpr float Reach = content::CityPlan::PavementWidth + 3;  // metres from the wall, out in the road
                constexpr float FromTheEnds = 8;
                for (float x = FromTheEnds - base.Length(front) / 2; x < base.Length(front) / 2 - FromTheEnds;
                     x += 0.25f) {
                    const Vec2 wall = base.Middle(front) + along * x;
                    const content::Spot parking =
                        Plan().NearestSpot(content::SpotKind::Parking, content::Raised(wall, 0));
                    if (!IsOnAStreet(content::Raised(wall + out * Reach, 0)) ||
                        std::ranges::any_of(std::array{-2.5f, 0.f, 2.5f},
                                            [&](float end) {  // of a parked car
                                                return isInTheWay(wall, out, content::OnPlan(parking.At({0, 0, end})));
                                            }) ||
                        std::ranges::any_of(Plan().Fixtures, [&](const content::Fixture& fixture) {
                            return isInTheWay(wall, out, content::OnPlan(fixture.Where.Position));
                        }))
                        continue;
                    const auto face =
                        FaceAhead(content::Raised(wall + out * Reach, 0), content::Raised(-out, 0), Reach + 1, solids);
                    if (face && face->Distance > Reach - 0.1f) return face;  // the wall itself, with nothing before it
                }
            }
        }
        return {};
    }
};

// Nose first at a kerb, or at a block's cut corner where a turn was taken too tight, W alone takes every model up onto
// the pavement within two seconds from a standstill, square on or at a slant: from just short of the kerb, or after
// creeping up to it at a new player's few km/h and braking to a stop with the front wheels at its edge. A shop row's
// corner is climbed as well, though the building close behind it then stops the nose with the rear wheels still at the
// kerb, which looks from behind like a car held by the kerb. (Where W does nothing at a kerb, a lamp post, tree or palm
// stands before the nose, a metre in from the kerb, or a signal post at a corner; S backs off those, as the next test
// has it.)
TEST_F(DrivingInStreets, EveryModelNoseFirstAtAKerbOrACornerClimbsItWithW) {
    struct Edge {
        const char* name;
        Vec3 foot;  ///< of the kerb
        Vec3 out;   ///< towards the road
    };
    const auto corner = ClearCorner(), shopCorner = ClearCorner(true);
    ASSERT_TRUE(corner) << "no block's corner with nothing on it";
    ASSERT_TRUE(shopCorner) << "no shop row's corner with nothing on it";
    const Edge edges[] = {{"a kerb", ClearKerb(), -Axis::Right},
                          {"a block's corner", corner->first, corner->second},
                          {"a shop row's corner", shopCorner->first, shopCorner->second}};
    struct Approach {
        float slant;     ///< degrees off square on
        float arriving;  ///< km/h at which it creeps up to the kerb; 0 from a standstill just short of it
    };
    constexpr Approach approaches[] = {{0, 0}, {60, 0}, {0, 3}, {0, 10}, {30, 3}, {30, 10}, {60, 3}, {60, 10}};
    for (const auto& [name, foot, out] : edges) {
        driver->Go(foot + out * 10.f);
        driver->Wait(2);  // for the sectors round him
        for (const VehicleList model : CarsAndMotorcycles()) {
            for (const auto& [slant, arriving] : approaches) {
                SCOPED_TRACE(fmt::format("{} at {}, {} degrees off square, {}", EnumName(model), name, slant,
                                         arriving > 0 ? fmt::format("arriving at {} km/h", arriving) : "from rest"));
                const Vec3 ahead = Euler(0, -slant, 0) * -out;  // slanted to the left, where the kerb is clearest
                const float nose = content::VehicleTemplate(model)->VehicleSpecificPrefab->MaxLength / 2;
                const float gap = arriving > 0 ? 2 : 0.2f;  // metres from the nose to the kerb, along the way
                DrivableVehicle& vehicle = *Pool().GetFromPool(
                    content::VehicleTemplate(model), foot - ahead * (nose + gap), Euler(0, Heading(ahead), 0));
                driver->Wait(0.3f);
                Interactions().InstantEnterVehicle(vehicle, false);
                driver->Wait(1);
                if (arriving > 0) {
                    ASSERT_TRUE(CreepOntoAKerb(vehicle, arriving)) << "it never reached the kerb";
                }
                const SceneObject& object = vehicle.Object();
                EXPECT_TRUE(Hold(
                    Key::W, [&] { return Dot(object.Position() - foot, -out) > 1 && object.Position().y > 0.06f; }, 2));
                GetOutAndScrap();
            }
        }
    }
}

TEST_F(DrivingInStreets, EveryModelDrivenNoseFirstAtAnObstacleGetsFreeOfIt) {
    // What a nose that has stopped against something may be held by: the containers on the quay, a beach hut, a tree,
    // a lamp post and a signal post at the kerb, and a shop front, hit square on, at a slant, or by one corner of the
    // nose. Backing off frees it, straight or with the wheels turned either way.
    struct Obstacle {
        const char* name;
        Vec3 face;    ///< where the nose meets it, a metre up
        Vec3 out;     ///< the face's normal
        float slant;  ///< degrees off square on
        int corner;   ///< the nose's left corner meets it (1), its right (-1), or its middle (0)
    };
    std::vector<Obstacle> obstacles;
    const LayerMask buildings = MaskOf({Layer::ComplexStaticObject});

    // The southern end of the westernmost container of the row that the quay's south edge looks at.
    const content::Plot& quay = Plan().Quay;
    constexpr float Stride = 0.05f;  // metres: finer than the gap between two containers
    std::optional<RaycastHit> west, east;
    for (float x = quay.Min.x + 1; x < quay.Max.x && !east; x += Stride) {
        const auto end = FaceAhead(content::Raised({x, quay.Min.y + 1}, 0.12f), Axis::Forward, 12, buildings);
        if (!west) {
            west = end;
        } else if (!end || end->Distance > west->Distance + Stride) {
            east = FaceAhead(content::Raised({x - Stride, quay.Min.y + 1}, 0.12f), Axis::Forward, 12, buildings);
        }
    }
    ASSERT_TRUE(west && east) << "no containers at the south end of the quay";
    obstacles.push_back({"the end of a container", (west->Point + east->Point) / 2.f, west->Normal, 0, 0});
    obstacles.push_back({"the corner of a container", west->Point, west->Normal, 0, -1});

    for (const content::CityPlan::ShoreLine& line : Plan().Shore) {
        if (line.Sand < 30) continue;  // a beach, not the harbour's edge
        const auto grass =
            Physics::Raycast(content::Raised(line.At(line.Grass), 5), Axis::Down, 10, MaskOf({Layer::Terrain}));
        if (!grass) continue;
        if (const auto hut = FaceAhead(grass->Point, content::Raised(line.Outward, 0), line.Sand / 2, buildings)) {
            obstacles.push_back({"a beach hut", hut->Point, hut->Normal, 25, 0});
            break;
        }
    }
    ASSERT_EQ(obstacles.size(), 3u) << "no hut on the beach";

    // A trunk or post at the kerb, met from the road, with nothing parked beside it.
    const auto postAhead = [&](const content::Spot& foot, Vec3 street) -> std::optional<RaycastHit> {
        const auto face =
            FaceAhead(WithY(foot.Position + street * 3.f, 0), -street, 4, MaskOf({Layer::SimpleStaticObject}));
        if (!face || Distance(content::OnPlan(face->Point), content::OnPlan(foot.Position)) > 0.5f) return {};
        const content::Spot parking = Plan().NearestSpot(content::SpotKind::Parking, foot.Position);
        if (Distance(content::OnPlan(parking.Position), content::OnPlan(foot.Position)) < 8) return {};
        return face;
    };
    const auto firstAtTheKerb = [&](content::FixtureKind kind) -> std::optional<RaycastHit> {
        for (const content::Fixture& fixture : Plan().Fixtures) {
            if (fixture.Kind != kind) continue;
            if (kind != content::FixtureKind::Tree && !IsOnAStreet(fixture.Where.At({0, 0, 12}))) continue;
            if (const auto face = postAhead(fixture.Where, fixture.Where.Rotation() * Axis::Forward)) return face;
        }
        return {};
    };
    const auto tree = firstAtTheKerb(content::FixtureKind::Tree);
    ASSERT_TRUE(tree) << "no tree at a kerb with nothing parked beside it";
    obstacles.push_back({"a tree at the kerb", tree->Point, tree->Normal, 0, 1});

    const auto lamp = firstAtTheKerb(content::FixtureKind::Lamp);
    ASSERT_TRUE(lamp) << "no lamp post at a kerb with nothing parked beside it";
    obstacles.push_back({"a lamp post", lamp->Point, lamp->Normal, 0, 0});

    std::optional<RaycastHit> signal;
    for (const content::TrafficSignal& light : Plan().Signals) {
        // Its arm reaches out over the lane, to the post's right.
        if (IsOnAStreet(light.Post.At({12, 0, 0})) &&
            (signal = postAhead(light.Post, light.Post.Rotation() * Axis::Right)))
            break;
    }
    ASSERT_TRUE(signal) << "no signal post with nothing parked beside it";
    obstacles.push_back({"a signal post, by a corner", signal->Point, signal->Normal, 20, -1});

    // A shop front on a street, with nothing on the pavement or at the kerb before it.
    constexpr float ShopSlant = 30;  // degrees
    const std::optional<RaycastHit> shop = ClearShopFront({0, ShopSlant});
    ASSERT_TRUE(shop) << "no shop front with a clear pavement before it";
    obstacles.push_back({"a shop front", shop->Point, shop->Normal, 0, 0});
    obstacles.push_back({"a shop front, at a slant", shop->Point, shop->Normal, ShopSlant, 0});

    const Key turns[] = {Key::None, Key::A, Key::D};  // backing off straight, or with the wheels turned, in turn
    size_t tries = 0;
    for (const auto& [name, face, out, slant, corner] : obstacles) {
        const Vec3 ahead = Euler(0, slant, 0) * -Flat(out);
        const Vec3 right = Cross(Axis::Up, ahead);
        driver->Go(face + Flat(out) * 6.f - Axis::Up);
        driver->Wait(2);  // for the sectors round him
        for (const VehicleList model : CarsAndMotorcycles()) {
            const Key turn = turns[tries++ % std::size(turns)];
            SCOPED_TRACE(fmt::format("{} at {}, backing off with S{}{}", EnumName(model), name,
                                     turn == Key::None ? "" : " and ", Keys::Name(turn)));
            const VehicleSpecific& specific = *content::VehicleTemplate(model)->VehicleSpecificPrefab;
            constexpr float Overlap = 0.3f;  // metres of the nose's width on it, when a corner meets it
            const Vec3 nose = face + right * (static_cast<float>(corner) * (specific.MaxWidth / 2 - Overlap));
            DriveInAndBackOff(model, nose - ahead * (specific.MaxLength / 2 + 1.5f) - Axis::Up, ahead, turn);
        }
    }
}

// Nose first at a post of the canopy over the hospital's or the police station's door, at a slant, a car that W has
// driven in and slid along it backs off with S as far as half the longest car within two seconds: nothing else stands
// behind it on the forecourt, near enough to catch its tail between the two.
TEST_F(DrivingInStreets, EveryCarNoseFirstAtAForecourtsCanopyPostBacksOffItsLength) {
    constexpr float BackOff = 3;  // metres
    for (const content::BuildingKind kind : {content::BuildingKind::Hospital, content::BuildingKind::PoliceStation}) {
        const auto building = std::ranges::find(Plan().Buildings, kind, &content::Building::Kind);
        ASSERT_NE(building, Plan().Buildings.end());
        const content::Compass front = building->Fronts.front();
        const Vec3 out = content::Raised(content::Towards(front), 0);
        const Vec3 door = content::Raised(building->Tiers.front().Outline.Middle(front), 1);
        // The posts stand a few metres out from the door, one to either side.
        const auto posts = Physics::OverlapBox(door + out * 3.f, {8, 0.5f, 2.5f}, Euler(0, Heading(out), 0),
                                               MaskOf({Layer::SimpleStaticObject}), Triggers::Ignore);
        ASSERT_EQ(posts.size(), 2u) << EnumName(kind);
        driver->Go(door + out * 12.f - Axis::Up);
        driver->Wait(2);  // for the sectors round him
        for (const Ref<Collider>& post : posts) {
            const Vec3 middle = WithY(post->WorldBounds().Center(), door.y - 1);
            for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
                for (const float slant : {-30.f, 30.f}) {
                    SCOPED_TRACE(fmt::format("{} at the {}'s post at {:.1f} {:.1f}, {} degrees off square",
                                             EnumName(model), EnumName(kind), middle.x, middle.z, slant));
                    const Vec3 ahead = Euler(0, slant, 0) * -out;
                    const float nose = content::VehicleTemplate(model)->VehicleSpecificPrefab->MaxLength / 2;
                    DriveInAndBackOff(model, middle - ahead * (nose + 1.5f), ahead, Key::None, BackOff);
                }
            }
        }
    }
}

// Where a new player's car ended, up on the pavement with its nose against something: a shop front, square on or at a
// slant; a lamp post or the end of a bus shelter, met by the nose's left corner while going along the pavement with the
// road on the left, or coming up onto it at a slant where a long car has no room for that; and a café table under a
// parasol, met the same way. Backing off frees each within two seconds, straight or with the wheels turned. (Held with
// W, a steer key does not swing the nose off any of them but a wall met at a slant of about 45 degrees or more: the
// engine pushes the body straight ahead, and the tyres of a car at a standstill hold it sideways harder than that push
// can turn it.)
TEST_F(DrivingInStreets, EveryCarNoseFirstOnThePavementBacksOffWithinTwoSeconds) {
    /// Where a car of that width and length stands, a metre short of it, and its heading; none where it cannot.
    using Placement = std::function<std::optional<std::pair<Vec3, Vec3>>(float width, float length)>;
    struct Stop {
        std::string name;
        Placement place;
    };
    std::vector<Stop> stops;
    constexpr float Gap = 1;         // metres that the car runs before it meets the thing
    constexpr float Overlap = 0.3f;  // metres of the nose's width on a post, a shelter or a table
    const float pavement = content::CityPlan::PavementLevel;
    const LayerMask solids =
        MaskOf({Layer::ComplexStaticObject, Layer::SimpleStaticObject, Layer::SmallDynamic, Layer::BigDynamic});

    for (const float slant : {0.f, 20.f, 45.f}) {
        const std::optional<RaycastHit> shop = ClearShopFront({slant}, 7.5f);
        ASSERT_TRUE(shop) << "no shop front with a clear pavement before it at " << slant << " degrees";
        const Vec3 out = Flat(shop->Normal), ahead = Euler(0, slant, 0) * -out;
        // Its left corner meets the wall first, after a metre.
        const Vec3 nose = WithY(shop->Point + out * (Gap * std::cos(slant * DegToRad)), pavement);
        const auto place = [=](float width, float length) {
            return std::optional(
                std::pair(nose + out * (width * std::sin(slant * DegToRad) / 2) - ahead * (length / 2), ahead));
        };
        stops.push_back({fmt::format("a shop front at {} degrees", slant), place});
    }

    /// With its left corner over the right of `target`'s face, whose middle is `face` and whose half width is
    /// `halfWidth`, after a metre: heading along `along`, or turned a little from it where that leaves room for it.
    const auto byTheLeftCorner = [&](const Collider* target, Vec3 face, float halfWidth, Vec3 along) -> Placement {
        return [=](float width, float length) -> std::optional<std::pair<Vec3, Vec3>> {
            for (const float drift : {0.f, -5.f, 5.f, -10.f, 10.f, 20.f, 30.f}) {  // degrees; positive from the road
                const Vec3 ahead = Euler(0, drift, 0) * along, right = Cross(Axis::Up, ahead);
                const Vec3 nose = WithY(face + right * (halfWidth - Overlap) - ahead * Gap, pavement);
                const Vec3 middle = nose + right * (width / 2) - ahead * (length / 2);
                constexpr float Back = 0.5f;  // metres of room behind it, to back off
                const Vec3 half(width / 2 + 0.15f, 0.5f, (length + Gap + Back) / 2 + 0.1f);
                const auto found = Physics::OverlapBox(middle + ahead * ((Gap - Back) / 2) + Axis::Up * 0.9f, half,
                                                       Euler(0, Heading(ahead), 0), solids, Triggers::Ignore);
                if (std::ranges::all_of(found, [&](const Ref<Collider>& one) { return one.Get() == target; }))
                    return std::pair(middle, ahead);
            }
            return {};
        };
    };
    float widest = 0, longest = 0;  // of any car
    for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
        const VehicleSpecific& specific = *content::VehicleTemplate(model)->VehicleSpecificPrefab;
        widest = std::max(widest, specific.MaxWidth);
        longest = std::max(longest, specific.MaxLength);
    }
    // Along the pavement the posts and shelters stand on a line 1.4 m from the kerb.
    const LayerMask buildings = MaskOf({Layer::ComplexStaticObject});
    const auto metAlongThePavement = [&](content::FixtureKind kind, const char* name, float halfLength,
                                         float halfWidth) -> std::optional<Stop> {
        for (const content::Fixture& fixture : Plan().Fixtures) {
            const Vec3 towardsTheRoad = fixture.Where.Rotation() * Axis::Forward;
            if (fixture.Kind != kind || !IsOnAStreet(fixture.Where.At({0, 0, 12})) ||
                !FaceAhead(fixture.Where.Position, -towardsTheRoad, 4, buildings))
                continue;  // not before a shop front
            const Vec3 along = fixture.Where.Rotation() * Axis::Right;
            const Vec3 end = fixture.Where.Position - along * halfLength;
            const auto itself = Physics::OverlapSphere(WithY(end, pavement + 1) + along * 0.05f, 0.1f, solids);
            if (itself.size() != 1) continue;
            Stop stop{name, byTheLeftCorner(itself.front().Get(), end, halfWidth, along)};
            if (stop.place(widest, longest)) return stop;
        }
        return {};
    };
    const std::optional<Stop> lamp = metAlongThePavement(content::FixtureKind::Lamp, "a lamp post", 0.125f, 0.125f);
    ASSERT_TRUE(lamp) << "no lamp post before a shop front with a clear pavement before it";
    stops.push_back(*lamp);
    const std::optional<Stop> shelter =
        metAlongThePavement(content::FixtureKind::BusShelter, "the end of a bus shelter", 1.9f, 0.15f);
    ASSERT_TRUE(shelter) << "no bus shelter before a shop front with a clear pavement before it";
    stops.push_back(*shelter);

    // A café table in a suburban plaza, far enough from the shops to have a parasol, met from a side from which the
    // way to it is clear. It stands at a slant of its own.
    std::optional<Stop> table;
    constexpr Vec3 TableSize(0.8f, 0.75f, 0.8f);
    for (const Ref<BoxCollider>& box : SceneObject::FindAllInScene<BoxCollider>()) {
        const SceneObject& object = box->Object();
        const Vec2 at = content::OnPlan(object.Position());
        if (table || Distance(box->Size(), TableSize) > 0.01f || Plan().DistrictAt(at) != content::District::Suburb)
            continue;
        // The tables of a plaza have parasols beyond 13.5 m from the shop fronts that face onto it.
        const auto plaza = std::ranges::find_if(Plan().OpenSpaces, [&](const content::OpenSpace& space) {
            return space.Kind == content::OpenSpaceKind::Plaza && space.Outline.Contains(at);
        });
        if (plaza == Plan().OpenSpaces.end() ||
            std::ranges::any_of(Plan().Buildings, [&](const content::Building& building) {
                const content::Plot& outline = building.Tiers.front().Outline;
                return std::ranges::any_of(building.Fronts, [&](content::Compass front) {
                    return plaza->Outline.Inset(-0.5f).Contains(outline.Middle(front)) &&
                           Distance(at, glm::clamp(at, outline.Min, outline.Max)) < 14;
                });
            }))
            continue;
        for (const content::Compass side : content::AllSides) {
            const Vec3 along = -content::Raised(content::Towards(side), 0);
            const Vec3 right = Cross(Axis::Up, along);
            float reach = 0;  // of the table to the right of its middle
            for (const Vec3 corner : {Vec3(-0.5f, 0, -0.5f), Vec3(-0.5f, 0, 0.5f), Vec3(0.5f, 0, 0.5f)})
                reach = std::max(reach, std::abs(Dot(object.Rotation() * (corner * TableSize), right)));
            const Vec3 corner = WithY(object.Position() + right * (reach - Overlap), pavement + 0.5f);
            const auto face = Physics::Raycast(corner - along * 3.f, along, 4, solids, Triggers::Ignore);
            if (!face || face->Collider != box.Get()) continue;
            Stop stop{"a café table under a parasol", byTheLeftCorner(box.Get(), face->Point, Overlap, along)};
            if (stop.place(widest, longest)) table = stop;
            if (table) break;
        }
    }
    ASSERT_TRUE(table) << "no café table under a parasol with a clear way to it";
    stops.push_back(*table);

    const Key turns[] = {Key::None, Key::A, Key::D};  // backing off straight, or with the wheels turned, in turn
    size_t tries = 0;
    for (const Stop& stop : stops) {
        const auto [where, ahead] = *stop.place(0, 0);
        driver->Go(where - ahead * 8.f + Cross(Axis::Up, ahead) * 3.f);
        driver->Wait(2);  // for the sectors round him
        for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
            const Key turn = turns[tries++ % std::size(turns)];
            SCOPED_TRACE(fmt::format("{} at {}, backing off with S{}{}", EnumName(model), stop.name,
                                     turn == Key::None ? "" : " and ", Keys::Name(turn)));
            const VehicleSpecific& specific = *content::VehicleTemplate(model)->VehicleSpecificPrefab;
            const auto placed = stop.place(specific.MaxWidth, specific.MaxLength);
            ASSERT_TRUE(placed) << "no room for it";
            DriveInAndBackOff(model, placed->first, placed->second, turn);
        }
    }
}

// Where a new player ran the job's car up onto the pavement and into the corner of a block: the four corners of the
// crossing at the second turn of "Borrowed wheels", met nose first square on and at a slant. Whatever holds the nose,
// the car stays where it stopped, no faster than W took it, with him in his seat and his own object at its door.
TEST_F(DrivingInStreets, ACarNoseFirstAtABlocksCornerStaysThereWithHimInIt) {
    constexpr Vec2 Crossing{-90, -170};
    constexpr float RunUp = 9;  // metres from the middle of the car to the corner
    for (const content::Building& building : Plan().Buildings) {
        const content::Plot& base = building.Tiers.front().Outline;
        for (const content::Compass side : content::AllSides) {
            const Vec2 corner = base.Corner(side);
            if (Distance(corner, Crossing) > 20) continue;
            const Vec3 out = content::Raised(glm::normalize(corner - base.Centre()), 0);
            for (const float slant : {0.f, -30.f, 30.f}) {
                SCOPED_TRACE(
                    fmt::format("the corner at {:.1f}, {:.1f}, {} degrees off square", corner.x, corner.y, slant));
                const Vec3 ahead = Euler(0, slant, 0) * -out;
                DrivableVehicle& car =
                    SitAt(VehicleList::ZBird, content::Raised(corner, 0.3f) - ahead * RunUp, Heading(ahead));
                const SceneObject& object = car.Object();
                const auto isWithHim = [&] {
                    return Interactions().inVehicle && Hero().Object().Parent() == &object &&
                           Distance(Hero().Object().Position(), object.Position()) < 3;
                };
                float fastest = 0;  // m/s
                const auto watch = [&] {
                    fastest = std::max(fastest, Length(car.MainRigidbody()->Velocity()));
                    EXPECT_TRUE(isWithHim()) << "he was taken from the car to " << Position().x << ", " << Position().z;
                    return !isWithHim();
                };
                driver->KeyDown(Key::W);
                bool isHeld = false;
                for (int frame = 0; frame < 4 * 60 && !watch(); ++frame) {
                    driver->Frames(1);
                    if (fastest > 3 && car.Speed() < 1) isHeld = true;
                    if (isHeld) break;
                }
                driver->KeyUp(Key::W);
                EXPECT_LT(fastest, 12) << "m/s: W alone over that run-up gives no more";
                if (isHeld) {
                    const Vec3 held = object.Position();
                    for (int frame = 0; frame < 90 && !watch(); ++frame) driver->Frames(1);
                    EXPECT_LT(Distance(object.Position(), held), 1) << "it went on without him holding W";
                }
                GetOutAndScrap();
            }
        }
    }
}

// Backed up from a standstill with S alone for a second, then let roll, as a new player backs away from the kerb that
// his wheels have run up onto. The car leans, and its tyres lead it backwards at the speed that a second of S gives:
// it keeps its heading until it has rolled back 12 m or stopped.
// W alone keeps a car on its line: set off from rest in a street's lane, every model runs straight on through the
// crossings, so that a car pulled out of a parking bay, whose wheels stand 0.4 m from the kerb, keeps off it.
TEST_F(DrivingInStreets, EveryCarHeldOnWFromRestKeepsItsLine) {
    constexpr float Seconds = 5;
    constexpr float Aside = 0.1f;  // metres
    const content::Street* longest = nullptr;
    for (const content::Street& street : Plan().Streets) {
        if (street.Direction == content::Compass::North && !street.IsAvenue &&
            (!longest || street.Surface.Size().y > longest->Surface.Size().y))
            longest = &street;
    }
    ASSERT_TRUE(longest);
    constexpr float Lane = 0.25f + content::CityPlan::LaneWidth / 2;  // from the middle of a street
    const Vec3 start = content::Raised({longest->Surface.Centre().x + Lane, longest->Surface.Min.y + 3}, 0);
    for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
        SCOPED_TRACE(EnumName(model));
        const DrivableVehicle& car = SitAt(model, start, 0);
        const SceneObject& object = car.Object();
        const Vec3 from = object.Position();
        driver->KeyDown(Key::W);
        float widest = 0;
        for (float t = 0; t < Seconds; t += 0.25f) {
            driver->Wait(0.25f);
            widest = std::max(widest, std::abs(object.Position().x - from.x));
        }
        driver->KeyUp(Key::W);
        EXPECT_GT(object.Position().z - from.z, 35) << "metres ahead";
        EXPECT_LT(widest, Aside) << "metres aside";
        EXPECT_LT(std::abs(DeltaAngle(0, Heading(object.Forward()))), 0.5f) << "degrees of heading";
        GetOutAndScrap();
    }
}

TEST_F(DrivingInStreets, EveryCarBackedUpStraightAlongTheKerbWithItsWheelsOnItKeepsItsHeading) {
    const Vec3 kerb = ClearKerb();
    for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
        SCOPED_TRACE(EnumName(model));
        const content::CarModel& row = *std::ranges::find(content::CarModels(), model, &content::CarModel::Name);
        constexpr float UpOnIt = 0.15f;  // metres of the right tyres' middles over the pavement, on the kerb's edge
        DrivableVehicle& car = SitAt(model, kerb + Vec3(UpOnIt - row.Shape.Hubs()[1].x, 0, 10), 0);
        const SceneObject& object = car.Object();
        ASSERT_GT(Angle(object.Up(), Axis::Up), 1) << "degrees that it leans on the kerb";
        const Vec3 start = object.Position();
        float turned = 0;
        const auto watch = [&] {
            turned = std::max(turned, std::abs(DeltaAngle(0, Heading(object.Forward()))));
            return false;
        };
        Hold(Key::S, watch, 1);
        EXPECT_LT(car.Speed(), -15);
        driver->WaitUntil(
            [&] {
                watch();
                return Distance(Flat(object.Position()), Flat(start)) > 12 || car.Speed() > -1;
            },
            3);
        EXPECT_LT(turned, 3) << "degrees";
        GetOutAndScrap();
    }
}

// Held on W at town speeds into a kerb at a slant, every car rides up onto the pavement with its heading and its speed
// as they were: the kerb is a ramp that the wheels roll up, not a face that catches a tyre or the body and swings the
// nose round. (Measured, the kerb turns a car by at most 2 degrees in the second after its first wheel meets it, and
// never slows it; what swings a car 10 to 40 degrees round and stops it dead is a tree or a post on the pavement.)
TEST_F(DrivingInStreets, EveryCarHeldOnWIntoAKerbAtASlantAtTownSpeedRidesUpKeepingItsHeadingAndSpeed) {
    const Vec3 kerb = ClearKerb(20);
    driver->Go(kerb - Axis::Right * 6.f);
    driver->Wait(2);            // for the sectors round him
    constexpr float Limit = 5;  // degrees of turn either way
    for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
        const content::CarModel& row = *std::ranges::find(content::CarModels(), model, &content::CarModel::Name);
        for (const float kmh : {25.f, 55.f}) {
            for (const float slant : {10.f, 35.f, 50.f}) {
                SCOPED_TRACE(fmt::format("{} at {} km/h, {} degrees off the kerb", EnumName(model), kmh, slant));
                const Vec3 ahead = Euler(0, slant, 0) * Axis::Forward;  // north, slanted east towards the kerb
                // Set going at that speed as though driven up to it, so that its front right wheel meets the kerb
                // after a few metres more of W.
                const Vec3 hub = row.Shape.Hubs()[1];
                const float runUp = std::min(kmh / 3.6f * 0.7f, 6 / std::sin(slant * DegToRad));
                const Vec3 middle = kerb - ahead * (hub.z + runUp) - Cross(Axis::Up, ahead) * hub.x;
                DrivableVehicle& car = *Pool().GetFromPool(content::VehicleTemplate(model), middle + Axis::Up * 0.05f,
                                                           Euler(0, Heading(ahead), 0));
                driver->Wait(0.3f);
                Interactions().InstantEnterVehicle(car, false);
                driver->Wait(1);
                const SceneObject& object = car.Object();
                object.Find<Body>()->SetVelocity(ahead * (kmh / 3.6f));
                // Only as much W as keeps that speed, until a wheel is on the kerb; then W is held.
                bool isHeld = false;
                const auto press = [&](bool down) {
                    if (down != isHeld) down ? driver->KeyDown(Key::W) : driver->KeyUp(Key::W);
                    isHeld = down;
                };
                ASSERT_TRUE(driver->WaitUntil(
                    [&] {
                        press(car.Speed() < kmh);
                        return HasAWheelUpOnAKerb(car);
                    },
                    2))
                    << "it never met the kerb";
                press(true);
                const float heading = Heading(object.Forward());
                float turned = 0, slowest = car.Speed();
                driver->WaitUntil(
                    [&] {
                        turned = std::max(turned, std::abs(DeltaAngle(heading, Heading(object.Forward()))));
                        slowest = std::min(slowest, car.Speed());
                        return Dot(object.Position() - kerb, Axis::Right) > content::CityPlan::PavementWidth;
                    },
                    1);
                press(false);
                EXPECT_LT(turned, Limit) << "degrees";
                EXPECT_GT(slowest, kmh * 0.9f) << "km/h";
                EXPECT_TRUE(HasAWheelUpOnAKerb(car) || object.Position().y > 0.06f) << "it never rode up";
                GetOutAndScrap();
            }
        }
    }
}
/// Steers as a player does who holds A or D while the road ahead looks off to one side, and sees it a moment late; he
/// lets the key go as he sees the car swing round to the road.
class KeySteering {
public:
    static constexpr float Reaction = 0.3f;  ///< seconds
    static constexpr float LookAhead = 12;   ///< metres down the route
    static constexpr float Slack = 3;        ///< degrees that he lets be
    static constexpr float Frame = 1 / 60.f;

    KeySteering(app::Driver& driver, std::vector<Vec2> route) : driver(driver), route(std::move(route)) {}
    ~KeySteering() {
        Press(steering, Key::None);
        Press(pedal, Key::None);
        driver.Frames(1);
    }

    /// Metres to the left of the leg of the route that he is on.
    float Off(Vec2 at) const {
        const Vec2 along = Normalized(route[leg + 1] - route[leg]);
        return Dot(at - route[leg], Vec2(-along.y, along.x));
    }
    bool HasArrived(Vec2 at) const {
        return leg + 2 == route.size() && Dot(at - route.back(), route.back() - route[leg]) > 0;
    }

    /// One frame of him at the wheel.
    void Drive(const SceneObject& car, float kmh) {
        const Vec2 at = content::OnPlan(car.Position());
        if (leg + 2 < route.size() && Distance(at, route[leg + 1]) < LookAhead / 2) ++leg;
        const Vec2 facing = content::OnPlan(car.Forward());
        const float swing = seen.empty() ? 0 : SignedAngle(seen.back().facing, facing) / Frame;
        seen.push_back({at, facing, swing});
        if (static_cast<float>(seen.size()) > Reaction / Frame) seen.pop_front();
        const Sight& sight = seen.front();
        const Vec2 where = sight.where;

        Press(steering, SteeringKey(SignedAngle(sight.facing, Ahead(where) - where), sight.swing, Reaction));

        const bool nearTurn = leg + 2 < route.size() && Distance(where, route[leg + 1]) < 30;
        const float wanted = nearTurn ? 25 : 60;
        Press(pedal, kmh < wanted - 3 ? Key::W : kmh > wanted + 8 ? Key::S : Key::None);
        driver.Frames(1);
    }

    /// The game notices it in the next frame, so that each call of `Drive` is one frame and he sees exactly as late
    /// as he should.
    static void Press(Key& held, Key key) { PressKey(held, key); }

    /// Degrees to the left from one way to the other.
    static float SignedAngle(Vec2 from, Vec2 to) {
        return std::atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * RadToDeg;
    }
    /// The key that he holds for a way ahead `off` degrees to the left of the car's nose, when he saw the car swinging
    /// `swing` degrees a second to the left: he takes it that the car swings on for as long as he takes to react.
    static Key SteeringKey(float off, float swing, float reaction) {
        const float steer = off - swing * reaction;
        return steer > Slack ? Key::A : steer < -Slack ? Key::D : Key::None;
    }

private:
    Vec2 Ahead(Vec2 from) const {
        const Vec2 start = route[leg];
        const Vec2 along = Normalized(route[leg + 1] - start);
        const float beyond = Dot(from - start, along) + LookAhead - Distance(start, route[leg + 1]);
        if (beyond <= 0 || leg + 2 == route.size()) return start + along * (Dot(from - start, along) + LookAhead);
        return route[leg + 1] + Normalized(route[leg + 2] - route[leg + 1]) * beyond;
    }

    app::Driver& driver;
    std::vector<Vec2> route;
    size_t leg = 0;
    struct Sight {
        Vec2 where, facing;
        float swing;  ///< degrees a second to the left
    };
    std::deque<Sight> seen;
    Key steering = Key::None, pedal = Key::None;
};

/// Every car model in turn, each in a town of its own.
class KeySteeredCar : public DrivingInStreets, public testing::WithParamInterface<VehicleList> {};
INSTANTIATE_TEST_SUITE_P(EveryModel, KeySteeredCar, testing::ValuesIn(content::ModelsOf(VehicleType::Car)),
                         [](const auto& model) { return EnumName(model.param); });

TEST_P(KeySteeredCar, KeepsToTheStreetAndTurnsAtACrossing) {
    // Up a street in its lane, right at the crossing, and along the street beyond; near where a new player starts.
    // The player lets go of the key as he sees the car swing round, as anyone at the wheel learns to within seconds:
    // the car turns on a little after the key is up, and its wheel takes a moment to reach lock and to come back, so
    // one who held the key until the nose pointed the right way would weave out of the turn onto the kerb.
    const Vec2 start = content::OnPlan(At(content::Landmark::Hospital).Position);
    const auto turn = [](const content::Street& up, const content::Street& across) {
        return up.Direction == content::Compass::North && across.Direction == content::Compass::East && !up.IsAvenue &&
               !across.IsAvenue && across.From == up.To;
    };
    const content::Street* up = nullptr;
    const content::Street* across = nullptr;
    for (const content::Street& street : Plan().Streets) {
        for (const content::Street& next : Plan().Streets) {
            if (turn(street, next) &&
                (!up || Distance(street.Surface.Centre(), start) < Distance(up->Surface.Centre(), start))) {
                up = &street;
                across = &next;
            }
        }
    }
    ASSERT_TRUE(up && across);
    constexpr float Lane = 0.25f + content::CityPlan::LaneWidth / 2;  // from the middle of a street
    const float x = up->Surface.Centre().x + Lane, z = across->Surface.Centre().y - Lane;
    const std::vector<Vec2> route{{x, up->Surface.Min.y - 2}, {x, z}, {across->Surface.Max.x - 10, z}};

    DrivableVehicle& car = SitAt(GetParam(), content::Raised(route[0], 0), 8);  // pulling out a little askew
    const SceneObject& object = car.Object();
    KeySteering player(*driver, route);
    float widest = 0, onKerbs = 0;
    for (float t = 0; t < 25 && !player.HasArrived(content::OnPlan(object.Position())); t += KeySteering::Frame) {
        player.Drive(object, car.Speed());
        const Vec2 at = content::OnPlan(object.Position());
        if (Distance(at, route[1]) > 15) widest = std::max(widest, std::abs(player.Off(at)));
        if (HasAWheelUpOnAKerb(car)) onKerbs += KeySteering::Frame;
    }
    EXPECT_TRUE(player.HasArrived(content::OnPlan(object.Position())));
    EXPECT_LT(onKerbs, 0.1f) << "seconds with a wheel up on the pavement: a long car may clip the kerb out of a turn";
    EXPECT_LT(widest, 4) << "the lane's middle is 4.25 m from the kerb";
}

/// The bicycle and every motorcycle in turn, on the open floor, kept at a speed by W and S as a player keeps it.
class KeySteeredTwoWheeler : public DrivingTest, public testing::WithParamInterface<VehicleList> {
protected:
    static constexpr float Frame = 1 / 60.f;
    static constexpr float FullPedal = 1000;  ///< km/h that it never reaches: W is held

    void Ride(float kmh, float seconds) {
        for (float t = 0; t < seconds; t += Frame) {
            const float speed = vehicle->Speed();
            KeySteering::Press(pedal, speed < kmh - 0.5f ? Key::W : speed > kmh + 2 ? Key::S : Key::None);
            driver->Frames(1);
        }
    }
    float HeadingNow() const { return Heading(vehicle->Object().Forward()); }

    DrivableVehicle* vehicle = nullptr;
    Key pedal = Key::None;
};
INSTANTIATE_TEST_SUITE_P(EveryModel, KeySteeredTwoWheeler, testing::ValuesIn([] {
                             std::vector<VehicleList> models{Bike};
                             std::ranges::copy(content::ModelsOf(VehicleType::Motorbike), std::back_inserter(models));
                             return models;
                         }()),
                         [](const auto& model) { return EnumName(model.param); });

TEST_P(KeySteeredTwoWheeler, HoldsItsLineWithNoKeyAndATapTurnsItAboutAsFarAsACarThenStops) {
    // Degrees of heading that a tap of A or D may bring, about what a car's does: more, and a new player tapping to
    // keep a line down a street or the pier swings from side to side and off it.
    struct Tap {
        float Kmh;
        float Seconds;
        float Least, Most;
    };
    std::vector<Tap> taps{{10, 0.5f, 4, 15}, {10, 1, 12, 30}, {20, 0.5f, 8, 25}, {20, 1, 25, 55}};
    if (GetParam() == Bike) taps.push_back({FullPedal, 0.5f, 8, 25});  // a motorcycle's top speed is for a road

    vehicle = &Spawn(GetParam(), {2.6f, 0, 0});
    GetIn(*vehicle);
    const SceneObject& object = vehicle->Object();
    Ride(20, 5);
    const Vec3 start = object.Position(), along = Normalized(Flat(object.Forward()));
    Ride(20, 10);
    EXPECT_LT(std::abs(Dot(Flat(object.Position() - start), Cross(along, Axis::Up))), 0.3f)
        << "metres off its line after 10 s with no key";

    Key steering = Key::None;
    for (const Tap& tap : taps) {
        Ride(tap.Kmh, tap.Kmh == FullPedal ? 8 : 4);
        const float before = HeadingNow();
        KeySteering::Press(steering, tap.Seconds < 1 ? Key::D : Key::A);
        Ride(tap.Kmh, tap.Seconds);
        KeySteering::Press(steering, Key::None);
        const float released = HeadingNow();
        Ride(tap.Kmh, 0.5f);
        const float settled = HeadingNow();
        Ride(tap.Kmh, 1.5f);
        const std::string row = fmt::format("a {} s tap at {:.0f} km/h", tap.Seconds, vehicle->Speed());
        EXPECT_THAT(std::abs(DeltaAngle(before, released)),
                    testing::AllOf(testing::Ge(tap.Least), testing::Le(tap.Most)))
            << row;
        EXPECT_LT(std::abs(DeltaAngle(released, HeadingNow())), 8) << row << ": degrees on after it was let go";
        EXPECT_LT(std::abs(DeltaAngle(settled, HeadingNow())), 1) << row << ": still turning half a second on";
    }
    KeySteering::Press(pedal, Key::None);
}

/// Where a street runs straight on at the edge of the town: the open side of its last crossing, and the middle of the
/// lane that leads out there.
struct StreetEnd {
    content::Compass Out;
    Vec2 Mouth;
    Vec2 Lane;
};

std::vector<StreetEnd> StreetEnds() {
    const content::CityPlan& plan = content::CityPlan::Get();
    std::vector<StreetEnd> ends;
    for (size_t index = 0; index < plan.Crossings.size(); ++index) {
        const content::Crossing& crossing = plan.Crossings[index];
        for (const content::Compass out : content::AllSides) {
            const content::Compass in = content::Turned(out, 2);
            const Vec2 mouth = crossing.Surface.Middle(out);
            if (crossing.Arms[size_t(out)] || !crossing.Arms[size_t(in)] || plan.Town.Contains(mouth + Towards(out)))
                continue;
            const auto street = std::ranges::find_if(plan.Streets, [&](const content::Street& each) {
                return (each.From == index || each.To == index) && (each.Direction == out || each.Direction == in);
            });
            const Vec2 right = Towards(content::Turned(out, 1));
            ends.push_back(
                {out, mouth, crossing.Surface.Centre() + right * (street->Spacer + content::CityPlan::LaneWidth / 2)});
        }
    }
    return ends;
}

/// Whether it stands on the promenade or the quay, clear of the water.
testing::AssertionResult IsOnLand(const DrivableVehicle& car) {
    const content::CityPlan& plan = content::CityPlan::Get();
    const Vec3 position = car.Object().Position();
    const Vec2 at = content::OnPlan(position);
    if (!car.IsSinking() && position.y > 0 && (plan.Promenade.Contains(at) || plan.Quay.Contains(at)))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << fmt::format("at {:.1f} {:.1f} {:.1f}", position.x, position.y, position.z);
}

TEST_F(DrivingInStreets, HeldStraightOnWhereAStreetMeetsTheShoreACarStopsOnLandAndOneOnFootWalksOnIntoTheSea) {
    // The parked car a new player takes at the start, on the avenue that runs south to the pier.
    const content::Spot parked = Plan().NearestSpot(content::SpotKind::Parking, {-7, 0, -205});
    driver->Go(parked.At({2.5f, content::CityPlan::PavementLevel, 0}), parked.Heading);
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->CanClick("GetInButton"); }, 6));
    driver->TapKey(Key::F);
    ASSERT_TRUE(driver->WaitUntil([this] { return driver->CanClick("GetOutButton"); }, 8));
    DrivableVehicle& first = *Interactions().LastDrivableVehicle;
    Hold(
        Key::W, [] { return false; }, 10);
    EXPECT_TRUE(IsOnLand(first));
    GetOutAndScrap();

    // The fastest car and the heaviest, down the lane of every street that ends at the shore or the quay, and on
    // along the ring road past each of its corners.
    const std::vector<StreetEnd> ends = StreetEnds();
    EXPECT_EQ(ends.size(), 31u);
    for (const VehicleList model : {RateSpacer, Hammster}) {
        for (const StreetEnd& end : ends) {
            SCOPED_TRACE(fmt::format("{} out at {:.0f} {:.0f}", EnumName(model), end.Mouth.x, end.Mouth.y));
            DrivableVehicle& car =
                SitAt(model, content::Raised(end.Lane - Towards(end.Out) * 70.f, 0), content::HeadingOf(end.Out));
            Hold(
                Key::W, [&] { return car.IsSinking(); }, 10);
            EXPECT_TRUE(IsOnLand(car));
            GetOutAndScrap();
        }
    }

    // On foot, between the two posts nearest to the lane and clear of the pier, and on over the sand into the sea, or
    // over the quay's edge.
    std::vector<Vec2> posts;
    for (const content::Fixture& fixture : Plan().Fixtures)
        if (fixture.Kind == content::FixtureKind::Bollard) posts.push_back(content::OnPlan(fixture.Where.Position));
    for (const StreetEnd& end : ends) {
        SCOPED_TRACE(fmt::format("on foot out at {:.0f} {:.0f}", end.Mouth.x, end.Mouth.y));
        const Vec2 out = Towards(end.Out);
        auto ahead = posts | std::views::filter([&](Vec2 post) {
                         const Vec2 offset = post - end.Lane;
                         return Dot(offset, out) > 0 && Distance(offset, out * Dot(offset, out)) < 6 &&
                                !Plan().Pier.Inset(-1.5f).Contains(post + out);
                     });
        const auto byDistance = [](Vec2 from) { return [from](Vec2 post) { return Distance(post, from); }; };
        ASSERT_FALSE(std::ranges::empty(ahead));
        const Vec2 first = std::ranges::min(ahead, {}, byDistance(end.Lane));
        auto others = ahead | std::views::filter([&](Vec2 post) { return post != first; });
        const Vec2 gap = (first + std::ranges::min(others, {}, byDistance(first))) / 2.f;
        // The row stands half a metre in from the quay's edge, and a freighter lies along part of it.
        const bool onQuay = Plan().Quay.Contains(gap);
        // Twice, since one put ashore straight out of the water is still swimming in the first frames.
        for (int i = 0; i < 2; ++i) {
            driver->Go(content::Raised(gap - out * 5.f, content::CityPlan::PavementLevel), content::HeadingOf(end.Out));
            driver->Wait(1);
        }
        EXPECT_TRUE(Hold(
            Key::W, [&] { return Hero().IsSwiming || (onQuay && Dot(content::OnPlan(Position()) - gap, out) > 0.8f); },
            40))
            << fmt::format("stopped at {:.1f} {:.1f} {:.1f}", Position().x, Position().y, Position().z);
    }
}

TEST_F(DrivingInStreets, OneBlowAtTownSpeedsCostsACarItsImpactOnceWhateverItHits) {
    // Square on from the carriageway, as a new player hits the first thing he steers into.
    struct Target {
        std::string name;
        Vec3 face;
        Vec3 ahead;
    };
    const LayerMask solids = Layer::Tangible & ~MaskOf({Layer::Character});
    const auto isRoad = [](Vec3 at) {
        const auto ground = Physics::Raycast(WithY(at, 5), Axis::Down, 10, MaskOf({Layer::Terrain}), Triggers::Ignore);
        return ground && ground->Point.y < 0.05f;
    };
    // What stands at `foot` (or, for a wall, the first face beyond it), with 16 m of road before it.
    const auto approach = [&](Vec3 foot, int layer, bool isWall) -> std::optional<Target> {
        driver->Go(foot);
        driver->Wait(1);  // for the sectors round him
        for (float heading = 0; heading < 360; heading += 90) {
            const Vec3 back = DirectionOfHeading(heading);
            if (!isRoad(foot + back * 10.f) || !isRoad(foot + back * 16.f)) continue;
            const Vec3 from = WithY(foot + back * 16.f, 0.8f);
            const auto hit = Physics::Raycast(from, -back, isWall ? 40.f : 17.f, solids, Triggers::Ignore);
            if (!hit || hit->Object->Layer() != layer) continue;
            if (isWall ? hit->Distance < 17 : Distance(content::OnPlan(hit->Point), content::OnPlan(foot)) > 0.8f)
                continue;
            const Vec3 right = Cross(Axis::Up, -back);
            const auto isClear = [&](float side) {
                const auto beside =
                    Physics::Raycast(from + right * side, -back, hit->Distance, solids, Triggers::Ignore);
                return !beside || beside->Distance > hit->Distance - 0.6f;
            };
            if (isClear(-1) && isClear(1)) return Target{"", WithY(hit->Point, 0), -back};
        }
        return {};
    };
    std::vector<Target> targets;
    const auto first = [&](const char* name, const std::vector<Vec3>& feet, int layer, bool isWall = false) {
        for (const Vec3 foot : feet) {
            if (auto target = approach(foot, layer, isWall)) {
                targets.push_back({name, target->face, target->ahead});
                return;
            }
        }
        ADD_FAILURE() << "no " << name << " with room to drive at it";
    };
    const auto feet = [](const auto& things, auto foot) {
        std::vector<Vec3> all;
        for (const auto& thing : things) {
            if (const std::optional<Vec3> at = foot(thing)) all.push_back(*at);
        }
        return all;
    };
    const auto fixtures = [&](content::FixtureKind kind) {
        return feet(Plan().Fixtures, [kind](const content::Fixture& fixture) {
            return fixture.Kind == kind ? std::optional(fixture.Where.Position) : std::nullopt;
        });
    };
    first("a lamp post", fixtures(content::FixtureKind::Lamp), Layer::SimpleStaticObject);
    first("a signal post", feet(Plan().Signals, [](const auto& signal) { return std::optional(signal.Post.Position); }),
          Layer::SimpleStaticObject);
    first("a tree", fixtures(content::FixtureKind::Tree), Layer::SimpleStaticObject);
    first(
        "a wall",
        feet(Plan().Spots(content::SpotKind::Pavement), [](const auto& spot) { return std::optional(spot.Position); }),
        Layer::ComplexStaticObject, true);

    for (const auto& [name, face, ahead] : targets) {
        for (const float kmh : {30.f, 50.f, 80.f}) {
            SCOPED_TRACE(fmt::format("{} at {} km/h", name, kmh));
            const float nose = content::VehicleTemplate(Pregunta)->VehicleSpecificPrefab->MaxLength / 2;
            DrivableVehicle& car = SitAt(Pregunta, face - ahead * (nose + 3), Heading(ahead));
            VehicleStatus& status = *car.GetVehicleStatus();
            std::vector<float> losses;
            Tracked listener;
            status.DamageEvent.Add(&listener, [&](float damage, Ref<HitEntity>) { losses.push_back(damage); });
            car.MainRigidbody()->SetVelocity(ahead * (kmh / 3.6f));
            float met = 0;            // m/s
            driver->KeyDown(Key::W);  // and on against it once it has stopped
            for (int frame = 0; frame < 180; ++frame) {
                if (losses.empty()) met = car.MainRigidbody()->Speed();
                driver->Frames(1);
            }
            driver->KeyUp(Key::W);
            ASSERT_EQ(losses.size(), 1u);
            EXPECT_NEAR(losses[0], car.DamagePerSpeed * met, 0.1f * car.DamagePerSpeed * met);
            EXPECT_EQ(status.CurrentSmokeState(), SmokeState::None) << "smoking after one blow";
            GetOutAndScrap();
        }
    }
}

TEST_F(DrivingInStreets, ADamagedEngineSmokesWhereTheDriverSeesItAtSpeed) {
    // The column stays where it rose, so that at speed it is left behind the camera; something of it must ride on.
    const Vec3 kerb = ClearKerb(60);
    for (const auto& [health, stage] : {std::pair{0.7f, SmokeState::Low}, std::pair{0.5f, SmokeState::Medium}}) {
        SCOPED_TRACE(EnumName(stage));
        DrivableVehicle& car = SitAt(Pregunta, kerb - Vec3(4.5f, 0, 60), 0);
        ASSERT_TRUE(Hold(
            Key::W, [&] { return car.Speed() > 60; }, 8));
        VehicleStatus& status = *car.GetVehicleStatus();
        status.OnHit(DamageType::Collision, {}, status.Health.Max * (1 - health), car.Object().Position());
        ASSERT_EQ(status.CurrentSmokeState(), stage);
        Hold(
            Key::W, [] { return false; }, 1.2f);
        ASSERT_GT(car.Speed(), 55);
        const Vec3 bonnet = status.SmokePoint->Position();
        // Over the car, rather than strung out along the road behind it.
        const auto ridesOn = [&](const Ref<Particles>& layer) {
            const Bounds seen = layer->WorldBounds();
            return layer->Count() > 5 && std::max(seen.Size().x, seen.Size().z) < 5 &&
                   Distance(Flat(seen.Center()), Flat(bonnet)) < 2;
        };
        EXPECT_TRUE(std::ranges::any_of(status.SmokePoint->FindAllBelow<Particles>(), ridesOn));
        GetOutAndScrap();
    }
}

/// How much of the picture a car's smoke and fire change, by comparing the frame with one drawn without them.
struct SmokeInView {
    float Tinted = 0;   ///< of the view: what they change at all, as a warning must
    float Covered = 0;  ///< of the view: what they hide, more than half of its colour lost
};

SmokeInView MeasureSmoke(const VehicleStatus& status) {
    const Texture with = Graphics::Capture();
    const std::vector<Ref<Particles>> effects = status.SmokePoint->FindAllBelow<Particles>();
    for (const Ref<Particles>& layer : effects) layer->Object().SetLayer(Layer::Map);  // which the camera leaves out
    const Texture without = Graphics::Capture();
    for (const Ref<Particles>& layer : effects) layer->Object().SetLayer(Layer::Default);
    int tinted = 0, covered = 0;
    for (size_t at = 0; at < with.Pixels().size(); ++at) {
        const Color a = Unpack(with.Pixels()[at]), b = Unpack(without.Pixels()[at]);
        const float change = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
        const float behind = std::max({b.r, b.g, b.b, 0.1f});
        tinted += change > 0.04f;
        covered += change > 0.5f * behind;
    }
    const float all = static_cast<float>(with.Pixels().size());
    return {static_cast<float>(tinted) / all, static_cast<float>(covered) / all};
}

TEST_F(DrivingInStreets, ADamagedEnginesSmokeWarnsWithoutHidingTheStreet) {
    // His own car, driven at town speed and then standing, and a slower car in the street beside him that he overtakes.
    const Vec3 kerb = ClearKerb(70);
    constexpr float TownSpeed = 50;  // km/h
    const auto damage = [](DrivableVehicle& car, float health) -> VehicleStatus& {
        VehicleStatus& status = *car.GetVehicleStatus();
        status.OnHit(DamageType::Collision, {}, status.Health.Max * (1 - health), car.Object().Position());
        return status;
    };
    // At town speed, or rolling once the fire has stopped the engine.
    const auto drive = [&](DrivableVehicle& car, const std::function<bool()>& until, float seconds,
                           const std::function<void()>& each) {
        for (const float end = Time::Now() + seconds; Time::Now() < end && !until();) {
            if (car.Speed() < TownSpeed) driver->KeyDown(Key::W);
            driver->Frames(1);
            driver->KeyUp(Key::W);
            each();
        }
    };
    const auto keep = [](SmokeInView& most, SmokeInView now) {
        most = {std::max(most.Tinted, now.Tinted), std::max(most.Covered, now.Covered)};
    };
    for (const auto& [health, stage] : {std::pair{0.7f, SmokeState::Low}, std::pair{0.4f, SmokeState::Medium},
                                        std::pair{0.2f, SmokeState::Critical}}) {
        SCOPED_TRACE(EnumName(stage));
        SmokeInView driving, standing, overtaking;
        {
            DrivableVehicle& car = SitAt(Pregunta, kerb - Vec3(4.5f, 0, 70), 0);
            ASSERT_TRUE(Hold(
                Key::W, [&] { return car.Speed() > TownSpeed; }, 8));
            const VehicleStatus& own = damage(car, health);
            ASSERT_EQ(own.CurrentSmokeState(), stage);
            int frame = 0;
            drive(
                car, [] { return false; }, 1, [] {});
            drive(
                car, [] { return false; }, 1,
                [&] {
                    if (++frame % 2 == 0) keep(driving, MeasureSmoke(own));
                });
            Hold(
                Key::S, [&] { return car.Speed() < 1; }, 8);
            driver->Wait(2.5f);
            for (int look = 0; look < 4; ++look) {
                driver->Wait(0.25f);
                keep(standing, MeasureSmoke(own));
            }
            GetOutAndScrap();
        }
        {
            DrivableVehicle& car = SitAt(Pregunta, kerb - Vec3(4.5f, 0, 70), 0);
            DrivableVehicle& slower =
                *Pool().GetFromPool(content::VehicleTemplate(Pregunta), kerb - Vec3(1.6f, 0, 55), Euler(0, 0, 0));
            const VehicleStatus& beside = damage(slower, health);
            slower.MainRigidbody()->SetKinematic();  // straight on up the street, as the traffic drives
            const Vec3 from = slower.Object().Position();
            const float start = Time::Now();
            const auto gap = [&] { return slower.Object().Position().z - car.Object().Position().z; };
            int frame = 0;
            drive(
                car, [&] { return gap() < -4; }, 12,
                [&] {
                    slower.Object().SetPose(from + Axis::Forward * ((Time::Now() - start) * TownSpeed / 2 / 3.6f), {});
                    if (gap() < 8 && ++frame % 2 == 0) keep(overtaking, MeasureSmoke(beside));
                });
            EXPECT_LT(gap(), -4) << "not overtaken";
            slower.MainRigidbody()->SetKinematic(false);
            GetOutAndScrap();
            slower.DestroyVehicle();
        }
        // Over a fifth of the view, a driver no longer sees the street ahead.
        for (const auto& [seen, how] :
             {std::pair{driving, "driving"}, std::pair{standing, "standing"}, std::pair{overtaking, "overtaking"}}) {
            EXPECT_LT(seen.Tinted, 0.2f) << how;
            EXPECT_LT(seen.Covered, 0.05f) << how;
        }
        EXPECT_GT(std::min(driving.Tinted, standing.Tinted), 0.005f) << "too faint to warn him";
    }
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

// Every turn that a route can take at every crossing, led by a job's markers as the story writes them: from his lane
// up the street, the car follows the golden line, drawn as in the game from the car to each marker in turn, and the
// band that the widest car sweeps along it is clear of lamps, signal posts, trunks and whatever else stands solid.
TEST_F(CityDriving, WhereARouteTurnsACarThatFollowsTheLineMeetsNothingSolid) {
    using namespace content;
    constexpr float HalfWidth = 1.1f;  // metres, of the widest car
    constexpr float Step = 1;
    constexpr float Before = 40;  // metres from the crossing's middle, where he comes up the street
    constexpr LayerMask Solids =
        MaskOf({Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::SmallDynamic, Layer::Roof});
    const CityPlan& plan = CityPlan::Get();
    SceneObject& container = SceneObject::Create("Corners");
    Script script(*GameEventManager::Instance(), container);

    const auto streetOut = [&](size_t crossing, Compass arm) -> const Street* {
        const auto found = std::ranges::find_if(plan.Streets, [&](const Street& street) {
            return (street.From == crossing && street.Direction == arm) ||
                   (street.To == crossing && Turned(street.Direction, 2) == arm);
        });
        return found == plan.Streets.end() ? nullptr : &*found;
    };
    const auto middle = [&](size_t crossing) { return plan.Crossings[crossing].Surface.Centre(); };
    const auto toTheRightOf = [](Vec2 way) { return Vec2(way.y, -way.x); };

    int turns = 0;
    std::vector<std::string> met;
    for (size_t crossing = 0; crossing < plan.Crossings.size(); ++crossing) {
        for (const Compass in : AllSides) {
            const Street* comingUp = streetOut(crossing, in);
            if (!comingUp) continue;
            const Vec2 way = -Towards(in);
            for (const int quarter : {1, -1}) {
                const Compass out = Turned(in, quarter);
                const Street* goingOn = streetOut(crossing, out);
                if (!goingOn) continue;
                ++turns;
                const size_t from = comingUp->From == crossing ? comingUp->To : comingUp->From;
                const size_t to = goingOn->From == crossing ? goingOn->To : goingOn->From;
                const bool right = Dot(Towards(out), toTheRightOf(way)) > 0;
                const std::string turn = fmt::format("turning {} at ({}, {}) from the {}", right ? "right" : "left",
                                                     middle(crossing).x, middle(crossing).y, EnumName(in));

                script.Quest(turn, {}).Steal("Take a car").Route("Turn", {middle(from), middle(crossing), middle(to)});
                std::vector<std::pair<Vec2, float>> markers;  // where, and how near he comes before the next
                for (const auto& node : container.Children().back()->FindAllBelow<DriveToPointTaskNode>()) {
                    const Vec2 at = OnPlan(node->Object().Position());
                    if (!markers.empty() && Distance(at, middle(to)) < 0.1f) break;
                    // From the one across the street that he comes by, short of the crossing.
                    if (!markers.empty() || Distance(at, middle(crossing)) < CityPlan::LaneWidth * 4)
                        markers.emplace_back(at, node->PointRadius);
                }
                ASSERT_GE(markers.size(), 2u) << turn;

                std::set<const Collider*> seen;
                Vec3 at = Raised(
                    middle(crossing) - way * Before + toTheRightOf(way) * (comingUp->Spacer + CityPlan::LaneWidth / 2),
                    0);
                const auto sweep = [&](Vec3 a, Vec3 b) {
                    const Vec3 leg = Flat(b - a);
                    if (Length(leg) < 0.01f) return;
                    const Vec3 centre = (a + b) / 2.0f + Vec3(0, 1, 0);  // from 0.4 m up to the roof
                    for (const auto& solid : Physics::OverlapBox(centre, {HalfWidth, 0.6f, Length(leg) / 2},
                                                                 Euler(0, Heading(leg), 0), Solids, Triggers::Ignore)) {
                        if (!seen.insert(solid.Get()).second) continue;
                        const Vec3 where = solid->WorldBounds().Center();
                        const Vec3 size = solid->WorldBounds().Size();
                        met.push_back(
                            fmt::format("{}: {} {:.1f} x {:.1f} at ({:.1f}, {:.1f}), the car at ({:.1f}, {:.1f})", turn,
                                        solid->Object().Children().empty() ? solid->Object().Name
                                                                           : solid->Object().Children().front()->Name,
                                        size.x, size.z, where.x, where.z, a.x, a.z));
                    }
                };
                for (const auto& [marker, reach] : markers) {
                    const Vec3 target = Raised(marker, 0);
                    for (int steps = 0; Distance(OnPlan(at), marker) > reach && steps < 200; ++steps) {
                        std::vector<Vec3> line = PlayerPath::Line(at, target, true);
                        line.front() = at;
                        float left = Step;
                        for (size_t i = 1; i < line.size() && left > 0; ++i) {
                            const float leg = Distance(line[i - 1], line[i]);
                            const Vec3 end = leg > left ? MoveTowards(line[i - 1], line[i], left) : line[i];
                            sweep(line[i - 1], end);
                            at = end;
                            left -= leg;
                        }
                    }
                    EXPECT_LE(Distance(OnPlan(at), marker), reach) << turn << ": the line leads elsewhere";
                }
            }
        }
    }
    // Each quest written put up a mark of its own among the map's.
    for (const auto& quest : container.FindAllBelow<QwestNode>(Search::IncludeOff)) quest->MMMark->Destroy();
    container.Destroy();
    EXPECT_GT(turns, 150);
    std::string list;
    for (const std::string& one : met | std::views::take(40)) list += one + "\n";
    EXPECT_TRUE(met.empty()) << met.size() << " in the way, among them:\n" << list;
}

// As he drives into a job's ring, the next comes up outside it, unless it lies straight on along the way that he came.
// Where the way turns, one that came up inside it, off to the side in the street that the way turns into, was taken
// for the same ring, moved: it seemed to have stood there all along, where he had not driven, and he drove on past it.
TEST_F(CityDriving, TheRingThatComesUpAsHeDrivesIntoOneStandsClearOfIt) {
    // Degrees between the way to a marker and the way on from it, at most, that are straight on; and metres to the side
    // of the way to it, at most, that are up one street.
    constexpr float Bend = 20, OneStreet = 8;
    int pairs = 0;
    for (const Qwest* job : GameEventManager::Instance()->AllQwests()) {
        std::set<const BaseTask*> seen;
        std::vector<Vec2> points;
        std::vector<float> reaches;
        for (const BaseTask* task = job->TasksList.front(); task && seen.insert(task).second; task = task->NextTask) {
            const auto* point = dynamic_cast<const VehiclePointTask*>(task);
            if (!point) continue;
            points.push_back(content::OnPlan(point->PointPosition));
            reaches.push_back(point->PointRadius);
        }
        for (size_t i = 1; i < points.size(); ++i) {
            const Vec2 reached = points[i - 1], next = points[i];
            if (i > 1) {
                const Vec2 to = reached - points[i - 2];
                if (Angle(content::Raised(to, 0), content::Raised(next - reached, 0)) < Bend) continue;
                // Come to from a crossing further along another street, round by either, and so over the crossing.
                if (std::min(std::abs(to.x), std::abs(to.y)) > OneStreet) continue;
            }
            ++pairs;
            EXPECT_GT(Distance(reached, next), reaches[i - 1])
                << job->Name << ": the marker at (" << next.x << ", " << next.y << ") comes up inside the ring of "
                << reaches[i - 1] << " m at (" << reached.x << ", " << reached.y << ")";
        }
    }
    EXPECT_GT(pairs, 20);
}

// Every drive job, from where its vehicle waits to its end: at each metre of the way, the golden line that the game
// draws for him from the car to the marker of the moment runs along the carriageway, half a car's width clear of the
// kerbs and of anything solid. Only the way to an end off the street (the garage's yard) may cross a pavement. And a
// car that passes a marker wide is not led back to it.
TEST_F(CityDriving, TheLineOfEveryDriveJobKeepsACarOffThePavementsAndClearOfWhatStands) {
    using namespace content;
    constexpr float HalfWidth = 1.1f;  // metres, of the widest car
    constexpr float Step = 1, Sample = 0.5f;
    constexpr LayerMask Solids = MaskOf({Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::Roof});
    const CityPlan& plan = CityPlan::Get();
    const auto onTheRoad = [&](Vec2 point) {
        const auto inACutCorner = [&](const Block& block) {
            if (!block.Kerb.Contains(point)) return false;
            const Vec2 in = glm::min(point - block.Kerb.Min, block.Kerb.Max - point);
            return in.x + in.y < CityPlan::CornerCut;
        };
        return std::ranges::any_of(plan.Streets, [&](const Street& one) { return one.Surface.Contains(point); }) ||
               std::ranges::any_of(plan.Crossings, [&](const Crossing& one) { return one.Surface.Contains(point); }) ||
               std::ranges::any_of(plan.Blocks, inACutCorner);
    };
    const auto clearOfTheKerb = [&](Vec2 point) {
        for (int i = 0; i < 8; ++i) {
            const float angle = i * 45 * DegToRad;
            if (!onTheRoad(point + Vec2(std::cos(angle), std::sin(angle)) * HalfWidth)) return false;
        }
        return true;
    };
    const auto onAStrip = [&](Vec2 point) {
        return std::ranges::any_of(plan.Streets, [&](const Street& one) {
            const Vec2 across = one.Direction == Compass::North ? Vec2(1, 0) : Vec2(0, 1);
            return one.IsAvenue && one.Surface.Contains(point) &&
                   std::abs(Dot(point - one.Surface.Centre(), across)) < one.Spacer;
        });
    };
    const auto inACrossing = [&](const VehiclePointTask& marker) {
        return std::ranges::any_of(
            plan.Crossings, [&](const Crossing& one) { return one.Surface.Contains(OnPlan(marker.PointPosition)); });
    };
    // Each job, and where its vehicle waits.
    const std::pair<const char*, Spot> jobs[] = {
        {"Test drive", Kerb(7, -124)},
        {"Borrowed wheels", Kerb(-25, -85)},
        {"The meter is running", Kerb(-86, -115)},
        {"Round the towers", Kerb(-53, -95)},
        {"Seafront sprint", Kerb(-262, -244)},
    };
    std::vector<std::string> faults;
    for (const auto& [title, parked] : jobs) {
        const auto job =
            std::ranges::find(GameEventManager::Instance()->AllQwests(), std::string_view(title), &Qwest::Name);
        ASSERT_NE(job, GameEventManager::Instance()->AllQwests().end()) << title;
        std::vector<const VehiclePointTask*> markers;
        const BaseTask* task = (*job)->TasksList.front();
        while (task && !dynamic_cast<const VehiclePointTask*>(task)) task = task->NextTask;
        for (; task; task = task->NextTask) {
            const auto* marker = dynamic_cast<const VehiclePointTask*>(task);
            if (!marker || std::ranges::count(markers, marker)) break;  // the end, or round again on a lap
            markers.push_back(marker);
        }
        ASSERT_GE(markers.size(), 2u) << title;

        std::map<std::string, std::string> met;  // each place once, with where the car first saw it
        Vec3 at = parked.Position;
        Vec2 cameFrom = OnPlan(parked.Position);
        for (size_t m = 0; m < markers.size(); ++m) {
            const VehiclePointTask* marker = markers[m];
            // One that he passes wide is behind him done, as soon as his side comes within it: one in a crossing or
            // in his lane out of a turn even as he passes it along the pavement beside it or across it, and the one
            // that leads him into a turn as long as he is on the carriageway. But for the end, and for one by a
            // driveway, which leads him straight in off the street.
            const bool leadsOn =
                m + 1 < markers.size() && (inACrossing(*marker) || onTheRoad(OnPlan(markers[m + 1]->PointPosition)));
            const Vec2 here = OnPlan(marker->PointPosition), way = here - cameFrom;
            // Round the corner from the one before it, which stands in or short of the crossing.
            const bool intoATurn =
                !inACrossing(*marker) && m > 0 &&
                (inACrossing(*markers[m - 1]) || std::min(std::abs(way.x), std::abs(way.y)) > CityPlan::LaneWidth);
            cameFrom = here;
            const Vec2 across = std::abs(way.x) > std::abs(way.y) ? Vec2(0, 1) : Vec2(1, 0);
            for (const float side : {1.f, -1.f}) {
                if (!leadsOn) break;
                float toTheKerb = 0;
                const auto onHisSide = [&](Vec2 point) { return onTheRoad(point) && !(intoATurn && onAStrip(point)); };
                while (toTheKerb < 20 && onHisSide(here + across * side * toTheKerb)) toTheKerb += 0.05f;
                // His near side, with his middle on the kerb or the avenue's strip, or with his far side against
                // the wall.
                const float wide = toTheKerb + (intoATurn ? 0 : CityPlan::PavementWidth - HalfWidth) - HalfWidth;
                if (toTheKerb < 20 && wide > marker->PointRadius)
                    met.try_emplace(
                        fmt::format("{}: the marker at ({:.0f}, {:.0f})", title, here.x, here.y),
                        fmt::format("{}: the marker at ({:.0f}, {:.0f}) is not reached {:.1f} m to one side", title,
                                    here.x, here.y, wide));
            }
            if (!onTheRoad(here)) break;  // ahead of the driveway
            const bool endsOffTheStreet = !onTheRoad(OnPlan(marker->PointPosition));
            for (int steps = 0; Distance(OnPlan(at), OnPlan(marker->PointPosition)) > marker->PointRadius; ++steps) {
                ASSERT_LT(steps, 400) << title << ": the line leads elsewhere, at (" << at.x << ", " << at.z
                                      << ") for the marker at (" << marker->PointPosition.x << ", "
                                      << marker->PointPosition.z << ")";
                const std::vector<Vec3> line = PlayerPath::Line(at, marker->PointPosition, true);
                const auto tell = [&](const char* what, Vec3 point) {
                    const std::string place = fmt::format("{}: {} at ({:.0f}, {:.0f})", title, what,
                                                          std::round(point.x / 2) * 2, std::round(point.z / 2) * 2);
                    met.try_emplace(place, fmt::format("{}, the car at ({:.0f}, {:.0f})", place, at.x, at.z));
                };
                for (size_t i = 1; i < line.size(); ++i) {
                    const Vec3 leg = Flat(line[i] - line[i - 1]);
                    for (float along = 0; along < Length(leg); along += Sample) {
                        const Vec3 point = line[i - 1] + Normalized(leg) * along;
                        // The car stands where it waits, at the kerb, and leaves the street for the garage's yard.
                        if (endsOffTheStreet || Distance(point, parked.Position) < 4) continue;
                        if (!onTheRoad(OnPlan(point)))
                            tell("over a pavement", point);
                        else if (!clearOfTheKerb(OnPlan(point)))
                            tell("by the kerb", point);
                        for (const auto& solid :
                             Physics::OverlapBox(WithY(point, 1), {HalfWidth, 0.6f, Sample / 2},
                                                 Euler(0, Heading(leg), 0), Solids, Triggers::Ignore))
                            tell(solid->Object().Name.c_str(), point);
                    }
                }
                at = MoveTowards(line[0], line.size() > 1 ? line[1] : line[0], Step);
                if (line.size() > 1 && Distance(line[0], line[1]) < Step) at = line[1];
            }
        }
        for (const auto& [place, told] : met) faults.push_back(told);
    }
    std::string list;
    for (const std::string& one : faults | std::views::take(200)) list += one + "\n";
    EXPECT_TRUE(faults.empty()) << faults.size() << " places:\n" << list;
}

/// Follows a job's golden line as a new player does: A or D while the line some way ahead looks off to one side,
/// slowing where it turns, and stopping at its end; he sees it all a moment late. A careful one also slows where the
/// line ends at a marker, in case the way turns there; one who holds W keeps on at cruising speed until the line
/// itself shows him a turn, and then brakes with S for it, or only lets go of W.
class LineFollower {
public:
    static constexpr float Frame = KeySteering::Frame;
    enum class Way { Careful, HoldsW, LetsGoOfW };

    LineFollower(float reaction, Way way)
        : reaction(reaction), slowsAtMarkers(way == Way::Careful), brakes(way != Way::LetsGoOfW) {}
    ~LineFollower() { Release(); }

    void Release() {
        KeySteering::Press(steering, Key::None);
        KeySteering::Press(pedal, Key::None);
    }
    bool IsPressing(Key key) const { return steering == key || pedal == key; }

    /// One frame of him at the wheel; his next frame is for the caller to run.
    void Drive(const SceneObject& car, float kmh, const std::vector<Vec3>& points, bool stopsAtTheEnd) {
        const Vec2 facing = content::OnPlan(car.Forward());
        const float swing = seen.empty() ? 0 : KeySteering::SignedAngle(seen.back().facing, facing) / Frame;
        std::vector<Vec2> line{content::OnPlan(car.Position())};
        for (size_t i = 1; i < points.size(); ++i) line.push_back(content::OnPlan(points[i]));
        const float left = Length(line);
        const float turn = slowsAtMarkers ? std::min(TurnAhead(line), left) : TurnAhead(line);
        const float wanted = stopsAtTheEnd    ? (left < Stopping  ? 0
                                                 : left < Slowing ? Careful
                                                                  : Cruise)
                             : turn < Slowing ? Careful
                                              : Cruise;
        seen.push_back({line.front(), facing, Along(line, KeySteering::LookAhead), wanted, swing});
        if (static_cast<float>(seen.size()) > reaction / Frame) seen.pop_front();

        const Sight& sight = seen.front();
        const Vec2 to = sight.target - sight.where;
        // One who keeps on at speed lets the key go as he sees the car swing round to the line.
        const float off = KeySteering::SignedAngle(sight.facing, to);
        KeySteering::Press(steering, KeySteering::SteeringKey(off, slowsAtMarkers ? 0 : sight.swing, reaction));
        const float kept = std::abs(off) > Turning ? std::min(sight.wanted, Careful) : sight.wanted;
        if (kept == 0) {
            KeySteering::Press(pedal, kmh > 1 ? Key::S : Key::None);
        } else if (!brakes) {
            KeySteering::Press(pedal, kmh < kept - 3 ? Key::W : Key::None);
        } else {
            KeySteering::Press(pedal, kmh < kept - 3 ? Key::W : kmh > kept + 8 ? Key::S : Key::None);
        }
    }

private:
    static constexpr float Cruise = 60, Careful = 25;    ///< km/h
    static constexpr float Slowing = 30, Stopping = 10;  ///< metres before a turn, or before the end where he stops
    static constexpr float Turning = 20;                 ///< degrees off the way ahead: he is not out of the turn yet
    struct Sight {
        Vec2 where, facing, target;
        float wanted;
        float swing;  ///< degrees a second to the left
    };

    static float Length(const std::vector<Vec2>& line) {
        float metres = 0;
        for (size_t i = 1; i < line.size(); ++i) metres += Distance(line[i - 1], line[i]);
        return metres;
    }
    static Vec2 Along(const std::vector<Vec2>& line, float metres) {
        for (size_t i = 1; i < line.size(); ++i) {
            const float leg = Distance(line[i - 1], line[i]);
            if (metres <= leg && leg > 0) return line[i - 1] + (line[i] - line[i - 1]) * (metres / leg);
            metres -= leg;
        }
        return line.back();
    }
    /// Metres to the first corner that he would call a turn.
    static float TurnAhead(const std::vector<Vec2>& line) {
        constexpr float Sharp = 30;  // degrees
        float metres = 0;
        for (size_t i = 2; i < line.size(); ++i) {
            metres += Distance(line[i - 2], line[i - 1]);
            const Vec2 in = Normalized(line[i - 1] - line[i - 2]), out = Normalized(line[i] - line[i - 1]);
            if (Dot(in, out) < std::cos(Sharp * DegToRad)) return metres;
        }
        return std::numeric_limits<float>::infinity();
    }

    float reaction;
    bool slowsAtMarkers;
    bool brakes;  ///< for a turn
    std::deque<Sight> seen;
    Key steering = Key::None, pedal = Key::None;
};

/// Bex's job, from her to the garage in the car that a new player takes, the nearest of those marked, with keys and
/// the golden line alone; and the level that ends at the same garage.
class BorrowedWheels : public QuestTest {
protected:
    struct Drive {
        bool delivered = false;
        int stops = 0;       ///< times that W held him against something
        float onKerbs = 0;   ///< seconds with a wheel up on a pavement before the garage
        float cruising = 0;  ///< the fastest that he went, km/h
    };

    Drive DriveItWithKeys(LineFollower player) { return DriveItWithKeys(TakeItOnClearStreets(), std::move(player)); }

    /// A new game in which the first job is done and Bex's is taken, with no traffic.
    Qwest& TakeItOnClearStreets() {
        QwestProfile::SetQwestStatus({{"A clean bill of health", true}});
        Restart();
        driver->Start();
        ClearTheWay();
        Qwest& job = Named("Borrowed wheels");
        Take(job);
        return job;
    }

    /// Into the job's car, on a street cleared of traffic, with its controls on the screen.
    void TakeTheWheel(Qwest& job) {
        ClearTheWay();
        Listen();
        WorkOn(*job.GetCurrentTask());
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Gas"); }, 4));
        Listen();
    }

    /// From the menu, as a player picks it; `lookingOn` sees each frame of the drive.
    Drive DriveTheLevelWithKeys(int index, LineFollower player, const std::function<void()>& lookingOn) {
        return DriveItWithKeys(OpenTheLevel(index, true), std::move(player), lookingOn);
    }

    /// From the menu, as a player picks it, to the end of its first words.
    Qwest& OpenTheLevel(int index, bool clearTheWay) {
        LevelMode::Pick(index);
        Restart();
        driver->ToMenu();
        driver->Click("Levels");
        driver->Wait(0.5f);
        Qwest* const level = BeginTheLevel(index);
        if (!level) throw std::runtime_error("the level did not begin");
        if (clearTheWay) ClearTheWay();
        Listen();
        driver->Wait(0.5f);
        EXPECT_TRUE(IsActive(*level));
        return *level;
    }

    void ClearTheWay() {
        GameEventManager::Instance()->activeAchievements.clear();  // their rewards would pause the game
        // The streets are his alone: the parked cars stay, and no traffic comes at him as he sways from his lane.
        TrafficManager& traffic = TrafficManager::Instance();
        traffic.ChangeTrafficDensity(0);
        for (const auto& vehicle : std::vector(traffic.SpawnedVehicles()))
            PoolManager::Instance().ReturnToPool(vehicle);
    }

    Drive DriveItWithKeys(Qwest& job, LineFollower player, const std::function<void()>& lookingOn = {}) {
        Listen();
        WorkOn(*job.GetCurrentTask());
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Gas"); }, 4));
        Listen();
        DrivableVehicle& car = *Interactions().LastDrivableVehicle;
        const SceneObject& object = car.Object();
        const std::vector<Vec3>& line = SceneObject::FindAllInScene<PlayerPath>().front()->lineRenderer->Points;

        Drive drive;
        float held = 0;
        constexpr float Limit = 90;  // seconds: the drive takes about 40
        for (float t = 0; t < Limit && IsActive(job); t += LineFollower::Frame) {
            const auto* delivery = dynamic_cast<const LeaveACarAtPointTask*>(job.GetCurrentTask());
            if (Time::Scale() == 0) {  // her words at the garage
                player.Release();
                Listen();
            } else if (delivery && car.Speed() < 1 && Distance(object.Position(), delivery->PointPosition) < 10) {
                player.Release();
                if (driver->CanClick("GetOutButton")) driver->TapKey(Key::F);
            } else {
                player.Drive(object, car.Speed(), line, delivery);
                drive.cruising = std::max(drive.cruising, car.Speed());
                // The garage's yard lies at the pavement's height.
                if (!delivery && HasAWheelUpOnAKerb(car)) drive.onKerbs += LineFollower::Frame;
                held = player.IsPressing(Key::W) && car.Speed() < 2 ? held + LineFollower::Frame : 0;
                if (held > 1) {  // nose in at something: he backs off and tries again
                    ++drive.stops;
                    player.Release();
                    driver->KeyDown(Key::S);
                    driver->Wait(1);
                    driver->KeyUp(Key::S);
                    held = 0;
                }
            }
            driver->Frames(1);
            if (lookingOn) lookingOn();
        }
        EXPECT_FALSE(IsActive(job)) << "still at " << job.GetQwestStatus();
        drive.delivered = QwestProfile::QwestStatus().Contains(job.Name);
        return drive;
    }
};

// He gets out on the way, of the car as it is or smoking from its bumps. The job asks for a car again, the one that he
// left is among those marked, F is offered on it, and back at its wheel he drives on to the marker that he was
// driving to: not to the route's first, which he had passed.
TEST_F(BorrowedWheels, GotOutOnTheWayHeGetsBackInAndDrivesOnToTheSameMarker) {
    for (const float health : {1.f, 0.4f}) {
        SCOPED_TRACE(fmt::format("at {} of its health", health));
        Qwest& job = TakeItOnClearStreets();
        ASSERT_NO_FATAL_FAILURE(TakeTheWheel(job));
        DrivableVehicle& car = *Interactions().LastDrivableVehicle;
        VehicleStatus& status = *car.GetVehicleStatus();
        status.OnHit(DamageType::Collision, {}, (1 - health) * status.Health.Max);
        EXPECT_EQ(status.CurrentSmokeState() != SmokeState::None, health < 1);
        const BaseTask* const first = job.GetCurrentTask();
        for (int marker = 0; marker < 3; ++marker) {
            WorkOn(*job.GetCurrentTask());
            Listen();
        }
        const BaseTask* const drivingTo = job.GetCurrentTask();
        ASSERT_TRUE(dynamic_cast<const DriveToPointTask*>(drivingTo) && drivingTo != first);

        ASSERT_TRUE(driver->WaitUntil(
            [&] {
                car.MainRigidbody()->SetVelocity({});
                return driver->CanClick("GetOutButton");
            },
            6));
        driver->TapKey(Key::F);
        const auto again = [&] { return dynamic_cast<const StealAVehicleTask*>(job.GetCurrentTask()); };
        ASSERT_TRUE(driver->WaitUntil([&] { return again() && !Interactions().inVehicle; }, 3));
        EXPECT_EQ(again()->TaskText, "Get into any car");
        const auto isMarked = [&] {
            return std::ranges::any_of(SceneObject::FindAllInScene<SearchProcessing>(), [&](const auto& search) {
                const auto* marking = dynamic_cast<const MarkingProcess*>(search->process.get());
                return marking && std::ranges::count(marking->Targets(), &car.Object(), &Ref<SceneObject>::Get) > 0;
            });
        };
        EXPECT_TRUE(driver->WaitUntil(isMarked, 1));
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 6)) << "no F on it";
        EXPECT_EQ(Interactions().LastDrivableVehicle, &car);
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([] { return Interactions().IsDrivingAVehicle(); }, 8));
        EXPECT_EQ(job.GetCurrentTask(), drivingTo) << "sent back to " << job.GetQwestStatus();
    }
}

// Driven into the ring before the garage at town speed along its front, where the yard lies open ahead, and let go of
// as her words come up, as a new player does: the car stands where they began when they end, and once it is at rest
// and he is offered the way out he hops out there, which delivers it. It rolled on out of reach of the place, and
// the job went back to asking for a car.
TEST_F(BorrowedWheels, LetGoOfAsHerWordsComeUpTheCarStandsWhereTheyBeganAndIsLeftThere) {
    constexpr float RunUp = 21;  // metres to the ring's middle, from a standstill
    for (const float heading : {0.f, 180.f}) {
        SCOPED_TRACE(fmt::format("heading {}", heading));
        Qwest& job = TakeItOnClearStreets();
        ASSERT_NO_FATAL_FAILURE(TakeTheWheel(job));
        for (int task = 0; task < 20 && !dynamic_cast<const LeaveACarAtPointTask*>(job.GetCurrentTask()); ++task) {
            WorkOn(*job.GetCurrentTask());
            Listen();
        }
        const auto* delivery = dynamic_cast<const LeaveACarAtPointTask*>(job.GetCurrentTask());
        ASSERT_TRUE(delivery) << "at " << job.GetQwestStatus();
        DrivableVehicle& car = *Interactions().LastDrivableVehicle;
        const Vec3 way = DirectionOfHeading(heading);
        car.Object().SetPose(delivery->PointPosition - way * RunUp + Axis::Up * 0.2f, Euler(0, heading, 0));
        car.MainRigidbody()->SetVelocity({});
        driver->Wait(0.5f);

        float entered = 0;  // km/h
        ASSERT_TRUE(Hold(
            Key::W,
            [&] {
                entered = std::max(entered, car.Speed());
                return Time::Scale() == 0;
            },
            6))
            << "no words";
        EXPECT_GT(entered, 20);
        EXPECT_LT(entered, 40);
        const Vec3 spoken = car.Object().Position();
        Listen();
        ASSERT_TRUE(
            driver->WaitUntil([&] { return std::abs(car.Speed()) < 0.2f && driver->CanClick("GetOutButton"); }, 10));
        EXPECT_LT(Distance(car.Object().Position(), spoken), 0.5f) << "metres rolled on";
        driver->TapKey(Key::F);
        EXPECT_TRUE(driver->WaitUntil([&] { return !IsActive(job); }, 6)) << "at " << job.GetQwestStatus();
        EXPECT_TRUE(QwestProfile::QwestStatus().Contains(job.Name));
        Listen();
    }
}

// An officer he has struck, and who wants him for it, beats him at the wheel of the job's car; the list of missions,
// opened to give it up, holds the world still until it is closed again.
TEST_F(BorrowedWheels, TheMissionsListOpenedToGiveUpHoldsTheWorldWhileAManBeatsHimInTheCar) {
    Qwest& job = TakeBexsJob();
    ASSERT_NO_FATAL_FAILURE(TakeTheWheel(job));
    DrivableVehicle& car = *Interactions().LastDrivableVehicle;
    const Template man = content::PersonTemplate(content::Role::Policeman, 0, content::Armament::Melee);
    const Vec3 beside = car.Object().Position() + car.Object().Right() * 4.f;
    HumanoidStatusNPC& brute = *PoolManager::Instance().GetFromPool<HumanoidStatusNPC>(man, beside);
    brute.OnHit(DamageType::MeleeHit, Hero(), 1);
    ASSERT_TRUE(driver->WaitUntil([&] { return Hero().Health.Current < Hero().Health.Max; }, 20)) << "he never came";

    driver->TapKey(Key::J);
    driver->Frames(1);
    const float health = Hero().Health.Current, carHealth = car.GetVehicleStatus()->Health.Current, now = Time::Now();
    const Vec3 him = brute.Object().Position(), it = car.Object().Position();
    const auto heldStill = [&] {
        EXPECT_EQ(Hero().Health.Current, health);
        EXPECT_EQ(car.GetVehicleStatus()->Health.Current, carHealth);
        EXPECT_EQ(Time::Now(), now);
        EXPECT_EQ(brute.Object().Position(), him);
        EXPECT_EQ(car.Object().Position(), it);
    };
    driver->Wait(2);
    heldStill();
    driver->Click("Give up");
    driver->Wait(2);
    EXPECT_FALSE(IsActive(job));
    EXPECT_TRUE(driver->Sees("MISSIONS"));
    heldStill();
    driver->TapKey(Key::J);
    driver->Wait(1);
    EXPECT_GT(Time::Now(), now) << "closed, the list lets the world go on";
}

// Where the line crossed a median, a pavement or the corner of a block, so did he.
TEST_F(BorrowedWheels, ANewPlayerDrivesItToTheGarageWithKeysAlongTheLine) {
    for (const float reaction : {0.3f, 0.4f}) {
        SCOPED_TRACE(fmt::format("seeing {} s late", reaction));
        const Drive drive = DriveItWithKeys(LineFollower(reaction, LineFollower::Way::Careful));
        EXPECT_TRUE(drive.delivered);
        EXPECT_EQ(drive.stops, 0) << "times that W held him against something";
        EXPECT_LT(drive.onKerbs, 1) << "seconds with a wheel up on a pavement before the garage";
    }
}

/// Players who hold W and slow only for a turn that the line shows them, as late as a new player sees it, with S or by
/// letting go of W.
const auto PlayersWhoHoldW = {std::pair{0.4f, LineFollower::Way::HoldsW}, std::pair{0.5f, LineFollower::Way::HoldsW},
                              std::pair{0.5f, LineFollower::Way::LetsGoOfW}};

std::string Called(float reaction, LineFollower::Way way) {
    return fmt::format("seeing {} s late, {}", reaction,
                       way == LineFollower::Way::HoldsW ? "braking" : "letting go of W");
}

// Each turn must show before he is in the crossing, and the car must come out of it in its lane: up the long street
// after the second turn it holds him at cruising speed, and he has only the line, which runs to the next crossing.
TEST_F(BorrowedWheels, APlayerWhoHoldsWSeesEachTurnInTimeToTakeIt) {
    for (const auto& [reaction, way] : PlayersWhoHoldW) {
        SCOPED_TRACE(Called(reaction, way));
        const Drive drive = DriveItWithKeys(LineFollower(reaction, way));
        EXPECT_TRUE(drive.delivered);
        EXPECT_GT(drive.cruising, 40) << "he held W";
        EXPECT_EQ(drive.stops, 0) << "times that W held him against something";
        EXPECT_LT(drive.onKerbs, 1) << "seconds with a wheel up on a pavement before the garage";
    }
}

// A level's car waits at the kerb with the way ahead of it clear: a new player who gets in and holds W drives off
// along the kerb and runs into nothing, nor pushes a parked car ahead of him up the street to the crossing.
TEST_F(BorrowedWheels, ALevelsCarSetsOffFromTheKerbWithNothingInTheWayAhead) {
    constexpr float Off = 25;  // metres, short of the crossing ahead
    for (const int index : {1, 3, 6}) {
        SCOPED_TRACE(fmt::format("level {}", index + 1));
        Qwest& level = OpenTheLevel(index, false);  // with the streets' traffic
        WorkOn(*level.GetCurrentTask());
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Gas"); }, 4));
        const DrivableVehicle& car = *Interactions().LastDrivableVehicle;
        const Vec3 from = car.Object().Position();
        std::vector<std::pair<Ref<DrivableVehicle>, Vec3>> parked;
        for (const Ref<DrivableVehicle>& other : SceneObject::FindAllInScene<DrivableVehicle>()) {
            const Vec3 at = other->Object().Position();
            if (!other->CurrentDriver && Distance(at, from) < 2 * Off) parked.emplace_back(other, at);
        }
        EXPECT_TRUE(Hold(
            Key::W, [&] { return Distance(car.Object().Position(), from) > Off; }, 6));
        EXPECT_GT(car.Speed(), 25) << "km/h: something held him back";
        for (const auto& [other, at] : parked)
            EXPECT_LT(Distance(other->Object().Position(), at), 0.3f) << other->Object().Name << " was pushed along";
    }
}

// The car stands 34 m before the first crossing, where the way turns right, to the near side. Holding W, he must see
// the line bend into the turn while he still has time to take it, and so at each turn after it up to the garage.
TEST_F(BorrowedWheels, InTheTestDriveThePlayerWhoHoldsWSeesTheFirstTurnInTime) {
    constexpr float Bent = 30;      // degrees to the right of the street that he comes up
    constexpr float InTime = 1.5f;  // seconds before he is in the crossing
    constexpr float Seen = 40;      // metres ahead of him
    const content::Crossing& first = *std::ranges::min_element(
        content::CityPlan::Get().Crossings, {},
        [](const content::Crossing& one) { return Distance(one.Surface.Centre(), Vec2(0, -90)); });
    for (const auto& [reaction, way] : PlayersWhoHoldW) {
        SCOPED_TRACE(Called(reaction, way));
        std::optional<float> bent, inTheCrossing;
        const Drive drive = DriveTheLevelWithKeys(1, LineFollower(reaction, way), [&] {
            const auto* path = SceneObject::FindAllInScene<PlayerPath>().front().Get();
            const std::vector<Vec3>& line = path->lineRenderer->Points;
            if (!Interactions().IsDrivingAVehicle() || line.size() < 2 || inTheCrossing) return;
            const SceneObject& car = Interactions().LastDrivableVehicle->Object();
            if (content::OnPlan(car.Position()).y >= first.Surface.Min.y) inTheCrossing = Time::Now();  // coming north
            // The line bends at the corner that it rounds: somewhere along it, it shows the street on his right.
            for (size_t i = 1; i < line.size() && !bent; ++i) {
                const Vec3 leg = Flat(line[i] - line[0]);
                if (leg.x > 0 && Angle(Axis::Forward, leg) > Bent && Length(leg) < Seen) bent = Time::Now();
            }
        });
        ASSERT_TRUE(bent && inTheCrossing);
        EXPECT_GT(*inTheCrossing - *bent, InTime) << "seconds from the line bending into the turn to the crossing";
        EXPECT_TRUE(drive.delivered);
        EXPECT_EQ(drive.stops, 0) << "times that W held him against something";
        EXPECT_LT(drive.onKerbs, 1) << "seconds with a wheel up on a pavement before the garage";
    }
}

// The last turn, off the street into the garage's yard: the yard's way in is open across the pavement along 40 m of
// the street, and the line turns him into it in the middle, not at its far end, so that a new player who sees the line
// turn as late as one does, coming up the street after the corner, still has the way in before him.
TEST_F(BorrowedWheels, ANewPlayerWhoSeesTheTurnLateStillTurnsIntoTheGaragesYard) {
    using namespace content;
    constexpr float Room = 8;  // metres of the way in still ahead of him as he leaves the street
    const CityPlan& plan = CityPlan::Get();
    const Spot street = Driveway(Landmark::Garage);
    const Plot& wayIn = std::ranges::min(
        plan.Driveways, {}, [&](const Plot& one) { return Distance(one.Centre(), OnPlan(street.Position)); });
    const Vec2 up = OnPlan(street.Rotation() * Axis::Forward);  // the way he comes up the street
    const float farEnd = std::max(Dot(wayIn.Min, up), Dot(wayIn.Max, up));
    for (const auto& [reaction, way] :
         {std::pair{0.6f, LineFollower::Way::LetsGoOfW}, std::pair{0.8f, LineFollower::Way::Careful},
          std::pair{0.9f, LineFollower::Way::HoldsW}}) {
        SCOPED_TRACE(fmt::format("seeing {} s late, {}", reaction,
                                 way == LineFollower::Way::Careful ? "careful" : Called(reaction, way)));
        Qwest& job = TakeItOnClearStreets();
        float furthest = -Infinity;  // up the street, with his middle on it
        const Drive drive = DriveItWithKeys(job, LineFollower(reaction, way), [&] {
            if (!Interactions().IsDrivingAVehicle()) return;
            const Vec2 at = OnPlan(Interactions().LastDrivableVehicle->Object().Position());
            const Vec2 off = at - OnPlan(street.Position);
            const auto onTheStreet = [&](const Street& one) { return one.Surface.Contains(at); };
            // Up the street that passes the way in, from 60 m before it.
            if (Dot(off, up) > -60 && std::abs(Dot(off, Vec2(up.y, -up.x))) < 8 &&
                std::ranges::any_of(plan.Streets, onTheStreet))
                furthest = std::max(furthest, Dot(at, up));
        });
        EXPECT_TRUE(drive.delivered);
        EXPECT_GT(farEnd - furthest, Room) << "metres of the way in ahead of him as he left the street";
    }
}

}  // namespace
}  // namespace game
