/*
 * Paints a row of slot buttons for one item and sends each press back to the panel. UpdatePanel
 * asks the panel's overrides whether a slot takes the item and which picture it shows, and the
 * button then colours itself. A press leads to BuySlot while the slot is locked and otherwise to
 * ProceedSlot, which for weapons and abilities equips the item and closes the panel.
 */
#include "shop/screen/ShopDialogPanel.h"

#include "player/services/PlayerManager.h"
#include "services/offers/HelpfullAdsManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/equipment/StuffManager.h"
#include "ui/panels/UniversalYesNoPanel.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

// The cast is to a reference and throws on another kind of button, so a panel's DialogHelpers must
// all be of the kind that it expects. The same holds for the other panels' casts.
const WeaponSlot& SlotOf(DialogSlotHelper& button) {
    return dynamic_cast<DialogWeaponSlotHelper&>(button).RelatedSlot();
}

bool IsActiveSlot(DialogSlotHelper& button) {
    return dynamic_cast<DialogSuperpowerSlotHelper&>(button).Active;
}

TexturePtr IconOf(Ref<GameItem> item) {
    return item ? item->ShopVariables.ItemIcon : nullptr;
}

}  // namespace

void DialogSlotHelper::OnClick() {
    BuyFirst ? DialogPanel->BuySlot(*this) : DialogPanel->ProceedSlot(*this);
}

void DialogSlotHelper::UpdateSlot(bool isAvailable, TexturePtr sprite, bool highlighted) {
    Button->Interactable = isAvailable;
    const Color available = BuyFirst ? LockedColor : AvailavleColor;
    // Highlighting wins over everything, then comes whether the slot takes the item. A locked slot
    // that fits can be pressed and gets LockedColor; a locked one that does not fit looks like any
    // other unavailable slot.
    ButtonIcon->Color = highlighted ? HighlightedColor : isAvailable ? available : NotAvailavleColor;
    if (!ItemIcon) return;
    // The mark of an empty slot asks to be pressed, so one that cannot take the item shows none.
    ItemIcon->Sprite = sprite ? sprite : isAvailable ? EmptySlotIcon : nullptr;
    ItemIcon->Color = BuyFirst ? LockedIconColor : Color::White;
    // An image without a sprite is switched off rather than drawn blank.
    ItemIcon->Object().SetOn(ItemIcon->Sprite != nullptr);
}

const WeaponSlot& DialogWeaponSlotHelper::RelatedSlot() const {
    return PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots.at(SlotIndex);
}

void ShopDialogPanel::UpdatePanel(Ref<GameItem> item) {
    if (item) currItem = item;
    for (const Ref<DialogSlotHelper>& button : DialogHelpers) {
        const bool isAvailable = CheckAvailable(*button);  // first, since it finds out whether the slot is locked
        button->UpdateSlot(isAvailable, GetImage(*button), CheckHighlighted(*button));
    }
}

void ShopDialogPanel::Deinit() {
    ShopManager::Instance()->CloseDialogPanel();
}

bool WeaponDialogPanel::CheckAvailable(DialogSlotHelper& button) {
    const Ref<GameItemWeapon> item = currItem.As<GameItemWeapon>();
    if (!item) return false;
    const WeaponSlot& slot = SlotOf(button);
    // Noted before the kinds are compared, so that a slot of the wrong kind still shows its lock
    // in GetImage.
    button.BuyFirst = !slot.Available();
    // A universal slot takes any weapon, the others only weapons whose target slot is of their own
    // type.
    return slot.WeaponSlotType == WeaponSlotTypes::Universal ||
           slot.WeaponSlotType == WeaponController::GetTargetSlot(*item->Weapon);
}

TexturePtr WeaponDialogPanel::GetImage(DialogSlotHelper& button) {
    if (button.BuyFirst) return ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    const TemplateOf<Weapon>& held = SlotOf(button).WeaponPrefab;
    // Null for an empty slot, which UpdateSlot turns into the empty mark if the weapon fits there.
    return held ? held->image : nullptr;
}

void WeaponDialogPanel::ProceedSlot(DialogSlotHelper& button) {
    StuffManager::Instance()->EquipWeapon(currItem.As<GameItemWeapon>(), button.SlotIndex);
    Deinit();
}

void WeaponDialogPanel::BuySlot(DialogSlotHelper& button) {
    BuyWeaponSlot(SlotOf(button).BuyToUnlock);
}

void WeaponDialogPanel::BuyWeaponSlot(Ref<GameItem> weaponSlot, Listener<> additionalAction) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    const ShopVariables& terms = weaponSlot->ShopVariables;
    // Captures by value, since it runs when the player agrees, which may be after this function
    // has returned.
    const auto buy = [=] {
        shop->Buy(weaponSlot);
        // Repaints the buttons after the purchase, so that CheckAvailable looks at the lock again.
        shop->UpdateDialogPanel();
        additionalAction();
    };
    UniversalYesNoPanel::Instance->DisplayOffer(
        "Buy slot?", fmt::format("Do you realy want to buy this slotttttt{} for {} gems?", terms.Name, terms.price),
        buy, {}, !shop->ItemAvailableForBuy(weaponSlot) || !shop->EnoughMoneyToBuyItem(weaponSlot));
}

bool SuperPowerDialogPanel::CheckAvailable(DialogSlotHelper& button) {
    const Ref<GameItemAbility> ability = currItem.As<GameItemAbility>();
    // Active abilities fit only active slots and passive ones only passive slots. Any other item,
    // or none, disables every button.
    return ability && ability->IsActive == IsActiveSlot(button);
}

TexturePtr SuperPowerDialogPanel::GetImage(DialogSlotHelper& button) {
    // Active and passive slots are separate lists, each with its own indices, so two buttons may
    // share a SlotIndex and differ in Active.
    return IconOf(PlayerAbilityManager::Slots(IsActiveSlot(button))[button.SlotIndex]);
}

void SuperPowerDialogPanel::ProceedSlot(DialogSlotHelper& button) {
    // CheckAvailable enables buttons only for an ability, which is why the cast is not tested.
    StuffManager::Instance()->EquipAbility(*currItem.As<GameItemAbility>(), button.SlotIndex);
    ShopManager::Instance()->UpdateInfo();
    Deinit();
}

TexturePtr SkinDialogPanel::GetImage(DialogSlotHelper& button) {
    return IconOf(StuffManager::ItemInSkinSlot(dynamic_cast<DialogSkinSlotHelper&>(button).SlotType));
}

void BuyGemsDialogPanel::ProceedSlot(DialogSlotHelper& button) {
    if (!dynamic_cast<DialogBuyGemsSlotHelper&>(button).ForFree) return;
    HelpfullAdsManager::Instance()->OfferAssistance(HelpfullAdsType::FreeGems);
    // Greys the button at once, so that the offer is not asked for twice in a row. The next
    // UpdatePanel enables it again, since this panel keeps the default CheckAvailable.
    button.UpdateSlot(false, nullptr, false);
}

}  // namespace game
