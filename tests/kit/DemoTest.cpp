/*
 * Plays the camera kit's demonstration through its buttons, keys, mouse and fingers, and checks
 * where the camera stands, where it looks and what becomes of the figure it follows. The fixture
 * restarts the game with the developer option and opens the kit from the menu, so a test begins in
 * a fresh demonstration. Its helpers send input and let game time pass, then read the view through
 * the CameraManager singleton. Some of them ask the current camera mode, so a test chooses its
 * mode first and measures afterwards.
 */
#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "camera/kit/demo/DemoOverlays.h"
#include "camera/kit/demo/Enemies.h"
#include "camera/kit/modes/FreeCameraModes.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "support/PlayTest.h"

namespace game::kit {
namespace {

using testing::Near;

/// The first demonstration, reached as a developer reaches it.
class KitDemo : public testing::PlayTest {
protected:
    KitDemo() {
        EngineOptions options = DefaultOptions();
        options.Developer = true;
        Restart(options);
        driver->ToMenu();
        Choose("Camera kit");
    }

    // The 2.2 s let a change of camera come to rest; a view read sooner could still be on its way.
    void Choose(std::string_view button) {
        driver->Click(button);
        driver->Wait(2.2f);
    }
    void Hold(Key key, float seconds) {
        driver->KeyDown(key);
        driver->Wait(seconds);
        driver->KeyUp(key);
        driver->Wait(0.5f);
    }
    /// Pixels from the bottom left.
    void PointAt(Vec2 pixel) {
        // The feed counts from the top, so on a screen 720 high a y of 1, just above the bottom
        // edge, is sent as 719.
        InputFeed::MouseMoved({pixel.x, App::ScreenSize().y - pixel.y}, {});
        driver->Wait(0.3f);
    }
    void Drag(Key button, Vec2 pixels) {
        driver->KeyDown(button);
        driver->MoveMouse(pixels);
        driver->Wait(0.5f);
        driver->KeyUp(button);
    }

    static CameraManager& Manager() { return *CameraManager::Instance(); }
    static SceneObject& View() { return Manager().CameraObject(); }
    static Vec3 Figure() { return Manager().CameraTarget->Position(); }
    // Asks the current mode on each call, so this point, and the Range measured from it, belong to
    // the mode chosen last, which has to be a KitCameraMode.
    static Vec3 LookPoint() { return Manager().GetCurrentCameraMode().As<KitCameraMode>()->LookPoint(); }
    static Config& Tuning() { return *Manager().GetCurrentCameraMode()->Configuration(); }
    static Vec2 OnScreen(Vec3 point) { return Vec2(Manager().ViewCamera->WorldToScreenPoint(point)); }
    static float Yaw() { return Heading(View().Forward()); }
    static float Range() { return Distance(View().Position(), LookPoint()); }
};

TEST_F(KitDemo, ThirdAndFirstPersonLookAndWalk) {
    for (const char* mode : {"Third person", "FPS"}) {
        Choose(mode);
        const float yaw = Yaw();
        const Vec3 start = Figure();
        driver->MoveMouse({-100, 0});
        EXPECT_LT(DeltaAngle(yaw, Yaw()), -10) << mode;
        Hold(Key::W, 0.5f);
        EXPECT_GT(Dot(Figure() - start, View().Forward()), 1.5f) << mode;
    }
    // The loop ends in FPS, so the view sits 1.7 above the figure's feet with his skin switched
    // off; leaving for another mode has to bring the skin back.
    const Ref<SkinnedRenderer> skin = Manager().CameraTarget->FindBelow<SkinnedRenderer>();
    EXPECT_TRUE(Near(View().Position(), Figure() + Vec3(0, 1.7f, 0), 0.01f));
    EXPECT_FALSE(skin->IsEnabled());
    Choose("Dead");
    EXPECT_TRUE(skin->IsEnabled());
}

TEST_F(KitDemo, StrategyCameraScrollsTurnsAndZoomsWithinItsLimits) {
    Choose("RTS");
    EXPECT_NEAR(Yaw(), -45, 0.5f);
    Hold(Key::Q, 0.3f);
    EXPECT_GT(Yaw(), -25);
    Hold(Key::Z, 6);
    EXPECT_NEAR(Range(), Tuning().GetFloat("DistanceMin"), 0.01f);
    Hold(Key::X, 6);
    EXPECT_NEAR(Range(), Tuning().GetFloat("DistanceMax"), 0.01f);

    Tuning().SetBool("Default", "DisableHorizontal", true);
    // Three seconds of W are enough to run the look point up to its bound at z 32, with x still 0.
    Hold(Key::W, 3);
    EXPECT_TRUE(Near(LookPoint(), {0, 0, 32}, 0.01f));
    PointAt({640, 1});
    EXPECT_LT(LookPoint().z, 30);
}

TEST_F(KitDemo, DraggedRoofStaysUnderThePointer) {
    const Vec3 roof(2, 6, 1);
    // Centred at height 3 and 6 high, the box has its top at 3 + 6 / 2 = 6, which puts `roof` in
    // the middle of the top face.
    SceneObject::Create("Tower", WithY(roof, 3)).Add<BoxCollider>(Vec3(4, 6, 4));
    Choose("RTS");
    PointAt(OnScreen(roof));
    Drag(Key::MouseLeft, {-150, 80});
    EXPECT_GT(Length(LookPoint()), 3);
    // The roof is nearer to the camera than the ground, so the drag must be measured at the height
    // that was grabbed; measured on the ground, it would carry the roof ahead of the pointer.
    EXPECT_LT(Distance(OnScreen(roof), Mouse::Position()), 2);
}

TEST_F(KitDemo, RolePlayCameraFollowsToAWaypointOutsideItsDeadZone) {
    Choose("RPG");
    const auto walkTo = [this](Vec3 point) {
        PointAt(OnScreen(point));
        driver->TapKey(Key::MouseRight);
        driver->Wait(3);
        EXPECT_TRUE(Near(Figure(), point, 0.6f));
    };
    walkTo({2, 0, 3});
    EXPECT_TRUE(Near(Flat(LookPoint()), Figure(), 0.05f));

    const Vec3 before = LookPoint();
    // The zone is widened so that the walk of 3 m to the view's left stays inside it: the figure
    // arrives and the look point must not follow.
    Tuning().SetVector2("Default", "DeadZone", {4, 1});
    walkTo(Figure() - View().Right() * 3.f);
    EXPECT_TRUE(Near(LookPoint(), before, 0.01f));
}

TEST_F(KitDemo, OrbitTurnsZoomsPansAndRecentres) {
    Choose("Orbit");
    EXPECT_LT(Distance(OnScreen(Figure()), App::ScreenSize() / 2.f), 2);
    PointAt({640, 360});
    const float yaw = Yaw(), range = Range();
    // The 200 pixels across turn the view by about 39 degrees; the 600 along the other axis are
    // more than the tilt allows, so it stops at RotationYMax.
    Drag(Key::MouseRight, {200, 600});
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), 39, 1);
    EXPECT_NEAR(View().EulerAngles().x, Tuning().GetFloat("RotationYMax"), 0.1f);

    InputFeed::WheelTurned(-1);
    // Brings the pointer back to the centre after the drag, and its 0.3 s give the wheel time to
    // act.
    PointAt({640, 360});
    EXPECT_GT(Range(), range + 0.3f);
    Drag(Key::MouseLeft, {100, 0});
    EXPECT_GT(OnScreen(Figure()).x, 700);

    PointAt(OnScreen(Figure()));
    Hold(Key::R, 0);
    EXPECT_TRUE(Near(LookPoint(), Figure(), 0.1f));
}

TEST_F(KitDemo, OrbitTwistTurnsAfterAOneFingerPanHasEnded) {
    Choose("Touch controls");
    Choose("Orbit");
    driver->Finger(0, TouchPhase::Began, {640, 360});
    for (float x = 650; x <= 750; x += 10) driver->Finger(0, TouchPhase::Held, {x, 360});
    driver->Finger(0, TouchPhase::Ended, {750, 360});
    // Lets the lifted finger be forgotten, so that id 0 can begin anew as one half of the twist.
    driver->Frames(2);

    const float yaw = Yaw();
    constexpr Vec2 Centre{640, 360};
    constexpr float Radius = 150;
    // The fingers start at {490, 360} and {790, 360} and make a quarter turn in steps of 3
    // degrees. They stay 300 pixels apart about a fixed centre, so neither a pinch nor a pan is
    // mixed in.
    for (float degrees = 0; degrees <= 90; degrees += 3) {
        const TouchPhase phase = degrees == 0 ? TouchPhase::Began : TouchPhase::Held;
        const Vec2 arm = Radius * Vec2(std::cos(degrees * DegToRad), std::sin(degrees * DegToRad));
        InputFeed::FingerChanged(0, phase, Centre - arm);
        driver->Finger(1, phase, Centre + arm);
    }
    EXPECT_GT(std::abs(DeltaAngle(yaw, Yaw())), 5);
}

TEST_F(KitDemo, LookAtStaysPutAndDebugFlies) {
    Choose("Look at");
    const Vec3 stand = View().Position();
    Hold(Key::A, 0.7f);
    driver->Wait(3);
    EXPECT_TRUE(Near(View().Position(), stand, 0.01f));
    EXPECT_LT(Angle(View().Forward(), Figure() + Axis::Up - stand), 1);

    int finishes = 0;
    const auto mode = Manager().GetCurrentCameraMode().As<LookAtCameraMode>();
    mode->RegisterFinishCallback({mode.Get(), [&] { ++finishes; }});
    mode->SetCameraTarget(nullptr);
    mode->LookAt({}, 0);
    // A look that takes 0 s is over at once; the extra frames show that its end is reported once
    // and not again on each frame.
    driver->Frames(3);
    EXPECT_EQ(finishes, 1);

    Choose("Debug");
    Hold(Key::W, 1);
    // The debug camera takes over where the last one stood, so the 9 m flown in one second are
    // measured from `stand`.
    EXPECT_NEAR(Dot(View().Position() - stand, View().Forward()), 9, 0.3f);
    Hold(Key::Tab, 0);
    const float yaw = Yaw();
    driver->MoveMouse({100, 0});
    EXPECT_GT(DeltaAngle(yaw, Yaw()), 10);
}

TEST_F(KitDemo, DeadCameraCirclesTheFigure) {
    Choose("Dead");
    const float yaw = Yaw(), range = Distance(View().Position(), Figure());
    driver->Wait(1);
    // RotationSpeed is in radians a second, so dividing by DegToRad gives the degrees turned in
    // the one second waited.
    EXPECT_NEAR(DeltaAngle(yaw, Yaw()), Tuning().GetFloat("RotationSpeed") / DegToRad, 1);
    EXPECT_NEAR(View().EulerAngles().x, Tuning().GetFloat("Angle"), 0.5f);
    EXPECT_NEAR(Distance(View().Position(), Figure()), range, 0.3f);
    EXPECT_NEAR(OnScreen(Figure()).x, App::ScreenSize().x / 2, 5);
}

TEST_F(KitDemo, CustomInputSendsTheFigureDragsAndZooms) {
    Choose("RTS, custom input");
    const Vec3 goal(2, 0, 3);
    PointAt(OnScreen(goal));
    driver->TapKey(Key::MouseLeft);
    driver->Wait(3);
    EXPECT_TRUE(Near(Figure(), goal, 0.6f));

    const Vec3 before = LookPoint();
    // The pointer has rested on `goal` since PointAt, so the drag takes hold of that spot and must
    // keep it under the pointer.
    Drag(Key::MouseLeft, {-150, 80});
    EXPECT_GT(Distance(LookPoint(), before), 1);
    EXPECT_LT(Distance(OnScreen(goal), Mouse::Position()), 2);

    const float range = Range();
    InputFeed::WheelTurned(-1);
    driver->Wait(0.5f);
    EXPECT_GT(Range(), range + 0.1f);
}

TEST_F(KitDemo, TwoFingersWalkAndLookAtOnceAndPinchTheMap) {
    Choose("Touch controls");
    Choose("FPS");
    driver->Finger(0, TouchPhase::Began, {400, 500});
    driver->Finger(1, TouchPhase::Began, {800, 400});
    driver->Finger(0, TouchPhase::Held, {400, 420});
    driver->Finger(1, TouchPhase::Held, {900, 400});
    driver->Wait(0.5f);
    EXPECT_GT(Figure().z, 1.5f);
    EXPECT_GT(Yaw(), 10);
    for (const int id : {0, 1}) driver->Finger(id, TouchPhase::Ended, {800, 400});
    driver->Frames(2);

    Choose("RTS");
    const float range = Range();
    for (float spread = 50; spread < 200; spread += 5) {
        const TouchPhase phase = spread == 50 ? TouchPhase::Began : TouchPhase::Held;
        InputFeed::FingerChanged(0, phase, {700 - spread, 400});
        driver->Finger(1, phase, {700 + spread, 400});
    }
    EXPECT_LT(Range(), range - 2);
}

TEST_F(KitDemo, EveryButtonWorksInEveryOrderAndTheGameKeepsItsKeys) {
    const std::vector<const char*> buttons{
        "Third person", "RPG",  "RTS",      "Orbit", "Look at", "Dead",      "FPS",
        "Debug",        "Fall", "FireKick", "Stomp", "Yes",     "Explosion", "RTS, custom input"};
    RandomSource dice;
    // Clicks come 1 to 20 frames apart, so a mode can be left while its change is still under way,
    // which Choose avoids. A failed ASSERT returns from this lambda only, so it ends the batch and
    // not the test.
    const auto pressAtRandom = [&](std::initializer_list<const char*> own) {
        for (int i = 0; i < 120; ++i) {
            driver->Click(dice.Chance(0.3f) ? dice.Pick(own) : dice.Pick(buttons));
            driver->Frames(dice.Range(1, 20));
            ASSERT_TRUE(IsFinite(View().Position()));
        }
    };
    pressAtRandom({"Spawn", "Despawn", "Live configuration"});
    Choose("Several players");
    pressAtRandom({"Select Player 2", "Select Player 3", "Select None"});

    Choose("Back to the menu");
    driver->Start();
    driver->TapKey(Key::Escape);
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(KitDemo, SurvivorShootsWhatIsPointedAtDiesAndRises) {
    Choose("Zombie fight");
    driver->Wait(3);
    PointAt(OnScreen(SceneObject::FindInScene<Zombie>()->Object().Position()));
    driver->TapKey(Key::MouseRight);
    EXPECT_TRUE(driver->WaitUntil([] { return ZombieHUD::Instance->zombies + ZombieHUD::Instance->worms > 0; }, 8));

    const Ref<HitEntity> survivor = Manager().CameraTarget->Find<HitEntity>();
    Choose("Spawn hell");
    EXPECT_TRUE(driver->WaitUntil([&] { return survivor->IsDead(); }, 30));
    driver->TapKey(Key::R);
    EXPECT_FALSE(survivor->IsDead());

    // Those present all die, and six seconds later the count must be exactly ten, however many the
    // spawning had added.
    for (const Ref<EnemyAI>& enemy : SceneObject::FindAllInScene<EnemyAI>()) enemy->Die();
    driver->Wait(6);
    EXPECT_EQ(SceneObject::FindAllInScene<EnemyAI>().size(), 10u);
}

}  // namespace
}  // namespace game::kit
