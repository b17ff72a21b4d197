/*
 * Plays the hero's rope, wall climbing, gliding, flight, vaults and ridden props with simulated
 * keys and mouse, then checks where he ends up, which animation state, camera and controls he has,
 * and whether he is hurt. Many tests go to the arena and build the blocks they need there; others
 * use the city's buildings, its traffic or the sea. A rope shot goes where the camera points, so
 * the helpers first turn the camera with the mouse and then press the key. Some tests also set the
 * hero's switches directly, and these must be set before the move that they govern.
 */
#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "content/people/People.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "npc/BaseNPC.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/riding/CharacterPropsController.h"
#include "player/rope/Rope.h"
#include "player/services/PlayerInteractionsManager.h"
#include "support/HeroTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/drivers/DummyDriver.h"
#include "vehicles/kinds/DrivableMotorcycle.h"
#include "world/respawn/PseudoDynamicObject.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

using content::CityPlan;
using Stage = AnimationController::RopeShootState;

class PowersTest : public testing::HeroTest {
protected:
    static bool Shows(AnimatorId state) { return Motor().MainAnimator->CurrentState().IsName(state); }
    static Modes::Type CameraType() { return CameraManager::Instance()->GetCurrentCameraMode()->Type(); }
    // Full health is not enough: he must be active as well, so this is false for as long as he is
    // inactive, whatever his health.
    static bool IsUnhurt() { return Hero().IsActive() && Hero().Health.Current == Hero().Health.Max; }
    static bool RopeShows() { return Hero().Object().FindBelow<Rope>()->RopeEnabled(); }

    /// Stands on the arena's floor.
    static SceneObject& AddBlock(Vec3 foot, Vec3 size, int layer = Layer::ComplexStaticObject) {
        // The foot is measured from the arena's middle, and the collider is raised by half its
        // height so that its underside lies there. A size of {10, 6, 4} at foot {0, 0, 4} fills
        // heights 0 to 6 and z from 2 to 6.
        SceneObject& block = SceneObject::Create("Block", Arena + foot).SetLayer(layer);
        block.Add<BoxCollider>(size, Vec3(0, size.y / 2, 0));
        return block;
    }

    /// Brings the crosshair onto the point with the mouse.
    void AimAt(Vec3 point) {
        constexpr float PixelsPerDegree = 3;
        const SceneObject& camera = CameraManager::Instance()->CameraObject();
        // Each try measures the error that is left and moves the mouse by it, so the aim closes in
        // even if one move turns the camera too little. An error of 10 degrees moves the mouse 30
        // pixels. It stops within 0.3 degrees, or after 60 tries without reporting that it fell
        // short.
        for (int tries = 0; tries < 60 && Angle(camera.Forward(), point - camera.Position()) > 0.3f; ++tries) {
            const Vec3 goal = EulerAngles(LookRotation(point - camera.Position())), now = camera.EulerAngles();
            driver->MoveMouse(Vec2(DeltaAngle(now.y, goal.y), DeltaAngle(now.x, goal.x)) * PixelsPerDegree);
        }
    }
    void RopeTo(Vec3 point) {
        AimAt(point);
        driver->TapKey(Key::E);
        // Two frames are enough for the shot to register, and few enough that callers can still
        // check for the starting stage of the flight or the drag.
        driver->Frames(2);
    }
    /// Faces a tall building of one tier from across its street, and returns the middle of its roof's front edge.
    Vec3 FaceABuilding() {
        for (const content::Building& building : CityPlan::Get().Buildings) {
            const content::Building::Tier& tier = building.Tiers.front();
            // Further tiers could stand in the way on the roof, so a single one is required, with
            // its top at 20 or higher to leave room for the climb and the glide.
            if (building.Tiers.size() > 1 || tier.Top < 20 || building.Fronts.empty()) continue;
            const Vec2 middle = tier.Outline.Middle(building.Fronts.front());
            const Vec3 out = content::Raised(content::Towards(building.Fronts.front()), 0);
            // He is put 18 m out from the wall and turned towards it, so callers may take his
            // forward direction as pointing into the building.
            driver->Go(content::Raised(middle, 0.2f) + out * 18.f, Heading(-out));
            driver->Wait(1.2f);
            return content::Raised(middle, tier.Top);
        }
        // ASSERT macros need a function that returns void, so a helper with a result throws to end
        // the test.
        throw std::logic_error("no such building");
    }
    float MeasureSpeed() {
        // The first second lets him reach a steady speed. The distance of the next half second is
        // then doubled: 4.7 m gives 9.4 metres a second. It is the straight line between two
        // positions, height included.
        driver->Wait(1);
        const Vec3 from = Position();
        driver->Wait(0.5f);
        return 2 * Distance(Position(), from);
    }
    // Allows super flight before pressing G, then waits for the hover, so that the callers' keys
    // find him already flying.
    void TakeOff() {
        Motor().UseSuperFly = true;
        driver->Wait(0.2f);
        driver->TapKey(Key::G);
        ASSERT_TRUE(driver->WaitUntil([] { return Shows("Hover"); }, 1));
    }
};

// Goes through the whole trip twice, since the way he lands must decide whether the fall hurts
// him.
TEST_F(PowersTest, HeRopesToAWallClimbsToTheRoofAndGlidesDown) {
    for (const bool superLanding : {true, false}) {
        SCOPED_TRACE(superLanding);
        const Vec3 edge = FaceABuilding();
        // He faces the wall now, so half a turn more points back over the street. It is taken
        // before the climb because it is needed on the roof.
        const float away = Hero().Object().EulerAngles().y + 180;
        RopeTo(WithY(edge, 11));
        EXPECT_TRUE(RopeShows());
        ASSERT_TRUE(driver->WaitUntil([] { return Shows("Climb"); }, 3));
        driver->Wait(1);
        // The rope was aimed at a height of 11, and he should cling about there, with the rope put
        // away and the usual camera back.
        EXPECT_NEAR(Position().y, 10, 1.5f);
        EXPECT_FALSE(RopeShows());
        EXPECT_EQ(CameraType(), Modes::Type::ThirdPerson);

        driver->KeyDown(Key::W);
        // W carries him up the wall. He counts as on the ground once he stands on the roof, and
        // half a second more takes him clear of the edge.
        ASSERT_TRUE(driver->WaitUntil([] { return Motor().AnimOnGround; }, 10));
        driver->Wait(0.5f);
        driver->KeyUp(Key::W);
        EXPECT_NEAR(Position().y, edge.y, 0.2f);
        EXPECT_TRUE(IsUnhurt());

        Motor().useSuperheroLandings = superLanding;
        Hero().UpdateOnFallImpact();
        driver->Wait(1);
        // Aiming at a far point at his own height turns him away from the building, so that W
        // walks him off the same edge that he climbed over.
        AimAt(Position() + DirectionOfHeading(away) * 100.f);
        driver->KeyDown(Key::W);
        ASSERT_TRUE(driver->WaitUntil([] { return Shows("Glide"); }, 4));
        driver->KeyUp(Key::W);
        EXPECT_EQ(CameraType(), Modes::Type::Fly);
        ASSERT_TRUE(driver->WaitUntil([] { return !Motor().IsGliding; }, 3));
        driver->Wait(0.2f);
        EXPECT_LT(Position().y, 3);
        EXPECT_NE(CameraType(), Modes::Type::Fly);
        // With superhero landings he must come down unhurt. Without them the same glide has to
        // hurt him, so a fall that does no harm fails the test too.
        EXPECT_EQ(IsUnhurt(), superLanding);
    }
}

TEST_F(PowersTest, HeChainsRopeFlightsDownAnAvenueWithoutTouchingTheGround) {
    GoToArena();
    driver->Go(Arena + Vec3(0, 0, -90), 0);
    // Each block is 20 wide and centred 22 to the side, so the inner faces stand at x = -12 and x
    // = 12. They run from z = -100 to z = 300, well past both ends of the flight.
    for (const float side : {-1.f, 1.f}) AddBlock({side * 22, 0, 100}, {20, 60, 400});
    driver->Wait(1.1f);
    for (const float side : {-1.f, 1.f, -1.f}) {
        // The target lies on the inner face of one wall, 80 m further on than he is now, so each
        // shot carries him down the avenue and across it. Its x is not measured from the arena's
        // middle, which is taken to lie at x = 0.
        RopeTo(Vec3(side * 12, Arena.y + 25, Position().z + 80));
        ASSERT_EQ(Motor().ropeState, Stage::FlyStarting);
        // Here the wait has to run out: the rope must hold for the full 1.5 seconds, so that the
        // next shot is made in mid-flight.
        EXPECT_FALSE(driver->WaitUntil([] { return !Motor().ropeIsActive; }, 1.5f));
    }
    // After the last shot nothing interrupts the flight, so it may end on the wall.
    EXPECT_TRUE(driver->WaitUntil([] { return Shows("Climb"); }, 4));
    EXPECT_GT(Position().z, 40);
    EXPECT_TRUE(IsUnhurt());
}

TEST_F(PowersTest, AJumpOffTheWallIsNotCaughtAgainButTheRopeIs) {
    GoToArena();
    // The walls are 2 thick, so the faces towards him stand at z = 2 and z = -29, and he starts
    // between them.
    for (const float z : {3.f, -30.f}) AddBlock({0, 0, z}, {30, 40, 2});
    driver->KeyDown(Key::W);
    driver->Wait(0.5f);
    driver->TapKey(Key::Space);
    ASSERT_TRUE(driver->WaitUntil([] { return Position().y > Arena.y + 15; }, 5));
    // W is let go before the jump, so that he is not pushing towards the wall that he is leaving.
    driver->KeyUp(Key::W);
    driver->TapKey(Key::Space);
    driver->Wait(0.2f);
    EXPECT_FALSE(Motor().IsWallClimbing());
    // The face is at z = 2, so he must be more than 1.2 m away from it as well as no longer
    // climbing.
    EXPECT_LT(Position().z, 0.8f);

    RopeTo(Arena + Vec3(0, 20, -29));
    ASSERT_TRUE(driver->WaitUntil([] { return Shows("Climb"); }, 4));
    // The face of the far wall is at z = -29, so this proves that he hangs there and has not been
    // caught by the first wall again.
    EXPECT_LT(Position().z, -28);
    EXPECT_TRUE(IsUnhurt());
}

TEST_F(PowersTest, HePullsHimselfOverATopWithoutCuttingThroughItsEdge) {
    GoToArena();
    constexpr float Top = 6;
    AddBlock({0, 0, 4}, {10, Top, 4});
    driver->KeyDown(Key::W);
    driver->Wait(0.3f);
    driver->TapKey(Key::Space);
    // His body, a little thinner than his capsule and clear of his soles, either of which may touch the wall or the
    // top.
    constexpr float Radius = 0.25f, Lowest = 0.1f, Height = 1.86f;
    // Stays empty unless his body meets the block, and then keeps the first place where it did,
    // since later checks are skipped once it is set.
    std::optional<float> cutAt;  // metres of his feet below the top
    // The condition does two jobs: besides telling when he is up, it tests his body against the
    // block each time it is asked, and so watches the whole climb.
    const bool isOnTop = driver->WaitUntil(
        [&] {
            const Vec3 feet = Position();
            // The two points are the centres of the capsule's round ends, a radius in from its
            // tips. They lie 0.35 and 1.61 above his feet, so the capsule reaches from 0.1 to
            // 1.86.
            if (!cutAt &&
                !Physics::OverlapCapsule(feet + Axis::Up * (Lowest + Radius), feet + Axis::Up * (Height - Radius),
                                         Radius, MaskOf({Layer::ComplexStaticObject}))
                     .empty()) {
                cutAt = Arena.y + Top - feet.y;
            }
            // He is on the ground before he jumps, too, so his height has to be checked as well.
            return Motor().AnimOnGround && feet.y > Arena.y + Top - 0.1f;
        },
        8);
    driver->KeyUp(Key::W);
    EXPECT_TRUE(isOnTop);
    // The message is put together only when the check fails, which means that cutAt holds a value,
    // so an empty one is not read.
    EXPECT_FALSE(cutAt) << "his legs went through the edge, his feet " << *cutAt << " m below its top";
}

TEST_F(PowersTest, HeVaultsWhatIsLowAndJumpsAtWhatIsNot) {
    GoToArena();
    // With climbing on, the highest block could turn the jump into a climb. Off, it leaves a
    // choice between a vault and a plain jump.
    Motor().EnableClimbWalls = false;
    float x = 0;
    for (const auto& [height, state] : {std::pair{0.7f, "ClimbLow"}, {1.2f, "ClimbMedium"}, {2.f, "Airborne"}}) {
        SCOPED_TRACE(height);
        // Each round moves 10 m along to a fresh block. The blocks are 4 wide, which leaves 6 m
        // between them, and their near face is at z = 1.5.
        AddBlock({x += 10, 0, 3}, {4, height, 3});
        driver->Go(Arena + Vec3(x, 0, 0), 0);
        driver->Wait(0.5f);
        driver->TapKey(Key::Space);
        driver->Wait(0.1f);
        EXPECT_TRUE(Shows(state));
        EXPECT_LT(Position().z, 1.2f);  // no jump cut
        driver->Wait(1.6f);
        // After a vault he stands on the block, at 0.7 or 1.2. The block of 2 m is not vaulted, so
        // he must be back on the floor.
        EXPECT_NEAR(Position().y - Arena.y, height < 2 ? height : 0, 0.15f);
        EXPECT_TRUE(Hero().collider->IsEnabled());
    }
}

TEST_F(PowersTest, AVaultThatIsCutShortLeavesHimSolid) {
    GoToArena();
    AddBlock({0, 0, 3}, {4, 1.2f, 3});
    driver->TapKey(Key::Space);
    // A vault switches his collider off for a while. Waiting for that moment makes sure that the
    // rope key interrupts a vault that is under way.
    ASSERT_TRUE(driver->WaitUntil([] { return !Hero().collider->IsEnabled(); }, 0.5f));
    driver->TapKey(Key::E);
    driver->Wait(1.5f);
    EXPECT_TRUE(Hero().collider->IsEnabled());
    EXPECT_EQ(Motor().animState, AnimState::Move);
}

TEST_F(PowersTest, TheRopeDragsACarAPropAndAGangster) {
    GoToArena();
    const Vec3 far = Arena + Vec3(0, 0.1f, 14);
    // Puts him back in the middle, shoots at the given height above the far point, and checks that
    // the rope drags instead of carrying him, and that it has let go 1.1 seconds later.
    const auto drag = [&](float height) {
        SCOPED_TRACE(height);
        driver->Go(Arena, 0);
        driver->Wait(1.2f);
        RopeTo(far + Axis::Up * height);
        EXPECT_EQ(Motor().ropeState, Stage::DragStarting);
        driver->Wait(1.1f);
        EXPECT_FALSE(Motor().ropeIsActive);
    };
    // The targets are placed only once the sector around the far point is active.
    ASSERT_TRUE(driver->WaitUntil([&] { return SectorManager::Instance().IsInActiveSector(far); }, 5));
    // A quarter turn sets the taxi across his line of sight, with its side towards him.
    const Ref<SceneObject> car = content::VehicleTemplate(VehicleList::Taxi).Copy(far, Euler(0, 90, 0));
    drag(0.6f);
    // It stood at z = 14, so it must have come more than 4 m closer. It is then switched off to
    // clear the spot for the next target.
    EXPECT_LT(car->Position().z, 10);
    car->SetOn(false);

    // AddBlock adds the arena's position itself, so it has to be taken off here.
    SceneObject& prop = AddBlock(far - Arena, {1, 1, 1}, Layer::SmallDynamic);
    prop.Add<PseudoDynamicObject>();
    drag(0.5f);
    EXPECT_LT(prop.Position().z, 10);
    prop.SetOn(false);

    const Ref<HumanoidNPC> gangster =
        PoolManager::Instance().GetFromPool(content::PersonTemplate(content::Role::Gangster), far);
    drag(1.1f);
    // A dragged gangster becomes a ragdoll, so his place is read from its hips. Having none means
    // that the rope did not bring him down.
    const Ref<SceneObject> hips = gangster->Object().Find<HumanoidStatusNPC>()->GetRagdollHips();
    ASSERT_TRUE(hips);
    EXPECT_LT(hips->Position().z, 11);
}

TEST_F(PowersTest, TheRopePullsARiderOffHisMotorcycle) {
    TrafficManager& traffic = TrafficManager::Instance();
    // With a single entry in the list, the citizens' vehicles that come can only be this one.
    traffic.m_CitizenSpawnVehicles.m_VehicleList.m_Details = {content::VehicleTemplate(VehicleList::ShadowFighter)};
    Ref<DrivableMotorcycle> motorcycle;
    // Looks through the traffic for a motorcycle with a rider and keeps it in the variable above,
    // so the wait both finds it and hands it on.
    const auto isRidden = [&] {
        for (const auto& vehicle : traffic.SpawnedVehicles()) {
            if (vehicle.As<DrivableMotorcycle>() && vehicle->DummyDriver) motorcycle = vehicle.As<DrivableMotorcycle>();
        }
        return static_cast<bool>(motorcycle);
    };
    ASSERT_TRUE(driver->WaitUntil(isRidden, 20));
    driver->Wait(1);

    // The hero stands in its way, so that it keeps still while he takes aim.
    driver->Go(Flat(motorcycle->Object().TransformPoint({0, 0, 14})), Heading(-motorcycle->Object().Forward()));
    driver->Wait(5);
    RopeTo(motorcycle->Object().TransformPoint({0, 0.6f, 0.6f}));
    ASSERT_EQ(Motor().ropeState, Stage::DragStarting);
    // The rider must still be in place as the rope takes hold. Otherwise his absence below would
    // prove nothing about the pull.
    ASSERT_TRUE(motorcycle->DummyDriver);
    driver->Wait(0.7f);
    EXPECT_FALSE(motorcycle->DummyDriver);
    // Takes the newest of the traffic's people to be the rider who was thrown off, and expects him
    // to be a ragdoll.
    EXPECT_TRUE(traffic.SpawnedNpcs().back()->StatusNpc.As<HumanoidStatusNPC>()->CurrentRagdoll());
    EXPECT_GT(motorcycle->Object().Position().y, 0.5f);
}

TEST_F(PowersTest, NothingLeavesTheRopeStuck) {
    GoToArena();
    // The crate stands nearer than the wall, whose face is at z = 59, so one line of sight offers
    // first something to drag and then something to fly to.
    SceneObject& crate = AddBlock({0, 0, 14}, {2, 2, 2}, Layer::SmallDynamic);
    crate.Add<PseudoDynamicObject>();
    AddBlock({0, 0, 60}, {40, 40, 2});

    driver->TapKey(Key::Digit2);
    RopeTo(crate.Position() + Axis::Up);
    // While the flame burns, the key must not start the rope at all, not even for a moment.
    EXPECT_FALSE(Motor().ropeIsActive);
    driver->Wait(4.6f);  // until the flame is out

    RopeTo(crate.Position() + Axis::Up);
    ASSERT_TRUE(Motor().ropeIsActive);
    // The target vanishes in the middle of the drag, and the rope has to let go by itself.
    crate.Destroy();
    driver->Wait(1.1f);
    EXPECT_FALSE(Motor().ropeIsActive);

    RopeTo(Arena + Vec3(0, 6, 59));
    ASSERT_TRUE(driver->WaitUntil([] { return Motor().ropeState == Stage::Flying; }, 1));
    // The ability is taken away in mid-flight. The rope must go, on screen too, and the sprint
    // button must be back.
    Motor().useRope = false;
    driver->Wait(0.1f);
    EXPECT_FALSE(Motor().ropeIsActive);
    EXPECT_FALSE(RopeShows());
    EXPECT_TRUE(Motor().SprintButton->IsOn());
}

TEST_F(PowersTest, InFlightTheRopeButtonsShowOnlyWithTheSkyHook) {
    GoToArena();
    TakeOff();
    const auto shown = [] {
        return std::ranges::any_of(Motor().ShootRopeButtons,
                                   [](const Ref<SceneObject>& button) { return button->IsOn(); });
    };
    for (const bool hook : {false, true}) {
        SCOPED_TRACE(hook);
        Motor().UseRopeWhileFlying = hook;
        driver->Wait(1);
        // He must still be flying, or the buttons would show the state that they have on the
        // ground.
        ASSERT_TRUE(Motor().IsSuperFlying);
        EXPECT_EQ(shown(), hook);
    }
}

TEST_F(PowersTest, HeHoversCruisesAndSprintsInFlight) {
    GoToArena();
    TakeOff();
    AimAt(Arena + Vec3(0, 15, 100));
    driver->KeyDown(Key::W);
    EXPECT_NEAR(MeasureSpeed(), 9.4f, 0.5f);
    driver->KeyUp(Key::W);
    // The second that MeasureSpeed waits first is time to stop, after which he must hang exactly
    // still, with no drift.
    EXPECT_EQ(MeasureSpeed(), 0);
    EXPECT_GT(Position().y, Arena.y + 1.5f);

    // Shift alone is enough to sprint, without W. He then lies flat, so his capsule lies along Z
    // instead of standing along Y.
    driver->KeyDown(Key::LeftShift);
    EXPECT_NEAR(MeasureSpeed(), 33, 1.5f);
    EXPECT_TRUE(Shows("Soar"));
    EXPECT_EQ(Hero().collider.As<CapsuleCollider>()->Direction(), CapsuleAxis::Z);
    driver->KeyUp(Key::LeftShift);

    driver->TapKey(Key::G);
    driver->Wait(0.5f);
    EXPECT_FALSE(Motor().IsSuperFlying);
    EXPECT_LT(Hero().rigidbody->Velocity().y, -2);
    // Leaving flight must set him upright again: 0.999 allows a tilt of about 2.5 degrees.
    EXPECT_GT(Hero().Object().Up().y, 0.999f);
    EXPECT_EQ(Hero().collider.As<CapsuleCollider>()->Direction(), CapsuleAxis::Y);
}

TEST_F(PowersTest, TheSeaEndsAGlide) {
    // He starts 40 up over the sea, and the fall alone has to open the glide, with no key pressed.
    driver->Go({460, 40, 460}, 0);
    ASSERT_TRUE(driver->WaitUntil([] { return Motor().IsGliding; }, 3));
    ASSERT_TRUE(driver->WaitUntil([] { return Shows("Swim"); }, 5));
    EXPECT_FALSE(Motor().IsGliding);
    EXPECT_EQ(CameraType(), Modes::Type::ThirdPerson);
}

TEST_F(PowersTest, HeRidesEachPropAndLeavesItBehindHim) {
    GoToArena();
    for (const char* name : {"FreeSkateBoard", "FreeHoverBoard", "FreeGyro", "FreeSmallBike"}) {
        SCOPED_TRACE(name);
        const Ref<SceneObject> prop = driver->Find(name).front();
        prop->SetPosition(Arena);
        driver->Go(Arena, 90);
        driver->Wait(0.3f);
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([] { return Motor().isSkating; }, 2.2f));
        // The prop in the world is switched off while he rides, and must be back on as soon as he
        // gets off.
        EXPECT_FALSE(prop->IsOn());
        EXPECT_FALSE(driver->CanClick("Jump"));

        driver->KeyDown(Key::W);
        EXPECT_NEAR(MeasureSpeed(), 5, 0.4f);
        driver->KeyDown(Key::LeftShift);
        EXPECT_GT(MeasureSpeed(), 8.5f);
        driver->KeyUp(Key::LeftShift);
        driver->KeyUp(Key::W);

        driver->TapKey(Key::F);
        EXPECT_FALSE(Motor().isSkating);
        EXPECT_TRUE(prop->IsOn());
        // In his own frame z = -1 is a metre behind his back, whichever way the ride has turned
        // him.
        EXPECT_NEAR(Hero().Object().InverseTransformPoint(prop->Position()).z, -1, 0.3f);
    }
}

TEST_F(PowersTest, AKnockDownOrACarWhileGettingOnGivesTheControlsBack) {
    // The knock-down comes once early and once late while he gets on, and the car only late.
    for (const auto& [seconds, drives] : {std::pair{0.5f, false}, {1.5f, false}, {1.5f, true}}) {
        SCOPED_TRACE(testing::Message() << seconds << (drives ? " s, then a car" : " s, then a knock-down"));
        const Ref<SceneObject> prop = driver->Find("FreeSkateBoard").front();
        driver->Go(prop->Position(), 0);
        driver->Wait(0.3f);
        driver->TapKey(Key::F);
        Ref<DrivableVehicle> car;
        if (drives) {
            // The taxi appears after F was tapped, so that the key press is meant for the board.
            car = PoolManager::Instance().GetFromPool<DrivableVehicle>(content::VehicleTemplate(VehicleList::Taxi),
                                                                       Position() + Vec3(3, 0.3f, 0));
        }
        driver->Wait(seconds);
        // Makes sure that the interruption finds him with the prop. Without this the checks at the
        // end could pass for nothing.
        ASSERT_TRUE(CharacterPropsController::instance->HasProp());
        if (drives) {
            // As the car's button does.
            PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
            ASSERT_EQ(interactions.LastDrivableVehicle, car);
            interactions.GetIntoVehicle();
            ASSERT_TRUE(driver->WaitUntil([&] { return interactions.inVehicle; }, 5));
            ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 10));
            interactions.GetOutFromVehicle(false);
            driver->Wait(2.5f);
            car->DestroyVehicle();
        } else {
            Hero().ReplaceOnRagdoll(true);
        }
        ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsActive(); }, 15));
        EXPECT_FALSE(Motor().isSkating);
        EXPECT_TRUE(driver->CanClick("Jump"));
        EXPECT_TRUE(prop->IsOnInHierarchy());
    }
}

TEST_F(PowersTest, GuardsKeepHimOutOfBuildingsAndAboveThinRoofs) {
    const Vec3 edge = FaceABuilding();
    // His forward direction points into the wall, so this puts him 5 m inside the building, from
    // where he must be brought out within half a second.
    driver->Go(WithY(edge, 0.2f) + Hero().Object().Forward() * 5.f);
    driver->Wait(0.5f);
    EXPECT_TRUE(Physics::OverlapSphere(Position() + Axis::Up, 0.2f, MaskOf({Layer::ComplexStaticObject})).empty());

    GoToArena();
    AddBlock({0, 10, 0}, {20, 0.1f, 20}, Layer::Roof);
    driver->Go(Arena + Vec3(0, 14, 0));
    driver->Wait(0.2f);
    // The roof's top is at 10.1. Moving him 8 m down at once from about 14 skips the collision
    // with the thin slab and leaves him below it, and he must be put back on top.
    Hero().Object().Translate({0, -8, 0});
    driver->Wait(0.5f);
    EXPECT_NEAR(Position().y, Arena.y + 10.1f, 0.1f);
}

TEST_F(PowersTest, UnderAnEntranceCanopyHeIsNeverLeftHangingAndBesideItHeClimbsPastIt) {
    using content::BuildingKind;
    constexpr BuildingKind WithCanopies[] = {BuildingKind::Hospital, BuildingKind::PoliceStation,
                                             BuildingKind::HarbourOffice, BuildingKind::Terminal,
                                             BuildingKind::Barracks};
    constexpr float OffTheWall = 1.5f;
    Hero().Immortal = true;  // soldiers guard the barracks
    int entrances = 0;
    for (const content::Building& building : CityPlan::Get().Buildings) {
        if (std::ranges::count(WithCanopies, building.Kind) == 0) continue;
        ++entrances;
        const content::Compass front = building.Fronts.front();
        const Vec3 out = content::Raised(content::Towards(front), 0), along = Cross(Axis::Up, out);
        const Vec3 door = content::Raised(building.Tiers.front().Outline.Middle(front), building.Tiers.front().Bottom) +
                          out * OffTheWall;
        driver->Go(door, Heading(-out));
        driver->Wait(0.5f);
        // The top of what is over that point of the pavement.
        const auto cover = [&](float x) {
            // Looks down from 10 m above the pavement, so it finds the canopy if there is one and
            // the ground if not. The result is read without a check, so there must be something
            // below.
            return Physics::Raycast(door + along * x + Axis::Up * 10.f, Axis::Down, 10, Layer::Tangible)->Point.y;
        };
        const float top = cover(0);
        ASSERT_GT(top, door.y + 3) << "no canopy over the door at " << door.x << ", " << door.z;
        // Steps outwards by 5 cm until the cover drops, which gives half the canopy's length. The
        // other end is taken to be as far away. With 3 m, he tries at 4.6, 0, 2.7 and -3.1.
        float end = 0;
        while (cover(end + 0.05f) > top - 0.1f) end += 0.05f;

        // Under it, at its middle and its ends (his shoulder still under it just past an end), he must not be left
        // hanging; clear of it he climbs past it.
        for (const auto& [x, clear] :
             {std::pair{end + 1.6f, true}, {0.f, false}, {end - 0.3f, false}, {-end - 0.1f, false}}) {
            SCOPED_TRACE(testing::Message()
                         << "the door at " << door.x << ", " << door.z << "; " << x << " m along its wall");
            driver->Go(door + along * x, Heading(-out));
            driver->Wait(0.5f);
            driver->KeyDown(Key::W);
            driver->Wait(0.1f);
            driver->TapKey(Key::Space);
            const bool above = driver->WaitUntil([&] { return Position().y > top + 2; }, 4);
            // Judged after he has got above the canopy or four seconds have passed, and while W is
            // still held: below its top and not on the ground means that he is stuck.
            const bool hangs = Position().y < top && !Motor().AnimOnGround;
            driver->KeyUp(Key::W);
            if (clear) {
                EXPECT_TRUE(above);
            } else {
                EXPECT_FALSE(hangs) << (Motor().IsWallClimbing() ? "on the wall" : "in the air");
            }
        }
    }
    // Without this count the test would pass if the city had no such buildings.
    EXPECT_GE(entrances, 5);
}

TEST_F(PowersTest, AJumpCloseToAWallEndsOnTheWallOrOnTheGroundNeverHangingAboveIt) {
    constexpr float Face = 2.5f;   // of the wall, ahead of the arena's middle
    constexpr float Waist = 0.3f;  // his half width
    GoToArena();
    // The block is 1 thick and centred half a metre behind Face, so its near side stands exactly
    // at Face.
    AddBlock({0, 0, Face + 0.5f}, {40, 12, 1});
    // Standing, or with W held at a slant, so that he slides along it once down (no climbing then, or he would climb).
    for (const auto& [heading, forward] : {std::pair{40.f, true}, {0.f, false}}) {
        SCOPED_TRACE(testing::Message() << "heading " << heading << (forward ? ", W held" : ""));
        Motor().EnableClimbWalls = !forward;
        int landings = 0;
        // Seven gaps from 0.2 to 0.8. The limit lies between two steps, so that rounding in the
        // sum cannot drop the last one.
        for (float gap = 0.2f; gap < 0.85f; gap += 0.1f) {
            SCOPED_TRACE(testing::Message() << gap << " m off the wall");
            driver->Go(Arena + Vec3(0, 0, Face - Waist - gap), heading);
            driver->Wait(1);
            if (forward) driver->KeyDown(Key::W);
            driver->TapKey(Key::Space);
            driver->Wait(2);
            if (forward) driver->KeyUp(Key::W);
            // Ending on the wall is allowed, so only the other jumps are checked for a proper
            // landing.
            if (Motor().IsWallClimbing()) continue;
            ++landings;
            EXPECT_TRUE(Motor().AnimOnGround);
            EXPECT_LT(Position().y - Arena.y, 0.03f);
        }
        // If he clung to the wall nearly each time, the checks above would hardly have run, so at
        // least two landings are required.
        EXPECT_GE(landings, 2);
    }
}

}  // namespace
}  // namespace game
