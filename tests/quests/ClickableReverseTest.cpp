/*
 * Checks that a full screen panel passes presses and drags on to the controls below it, and ends
 * them correctly when the pointer leaves or the panel goes away. Input enters through InputFeed,
 * one change to a frame, and travels by way of the gui to the panel and on to the counting
 * handlers. Counting matters because a press may reach a control both directly and through the
 * panel, and must still be delivered once.
 */
#include "engine/gui/Gui.h"
#include "engine/gui/Widgets.h"
#include "engine/input/Devices.h"
#include "quests/tutorial/ClickableReverse.h"
#include "support/EngineTest.h"

namespace game {
namespace {

/// Counts what reaches it.
class Pressable : public Component, public PressHandler {
public:
    int Downs = 0, Ups = 0;

    void OnPointerDown(const PointerPtr&) override { ++Downs; }
    void OnPointerUp(const PointerPtr&) override { ++Ups; }
};

/// Counts the drags that reach it.
class Draggable : public Component, public DragHandler {
public:
    int Drags = 0, Ends = 0;

    void OnDrag(const PointerPtr&) override { ++Drags; }
    void OnEndDrag(const PointerPtr&) override { ++Ends; }
    bool WaitsForClearDrag() const override { return false; }
};

/// A control, the tutorial's panel over the whole screen, and a button on that panel. Places are from the top left.
class ClickableReverseTest : public testing::EngineTest {
protected:
    // The screen size comes first because Element measures from a height of 1080. The panel is
    // added after the two controls so that it lies over them, and its own button after it in turn.
    ClickableReverseTest() {
        App::SetScreenSize(1920, 1080);
        canvas.Add<Canvas>();
        below = Element(canvas, "Control", {100, 100}, {200, 200}).Add<Pressable>();
        stick = Element(canvas, "Stick", {100, 600}, {300, 300}).Add<Draggable>();
        panel = Element(canvas, "TrainingPanel", {}, {1920, 1080});
        panel->Add<ClickableReverse>();
        Element(*panel, "Skip", {800, 100}, {200, 200}).Add<engine::Button>();
    }

    static SceneObject& Element(SceneObject& parent, std::string name, Vec2 corner, Vec2 size) {
        SceneObject& element = parent.AddChild(std::move(name));
        RectTransform& frame = element.Add<RectTransform>();
        frame.AnchorMin = frame.AnchorMax = frame.Pivot = Anchor::BottomLeft;
        frame.SizeDelta = size;
        // Turns a corner measured from the top left into one measured from the bottom left: the
        // control at 100 with a height of 200 gets y = 1080 - 100 - 200 = 780.
        frame.SetAnchoredPosition({corner.x, 1080 - corner.y - size.y});
        // The image is what the pointer can hit; without it the element would have no surface to
        // press.
        element.Add<Image>().BlocksPointer = true;
        return element;
    }

    void MouseTo(Vec2 position) {
        InputFeed::MouseMoved(position, {});
        Frames(1);
    }
    void Press(bool down) {
        InputFeed::KeyChanged(Key::MouseLeft, down);
        Frames(1);
    }
    void Finger(int id, TouchPhase phase, Vec2 position) {
        InputFeed::FingerChanged(id, phase, position);
        Frames(1);
    }

    SceneObject& canvas = SceneObject::Create("Canvas");
    Ref<Pressable> below;
    Ref<Draggable> stick;
    Ref<SceneObject> panel;
};

TEST_F(ClickableReverseTest, APressThroughThePanelEndsWhenThePointerLeavesIt) {
    MouseTo({200, 200});
    Press(true);
    ASSERT_EQ(below->Downs, 1);
    // The button is not the control, so the press is let go here. The real release afterwards must
    // not be delivered a second time.
    MouseTo({900, 200});  // onto the panel's own button
    EXPECT_EQ(below->Ups, 1);
    Press(false);
    EXPECT_EQ(below->Ups, 1);
}

TEST_F(ClickableReverseTest, AFingerThatLeavesThePanelLetsGoOfOnlyWhatItPressed) {
    Finger(0, TouchPhase::Began, {150, 150});
    Finger(1, TouchPhase::Began, {250, 250});
    ASSERT_EQ(below->Downs, 2);
    // Each finger's press is remembered by itself, so lifting this one sends one release and
    // leaves the other's press standing.
    Finger(1, TouchPhase::Ended, {250, 250});  // lifted, it leaves the panel too
    EXPECT_EQ(below->Ups, 1) << "the other finger still holds the control";
    Finger(0, TouchPhase::Ended, {150, 150});
    EXPECT_EQ(below->Ups, 2);
}

// One step ends under a thumb that holds the stick, and the next one begins.
TEST_F(ClickableReverseTest, AHeldDragGoesBackToTheControlUnderItWhenThePanelReturns) {
    Finger(0, TouchPhase::Began, {250, 750});
    Finger(0, TouchPhase::Held, {260, 740});
    ASSERT_EQ(stick->Drags, 1);
    // Switching the panel off ends the drag for the stick at once, although the thumb is still
    // down.
    panel->SetOn(false);
    EXPECT_EQ(stick->Ends, 1);
    Finger(0, TouchPhase::Held, {270, 730});
    EXPECT_EQ(stick->Drags, 1) << "nothing hands the drag on while the panel is off";
    // The same touch goes on without a new Began, so the panel has to find the stick under the
    // thumb again by itself.
    panel->SetOn(true);
    Finger(0, TouchPhase::Held, {280, 720});
    Finger(0, TouchPhase::Held, {290, 710});
    EXPECT_EQ(stick->Drags, 3) << "once a frame, not once for each way the drag came";
    // The point lies over the panel's button, but a drag belongs to where it started: this move is
    // the fourth, and the lift brings the second end.
    Finger(0, TouchPhase::Held, {900, 200});  // slides off the stick: the drag stays with it
    Finger(0, TouchPhase::Ended, {900, 200});
    EXPECT_EQ(stick->Drags, 4);
    EXPECT_EQ(stick->Ends, 2);
}

}  // namespace
}  // namespace game
