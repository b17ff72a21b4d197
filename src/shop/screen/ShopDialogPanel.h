#pragma once

#include "engine/gui/Widgets.h"
#include "shop/equipment/SkinSlot.h"
#include "shop/items/GameItem.h"

namespace game {

class ShopDialogPanel;
struct WeaponSlot;

/// One slot's button in a chooser.
class DialogSlotHelper : public Component {
public:
    Ref<ShopDialogPanel> DialogPanel;
    int SlotIndex = 0;
    bool BuyFirst = false;  ///< it is locked
    Ref<engine::Button> Button;
    Ref<Image> ButtonIcon;     ///< its face
    Ref<Image> ItemIcon;       ///< what it holds; optional
    TexturePtr EmptySlotIcon;  ///< on an empty slot that can take the item
    Color AvailavleColor, NotAvailavleColor, HighlightedColor;
    Color LockedColor;      ///< of one that can be pressed only to buy it, so that it does not look free
    Color LockedIconColor;  ///< of its lock

    void OnClick();
    void UpdateSlot(bool isAvailable, TexturePtr sprite, bool highlighted);
};

class DialogWeaponSlotHelper : public DialogSlotHelper {
public:
    /// Of the default hero.
    const WeaponSlot& RelatedSlot() const;
};

class DialogSuperpowerSlotHelper : public DialogSlotHelper {
public:
    bool Active = false;
};

class DialogSkinSlotHelper : public DialogSlotHelper {
public:
    SkinSlot SlotType = SkinSlot::Head;
};

class DialogBuyGemsSlotHelper : public DialogSlotHelper {
public:
    bool ForFree = false;
};

/// Lets the player pick the slot for an item.
class ShopDialogPanel : public Component {
public:
    std::vector<ItemsTypes> DialogPanelTypes;  ///< the kinds that it serves
    std::vector<Ref<DialogSlotHelper>> DialogHelpers;

    /// An empty item keeps the present one.
    void UpdatePanel(Ref<GameItem> item = {});
    void Deinit();

    virtual void ProceedSlot(DialogSlotHelper&) {}
    virtual void BuySlot(DialogSlotHelper&) {}

protected:
    Ref<GameItem> currItem;

private:
    virtual bool CheckAvailable(DialogSlotHelper&) { return true; }
    virtual bool CheckHighlighted(DialogSlotHelper&) { return false; }
    virtual TexturePtr GetImage(DialogSlotHelper&) { return nullptr; }
};

class WeaponDialogPanel : public ShopDialogPanel {
public:
    /// Asks whether to buy the item that unlocks a slot.
    static void BuyWeaponSlot(Ref<GameItem> weaponSlot, Listener<> additionalAction = nullptr);

    void ProceedSlot(DialogSlotHelper& button) override;
    void BuySlot(DialogSlotHelper& button) override;

private:
    bool CheckAvailable(DialogSlotHelper& button) override;
    TexturePtr GetImage(DialogSlotHelper& button) override;
};

class SuperPowerDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& button) override;

private:
    bool CheckAvailable(DialogSlotHelper& button) override;
    TexturePtr GetImage(DialogSlotHelper& button) override;
};

/// Only shows what is worn.
class SkinDialogPanel : public ShopDialogPanel {
    bool CheckAvailable(DialogSlotHelper&) override { return false; }
    TexturePtr GetImage(DialogSlotHelper& button) override;
};

class BuyGemsDialogPanel : public ShopDialogPanel {
public:
    void ProceedSlot(DialogSlotHelper& button) override;
};

}  // namespace game
