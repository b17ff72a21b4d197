#include "content/screens/CommonScreens.h"
#include "content/screens/ControlPanels.h"
#include "content/screens/IconPainter.h"
#include "content/screens/Icons.h"
#include "content/screens/KeyTable.h"
#include "content/sounds/SoundObjects.h"
#include "content/sounds/Sounds.h"
#include "content/story/Cast.h"
#include "content/story/Story.h"
#include "engine/physics/Body.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "quests/QwestProfile.h"
#include "quests/dialogs/DialogManager.h"
#include "quests/guidance/QwestTimerManager.h"
#include "quests/levels/LevelSelection.h"
#include "quests/panels/QwestCompletePanel.h"
#include "quests/panels/QwestPanelManager.h"
#include "quests/tasks/ErrandTasks.h"
#include "ui/hud/HudWidgets.h"
#include "ui/hud/UIGame.h"
#include "ui/map/UIMarkManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"

namespace game::content {
namespace {

/// Does something in every frame in which its object is on.
class EachFrame : public Component {
public:
    explicit EachFrame(std::function<void()> action) : action(std::move(action)) {}

private:
    void OnLateFrame() override { action(); }

    std::function<void()> action;
};

/// Tells when its object is switched on and off.
class OnAndOff : public Component {
public:
    explicit OnAndOff(std::function<void(bool)> action) : action(std::move(action)) {}

private:
    void OnSwitchedOn() override { action(true); }
    void OnSwitchedOff() override { action(false); }

    std::function<void(bool)> action;
};

// The HUD

void AddTracker(GameEventManager& quests) {
    SceneObject& place = Ui::Find("Canvas/Game/Main/Quest");
    SceneObject& card = Ui::Box(place, "Tracker", Ui::TopStrip(0), Theme::Plate).Object();
    Ui::Box(card, "Stripe", {Anchor::BottomLeft, Anchor::TopLeft, Anchor::Left, {12, 0}, {6, -28}}, Theme::Accent,
            Image::Round);
    Text& title = Ui::Label(card, "", Ui::TopStrip(38, 10, 32), Ui::Heading.OfSize(28).In(Theme::Accent), Anchor::Left);
    Text& task = Ui::Label(card, "", Ui::Fill(32, 10, 14, 48), Ui::Body.OfSize(27), Anchor::TopLeft);
    place.Add<EachFrame>([&] {
        const Qwest* marked = quests.MarkedQwest;
        card.SetOn(marked != nullptr);
        if (!marked) return;
        title.SetText(marked->QwestTitle);
        task.SetText(marked->GetCurrentTask()->TaskStatus());
        card.Find<RectTransform>()->SizeDelta.y = std::min(64 + task.PreferredSize(414).y, 170.f);
    });
}

void AddTimer(SceneObject& managers) {
    constexpr float HurrySeconds = 10;
    SceneObject& place = Ui::Find("Canvas/Game/Main/Timer");
    SceneObject& pill = Ui::Box(place, "Pill", Ui::Sized(270, 84), Theme::Plate, Image::Round).Object();
    Ui::Picture(pill, "Icon", Ui::At(Anchor::Left, {22, 0}, Vec2(50)), Icon("clock"));
    QwestTimerManager& timer = managers.Add<QwestTimerManager>();
    timer.TimerText = Ui::Label(pill, "", Ui::Fill(78, 4, 20, 4), Ui::Heading.OfSize(54));
    timer.TimerText->Object().SetOn(false);
    place.Add<EachFrame>([&] {
        pill.SetOn(timer.TimerText->Object().IsOn());
        timer.TimerText->Color = timer.SecondsLeft() < HurrySeconds ? Theme::Danger : Theme::Lettering;
    });
}

/// Shown for as long as a task asks for a purchase, beside the purse under the shop's button, where it points: at the
/// foot of the screen it lay across his legs.
void AddShoppingHint(GameEventManager& quests) {
    constexpr float PurseWidth = 400, Gap = 24, Top = 135;
    SceneObject& hint = Ui::Box(Ui::Find("Canvas/Game/Main"), "ShoppingHint",
                                Ui::At(Anchor::TopRight, {-Theme::Margin - PurseWidth - Gap, -Top}, {520, 76}),
                                Theme::Plate, Image::Round)
                            .Object();
    Ui::Picture(hint, "Icon", Ui::At(Anchor::Left, {26, 0}, Vec2(48)), Icon("cart"), Theme::Accent);
    Ui::Label(hint, "Open the shop, top right", Ui::Fill(86, 6, 26, 6));
    hint.SetOn(false);
    hint.Add<EachFrame>([&] {
        hint.SetOn(std::ranges::any_of(quests.ActiveQwests, [](const Qwest* qwest) {
            return dynamic_cast<BuyGameItemTask*>(qwest->GetCurrentTask()) != nullptr;
        }));
    });
    quests.storeFiller = hint;
}

/// Lets tasks hide the get-out button of every vehicle's panel, and markers offer one of their own.
void WireGettingOut(SceneObject& managers) {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    std::vector<Ref<SceneObject>> holders;
    for (const Ref<Button>& button : ControlButtons("GetOutButton")) {
        holders.push_back(Ui::Element(*button->Object().Parent(), "WayOut"));
        button->Object().SetParent(holders.back(), Keep::LocalPose);
    }
    interactions.GetOutVehicleParentButton = managers.AddChild("MayGetOut");
    // A task may keep him at the wheel while he drives, but never in a car that is killing him or can take him no
    // further: one on fire (its engine has died and it is about to blow up), one in water that drowns him, one on its
    // roof or side. Nor in one that stands on its wheels, whatever holds it there: he stopped to get out, or a wall,
    // a kerb or the damage does; a smoking car that he could not leave blew up with him.
    const auto isTrap = [&interactions] {
        const Ref<DrivableVehicle>& car = interactions.LastDrivableVehicle;
        if (!interactions.inVehicle || !car) return false;
        constexpr float MostTilt = 0.5f;  // the cosine of 60 degrees
        const Ref<game::Player> hero = interactions.Player();
        const Ref<VehicleStatus> status = car->GetVehicleStatus();
        return (status && status->IsBurning()) || car->IsSinking() || (hero && hero->IsDrowning) ||
               (!car->OnGround && car->Object().Up().y < MostTilt);
    };
    // Metres a second: the button comes below the one and goes above the other, so that it does not flicker while
    // the car creeps or rocks against what stops it.
    constexpr float StandingBelow = 1.5f, MovingAbove = 4;
    const auto stands = [&interactions, standing = std::make_shared<bool>(false)] {
        const Ref<DrivableVehicle>& car = interactions.LastDrivableVehicle;
        const Ref<Body> body = car && interactions.inVehicle ? car->MainRigidbody() : Ref<Body>();
        if (!body || !car->OnGround) return *standing = false;
        return *standing = body->Speed() < (*standing ? MovingAbove : StandingBelow);
    };
    managers.AddChild("WayOut").Add<EachFrame>([holders, &interactions, isTrap, stands] {
        const bool open = stands() || interactions.GetOutVehicleParentButton->IsOn() || isTrap();
        for (const Ref<SceneObject>& holder : holders) {
            if (holder && holder->IsOn() != open) holder->SetOn(open);
        }
    });

    Button& popup = Ui::TextButton(Ui::Find("Canvas/Game/Main"), "Get out here",
                                   Ui::At(Anchor::Bottom, {0, 190}, {370, 88}), Ui::Tone::Primary, "exit");
    BindKey(popup, "GetOut");
    Ui::OnClick(popup, [&] { interactions.GetOutFromVehicle(false); });
    popup.Object().SetOn(false);
    popup.Object().Add<EachFrame>([&] { popup.Object().SetOn(interactions.IsDrivingAVehicle()); });
    interactions.GettingOutPopupBtns = {popup.Object()};
}

// The list of active quests

TexturePtr RecordBackground(const std::string& name, Color color) {
    return PaintIcon(
        name, [color](IconPainter& painter) { painter.Ink(color).Box(Vec2(-10), Vec2(110)); }, 4);
}

QwestUIRecord& AddRecord(SceneObject& list, QwestPanelManager& panel) {
    Image& face = Ui::Box(list, "Record", Ui::Sized(0, 124), Color::White);
    face.BlocksPointer = true;
    QwestUIRecord& record = face.Object().Add<QwestUIRecord>();
    Ui::Label(face.Object(), "", Ui::Fill(28, 8, 250, 8), Ui::Body, Anchor::Left);
    Ui::OnClick(face.Object().Add<Button>(), [&] {
        record.RecordClick();
        panel.ReloadRecords();
    });
    Ui::OnClick(Ui::TextButton(face.Object(), "Give up", Ui::At(Anchor::Right, {-22, 0}, {200, 80}), Ui::Tone::Danger),
                [&] {
                    record.CancelQwest();
                    panel.ReloadRecords();
                });
    return record;
}

void AddQuestList(SceneObject& canvas, UIGame& hud) {
    constexpr int MostActiveQuests = 6;
    const Ui::Sheet sheet = Ui::Dialog(canvas, "Missions", "MISSIONS", {1200, 740});
    sheet.Close.Clicked.Add(&hud, &UIGame::BackToGame);
    BindKey(sheet.Close, "Missions");
    QwestPanelManager& panel = sheet.Panel.Object().Add<QwestPanelManager>();
    panel.markSprite = RecordBackground("MarkedRecord", Color::Hex(0x2f6fb8));
    panel.defaultSprite = RecordBackground("PlainRecord", Theme::Well);

    SceneObject& list =
        Ui::ScrollList(sheet.Body, "Records", Ui::Fill(0, 96, 0, 0), Layout::Kind::Column).Content->Object();
    Text& none = Ui::Label(list, "No mission is under way. Look for a yellow flag on the map.", Ui::Sized(0, 300),
                           Ui::Body.In(Theme::Muted));
    panel.Records = {none.Object().Add<QwestUIRecord>()};
    for (int i = 0; i < MostActiveQuests; ++i) panel.Records.push_back(AddRecord(list, panel));

    SceneObject& footer = Ui::Row(sheet.Body, "Footer", Ui::BottomStrip(72));
    Text& hint = Ui::Label(footer, "Pick a mission to follow it.", Ui::Flexible(72), Ui::Note, Anchor::Left);
    // With none to pick, the list's own line says what to do.
    footer.Add<EachFrame>([&hint, &none] { hint.SetEnabled(!none.Object().IsOn()); });
    Ui::Label(footer, "Mark the target", Ui::Sized(280, 72), Ui::Body, Anchor::Right);
    Toggle& arrow = Ui::Switch(footer, "QwestArrow");
    arrow.SetChecked(QwestProfile::QwestArrow());
    arrow.Changed.Add(&arrow.Object().Add<QwestArrowToggle>(), &QwestArrowToggle::Toggle);

    Button& open = Ui::HudButton(Ui::Find("Canvas/Game/Main/Buttons"), "Missions", "list", Ui::Sized(84, 84));
    open.Object().SetSiblingIndex(0);
    BindKey(open, "Missions");
    Ui::OnClick(open, [&hud, &list = sheet.Panel] {
        hud.PanelManager->OpenPanel(list);
        hud.Pause();
    });
}

// The reward panel

TemplateOf<QwestCompleteLineContent> TextLine() {
    return {"RewardTextLine", [](SceneObject& line) {
                Ui::Put(line, Ui::Sized(0, 60));
                line.Add<QwestCompleteLineContent>().TextSample = Ui::Write(line, "", Ui::Heading.OfSize(44));
            }};
}

TemplateOf<QwestCompleteLineContent> ImageLine() {
    return {"RewardImageLine", [](SceneObject& line) {
                Ui::Put(line, Ui::Sized(0, 130));
                line.Add<QwestCompleteLineContent>().ImageSample = Ui::Picture(line, "Item", Ui::Fill(), {});
            }};
}

/// Returns the element that holds it.
SceneObject& AddRewardPanel(SceneObject& canvas, GameEventManager& quests) {
    SceneObject& holder = Ui::Element(canvas, "Reward");
    const Ui::Sheet sheet = Ui::Dialog(holder, "Panel", "", {820, 0});
    sheet.Close.Object().SetOn(false);
    Ui::Picture(*sheet.Panel.Card, "Trophy", Ui::At(Anchor::TopRight, {-40, -28}, Vec2(76)), Icon("trophy"),
                Theme::Accent);
    AudioSource& fanfare = AddScreenSound(sheet.Panel.Object(), Clip(Sfx::QuestComplete));
    sheet.Panel.Object().Add<OnAndOff>([&animator = sheet.Panel, &fanfare](bool on) {
        animator.SetOpen(on);
        if (on) fanfare.Play();
    });

    QwestCompletePanel& panel = quests.Object().Add<QwestCompletePanel>();
    panel.MissionCompletePanel = sheet.Panel.Object();
    panel.HeaderText = sheet.Heading;
    panel.LineWithTextSample = TextLine();
    panel.LineWithImageSample = ImageLine();
    SceneObject& column = GrowingColumn(sheet, "Content");
    panel.ContentContainer = Ui::Column(column, "Lines", Ui::Sized(0, 0), Anchor::Top, 4);
    panel.ContentContainer->Find<Layout>()->FitContent = true;

    SceneObject& extras = Ui::Row(column, "Extras", Ui::Sized(0, 110), Anchor::Bottom);
    Ui::OnClick(Ui::TextButton(extras, "500 $ more", Ui::Flexible(80), Ui::Tone::Plain, "video"),
                [&] { quests.ShowReward(true); });
    Ui::OnClick(Ui::TextButton(extras, "10 gems", Ui::Flexible(80), Ui::Tone::Plain, "video"),
                [&] { quests.ShowReward(false); });
    Button& close = Ui::TextButton(column, "Collect", Ui::Sized(0), Ui::Tone::Primary);
    close.Clicked.Add(&panel, &QwestCompletePanel::HideQwestInfo);
    close.Clicked.Add(&quests, &GameEventManager::ShowTempAd);  // the break in play after a mission
    BindKey(close, "Collect");
    return holder;
}

// Dialogs

void AddDialogPanel(SceneObject& canvas, SceneObject& managers, Ref<SceneObject> rewardPanel) {
    constexpr float PortraitSize = 220, TextLeft = PortraitSize + 68;
    DialogManager& dialogs = managers.Add<DialogManager>();
    dialogs.MenuManager = canvas.Find<MenuPanelManager>();
    dialogs.DialogPanel = Ui::Cover(canvas, "Dialog", Theme::Ink.WithAlpha(0.2f));
    SceneObject& panel = dialogs.DialogPanel->Object();
    // At the top, as the tutorial's words are: the camera looks down at him from behind, so he stands in the lower half
    // of the picture, and what lies above the street's shop fronts can be spared.
    SceneObject& card = Ui::Card(panel, "Card", Ui::At(Anchor::Top, {0, -Theme::Margin}, {1340, PortraitSize + 64}));
    dialogs.DialogPanel->Card = card;
    Image& portrait = Ui::Picture(card, "Portrait", Ui::At(Anchor::Left, {32, 0}, Vec2(PortraitSize)), {});
    portrait.CornerRadius = Theme::ButtonRadius;
    dialogs.ActorText = Ui::Label(card, "", Ui::At(Anchor::TopLeft, {TextLeft, -26}, {800, 54}),
                                  Ui::Heading.In(Theme::Accent), Anchor::Left);
    dialogs.DialogText = Ui::Label(card, "", Ui::Fill(TextLeft, 28, 150, 90), Ui::Body.OfSize(36), Anchor::TopLeft);

    Button& next =
        Ui::IconButton(card, "Continue", "next", Ui::At(Anchor::BottomRight, {-32, 38}, Vec2(92)), Ui::Tone::Primary);
    next.Clicked.Add(&dialogs, &DialogManager::Continue);
    BindKey(next, "Continue");
    panel.Add<Button>().Clicked.Add(&dialogs, &DialogManager::Continue);  // a tap anywhere will do

    // An achievement's notice comes at the top too, and passes over anything: the words make room for it below.
    RectTransform& place = *card.Find<RectTransform>();
    panel.Add<EachFrame>([&] {
        portrait.Sprite = Cast::Portrait(dialogs.ActorText->GetText());
        const Ref<UIGame> hud = UIGame::Instance;
        const Ref<SceneObject> notice = hud ? hud->achievmentUI : Ref<SceneObject>();
        float top = Theme::Margin;
        if (notice && notice->IsOnInHierarchy()) {
            const RectTransform& over = *notice->Find<RectTransform>();
            top = -over.AnchoredPosition().y + over.Size().y + Theme::Margin / 2;
        }
        place.SetAnchoredPosition({0, -top});
    });
    // A quest's last words come before its reward.
    panel.Add<OnAndOff>([rewardPanel](bool on) {
        if (rewardPanel) rewardPanel->SetOn(!on);
    });
    if (const auto marks = canvas.Find<UIMarkManager>()) marks->m_DialogWindow = panel;
}

void AddOutcomeExtras(UIGame& hud) {
    SceneObject& row = Ui::Row(*hud.WinPanel->Object().FindDescendant("Buttons"), "Stars", Ui::Sized(0, 130));
    row.SetSiblingIndex(0);
    WinnerStarsController& stars = hud.WinPanel->Object().Add<WinnerStarsController>();
    for (int i = 0; i < 3; ++i) {
        stars.Stars.push_back(Ui::Picture(row, "Star", Ui::Sized(120, 120), Icon("star"), Theme::Accent).Object());
    }
    Button& retry = Ui::TextButton(*hud.LoosePanel->Object().FindDescendant("Buttons"), "Try again", Ui::Sized(0),
                                   Ui::Tone::Primary, "play");
    retry.Object().SetSiblingIndex(0);
    retry.Object().Add<LevelReset>();
}

}  // namespace

void BuildQuestScreens(GameEventManager& quests) {
    SceneObject& canvas = Ui::Find("Canvas");
    UIGame& hud = *canvas.Parent()->Find<UIGame>();
    hud.Object().Find<UiManager>()->LevelTimeRelax = 10;
    AddTracker(quests);
    AddShoppingHint(quests);
    AddTimer(quests.Object());
    WireGettingOut(quests.Object());
    AddQuestList(canvas, hud);
    AddOutcomeExtras(hud);
    AddDialogPanel(canvas, quests.Object(), AddRewardPanel(canvas, quests));
}

}  // namespace game::content
