/*
 * Plays the bicycle, helicopter, tank and mechs through simulated keys and mouse in a running
 * scene, and checks the vehicle and the hero afterwards. The fixture's helpers put him in a
 * vehicle beside the start line, hold keys for a set time, turn the camera and set up something to
 * shoot at. Camera and hull are separate: the mouse turns the view, and the tests check what
 * follows it. Tests that run several vehicles in one scene destroy each and go back to the start
 * line, since the next is boarded from there.
 */
#include "content/people/People.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Wheel.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "support/DrivingTest.h"
#include "vehicles/controllers/HelicopterController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/kinds/DrivableTank.h"

namespace game {
namespace {

using enum VehicleList;

class SpecialVehicles : public DrivingTest {
protected:
    // The offset is taken from the start line. A fatal failure inside GetIn ends that helper but
    // not its caller, so a test that goes on to rely on being seated asks HasFatalFailure()
    // itself.
    DrivableVehicle& Board(VehicleList model) {
        DrivableVehicle& vehicle = Spawn(model, {2.6f, 0, 0});
        GetIn(vehicle);
        return vehicle;
    }

    // Hold stops early once its condition is true; one that is always false makes the key stay
    // down for the whole time.
    void HoldFor(Key key, float seconds) {
        Hold(
            key, [] { return false; }, seconds);
    }

    static SceneObject& View() { return CameraManager::Instance()->CameraObject(); }
    static float HeadingOf(const SceneObject& object) { return Heading(object.Forward()); }

    // A feedback loop inside the wait's condition: each poll measures the angle still left and
    // moves the mouse by at most 20 towards it, until less than 1 degree remains. With 100 to go
    // it sends 20; with 7 to go it sends 7. Running out of the 5 seconds fails nothing here, so a
    // wrong view shows up in the caller's later checks.
    void LookTowards(float heading) {
        driver->WaitUntil(
            [&] {
                const float left = DeltaAngle(HeadingOf(View()), heading);
                driver->MoveMouse({Clamp(left, -20, 20), 0});
                return std::abs(left) < 1;
            },
            5);
    }

    /// A sturdy box under the crosshair.
    static HitEntity& PlaceTarget() {
        // Placed from the camera's pose at this moment, so turn the view before calling. The hull
        // may point elsewhere.
        SceneObject& object = SceneObject::Create("Target", View().Position() + View().Forward() * 26.f);
        object.SetLayer(Layer::Character).Add<BoxCollider>(Vec3(5));
        HitEntity& target = object.Add<HitEntity>();
        // Far more health than a short burst needs to take, so a hit shows as a drop from the
        // maximum.
        target.Health.Setup(1e5f, 1e5f);
        return target;
    }
};

TEST_F(SpecialVehicles, EveryModelIsEnteredTravelsFiresAndIsLeft) {
    // The triggers are the weapons to try on each model; an empty list skips the firing loop.
    const std::pair<VehicleList, std::vector<Key>> table[] = {
        {Bike, {}},
        {Helicopter, {Key::MouseLeft, Key::MouseRight}},
        {HoneyBadger, {Key::MouseLeft}},
        {Bigfoot, {Key::MouseLeft, Key::MouseRight}},
        {Spider, {Key::MouseLeft, Key::MouseRight}},
    };
    for (const auto& [model, triggers] : table) {
        SCOPED_TRACE(EnumName(model));
        DrivableVehicle& vehicle = Board(model);
        ASSERT_FALSE(HasFatalFailure());
        const SceneObject& object = vehicle.Object();
        LookTowards(0);
        // It has to be off the ground before W can carry it forward.
        if (model == Helicopter)
            Hold(
                Key::Space, [&] { return !vehicle.OnGround; }, 4);
        EXPECT_TRUE(Hold(
            Key::W, [&] { return object.Position().z > StartLine.z + 100; }, 14));
        // Read straight after the run, before it slows. A top speed of 40 would accept 30 to 50.
        EXPECT_NEAR(vehicle.Speed(), vehicle.MaxSpeed, 0.25f * vehicle.MaxSpeed);
        // These two are braked. The hold ends as soon as the speed drops below 1, because S held
        // longer would drive them backwards.
        if (model == Bike || model == HoneyBadger)
            Hold(
                Key::S, [&] { return vehicle.Speed() < 1; }, 5);
        EXPECT_TRUE(driver->WaitUntil([&] { return std::abs(vehicle.Speed()) < 1; }, 10));

        for (const Key trigger : triggers) {
            HitEntity& target = PlaceTarget();
            driver->Wait(0.5f);
            EXPECT_TRUE(Hold(
                trigger, [&] { return target.Health.Current < target.Health.Max; }, 3));
            // The hit is credited to the man at the wheel, not to his vehicle.
            EXPECT_EQ(target.LastHitOwner.Get(), &Hero());
            driver->Wait(1);
            target.Object().Destroy();
        }

        // There is no getting out in the air, so it comes down first.
        if (model == Helicopter)
            Hold(
                Key::LeftCtrl, [&] { return vehicle.OnGround; }, 8);
        driver->Wait(0.5f);
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([&] { return IsOnFoot(); }, 4));
        driver->Wait(3);
        EXPECT_TRUE(Hero().rootModel->IsOn());
        // His body has to be back where he himself stands, not left behind at the seat.
        EXPECT_LT(Distance(Hero().GetHips()->Position(), Position()), 1.2f);
        EXPECT_NEAR(Position().y, StartLine.y, 0.2f);
        // An up vector with y above 0.99 leans less than about 8 degrees.
        EXPECT_GT(object.Up().y, 0.99f);
        EXPECT_LT(vehicle.MainRigidbody()->Speed(), 0.2f);
        vehicle.DestroyVehicle();
        ToStartLine();
    }
}

class EachSpecialKind : public SpecialVehicles, public testing::WithParamInterface<VehicleList> {};
INSTANTIATE_TEST_SUITE_P(SpecialVehicles, EachSpecialKind, testing::Values(Bike, Helicopter, HoneyBadger, Bigfoot),
                         [](const auto& kind) { return EnumName(kind.param); });

TEST_P(EachSpecialKind, TakesTheHeroWithItWhenItBlowsUp) {
    // A Ref, because the vehicle goes away with the scene and the last check asks whether it still
    // exists.
    const Ref<DrivableVehicle> vehicle = Board(GetParam());
    if (GetParam() == Helicopter) HoldFor(Key::Space, 5);
    vehicle->GetVehicleStatus()->OnHit(DamageType::Instant, {}, 1e5f);
    EXPECT_TRUE(Hero().Dead);
    EXPECT_TRUE(driver->WaitUntil([&] { return !vehicle; }, 30)) << "the scene is reloaded";
}

TEST_P(EachSpecialKind, CanBeLeftInDeepWater) {
    DrivableVehicle& vehicle = Board(GetParam());
    // Scaling the pier's position by 1.12 moves it 12% further from the world's origin: 500 m out
    // becomes 560.
    vehicle.Object().SetPosition(WithY(At(content::Landmark::Pier).Position * 1.12f, -2));
    ASSERT_TRUE(driver->WaitUntil([&] { return vehicle.DeepInWater; }, 6));
    driver->Wait(0.2f);
    if (GetParam() != Bigfoot) driver->TapKey(Key::F);  // a mech throws him out
    EXPECT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
}

TEST_F(SpecialVehicles, ACyclistAtRestGetsHisStaminaBackOnceAndHisHealthToo) {
    Board(Bike);
    CharacterStat& stamina = Hero().stats.stamina;
    CharacterStat& health = Hero().Health;
    stamina.Set(20);
    health.Set(100);
    stamina.RegenPerSecond = health.RegenPerSecond = 5;
    // Two seconds are 120 frames at 60 a second, the count used below. Health should gain 5 * 2
    // and reach 110; stamina given twice over would miss its tolerance.
    driver->Wait(2);
    // A step's worth in every frame, as the bicycle gives it, and a step's worth in every physics step.
    EXPECT_NEAR(stamina.Current, 20 + 5 * Time::Step * 120, 1);
    EXPECT_NEAR(health.Current, 100 + 5 * 2, 1);
}

TEST_F(SpecialVehicles, ABicycleRiddenIntoDeepWaterStopsOnTheBedAndSaysHeIsDrowning) {
    DrivableVehicle& bike = Board(Bike);
    bike.Object().SetPose(WithY(At(content::Landmark::Pier).Position * 1.12f, -2), Euler(0, 180, 0));
    // Set after the pose, since it follows the new forward direction. 15 m/s is 54 km/h.
    bike.MainRigidbody()->SetVelocity(bike.Object().Forward() * 15.f);
    // Held until the end, so that the bicycle has to stop although he goes on pedalling.
    driver->KeyDown(Key::W);
    const auto wheels = bike.Object().FindAllBelow<Wheel>();
    ASSERT_TRUE(
        driver->WaitUntil([&] { return bike.IsSinking() && std::ranges::any_of(wheels, &Wheel::IsGrounded); }, 6));
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Sees("You are drowning."); }, 1));
    EXPECT_TRUE(driver->WaitUntil([&] { return std::abs(bike.Speed()) < 1; }, 3)) << bike.Speed() << " km/h";
    const Vec3 still = bike.Object().Position();
    driver->Wait(2);
    // Checked while W is still down; after the key is released, zero torque would prove nothing.
    for (const Ref<Wheel>& wheel : wheels) EXPECT_EQ(wheel->MotorTorque, 0);
    driver->KeyUp(Key::W);
    EXPECT_LT(Distance(bike.Object().Position(), still), 0.3f);
}

TEST_F(SpecialVehicles, EachKindStandsOnTheIslandAndIsFoundByItsName) {
    using enum VehicleType;
    Hero().Immortal = true;  // soldiers guard the yard
    const std::pair<std::string, VehicleType> kinds[] = {
        {"Bicycle", Bicycle}, {"Helicopter", Copter}, {"Mech", Mech}, {"Tank", Tank}};
    for (const auto& [name, kind] : kinds) {
        SCOPED_TRACE(name);
        // Each search starts from the same place, away from the vehicle found before.
        driver->Go(At(content::Landmark::Hospital).Position);
        driver->Run("go " + name);
        driver->Wait(3);
        ASSERT_TRUE(Interactions().LastDrivableVehicle);
        EXPECT_EQ(Interactions().LastDrivableVehicle->GetVehicleType(), kind);
        EXPECT_TRUE(Interactions().GetInVehicleButton->IsOn());
    }
}

TEST_F(SpecialVehicles, ASlowTankStillDealsItsFullRammingDamage) {
    Board(HoneyBadger);
    const Template soldier = content::PersonTemplate(content::Role::Soldier);
    // Straight ahead of the tank, which stands at the same x, and so near that it hits him before
    // gathering much speed.
    const auto victim = PoolManager::Instance().GetFromPool<HumanoidStatusNPC>(soldier, StartLine + Vec3(2.6f, 0, 7));
    ASSERT_TRUE(Hold(
        Key::W, [&] { return static_cast<bool>(victim->CurrentWakeUper()); }, 3));
    // Once he is knocked down, the damage is read from the fallen body's own HitEntity.
    const HitEntity& fallen = *victim->CurrentWakeUper()->Object().Find<HitEntity>();
    EXPECT_LT(fallen.Health.Current, fallen.Health.Max - 100);
}

TEST_F(SpecialVehicles, AHelicopterTurnsWithTheCameraMeetsItsCeilingAndLandsOnARoof) {
    DrivableVehicle& helicopter = Board(Helicopter);
    Spawn(Helicopter, {-30, 0, 0});  // parked after, so that it is called after: it must leave the button alone
    const SceneObject& object = helicopter.Object();
    HoldFor(Key::Space, 1.5f);
    EXPECT_NEAR(object.Position().y, StartLine.y, 0.05f) << "the rotor is not up to speed";
    EXPECT_TRUE(Hold(
        Key::Space, [&] { return object.Position().y > StartLine.y + 20; }, 5));
    EXPECT_FALSE(driver->CanClick("GetOutButton"));
    EXPECT_EQ(helicopter.MainRigidbody()->Drag, 1);

    // The view alone is turned; the helicopter has to come round after it without a key.
    LookTowards(100);
    driver->Wait(2.5f);
    EXPECT_NEAR(HeadingOf(object), 100, 5);
    HoldFor(Key::Space, 15);
    EXPECT_NEAR(object.Position().y, HelicopterController::MaximumHelicopterY, 12);

    // Centred 20 up and 40 high, the block has its top 40 above the start line, under the hovering
    // helicopter.
    Wall({0, 20, 0}, {40, 40, 40});
    EXPECT_TRUE(Hold(
        Key::LeftCtrl, [&] { return driver->CanClick("GetOutButton"); }, 10));
    driver->Wait(1);
    driver->TapKey(Key::F);
    driver->Wait(4);
    EXPECT_TRUE(IsOnFoot());
    EXPECT_NEAR(Position().y, StartLine.y + 40, 0.2f);
    // Setting down on the roof must cost it no health.
    EXPECT_EQ(helicopter.GetVehicleStatus()->HealthProcent(), 1);
}

TEST_F(SpecialVehicles, ATankTurnsOnTheSpotAndItsTurretStandsTheRecoilUntilItBurns) {
    auto& tank = dynamic_cast<DrivableTank&>(Board(HoneyBadger));
    // Taken before any shot, to compare with the turret's place after the recoil.
    const Vec3 ring = tank.Tower->LocalPosition(), start = tank.Object().Position();
    EXPECT_TRUE(Hold(
        Key::A, [&] { return HeadingOf(tank.Object()) < -45; }, 2));
    EXPECT_LT(Distance(tank.Object().Position(), start), 1);

    // The hull was left near -45, so the turret has to turn about 105 degrees against it.
    LookTowards(60);
    HoldFor(Key::MouseLeft, 6);
    driver->Wait(1);
    EXPECT_NEAR(HeadingOf(*tank.Tower), 60, 4);
    EXPECT_TRUE(testing::Near(tank.Tower->LocalPosition(), ring, 0.03f));
    EXPECT_GT(tank.Object().Up().y, 0.99f);

    tank.GetVehicleStatus()->IgniteCar();
    // The view goes back to 0, but the turret of a burning tank must stay at 60.
    LookTowards(0);
    driver->Wait(1);
    EXPECT_NEAR(HeadingOf(*tank.Tower), 60, 4);
}

TEST_F(SpecialVehicles, ABipedTurnsOnceForEachPressAndFiresOnlyAhead) {
    const SceneObject& mech = Board(Bigfoot).Object();
    LookTowards(0);
    // Three seconds on the key still give a single quarter turn; a turn that repeated would go
    // past 90.
    HoldFor(Key::E, 3);
    EXPECT_NEAR(HeadingOf(mech), 90, 10);

    // The target lies where the camera looks, at 0, while the mech faces 90, so its guns must not
    // reach it.
    HitEntity& target = PlaceTarget();
    HoldFor(Key::MouseLeft, 1);
    EXPECT_EQ(target.Health.Current, target.Health.Max);
    // S turns it half round: 90 + 180 = 270, which reads as -90.
    HoldFor(Key::S, 3);
    EXPECT_NEAR(HeadingOf(mech), -90, 20);
}

TEST_F(SpecialVehicles, ABicycleAgainstAWallIsMountedFromItsFreeSide) {
    // He comes from the -x side; the wall stands against the bicycle's far side, its left or its right.
    for (const float yaw : {0.f, 180.f}) {
        SCOPED_TRACE(yaw == 0 ? "wall on its right" : "wall on its left");
        DrivableVehicle& bike = Spawn(Bike, {2.6f, 0, 0});
        bike.Object().SetRotation(Euler(0, yaw, 0));
        // Its near face is at 3.55 - 0.1 = 3.45, the limit checked below. At yaw 0 the bicycle has
        // the wall on its right, at 180 on its left.
        SceneObject& wall = Wall({3.55f, 1, 0}, {0.2f, 2, 4});
        driver->Wait(1);
        GetIn(bike);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_LT(Position().x, 3.45f) << "he stays on his side of the wall";
        Interactions().InstantExitVehicle(false)->DestroyVehicle();
        wall.Destroy();
        ToStartLine();
    }
}

TEST_F(SpecialVehicles, ABicycleRunsOnStaminaJumpsAndThrowsItsRiderAtAWall) {
    DrivableVehicle& bike = Board(Bike);
    CharacterStat& stamina = Hero().stats.stamina;
    stamina.Set(10);
    // Without regeneration, each change in stamina comes from what he does, which lets the jump's
    // cost be checked exactly.
    stamina.RegenPerSecond = 0;
    // 10 is too little to pedal forward with, yet he can still roll backwards.
    HoldFor(Key::W, 1);
    EXPECT_LT(bike.Speed(), 1);
    HoldFor(Key::S, 5);
    EXPECT_NEAR(bike.Speed(), -10, 1);

    stamina.Set(50);
    driver->TapKey(Key::Space);
    EXPECT_TRUE(driver->WaitUntil([&] { return bike.Object().Position().y > StartLine.y + 1.5f; }, 1));
    // The jump costs 3 of the 50.
    EXPECT_EQ(stamina.Current, 47);
    driver->Wait(2);
    // Landing from his own jump must not throw him off.
    ASSERT_TRUE(Interactions().inVehicle);

    Wall({0, 2, 60}, {40, 4, 2});
    EXPECT_TRUE(Hold(
        Key::W, [&] { return static_cast<bool>(Hero().CurrentRagdoll()); }, 10));
    EXPECT_TRUE(driver->WaitUntil([&] { return !Hero().CurrentRagdoll() && IsOnFoot(); }, 15));
    // The skeleton has to hang under his model again once the ragdoll is gone.
    EXPECT_EQ(Hero().GetMetarig()->Parent(), Hero().rootModel);
}

}  // namespace
}  // namespace game
