/*
 * Checks how the camera modes place, turn and zoom the view. A test picks a mode through the
 * manager, moves the target by its pose or the mover's velocity, feeds turns, steps frames at 60 a
 * second and reads the view's position, yaw, pitch or field of view. Turns come either from values
 * pushed into the custom preset, which hold until they are overwritten, or from a virtual control
 * read by the ordinary input. Measurements mostly start after a settling wait, so that an earlier
 * glide does not count.
 */
#include "CameraTest.h"
#include "camera/input/GameInput.h"
#include "camera/modes/SimpleCameraModes.h"
#include "camera/modes/ThirdPersonCameraMode.h"
#include "core/util/EnumNames.h"
#include "engine/input/VirtualInput.h"
#include "player/aiming/TargetManager.h"

namespace game {
namespace {

class ModesTest : public CameraTest {
protected:
    ModesTest() { BuildRig(); }

    void Select(Modes::Type type) {
        manager->SetMode(type);
        Wait(Settle);
    }

    /// Takes the hub over.
    static CustomInput& Hands() {
        InputManager::Instance()->SetInputPreset(InputPreset::Custom);
        return *InputManager::Instance()->GetInputPresetCurrent().As<CustomInput>();
    }

    // A pushed value holds, so the rotation is set back to zero after its one frame; otherwise the
    // camera would go on turning in every later frame.
    void Turn(Vec2 amount) {
        Hands().OnRotate(amount);
        Frames(1);
        Hands().OnRotate({});
    }

    /// Degrees: the furthest that the camera's heading strays from `heading` over so many seconds.
    float WidestFrom(float heading, float seconds) {
        float widest = 0;
        // Looks at every frame, because a camera that swung out and came back would pass a check
        // made only at the end.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames(1);
            widest = std::max(widest, std::abs(DeltaAngle(heading, Yaw())));
        }
        return widest;
    }
};

TEST_F(ModesTest, AimBlendsTheFieldOfViewInTheDocumentsTime) {
    const float seconds = Tuning().Transitions.At("Aim");
    const float from = Fov();
    const float to = Tuning().GetFloat("Aim", "FOV");
    Mode().SetCameraConfigMode("Aim");
    Wait(seconds / 2);
    // Half the time covers 62.5% of the change, so the blend runs ahead of a straight line: going
    // from 60 to 40 it would stand at 47.5, not 50.
    EXPECT_NEAR(Fov(), Lerp(from, to, 0.625f), 0.1f);
    Wait(seconds / 2);
    EXPECT_NEAR(Fov(), to, 0.001f);
}

TEST_F(ModesTest, SwitchGlidesToTheNewPoseAndReportsOnce) {
    int finished = 0;
    manager->RegisterTransitionCallback({manager.Get(), [&] { ++finished; }});
    for (const bool fast : {false, true}) {
        finished = 0;
        // He is turned before each switch, so that the new pose lies well away from the old one
        // and a cut would show as a jump in the first frame.
        figure->SetEulerAngles({0, fast ? -70 : 100, 0});
        const Vec3 before = View().Position();
        manager->SetMode(fast ? Modes::Type::ThirdPerson : Modes::Type::ThirdPersonVehicle, fast);
        Frames(1);
        EXPECT_LT(Distance(View().Position(), before), 0.3f);
        // An ordinary switch is still under way after 0.7 s and done by 1.1 s; a fast one is under
        // way after 0.3 s and done by 0.7 s.
        Wait(fast ? 0.3f : 0.7f);
        EXPECT_EQ(finished, 0);
        Wait(0.4f);
        EXPECT_EQ(finished, 1);
        EXPECT_NEAR(Yaw(), Heading(figure->Forward()), 0.01f);
    }
    // The refused mode must leave the current one in force, not half replaced.
    EXPECT_THROW(manager->SetMode(Modes::Type::RTS), std::out_of_range);
    EXPECT_EQ(Mode().Type(), Modes::Type::ThirdPerson);
}

// A pause otherwise holds the camera still (`EffectsTest`): he must not be left out of the picture.
TEST_F(ModesTest, AFollowingCameraIsCarriedAlongWithATargetPutElsewhereAtOncePausedOrNot) {
    constexpr Vec3 Away{150, 0, 40};
    for (const Modes::Type type : {Modes::Type::ThirdPerson, Modes::Type::ThirdPersonVehicle}) {
        Select(type);
        for (const bool paused : {true, false}) {
            SCOPED_TRACE(fmt::format("{}{}", EnumName(type), paused ? ", paused" : ""));
            const Vec3 offset = View().Position() - figure->Position();
            const Quat rotation = View().Rotation();
            Time::SetScale(paused ? 0 : 1);
            Frames(1);
            figure->Translate(Away);
            // Paused, thirty frames give the camera time to drift from its place; with time
            // running, a single frame must be enough to carry it along.
            Frames(paused ? 30 : 1);
            EXPECT_TRUE(Near(View().Position() - figure->Position(), offset, 0.05f));
            EXPECT_LT(Angle(View().Rotation(), rotation), 0.5f);
            Time::SetScale(1);
            Wait(Settle);
            EXPECT_TRUE(Near(View().Position() - figure->Position(), offset, 0.05f)) << "it went back for him";
        }
    }
}

TEST_F(ModesTest, TurnedAwayFromAWallHeFacesAtOnceTheCameraNeverStandsInIt) {
    constexpr float WallFace = 0.35f;  // metres ahead of him: he has walked up to it
    ShortenTheLeastDistance(0.15f);
    // The box is 10 deep and its centre is 5 beyond the face, so the near side lies exactly at
    // WallFace.
    Box({0, 0, WallFace + 5}, {40, 40, 10});
    Wait(Settle);
    ASSERT_LT(View().Position().z, -3) << "behind him, where nothing is in the way";
    for (const float turn : {180.f, 120.f}) {
        SCOPED_TRACE(turn);
        // The rotation speed is in radians for each unit of input, so dividing by it gives the
        // wanted angle in a single frame: at a speed of 2, half a turn takes an input of 1.57.
        Turn({turn * DegToRad / Tuning().GetFloat("RotationSpeedX"), 0});
        EXPECT_LT(View().Position().z, WallFace) << "the first frame";
        Wait(Settle);
        EXPECT_LT(View().Position().z, WallFace);
    }
}

TEST_F(ModesTest, TurnsWithinThePitchLimitsAndSnapsBackOnReset) {
    // The vertical amount is far more than the range allows, so the pitch must stop at its upper
    // limit, while the yaw gets its full 0.2 times the speed, turned from radians into degrees.
    Turn({0.2f, -1});
    EXPECT_NEAR(Yaw(), 0.2f * Tuning().GetFloat("RotationSpeedX") * RadToDeg, 0.01f);
    EXPECT_NEAR(Pitch(), Tuning().GetFloat("RotationYMax"), 0.01f);

    Hands().OnRotate({});
    InputManager::Instance()->GetInput(InputType::Reset).Value = true;
    Frames(1);
    EXPECT_NEAR(Yaw(), 0, 0.01f);
    EXPECT_NEAR(Pitch(), Tuning().GetFloat("DefaultYRotation"), 0.01f);
}

TEST_F(ModesTest, SwingsEvenlyAfterAHeroWhoMovesSideways) {
    mover->Velocity = {5, 0, 0};
    Hands().OnMove({1, 0});
    Wait(1);
    // The swing in one frame, in degrees: with a FollowCoef of 1, 0.2 * 5 is 1 radian a second, or
    // about 0.95 degrees in each of 60 frames.
    const float expected = 0.2f * 5 * Tuning().GetFloat("FollowCoef") * RadToDeg / 60;
    for (int frame = 0; frame < 12; ++frame) {
        const float before = Yaw();
        Frames(1);
        EXPECT_NEAR(Yaw() - before, expected, 0.01f) << "also in frames without a physics step";
    }
}

TEST_F(ModesTest, AutoResetWaitsAfterATurnAndOnlyTheSmallHeroDriftsUntouched) {
    for (const auto type : {Modes::Type::ThirdPerson, Modes::Type::ThirdPersonBig}) {
        figure->SetEulerAngles({});
        Select(type);
        dynamic_cast<HeroCameraMode&>(Mode()).AutoReset = true;
        figure->SetEulerAngles({0, 60, 0});
        Wait(1);
        // With no turn made by the player, the small hero's camera has come round to his new
        // heading within the second, and the big one's has not moved.
        EXPECT_NEAR(Yaw(), type == Modes::Type::ThirdPerson ? 60 : 0, 0.1f);

        Turn({-0.2f, 0});
        const float left = Yaw();
        // After a turn both cameras hold still for at least 0.9 s, and a second later both have
        // come to within 6 degrees of his heading.
        Wait(0.9f);
        EXPECT_NEAR(Yaw(), left, 0.01f);
        Wait(1);
        EXPECT_NEAR(Yaw(), 60, 6);
    }
}

TEST_F(ModesTest, EachPressOfAimTurnsOnceTowardsTheAutoAimTarget) {
    auto& aiming = SceneObject::Create("Aiming").Add<TargetManager>();
    Frames(1);
    SceneObject& enemy = SceneObject::Create("Enemy", {5, 1, 25});
    aiming.UseAutoAim = true;
    aiming.AutoAimTarget = enemy;
    // Degrees between the way the camera looks and the straight line from it to the enemy.
    const auto miss = [&] { return Angle(View().Forward(), enemy.Position() - View().Position()); };

    Turn({});
    Hands().OnAim(true);
    Wait(0.3f);
    EXPECT_LT(miss(), 1);
    // Seen from the hero, the enemy goes from about 11 degrees on one side to 11 on the other. The
    // camera stands farther back and sees a little less, still over the 15 checked below.
    enemy.SetPosition({-5, 1, 25});
    Wait(0.3f);
    EXPECT_GT(miss(), 15) << "holding aim does not track";

    Hands().OnAim(false);
    // The release needs a frame of its own: if aim were pushed on again before one ran, it would
    // never be seen off, and there would be no second press.
    Frames(1);
    Hands().OnAim(true);
    Wait(0.3f);
    EXPECT_LT(miss(), 1);
}

TEST_F(ModesTest, DeadZoneLetsTheTargetRoam) {
    Tuning().SetVector2("Default", "DeadZone", {2, 1});
    Frames(2);
    const Vec3 rest = View().Position();
    // 1.5 is inside the zone's 2, so the camera stays. At 5 it follows only by what is beyond the
    // zone, 5 - 2 = 3.
    figure->SetPosition({1.5f, 0, 0});
    Wait(1);
    EXPECT_TRUE(Near(View().Position(), rest, 0.01f));
    figure->SetPosition({5, 0, 0});
    Wait(1);
    EXPECT_NEAR(View().Position().x, rest.x + 3, 0.05f);
}

TEST_F(ModesTest, VehicleCameraPullsBackAndTurnsAlongTheTravelOnlyAtSpeed) {
    Select(Modes::Type::ThirdPersonVehicle);
    const float parked = Length(Flat(View().Position()));
    // 1 m/s is too slow to start the camera turning along the travel, though the same speed at the
    // end of the test keeps it turning once it follows.
    mover->Velocity = {1, 0, 0};
    Wait(Settle);
    EXPECT_NEAR(Yaw(), 0, 0.01f);

    mover->Velocity = {30, 0, 0};
    Wait(Settle);
    EXPECT_NEAR(Yaw(), 90, 0.5f);
    // He has driven far by now, so the distance is taken from him; the parked one could be taken
    // from the origin, where he stood.
    EXPECT_GT(Length(Flat(View().Position() - figure->Position())), parked + 1);

    mover->Velocity = {0, 0, 1};
    Wait(5);
    EXPECT_NEAR(Yaw(), 0, 0.5f) << "once following, it goes on down to a crawl";
}

TEST_F(ModesTest, VehicleCameraSwingsRoundLevelToLookAlongAReverseAndBack) {
    Select(Modes::Type::ThirdPersonVehicle);
    const float resting = Pitch();
    for (const float heading : {180.f, 0.f}) {                // backing away, then driving off again
        mover->Velocity = DirectionOfHeading(heading) * 6.f;  // 22 km/h
        float steepest = resting;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            Frames(1);
            // Between two opposite directions a camera could also tip over the top and still end
            // up right, so the steepest pitch on the way is kept and not just the last.
            steepest = std::max(steepest, Pitch());
        }
        EXPECT_NEAR(DeltaAngle(heading, Yaw()), 0, 1);
        EXPECT_NEAR(Pitch(), resting, 1);
        EXPECT_LT(steepest, resting + 5) << "tipped over to look at the ground";
    }
}

// A slow reverse, however long, is never looked along: a bicycle or a motorcycle backs at no more than 10 km/h, and a
// car eased back out of a bay for some seconds not much faster, though all go faster than the camera takes up the way
// of travel driving forwards. The camera stays behind.
TEST_F(ModesTest, VehicleCameraStaysBehindALongSlowReverse) {
    Select(Modes::Type::ThirdPersonVehicle);
    constexpr float Slow = 15 / 3.6f;  // metres a second
    for (const char* mode : {"Default", "Bike"}) {
        SCOPED_TRACE(mode);
        Mode().SetCameraConfigMode(mode);
        Wait(Settle);
        // The setting is in km/h. Unless 15 km/h is above the speed at which the camera takes up
        // forward travel, staying behind would prove nothing about reversing.
        ASSERT_LT(Tuning().GetFloat("WhenRotateSpeed"), Slow * 3.6f);
        mover->Velocity = {0, 0, -Slow};
        EXPECT_LT(WidestFrom(0, 6), 1) << "it turned to look along a slow reverse";
        mover->Velocity = {};
        // Six seconds of backing carry him about 25 m, so he is put back before the next
        // configuration.
        figure->SetPosition({});
        Wait(Settle);
    }
}

// Turned round by the player to see where he backs, slowly or fast, the camera is left looking that way when he lets
// go of it, and not taken back to the nose of the car, which goes on backing.
TEST_F(ModesTest, VehicleCameraTurnedByThePlayerToLookAlongAReverseIsLeftThere) {
    Select(Modes::Type::ThirdPersonVehicle);
    VirtualControl look;
    look.Register(ThirdPersonInput::HorizontalRName);
    // One speed is below that at which forward travel is followed, the other well above it.
    for (const float kmh : {Tuning().GetFloat("WhenRotateSpeed") * 0.8f, 40.f}) {
        SCOPED_TRACE(fmt::format("backing at {} km/h", kmh));
        mover->Velocity = {0, 0, -kmh / 3.6f};
        look.Set(0.05f);
        // Turns until the view is 170 degrees round, but for 3 s at most, so that a camera that
        // will not turn fails the assertion below instead of looping for ever.
        for (int frame = 0; frame < 3 * 60 && std::abs(DeltaAngle(0, Yaw())) < 170; ++frame) Frames(1);
        look.Set(0);
        ASSERT_GT(std::abs(DeltaAngle(0, Yaw())), 170) << "the player turned it round";
        EXPECT_LT(WidestFrom(180, 5), 15) << "it turned back from where he left it";
        mover->Velocity = {};
        figure->SetPosition({});
        // The next speed needs a view ahead again; still turned round, it would end the turning
        // loop before the player had done anything.
        manager->GetCurrentCameraMode()->Reset();
        Wait(Settle);
    }
}

// Backing straight away with a wall close beside it, the camera swings round by the open side: by the wall's it would
// stand pressed against it, beside the look point, looking away from the target.
TEST_F(ModesTest, VehicleCameraSwingsRoundByTheSideWithRoom) {
    Select(Modes::Type::ThirdPersonVehicle);
    const float wanted = Tuning().GetFloat("Distance");
    const Vec3 look = Tuning().GetVector3("TargetOffset");
    for (const float side : {1.f, -1.f}) {
        SCOPED_TRACE(side > 0 ? "the wall on the right" : "the wall on the left");
        // The wall's inner face is 1.6 - 0.2 = 1.4 m from his middle line, and it reaches 40 m
        // back, past the 30 m that he covers in 5 s.
        SceneObject& wall = Box({side * 1.6f, 5, 0}, {0.4f, 10, 80});
        figure->SetPosition({});
        manager->GetCurrentCameraMode()->Reset();
        mover->Velocity = {};
        Wait(Settle);
        mover->Velocity = {0, 0, -6};  // 22 km/h
        float nearest = Infinity;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            Frames(1);
            // A camera pressed in by the wall comes closer to the look point than the set
            // distance, so the least distance over the whole swing shows which side it took.
            nearest = std::min(nearest, Distance(View().Position(), figure->Position() + look));
        }
        EXPECT_NEAR(DeltaAngle(180, Yaw()), 0, 1);
        EXPECT_GT(nearest, wanted - 0.5f);
        // Only one wall may stand at a time, or the next pass would have no open side.
        wall.Destroy();
        Frames(1);
    }
    mover->Velocity = {};
}

// Turned back by the player partway round to look along a reverse, the camera goes on round from where he left it,
// the short way, not back round by the side that it had set off by.
TEST_F(ModesTest, VehicleCameraSwingsOnRoundFromWhereThePlayerTurnedIt) {
    Select(Modes::Type::ThirdPersonVehicle);
    VirtualControl look;
    look.Register(ThirdPersonInput::HorizontalRName);
    mover->Velocity = {0, 0, -6};  // 22 km/h
    for (int frame = 0; frame < 5 * 60 && std::abs(DeltaAngle(0, Yaw())) < 45; ++frame) Frames(1);
    // Either way round is allowed, so yaws are multiplied by this sign: the way it set off counts
    // as positive, and a yaw of -50 with side -1 reads as 50.
    const float side = DeltaAngle(0, Yaw()) > 0 ? 1.f : -1.f;
    ASSERT_GT(DeltaAngle(0, Yaw()) * side, 45) << "it swings round";
    look.Set(-side * 0.02f);
    for (int frame = 0; frame < 5 * 60 && DeltaAngle(0, Yaw()) * side > -60; ++frame) Frames(1);
    look.Set(0);
    ASSERT_LT(DeltaAngle(0, Yaw()) * side, -60) << "the player turned it back past the car's nose";
    // Starts at the lowest possible angle, so that the first frame replaces it. From -60 the short
    // way on is down towards -180; a rise above -55 means that it went back towards the nose.
    float backTowardsTheNose = -180;
    for (int frame = 0; frame < 6 * 60; ++frame) {
        Frames(1);
        backTowardsTheNose = std::max(backTowardsTheNose, DeltaAngle(0, Yaw()) * side);
    }
    EXPECT_NEAR(DeltaAngle(180, Yaw()), 0, 1);
    EXPECT_LT(backTowardsTheNose, -55) << "it swung back across the front of the car";
    mover->Velocity = {};
}

TEST_F(ModesTest, FlyCameraLooksAlongADiveAndForgetsChangedValues) {
    Select(Modes::Type::Fly);
    const float fov = Fov();
    // Equal speeds towards -x and down make a heading of -90 and a slope of 45 degrees; looking
    // down counts as positive pitch.
    mover->Velocity = {-15, -15, 0};
    Wait(5);
    EXPECT_NEAR(Yaw(), -90, 1);
    EXPECT_NEAR(Pitch(), 45, 1);

    Tuning().SetFloat("Default", "FOV", 25);
    // The edited field of view must be gone after the reset, so selecting the mode again gives the
    // value read at the start.
    manager->ResetCameraMode();
    Select(Modes::Type::Fly);
    EXPECT_EQ(Fov(), fov);
}

TEST_F(ModesTest, DeadCameraCirclesAndSurvivesItsTarget) {
    Select(Modes::Type::Dead);
    const float before = Yaw();
    Wait(1);
    // One second of circling covers the rotation speed itself, turned from radians into degrees:
    // 0.5 would be about 28.6.
    EXPECT_NEAR(DeltaAngle(before, Yaw()), Tuning().GetFloat("RotationSpeed") * RadToDeg, 0.1f);
    EXPECT_NEAR(Pitch(), Tuning().GetFloat("Angle"), 0.01f);
    EXPECT_TRUE(manager->IsInCameraFrustrum(figure->Position()));
    // One unit straight behind the camera, which no view can take in.
    EXPECT_FALSE(manager->IsInCameraFrustrum(View().Position() - View().Forward()));

    // With its target gone the mode must go on giving a usable position, not one worked out from
    // nothing.
    figure->Destroy();
    Wait(0.5f);
    EXPECT_TRUE(IsFinite(View().Position()));
}

TEST_F(ModesTest, ShopCameraGlidesBesideTheItem) {
    auto& shop = SceneObject::Create("Shop").Add<ShopCameraMode>();
    shop.CameraSpeed = 0.2f;
    // The shelf is not turned, so the item stands at (10, 1, 3). The camera must come to rest 2 m
    // from it on the -x side, level with it and looking along +x, a yaw of 90.
    SceneObject& item = SceneObject::Create("Shelf", {10, 0, 0}).AddChild("Item", {0, 1, 3});
    manager->SetMode(shop);
    manager->SetCameraTarget(item);
    Wait(Settle);
    EXPECT_TRUE(Near(View().Position(), {8, 1, 3}, 0.01f));
    EXPECT_NEAR(Yaw(), 90, 0.1f);
}

}  // namespace
}  // namespace game
