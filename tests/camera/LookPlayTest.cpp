#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "support/PlayTest.h"
#include "ui/controls/Controls.h"

namespace game {
namespace {

class LookPlayTest : public testing::PlayTest {
protected:
    LookPlayTest() {
        driver->Start();
        driver->Wait(SnapSeconds);
    }

    static Vec3 Forward() { return CameraManager::Instance()->CameraObject().Forward(); }
    static float TurnSince(Vec3 before) { return DeltaAngle(Heading(before), Heading(Forward())); }

    static constexpr float SnapSeconds = 1.3f;  ///< a mode holds the camera behind its target at first
};

TEST_F(LookPlayTest, MouseTurnsTheHeroFlyAndVehicleCamerasAlike) {
    using enum Modes::Type;
    for (const auto mode : {ThirdPerson, Fly, ThirdPersonVehicle}) {
        SCOPED_TRACE(static_cast<int>(mode));
        if (mode == ThirdPersonVehicle) Controls::SetControlsByType(ControlsType::Car);
        CameraManager::Instance()->SetMode(mode);
        driver->Wait(SnapSeconds);

        const Vec3 before = Forward();
        driver->MoveMouse({150, 50});
        driver->Frames(3);
        EXPECT_NEAR(TurnSince(before), 30, 1);
        EXPECT_LT(Forward().y, before.y - 0.1f) << "pulling the mouse back looks down";
    }
}

TEST_F(LookPlayTest, TwoFingersMoveAndLookAtOnce) {
    const Vec3 before = Forward();
    driver->Finger(1, TouchPhase::Began, {170, 560});
    driver->Finger(2, TouchPhase::Began, {750, 300});
    driver->Finger(1, TouchPhase::Held, {170, 440});
    driver->Finger(2, TouchPhase::Held, {900, 300});
    driver->Frames(10);
    EXPECT_GT(InputManager::Instance()->GetInput(InputType::Move, Vec2()).y, 0.9f);
    EXPECT_GT(TurnSince(before), 20);
}

}  // namespace
}  // namespace game
