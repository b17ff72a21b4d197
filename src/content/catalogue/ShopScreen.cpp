// Categories on the left, their items along the bottom, the selected one on the right, and the room in between.

#include "content/catalogue/Catalogue.h"
#include "content/screens/CommonScreens.h"
#include "content/screens/PlayerWidgets.h"
#include "content/sounds/SoundObjects.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/offers/FreeMoneyManager.h"
#include "shop/preview/PreviewManager.h"
#include "shop/screen/ShopWindow.h"
#include "ui/controls/TouchPad.h"
#include "ui/hud/PlayerInfoDisplays.h"
#include "ui/panels/BackButton.h"
#include "vehicles/garage/GarageManager.h"

namespace game::content {
namespace {

using Theme::Margin;

// Sizes shared by the functions below. The header, the rail and the card all depend on
// HeaderHeight, and the purse and the offers' row use CardWidth to line up with the card, so a
// change here moves several panels together.
constexpr float HeaderHeight = 124;
constexpr float RailWidth = 262;
constexpr float ShelfHeight = 262;
constexpr float CardWidth = 480, CardHeight = 650, CardPadding = 28;
constexpr Vec2 TileSize(196, 216);
constexpr Color Chosen = Color::Hex(0x1f86dc);

// AddCategoryButton calls this for each category it builds. A category of a kind without a case
// here throws and stops the building of the shop, so a new kind needs its label first.
EventsLabels LabelOf(ItemsTypes kind) {
    switch (kind) {
        case ItemsTypes::Weapon: return EventsLabels::Weapon;
        case ItemsTypes::PatronContainer: return EventsLabels::Patrons;
        case ItemsTypes::Clothes: return EventsLabels::Skins;
        case ItemsTypes::Ability: return EventsLabels::Superpowers;
        case ItemsTypes::Bonus: return EventsLabels::Bonuses;
        case ItemsTypes::Vehicle: return EventsLabels::Vehicles;
        case ItemsTypes::Money: return EventsLabels::Money;
        default: throw std::out_of_range("ItemsTypes");
    }
}

void ReportShowing(SceneObject& element, EventsActionsTypes action, EventsLabels label) {
    auto& performer = element.Add<AnalyticsEventPerformer>();
    performer.ActionType = action;
    performer.Label = label;
    // The event goes out when the element is enabled, not when it is clicked. That is why this is
    // put on the lists and the screen rather than on the buttons that open them.
    performer.SendEventOnEnable = true;
}

template <class Element>
Element& AddElement(SceneObject& list, GameItem& item, const Ui::Place& place) {
    // Element must have a GameItem, a Back image and an OnClick. Only these are connected here:
    // the caller adds its own pictures and texts and then calls SetUP.
    Button& button = Ui::BlankButton(list, item.ShopVariables.Name, place);
    Element& element = button.Object().Add<Element>();
    element.GameItem = item;
    element.Back = button.GetImage();
    button.Clicked.Add(&element, &Element::OnClick);
    return element;
}

void AddEntry(SceneObject& list, GameItem& item) {
    ShopItem& entry = AddElement<ShopItem>(list, item, Ui::Sized(TileSize.x, TileSize.y));
    // The cape follows the entry that was looked at last, not the outfit that is worn, so all entries must agree.
    entry.isActiveCap = true;
    SceneObject& tile = entry.Object();
    Ui::Box(tile, "Glow", Ui::Fill(22, 84, 22, 12), Color::White.WithAlpha(0.13f), Image::Round).Softness = 50;
    entry.Icon = Ui::Picture(tile, "Icon", Ui::Fill(14, 90, 14, 12), nullptr);
    Ui::Label(tile, item.ShopVariables.Name, Ui::BottomStrip(32, 54, 8), Ui::Heading.OfSize(24));

    SceneObject& tag = Ui::Box(tile, "Tag", Ui::BottomStrip(40, 10, 10), Theme::Ink.WithAlpha(0.55f), 12).Object();
    // Icon and price form a centred row, and the price starts with no width and grows with its
    // text, so the pair stays centred whatever the length of the price.
    SceneObject& status = Ui::Row(tag, "Status", Ui::Fill(), Anchor::Center, 8);
    entry.StatusIcon = Ui::Picture(status, "Icon", Ui::Sized(28, 28), nullptr);
    entry.PriceText = Ui::Label(status, "", Ui::Sized(0, 36), Ui::Heading.OfSize(26));
    entry.PriceText->Fit = TextFit::GrowWide;

    entry.SaleImage = Ui::Box(tile, "Sale", Ui::At(Anchor::TopLeft, {8, -8}, {80, 36}), Theme::Danger, 12);
    Ui::Label(entry.SaleImage->Object(), "", Ui::Fill(2), Ui::Heading.OfSize(24));
    // Last, once the icon, the status, the price and the sale badge are linked.
    entry.SetUP();
}

void AddCategoryButton(const ShopLinks& links, GameItem& item) {
    ShopCategory& category = AddElement<ShopCategory>(*links.Categories, item, Ui::Sized(0, 92));
    category.Icon = Ui::Picture(category.Object(), "Icon", Ui::At(Anchor::Left, {16, 0}, Vec2(46)), nullptr);
    Ui::Label(category.Object(), item.ShopVariables.Name, Ui::Fill(76, 6, 8, 6), Ui::Heading.OfSize(28), Anchor::Left);
    // A second handler beside ShopCategory::OnClick, which AddElement has connected. It turns the
    // stands back when a category is pressed, and does nothing if there is no preview.
    Ui::OnClick(*category.Object().Find<Button>(), [] {
        if (const auto preview = PreviewManager::Instance()) preview->ResetRotators();
    });

    // The category's Container is the whole scroll view, so switching it shows or hides the list
    // in one go, while the entries go into its Content. Each list fills the same place, so only
    // one should be on at a time.
    ScrollView& list = Ui::ScrollList(*links.Elements, item.ShopVariables.Name + "List", Ui::Fill(), Layout::Kind::Row);
    category.Container = list.Object();
    category.SetUP();
    ReportShowing(list.Object(), EventsActionsTypes::AS, LabelOf(item.Type));
    // The search covers the whole branch below the category. Divisions are left out because they
    // get buttons of their own in AddLists, and hidden items get no entry at all.
    for (const Ref<GameItem>& member : item.Object().FindAllBelow<GameItem>()) {
        if (!member->ShopVariables.isDivision && !member->ShopVariables.HideInShop)
            AddEntry(list.Content->Object(), *member);
    }
}

void AddLists(ShopLinks& links, SceneObject& body, const SceneObject& catalogue) {
    // Where the shelf's items may begin. The rail's background ends 8 units before this and the
    // lists start 12 after it, which leaves a gap of 20.
    constexpr float ShelfLeft = Margin + RailWidth + 24;
    // This and the rail block the pointer so that a drag over them does not reach the turntable
    // behind and spin the stands.
    Ui::Box(body, "Shelf", Ui::BottomStrip(ShelfHeight + 10), Theme::Ink.WithAlpha(0.8f), 0).BlocksPointer = true;
    Ui::Box(body, "Rail", {Anchor::BottomLeft, Anchor::TopLeft, Anchor::BottomLeft, {}, {ShelfLeft - 8, -HeaderHeight}},
            Theme::Well, 0)
        .BlocksPointer = true;
    // Stretched over the body's height, starting 24 above the bottom and 168 shorter than the
    // body. Its top is therefore 144 below the body's top, or 20 below the header.
    const Ui::Place rail{
        Anchor::BottomLeft, Anchor::TopLeft, Anchor::BottomLeft, {24, 24}, {RailWidth, -HeaderHeight - 44}};
    links.Categories = Ui::Column(body, "Categories", rail, Anchor::Top, 12);
    links.Elements = Ui::Element(Ui::Element(body, "Shelf", Ui::BottomStrip(TileSize.y + 22, 14)), "Elements",
                                 Ui::Fill(ShelfLeft + 12, 0, 20, 0));
    // Both links must be set by now, since AddCategoryButton puts its button in one and its list
    // in the other. A hidden division gets neither.
    for (const Ref<GameItem>& item : catalogue.FindAllBelow<GameItem>()) {
        if (item->ShopVariables.isDivision && !item->ShopVariables.HideInShop) AddCategoryButton(links, *item);
    }
    Log::Info("Shop UI is generated");
}

void AddBuyPanel(ShopManager& shop, SceneObject& place) {
    ShopLinks& links = shop.Links;
    // Buy, "Get more money" and "Get more gems" all take this one strip, so no two of them may be
    // on together. The links at the end let the manager choose between them.
    const Ui::Place slot = Ui::BottomStrip(Theme::ButtonHeight);
    links.BuyPanel = Ui::Element(place, "BuyPanel");
    SceneObject& price = Ui::Row(*links.BuyPanel, "Price", Ui::TopStrip(56), Anchor::Center, 12);
    links.PriceIcon = Ui::Picture(price, "Icon", Ui::Sized(48, 48), nullptr);
    links.Price = Ui::Label(price, "", Ui::Sized(0, 60), Ui::Title.OfSize(48));
    links.Price->Fit = TextFit::GrowWide;

    Button& buy = Ui::TextButton(*links.BuyPanel, "Buy", slot, Ui::Tone::Primary);
    AddShine(buy.Object());
    // The sound is made once, while the panel is built, and the handler keeps a reference to it.
    // The shop is held by reference too, so both must outlive the button.
    Ui::OnClick(buy, [&shop, &till = AddScreenSound(place, Clip(Sfx::Purchase))] {
        till.Play();
        shop.Buy();
    });
    Button& money = Ui::TextButton(*links.BuyPanel, "Get more money", slot, Ui::Tone::Plain, "coin");
    money.Clicked.Add(&shop, &ShopManager::JumpToMoneyCategory);
    Button& gems = Ui::TextButton(*links.BuyPanel, "Get more gems", slot, Ui::Tone::Plain, "gem");
    gems.Clicked.Add(&shop, &ShopManager::OpenGemsPanel);
    links.BuyButton = buy.Object();
    links.GoToMoneyButton = money.Object();
    links.GoToGemButton = gems.Object();
}

void AddCard(ShopManager& shop, SceneObject& body) {
    ShopLinks& links = shop.Links;
    SceneObject& card =
        Ui::Card(body, "Details", Ui::At(Anchor::TopRight, {-Margin, -HeaderHeight - 18}, {CardWidth, CardHeight}));
    AddInfoPanels(shop, Ui::Element(card, "Info", Ui::Fill(CardPadding, 24, CardPadding, 18)));
    // Holds the buy panel and, over the same bottom strip, the buttons for equipping, fetching a
    // vehicle and leaving for the city. What is shown depends on which of them are switched on.
    SceneObject& actions = Ui::Element(card, "Actions", Ui::BottomStrip(156, 24, CardPadding));
    AddBuyPanel(shop, actions);

    const Ui::Place slot = Ui::BottomStrip(Theme::ButtonHeight);
    // In the colour of Buy: it also reads "Unequip" with a cross, which a green "yes" would contradict.
    Button& equip = Ui::TextButton(actions, "EquipButton", slot, Ui::Tone::Primary, "check");
    Ui::OnClick(equip, [&shop] { shop.Equip(); });
    links.EquipButton = equip.Object();
    // Found by name, which works only because the button was made with an icon. Without the
    // "check" above there would be no such child to look into.
    links.EquipIcon = equip.Object().FindChild("Icon")->Find<Image>();
    links.EquipLabel = equip.Object().FindBelow<Text>();
    // Off from the start, as it lies in the same place as the buy buttons.
    links.EquipButton->SetOn(false);
    Button& fetch = Ui::TextButton(actions, "Bring it back", slot, Ui::Tone::Good, "car");
    Ui::OnClick(fetch, [&fetch] {
        GarageManager::Instance()->ResetVehicle();
        // Asked again after the reset: the button goes away once a live copy exists and stays for
        // another try if there is none.
        fetch.Object().SetOn(!GarageManager::Instance()->HasLiveCopy());
    });
    links.ResetVehicleButton = fetch.Object();
    // In the game itself this button is not made and NextButtonMainMenu is left as it was.
    if (shop.isMainMenu)
        shop.NextButtonMainMenu = Ui::TextButton(actions, "To the city", slot, Ui::Tone::Good, "play").Object();
}

/// The manager stays outside the panel: it counts physics steps, and there are none while the shop shows in the game.
void AddFreeMoneyButton(ShopManager& shop, SceneObject& row, bool gems) {
    Button& button = Ui::TextButton(row, gems ? "Free gems" : "Free money", Ui::Sized(gems ? 230 : 250, 68),
                                    Ui::Tone::Good, "video");
    // Called twice, so the shop's object carries two of these managers. ByGems tells them apart,
    // and each has its own button.
    auto& manager = shop.Object().Add<FreeMoneyManager>();
    manager.ByGems = gems;
    manager.MoneyButton = button.Object();
    button.Clicked.Add(&manager, &FreeMoneyManager::ButtonClick);
}

/// A readout, as the purse is, with the rank's medal and its name: the medal alone, round and raised beside the
/// offers' buttons, looked like one more button, and pressing it did nothing.
void AddVipRank(SceneObject& row) {
    Text& name = Ui::Chip(row, "VipRank", Ui::Sized(190, 68), "star");
    PlayerIntInfoDisplay& rank = name.Object().Add<PlayerIntInfoDisplay>();
    rank.InfoType = PlayerInfoType::VipLvL;
    rank.BeforeText = "VIP ";
    rank.TextLink = name;
    // The chip hands back its text, so the medal's image is reached through the text's parent. The
    // star is only the picture it starts with.
    row.Add<PlayerVipLevelDisplay>().ImageLink = name.Object().Parent()->FindChild("Icon")->Find<Image>();
}

Ui::Sheet AddHeader(ShopManager& shop, PanelAnimator& panel, SceneObject& body) {
    Image& bar = Ui::Box(body, "Header", Ui::TopStrip(HeaderHeight), Theme::Panel, 0);
    bar.BlocksPointer = true;
    SceneObject& header = bar.Object();
    Ui::Box(header, "Edge", Ui::BottomStrip(3), Theme::Accent, 0);
    Button& back = Ui::IconButton(header, "Back", "back", Ui::At(Anchor::Left, {24, 0}, Vec2(84)));
    back.Object().Add<BackButton>();
    Text& title = Ui::Label(header, "SHOP", Ui::At(Anchor::Left, {130, 0}, {190, 80}), Ui::Title, Anchor::Left);
    Ui::TextButton(header, "Upgrades", Ui::At(Anchor::Left, {330, 0}, {250, 76}), Ui::Tone::Plain, "upgrade");

    // The row's right edge lies 24 to the left of the purse, which takes the card's width. Its
    // contents need 190 + 250 + 230 = 670 of the 800 units, before the gaps, so there is little
    // space for a further offer.
    SceneObject& row =
        Ui::Row(header, "Offers", Ui::At(Anchor::Right, {-Margin - CardWidth - 24, 0}, {800, 68}), Anchor::Right);
    AddVipRank(row);
    AddFreeMoneyButton(shop, row, false);
    AddFreeMoneyButton(shop, row, true);
    AddPurse(header, Ui::At(Anchor::Right, {-Margin, 0}, {CardWidth, 64}));
    return {panel, body, title, back};
}

}  // namespace

Ui::Sheet BuildShopScreen(ShopManager& shop, const SceneObject& catalogue) {
    // Set before any element is built, so that the icons and colours are there when the SetUP
    // calls further down run.
    shop.ShopIcons = {.Money = Icon("coin"),
                      .Gems = Icon("gem"),
                      .Equip = Icon("check"),
                      .Unequip = Icon("close"),
                      .LockedSlotSprite = Icon("lock"),
                      .Owned = Icon("check"),
                      .ShopButtonOff = Theme::Raised,
                      .ShopCategoryOn = Chosen,
                      .ShopItemOn = Chosen,
                      .AvailablePriceColor = Theme::Lettering,
                      .NotAvailablePriceColor = Color::Hex(0xff8f8f),
                      .EquippedColor = Color::Hex(0x6df0a0)};

    // Clear, so that the room shows through wherever no panel covers it.
    PanelAnimator& panel = Ui::Cover(Ui::Find("Canvas"), "Shop", Color::Clear);
    SceneObject& screen = panel.Object();
    screen.Add<ShopWindow>();
    ReportShowing(screen, EventsActionsTypes::AM, EventsLabels::Shop);
    // Invisible, but it blocks the pointer and so catches the drags that turn the stands. It is
    // added before the body, so that the body's buttons and lists lie over it.
    shop.Links.Background = Ui::Box(screen, "Turntable", Ui::Fill(), Theme::Ink.WithAlpha(0), 0);
    shop.Links.Background->BlocksPointer = true;
    shop.Links.Background->Object().Add<TouchPad>().AxesToUse = AxisOption::OnlyHorizontal;

    SceneObject& body = Ui::Element(screen, "Body");
    AddLists(shop.Links, body, catalogue);
    AddCard(shop, body);
    const Ui::Sheet sheet = AddHeader(shop, panel, body);
    AddChoosers(shop, screen);
    return sheet;
}

}  // namespace game::content
