#pragma once

#include "core/Game.h"
#include "engine/gui/Graphic.h"

namespace game {

class ShopDialogPanel;
class ShopInfoPanelManager;

/// The parts of the shop's screen.
struct ShopLinks {
    Ref<SceneObject> Categories;  ///< holds the category buttons; the shop is open while it shows
    Ref<SceneObject> Elements;    ///< holds a list for each category
    Ref<ShopInfoPanelManager> InfoPanelManager;
    Ref<SceneObject> BuyPanel;
    Ref<Image> PriceIcon;
    Ref<Text> Price;
    Ref<SceneObject> BuyButton;
    Ref<SceneObject> GoToMoneyButton;  ///< optional, as is the next
    Ref<SceneObject> GoToGemButton;
    Ref<SceneObject> EquipButton;
    Ref<Image> EquipIcon;
    Ref<Text> EquipLabel;
    Ref<SceneObject> ResetVehicleButton;
    Ref<SceneObject> DialogPanelPlaceholder;
    std::vector<Ref<ShopDialogPanel>> DialogPanelPrefabs;
    Ref<Image> Background;  ///< a veil over the preview
};

struct ShopIcons {
    TexturePtr Money, Gems, Equip, Unequip, LockedSlotSprite, Owned;
    /// The faces of entries: at rest, of the open category, and of the selected item.
    Color ShopButtonOff, ShopCategoryOn, ShopItemOn;
    Color AvailablePriceColor, NotAvailablePriceColor, EquippedColor;
};

}  // namespace game
