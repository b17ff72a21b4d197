// The dialog in which upgrade points are spent.

#include "content/catalogue/Catalogue.h"
#include "content/hero/Hero.h"
#include "player/progress/UpgradeManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/hud/PlayerInfoDisplays.h"

namespace game::content {
namespace {

// One line of a page. Icon is the name of a picture, used both in the dialog and in StatIcons; the
// stat's own name comes from the player's upgrades.
struct StatRow {
    StatsList Stat;
    const char* Icon;
    const char* Effect;
};

struct Tab {
    PanelsList Panel;
    const char* Title;
    std::vector<StatRow> Stats;
};

/// Only stats that something reads.
const std::vector<Tab>& Tabs() {
    using enum StatsList;
    // clang-format off
    static const std::vector<Tab> tabs{
        {PanelsList::Personage, "Hero", {{Health, "heart", "Take more hits"}, {HealthRegeneration, "plus", "Heal faster"}, {Stamina, "bolt", "Sprint, swim and fly for longer"}}},
        {PanelsList::MeleeWeapon, "Fighting", {{MeleeWeaponDamage, "fist", "Hit harder"}, {MeleeWeaponAttackSpeed, "dagger", "Hit more often"}}},
        {PanelsList::RangeWeapon, "Shooting", {{ScatterBullets, "aim", "Less scatter"}, {ExplosionDamageMult, "rocket", "Your blasts hurt more"}, {ExplosionForceMult, "flame", "Your blasts throw farther"}}},
        {PanelsList::Fly, "Flying", {{SuperFlySpeedMult, "fly", "Fly faster"}, {SuperFlySprintStaminaCost, "bolt", "Fast flight takes less stamina"}}},
        {PanelsList::Car, "Driving", {{DrivingMaxSpeed, "steering", "Whatever you drive goes faster"}, {CarAcceleration, "car", "And gets there sooner"}}},
        {PanelsList::Defence, "Armour", {{BulletsDefence, "shield", "Bullets hurt less"}, {EnergyDefence, "laser", "Beams hurt less"}, {ExplosionsDefence, "skull", "Blasts hurt less"}}},
    };
    // clang-format on
    return tabs;
}

const StatsMas& RowOf(StatsList stat) {
    // The result is used without a check, so each stat in the tabs must have an entry in the
    // player's upgrades.
    return *PlayerUpgrades()->GetStatMas(stat);
}

/// Says what the next point brings, or what it waits for, and greys the button out while it can do nothing.
class NextStep : public Component {
public:
    // All three must be set before the first frame, as OnFrame uses them unchecked. AddStatRow
    // does so.
    Ref<UpgradeElement> Element;
    Ref<Text> Label;
    Ref<Button> Raise;

private:
    void OnFrame() override {
        // Worked out anew in each frame, so a point gained or spent elsewhere shows without any
        // message.
        Raise->Interactable = Element->IsCanRaise() && Element->progressBar->Value() < MaxStatLevel;
        const UpgradeManager& manager = *UpgradeManager::Instance();
        // The bar's value serves as the stat's level. It is a fraction in type, and rounding keeps
        // 2.999 from being read as 2.
        const int level = RoundToInt(Element->progressBar->Value());
        const auto& values = RowOf(Element->stat).values;
        // Must come before the lines below, which read values[level + 1] and would run past the
        // last level.
        if (level >= MaxStatLevel) return Label->SetText("Mastered");
        // At stat level 2 this shows values[2] and values[3], or "Next at level 6" while the
        // player's level is too low. The list of levels thus needs an entry for each step below
        // MaxStatLevel, or at() throws.
        Label->SetText(manager.EnoughLevelForStatUping(*Element)
                           ? fmt::format("{:g}  >  {:g}", values[level], values[level + 1])
                           : fmt::format("Next at level {}", manager.LevelPerStatLevel.at(level)));
    }
};

void AddStatRow(SceneObject& page, PanelsList panel, const StatRow& stat) {
    const std::string& name = RowOf(stat.Stat).name;
    SceneObject& row = Ui::Box(page, name, Ui::Sized(0, 132), Theme::Well).Object();
    Ui::Picture(row, "Icon", Ui::At(Anchor::Left, {28, 0}, Vec2(68)), Icon(stat.Icon), Theme::Sky);
    Ui::Label(row, name, Ui::At(Anchor::Left, {124, 20}, {460, 50}), Ui::Heading, Anchor::Left);
    Ui::Label(row, stat.Effect, Ui::At(Anchor::Left, {124, -24}, {460, 36}), Ui::Note, Anchor::Left);

    UpgradeElement& element = row.Add<UpgradeElement>();
    element.panel = panel;
    element.stat = stat.Stat;
    element.progressBar = Ui::Bar(row, "Progress", Ui::At(Anchor::Right, {-150, -20}, {460, 32}), Theme::Accent);
    element.progressBar->Object().Find<Image>()->Color = Theme::Raised;
    element.progressBar->SetMax(MaxStatLevel);
    for (int step = 1; step < MaxStatLevel; ++step) {
        // Marks the borders between levels, so there is one notch fewer than levels: five levels
        // would give 0.2, 0.4, 0.6 and 0.8. Without the cast the whole-number division would put
        // them all at 0.
        const Vec2 along(static_cast<float>(step) / MaxStatLevel, 0.5f);
        Ui::Box(element.progressBar->Object(), "Notch", Ui::Around(along, {}, {6, 32}), Theme::Well, 0);
    }
    NextStep& next = row.Add<NextStep>();
    next.Element = element;
    next.Label = Ui::Label(row, "", Ui::At(Anchor::Right, {-156, 24}, {440, 40}), Ui::Body.OfSize(28), Anchor::Right);

    Button& raise = Ui::BlankButton(row, "Raise " + name, Ui::At(Anchor::Right, {-22, 0}, {104, 92}), Ui::Tone::Good);
    element.ButtonImage = Ui::Picture(raise.Object(), "Icon", Ui::Sized(52, 52), Icon("plus"));
    raise.Clicked.Add(&element, &UpgradeElement::Upgrade);
    next.Raise = raise;
}

void AddTab(UpgradeManager& manager, SceneObject& body, const Tab& tab, int index) {
    // The last of the six tabs ends at 5 * 217 + 204 = 1289, within the dialog's width of 1378. A
    // seventh would not fit.
    constexpr float Width = 204, Pitch = 217, Height = 80;
    const Ui::Place place = Ui::At(Anchor::TopLeft, {Pitch * static_cast<float>(index), 0}, {Width, Height});
    Button& closed = Ui::TextButton(body, tab.Title, place);
    Ui::OnClick(closed, [&manager, panel = tab.Panel] { manager.SwitchBackground(panel); });
    SceneObject& open = Ui::Element(body, fmt::format("{}Page", tab.Title));
    // The open page brings its own highlighted tab in the same place as the closed one. It needs
    // no handler, since its page is already showing.
    Ui::TextButton(open, tab.Title, place, Ui::Tone::Primary);
    SceneObject& page = Ui::Column(open, "Stats", Ui::Fill(0, 0, 0, Height + 24));
    for (const StatRow& stat : tab.Stats) AddStatRow(page, tab.Panel, stat);
    // Ties the panel's key to the page and to the closed tab, which is what lets the manager swap
    // them.
    manager.Panels.push_back({tab.Panel, open, closed.Object()});
}

}  // namespace

// Goes through the same tabs as the dialog, so a stat has the same picture in both and one without
// a tab has no icon here.
StatIconList StatIcons() {
    StatIconList icons;
    for (const Tab& tab : Tabs()) {
        for (const StatRow& stat : tab.Stats)
            icons.m_Details.push_back({Icon(stat.Icon), stat.Stat, RowOf(stat.Stat).name});
    }
    return icons;
}

Ui::Sheet BuildUpgrades(bool inMenu) {
    SceneObject& canvas = Ui::Find("Canvas");
    UpgradeManager& manager = canvas.Add<UpgradeManager>();
    manager.isMainMenu = inMenu;
    // Indexed by the stat's present level: the first point needs player level 1, the second level
    // 3 and the fifth level 15.
    manager.LevelPerStatLevel = {1, 3, 6, 10, 15};

    const Ui::Sheet sheet = Ui::Dialog(canvas, "Upgrades", "UPGRADES", {1378, 730});
    for (int i = 0; i < std::ssize(Tabs()); ++i) AddTab(manager, sheet.Body, Tabs()[i], i);
    // Only after the loop, when every page is in the manager's list. It leaves the first tab open.
    manager.SwitchBackground(Tabs().front().Panel);
    canvas.Add<UISetUpHelper>().Panels = manager.Panels;

    Text& points = Ui::Chip(*sheet.Panel.Card, "Points", Ui::At(Anchor::TopRight, {-130, -32}, {270, 64}), "upgrade");
    auto& display = points.Object().Add<PlayerIntInfoDisplay>();
    display.InfoType = PlayerInfoType::UpgradePoints;
    display.BeforeText = "Points: ";
    display.TextLink = points;
    // On the panel itself rather than the canvas, so that the event follows the dialog's showing.
    auto& report = sheet.Panel.Object().Add<AnalyticsEventPerformer>();
    report.Label = EventsLabels::Upgrades;
    report.SendEventOnEnable = true;
    return sheet;
}

}  // namespace game::content
