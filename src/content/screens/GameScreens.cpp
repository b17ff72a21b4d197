/*
 * Builds the object tree of the game scene and wires it up: the play screen with its bars, stars,
 * feed and notices, then the pause, settings and outcome panels. `BuildGameScreens` calls the
 * helpers in an order they depend on, since later ones find by path, or through fields of
 * `UIGame`, what earlier ones made. The managers sit on the canvas's parent and are handed
 * references to the widgets they drive. Once play runs, `GiveWayToPanels` checks the other panels
 * every late frame and hides the feed and notices while one is on.
 */
#include "content/screens/GameScreens.h"

#include "content/people/People.h"
#include "content/screens/CommonScreens.h"
#include "content/screens/ControlPanels.h"
#include "content/screens/KeyTable.h"
#include "content/screens/PlayerWidgets.h"
#include "content/sounds/SoundObjects.h"
#include "core/events/GameEvent.h"
#include "engine/Engine.h"
#include "ui/controls/MouseCapture.h"
#include "ui/effects/InterfaceEffects.h"
#include "ui/feed/InGameLogManager.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UIGame.h"

namespace game::content {
namespace {

using Theme::Margin;

constexpr float MinimapSize = 280;
// Derived from the minimap, so that changing its size moves the bars and the level badge along
// with it.
constexpr float BarsLeft = Margin + MinimapSize + 24;

// The badge is centred on the middle of the bar's height, whatever that height is. At 44 wide
// around BarsLeft + 21 it ends at BarsLeft + 43, which leaves 5 units before the bar.
void AddStatBar(SceneObject& main, std::string name, std::string_view icon, Color color, float top, Vec2 size) {
    const Ui::Place badge = Ui::Around(Anchor::TopLeft, {BarsLeft + 21, -top - size.y / 2}, Vec2(44));
    Ui::Picture(Ui::Box(main, name + "Badge", badge, Theme::Ink.WithAlpha(0.75f), Image::Round).Object(), "Icon",
                Ui::Fill(7), Icon(icon), color);
    // `name` is moved away here, so the badge, which needs a copy of it, has to be made first.
    Ui::Bar(main, std::move(name), Ui::At(Anchor::TopLeft, {BarsLeft + 48, -top}, size), color).SetValue(1);
}

/// Five stars, of which the slider uncovers as many as its value.
Slider& AddStarStrip(SceneObject& wanted, std::string name, Color color) {
    // The strip takes its measures from the parent's `SizeDelta`, so `wanted` needs a fixed size,
    // five times as wide as high. At 220 x 44 the stars stand at 0, 44, 88, 132 and 176.
    const Vec2 size = wanted.Find<RectTransform>()->SizeDelta;
    Slider& slider = Ui::Element(wanted, std::move(name)).Add<Slider>();
    SceneObject& window = Ui::Element(slider.Object(), "Window");
    window.Add<Mask>();
    // The slider resizes the masked window, not the stars, which hang on its left edge and are cut
    // off rather than squeezed. A value of 0.5 opens 110 of 220 units: two and a half stars.
    slider.FillRect = window.Find<RectTransform>();
    for (int i = 0; i < 5; ++i)
        Ui::Picture(window, "Star", Ui::At(Anchor::Left, {i * size.y, 0}, Vec2(size.y)), Icon("star"), color);
    return slider;
}

// Three strips lie on top of each other in the order they are added: the dim one, always full,
// then "Coming", then "Earned". Adding them in another order would let the dim stars cover the lit
// ones.
void AddWantedStars(SceneObject& main) {
    constexpr float Star = 44;
    SceneObject& wanted = Ui::Element(main, "Wanted", Ui::At(Anchor::TopRight, {-Margin - 14, -215}, {5 * Star, Star}));
    constexpr Color EmptyStar = Color::Hex(0x4d5b80);
    // The negative insets let the plate stick out 14 units at each side. The extra 14 in the
    // position of `wanted` makes up for that, so the plate's right edge keeps to the margin.
    Ui::Box(wanted, "Pill", Ui::Fill(-14, -3, -14, -3), Theme::Plate, Image::Round);
    AddStarStrip(wanted, "Empty", EmptyStar).SetValue(1);
    CurrentRelationsView& view = wanted.Add<CurrentRelationsView>();
    // The part of a star is lit as a whole one is, so that a single crime reads as half a star, not as an empty row.
    view.RelationSubSlider = AddStarStrip(wanted, "Coming", Theme::Accent);
    view.RelationSlider = AddStarStrip(wanted, "Earned", Theme::Accent);
    view.m_RelationManager = RelationTable();
    // The view is refreshed by the event, so whatever changes the relations has to raise it for
    // the stars to follow.
    GameEventListener& changes = wanted.Add<GameEventListener>();
    changes.Event = RelationChangeEvent();
    changes.Response.Add(&view, &CurrentRelationsView::Refresh);
}

// The column is placed by fixed offsets from the top, not by a layout: the purse takes 146 to 200,
// the stars 215 to 259 (their plate to 262) and the weapon starts at 280. Making one taller means
// moving those below it.
void AddTopRight(SceneObject& main, UIGame& hud) {
    SceneObject& buttons =
        Ui::Row(main, "Buttons", Ui::At(Anchor::TopRight, {-Margin, -Margin}, {0, 84}), Anchor::Right);
    // The row starts with no width and takes that of its buttons, so it can grow to the left as
    // more are added.
    buttons.Find<Layout>()->FitContent = true;
    Button& pause = Ui::HudButton(buttons, "Pause", "pause", Ui::Sized(84, 84));
    pause.Clicked.Add(&hud, &UIGame::OpenPausePanel);
    BindKey(pause, "Pause");
    AddPurse(main, Ui::At(Anchor::TopRight, {-Margin, -146}, {400, 54}));
    AddWantedStars(main);
    Ui::Element(main, "Weapon", Ui::At(Anchor::TopRight, {-Margin, -280}, {280, 130}));
}

constexpr float FeedRow = 44;

// The function inside is run for a line to build its parts, with an empty text and the skull
// hidden; whoever shows the line fills in the one and switches on the other if needed.
Template FeedLineTemplate() {
    return {"FeedLine", [](SceneObject& line) {
                Ui::Put(line, Ui::At(Anchor::Left, {}, {620, FeedRow}));
                Ui::Write(line, "", Ui::Hud, Anchor::Left);
                FeedLine& look = line.Add<FeedLine>();
                look.RowHeight = FeedRow;
                // Beside what the last life cost, so that it reads as the price of the death.
                look.Reason = Ui::Box(line, "Reason", Ui::At(Anchor::Left, {}, Vec2(FeedRow)),
                                      Theme::Ink.WithAlpha(0.75f), Image::Round)
                                  .Object();
                Ui::Picture(*look.Reason, "Icon", Ui::Fill(6), Icon("skull"), Theme::Danger);
                look.Reason->SetOn(false);
            }};
}

/// Keeps the feed and the notices waiting while a panel stands over the game, so that no line of them shows over one
/// or under it. The panels are looked for once all the screens are built.
class GiveWayToPanels : public Component {
public:
    Ref<SceneObject> Game;
    std::vector<Ref<SceneObject>> Waiting;

private:
    // The search runs once, in the first late frame, and takes in panels that are still off. A
    // panel created after that is never noticed.
    void OnLateFrame() override {
        if (!found) {
            for (const Ref<PanelAnimator>& panel : SceneObject::FindAllInScene<PanelAnimator>(Search::IncludeOff)) {
                // The game screen has a `PanelAnimator` too. Counting it, or a panel around or
                // inside it, would keep the feed hidden during play itself.
                if (!panel->Object().IsUnder(*Game) && !Game->IsUnder(panel->Object()))
                    panels.push_back(panel->Object());
            }
            found = true;
        }
        // A panel destroyed since the search counts as closed, and so does one that is on itself
        // but has a parent switched off.
        const bool free = std::ranges::none_of(
            panels, [](const Ref<SceneObject>& panel) { return panel && panel->IsOnInHierarchy(); });
        for (const Ref<SceneObject>& waiting : Waiting) {
            // This overrides any other switching of these objects within a frame. What is to be
            // shown or hidden for its own reasons must therefore be a child of a waiting object,
            // as the notices are.
            if (waiting->IsOn() != free) waiting->SetOn(free);
        }
    }

    std::vector<Ref<SceneObject>> panels;
    bool found = false;
};

// The manager goes on `managers`, outside the panel it writes to, so hiding the feed does not
// switch the manager off.
SceneObject& AddFeed(SceneObject& main, SceneObject& managers) {
    InGameLogManager& feed = managers.Add<InGameLogManager>();
    feed.TextSample = FeedLineTemplate();
    feed.InGameLogPanel = Ui::Element(main, "Feed", Ui::At(Anchor::Left, {Margin, -100}, {}));
    // A new line appears a row below the feed, and glides up into it.
    feed.StartTextPosition =
        Ui::Element(*feed.InGameLogPanel, "Start", Ui::At(Anchor::Left, {0, -FeedRow}, {})).Find<RectTransform>();
    return *feed.InGameLogPanel;
}

void AddDangerIndicator(SceneObject& main, SceneObject& managers) {
    DangerIndicator& danger = managers.Add<DangerIndicator>();
    danger.Panel =
        Ui::Box(main, "Danger", Ui::At(Anchor::Center, {0, 230}, {760, 84}), Theme::Danger, Image::Round).Object();
    danger.Text = Ui::Label(*danger.Panel, "", Ui::Fill(40, 8, 40, 8), Ui::Hud.OfSize(40));
    danger.MinAlpha = 0.25f;
    danger.MaxAlpha = 0.9f;
    danger.Duration = 0.5f;
}

/// Switches itself off again after a moment.
class Passing : public Component {
    void OnSwitchedOn() override {
        // The time starts anew with each switching on, so whoever shows the object need not hide
        // it.
        CallLater("Hide", 2.5f, [this] { Object().SetOn(false); });
    }
};

/// The countdown to the next mission, its start and the warnings, all of which wait under a panel.
SceneObject& AddNotices(SceneObject& main, SceneObject& managers) {
    SceneObject& group = Ui::Element(main, "Notices");
    UiManager& notices = managers.Add<UiManager>();
    notices.outOffAmmo =
        Ui::Label(group, "LOW ON AMMO", Ui::At(Anchor::Center, {0, -110}, {500, 50}), Ui::Hud.In(Theme::Danger))
            .Object();
    notices.TimerTextParent =
        Ui::Box(group, "Countdown", Ui::At(Anchor::Top, {0, -150}, {420, 68}), Theme::Plate, Image::Round).Object();
    // The two texts share the plate's 420 units: the caption runs from 30 to 310, the time from
    // 320 to 390. A longer caption needs both changed.
    Ui::Label(*notices.TimerTextParent, "Next mission in", Ui::Fill(30, 6, 110, 6), Ui::Body, Anchor::Left);
    notices.TimerText =
        Ui::Label(*notices.TimerTextParent, "", Ui::Fill(320, 4, 30, 4), Ui::Heading.In(Theme::Accent), Anchor::Right);
    // Stands where the countdown stands, 150 below the top, so the two should not be on together.
    notices.LevelStart = Ui::Label(group, "NEW MISSION", Ui::At(Anchor::Top, {0, -150}, {700, 90}),
                                   {68, Typeface::Title, Theme::Accent, true})
                             .Object();
    notices.LevelStart->Add<Passing>();
    // They start off one by one while their group stays on. `GiveWayToPanels` switches just the
    // group, so each notice keeps its own state while a panel is open.
    for (const auto& notice : {notices.outOffAmmo, notices.TimerTextParent, notices.LevelStart}) notice->SetOn(false);
    return group;
}

// Minimap, Quest, Timer and Weapon are made empty for others to fill by path, so their names are
// as binding as their sizes.
void AddMain(SceneObject& game, UIGame& hud) {
    SceneObject& main = Ui::Element(game, "Main");
    Ui::Picture(main, "Crosshair", Ui::Sized(52, 52), Icon("crosshair"));
    Ui::Element(main, "Minimap", Ui::At(Anchor::TopLeft, {Margin, -Margin}, Vec2(MinimapSize)));
    Ui::Element(main, "Quest", Ui::At(Anchor::TopLeft, {Margin, -Margin - MinimapSize - Theme::Gap}, {460, 150}));
    Ui::Element(main, "Timer", Ui::At(Anchor::Top, {0, -Margin}, {360, 90}));
    AddStatBar(main, "Health", "heart", Theme::Danger, 40, {380, 32});
    AddStatBar(main, "Stamina", "bolt", Theme::Sky, 88, {300, 24});
    AddLevelBadge(main, Ui::At(Anchor::TopLeft, {BarsLeft - 2, -130}, {290, 46}));
    AddTopRight(main, hud);
    SceneObject& feed = AddFeed(main, hud.Object());
    AddDangerIndicator(main, hud.Object());
    GiveWayToPanels& waiting = main.Add<GiveWayToPanels>();
    waiting.Game = game;
    waiting.Waiting = {feed, AddNotices(main, hud.Object())};
}

// Needs the panels of `BuildControls` to exist, and relies on the names used there: a missing
// child would be dereferenced. The timers are kept as texts to write in, the hints as whole
// objects to switch.
void LinkPowerButtons(UIGame& hud) {
    const SceneObject& powers = Ui::Find("Canvas/Game/Controls/Character/OnGroundControls/Powers");
    hud.netTimerText = powers.FindChild("Webthrow/Timer")->Find<Text>();
    hud.ballonTimerText = powers.FindChild("Ballonthrow/Timer")->Find<Text>();
    hud.bubbleTimerText = powers.FindChild("Bubblethrow/Timer")->Find<Text>();
    hud.FlameAdText = powers.FindChild("Flame/AdHint");
    hud.LaserADText = powers.FindChild("Laser/AdHint");
}

void AddPausePanel(SceneObject& canvas, UIGame& hud) {
    const Ui::Sheet pause = Ui::Dialog(canvas, "Pause", "PAUSED", {620, 0});
    const Ui::Sheet settings = BuildSettings(canvas);
    hud.PausePanel = pause.Panel;
    pause.Close.Clicked.Add(&hud, &UIGame::BackToGame);
    // Closing the settings leads back to the pause panel, not to the game, as they are opened from
    // there.
    Ui::OnClick(settings.Close, [&hud] { hud.PanelManager->OpenPanel(hud.PausePanel); });

    SceneObject& buttons = GrowingColumn(pause, "Buttons");
    Ui::TextButton(buttons, "Resume", Ui::Sized(0), Ui::Tone::Primary, "play").Clicked.Add(&hud, &UIGame::BackToGame);
    Ui::OnClick(Ui::TextButton(buttons, "Settings", Ui::Sized(0), Ui::Tone::Plain, "gear"),
                [&hud, &panel = settings.Panel] { hud.PanelManager->OpenPanel(panel); });
    Ui::TextButton(buttons, "Main menu", Ui::Sized(0), Ui::Tone::Plain, "home").Clicked.Add(&hud, &UIGame::ExitInMenu);
}

/// For developers, below the pause panel: switches that keep the HUD busy once the game goes on.
void AddStressSwitches(SceneObject& game, UIGame& hud) {
    // Comes after `AddMain` and `AddPausePanel`, whose crosshair, minimap and `PausePanel` it
    // uses.
    TestUI& test = hud.Object().Add<TestUI>();
    test.UIObject = game.FindChild("Main/Crosshair");
    test.UIObjectOnCanvas = game.FindChild("Main/Minimap");
    SceneObject& row = Ui::Row(hud.PausePanel->Object(), "TestUI", Ui::At(Anchor::Bottom, {0, Margin}, {1100, 80}));
    // The first pair is spelled out to give the list its type; the braced ones after it are
    // converted to that.
    for (const auto& [label, toggle] : {std::pair("Fill the feed", &TestUI::Work),
                                        {"Spin the sight", &TestUI::Rotate},
                                        {"Spin the map", &TestUI::RotateCanvas}}) {
        Ui::TextButton(row, label, Ui::Flexible(80)).Clicked.Add(&test, toggle);
    }
}

PanelAnimator& AddOutcomePanel(SceneObject& canvas, UIGame& hud, std::string name, std::string title, Sfx sound) {
    const Ui::Sheet sheet = Ui::Dialog(canvas, std::move(name), std::move(title), {760, 0});
    // The level is over, so there is no closing the panel to play on: the main menu button is the
    // way out.
    sheet.Close.Object().SetOn(false);
    AddScreenSound(sheet.Panel.Object(), Clip(sound));
    Ui::TextButton(GrowingColumn(sheet, "Buttons"), "Main menu", Ui::Sized(0), Ui::Tone::Plain, "home")
        .Clicked.Add(&hud, &UIGame::OnClickMainMenu);
    return sheet.Panel;
}

}  // namespace

// The controls come before `LinkPowerButtons`, which looks them up, and `PanelManager` is set
// before the panels whose buttons use it.
void BuildGameScreens() {
    SceneObject& canvas = Ui::MakeCanvas();
    UIGame& hud = canvas.Parent()->Add<UIGame>();
    hud.Object().Add<MouseCapture>();
    hud.PanelManager = canvas.Add<MenuPanelManager>();

    SceneObject& game = Ui::Element(canvas, "Game");
    hud.PanelManager->FirstOpen = game.Add<PanelAnimator>();
    BuildControls(game);
    LinkPowerButtons(hud);
    AddMain(game, hud);

    AddPausePanel(canvas, hud);
    if (App::IsDeveloper()) AddStressSwitches(game, hud);
    hud.WinPanel = AddOutcomePanel(canvas, hud, "Win", "LEVEL COMPLETE", Sfx::QuestComplete);
    hud.LoosePanel = AddOutcomePanel(canvas, hud, "Loose", "LEVEL FAILED", Sfx::QuestFailed);
    AddProfileNotice(canvas, *hud.PanelManager, true);
    BuildPopups(canvas);
}

}  // namespace game::content
