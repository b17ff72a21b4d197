/*
 * Sends simulated fingers, keys and mouse moves through the driver and checks what the game reads
 * back: the axes and buttons of Controls, the clicks that reach a button, and where elements stand
 * and how they look on the screen. Two vertical directions meet here. Finger positions grow
 * downward from the top, while the y of a ScreenRect grows upward, so a test that mixes them has
 * to flip one by the screen's height. Drags are measured against a screen 1920 wide, so 192 pixels
 * of look make an axis value of 0.1.
 */
#include "ScreensTest.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Rgba.h"
#include "ui/controls/ControlPanel.h"
#include "ui/controls/ControlsPanelManager.h"
#include "ui/controls/MouseCapture.h"
#include "ui/controls/TouchPad.h"
#include "ui/panels/UniversalYesNoPanel.h"
#include "vehicles/VehicleType.h"

namespace game {
namespace {

using enum TouchPhase;
namespace Ui = content::Ui;

class ControlsTest : public ScreensTest {
protected:
    // Paths here start below the walking panel. Elements of another panel, such as
    // "Car/GetOutButton", need Control with the whole path.
    static SceneObject& OnFoot(const std::string& name) { return Control("Character/OnGroundControls/" + name); }
    static Vec2 Move() { return {Controls::GetAxis("Horizontal"), Controls::GetAxis("Vertical")}; }
    static Vec2 Look() { return {Controls::GetAxis("Horizontal_R"), Controls::GetAxis("Vertical_R")}; }
};

// Finger 0 goes 150 right and 50 up. With a range of 100 for each axis this reads as 1 (held at
// the limit) and 0.5. Finger 1 goes 192 of 1920 pixels, which is a look of 0.1.
TEST_F(ControlsTest, TwoFingersMoveAndLookAtOnce) {
    driver->Finger(0, Began, {300, 800});
    driver->Finger(1, Began, {1000, 400});
    // A press alone must not move him: the joystick takes the place where the finger lands as its
    // rest, so only the drag from there counts.
    EXPECT_EQ(Move(), Vec2());
    driver->Finger(0, Held, {450, 750});
    driver->Finger(1, Held, {1192, 400});
    EXPECT_EQ(Move(), Vec2(1, 0.5f));
    EXPECT_EQ(Look(), Vec2(0.1f, 0));
    // The finger is about 158 away from where it landed, but the thumb is drawn no farther out
    // than 100.
    EXPECT_NEAR(Distance(MiddleOf(OnFoot("MoveJoystick/Thumb")), {300, 800}), 100, 0.01f);

    driver->Finger(0, Ended, {450, 750});
    EXPECT_EQ(Move(), Vec2());
    // Finger 1 is still down here. Look measures movement since the last step and not distance
    // from the press, so a finger that rests gives zero.
    EXPECT_EQ(Look(), Vec2());
}

/// How opaque the element is drawn, by the groups that it lies in.
float AlphaOf(SceneObject& element) {
    float alpha = 1;
    for (Ref<SceneObject> object = &element; object; object = object->Parent()) {
        // Nested groups multiply: one of 0.5 inside one of 0.8 draws the element at 0.4. An object
        // without a group leaves the product as it is.
        if (const auto group = object->Find<Group>()) alpha *= group->Alpha;
    }
    return alpha;
}

TEST_F(ControlsTest, AButtonFadesInForFingersAndBackForKeys) {
    SceneObject& jump = OnFoot("Jump/Disc");
    ASSERT_TRUE(jump.Find<DeviceFade>());
    const Group& group = *jump.Find<Group>();
    // No finger has touched the screen yet, so the present value is the level for keys, and the
    // last check must come back to exactly this one.
    const float forKeys = group.Alpha;
    ASSERT_LT(forKeys, 1);
    EXPECT_EQ(AlphaOf(OnFoot("Jump/KeyHint/Label")), 1) << "nothing behind the button shows through its key";

    driver->Finger(0, Began, {960, 100});
    driver->Frames(1);
    // After one frame the value has to lie strictly between the two levels, which shows that it
    // fades and does not jump.
    EXPECT_GT(group.Alpha, forKeys);
    EXPECT_LT(group.Alpha, 1);
    driver->Wait(0.5f);
    EXPECT_EQ(group.Alpha, 1);
    driver->Finger(0, Ended, {960, 100});
    driver->Wait(0.5f);
    EXPECT_EQ(group.Alpha, 1);  // at rest, till a key is pressed

    driver->TapKey(Key::K);
    driver->Frames(1);
    EXPECT_LT(group.Alpha, 1);
    driver->Wait(0.5f);
    EXPECT_EQ(group.Alpha, forKeys);
}

// Passers-by walk behind the buttons: over the lightest of them (a white shirt) each button's picture still stands out
// from its disc, faded for keys or not, at the largest and the smallest screen.
TEST_F(ControlsTest, EveryButtonsPictureReadsOverALightShirtBehindIt) {
    // A plain white backdrop stands in for the shirt, so each disc is measured over the lightest
    // world there can be.
    Camera& camera = *Camera::Main();
    camera.Backdrop = Backdrop::SolidColor;
    camera.BackgroundColor = Color::White;
    // Relative luminance of an sRGB colour: each channel is made linear first and then weighted by
    // how bright the eye finds it. Black gives 0 and white gives 1.
    const auto luminance = [](Color seen) {
        const auto linear = [](float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); };
        return 0.2126f * linear(seen.r) + 0.7152f * linear(seen.g) + 0.0722f * linear(seen.b);
    };
    for (const bool fingers : {false, true}) {
        // The order of the outer loop matters: the screen starts faded for keys, and this tap
        // brings up the look for fingers, which stays after the finger is lifted.
        if (fingers) {
            driver->Finger(0, Began, {960, 100});
            driver->Finger(0, Ended, {960, 100});
        }
        for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
            SCOPED_TRACE(fmt::format("{}x{}{}", width, height, fingers ? ", fingers" : ", keys"));
            App::SetScreenSize(width, height);
            // Long enough for a fade to end, so that the capture shows the buttons at rest.
            driver->Wait(0.5f);
            const Texture shot = Graphics::Capture();
            int buttons = 0;
            for (SceneObject* button : Control("Character/OnGroundControls").Children()) {
                const Ref<SceneObject> disc = button->FindChild("Disc"), icon = button->FindChild("Icon");
                if (!button->IsOnInHierarchy() || !disc || !icon) continue;
                ++buttons;
                const Rect face = disc->Find<RectTransform>()->ScreenRect();
                const Rect picture = icon->Find<RectTransform>()->ScreenRect();
                // Between the rim and the picture.
                const float around =
                    luminance(Unpack(shot.At(int(face.Min.x + 0.12f * face.Size().x), int(face.Center().y))));
                // The picture is taken to be lighter than its disc, so its brightest pixel stands
                // for it. A dark picture on a light disc would fail here.
                float brightest = 0;
                for (int x = int(picture.Min.x); x < int(picture.Max.x); ++x) {
                    for (int y = int(picture.Min.y); y < int(picture.Max.y); ++y)
                        brightest = std::max(brightest, luminance(Unpack(shot.At(x, y))));
                }
                // The usual contrast ratio, with 0.05 added to both sides. If the disc has a
                // luminance of 0.2, the picture must reach more than 0.7, since 3 * 0.25 - 0.05 =
                // 0.7.
                EXPECT_GT((brightest + 0.05f) / (around + 0.05f), 3) << button->Name;
            }
            // Buttons that are hidden or lack a disc or an icon are skipped above, so without this
            // count the test could pass with nothing measured.
            EXPECT_GT(buttons, 5);
        }
    }
}

TEST_F(ControlsTest, TheAttackButtonFiresAndSteersTheAimUntilItsPanelCloses) {
    JoyPad& pad = *OnFoot("Fire").Find<JoyPad>();
    // Set here so that the numbers below do not hang on how the screen was built.
    pad.MovementRange = 100;
    pad.JoySensitivityLimit = 0.2f;
    pad.JoySensitivity = 1;
    const Vec2 rest = MiddleOf(OnFoot("Fire"));
    driver->Finger(0, Began, rest);
    driver->Finger(0, Held, rest - Vec2(60, 0));
    EXPECT_TRUE(Controls::GetButton("Fire") && Controls::GetButton("Aim"));
    // At first the drag counts like one on the look pad, 60 of 1920 pixels. From the next frame
    // the held offset steers: 60 of 100 is 0.6, and with the limit of 0.2 taken off and the rest
    // stretched over 0.8 that is 0.5.
    EXPECT_FLOAT_EQ(Look().x, -60.f / 1920);
    driver->Frames(1);
    EXPECT_FLOAT_EQ(Look().x, -0.5f);

    // The finger is never lifted. Closing its panel alone has to release both buttons, put the pad
    // back at rest and clear the look.
    Controls::SetControlsSubPanel(ControlsType::Character, 1);
    driver->Frames(4);
    EXPECT_FALSE(Controls::GetButton("Fire") || Controls::GetButton("Aim"));
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    EXPECT_EQ(MiddleOf(OnFoot("Fire")), rest);
    EXPECT_EQ(Look(), Vec2());
}

TEST_F(ControlsTest, APadDisabledInMidDragForgetsTheFinger) {
    driver->Finger(0, Began, {1000, 400});
    OnFoot("LookPad").Find<TouchPad>()->SetEnabled(false);
    OnFoot("LookPad").Find<TouchPad>()->SetEnabled(true);
    // Had the pad remembered the finger, this move of 100 pixels would read as a look of about
    // 0.05.
    driver->Finger(0, Held, {1100, 400});
    EXPECT_EQ(Look(), Vec2());
}

TEST_F(ControlsTest, TheWheelSteersRightWhenTurnedClockwiseAndThenGivesWayToTheKeys) {
    Controls::SetControlsByVehicle(VehicleType::Car);
    SceneObject& wheel = Control("Car/SteeringWheel/Wheel");
    const Vec2 hub = MiddleOf(wheel);
    const float radius = wheel.Find<RectTransform>()->ScreenRect().Size().y / 2;
    // Degrees run clockwise from the top of the wheel. The cosine is negative because finger
    // positions grow downward, so 0 degrees lies straight above the hub.
    const auto onRim = [&](float degrees) {
        return hub + radius * Vec2(std::sin(degrees * DegToRad), -std::cos(degrees * DegToRad));
    };
    driver->Finger(0, Began, onRim(10));
    driver->Finger(0, Held, onRim(45));
    // The turn counts from where the finger took hold, not from the top: 10 to 45 is 35 degrees
    // for half lock, so full lock comes at 70. The 120 degrees up to 130 are then held at 1.
    EXPECT_NEAR(Move().x, 0.5f, 0.01f);
    driver->Finger(0, Held, onRim(130));
    EXPECT_EQ(Move().x, 1);
    driver->Finger(0, Ended, onRim(130));
    // Gives the wheel time to come back to the middle. The key's first reading must be just below
    // 0, which it could not be from full right lock.
    driver->Wait(1);
    driver->KeyDown(Key::A);
    EXPECT_THAT(Move().x, testing::AllOf(testing::Lt(0), testing::Gt(-0.1f))) << "a key turns it as a hand does";
    driver->Wait(0.4f);
    EXPECT_EQ(Move().x, -1);
}

TEST_F(ControlsTest, WhereverAFingerTakesTheWheelItStaysWholeOnTheScreenAndClearOfTheButtons) {
    // A press moves the wheel so that its rim lies under the finger: as far as its radius for a press at the hub, and
    // further for a press in its touch area off the wheel, the farther the finger lands from it.
    Controls::SetControlsByVehicle(VehicleType::Car);
    SceneObject& wheel = Control("Car/SteeringWheel/Wheel");
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540), std::pair(1024, 768)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        driver->Wait(1);
        // Collects whatever can be pressed except the axis controls, the wheel among them, and the
        // touch pads, which the wheel may lie over.
        std::vector<Rect> buttons;
        for (const Ref<PressHandler>& handler : Ui::Find("Canvas/Game").FindAllBelow<PressHandler>()) {
            if (!handler.As<AxisControl>() && !handler.As<TouchPad>())
                buttons.push_back(handler.As<Component>()->Object().Find<RectTransform>()->ScreenRect());
        }
        ASSERT_GT(buttons.size(), 3);
        // Hub and radius are read before any press, because each press moves the wheel.
        const Vec2 hub = MiddleOf(wheel);
        const float radius = wheel.Find<RectTransform>()->ScreenRect().Size().y / 2;
        std::vector<Vec2> fingers;
        // Three rings of twelve directions give 36 presses on the wheel, from almost its hub to
        // almost its rim. The grid below adds 64 over the touch area.
        for (const float out : {0.05f, 0.5f, 0.95f}) {
            for (int degrees = 0; degrees < 360; degrees += 30) {
                const float angle = float(degrees) * DegToRad;
                fingers.push_back(hub + out * radius * Vec2(std::sin(angle), -std::cos(angle)));
            }
        }
        // Drawn in by one pixel, so that the points on its edges still land inside.
        const Rect area = Control("Car/SteeringWheel").Find<RectTransform>()->ScreenRect().Grown(-1);
        for (int column = 0; column <= 7; ++column) {  // its corners and edges too
            for (int row = 0; row <= 7; ++row) {
                const Vec2 point = glm::mix(area.Min, area.Max, Vec2(column, row) / 7.f);
                // The grid is laid in screen rectangle coordinates, so y is flipped for the
                // finger: at a height of 1080, a point at 100 is pressed at 980.
                fingers.push_back({point.x, float(height) - point.y});
            }
        }
        for (const Vec2 finger : fingers) {
            SCOPED_TRACE(fmt::format("a finger at {:.0f}, {:.0f}", finger.x, finger.y));
            driver->Finger(0, Began, finger);
            const Rect moved = wheel.Find<RectTransform>()->ScreenRect();
            EXPECT_NEAR(Distance(moved.Center(), {finger.x, float(height) - finger.y}), radius, 1) << "not on the rim";
            EXPECT_GE(moved.Min.x, 0);
            EXPECT_GE(moved.Min.y, 0);
            EXPECT_LE(moved.Max.x, float(width));
            EXPECT_LE(moved.Max.y, float(height));
            for (const Rect& button : buttons) {
                // The point of the button closest to the hub. A circle clears a rectangle exactly
                // when this point is farther off than the radius, and a hub inside the button
                // gives a distance of 0 and fails.
                const Vec2 nearest = glm::clamp(moved.Center(), button.Min, button.Max);
                EXPECT_GT(Distance(nearest, moved.Center()), radius) << "it covers a button";
            }
            driver->Finger(0, Ended, finger);
        }
    }
}

TEST_F(ControlsTest, EachPanelAnswersToItsOwnKeysAndTheMouse) {
    const struct {
        ControlsType Panel;
        Key Pressed;
        const char* Name;
        // The axis value expected while the key is held. It also decides the button check: only a
        // value above 0 counts as pressed, so Lean at -1 moves its axis but is no button press.
        float Value;
    } cases[] = {
        {ControlsType::Character, Key::Space, "Jump", 1},  {ControlsType::Character, Key::MouseRight, "Aim", 1},
        {ControlsType::Character, Key::E, "ShootRope", 0},  // its button is hidden
        {ControlsType::Character, Key::Z, "Jab", 1},       {ControlsType::Character, Key::X, "Cross", 1},
        {ControlsType::Car, Key::Space, "Jump", 0},        {ControlsType::Car, Key::N, "Radio", 1},
        {ControlsType::Moto, Key::Q, "Lean", -1},          {ControlsType::Bike, Key::Space, "Jump", 1},
        {ControlsType::Tank, Key::MouseLeft, "Fire", 1},   {ControlsType::Copter, Key::LeftCtrl, "Vertical_Heli", -1},
        {ControlsType::Mech, Key::MouseRight, "Fire2", 1},
    };
    for (const auto& [panel, key, name, value] : cases) {
        SCOPED_TRACE(name);
        Controls::SetControlsByType(panel);
        // W and D are held with each key, so every panel must also give full movement forward and
        // to the right.
        for (const Key held : {key, Key::W, Key::D}) driver->KeyDown(held);
        driver->Wait(0.4f);  // the car's wheel turns out to full lock
        driver->MoveMouse({96, 0});
        EXPECT_EQ(Controls::GetAxis(name), value);
        EXPECT_EQ(Controls::GetButton(name), value > 0);
        EXPECT_EQ(Move(), Vec2(1, 1));
        // The mouse goes 96 of 1920 pixels, which is 0.05.
        EXPECT_EQ(Look().x, 0.05f);
        driver->KeyUp(key);
        driver->Frames(3);
    }
}

TEST_F(ControlsTest, TheGetOutButtonWaitsForEveryGetInAndTypesWithoutAPanelChangeNothing) {
    Controls::SetControlsByVehicle(VehicleType::Tank);
    driver->Wait(2);
    Controls::SetControlsByType(ControlsType::Character);
    Controls::SetControlsByVehicle(VehicleType::Tank);
    Controls::SetControlsByVehicle(VehicleType::Boat);
    driver->Wait(2);
    // Four seconds have passed since the first get-in but only two since the latest. A delay still
    // running from the first would have shown the button by now.
    EXPECT_FALSE(driver->CanClick("GetOutButton"));
    driver->Wait(1);
    EXPECT_TRUE(driver->CanClick("GetOutButton"));
    EXPECT_THROW(Controls::SetControlsByType(ControlsType::Plane), std::out_of_range);
}

TEST_F(ControlsTest, AKeyClicksOnceAndNotThroughAPanel) {
    int gotIn = 0, gotOut = 0;
    OnFoot("GetInButton").SetOn(true);
    Control("Car/GetOutButton").SetOn(true);
    // Drops the handlers that the game put on the button, so that a click runs only the counter of
    // this test.
    OnFoot("GetInButton").Find<Button>()->Clicked.Clear();
    content::Ui::OnClick(*Control("Car/GetOutButton").Find<Button>(), [&] { ++gotOut; });
    content::Ui::OnClick(*OnFoot("GetInButton").Find<Button>(), [&] {
        ++gotIn;
        // The click itself swaps the panel and brings up a button that answers to the same key
        // while that key is still down. This is what could turn one press into two clicks.
        Controls::SetControlsByType(ControlsType::Car);
    });

    // An open question must keep the key from the button beneath it, and it frees the mouse until
    // it is answered.
    UniversalYesNoPanel::Instance->DisplayOffer("Well?", {});
    driver->TapKey(Key::F);
    EXPECT_EQ(gotIn, 0);
    EXPECT_FALSE(Mouse::IsLocked());
    driver->Click("No");
    driver->KeyDown(Key::F);
    driver->Wait(1);
    EXPECT_EQ(gotIn, 1);
    EXPECT_EQ(gotOut, 0);
    EXPECT_TRUE(Mouse::IsLocked());
}

// A car's door and a board at his feet offer one key, and so do the car and the board's way off once he rides it: the
// newest offer takes the key and alone shows it, and once it goes the other has the key again.
TEST_F(ControlsTest, OfTwoOffersOfOneKeyTheNewerTakesItAndAloneShowsIt) {
    SceneObject& car = OnFoot("GetInButton");
    SceneObject& board = OnFoot("GetInPropsButton");
    SceneObject& off = OnFoot("GetOffButton");
    std::vector<std::string> clicked;
    for (SceneObject* offer : {&car, &board, &off}) {
        offer->Find<Button>()->Clicked.Clear();
        // The offer is captured by value, because the loop's variable is gone by the time the
        // button is clicked.
        content::Ui::OnClick(*offer->Find<Button>(), [&clicked, offer] { clicked.push_back(offer->Name); });
    }
    const auto showsTheKey = [](const SceneObject& offer) { return offer.FindChild("KeyHint")->IsOnInHierarchy(); };
    const auto show = [&](SceneObject& offer, bool on) {
        offer.SetOn(on);
        // One frame after each change lets the offers settle who has the key before the next step.
        driver->Frames(1);
    };

    show(car, true);
    show(board, true);
    EXPECT_FALSE(showsTheKey(car));
    EXPECT_TRUE(showsTheKey(board));
    driver->TapKey(Key::F);

    // The car's offer has been on all this time, yet the newer way off takes the key ahead of it.
    // The car gets it back only once no newer offer is left.
    show(board, false);
    show(off, true);
    EXPECT_FALSE(showsTheKey(car));
    driver->TapKey(Key::F);

    show(off, false);
    EXPECT_TRUE(showsTheKey(car));
    driver->TapKey(Key::F);
    EXPECT_EQ(clicked, (std::vector<std::string>{"GetInPropsButton", "GetOffButton", "GetInButton"}));
}

}  // namespace
}  // namespace game
