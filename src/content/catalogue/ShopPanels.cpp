// What the shop says about the selected item, and its slot choosers.

#include "content/catalogue/Catalogue.h"
#include "content/weapons/Weapons.h"
#include "shop/ShopManager.h"
#include "shop/equipment/Loadout.h"
#include "shop/screen/ShopDialogPanel.h"
#include "shop/screen/ShopInfoPanel.h"
#include "weapons/holder/WeaponController.h"

namespace game::content {
namespace {

constexpr float LineHeight = 34;
constexpr Ui::TextStyle Detail = Ui::Body.OfSize(25);
constexpr Ui::TextStyle Caption = Ui::Note.OfSize(24);

// Makes a pill with a fixed caption at the left and returns the empty text at the right for the
// panel to fill. The caption also names the pill, so it is moved from only after the pill exists.
Text& AddRequirement(SceneObject& row, std::string caption) {
    SceneObject& pill = Ui::Box(row, caption, Ui::Sized(132, 36), Theme::Well, Image::Round).Object();
    Ui::Label(pill, std::move(caption), Ui::Fill(16, 2, 44, 2), Caption.OfSize(22), Anchor::Left);
    return Ui::Label(pill, "", Ui::Fill(82, 2, 16, 2), Ui::Heading.OfSize(24), Anchor::Right);
}

/// The panel is a column, which its kind adds lines to.
template <class Panel>
Panel& AddInfoPanel(ShopInfoPanelManager& panels, SceneObject& place, ItemsTypes kind, float descriptionHeight) {
    SceneObject& column = Ui::Column(place, "InfoPanel", Ui::Fill(), Anchor::Top, 6);
    Panel& panel = column.Add<Panel>();
    panel.Type = kind;
    // The column stacks its children in the order they are made, so the lines a caller adds
    // afterwards come below the description.
    panel.ItemName = Ui::Label(column, "", Ui::Sized(0, 60), Ui::Title.OfSize(46), Anchor::Left);
    SceneObject& needs = Ui::Row(column, "Requirements", Ui::Sized(0, 44), Anchor::TopLeft, 10);
    panel.LvlRequirement = AddRequirement(needs, "Level");
    panel.VipRequirement = AddRequirement(needs, "VIP");
    panel.Description = Ui::Label(column, "", Ui::Sized(0, descriptionHeight), Ui::Body.OfSize(26), Anchor::TopLeft);
    // The panels share one card and would cover one another if they started switched on.
    column.SetOn(false);
    panels.InfoPanelsPrefabs.push_back(panel);
    return panel;
}

// The bar starts at 144, just past the 140 kept for the caption, so a longer caption needs both
// numbers changed.
Slider& AddGauge(Component& panel, std::string caption, Color color) {
    SceneObject& line = Ui::Element(panel.Object(), caption, Ui::Sized(0, LineHeight));
    Ui::Label(line, std::move(caption), Ui::At(Anchor::Left, {}, {140, LineHeight}), Caption, Anchor::Left);
    return Ui::Bar(line, "Bar", Ui::Fill(144, 6, 0, 6), color);
}

Text& AddLine(Component& panel, const Ui::TextStyle& style = Caption) {
    return Ui::Label(panel.Object(), "", Ui::Sized(0, LineHeight - 4), style, Anchor::Left);
}

void AddWeaponLines(ShopInfoPanelWeapons& panel) {
    panel.DamageSlider = AddGauge(panel, "Damage", Theme::Danger);
    panel.AttackSpeedSlider = AddGauge(panel, "Speed", Theme::Sky);
    panel.DamageTypeText = AddLine(panel);
    panel.DefenceIgnorenceText = AddLine(panel);
    // The whole line is the button and also the container, so switching the container off takes
    // the icon, the text and the link with it.
    Button& ammo = Ui::BlankButton(panel.Object(), "BuyAmmunition", Ui::Sized(0, 64));
    ammo.Clicked.Add(&panel, &ShopInfoPanelWeapons::JumpToAmmoBuying);
    panel.AmmoTypeContainer = ammo.Object();
    panel.AmmoTypeImage = Ui::Picture(ammo.Object(), "Icon", Ui::At(Anchor::Left, {14, 0}, Vec2(52)), nullptr);
    panel.AmmoTypeText = Ui::Label(ammo.Object(), "", Ui::Fill(80, 4, 150, 4), Ui::Heading.OfSize(25), Anchor::Left);
    Ui::Label(ammo.Object(), "Get ammo", Ui::Fill(270, 4, 18, 4), Caption.In(Theme::Accent), Anchor::Right);
}

// Builds one line of a skin's stats for Template. It sets its own size first, since here no caller
// places the line.
void BuildStatLine(SceneObject& line) {
    Ui::Put(line, Ui::Sized(0, 46));
    Ui::Box(line, "Well", Ui::Fill(), Theme::Well, 12);
    StatView& view = line.Add<StatView>();
    view.Icon = Ui::Picture(line, "Icon", Ui::At(Anchor::Left, {12, 0}, Vec2(30)), nullptr, Theme::Sky);
    view.NameText = Ui::Label(line, "", Ui::Fill(54, 4, 124, 4), Ui::Heading.OfSize(22), Anchor::Left);
    view.ValueText =
        Ui::Label(line, "", Ui::Fill(300, 4, 14, 4), Ui::Heading.OfSize(25).In(Theme::Good), Anchor::Right);
}

void AddSkinLines(ShopInfoPanelSkin& panel) {
    // Four stat lines fit into 210: 4 * 46 + 3 * 6 = 202. A fifth would need 254.
    panel.m_StatViewHolder = Ui::Column(panel.Object(), "Stats", Ui::Sized(0, 210), Anchor::Top, 6);
    panel.m_StatViewPrefab = Template("StatLine", BuildStatLine);
    panel.m_StatDefenitions = StatIcons();
}

void AddBlockedPanel(ShopInfoPanelManager& panels, SceneObject& place) {
    SceneObject& blocked = Ui::Box(place, "Locked", Ui::BottomStrip(Theme::ButtonHeight), Theme::Well).Object();
    panels.BlockedItemPanel = blocked;
    SceneObject& row = Ui::Row(blocked, "Needs", Ui::Fill(), Anchor::Center, 12);
    Ui::Picture(row, "Lock", Ui::Sized(42, 42), Icon("lock"), Theme::Accent);
    // The texts start with no width and grow to their content, so the row stays centred whether
    // the level has one digit or three.
    Ui::Label(row, "Needs level", Ui::Sized(0), Ui::Heading.OfSize(28)).Fit = TextFit::GrowWide;
    panels.LvlText = Ui::Label(row, "", Ui::Sized(0), Ui::Title.OfSize(40).In(Theme::Accent));
    panels.LvlText->Fit = TextFit::GrowWide;
    panels.VIPImage = Ui::Picture(row, "GetVip", Ui::Sized(100, 76), nullptr);
    // The picture has to take the pointer for the button added to it below to get its clicks.
    panels.VIPImage->BlocksPointer = true;
    Ui::Label(panels.VIPImage->Object(), "+ VIP", Ui::BottomStrip(30, -4), Ui::Hud.OfSize(24));
    panels.VIPImage->Object().Add<Button>().Clicked.Add(&panels, &ShopInfoPanelManager::JumpToVIP);
}

// Choosers

constexpr Vec2 SlotSize(220, 170);

struct Chooser {
    ShopDialogPanel& Panel;
    SceneObject& Rows;
};

// Builds a dialog with no slots yet and registers it with the shop. DialogPanelPlaceholder must be
// set by then, as the dialog is made under it. The kinds say which items the dialog serves; the
// gem chooser passes none and is reached through BuyGemsPanel instead.
template <class Panel>
Chooser AddChooser(ShopManager& shop, std::string name, std::string title, Vec2 size, std::vector<ItemsTypes> kinds) {
    const Ui::Sheet sheet = Ui::Dialog(*shop.Links.DialogPanelPlaceholder, std::move(name), std::move(title), size);
    ShopDialogPanel& panel = sheet.Panel.Object().Add<Panel>();
    panel.DialogPanelTypes = std::move(kinds);
    sheet.Close.Clicked.Add(&panel, &ShopDialogPanel::Deinit);
    shop.Links.DialogPanelPrefabs.push_back(panel);
    return {panel, Ui::Column(sheet.Body, "Rows", Ui::Fill())};
}

// Ties an existing button to its panel both ways: the slot knows the panel and its index there,
// and the panel lists the slot. Being apart from AddSlot, it also serves buttons with a look of
// their own, such as the one for free gems.
template <class Helper>
Helper& LinkSlot(ShopDialogPanel& panel, Button& button, int index) {
    Helper& slot = button.Object().Add<Helper>();
    slot.DialogPanel = panel;
    slot.SlotIndex = index;
    slot.Button = button;
    slot.ButtonIcon = button.GetImage();
    slot.AvailavleColor = Theme::Sky.Shaded(0.72f);
    slot.LockedColor = Theme::Locked;
    slot.LockedIconColor = Theme::Gem;
    slot.NotAvailavleColor = Theme::Well;
    slot.HighlightedColor = Theme::Accent;
    button.Clicked.Add(&slot, &Helper::OnClick);
    panel.DialogHelpers.push_back(slot);
    return slot;
}

// Adds a 220 by 170 slot button with an icon and a caption. The index goes into the object's name,
// so that index 2 gives Slot2, and tells the slot which place it fills.
template <class Helper>
Helper& AddSlot(ShopDialogPanel& panel, SceneObject& row, std::string_view name, int index, std::string caption) {
    Button& button = Ui::BlankButton(row, fmt::format("{}{}", name, index), Ui::Sized(SlotSize.x, SlotSize.y));
    Helper& slot = LinkSlot<Helper>(panel, button, index);
    Ui::Label(button.Object(), std::move(caption), Ui::BottomStrip(34, 8, 8), Ui::Heading.OfSize(24));
    slot.ItemIcon = Ui::Picture(button.Object(), "Icon", Ui::Fill(22, 52, 22, 20), nullptr);
    slot.EmptySlotIcon = Icon("plus");
    return slot;
}

void AddWeaponChooser(ShopManager& shop) {
    // The scene must have a WeaponController by now, though it may be switched off.
    const auto& slots = SceneObject::FindInScene<WeaponController>(Search::IncludeOff)->WeaponSet.Slots;
    const Chooser chooser =
        AddChooser<WeaponDialogPanel>(shop, "WeaponChooser", "CHOOSE A SLOT", {790, 550}, {ItemsTypes::Weapon});
    SceneObject& grid = Ui::Grid(chooser.Rows, "Slots", Ui::Flexible(), SlotSize);
    // Slots below MeleeSlot get no button. The index passed on is the one in WeaponSet.Slots, not
    // the place in the grid.
    for (int i = WeaponSet::MeleeSlot; i < std::ssize(slots); ++i) {
        AddSlot<DialogWeaponSlotHelper>(chooser.Panel, grid, "Slot", i, SlotTitle(slots[i].WeaponSlotType));
    }
}

void AddPowerChooser(ShopManager& shop) {
    const Chooser chooser =
        AddChooser<SuperPowerDialogPanel>(shop, "PowerChooser", "CHOOSE A SLOT", {1262, 550}, {ItemsTypes::Ability});
    // Both rows count from 0, so Active0 and Passive0 share a SlotIndex, and it is the Active flag
    // that tells them apart.
    for (const bool active : {true, false}) {
        SceneObject& row = Ui::Row(chooser.Rows, "Slots", Ui::Sized(0, SlotSize.y));
        for (int i = 0; i < (active ? Loadout::ActiveSlotCount : Loadout::PasiveSlotCount); ++i) {
            AddSlot<DialogSuperpowerSlotHelper>(chooser.Panel, row, active ? "Active" : "Passive", i,
                                                active ? "ACTIVE" : "PASSIVE")
                .Active = active;
        }
    }
}

void AddGemsChooser(ShopManager& shop) {
    const Chooser chooser = AddChooser<BuyGemsDialogPanel>(shop, "GemsChooser", "MORE GEMS", {820, 600}, {});
    Ui::Picture(chooser.Rows, "Gem", Ui::Sized(0, 150), Icon("gem"));
    Ui::Label(chooser.Rows, "Gems come from quests, achievements, collectibles and the daily bonus.", Ui::Flexible());
    Button& watch = Ui::TextButton(chooser.Rows, "Watch a video for free gems", Ui::Sized(0), Ui::Tone::Good, "video");
    LinkSlot<DialogBuyGemsSlotHelper>(chooser.Panel, watch, 0).ForFree = true;
    shop.BuyGemsPanel = chooser.Panel;
}

}  // namespace

void AddInfoPanels(ShopManager& shop, SceneObject& card) {
    using enum ItemsTypes;
    constexpr float TwoLines = 74, FourLines = 140;
    ShopInfoPanelManager& panels = shop.Object().Add<ShopInfoPanelManager>();
    shop.Links.InfoPanelManager = panels;
    panels.ReqNotSatisfiedColor = Theme::Danger;
    // The panel for kinds without one of their own. It gets no extra lines, so its description has
    // twice the height.
    panels.DefaultInfoPanelPrefab = AddInfoPanel<ShopInfoPanel>(panels, card, None, 2 * FourLines);
    AddWeaponLines(AddInfoPanel<ShopInfoPanelWeapons>(panels, card, Weapon, TwoLines));
    // A panel holds a single Type, so clothes and accessories get one each although their lines
    // are the same.
    for (const ItemsTypes kind : {Clothes, Accessory})
        AddSkinLines(AddInfoPanel<ShopInfoPanelSkin>(panels, card, kind, TwoLines));

    auto& ammo = AddInfoPanel<ShopInfoPanelAmmo>(panels, card, PatronContainer, FourLines);
    ammo.AmmoTypeText = AddLine(ammo);
    ammo.CurrAmmoAmountText = AddLine(ammo, Detail.In(Theme::Accent));

    auto& powerUp = AddInfoPanel<ShopInfoPanelPowerUp>(panels, card, PowerUp, FourLines);
    powerUp.RemainingTimeSlider = AddGauge(powerUp, "Time left", Theme::Good);
    powerUp.RemainingCooldownSlider = AddGauge(powerUp, "Cool-down", Theme::Sky);
    AddBlockedPanel(panels, card);
}

void AddChoosers(ShopManager& shop, SceneObject& screen) {
    shop.Links.DialogPanelPlaceholder = Ui::Element(screen, "Choosers");
    AddGemsChooser(shop);
    // The menu gets the gem chooser alone. The weapon chooser reads its slots from a
    // WeaponController in the scene, which the menu thus need not have.
    if (shop.isMainMenu) return;
    AddWeaponChooser(shop);
    AddPowerChooser(shop);
}

}  // namespace game::content
