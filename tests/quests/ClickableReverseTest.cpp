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

/// A control, the tutorial's panel over the whole screen, and a button on that panel. Places are from the top left.
class ClickableReverseTest : public testing::EngineTest {
protected:
    ClickableReverseTest() {
        App::SetScreenSize(1920, 1080);
        canvas.Add<Canvas>();
        below = Element(canvas, "Control", {100, 100}, {200, 200}).Add<Pressable>();
        SceneObject& panel = Element(canvas, "TrainingPanel", {}, {1920, 1080});
        panel.Add<ClickableReverse>();
        Element(panel, "Skip", {800, 100}, {200, 200}).Add<engine::Button>();
    }

    static SceneObject& Element(SceneObject& parent, std::string name, Vec2 corner, Vec2 size) {
        SceneObject& element = parent.AddChild(std::move(name));
        RectTransform& frame = element.Add<RectTransform>();
        frame.AnchorMin = frame.AnchorMax = frame.Pivot = Anchor::BottomLeft;
        frame.SizeDelta = size;
        frame.SetAnchoredPosition({corner.x, 1080 - corner.y - size.y});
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

    SceneObject& canvas = SceneObject::Create("Canvas");
    Ref<Pressable> below;
};

TEST_F(ClickableReverseTest, APressThroughThePanelEndsWhenThePointerLeavesIt) {
    MouseTo({200, 200});
    Press(true);
    ASSERT_EQ(below->Downs, 1);
    MouseTo({900, 200});  // onto the panel's own button
    EXPECT_EQ(below->Ups, 1);
    Press(false);
    EXPECT_EQ(below->Ups, 1);
}

TEST_F(ClickableReverseTest, AFingerThatLeavesThePanelLetsGoOfOnlyWhatItPressed) {
    const auto finger = [this](int id, TouchPhase phase, Vec2 position) {
        InputFeed::FingerChanged(id, phase, position);
        Frames(1);
    };
    finger(0, TouchPhase::Began, {150, 150});
    finger(1, TouchPhase::Began, {250, 250});
    ASSERT_EQ(below->Downs, 2);
    finger(1, TouchPhase::Ended, {250, 250});  // lifted, it leaves the panel too
    EXPECT_EQ(below->Ups, 1) << "the other finger still holds the control";
    finger(0, TouchPhase::Ended, {150, 150});
    EXPECT_EQ(below->Ups, 2);
}

}  // namespace
}  // namespace game
