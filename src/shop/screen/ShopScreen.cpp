// The half of the ShopManager that runs the screen.

#include "shop/ShopManager.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/GameItemSkin.h"
#include "shop/preview/PreviewManager.h"
#include "shop/screen/ShopDialogPanel.h"
#include "shop/screen/ShopInfoPanel.h"
#include "vehicles/garage/GarageManager.h"

namespace game {

// False while there is no shop. The state in the hierarchy counts, so switching off a parent of
// the categories closes the shop as well.
bool ShopManager::IsOpen() {
    return instance && instance->Links.Categories->IsOnInHierarchy();
}

// Searches what is off too, since the lists of unopened categories are hidden. FindEntry and
// UpdateInfo read this map and do not search the scene.
void ShopManager::FillShopStuffDictionary() {
    for (const Ref<ShopCategory>& category : Links.Categories->FindAllBelow<ShopCategory>(Search::IncludeOff)) {
        ShopStuff.Append(category) = category->Container->FindAllBelow<ShopItem>(Search::IncludeOff);
    }
}

// The test gets the category's item first and the entry's second. The first entry that passes is
// returned with its category; without one the place is empty, which JumpTo accepts.
ShopPlace ShopManager::FindEntry(const std::function<bool(const GameItem&, const GameItem&)>& test) const {
    for (const auto& [category, entries] : ShopStuff) {
        for (const Ref<ShopItem>& entry : entries) {
            if (test(*category->GameItem, *entry->GameItem)) return {category, entry};
        }
    }
    return {};
}

ShopPlace ShopManager::GetShopItem(int id) const {
    return FindEntry([id](const GameItem&, const GameItem& item) { return item.ID == id; });
}

std::vector<Ref<ShopCategory>> ShopManager::GetShopCategores() const {
    std::vector<Ref<ShopCategory>> categories;
    for (const auto& [category, entries] : ShopStuff) categories.push_back(category);
    return categories;
}

Ref<ShopCategory> ShopManager::GetFirstCategory() const {
    return Links.Categories->FindBelow<ShopCategory>();
}

// The search is not told to include what is off, so the category's list has to be on by now;
// ChangeCategory sees to that.
Ref<ShopItem> ShopManager::GetFirstItemInCategory(const ShopCategory& category) {
    return category.Container->FindBelow<ShopItem>();
}

// Closes a dialog left from the last visit, then opens the first category, which also selects an
// item. At least one category must be on.
void ShopManager::Enable() {
    ShopOpeningEvent();
    CloseDialogPanel();
    ChangeCategory(*GetFirstCategory());
}

void ShopManager::Disable() {
    ShopCloseningEvent();
}

void ShopManager::ChangeCategory(ShopCategory& category) {
    if (activeCategory) {
        activeCategory->Container->SetOn(false);
        activeCategory->Back->Color = ShopIcons.ShopButtonOff;
    }
    // Assigned before the list comes on, because entries select themselves as they appear, and
    // SelectItem ends in UpdateInfo, which refreshes the list of activeCategory.
    activeCategory = category;
    category.Container->SetOn(true);
    category.Back->Color = ShopIcons.ShopCategoryOn;
    // Selected explicitly, as the entries that have just appeared select themselves too, and the
    // last of them would otherwise stay selected. An empty category leaves the former selection in
    // place.
    if (const Ref<ShopItem> first = GetFirstItemInCategory(category)) {
        SelectItem(*first);
        first->ScrollIntoView();
    }
}

// The category has to be opened first: that selects its first entry, and the wanted one then
// replaces it.
void ShopManager::JumpTo(const ShopPlace& place) {
    if (!place.Item) return;
    ChangeCategory(*place.Category);
    SelectItem(*place.Item);
    place.Item->ScrollIntoView();
}

void ShopManager::JumpToMoneyCategory() {
    JumpTo(FindEntry<GameItemBonus>(ItemsTypes::Money, {BonusTypes::Money}));
}

void ShopManager::SelectItem(ShopItem& entry) {
    const Ref<GameItem> item = entry.GameItem;
    // Clicking a skin again toggles it: the first click sets `selected` and previews it, the
    // second clears `selected` and skips the preview, the third previews it again. This must be
    // worked out before currentItem is overwritten below.
    const bool sameSkinAgain = selected && currentItem == &entry && item.As<GameItemSkin>();
    if (currentItem) currentItem->Back->Color = ShopIcons.ShopButtonOff;
    currentItem = entry;
    entry.Back->Color = ShopIcons.ShopItemOn;
    item->UpdateItem();

    selected = !sameSkinAgain;
    // The room loads a frame after the game does.
    if (const Ref<PreviewManager> preview = PreviewManager::Instance(); preview && selected) preview->ShowItem(entry);
    if (ShowDebug) Log::Info("item selected {}", entry.Object().Name);
    // An item that costs nothing is handed over on selection, without the buy panel. It happens
    // before UpdateInfo, so that the buttons and statuses already show the result.
    if (item->ShopVariables.price == 0 && ItemAvailableForBuy(item)) Give(item);
    UpdateInfo();
}

// Brings the buttons, the info panel and the entries in line with the current selection.
// ShopWindow also calls it when money arrives, so it has to cope with nothing being selected: the
// two buttons are hidden before the early return.
void ShopManager::UpdateInfo() {
    Links.ResetVehicleButton->SetOn(false);
    if (NextButtonMainMenu) NextButtonMainMenu->SetOn(false);
    if (!currentItem) return;

    const Ref<GameItem> item = currentItem->GameItem;
    const bool buyable = ItemAvailableForBuy(item);
    ManageBuyPanel(buyable, EnoughMoneyToBuyItem(item));
    if (!isMainMenu) ManageHeroButtons(buyable);
    if (NextButtonMainMenu) NextButtonMainMenu->SetOn(!buyable);
    Links.InfoPanelManager->ShowItemInfo(*item, BoughtAlredy(item));
    if (!activeCategory) return;
    // The whole open list is refreshed and not just the selected entry, as one purchase can change
    // which other prices the player can pay.
    for (const Ref<ShopItem>& entry : ShopStuff.At(activeCategory)) entry->ShowStatus();
}

// Needs a selected item. Clothes and the like keep the button while worn, as "Unequip". A vehicle
// in use has no such button; it gets the reset button instead, as long as the garage has no live
// copy of it.
void ShopManager::ManageHeroButtons(bool buyable) {
    const Ref<GameItem> item = currentItem->GameItem;
    const bool worn = StuffManager::Instance()->AlredyEquiped(*item);
    const bool offered = !buyable && ItemAvailableForEquip(item);
    if (item->Type != ItemsTypes::Vehicle) return ManageEquipButton(offered, worn);
    ManageEquipButton(offered && !worn, false);
    Links.ResetVehicleButton->SetOn(worn && !GarageManager::Instance()->HasLiveCopy());
}

// Needs a selected item. If the player is short of gems for a gem price, the buy button goes, the
// price takes the colour of an unavailable one, and the way to the gems shows but not the one to
// the money.
void ShopManager::ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney) {
    const GameItem& item = *currentItem->GameItem;
    const bool inGems = item.ShopVariables.gemPrice;
    Links.BuyPanel->SetOn(itemIsAvailableForBuy);
    Links.BuyButton->SetOn(enoughtMoney);
    Links.Price->SetText(std::to_string(SalePrice(item)));
    Links.Price->Color = enoughtMoney ? ShopIcons.AvailablePriceColor : ShopIcons.NotAvailablePriceColor;
    Links.PriceIcon->Sprite = inGems ? ShopIcons.Gems : ShopIcons.Money;
    if (Links.GoToGemButton) Links.GoToGemButton->SetOn(!enoughtMoney && inGems);
    if (Links.GoToMoneyButton) Links.GoToMoneyButton->SetOn(!enoughtMoney && !inGems);
}

void ShopManager::ManageEquipButton(bool interactable, bool alreadyEquiped) {
    Links.EquipIcon->Sprite = alreadyEquiped ? ShopIcons.Unequip : ShopIcons.Equip;
    Links.EquipLabel->SetText(alreadyEquiped ? "Unequip" : "Equip");
    Links.EquipButton->SetOn(interactable);
}

// The first dialog that lists the item's type is shown. If none does, nothing changes, and a
// dialog already open stays.
void ShopManager::OpenDialogPanel(GameItem& item) {
    for (const Ref<ShopDialogPanel>& dialog : Links.DialogPanelPrefabs) {
        if (std::ranges::count(dialog->DialogPanelTypes, item.Type) > 0) return ShowDialog(*dialog, item);
    }
}

void ShopManager::OpenGemsPanel() {
    ShowDialog(*BuyGemsPanel, currentItem->GameItem);
}

void ShopManager::ShowDialog(ShopDialogPanel& dialog, Ref<GameItem> item) {
    // Must come first: it clears currDialogPanel and hides the placeholder, which would undo the
    // steps below.
    CloseDialogPanel();
    currDialogPanel = dialog;
    Links.DialogPanelPlaceholder->SetOn(true);
    dialog.Object().SetOn(true);
    UpdateDialogPanel(item);
}

// Does nothing while no dialog is open, so callers need not check.
void ShopManager::UpdateDialogPanel(Ref<GameItem> item) {
    if (currDialogPanel) currDialogPanel->UpdatePanel(item);
}

void ShopManager::CloseDialogPanel() {
    if (currDialogPanel) currDialogPanel->Object().SetOn(false);
    currDialogPanel = nullptr;
    Links.DialogPanelPlaceholder->SetOn(false);
}

}  // namespace game
