/*
 * Feeds fingers, and a mouse in their place, to the on-screen controls and checks the axes,
 * buttons, zoom, rotation and pan they report. A test creates its controls on the shared
 * MobileControls host, changes the input and runs a frame, in which the host takes the input up,
 * before it reads a value by the control's name. Several controls may cover the same pixels, so
 * many tests are about which of them answers a gesture. The last ones turn layouts into text and
 * back.
 */
#include "camera/input/InputManager.h"
#include "camera/kit/touch/MobileControls.h"
#include "core/stored/CorvoSerializier.h"
#include "engine/input/Devices.h"
#include "support/EngineTest.h"

namespace game::kit {
namespace {

using enum TouchPhase;
using Layout = MobileControls::Layout;

/// Pixels count from the top left of a screen of 1280 by 720.
class KitTouch : public testing::EngineTest {
protected:
    void Finger(int id, TouchPhase phase, Vec2 position) {
        InputFeed::FingerChanged(id, phase, position);
        Frames(1);
    }
    // The first finger is fed without a frame of its own, so both move within one frame; otherwise
    // a pinch or a pan would pass through a half-finished position.
    void Fingers(TouchPhase phase, Vec2 first, Vec2 second) {
        InputFeed::FingerChanged(0, phase, first);
        Finger(1, phase, second);
    }
    void Mouse(Vec2 position, Key key = Key::None, bool down = true) {
        InputFeed::MouseMoved(position, {});
        if (key != Key::None) InputFeed::KeyChanged(key, down);
        Frames(1);
    }
    template <class Control>
    static Control& FullScreen(Control& control) {
        control.Size = {1, 1};
        return control;
    }
    std::string Text() const { return CorvoSerializier::JSONSerialize(host.Serialize()); }

    MobileControls& host = *MobileControls::Instance();
};

TEST_F(KitTouch, StickGrowsWithTheSquareOfThePull) {
    const Ref<Stick> stick = host.CreateMasterControl("X", "Y", ControlType::Stick, ControlSide::Left).As<Stick>();
    Finger(0, Began, {200, 400});
    // The full pull is 64 pixels and the value is the square of the share, with its sign kept: 32
    // / 64 = 0.5 gives 0.25, -32 gives -0.25, and 100 is cut to 1.
    for (const auto& [pixels, value] : {std::pair(32, 0.25f), {64, 1}, {100, 1}, {-32, -0.25f}}) {
        Finger(0, Held, {200 + pixels, 400});
        EXPECT_FLOAT_EQ(host.GetAxis("X"), value) << pixels;
    }
    // The finger is still 32 pixels to the left. At no sensitivity the pull keeps its size of
    // 0.25, but all of it goes to Y.
    stick->Sensitivity = 0;
    Frames(1);
    EXPECT_NEAR(host.GetAxis("X"), 0, 1e-5);
    EXPECT_NEAR(host.GetAxis("Y"), 0.25f, 1e-5);
}

TEST_F(KitTouch, SecondFingerWorksAfterTheFirstHasLifted) {
    host.CreateMasterControl("X", "Y", ControlType::Stick, ControlSide::Left);
    host.CreateMasterControl("LookX", "LookY", ControlType::CameraPanel, ControlSide::Right);
    FullScreen(host.CreateButton("Fire"));
    Finger(0, Began, {200, 400});
    Finger(0, Ended, {200, 400});
    Frames(1);

    Finger(1, Began, {900, 400});
    EXPECT_TRUE(host.GetButtonDown("Fire"));
    Finger(1, Held, {940, 400});
    EXPECT_NEAR(host.GetAxis("LookX"), 10, 0.1);  // halved by the sensitivity, and again by the filter
    EXPECT_EQ(host.GetAxis("X"), 0);
    EXPECT_EQ(host.GetAxis("Fire"), 0);
}

TEST_F(KitTouch, MouseStandsInForTwoFingersUntilAFingerIsSeen) {
    host.CreateMasterControl("X", "Y", ControlType::Stick, ControlSide::Left);
    FullScreen(host.CreateZoom("Zoom"));
    Mouse({200, 400}, Key::MouseLeft);
    Mouse({232, 400});
    EXPECT_FLOAT_EQ(host.GetAxis("X"), 0.25f);
    Mouse({232, 400}, Key::MouseLeft, false);
    Frames(1);
    EXPECT_EQ(host.GetAxis("X"), 0);

    // Alt goes down before the button, so the press begins as two fingers, and the stick must not
    // take it for one.
    InputFeed::KeyChanged(Key::LeftAlt, true);
    Mouse({800, 300}, Key::MouseLeft);
    for (float x = 810; x < 900; x += 10) Mouse({x, 300});
    EXPECT_LT(host.GetZoom("Zoom"), -0.01f);  // the fingers spread
    EXPECT_EQ(host.GetAxis("X"), 0);
    Mouse({900, 300}, Key::LeftAlt, false);
    Mouse({900, 300}, Key::MouseLeft, false);
    EXPECT_EQ(host.GetZoom("Zoom"), 0);

    Finger(0, Began, {200, 400});
    Finger(0, Ended, {200, 400});
    Frames(1);
    Mouse({200, 400}, Key::MouseLeft);
    Mouse({264, 400});
    // Once a real finger has been seen the mouse no longer counts: this pull of 64 pixels would
    // otherwise read 1.
    EXPECT_EQ(host.GetAxis("X"), 0);
}

TEST_F(KitTouch, ButtonReportsTheReleaseOfATapOnly) {
    Button& button = FullScreen(host.CreateButton("Fire"));
    const auto reportsRelease = [&](float seconds, float drag) {
        Finger(0, Began, {200, 400});
        EXPECT_TRUE(host.GetButton("Fire"));
        Wait(seconds);
        Finger(0, Ended, {200 + drag, 400});
        // Read in the very frame of the lift, because a release lasts one frame and must be gone
        // after the next. By default a long hold reports none; with both flags set the length no
        // longer matters, but a drag of 4 pixels cancels it where 3 do not.
        const bool released = host.GetButtonUp("Fire");
        Frames(1);
        EXPECT_FALSE(host.GetButton("Fire") || host.GetButtonUp("Fire"));
        return released;
    };
    EXPECT_TRUE(reportsRelease(0.1f, 4));
    EXPECT_FALSE(reportsRelease(0.5f, 0));
    button.HoldDrag = button.InvalidateOnDrag = true;
    EXPECT_TRUE(reportsRelease(0.5f, 3));
    EXPECT_FALSE(reportsRelease(0.1f, 4));
}

TEST_F(KitTouch, PinchZoomsAndDoesNotPan) {
    FullScreen(host.CreateZoom("Zoom"));
    FullScreen(host.CreatePan("Pan"));
    Fingers(Began, {400, 300}, {800, 300});
    Fingers(Held, {430, 300}, {770, 300});
    EXPECT_NEAR(host.GetZoom("Zoom"), 0.1f, 1e-4);  // a sixth of 60 pixels
    // The fingers close in by equal steps, so their middle stays at {600, 300} and there is
    // nothing to pan.
    for (float step = 40; step < 140; step += 10) Fingers(Held, {400 + step, 300}, {800 - step, 300});
    EXPECT_EQ(host.GetPan("Pan"), Vec2());
}

TEST_F(KitTouch, TwoFingerPanSilencesZoomAndTwistUntilItStops) {
    FullScreen(host.CreateZoom("Zoom"));
    FullScreen(host.CreateRotation("Rotate"));
    FullScreen(host.CreatePan("Pan"));
    Fingers(Began, {400, 300}, {800, 300});
    bool panned = false;
    for (float step = 10; step <= 200; step += 10) {
        // The second finger goes a fifth further and the first also sinks, so the pan carries some
        // spread and twist that the other two controls would report if they were not silenced.
        Fingers(Held, {400 + step, 300 + step / 4}, {800 + step * 1.2f, 300});
        // The pan is recognised only after some movement; the steps before that prove nothing, and
        // `panned` makes sure that some came after.
        if (host.GetPan("Pan") == Vec2()) continue;
        panned = true;
        EXPECT_EQ(host.GetZoom("Zoom"), 0) << step;
        EXPECT_EQ(host.GetRotation("Rotate"), 0) << step;
    }
    ASSERT_TRUE(panned);
    host.TryGetControl("Pan")->SetEnabled(false);
    EXPECT_EQ(host.GetPan("Pan"), Vec2());
    Fingers(Held, {650, 300}, {1050, 360});
    EXPECT_NE(host.GetZoom("Zoom"), 0);
    EXPECT_NE(host.GetRotation("Rotate"), 0);
}

TEST_F(KitTouch, HeldButtonSilencesItsGroupUntilReleasedOrRemoved) {
    const auto cameraIsOn = [] { return InputManager::Instance()->GetInput(InputType::Rotate).Enabled; };
    Button& button = FullScreen(host.CreateButton("Fire"));
    button.DisableInputGroup = InputGroup::CameraMove;
    ASSERT_TRUE(cameraIsOn());
    Finger(0, Began, {200, 400});
    EXPECT_FALSE(cameraIsOn());
    Finger(0, Ended, {200, 400});
    EXPECT_TRUE(cameraIsOn());

    button.Toggle = true;
    Finger(0, Began, {200, 400});
    Finger(0, Ended, {200, 400});
    Frames(1);
    EXPECT_TRUE(host.GetButton("Fire"));
    EXPECT_FALSE(cameraIsOn());
    // The toggled button is still on when its layout goes, so its removal has to switch the
    // camera's input on again.
    host.LoadLayout(Layout::Empty);
    EXPECT_TRUE(cameraIsOn());
}

TEST_F(KitTouch, PanStaysInPlaceWhenTheFirstFingerLifts) {
    FullScreen(host.CreatePan("Pan"));
    Finger(0, Began, {400, 300});
    EXPECT_EQ(host.GetPan("Pan"), Vec2(400, 420));
    Finger(1, Began, {600, 300});
    Finger(0, Ended, {400, 300});
    Finger(1, Held, {610, 300});
    // The second finger takes over from where the pan stood: its 10 pixels lead from 400 to 410,
    // not to its own place at 610. The y is 720 - 300 = 420, counted from the bottom.
    EXPECT_EQ(host.GetPan("Pan"), Vec2(410, 420));
}

TEST_F(KitTouch, TwistKeepsItsSenseWhereTheAngleWraps) {
    FullScreen(host.CreateRotation("Rotate"));
    Fingers(Began, {600, 300}, {400, 280});
    // The second finger lies to the left of the first and passes its height at y 300, where the
    // angle jumps between 180 and -180 degrees. A step of 10 pixels at a distance of 200 is about
    // 3 degrees, so a large or negative value would betray the jump.
    for (float y = 290; y <= 330; y += 10) {
        Finger(1, Held, {400, y});
        EXPECT_THAT(host.GetRotation("Rotate"), testing::AllOf(testing::Gt(0), testing::Lt(0.2f))) << y;
    }
}

TEST_F(KitTouch, LowerPriorityAnswersASharedName) {
    host.CreateZoom("Shared");
    Button& first = host.CreateButton("Shared");
    host.CreateButton("Shared");
    // The button answers although the zoom was made before it, and of two equal buttons the
    // earlier one wins.
    EXPECT_EQ(host.TryGetControl("Shared").Get(), &first);
}

TEST_F(KitTouch, LayoutsSurviveTheirText) {
    (*BaseControl::MobileResources)["StickBase"] = std::make_shared<Texture>(1, 1);
    for (const Layout layout : {Layout::FPS, Layout::Orbit, Layout::RTS, Layout::ThirdPerson, Layout::RPG}) {
        host.LoadLayout(layout);
        const size_t count = host.GetControls().size();
        const std::string text = Text();
        // Emptied first, so that whatever is counted afterwards can only have come from the text.
        host.LoadLayout(Layout::Empty);
        ASSERT_TRUE(host.GetControls().empty());
        host.Deserialize(*CorvoSerializier::JSONDeserialize(text).As<BoxedMap>());
        EXPECT_EQ(host.GetControls().size(), count);
        EXPECT_EQ(Text(), text);
    }
    // The loop ends with RPG, so this stick was read from text. Its circle finds a picture again
    // by name, while its hit has none to find.
    const Ref<Stick> stick = host.TryGetControl("Vertical").As<Stick>();
    EXPECT_EQ(stick->HitSize, 48);
    EXPECT_TRUE(stick->MoveControlsCircle.Picture);
    EXPECT_FALSE(stick->MoveControlsHit.Picture);
}

TEST_F(KitTouch, MalformedLayoutLeavesTheControls) {
    const BoxedMap sound = host.CreateButton("Fire").SerializeJSON();
    const std::string before = Text();
    BoxedMap incomplete = sound, wild = sound;
    incomplete.Remove("HoldDrag");
    wild["TouchIndex"] = 7;
    // One entry lacks a key, one holds a touch index out of range and one is no map at all. A
    // sound entry comes before each, so a reader that applied entries as it went would already
    // have changed the controls.
    for (const Boxed& entry : {Boxed(incomplete), Boxed(wild), Boxed(3)}) {
        EXPECT_ANY_THROW(host.Deserialize({{"0", sound}, {"1", entry}}));
        EXPECT_EQ(Text(), before);
    }
}

}  // namespace
}  // namespace game::kit
