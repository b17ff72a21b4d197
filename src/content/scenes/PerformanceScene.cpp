/*
 * Builds the scene that measures how well the computer draws, and the gate in the menu that leads
 * to it. BuildPerformanceScene puts one PerformanceDetecting on an object, gives it loaders for
 * the menu and the game, and then has AddTests and AddScreens fill in the tests, the limits and
 * the widgets. The widgets only show progress and pass clicks back to that same component.
 */
#include "content/scenes/PerformanceScene.h"

#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/animators/Animators.h"
#include "content/scenes/CoreServices.h"
#include "content/screens/CommonScreens.h"
#include "content/screens/MenuScreens.h"
#include "core/performance/PerformanceDetecting.h"
#include "engine/Engine.h"
#include "engine/render/Graphics.h"
#include "ui/loading/LoadSceneController.h"
#include "world/visuals/Rotators.h"

namespace game::content {
namespace {

// Each call adds a further loader, even to an object that has one. The performance scene relies on
// this to hold two with different goals, told apart only by the references returned.
LoadSceneController& AddLoader(SceneObject& object, Constants::Scenes scene) {
    LoadSceneController& loader = object.Add<LoadSceneController>();
    loader.SceneToLoad = scene;
    return loader;
}

// The component's flag is the reverse of `counts`, hence the negation: a test with `counts` false
// runs for its time but gives no result.
template <class Test>
Test& AddTest(SceneObject& object, float seconds, bool counts) {
    Test& test = object.Add<Test>();
    test.DetectingTime = seconds;
    test.IsNotReturnResults = !counts;
    return test;
}

// Fills the view with turning figures, so that their meshes, materials and animation have been
// used before the frame rate is measured.
InstantiateTest& AddCrowd(SceneObject& object) {
    constexpr int Places = 12;
    InstantiateTest& test = AddTest<InstantiateTest>(object, 0.5f, false);
    test.InstantiateObjects = {Template("Extra", [](SceneObject& extra) {
        AddFigure(extra, Looks::Hero());
        extra.Add<Animator>().SetController(QuietAnimator(Bearing::Heroic));
        extra.Add<CameraRotator>().speed = 60;
    })};
    // The places stand in a row half a metre apart, from x = -3 for the first to 2.5 for the
    // twelfth.
    for (int i = 0; i < Places; ++i) test.InstantiatePoints.push_back(object.AddChild("Place", {i * 0.5f - 3, 0, 1}));
    // One place for each figure: the count and the limit must both follow Places.
    test.InstantiateObjectsCount = test.MaxObjectOnScene = Places;
    return test;
}

void AddTests(PerformanceDetecting& detection) {
    SceneObject& object = detection.Object();
    // The first frames stall while shaders are compiled, and a fast processor says nothing about drawing.
    detection.TestGroups = {
        {"Warm-up", {AddTest<CPUTest>(object, 0.7f, false), AddCrowd(object)}},
        {"Frame rate", {AddTest<FpsTest>(object, 2, true)}},
    };
    // Frames are capped at 60 a second, so no machine can show the headroom for Ultra: that is the player's choice.
    detection.ResultToUltraQuality = Infinity;
    detection.ResultToHighQuality = 85;
    detection.ResultToMidQuality = 60;
    detection.ResultToLowQuality = 3;
}

void AddScreens(PerformanceDetecting& detection) {
    SceneObject& canvas = Ui::MakeCanvas();
    Image& cover = Ui::Box(canvas, "Cover", Ui::Fill(), Theme::Panel, 0);
    cover.BottomTint = {0.4f, 0.42f, 0.5f};
    AddLogo(canvas, Anchor::Center, {0, 120}, 170);
    Ui::Label(canvas, "Finding the best picture for this computer", Ui::At(Anchor::Center, {0, -40}, {1400, 60}),
              Ui::Body.In(Theme::Muted));
    detection.ProgressText = Ui::Label(canvas, "0%", Ui::At(Anchor::Bottom, {0, 210}, {900, 56}), Ui::Heading);
    detection.ProgressBar = Ui::Bar(canvas, "Progress", Ui::At(Anchor::Bottom, {0, 165}, {900, 28}), Theme::Accent);
    Ui::Label(canvas, "Memory in MB:", Ui::At(Anchor::Bottom, {-60, 100}, {240, 40}), Ui::Note, Anchor::Right);
    detection.Test = Ui::Label(canvas, "", Ui::At(Anchor::Bottom, {150, 100}, {160, 40}), Ui::Note, Anchor::Left);

    const Ui::Sheet warning = Ui::Dialog(canvas, "Result", "A SLOW COMPUTER", {900, 400});
    // Closing the sheet is the same answer as "Play anyway", so there is no way to leave it
    // without a choice.
    warning.Close.Clicked.Add(&detection, &PerformanceDetecting::PlayAnyway);
    Ui::Label(warning.Body, "The game may stutter, even at the lowest quality.", Ui::TopStrip(100));
    SceneObject& answers = Ui::Row(warning.Body, "Answers", Ui::BottomStrip(Theme::ButtonHeight));
    Ui::TextButton(answers, "Try the city", Ui::Flexible())
        .Clicked.Add(&detection, &PerformanceDetecting::PlayBonusGame);
    Ui::TextButton(answers, "Play anyway", Ui::Flexible(), Ui::Tone::Primary)
        .Clicked.Add(&detection, &PerformanceDetecting::PlayAnyway);
    // The detection gets the whole panel, so that it can show the warning when the result calls
    // for it.
    detection.ResultPanel = warning.Panel.Object();
}

}  // namespace

void BuildPerformanceGate() {
    SceneObject& gate = SceneObject::Create("PerformanceGate");
    // The returned loader is not stored anywhere; it is simply on the same object as the manager.
    AddLoader(gate, Constants::Scenes::PerformanceDetecting);
    gate.Add<PerformanceDetectingManager>().MenuPanelManager = Ui::Find("Canvas").Find<MenuPanelManager>();
}

void BuildPerformanceScene() {
    BuildCoreServices();
    BuildMenuBackdrop();
    // Every computer is measured at the same quality. Otherwise the setting in force would change
    // the frame rate, and the fixed limits in AddTests would mean something different each time.
    Graphics::SetQuality(Quality::High);

    SceneObject& object = SceneObject::Create("PerformanceDetecting");
    PerformanceDetecting& detection = object.Add<PerformanceDetecting>();
    detection.MainMenuLoader = AddLoader(object, Constants::Scenes::Menu);
    detection.BonusGameLoader = AddLoader(object, Constants::Scenes::Game);
    detection.IsDebug = App::IsDeveloper();
    AddTests(detection);
    AddScreens(detection);
}

}  // namespace game::content
