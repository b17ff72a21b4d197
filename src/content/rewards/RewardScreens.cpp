/*
 * Builds the screens that show achievements and the daily bonus, in the city and in the main menu.
 * The functions lay out the widgets and hand them to panel and manager components, which fill and
 * switch them; clicks are wired to those components or to the HUD and menu.
 * `AddAchievementScreens` and `AddMenuRewardScreens` look up the canvas and its named parts and
 * use them unchecked, so that interface has to exist before they run.
 */
#include "content/catalogue/ItemIds.h"
#include "content/rewards/Rewards.h"
#include "content/screens/Ui.h"
#include "engine/Engine.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/achievements/AchievmentPanel.h"
#include "shop/bonus/DailyBonusesManager.h"
#include "ui/hud/UIGame.h"
#include "ui/menu/UIMenu.h"

namespace game::content {
namespace {

// The template of one line in the list. Icon and texts are left empty here, and their widgets are
// handed to the row's component.
void BuildAchievementRow(SceneObject& row) {
    Ui::Put(row, Ui::Sized(0, 124));
    Ui::Box(row, "Tile", Ui::Fill(), Theme::Raised);
    auto& item = row.Add<AchievementPanelItem>();
    SceneObject& badge =
        Ui::Box(row, "Badge", Ui::At(Anchor::Left, {16, 0}, Vec2(92)), Theme::Well, Image::Round).Object();
    item.Icon = Ui::Picture(badge, "Icon", Ui::Fill(18), nullptr, Theme::Accent);
    // Name and description stop 420 short of the right edge, which leaves room for the progress
    // bar: that takes up 110 to 390 from the edge, and the marker sits to the right of it.
    item.NameText = Ui::Label(row, "", Ui::Fill(128, 60, 420, 12), Ui::Heading.OfSize(34), Anchor::Left);
    item.DescriptionText = Ui::Label(row, "", Ui::Fill(128, 12, 420, 64), Ui::Note, Anchor::Left);
    item.ProgressBar = Ui::Bar(row, "Progress", Ui::At(Anchor::Right, {-110, 0}, {280, 40}), Theme::Good);
    item.ProgressText = Ui::Label(item.ProgressBar->Object(), "", Ui::Fill(), Ui::Hud.OfSize(26));
    const Ui::Place marker = Ui::At(Anchor::Right, {-26, 0}, Vec2(58));
    // The two markers are the same trophy in the same place, bright for done and dark for not
    // done, so only one of them should be on at a time.
    item.DoneMarker = Ui::Picture(row, "Done", marker, Icon("trophy"), Theme::Accent).Object();
    item.NotDoneMarker = Ui::Picture(row, "NotDone", marker, Icon("trophy"), Theme::Well).Object();
}

// `List` chooses the panel class, which must derive from `AchievmentPanel`, and `args` go to its
// constructor. The city uses the plain panel; the menu's one is also given the set of
// achievements.
template <class List, class... Args>
Ui::Sheet AddAchievementList(SceneObject& canvas, std::string name, std::string title, Args... args) {
    const Ui::Sheet sheet = Ui::Dialog(canvas, std::move(name), std::move(title), {1400, 940});
    AchievmentPanel& list = sheet.Body.Add<List>(args...);
    list.RowPrefab = Template("AchievementRow", BuildAchievementRow);
    list.Rows = Ui::ScrollList(sheet.Body, "List", Ui::Fill(), Layout::Kind::Column).Content->Object();
    // Sits on the sheet's body and reports when it is enabled, so the buttons that open the list
    // need not send anything.
    auto& report = sheet.Body.Add<AnalyticsEventPerformer>();
    report.Label = EventsLabels::Achievments;
    report.SendEventOnEnable = true;
    return sheet;
}

/// Goes again after a few seconds, also over the shop, where the game is paused.
class PassingNotice : public Component {
    // Showing the notice takes no more than switching its object on; the wait starts from here
    // each time.
    void OnSwitchedOn() override { StartRoutine(Hide()); }
    Routine Hide() {
        co_await RealSeconds(4);
        Object().SetOn(false);
    }
};

SceneObject& AddAchievementNotice(SceneObject& canvas) {
    SceneObject& notice =
        Ui::Box(canvas, "AchievementNotice", Ui::At(Anchor::Top, {0, -28}, {560, 92}), Theme::Accent, Image::Round)
            .Object();
    Ui::Picture(notice, "Picture", Ui::At(Anchor::Left, {28, 0}, Vec2(60)), nullptr, Theme::Ink);
    Ui::Write(Ui::Element(notice, "AchevmentNameText", Ui::Fill(100, 10, 30, 10)), "", Ui::Heading.In(Theme::Ink));
    notice.Add<PassingNotice>();
    // Starts out off, so that the first time it is switched on also starts the routine that hides
    // it.
    notice.SetOn(false);
    return notice;
}

// What one day pays; a zero means none of that kind. Money, gems and an item may be combined.
struct Day {
    int Money;
    int Gems;
    int ItemID = 0;
};
constexpr Day Week[] = {{300, 0}, {500, 0}, {0, 10}, {1200, 0, ItemId::Shades}, {2000, 0}, {0, 25}, {5000, 40}};

DailyBonus AddDay(SceneObject& row, DailyBonusesManager& calendar, const Day& day, int number) {
    const std::string name = fmt::format("Day {}", number);
    Button& button = Ui::BlankButton(row, name, Ui::Sized(160, 220));
    SceneObject& tile = button.Object();
    auto& dayButton = tile.Add<DailyBonusUIButton>();
    Ui::Label(tile, name, Ui::TopStrip(44, 10), Ui::Heading.OfSize(30));
    dayButton.Image = Ui::Picture(tile, "Icon", Ui::Sized(92, 92), nullptr);
    // There is room for one number, and money goes first: the last day shows 5000, and its 40 gems
    // are hinted at only by the gift icon.
    Ui::Label(tile, std::to_string(day.Money > 0 ? day.Money : day.Gems), Ui::BottomStrip(44, 12),
              Ui::Heading.OfSize(30).In(Theme::Accent));
    // Dims the whole tile. The check is its child, so switching this one object shows or hides
    // both.
    dayButton.m_Checkmark = Ui::Box(tile, "Collected", Ui::Fill(), Theme::Backdrop).Object();
    Ui::Picture(*dayButton.m_Checkmark, "Check", Ui::Sized(100, 100), Icon("check"), Theme::Good);
    // Both captures refer to components on scene objects, not to locals of this function, so they
    // still hold when the click comes.
    Ui::OnClick(button, [&calendar, &dayButton] { calendar.SelectBonusUIButton(dayButton); });

    // Days 4 and 7 get the gift, the one for its item and the other for money with gems. Days 3
    // and 6 show a gem and the rest a coin.
    const bool isMixed = day.ItemID != 0 || (day.Money > 0 && day.Gems > 0);
    const TexturePtr icon = Icon(isMixed ? "gift" : day.Gems > 0 ? "gem" : "coin");
    return {.Icon = icon,
            .ReceivedIcon = icon,
            .Money = day.Money,
            .Gems = day.Gems,
            .ItemID = day.ItemID,
            .btns = dayButton};
}

void BuildRewardLine(SceneObject& line) {
    Ui::Put(line, Ui::Sized(330, 64));
    auto& info = line.Add<BonusInfoPrimitive>();
    info.IconImage = Ui::Picture(line, "Icon", Ui::At(Anchor::Left, {}, Vec2(60)), nullptr);
    info.InfoText = Ui::Label(line, "", Ui::Fill(76, 0, 0, 0), Ui::Heading, Anchor::Left);
}

DailyBonusesManager& AddCalendar(SceneObject& canvas) {
    const Ui::Sheet sheet = Ui::Dialog(canvas, "DailyBonus", "DAILY BONUS", {1440, 600});
    // The manager sits on the canvas and not on the panel it is given, so that switching the panel
    // off does not switch off the manager as well.
    auto& calendar = canvas.Add<DailyBonusesManager>();
    calendar.Panel = sheet.Panel.Object();
    calendar.Money = Icon("coin");
    calendar.Gem = Icon("gem");
    sheet.Close.Clicked.Add(&calendar, &DailyBonusesManager::HideBonusesPanel);

    SceneObject& days = Ui::Row(sheet.Body, "Days", Ui::TopStrip(280), Anchor::Center, 34);
    // The child count is read before `AddDay` adds its tile, so the first tile is number 1. Tiles
    // and `Bonuses` are thus in the same order as `Week`.
    for (const Day& day : Week) calendar.Bonuses.push_back(AddDay(days, calendar, day, days.ChildCount() + 1));
    calendar.InfoPrimitivePrefab = Template("DailyRewardLine", BuildRewardLine);
    calendar.ContentContainer =
        Ui::Row(sheet.Body, "Rewards", Ui::At(Anchor::BottomLeft, {24, 0}, {900, 100}), Anchor::Left);
    Button& collect = Ui::TextButton(sheet.Body, "Collect", Ui::At(Anchor::BottomRight, {-24, 0}, {380, 100}),
                                     Ui::Tone::Primary, "gift");
    collect.Clicked.Add(&calendar, &DailyBonusesManager::ProceedCurrentBonus);
    calendar.GetBonusButton = collect.Object();
    return calendar;
}

/// For the developer: every achievement's stored progress, each with its bar.
void AddProgressList(SceneObject& canvas, SceneObject& extras) {
    const Ui::Sheet sheet = AddAchievementList<AchievmentPanel>(canvas, "ProgressList", "STORED PROGRESS");
    // `AddAchievementList` returns only the sheet, so the list is fetched back from the body it
    // was added to.
    AchievmentPanel& list = *sheet.Body.Find<AchievmentPanel>();
    list.isMainMenu = true;
    // Reads the achievements from the template's own object; the list refers to those and makes no
    // set of its own in the scene.
    for (const auto& achievement : AchievementSet().Object().FindAllBelow<Achievement>())
        list.MenuAchievements.push_back(achievement);
    Ui::OnClick(sheet.Close, [&panel = sheet.Panel] { panel.Object().SetOn(false); });
    Ui::OnClick(Ui::IconButton(extras, "Achievement progress", "list", Ui::Sized(84, 84)),
                [&panel = sheet.Panel] { panel.Object().SetOn(true); });
}

}  // namespace

void AddAchievementScreens() {
    UIGame& hud = *SceneObject::FindInScene<UIGame>();
    hud.achievmentUI = AddAchievementNotice(Ui::Find("Popups"));

    const Ui::Sheet list = AddAchievementList<AchievmentPanel>(Ui::Find("Canvas"), "AchievementList", "ACHIEVEMENTS");
    // The list is opened from the pause screen, and closing it leads back there instead of into
    // the game.
    Ui::OnClick(list.Close, [&hud] { hud.PanelManager->OpenPanel(hud.PausePanel); });
    SceneObject& buttons = Ui::Find("Canvas/Pause/Card/Body/Buttons");
    Button& open = Ui::TextButton(buttons, "Achievements", Ui::Sized(0), Ui::Tone::Plain, "trophy");
    // A new button comes last. Taking the index of Settings puts it just above: if Settings was at
    // 2, this one gets 2 and Settings moves to 3.
    open.Object().SetSiblingIndex(buttons.FindChild("Settings")->SiblingIndex());
    Ui::OnClick(open, [&hud, &panel = list.Panel] { hud.PanelManager->OpenPanel(panel); });
}

void AddMenuRewardScreens() {
    UIMenu& menu = *SceneObject::FindInScene<UIMenu>();
    SceneObject& canvas = Ui::Find("Canvas");
    SceneObject& extras = Ui::Find("Canvas/Home/Extras");

    // The menu's panel class is handed the template of the achievements, which the list in the
    // city does without.
    const Ui::Sheet list =
        AddAchievementList<AchievmentsViewController>(canvas, "AchievementList", "ACHIEVEMENTS", AchievementSet());
    menu.AchievemetsPanels = list.Panel.Object();
    list.Close.Clicked.Add(&menu, &UIMenu::CloseApplication);
    Ui::OnClick(Ui::IconButton(extras, "Achievements", "trophy", Ui::Sized(84, 84)),
                [&menu] { menu.AchievemetsPanels->SetOn(true); });
    if (App::IsDeveloper()) AddProgressList(canvas, extras);
    // The calendar is built while its button is being wired. `AddCalendar` returns the component
    // on the canvas, so the pointer stays good as long as the canvas does.
    Ui::IconButton(extras, "Calendar", "gift", Ui::Sized(84, 84))
        .Clicked.Add(&AddCalendar(canvas), &DailyBonusesManager::ShowBonusesPanel);
}

}  // namespace game::content
