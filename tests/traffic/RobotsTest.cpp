/*
 * Tests robots on both sides: cars in traffic that turn into hostile robots, and the hero when a
 * power-up makes him a robot who can become a car. The traffic tests follow a car until its robot
 * strikes the hero, then check that the slot is given back. The hero tests start in the arena with
 * the power-up active, switch form with a key and check the camera, the model, the health and any
 * car left in the scene. Each change takes time, so the order of key presses and waits decides
 * which moment is tested.
 */
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "content/catalogue/ItemIds.h"
#include "content/people/People.h"
#include "engine/physics/Collider.h"
#include "engine/render/LineRenderer.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "shop/items/ItemsManager.h"
#include "traffic/StreetTest.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/robots/RobotCars.h"
#include "vehicles/robots/Transformer.h"

namespace game {
namespace {

using content::Landmark;

// Traffic lets a robot car in at its top speed wherever the dice say, and one that passes him with no room to stop
// has to turn round in the street and may end up in a yard: so each comes from a standstill down the street he faces.
TEST_F(StreetTest, ARobotCarInItsQuarterReleasesARobotWhoFightsAndHoldsItsSlot) {
    // Away from the robots' quarter an ordinary car has to appear. ClearStreets removes it later,
    // so that it does not hold a slot when the rounds begin.
    EXPECT_FALSE(Spawn().Object().Find<CarTransformer>());
    GoToPavementNear(At(Landmark::RobotQuarter).Position);
    driver->Wait(2);
    ClearStreets();
    const Vec3 stand = Position();
    const float fromHim = 45;
    // Looks for a northbound street whose near edge lies just east of him, within one pavement's
    // width, and which also reaches 45 units back. If he stands at x = 10, an edge at x = 10.5
    // qualifies and one at x = 9 does not.
    const auto faced = std::ranges::find_if(Plan().Streets, [&](const content::Street& street) {
        return street.Direction == content::Compass::North && street.Surface.Min.x > stand.x &&
               street.Surface.Min.x - stand.x < content::CityPlan::PavementWidth &&
               street.Surface.Contains({street.Surface.Centre().x, stand.z - fromHim});
    });
    ASSERT_NE(faced, Plan().Streets.end());
    // The middle of the right-hand lane for a car going north: from the street's centre past the
    // spacer, then half a lane further east.
    const Vec3 start(faced->Surface.Centre().x + faced->Spacer + content::CityPlan::LaneWidth / 2, 0.5f,
                     stand.z - fromHim);

    for (int round = 0; round < 3; ++round) {  // with two kinds of robot, at least one has a second life
        DrivableVehicle& car = Spawn();
        ASSERT_TRUE(car.Object().Find<CarTransformer>());
        // The empty rotation faces along +z, towards him, as the start lies 45 lower in z. Speed
        // is cleared separately, because moving the car does not stop it.
        car.Object().SetPose(start, {});
        car.MainRigidbody()->SetVelocity({});
        EXPECT_FALSE(car.IsAbleToEnter());
        // Read before the change, since the car is inactive once the robot is out. The robot's
        // maximum must equal what the car had left.
        const float carHealth = car.GetVehicleStatus()->Health.Current;
        ASSERT_TRUE(driver->WaitUntil([] { return static_cast<bool>(SceneObject::FindInScene<Transformer>()); }, 40));
        HitEntity& robot = *SceneObject::FindInScene<Transformer>()->Object().Find<HitEntity>();
        EXPECT_FALSE(car.IsActive());
        EXPECT_EQ(robot.Health.Max, carHealth);
        // The robot holds one transformer slot while he lives. It has to be free right after Die,
        // without waiting for a frame, or the next round could find no room.
        EXPECT_EQ(Taken().Transformers, 1);

        // Cleared so that a hit from an earlier moment cannot satisfy the wait; the next owner
        // must be this very robot.
        Hero().LastHitOwner = {};
        EXPECT_TRUE(driver->WaitUntil([&] { return Hero().LastHitOwner == &robot; }, 25));
        robot.Die();
        EXPECT_EQ(Taken().Transformers, 0);
        driver->Wait(8);  // he may have been knocked down
    }
}

TEST_F(StreetTest, AGunnerRobotShootsALineFromEachEye) {
    GoToArena();
    const Template gunner = content::PersonTemplate(content::Role::Robot, 1, content::Armament::Gun);
    const auto robot = Pool().GetFromPool<BaseNPC>(gunner, Position() + Vec3(4, 0, 12), Euler(0, 180, 0));
    robot->TurnOn(Hero());
    ASSERT_TRUE(driver->WaitUntil([&] { return Hero().LastHitOwner == robot->StatusNpc; }, 10));

    // Other objects may bear this name, so only those that carry a line renderer are kept. Exactly
    // two must remain, one for each eye.
    auto lines = driver->Find("LaserLine");
    std::erase_if(lines, [](const auto& object) { return !object->template Find<LineRenderer>(); });
    ASSERT_EQ(lines.size(), 2u);
    const Vec3 left = lines[0]->Find<LineRenderer>()->Points.at(0),
               right = lines[1]->Find<LineRenderer>()->Points.at(0);
    // The first point of each line is where it starts. The starts must lie 0.15 to 0.35 apart and
    // close to the head bone, which rules out two lines from one point or from the gun hand.
    EXPECT_NEAR(Distance(left, right), 0.25f, 0.1f);
    EXPECT_LT(Distance(left, robot->Object().FindDescendant("mixamorig:Head")->Position()), 0.6f);
}

class RobotHeroTest : public StreetTest {
protected:
    RobotHeroTest() {
        GoToArena();
        ShopManager::Instance()->Give(PowerUp(), false);
        PowerUp()->Activate();
        driver->Wait(0.5f);
    }

    static Ref<GameItemPowerUp> PowerUp() {
        return ItemsManager::Instance()->GetItem(content::ItemId::Derecho).As<GameItemPowerUp>();
    }
    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    static Modes::Type CameraMode() { return CameraManager::Instance()->GetCurrentCameraMode()->Type(); }
    // Usable only after he has been in a vehicle, since the last one is dereferenced. Tests call
    // it after ChangeForm.
    static VehicleStatus& Car() { return *Interactions().LastDrivableVehicle->GetVehicleStatus(); }

    // The wait outlasts a whole change in either direction. A test that wants to catch him halfway
    // taps the key itself.
    void ChangeForm() {
        driver->TapKey(Key::T);
        driver->Wait(2.6f);
    }

    // Measures the straight line from start to end, so it shows whether he can move in his present
    // form and not how long his path was.
    float DistanceIn(float seconds) {
        const Vec3 start = Position();
        driver->KeyDown(Key::W);
        driver->Wait(seconds);
        driver->KeyUp(Key::W);
        return Distance(Position(), start);
    }

    // Returns the object so that a test can switch the obstacle off and try the same change again
    // in the same place.
    static SceneObject& AddWall(Vec3 position, Vec3 size) {
        SceneObject& wall = SceneObject::Create("Wall", position).SetLayer(Layer::ComplexStaticObject);
        wall.Add<BoxCollider>(size);
        return wall;
    }
};

TEST_F(RobotHeroTest, ChangesFormFiveTimesRunningAndEndsAsHimself) {
    for (int change = 1; change <= 5; ++change) {
        SCOPED_TRACE(change);
        ChangeForm();
        // He begins as a robot, so changes 1, 3 and 5 make him a car while 2 and 4 bring the robot
        // back. Counting the cars each time catches one left behind by an earlier change.
        const bool isCar = change % 2 == 1;
        ASSERT_EQ(Interactions().inVehicle, isCar);
        EXPECT_EQ(Hero().rootModel->IsOn(), !isCar);
        EXPECT_EQ(CameraMode() == Modes::Type::ThirdPersonBig, !isCar);
        EXPECT_EQ(SceneObject::FindAllInScene<DrivableCarForTransformer>().size(), isCar ? 1u : 0u);
        EXPECT_GT(DistanceIn(1.5f), 5);
        EXPECT_NEAR(Position().y, Arena.y, 0.3f);
    }

    // The fifth change left him a car, so the power-up ends in the form that has the most to undo:
    // the car, the camera and the button for vehicles.
    PowerUp()->Deactivate();
    driver->Wait(1.5f);
    EXPECT_TRUE(PlayerManager::Instance()->PlayerIsDefault());
    EXPECT_TRUE(SceneObject::FindAllInScene<DrivableCarForTransformer>().empty());
    EXPECT_EQ(CameraMode(), Modes::Type::ThirdPerson);
    EXPECT_FALSE(Interactions().GetInVehicleButton->IsOn());
    EXPECT_GT(DistanceIn(1.5f), 4);
}

TEST_F(RobotHeroTest, HisTimeMayRunOutAtAnyMomentOfAChange) {
    // Four cases: with no earlier change the key starts robot to car, with one it starts car to
    // robot, and each is cut short after 0.05 and after 1 second. A full change is given 2.6
    // seconds, so both moments fall inside it.
    for (const int changes : {0, 1}) {
        for (const float seconds : {0.05f, 1.f}) {
            SCOPED_TRACE(fmt::format("{} s into change {}", seconds, changes + 1));
            // The previous case ended with Deactivate, so the power-up has to be started afresh
            // before the next one.
            PowerUp()->Activate();
            driver->Wait(1.1f);
            if (changes > 0) ChangeForm();
            driver->TapKey(Key::T);
            driver->Wait(seconds);
            PowerUp()->Deactivate();
            driver->Wait(3);
            EXPECT_TRUE(SceneObject::FindAllInScene<DrivableCarForTransformer>().empty());
            EXPECT_EQ(CameraMode(), Modes::Type::ThirdPerson);
            EXPECT_TRUE(driver->CanClick("Jump"));
            EXPECT_GT(DistanceIn(1.5f), 4);
        }
    }
}

TEST_F(RobotHeroTest, StaysWhereHeIsWhileTheRoomForHisCarGrows) {
    const Transformer& transformer = *Hero().Object().Find<Transformer>();
    const float length = transformer.carPrefab->VehicleSpecificPrefab->MaxLength;
    driver->TapKey(Key::T);
    driver->Wait(transformer.timeToTPose);
    // W is held for half of the transformation, yet he may not move. DistanceIn also supplies the
    // time for the collider to grow: halfway through it must be half as long as the car, so 2.5
    // for a car of length 5.
    EXPECT_LT(DistanceIn(transformer.timeToTransformation / 2), 0.01f);
    EXPECT_NEAR(transformer.transformationCollider->Size().z, length / 2, 0.25f);
}

TEST_F(RobotHeroTest, NeedsRoomForEitherForm) {
    // The post's near face is 1.65 away from him. That leaves the robot standing freely but takes
    // up the room the car needs, so the change has to be refused.
    SceneObject& post = AddWall(Position() + Vec3(0, 1, 1.8f), {0.3f, 2, 0.3f});
    ChangeForm();
    EXPECT_FALSE(Interactions().inVehicle);
    post.SetOn(false);
    ChangeForm();
    ASSERT_TRUE(Interactions().inVehicle);

    // The roof's underside is 3.4 above him, which is enough for the car but too low for the
    // robot. With the roof switched off the same key works again.
    SceneObject& roof = AddWall(Position() + Axis::Up * 3.5f, {6, 0.2f, 6});
    ChangeForm();
    EXPECT_TRUE(Interactions().inVehicle);
    roof.SetOn(false);
    ChangeForm();
    EXPECT_FALSE(Interactions().inVehicle);
}

TEST_F(RobotHeroTest, HisCarSharesHisHealthToTheEnd) {
    const float full = Hero().Health.Current;
    ChangeForm();
    Car().OnHit(DamageType::Instant, {}, 100);
    EXPECT_NEAR(Hero().Health.Current, full - 100, 1);
    // Back to robot and into a car again, so that the rest runs on a later car. Setting his health
    // to 50 while he drives and then taking 30 must leave 20, which shows that the car does not
    // keep a figure of its own.
    ChangeForm();
    ChangeForm();
    Hero().Health.Set(50);
    Car().OnHit(DamageType::Instant, {}, 30);
    EXPECT_NEAR(Hero().Health.Current, 20, 1);

    // Held from before the fatal blow, because Hero() is asked anew at every call. The last 30
    // exceed the 20 left, so he dies with the car, and the reference turns empty once his robot
    // body is gone.
    const Ref<Player> robot = Hero();
    Car().OnHit(DamageType::Instant, {}, 30);
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_TRUE(driver->WaitUntil([&] { return !robot; }, 15));
}

TEST_F(RobotHeroTest, SmashesTheGround) {
    // The soldier stands about 4.3 units off and to one side, so the blow has to reach him through
    // the ground. His last damage must be an explosion, and the hero must take none of it himself.
    const Vec3 ahead = Position() + Vec3(1.5f, 0, 4);
    const HitEntity& victim = *Pool().GetFromPool(content::PersonTemplate(content::Role::Soldier), ahead)->StatusNpc;
    driver->KeyDown(Key::MouseLeft);
    EXPECT_TRUE(driver->WaitUntil([&] { return victim.LastDamageType == DamageType::Explosion; }, 2));
    EXPECT_EQ(Hero().Health.Current, Hero().Health.Max);
}

}  // namespace
}  // namespace game
