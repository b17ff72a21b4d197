/*
 * Puts the shop into a scene, in one form for the main menu and another for the game. Both start
 * with BuildShop, which makes the managers, fills the catalogue and builds the shop and upgrades
 * screens; the callers then wire the buttons that open and close them. The game's form also
 * dresses the hero, pauses play while a panel is open and adds highlights and the running
 * power-ups. The menu's form swaps panels and hands its camera to the preview room.
 */
#include "content/catalogue/Shop.h"

#include "content/catalogue/Catalogue.h"
#include "content/screens/KeyTable.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "player/services/PlayerSetuper.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemAbility.h"
#include "shop/abilities/PowerUpTimeStatus.h"
#include "shop/equipment/StuffHelper.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/GameItemSkin.h"
#include "shop/items/ItemsManager.h"
#include "shop/preview/PreviewManager.h"
#include "shop/sales/SalesManager.h"
#include "ui/hud/PlayerInfoDisplays.h"
#include "ui/hud/UIGame.h"
#include "ui/hud/UIHighlightsManager.h"
#include "ui/menu/UIMenu.h"
#include "weapons/holder/WeaponController.h"

namespace game::content {
namespace {

// References into the scene, which owns the objects. The struct is gone once a build function
// returns, so the click handlers capture the objects and not the struct.
struct BuiltShop {
    ShopManager& Manager;
    SceneObject& Catalogue;
    Ui::Sheet Screen;
    Ui::Sheet Upgrades;
};

BuiltShop BuildShop(bool inMenu) {
    SceneObject& root = SceneObject::Create("Shop");
    root.Add<PlayerStoreProfile>();
    root.Add<StuffManager>();
    root.Add<SalesManager>().SalesCount = 6;
    ShopManager& shop = root.Add<ShopManager>();
    // Set before the screens are built, as AddChoosers reads it to decide which slot choosers to
    // make.
    shop.isMainMenu = inMenu;

    SceneObject& catalogue = root.AddChild("Catalogue");
    catalogue.Add<ItemsManager>();
    if (App::IsDeveloper()) catalogue.Add<TestItemSystem>();
    for (const auto add : {AddArms, AddWardrobe, AddPowers, AddVehicles, AddBonuses}) add(catalogue);

    const BuiltShop built{shop, catalogue, BuildShopScreen(shop, catalogue), BuildUpgrades(inMenu)};
    SceneObject& upgrades = built.Upgrades.Panel.Object();
    Ui::OnClick(*built.Screen.Body.FindDescendant("Upgrades")->Find<Button>(), [&upgrades] { upgrades.SetOn(true); });
    Ui::OnClick(built.Upgrades.Close, [&upgrades] { upgrades.SetOn(false); });
    return built;
}

void LinkHero(const SceneObject& catalogue) {
    const PlayerSetuperHelper& hero = *SceneObject::FindInScene<PlayerSetuperHelper>(Search::IncludeOff);
    hero.Object().FindBelow<StuffHelper>()->DefaultClotheses = OwnClothes(catalogue);
    StuffManager::isActiveCap = true;  // he is dressed before any entry has been looked at
    // A slot bonus keeps its slot's index in BonusValue, so one with the value 3 becomes the item
    // that unlocks Slots.at(3). Should two bonuses name the same slot, the later one wins.
    for (const Ref<GameItemBonus>& bonus : catalogue.FindAllBelow<GameItemBonus>()) {
        if (bonus->BonusType == BonusTypes::WeaponSlot)
            hero.WeaponController->WeaponSet.Slots.at(bonus->BonusValue).BuyToUnlock = bonus;
    }
    catalogue.FindBelow<GameItemSuperKick>()->KickButton =
        Ui::Find("Canvas/Game/Controls/Character/OnGroundControls/SuperKick");
}

Button& AddHudButton(const char* name, std::string_view icon) {
    Button& button = Ui::HudButton(Ui::Find("Canvas/Game/Main/Buttons"), name, icon, Ui::Sized(84, 84));
    // A new button goes to the front, so Upgrades, added after Shop, ends up before it.
    button.Object().SetSiblingIndex(0);
    BindKey(button, name);
    return button;
}

void BuildPowerUpStatus(SceneObject& object) {
    Ui::Put(object, Ui::Sized(0));
    PowerUpTimeStatusItem& status = object.Add<PowerUpTimeStatusItem>();
    Image& face = Ui::Box(object, "Face", Ui::Fill(), Theme::Sky, Image::Round);
    face.BlocksPointer = true;
    status.ShowedImage = Ui::Picture(object, "Icon", Ui::Fill(4), nullptr);
    status.Filler = Ui::Box(object, "Used", Ui::Fill(), Theme::Backdrop, Image::Round);
    status.Filler->Fill = FillMethod::Radial;
    status.TimerText = Ui::Label(object, "", Ui::BottomStrip(34, -4), Ui::Hud.OfSize(28));
    status.ShowDescriptionOnClick = true;
    object.Add<Button>().Clicked.Add(&status, &PowerUpTimeStatusItem::ShowDescription);
}

void AddPowerUpPanel() {
    constexpr float Size = 92;
    // The cells are 12 smaller than the strip, which leaves a margin of 6 around an icon of 80.
    SceneObject& place = Ui::Grid(Ui::Find("Canvas/Game/Main"), "PowerUps",
                                  Ui::At(Anchor::TopLeft, {336, -192}, Vec2(Size)), Vec2(Size - 12));
    Image& glass = place.Add<Image>();
    glass.Color = Theme::Glass;
    glass.CornerRadius = Image::Round;
    PowerUpTimeStatusPanel& panel = place.Add<PowerUpTimeStatusPanel>();
    panel.ContentContainer = place;
    panel.StatusItemPrefab = Template("PowerUpStatus", BuildPowerUpStatus);
    panel.RatioFitter = place.Add<AspectFitter>();
    panel.GridLayoutGroup = place.Find<Layout>();
    panel.GridLayoutGroup->Alignment = Anchor::Center;
    panel.AdditionalAspectRatio = 0;
}

// Alpha swings between 0.3 and 1, once in about 0.9 seconds (2 pi / 7). It follows real time, as
// the game is paused while the shop is open.
class Pulse : public Component {
    void OnFrame() override { Object().Find<Image>()->Color.a = 0.65f + 0.35f * std::sin(Time::Real() * 7); }
};

// The ring lies 9 outside its parent and its radius grows by the same 9, so its corners stay
// parallel to the button's. The outer object is the one to switch; it starts off, and the ring
// goes with it.
SceneObject& AddHighlight(SceneObject& parent, const Ui::Place& place = Ui::Fill(),
                          float radius = Theme::ButtonRadius) {
    SceneObject& highlight = Ui::Element(parent, "Highlight", place);
    Image& ring = Ui::Box(highlight, "Ring", Ui::Fill(-9), Theme::Accent, radius + 9);
    ring.Outline = 7;
    ring.Object().Add<Pulse>();
    highlight.SetOn(false);
    return highlight;
}

void AddHighlights(const BuiltShop& shop, Button& open) {
    UIHighlightsManager& highlights = shop.Manager.Object().Add<UIHighlightsManager>();
    highlights.m_ShopButtons = {AddHighlight(open.Object(), Ui::Fill(), Image::Round)};
    highlights.m_ExitShopButton = AddHighlight(shop.Screen.Close.Object());
    highlights.m_BuyShopButton = AddHighlight(*shop.Manager.Links.BuyButton);
    // This one belongs to no button, so it starts without a size.
    highlights.m_DinamicHighLights = AddHighlight(shop.Screen.Body, Ui::Sized(0));
    Ui::OnClick(shop.Screen.Close, [&highlights] { highlights.ActivateExitShopButtonsHighlights(false); });
}

}  // namespace

void BuildGameShop() {
    const BuiltShop shop = BuildShop(false);
    LinkHero(shop.Catalogue);
    UIGame& hud = *Ui::Find("Canvas").Parent()->Find<UIGame>();

    Button& open = AddHudButton("Shop", "cart");
    Ui::OnClick(open, [&hud, &panel = shop.Screen.Panel] {
        hud.PanelManager->OpenPanel(panel);
        hud.Pause();
    });
    shop.Screen.Close.Clicked.Add(&hud, &UIGame::BackToGame);
    BindKey(shop.Screen.Close, "Shop");

    Button& upgrade = AddHudButton("Upgrades", "upgrade");
    upgrade.Object().Add<LevelUpedButton>();
    Ui::OnClick(upgrade, [&hud, &panel = shop.Upgrades.Panel] {
        panel.Object().SetOn(true);
        hud.Pause();
    });
    // BuildShop already makes this button hide the panel. Upgrades can also be opened from within
    // the shop's screen, and then closing them must leave the game paused for the shop behind.
    Ui::OnClick(shop.Upgrades.Close, [&hud] {
        if (!ShopManager::IsOpen()) hud.Resume();
    });
    BindKey(shop.Upgrades.Close, "Upgrades");  // as every panel that a key opens, the same key closes it
    AddHighlights(shop, open);
    AddPowerUpPanel();
}

void BuildMenuShop() {
    const BuiltShop shop = BuildShop(true);
    UIMenu& menu = *Ui::Find("Canvas").Parent()->Find<UIMenu>();
    SceneObject& buttons = Ui::Find("Canvas/Home/Buttons");

    Button& open = Ui::TextButton(buttons, "Shop", Ui::Sized(0), Ui::Tone::Plain, "cart");
    open.Object().SetSiblingIndex(buttons.FindChild("Settings")->SiblingIndex());
    // The background belongs to the home panel, the manager's FirstOpen, so it is switched off for
    // any other.
    const auto show = [&menu](Ref<PanelAnimator> panel) {
        menu.PanelManager->OpenPanel(panel);
        menu.Background1->SetOn(panel == menu.PanelManager->FirstOpen);
    };
    Ui::OnClick(open, [show, &panel = shop.Screen.Panel] { show(panel); });
    // The click handlers keep copies of this lambda and of the one above, since both are locals
    // and gone when the function returns.
    const auto goHome = [show, &menu] { show(menu.PanelManager->FirstOpen); };
    Ui::OnClick(shop.Screen.Close, goHome);
    // Going home first means that Play is pressed from the panel it sits on.
    Ui::OnClick(*shop.Manager.NextButtonMainMenu->Find<Button>(), [goHome, &buttons] {
        goHome();
        buttons.FindChild("Play")->Find<Button>()->Click();
    });

    // Found before the room is built, so that the search can't come back with a camera from the
    // room.
    SceneObject& menuCamera = SceneObject::FindInScene<Camera>(Search::IncludeOff)->Object();
    PreviewManager& preview = BuildShopRoom();
    preview.MainMenuCamera = menuCamera;
    preview.PreviewDummy->Find<StuffHelper>()->DefaultClotheses = OwnClothes(shop.Catalogue);
}

void BuildShopRoomScene() {
    BuildShopRoom();
}

}  // namespace game::content
