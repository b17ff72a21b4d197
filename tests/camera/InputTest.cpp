/*
 * Feeds the input hub through raw key changes, virtual controls and pushed values, and checks what
 * a caller reads back, along with the waypoint ray, the cursor lock and the save key. The hub is
 * one shared instance, and input fed to it is read only after frames have run.
 */
#include "CameraTest.h"
#include "camera/config/GameConfigs.h"
#include "camera/input/CursorLocking.h"
#include "camera/input/GameInput.h"
#include "engine/input/VirtualInput.h"

namespace game {
namespace {

class InputTest : public CameraTest {
protected:
    InputTest() { BuildRig(); }

    static InputManager& Hub() { return *InputManager::Instance(); }

    // Press and release both arrive before a frame runs, so a key that is down for less than a
    // frame must still count.
    void Tap(Key key) {
        InputFeed::KeyChanged(key, true);
        InputFeed::KeyChanged(key, false);
        Frames(3);
    }
};

TEST_F(InputTest, StickIsSmoothedAndDisabledGroupsReadAsAbsent) {
    VirtualControl stick;
    stick.Register("Vertical");
    stick.Set(1);
    VirtualInput::Press("Jab");
    Frames(1);
    EXPECT_NEAR(Hub().GetInput(InputType::Move, Vec2()).y, 0.4024f, 0.001f);
    Frames(9);
    EXPECT_FLOAT_EQ(Hub().GetInput(InputType::Move, Vec2()).y, 1);

    Hub().EnableInputGroup(InputGroup::CameraMove, false);
    Frames(1);
    // No stick yields 7, so getting the default back shows that the input is absent and not merely
    // zero. The arm's press is in another group and stays.
    EXPECT_EQ(Hub().GetInput(InputType::Move, Vec2(7)), Vec2(7));
    EXPECT_TRUE(Hub().GetInput(InputType::MeleeArm, false));
}

TEST_F(InputTest, PushedValuesHoldUnderTheCustomPreset) {
    Hub().InputPreset = InputPreset::Custom;
    Frames(1);
    auto& custom = *Hub().GetInputPresetCurrent().As<CustomInput>();
    custom.OnLaser(true);
    custom.OnFlame(true);
    Hub().InputPreset = InputPreset::Orbit;  // which the hub does not have
    Frames(5);
    EXPECT_TRUE(Hub().GetInput(InputType::Laser, false));
    EXPECT_TRUE(Hub().GetInput(InputType::Flame, false));
    // Nothing was pushed for this one, so it has no valid value, while the two pushed once still
    // hold.
    EXPECT_FALSE(Hub().GetInput(InputType::MeleeArm).Valid);
}

TEST_F(InputTest, WaypointIsTheNearestSolidPointOrNothing) {
    const Vec2 middle = App::ScreenSize() / 2.f;
    // The nearer box is only a trigger and must be passed through. The solid one is 1 thick round
    // z = 10, so its face is at 9.5.
    Box({0, 0, 5}, {40, 40, 1}).Find<Collider>()->SetTrigger();
    EXPECT_FALSE(GameInput::FindWaypointPosition(middle));
    Box({0, 0, 10}, {40, 40, 1});
    EXPECT_NEAR(GameInput::FindWaypointPosition(middle).value().z, 9.5f, 0.01f);
}

TEST_F(InputTest, UnlockKeyFreesTheCursorUntilItIsLockedAgain) {
    auto& cursor = SceneObject::Create("Cursor").Add<CursorLocking>();
    cursor.UnlockKey = Key::U;
    CursorLocking::Lock();
    Frames(1);
    EXPECT_TRUE(CursorLocking::IsLocked && Mouse::IsLocked());
    Tap(Key::U);
    EXPECT_FALSE(CursorLocking::IsLocked || Mouse::IsLocked());
}

TEST_F(InputTest, SaveKeyWorksOnlyForADeveloperWithTheEditorOpen) {
    const auto saved = [&] { return std::filesystem::exists(dataDir / "ThirdPersonConfig.txt"); };
    Tap(Key::F2);
    Tap(Key::S);
    EXPECT_FALSE(saved());

    EngineOptions options = DefaultOptions();
    options.Developer = true;
    run.reset();
    run.emplace(options);
    // The new run starts without a rig and with the editor shut, so the first S below must save
    // nothing.
    BuildRig();
    Tap(Key::S);
    EXPECT_FALSE(saved());
    Tap(Key::F2);
    Tap(Key::S);
    EXPECT_TRUE(saved());
}

}  // namespace
}  // namespace game
