/*
 * Builds the weapon panel, the weapon card, the attack icons and the combo meter, and hands their
 * parts to the components that run them. BuildWeaponScreens needs a scene that already holds those
 * components and the canvas paths named here. It makes the panel first, because the card's button
 * opens it, and the card before the attack icons, which copy its picture. From then on two small
 * components keep the layout and the icons in step each frame, while clicks and keys go straight
 * to the panel and the holder.
 */
#include "content/screens/KeyTable.h"
#include "content/screens/Ui.h"
#include "content/weapons/Weapons.h"
#include "weapons/combos/ComboManager.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/hud/WeaponPanel.h"

namespace game::content {
namespace {

/// Nothing is on yet while the scene is being built.
template <class T>
T& Built() {
    // The result is used at once, so the scene must already contain a T, switched on or not.
    return *SceneObject::FindInScene<T>(Search::IncludeOff);
}

/// Shows the button that buys ammunition with the count, and otherwise gives the icon the whole card.
class WeaponCard : public Component {
public:
    Ref<WeaponController> Holder;
    Ref<SceneObject> BuyButton;

private:
    void OnLateFrame() override {
        // The holder's count decides the layout: while it is enabled, the icon has the same insets
        // as in AddWeaponButton and leaves the bottom strip to the number.
        const bool showsAmmo = Holder->AmmoText->IsEnabled();
        BuyButton->SetOn(showsAmmo);
        Ui::Put(Holder->WeaponImage->Object(), Ui::Fill(14, showsAmmo ? 48 : 24, 14, showsAmmo ? 10 : 18));
    }
};

/// On an attack button: shows what the hero attacks with, as the weapon card does, so that a baton in hand is not
/// drawn as a fist.
class AttackIcon : public Component {
public:
    Ref<Image> Card;  ///< the weapon card's icon, which the holder keeps up to date

private:
    void OnLateFrame() override {
        Image& icon = *Object().Find<Image>();
        // While the card has no picture the button keeps its last one, and it is written only when
        // it differs.
        if (Card->Sprite && icon.Sprite != Card->Sprite) icon.Sprite = Card->Sprite;
    }
};

void ShowWeaponOnAttackButtons(Image& card) {
    for (const char* panel : {"OnGroundControls", "InAirControls"}) {
        SceneObject& icon = Ui::Find(fmt::format("Canvas/Game/Controls/Character/{}/Fire/Icon", panel));
        icon.Find<Image>()->PreserveAspect = true;
        icon.Add<AttackIcon>().Card = card;
    }
}

void AddSlotButton(SceneObject& grid, int index, WeaponSlotTypes type) {
    Button& button = Ui::BlankButton(grid, fmt::format("WeaponSlot{}", index), Ui::Sized(0));
    SceneObject& tile = button.Object();
    Ui::Label(tile, SlotTitle(type), Ui::TopStrip(34, 12, 20), Ui::Note.OfSize(24), Anchor::Left);

    UIWeaponHelper& slot = tile.Add<UIWeaponHelper>();
    // Ties the tile to the entry at the same index in the weapon set.
    slot.RelatedSlotIndex = index;
    slot.WeaponIcon = Ui::Picture(tile, "Icon", Ui::Fill(28, 64, 28, 52), nullptr);
    slot.WeaponIcon->PreserveAspect = true;
    slot.EmptySlotIcon = Icon("minus");
    // The name and the two hints below share one strip and would overlap if shown together.
    slot.WeaponName = Ui::Label(tile, "", Ui::BottomStrip(42, 14, 12), Ui::Heading.OfSize(32));
    slot.WaterMark = Ui::Label(tile, "See the shop", Ui::BottomStrip(42, 14, 12), Ui::Note).Object();
    slot.ButtonIcon = button.GetImage();
    // Read from the button as built, so it must follow the line that sets ButtonIcon.
    slot.AvailavleColor = slot.ButtonIcon->Color;
    slot.LockedColor = Theme::Locked;
    slot.LockedIconColor = Theme::Gem;
    slot.LockedMark =
        Ui::Label(tile, "Unlock with gems", Ui::BottomStrip(42, 14, 12), Ui::Note.In(Theme::Gem)).Object();
    button.Clicked.Add(&slot, &UIWeaponHelper::OnClick);
}

ChooseWeaponPanel& AddSlotPanel(const WeaponSet& set) {
    constexpr Vec2 Tile(300, 226);
    // Room for four columns and two rows, eight slots in all, plus the frame. A larger set needs a
    // larger sheet.
    const Vec2 size(4 * (Tile.x + Theme::Gap) + 72, 2 * (Tile.y + Theme::Gap) + 170);
    const Ui::Sheet sheet = Ui::Dialog(Ui::Find("Canvas"), "WeaponPanel", "WEAPONS", size);
    ChooseWeaponPanel& panel = sheet.Panel.Object().Add<ChooseWeaponPanel>();
    sheet.Close.Clicked.Add(&panel, &ChooseWeaponPanel::ClosePanel);
    // The card's button is bound to the same action, so one key serves for opening and closing.
    BindKey(sheet.Close, "Weapons");
    SceneObject& grid = Ui::Grid(sheet.Body, "Slots", Ui::Fill(), Tile);
    for (int i = 0; i < std::ssize(set.Slots); ++i) AddSlotButton(grid, i, set.Slots[i].WeaponSlotType);
    return panel;
}

void AddWeaponButton(WeaponController& holder, ChooseWeaponPanel& panel) {
    SceneObject& place = Ui::Find("Canvas/Game/Main/Weapon");
    Image& glass = Ui::Box(place, "Weapons", Ui::At(Anchor::TopRight, {}, {206, 130}), Theme::Plate);
    glass.BlocksPointer = true;
    SceneObject& card = glass.Object();
    holder.WeaponImage = Ui::Picture(card, "Icon", Ui::Fill(14, 48, 14, 10), nullptr);
    holder.WeaponImage->PreserveAspect = true;
    holder.AmmoText = Ui::Label(card, "", Ui::BottomStrip(36, 14, 10), Ui::Hud.OfSize(30));
    Button& open = card.Add<Button>();
    open.Clicked.Add(&panel, &ChooseWeaponPanel::OpenPanel);
    BindKey(open, "Weapons");

    Button& buy = Ui::HudButton(place, "BuyAmmo", "ammo", Ui::At(Anchor::TopLeft, {-16, -22}, Vec2(80)));
    buy.Clicked.Add(&holder, &WeaponController::TrytoBuyAmmo);
    BindKey(buy, "BuyAmmo");
    // Sits on the parent and not on the buy button, which it switches off and must be able to
    // switch on again.
    WeaponCard& layout = place.Add<WeaponCard>();
    layout.Holder = holder;
    layout.BuyButton = buy.Object();
}

void AddComboMeter(ComboManager& combos) {
    SceneObject& meter =
        Ui::Element(Ui::Find("Canvas/Game/Main"), "Combo", Ui::At(Anchor::TopRight, {-Theme::Margin, -440}, {600, 80}));
    combos.ComboPanel = meter;
    combos.ComboMeterText =
        Ui::Label(meter, "", Ui::TopStrip(62), {46, Typeface::Title, Theme::Accent, true}, Anchor::Right);
    combos.ComboMeterSlider = Ui::Bar(meter, "TimeLeft", Ui::At(Anchor::BottomRight, {}, {400, 14}), Theme::Accent);
}

}  // namespace

std::string SlotTitle(WeaponSlotTypes type) {
    constexpr const char* Titles[] = {"BARE HANDS", "MELEE", "SIDEARM", "MAIN", "HEAVY", "ANY"};
    // The enum starts at -1, so -1 gives "BARE HANDS" and 4 gives "ANY". Titles must keep the
    // enum's order and cover each value, since the index is not checked.
    return Titles[static_cast<int>(type) + 1];
}

void BuildWeaponScreens() {
    WeaponController& holder = Built<WeaponController>();
    ChooseWeaponPanel& panel = AddSlotPanel(holder.WeaponSet);
    Built<WeaponManager>().chooseWeaponPanel = panel.Object();
    AddWeaponButton(holder, panel);
    // Needs the picture that AddWeaponButton has just given the holder.
    ShowWeaponOnAttackButtons(*holder.WeaponImage);
    AddComboMeter(Built<ComboManager>());
}

}  // namespace game::content
