/*
 * Guides the player to one item of the shop. SetTargetItem looks up where the item is sold and
 * narrows the categories to match; OnFrame then puts one moving highlight on the category, next on
 * the item, and gives way to the buy button's highlight once the item is selected.
 */
#include "ui/hud/UIHighlightsManager.h"

#include "shop/ShopManager.h"

namespace game {

void UIHighlightsManager::SetTargetItem(Ref<GameItem> item) {
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    // An empty item gives an empty place, which turns every category on below.
    target = item ? shop->GetShopItem(item->ID) : ShopPlace();
    for (const Ref<ShopCategory>& category : shop->GetShopCategores()) {
        const ItemsTypes kind = category->GameItem->Type;
        category->Object().SetOn(!target.Item || category == target.Category || kind == ItemsTypes::Bonus ||
                                 kind == ItemsTypes::Money);
        // Not while the shop shows: its open list would vanish and leave the player nothing to choose from.
        if (target.Item && !ShopManager::IsOpen()) category->Container->SetOn(false);
    }
}

void UIHighlightsManager::OnFrame() {
    // Null for no target as well as for a closed shop, so the two calls below also switch the
    // highlights off.
    const Ref<ShopManager> shop = target.Item && ShopManager::IsOpen() ? ShopManager::Instance() : nullptr;
    const bool isSelected = shop && shop->CurrentItem() == target.Item;
    ActivateBuyShopButtonsHighlights(isSelected);
    ActivateDinamicHighLight(shop && !isSelected);
    if (!shop || isSelected) return;

    const bool isListed = shop->ActiveCategory() == target.Category;
    // Before the position is read below, as scrolling can move the entry.
    if (isListed) target.Item->ScrollIntoView();
    RectTransform& next = *(isListed ? target.Item->Object() : target.Category->Object()).Find<RectTransform>();
    m_DinamicHighLights->Find<RectTransform>()->SizeDelta = next.Size();
    SetPositionDinamicHighLight(next.Object().Position());
}

}  // namespace game
