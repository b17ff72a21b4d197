/*
 * Drives the user interface through whole engine frames: elements are built in code, raw finger,
 * mouse and key changes are fed in, frames are run, and then screen rectangles, hit lists,
 * counters or axis values are compared with figures worked out by hand. Input and layout changes
 * are mostly looked at only after a frame has run, so the order of feeding, running and checking
 * matters. The fixture owns one canvas and one click counter, which the tests share through its
 * helpers. The last part builds two equal screens, changes both alike frame by frame and compares
 * what the layout wrote to them.
 */
#include "engine/gui/Gui.h"

#include <bit>

#include "engine/gui/DevPanel.h"
#include "engine/gui/Tween.h"
#include "engine/gui/Widgets.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The screen is 1920x1080, so units are pixels. Places are given from the bottom left.
class GuiTest : public testing::EngineTest {
protected:
    // The canvas object exists by now, because members are initialised before this body runs; only
    // its Canvas component is still to be added.
    GuiTest() {
        App::SetScreenSize(1920, 1080);
        canvas.Add<Canvas>();
    }

    // The corner counts from the parent's bottom left, not the screen's, because both anchors and
    // the pivot sit there. With the two anchors equal, SizeDelta is the whole size of the panel.
    // The image blocks the pointer, so a later panel laid over an earlier one takes its presses.
    static SceneObject& Panel(SceneObject& parent, std::string name, Vec2 corner, Vec2 size) {
        SceneObject& panel = parent.AddChild(std::move(name));
        RectTransform& frame = panel.Add<RectTransform>();
        frame.AnchorMin = frame.AnchorMax = frame.Pivot = Anchor::BottomLeft;
        frame.SizeDelta = size;
        frame.SetAnchoredPosition(corner);
        panel.Add<Image>().BlocksPointer = true;
        return panel;
    }

    // The buttons made here all add to the same counter, so a test with several could not tell
    // them apart by it.
    Button& CountingButton(SceneObject& parent, Vec2 corner) {
        Button& button = Panel(parent, "Button", corner, {100, 100}).Add<Button>();
        button.Clicked.Add(&button, [this] { ++clicks; });
        return button;
    }

    // Places in the tests count from the bottom, while the feed counts from the top, so y is
    // turned over: 150 becomes 930. The height is fixed at 1080, so this fits only tests that keep
    // that screen height. Running a frame at once gives each phase a frame to itself.
    void Finger(TouchPhase phase, Vec2 at, int id = 0) {
        InputFeed::FingerChanged(id, phase, {at.x, 1080 - at.y});
        Frames(1);
    }

    // Takes three frames. With equal ends it is a plain tap; otherwise the finger jumps the whole
    // way in the second frame and is lifted where it stands.
    void Stroke(Vec2 from, Vec2 to) {
        Finger(TouchPhase::Began, from);
        Finger(TouchPhase::Held, to);
        Finger(TouchPhase::Ended, to);
    }

    // The element must have a RectTransform, as the result of the search is used without a check.
    static Rect RectOf(SceneObject& element) { return element.Find<RectTransform>()->ScreenRect(); }

    SceneObject& canvas = SceneObject::Create("Canvas");
    int clicks = 0;
};

// Half the height halves the scale, although the width shrinks by less: the 200x100 panel covers
// 100x50 pixels in the top right corner. The written position works backwards from that: (1200,
// 500) is (-60, -40) pixels from the corner, which makes (-120, -80) units at a scale of 0.5.
TEST_F(GuiTest, ElementsFollowTheirAnchorsAndAdoptAWrittenPosition) {
    SceneObject& panel = Panel(canvas, "Panel", {}, {200, 100});
    RectTransform& frame = *panel.Find<RectTransform>();
    frame.AnchorMin = frame.AnchorMax = frame.Pivot = Anchor::TopRight;
    App::SetScreenSize(1260, 540);
    Frames(1);
    EXPECT_EQ(RectOf(panel), (Rect{{1160, 490}, {1260, 540}}));

    panel.SetPosition({1200, 500, 0});
    Frames(1);
    EXPECT_EQ(frame.AnchoredPosition(), Vec2(-120, -80));
}

// The element that is off takes neither room nor spacing, so the flexible one starts at 100 + 10 =
// 110 and takes the remaining 390.
TEST_F(GuiTest, LayoutsSkipWhatIsOffShareSpareRoomAndWrapGrids) {
    SceneObject& row = Panel(canvas, "Row", {}, {500, 100});
    Layout& layout = row.Add<Layout>();
    layout.Arrangement = Layout::Kind::Row;
    layout.Spacing = {10, 10};
    Panel(row, "Fixed", {}, {100, 100});
    Panel(row, "Off", {}, {100, 100}).SetOn(false);
    SceneObject& flexible = Panel(row, "Flexible", {}, {1, 100});
    flexible.Find<RectTransform>()->Flex = 1;
    Frames(1);
    EXPECT_EQ(RectOf(flexible), (Rect{{110, 0}, {500, 100}}));

    // Two cells of 300 with a gap of 10 need 610, more than the 500 there are, so the grid has one
    // column. Its height is 40 + 10 + 40 = 90, and the column is centred: (500 - 300) / 2 = 100.
    // The flexible element comes second and so lies at the bottom.
    layout.Arrangement = Layout::Kind::Grid;
    layout.CellSize = {300, 40};
    layout.FitContent = true;
    Frames(1);
    EXPECT_EQ(RectOf(row).Size().y, 90);
    EXPECT_EQ(RectOf(flexible), (Rect{{100, 0}, {400, 40}}));
}

// Anchors in opposite corners make SizeDelta a difference from the parent's size, so a margin on
// both sides is -2 times the margin. Outer spans 100 to 500 across, middle 150 to 450 and inner
// 170 to 430.
TEST_F(GuiTest, AStretchedElementTakesItsRoomFromItsParentsAtAnyDepth) {
    SceneObject& outer = Panel(canvas, "Outer", {100, 100}, {400, 200});
    const auto stretched = [](SceneObject& parent, std::string name, float margin) -> SceneObject& {
        SceneObject& inner = Panel(parent, std::move(name), {}, Vec2(-2 * margin));
        RectTransform& frame = *inner.Find<RectTransform>();
        frame.AnchorMin = Anchor::BottomLeft;
        frame.AnchorMax = Anchor::TopRight;
        frame.Pivot = Anchor::Center;
        frame.SetAnchoredPosition({});
        return inner;
    };
    SceneObject& middle = stretched(outer, "Middle", 50);
    SceneObject& inner = stretched(middle, "Inner", 20);
    Frames(1);
    EXPECT_EQ(RectOf(inner), (Rect{{170, 170}, {430, 230}}));
    // The points lie one unit inside and one unit outside the inner edges, so an error of a few
    // pixels at any depth shows. The list runs from the topmost element down to the outermost
    // parent.
    EXPECT_THAT(Gui::HitTest({171, 229}), ElementsAre(&inner, &middle, &outer));
    EXPECT_THAT(Gui::HitTest({169, 200}), ElementsAre(&middle, &outer));
    EXPECT_THAT(Gui::HitTest({300, 231}), ElementsAre(&middle, &outer));
}

TEST_F(GuiTest, AClickNeedsPressAndReleaseOnAnUncoveredInteractableButton) {
    Button& button = CountingButton(canvas, {100, 100});
    Stroke({150, 150}, {160, 160});
    EXPECT_EQ(clicks, 1);
    // None of the four strokes from here to the second count may click: released outside, pressed
    // outside, pressed while not interactable, and pressed under a cover. The count therefore
    // stays at 1 from the first stroke.
    Stroke({150, 150}, {400, 400});
    Stroke({400, 400}, {150, 150});
    button.Interactable = false;
    Stroke({150, 150}, {150, 150});
    button.Interactable = true;
    // Added after the button under the same parent, the cover lies above it. The hit list still
    // names the button, but second, and a button that is covered like this is not among the
    // visible ones.
    SceneObject& cover = Panel(canvas, "Cover", {}, {500, 500});
    Stroke({150, 150}, {150, 150});
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(Gui::VisibleButtons(), testing::IsEmpty());
    EXPECT_THAT(Gui::HitTest({150, 150}), ElementsAre(&cover, &button.Object()));
}

// Press and release are both fed before a frame runs, so the click would be lost if only the state
// at the frame were looked at. The free cursor goes first and brings the count to 1; the locked
// pass must leave it there.
TEST_F(GuiTest, AMouseClickWithinOneFrameCountsUnlessTheCursorIsLocked) {
    CountingButton(canvas, {100, 100});
    for (const bool locked : {false, true}) {
        Mouse::SetLocked(locked);
        InputFeed::MouseMoved({150, 930}, {});
        InputFeed::KeyChanged(Key::MouseLeft, true);
        InputFeed::KeyChanged(Key::MouseLeft, false);
        Frames(2);
        EXPECT_EQ(clicks, 1);
    }
    // The cursor is still locked here, yet a tap made through Gui counts. Its place is given from
    // the bottom left, unlike the mouse's 930 above.
    Gui::Tap({150, 150});
    Frames(2);
    EXPECT_EQ(clicks, 2);
}

TEST_F(GuiTest, DraggingAListScrollsItWithoutClickingAndItsMaskHidesTheRest) {
    SceneObject& window = Panel(canvas, "Window", {100, 500}, {100, 200});
    window.Add<Mask>();
    // The content is three times as high as its window and hangs from the window's top, so it
    // spans y from 100 to 700 while the window shows 500 to 700. The point at y = 400 is on the
    // content but below the window, hence the empty hit list.
    RectTransform& content = *Panel(window, "Content", {}, {100, 600}).Find<RectTransform>();
    content.AnchorMin = content.AnchorMax = content.Pivot = Anchor::TopLeft;
    ScrollView& view = window.Add<ScrollView>();
    view.Content = content;
    CountingButton(content.Object(), {0, 400});
    Frames(1);
    EXPECT_THAT(Gui::HitTest({150, 400}), testing::IsEmpty());

    // The drag of 100 goes against 600 - 200 = 400 of hidden height, which is a progress of 0.25.
    // The button starts under the finger and moves up with the content, so the finger is still
    // over it when lifted; it is the drag that keeps it from clicking.
    Stroke({150, 550}, {150, 650});
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(view.Progress(), 0.24f);
    // No finger is down any more: the list coasts on after the quick drag and stops exactly at its
    // end.
    Wait(3);
    EXPECT_EQ(view.Progress(), 1);
}

TEST_F(GuiTest, SlidersAndTogglesNotifyOnlyOfChanges) {
    Slider& slider = Panel(canvas, "Slider", {100, 100}, {400, 50}).Add<Slider>();
    Toggle& toggle = Panel(canvas, "Toggle", {100, 300}, {50, 50}).Add<Toggle>();
    std::vector<float> heard;
    slider.Changed.Add(&slider, [&](float value) { heard.push_back(value); });
    toggle.Changed.Add(&toggle, [&](bool checked) { heard.push_back(checked ? -1 : -2); });
    // The press is 100 along a slider of 400, which gives 0.25. The slider keeps following the
    // finger outside its rectangle and stops at 1. Lifting the finger there, and then setting 7,
    // which is also held to 1, change nothing and so are not heard.
    Stroke({200, 120}, {900, 700});
    slider.SetValue(7);
    Stroke({120, 320}, {120, 320});
    // The tap has checked the toggle already, so this adds no second -1.
    toggle.SetChecked(true);
    EXPECT_THAT(heard, ElementsAre(0.25f, 1, -1));
}

TEST_F(GuiTest, TextWrapsAndShrinksIntoItsRectangle) {
    Text& text = canvas.AddChild("Text").Add<Text>();
    // The first letter takes two bytes in UTF-8 and must come out as one. The two bytes near the
    // end are not valid UTF-8, and typesetting has to get past them. The line break alone makes
    // the two lines expected at a width of 5000.
    text.SetText("Привет, a rather long line of words\nand a broken \xff\xe2 byte");
    EXPECT_EQ(text.Typeset({5000, 500}).Lines.size(), 2u);
    EXPECT_EQ(text.Typeset({5000, 500}).Lines[0].Letters[0], U'П');

    // Widths of lines are in multiples of the font size, so they are multiplied by it before being
    // compared with the rectangle.
    const Text::Block& tight = text.Typeset({200, 80});
    EXPECT_LT(tight.FontSize, text.FontSize);
    EXPECT_LE(tight.Lines.size() * tight.FontSize, 80);
    for (const Text::Line& line : tight.Lines) EXPECT_LE(line.Width * tight.FontSize, 200);
}

TEST_F(GuiTest, DrawsRoundedFilledAndMaskedShapes) {
    // A quarter of the usual size in both directions, so places in units are divided by 4 to find
    // their pixel.
    App::SetScreenSize(480, 270);
    Image& pie = *Panel(canvas, "Pie", {}, {400, 400}).Find<Image>();
    pie.Color = {1, 0, 1};
    pie.CornerRadius = Image::Round;
    pie.Fill = FillMethod::Radial;
    pie.FillAmount = 0.25f;
    SceneObject& window = Panel(canvas, "Window", {800, 0}, {200, 200});
    window.Add<Mask>();
    Panel(window, "Cut", {}, {400, 400}).Find<Image>()->Color = pie.Color;

    // The pie is a circle about (200, 200) with radius 200, of which the quarter at the top right
    // is filled. (280, 280) lies in it, (390, 390) is in the corner cut off by the rounding, about
    // 269 from the centre, and (120, 280) is in an unfilled quarter. The mask ends at x = 1000, so
    // the wider image shows at 900 but not at 1100.
    const Texture shot = Graphics::Capture();
    const auto painted = [&](int x, int y) { return shot.At(x / 4, y / 4) == Pack(pie.Color); };
    EXPECT_TRUE(painted(280, 280));
    EXPECT_FALSE(painted(390, 390));
    EXPECT_FALSE(painted(120, 280));
    EXPECT_TRUE(painted(900, 100));
    EXPECT_FALSE(painted(1100, 100));
}

TEST_F(GuiTest, TweensWaitReplaceEachOtherAndEndWithTheirObject) {
    SceneObject& box = SceneObject::Create("Box");
    int finished = 0;
    const TweenOptions options{.Duration = 1, .Delay = 0.5f, .OnFinish = [&] { ++finished; }};
    // The second move of the same object replaces this one, whose end is then never reported.
    Tween::Move(box, {-9, 0, 0}, options);
    Tween::Move(box, {10, 0, 0}, options);
    // Half a second of delay and half of the movement have passed, so the box is midway to 10. At
    // a time scale of 0 it stays there, as the tween goes by scaled time.
    Wait(1);
    EXPECT_NEAR(box.Position().x, 5, 0.01f);
    Time::SetScale(0);
    Frames(60);
    EXPECT_NEAR(box.Position().x, 5, 0.01f);
    Time::SetScale(1);
    Wait(1);
    EXPECT_EQ(box.Position().x, 10);

    Tween::Move(box, {}, options);
    // The object goes while its third tween is still waiting, so the count stays at the one finish
    // of the second.
    box.Destroy();
    Wait(2);
    EXPECT_EQ(finished, 1);
}

TEST_F(GuiTest, ADeveloperPanelTakesTheMouseFromTheScreenBelow) {
    struct Tools : Component {
        int Presses = 0;
        void OnDeveloperPanel() override {
            // The panel's rectangle counts from the top, as the mouse does: it spans y from 880 to
            // 1030. The cursor at (130, 916) is thus on the panel and also, 164 from the bottom,
            // over the button on the canvas.
            DevPanel::Window("Tools", Rect::FromSize({100, 880}, {200, 150}),
                             [this] { Presses += DevPanel::Button("Press this"); });
        }
    };
    CountingButton(canvas, {100, 100});
    const Tools& tools = canvas.Add<Tools>();
    InputFeed::MouseMoved({130, 916}, {});
    Frames(3);
    InputFeed::KeyChanged(Key::MouseLeft, true);
    InputFeed::KeyChanged(Key::MouseLeft, false);
    Frames(3);
    EXPECT_EQ(tools.Presses, 1);
    EXPECT_EQ(clicks, 0);
}

// For an axis the first key gives the positive end and the second the negative one: D turns to 1,
// A to -1. Look needs no control on the screen and works from mouse motion alone.
constexpr KeyBinding Bindings[] = {
    {"Turn", Key::D, Key::A},
    {"Jump", Key::Space},
    {"Fire", Key::MouseLeft},
    {.Name = "Look", .Motion = MouseMotion::Y, .NeedsControl = false},
};

TEST_F(GuiTest, KeysStandInOnlyForAControlThatIsThereAndIdle) {
    VirtualInput::SetBindings(Bindings);
    InputFeed::KeyChanged(Key::A, true);
    Frames(1);
    // The key is held, but without a registered control it counts for nothing. Registering one
    // brings in the key at once, with no frame between, while the on-screen axis still leaves the
    // keys out.
    EXPECT_EQ(VirtualInput::Axis("Turn"), 0);
    VirtualControl stick;
    stick.Register("Turn");
    EXPECT_EQ(VirtualInput::Axis("Turn"), -1);
    EXPECT_EQ(VirtualInput::OnScreenAxis("Turn"), 0);
    stick.Set(0.5f);
    EXPECT_EQ(VirtualInput::Axis("Turn"), 0.5f);

    for (const bool locked : {false, true}) {
        Mouse::SetLocked(locked);
        // Mouse motion counts only while the cursor is locked. Its y grows downwards, so moving up
        // by 192 gives a positive 0.1.
        InputFeed::MouseMoved({}, {0, -192});
        Frames(1);
        EXPECT_EQ(VirtualInput::Axis("Look"), locked ? 0.1f : 0);
    }
}

// Keys that stand in for a control that asks it, a steering wheel, turn it out over its rise and back over its fall,
// by real time, and from one end to the other by way of 0; a finger on the control still counts as it is. In a frame
// the axis is where the keys stood on the whole over it: halfway through the frame where they move evenly.
TEST_F(GuiTest, KeysTravelAsTheControlAsksAndComeBackToExactlyZero) {
    VirtualInput::SetBindings(Bindings);
    VirtualControl wheel;
    wheel.Register("Turn", {.RiseSeconds = 0.5f, .FallSeconds = 0.25f});
    const auto turn = [&](int frames) {
        Frames(frames);
        return VirtualInput::Axis("Turn");
    };
    InputFeed::KeyChanged(Key::D, true);
    // A rise of half a second is 30 frames. The fifteenth frame runs from 14/30 to 15/30, and its
    // middle is 14.5/30. The thirtieth would still read 29.5/30, so 1 is first seen in the
    // thirty-first, which is why 16 more are run.
    EXPECT_NEAR(turn(15), 14.5f / 30, 1e-4f);
    EXPECT_EQ(turn(16), 1);
    wheel.Set(-0.3f);
    EXPECT_EQ(turn(1), -0.3f);
    // A control at 0 is idle and hands the axis back to the key, which is still held and has
    // stayed at its end.
    wheel.Set(0);

    InputFeed::KeyChanged(Key::D, false);
    InputFeed::KeyChanged(Key::A, true);
    EXPECT_NEAR(turn(8), 1 - 7.5f / 15, 1e-4f);
    EXPECT_NEAR(turn(22), -14.5f / 30, 1e-4f);  // 15 frames back to 0, then 15 out
    // With game time stopped the keys still travel. From -15/30 the way back at 1/15 a frame takes
    // seven and a half frames, so the eighth still has a negative mean and the ninth is exactly 0.
    Time::SetScale(0);
    InputFeed::KeyChanged(Key::A, false);
    EXPECT_LT(turn(8), 0) << "back at 0 halfway through the eighth frame";
    EXPECT_EQ(turn(1), 0);
    Time::SetScale(1);

    InputFeed::KeyChanged(Key::D, true);
    EXPECT_GT(turn(10), 0);
    // Taking the control away drops the axis to 0 at once, although the key is held and partly
    // turned. The new registration asks for no travel, so one frame brings it to the full 1.
    wheel.Unregister();
    EXPECT_EQ(VirtualInput::Axis("Turn"), 0);
    wheel.Register("Turn");
    EXPECT_EQ(turn(1), 1) << "at once for a control that does not ask";
}

// The physics steps of a frame use the value that the keys gave its axis for as long as the frame stood for, so a tap
// of the steering keys turns the wheel by as much over them at any frame rate: in degree-seconds, as far as the car
// turns. It came to a seventh more at 20 frames a second than at 60, and at 5 to four fifths more.
TEST_F(GuiTest, KeysThatTravelMoveTheAxisAsFarOverTheStepsAtAnyFrameRate) {
    constexpr float Tap = 0.2f;  // seconds, a whole number of frames at each rate
    VirtualInput::SetBindings(Bindings);
    VirtualControl wheel;
    wheel.Register("Turn", {.RiseSeconds = 0.33f, .FallSeconds = 0.015f});
    // Adds up axis times frame length over a tap and an equally long release, the area under the
    // curve. The closing frame must read 0, which also means the next rate starts from rest.
    const auto sweep = [&](double frameSeconds) {
        float sum = 0;
        for (const bool down : {true, false}) {
            InputFeed::KeyChanged(Key::D, down);
            for (int frame = 0; frame < RoundToInt(Tap / frameSeconds); ++frame) {
                run->Frame(frameSeconds);
                sum += VirtualInput::Axis("Turn") * static_cast<float>(frameSeconds);
            }
        }
        run->Frame(frameSeconds);
        EXPECT_EQ(VirtualInput::Axis("Turn"), 0);
        return sum;
    };
    // Out at an even pace for the tap, then back at the pace of a sixtieth of a second from full lock.
    const float reached = Tap / 0.33f, swept = reached * Tap / 2 + reached * reached * 0.015f / 2;
    // The wheel gets to 0.2 / 0.33, about 0.61. The way out adds about 0.0606 and the quick way
    // back 0.0028, in all about 0.063. At 60 frames a second the tap lasts 12 frames, at 5 only
    // one, and each sum may be off by 3%.
    for (const double fps : {60.0, 20.0, 10.0, 5.0}) {
        EXPECT_NEAR(sweep(1 / fps), swept, swept * 0.03f) << "at " << fps << " frames a second";
    }
}

TEST_F(GuiTest, EveryTapReachesThePhysicsStepsOnceWhateverItsFrame) {
    struct Reader : Component {
        std::string Name;
        bool Sampled = false;  ///< as the input hub does it: read in a frame, used by the next steps
        int Held = 0, Downs = 0;
        // The frame stores the state and the steps add it up, so a press that came and went before
        // the frame must still be seen as held by a later step. Downs is asked in the step itself
        // and would count twice if two steps saw the same press.
        void OnFrame() override { Sampled = VirtualInput::Button(Name); }
        void OnPhysicsStep() override {
            Held += Sampled;
            Downs += VirtualInput::ButtonDown(Name);
        }
    };
    VirtualInput::SetBindings(Bindings);
    Mouse::SetLocked(true);  // in play, where the mouse button punches
    // A key, and a mouse button as the window reports a click: the pointer's place comes before each change.
    for (const auto& [key, name] : {std::pair(Key::Space, "Jump"), {Key::MouseLeft, "Fire"}}) {
        SCOPED_TRACE(name);
        VirtualControl button;
        button.Register(name);
        Reader& reader = canvas.Add<Reader>();
        reader.Name = name;
        for (int tap = 1; tap <= 12; ++tap) {
            for (const bool down : {true, false}) {
                InputFeed::MouseMoved({150, 930}, {});
                InputFeed::KeyChanged(key, down);
            }
            Frames(7);
            // Held starts again from 0 for each tap, since how many steps see it may vary. Downs
            // runs on, so a lost or doubled press shows at the tap where it happened.
            EXPECT_GT(std::exchange(reader.Held, 0), 0);
            EXPECT_EQ(reader.Downs, tap);
            EXPECT_FALSE(VirtualInput::Button(name));
        }
        // The reader stays on the canvas, so it is switched off before the next round adds its
        // own.
        reader.SetEnabled(false);
    }
}

/// Nothing: adding and removing one tells an object that what is on it and below it must be looked for again.
struct Nudge : Component {};

/// Fit to their texts and cells, in rows, columns and a grid, with a card that grows with its list.
void BuildChangingScreen(SceneObject& canvas) {
    const auto element = [](SceneObject& parent, std::string name, Vec2 size) -> SceneObject& {
        SceneObject& object = parent.AddChild(std::move(name));
        object.Add<RectTransform>().SizeDelta = size;
        return object;
    };
    const auto label = [&](SceneObject& parent, std::string name, TextFit fit) -> SceneObject& {
        SceneObject& object = element(parent, name, {120, 40});
        Text& text = object.Add<Text>();
        text.SetText(name + " of some length");
        text.Fit = fit;
        return object;
    };
    SceneObject& bar = element(canvas, "Bar", {900, 80});
    Layout& row = bar.Add<Layout>();
    row.Arrangement = Layout::Kind::Row;
    row.Spacing = {12, 0};
    row.FitContent = true;
    label(bar, "Ammo", TextFit::GrowWide);
    element(bar, "Icon", {30, 60}).Add<AspectFitter>().AspectRatio = 1.5f;
    bar.AddChild("Plain");
    // The flexible gap takes the spare width of the row. Plain, made just before it, has no
    // RectTransform yet; a later change adds one and so brings it into the row.
    element(bar, "Gap", {1, 50}).Find<RectTransform>()->Flex = 1;

    SceneObject& card = element(canvas, "Card", {400, 10});
    card.Find<RectTransform>()->AnchorMin = card.Find<RectTransform>()->AnchorMax = Anchor::TopLeft;
    SceneObject& list = element(card, "List", {380, 10});
    Layout& column = list.Add<Layout>();
    column.Spacing = {0, 6};
    column.Stretch = column.FitContent = true;
    for (const char* name : {"First", "Second", "Third"}) label(list, name, TextFit::GrowTall);
    // Sizes pass upwards here: the texts set their heights, the list fits itself to them, and the
    // card follows the list with its margin. One changed text must get through all these levels
    // within a frame.
    HeightFitter& fitter = card.Add<HeightFitter>();
    fitter.Content = *list.Find<RectTransform>();
    fitter.Margin = 20;

    SceneObject& grid = element(canvas, "Grid", {500, 300});
    grid.Find<RectTransform>()->AnchorMin = grid.Find<RectTransform>()->AnchorMax = Anchor::BottomRight;
    Layout& cells = grid.Add<Layout>();
    cells.Arrangement = Layout::Kind::Grid;
    cells.CellSize = {90, 70};
    cells.Spacing = {8, 8};
    // Five cells fit into 500, as 5 * 90 + 4 * 8 = 482, and two go to a second row, so taking out
    // or moving an early cell shifts those behind it. Their own size of 10x10 differs from the
    // cell size, so it shows whether the layout has written to them.
    for (int i = 0; i < 7; ++i) element(grid, "Cell" + std::to_string(i), {10, 10});
}

/// One change in each frame, of the kinds that a screen has to look for afresh.
const std::vector<std::function<void(SceneObject& canvas)>> ScreenChanges = {
    [](SceneObject&) {},
    [](SceneObject& screen) { screen.FindChild("Bar/Ammo")->Find<Text>()->SetText("Ammo 30 / 120, and more"); },
    [](SceneObject& screen) {
        // Until now the object had no rectangle and the row passed over it; from here on it takes
        // 70 and pushes the gap along.
        screen.FindChild("Bar/Plain")->Add<RectTransform>().SizeDelta = {70, 70};
    },
    [](SceneObject& screen) { screen.FindChild("Grid/Cell2")->SetOn(false); },
    [](SceneObject& screen) { screen.FindChild("Grid/Cell2")->SetOn(true); },
    [](SceneObject& screen) { screen.FindChild("Grid/Cell4")->SetSiblingIndex(0); },
    [](SceneObject& screen) { screen.FindChild("Grid/Cell5")->SetParent(screen.FindChild("Bar"), Keep::LocalPose); },
    [](SceneObject& screen) {
        SceneObject& line = screen.FindChild("Card/List")->AddChild("Fourth");
        line.Add<RectTransform>().SizeDelta = {100, 30};
        line.Add<Text>().SetText("a fourth line that is long enough to wrap round more than once in the card");
        line.Find<Text>()->Fit = TextFit::GrowTall;
    },
    [](SceneObject& screen) { screen.FindChild("Card/List/Second")->Find<Text>()->Destroy(); },
    [](SceneObject& screen) {
        // With the grid's layout off, the size given to the cell by hand stands. The next change
        // switches the layout on again, and it must write over that size.
        screen.FindChild("Grid")->Find<Layout>()->SetEnabled(false);
        screen.FindChild("Grid/Cell0")->Find<RectTransform>()->SizeDelta = {20, 20};
    },
    [](SceneObject& screen) { screen.FindChild("Grid")->Find<Layout>()->SetEnabled(true); },
    [](SceneObject& screen) {
        // It fits the element once more: a component goes at the end of the frame.
        screen.FindChild("Bar/Icon")->Find<AspectFitter>()->Destroy();
        screen.FindChild("Bar/Icon")->Find<RectTransform>()->SizeDelta.y = 40;
    },
    [](SceneObject& screen) {
        // The fitter destroyed in the change before is gone by this frame, so no ratio ties the
        // width to the height any more.
        screen.FindChild("Bar/Icon")->Find<RectTransform>()->SizeDelta.x = 30;
        screen.FindChild("Grid/Cell1")->Add<AspectFitter>().AspectRatio = 2;
    },
    [](SceneObject& screen) {
        screen.FindChild("Card")->Find<HeightFitter>()->Destroy();
        screen.FindChild("Card/List")->Find<Layout>()->Spacing.y = 20;
    },
    [](SceneObject& screen) {
        // This relies on the height fitter having gone at the end of the last frame; with it
        // there, the height would be written over.
        screen.FindChild("Card")->Find<RectTransform>()->SizeDelta.y = 10;
        screen.FindChild("Card")->Add<Layout>().Stretch = true;
    },
    [](SceneObject&) { App::SetScreenSize(1280, 720); },
    [](SceneObject& screen) { screen.FindChild("Bar/Gap")->Destroy(); },
    [](SceneObject& screen) { screen.FindChild("Grid/Cell3")->Find<RectTransform>()->Destroy(); },
    [](SceneObject& screen) { screen.FindChild("Bar")->Find<Layout>()->Arrangement = Layout::Kind::Column; },
    [](SceneObject& screen) {
        screen.FindChild("Card/List/First")->Find<RectTransform>()->Pivot = {0.2f, 0.7f};
    },
    [](SceneObject&) { App::SetScreenSize(2560, 1080); },
};

/// What the layout wrote, bit for bit, of the screen's objects in hierarchy order.
std::vector<std::string> LaidOut(const SceneObject& object) {
    // Goes depth first, parent before children. An object without a rectangle adds no line, but
    // its children are still visited. Comparing bits makes even the last digit of a float count,
    // and 0 differ from -0.
    std::vector<std::string> written;
    const auto bits = [](auto vector) {
        std::string text;
        for (int i = 0; i < vector.length(); ++i) text += std::to_string(std::bit_cast<std::uint32_t>(vector[i])) + " ";
        return text;
    };
    if (const auto element = object.Find<RectTransform>()) {
        written.push_back(object.Name + " " + bits(object.LocalPosition()) + bits(object.LocalScale()) +
                          bits(element->SizeDelta) + bits(element->AnchorMin) + bits(element->AnchorMax));
    }
    for (const SceneObject* child : object.Children()) {
        for (std::string& line : LaidOut(*child)) written.push_back(std::move(line));
    }
    return written;
}

TEST_F(GuiTest, AScreenThatChangesInEachFrameIsLaidOutAsOneLookedAtAfresh) {
    // The other is told in each frame that all of it may have changed.
    SceneObject& fresh = SceneObject::Create("Canvas");
    // Both canvases have the same name because names are part of the lines compared.
    fresh.Add<Canvas>();
    BuildChangingScreen(canvas);
    BuildChangingScreen(fresh);
    // Marks the object and everything below it. It runs after the change and before the frame, so
    // the second screen is worked out anew in the very frame in which the first one relies on what
    // it kept.
    const std::function<void(SceneObject&)> nudge = [&](SceneObject& object) {
        object.Add<Nudge>().Destroy();
        for (SceneObject* child : object.Children()) nudge(*child);
    };
    std::vector<std::string> before;
    for (size_t frame = 0; frame < ScreenChanges.size(); ++frame) {
        ScreenChanges[frame](canvas);
        ScreenChanges[frame](fresh);
        nudge(fresh);
        Frames(1);
        const std::vector<std::string> kept = LaidOut(canvas), afresh = LaidOut(fresh);
        EXPECT_EQ(kept, afresh) << "after change " << frame;
        // A change that altered nothing would make the comparison above pass without proving
        // anything, so each entry after the first must show in the written values. The first has
        // no earlier frame to differ from.
        EXPECT_TRUE(frame == 0 || kept != before) << "change " << frame << " makes a difference";
        before = kept;
    }
}

}  // namespace
}  // namespace engine
