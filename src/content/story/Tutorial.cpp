#include "content/story/Tutorial.h"

#include "content/screens/CommonScreens.h"
#include "content/screens/ControlPanels.h"
#include "content/screens/KeyTable.h"
#include "engine/input/Devices.h"
#include "quests/tutorial/ClickableReverse.h"
#include "quests/tutorial/TrainingManager.h"
#include "ui/controls/ControlButtons.h"
#include "ui/controls/MouseCapture.h"
#include "ui/panels/UniversalYesNoPanel.h"

namespace game::content {
namespace {

using Test = TrainingInput::TestAxis;

/// The ring round a control, in canvas units. Measured on the tutorial's layout: it surrounds the control and its key
/// hint, and clears the other hints and buttons, which lie close, by 4 units or more.
struct Ring {
    float Drop;  ///< of its middle below the control's, for the key hint under the control
    float Diameter;
};

struct Lesson {
    const char* Name;
    const char* Element;  ///< below the tutorial's controls
    const char* Message;  ///< to a player with keys and a mouse
    Test Exercise;
    std::optional<Ring> Framed;
    const char* ForFingers = nullptr;  ///< what it says instead while fingers are in use; by default the same
};

Test Press(std::string button, float seconds) {
    return {.AxisName = std::move(button), .HoldTime = seconds, .IsButton = true};
}
Test Push(std::string axis, float seconds) {
    return {.AxisName = std::move(axis), .HoldTime = seconds, .CanBeNegative = true};
}

template <class Step>
Step& AddStep(SceneObject& parent, const SceneObject& controls, const Lesson& lesson) {
    Step& step = parent.AddChild(lesson.Name).Add<Step>();
    step.TrainingName = lesson.Name;
    step.ObjectDescription = lesson.Message;
    const Ref<SceneObject> element = controls.FindChild(lesson.Element);
    step.ObjectForActive = element->Find<RectTransform>();
    step.usePointer = lesson.Framed.has_value();
    if (lesson.Framed) {
        const Ring ring = *lesson.Framed;
        step.ObjectForActive =
            Ui::Element(*element, "Ring", Ui::Around(Anchor::Center, {0, -ring.Drop}, Vec2(ring.Diameter)))
                .Find<RectTransform>();
    }
    step.timeAfterInputDone = 1;
    step.Object().SetOn(false);
    if constexpr (std::is_same_v<Step, TrainingInput>) step.TestableAxis = {lesson.Exercise};
    return step;
}

/// Speaks to the kind of player in front of it, keys and mouse or fingers, and points its step at what he uses. Both
/// follow a change of device in mid-step, since a step is on only while it is shown.
class SuitsWhatIsInUse : public Component {
public:
    Ref<TrainingManager> Manager;
    Ref<RectTransform> ForFingers, ForKeys;  ///< the same element unless they differ
    std::string SaysToFingers, SaysToKeys;

private:
    void OnSwitchedOn() override { Suit(); }
    void OnFrame() override { Suit(); }
    void Suit() {
        TrainingBase& step = *Object().Find<TrainingBase>();
        const bool fingers = Touches::InUse();
        step.ObjectForActive = fingers ? ForFingers : ForKeys;
        step.ObjectDescription = fingers ? SaysToFingers : SaysToKeys;
        if (Manager->MessageText->GetText() != step.ObjectDescription)
            Manager->MessageText->SetText(step.ObjectDescription);
    }
};

SuitsWhatIsInUse& SuitWhatIsInUse(TrainingManager& manager, TrainingBase& step, const Lesson& lesson) {
    SuitsWhatIsInUse& suit = step.Object().Add<SuitsWhatIsInUse>();
    suit.Manager = manager;
    suit.ForFingers = suit.ForKeys = step.ObjectForActive;
    suit.SaysToKeys = lesson.Message;
    suit.SaysToFingers = lesson.ForFingers ? lesson.ForFingers : lesson.Message;
    return suit;
}

/// The stick is not shown for the keyboard, so there its step frames W A S D. The ring's foot is on the screen's edge.
void FrameTheKeysForTheKeyboard(SuitsWhatIsInUse& suit, const SceneObject& controls) {
    constexpr Ring AroundTheKeys{-24, 160};
    suit.ForKeys = Ui::Element(*controls.FindChild("MoveKeys"), "Ring",
                               Ui::Around(Anchor::Center, {0, -AroundTheKeys.Drop}, Vec2(AroundTheKeys.Diameter)))
                       .Find<RectTransform>();
}

void AddSteps(TrainingManager& manager) {
    SceneObject& panel = *manager.TrainingPanel;
    const SceneObject& controls = *manager.TutorialControls;

    auto& welcome =
        AddStep<TrainingBase>(panel, controls,
                              {"Welcome",
                               "MoveKeys",
                               "Welcome to the island, hero. One minute to find your feet, and it is all yours.",
                               {},
                               std::nullopt});
    welcome.Object().Add<NeedsPointer>();
    manager.StartTrainings = {welcome};

    // The stick's ring goes with its base when the stick floats to the thumb, and stays clear of W A S D. A quick
    // click holds its button for about two frames, so the punches are counted in twentieths of a second: three
    // quick clicks throw enough of them, as does one press held a little longer.
    constexpr float FewPunches = 0.08f;
    const Lesson lessons[] = {
        {"Move", "MoveJoystick/Base", "Run with W A S D.", Push("Vertical", 1), Ring{0, 296},
         "Run with the stick: drag on the left of the screen."},
        {"Look", "LookPad", "Look around: move the mouse.", Push("Horizontal_R", 0.3f), std::nullopt,
         "Look around: drag on the right of the screen."},
        {"Sprint", "Sprint", "Hold Shift to sprint: it runs you straight ahead, and uses stamina.", Press("Sprint", 1),
         Ring{12, 164}, "Hold this button to sprint: it runs you straight ahead, and uses stamina."},
        {"Jump", "Jump", "Jump with Space. Jump at a wall to climb it, and jump again to let go.", Press("Jump", 0),
         Ring{13, 184}, "Jump with this button. Jump at a wall to climb it, and jump again to let go."},
        {"Attack", "Fire", "Throw a few punches with the left mouse button. Mind the bystanders.",
         Press("Fire", FewPunches), Ring{10, 224}, "Throw a few punches with this button. Mind the bystanders."},
    };
    for (const Lesson& lesson : lessons) {
        TrainingInput& step = AddStep<TrainingInput>(panel, controls, lesson);
        manager.StartTrainings.push_back(step);
        SuitsWhatIsInUse& suit = SuitWhatIsInUse(manager, step, lesson);
        if (std::string_view(lesson.Name) == "Move") FrameTheKeysForTheKeyboard(suit, controls);
    }

    // The step ends at the press, wherever the rope goes, so it asks for the press and tells where to aim.
    const Lesson roping{"Rope",
                        "ShootRope",
                        "Press E to shoot the rope at the crosshair. Aimed high at a wall, it pulls you up to it.",
                        Press("ShootRope", 0),
                        Ring{9, 160},
                        "Press this button to shoot the rope at the crosshair. Aimed high at a wall, it pulls you up "
                        "to it."};
    auto& rope = AddStep<TrainingInput>(panel, controls, roping);
    SuitWhatIsInUse(manager, rope, roping);
    rope.timeAfterInputDone = 2.5f;
    rope.TrainingObject = controls.FindChild("Crosshair");
    manager.OnActiveTrainings = {rope};

    auto& onwards = AddStep<TrainingOffSceneObject>(manager.Object(), controls,
                                                    {"Onwards",
                                                     "MoveJoystick",
                                                     // Said while the city's buttons are still put away.
                                                     "That is all. In the city, a golden line will lead you to your "
                                                     "first job, and the map and the shop will be at the top.",
                                                     {},
                                                     std::nullopt});
    onwards.Object().SetOn(true);
    onwards.TrainingObject = panel.AddChild("FreeMouse");
    onwards.TrainingObject->Add<NeedsPointer>();
    onwards.TrainingObject->SetOn(false);
}

void AddStepPanel(SceneObject& game, TrainingManager& manager) {
    Image& blocker = Ui::Box(game, "TrainingPanel", Ui::Fill(), Color::Clear, 0);
    blocker.BlocksPointer = true;
    SceneObject& panel = blocker.Object();
    panel.Add<ClickableReverse>().Clicked.Add(&manager, &TrainingManager::ClickOnBlockerPanel);
    panel.SetOn(false);
    manager.TrainingPanel = panel;

    Image& frame = Ui::Box(panel, "Pointer", Ui::Sized(100, 100), Theme::Accent, Image::Round);
    frame.Outline = 8;
    manager.Pointers = {frame.Frame()};

    Button& skip = Ui::TextButton(panel, "Skip", Ui::At(Anchor::TopRight, Vec2(-Theme::Margin), {170, 100}));
    skip.Clicked.Add(&manager, &TrainingManager::SkipPress);
    BindKey(skip, "Pause");

    SceneObject& card = Ui::Box(panel, "Message", Ui::At(Anchor::Top, {0, -Theme::Margin}, {1040, 190}),
                                Theme::Panel.WithAlpha(0.92f), Theme::PanelRadius)
                            .Object();
    manager.MessageText = Ui::Label(card, "", Ui::Fill(40, 64, 40, 16), Ui::Heading);
    manager.ToContinueMessageText = Ui::Label(card, "", Ui::BottomStrip(40, 18), Ui::Note.In(Theme::Accent));

    // Space and Enter tap the words, as they press a dialog's ">", and do not reach the hero under them. Their button
    // lies over the line that asks for the tap only, so that a touch or a drag on the rest of the card goes on through.
    Image& keys = Ui::Box(card, "Continue", Ui::BottomStrip(40, 18), Color::Clear, 0);
    keys.BlocksPointer = true;
    Button& tap = keys.Object().Add<Button>();
    tap.Clicked.Add(&manager, &TrainingManager::ClickOnBlockerPanel);
    InputButton& input = keys.Object().Add<InputButton>();
    input.InputButtonName = "Continue";
    input.KeyName = KeyLabel("Continue");
    keys.Object().SetOn(false);
    manager.ContinueKeys = keys.Object();
}

SceneObject& AddCompletePanel(TrainingManager& manager) {
    const Ui::Sheet sheet = Ui::Dialog(Ui::Find("Canvas"), "TutorialComplete", "YOU ARE READY", {760, 290});
    sheet.Close.Clicked.Add(&manager, &TrainingManager::CompletePress);
    Ui::TextButton(sheet.Body, "To the city", Ui::BottomStrip(Theme::ButtonHeight), Ui::Tone::Primary, "play")
        .Clicked.Add(&manager, &TrainingManager::CompletePress);
    return sheet.Panel.Object();
}

}  // namespace

void BuildTutorial() {
    SceneObject& game = Ui::Find("Canvas/Game");
    auto& manager = SceneObject::Create("Tutorial").Add<TrainingManager>();
    manager.AllControls = game.FindChild("Controls");
    manager.MainPanel = game.FindChild("Main");
    manager.TimeBetweenTrainings = 0.5f;
    manager.m_BlockingUIObjects = {SceneObject::FindInScene<UniversalYesNoPanel>()->Content};

    SceneObject& controls = BuildTutorialControls(game);
    manager.TutorialControls = controls;
    Ui::Picture(controls, "Crosshair", Ui::Sized(52, 52), Icon("crosshair")).Object().SetOn(false);

    AddStepPanel(game, manager);
    manager.CompleteTrainingPanel = AddCompletePanel(manager);
    AddSteps(manager);
}

void AddTutorialSetting() {
    Ui::Switch(SettingsRow("Tutorial"), "TutorialSwitch").Object().Add<TrainingToggle>();
}

}  // namespace game::content
