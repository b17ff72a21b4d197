#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "engine/input/Devices.h"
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

/// The same motion turns the view as far whether it comes in one frame or is spread over many, and whatever the frames
/// last: a slow machine must not change how far a mouse turns. The longest frame is past the engine's cap.
TEST_F(LookPlayTest, MouseTurnsTheHeroFlyAndVehicleCamerasAlikeAtAnyFrameRate) {
    struct Spread {
        int frames;
        double frameSeconds;
    };
    constexpr Spread Spreads[] = {{1, 1.0 / 60}, {5, 1.0 / 60}, {5, 1.0 / 20}, {5, 1.0 / 10}, {5, 0.25}};
    constexpr Vec2 Motion{150, 50};
    using enum Modes::Type;
    for (const auto mode : {ThirdPerson, Fly, ThirdPersonVehicle}) {
        if (mode == ThirdPersonVehicle) Controls::SetControlsByType(ControlsType::Car);
        CameraManager::Instance()->SetMode(mode);
        for (const auto [frames, frameSeconds] : Spreads) {
            SCOPED_TRACE(fmt::format("mode {}, {} frames of {:.3f} s", static_cast<int>(mode), frames, frameSeconds));
            driver->Wait(SnapSeconds);
            const Vec3 before = Forward();
            for (int i = 0; i < frames; ++i) {
                InputFeed::MouseMoved(App::ScreenSize() / 2.f, Motion / static_cast<float>(frames));
                driver->Frames(1, frameSeconds);
            }
            driver->Frames(1, frameSeconds);
            EXPECT_NEAR(TurnSince(before), 30, 1);
            EXPECT_LT(Forward().y, before.y - 0.1f) << "pulling the mouse back looks down";
        }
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
