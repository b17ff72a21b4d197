/*
 * Pauses the game behind a panel of slot buttons and draws each button from the state of its slot.
 * A button is redrawn whenever it is switched on, reading the holder's `WeaponSet` afresh. A press
 * either chooses the slot and closes the panel or, for a slot yet to be bought, opens the purchase
 * dialog with `UpdateImage` as its callback.
 */
#include "weapons/hud/WeaponPanel.h"

#include "core/session/GameManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/services/PlayerManager.h"
#include "shop/ShopManager.h"
#include "shop/items/GameItem.h"
#include "shop/screen/ShopDialogPanel.h"
#include "ui/hud/UIGame.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

WeaponController& Holder() {
    return *PlayerManager::Instance()->WeaponController;
}

}  // namespace

void ChooseWeaponPanel::OpenPanel() {
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    if (interactions.inVehicle || interactions.Player()->CurrentRagdoll()) return;
    Object().SetOn(true);
    UIGame::Instance->Pause();
}

void ChooseWeaponPanel::ClosePanel() {
    Object().SetOn(false);
    UIGame::Instance->Resume();
}

void UIWeaponHelper::UpdateImage() {
    if (!Button) Button = Object().Find<engine::Button>();
    if (!ButtonIcon) ButtonIcon = Object().Find<Image>();
    const WeaponSlot& slot = Holder().WeaponSet.Slots.at(RelatedSlotIndex);
    const Ref<Weapon> weapon = slot.WeaponInstance;
    // A weapon outranks the lock, which leaves three looks: armed, locked, and free but empty.
    // Only the last cannot be pressed.
    const bool locked = !weapon && !slot.Available();
    Button->Interactable = weapon || locked;
    if (ButtonIcon) ButtonIcon->Color = locked ? LockedColor : AvailavleColor;
    const TexturePtr& lockSprite = ShopManager::Instance()->ShopIcons.LockedSlotSprite;
    WeaponIcon->Sprite = weapon ? weapon->image : locked ? lockSprite : EmptySlotIcon;
    WeaponIcon->Color = locked ? LockedIconColor : Color::White;
    // A locked slot without a `LockedMark` falls back to the watermark.
    WaterMark->SetOn(!weapon && !(locked && LockedMark));
    if (LockedMark) LockedMark->SetOn(locked);
    if (WeaponName) WeaponName->SetText(weapon ? weapon->Name : "");
}

void UIWeaponHelper::OnClick() {
    const WeaponSlot& slot = Holder().WeaponSet.Slots.at(RelatedSlotIndex);
    if (!slot.Available()) {
        if (GameManager::ShowDebugs) Log::Info("{}", slot.BuyToUnlock->ShopVariables.Name);
        // Returns here, so the press that offers a slot for sale does not also choose it.
        return WeaponDialogPanel::BuyWeaponSlot(slot.BuyToUnlock, {this, &UIWeaponHelper::UpdateImage});
    }
    Holder().ChooseSlot(RelatedSlotIndex);
    WeaponManager::Instance()->CloseWeaponPanel();
}

}  // namespace game
