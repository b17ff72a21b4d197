/*
 * Passes clicks on the shop's category and item buttons to ShopManager, which holds the selection,
 * and draws the state of an item's entry. ShopManager calls back: ShowStatus on the entries of the
 * open category when its screen is updated, ScrollIntoView after a jump or a change of category.
 * ShowStatus settles on the first that fits of locked, for sale, in use and owned.
 */
#include "shop/screen/ShopElement.h"

#include "engine/gui/Widgets.h"
#include "shop/ShopManager.h"
#include "shop/equipment/StuffManager.h"
#include "shop/sales/SalesManager.h"
#include "shop/screen/ShopInfoPanel.h"

namespace game {

void ShopCategory::OnClick() {
    ShopManager::Instance()->ChangeCategory(*this);
}

// The list starts hidden; ShopManager::ChangeCategory switches it on when the category is opened.
void ShopCategory::SetUP() {
    ShopElement::SetUP();
    Container->SetOn(false);
}

void ShopItem::OnClick() {
    // Set ahead of SelectItem, which updates the item, its preview and the panels at once.
    StuffManager::isActiveCap = isActiveCap;
    ShopManager::Instance()->SelectItem(*this);
}

void ShopItem::ShowStatus() {
    const ShopManager& shop = *ShopManager::Instance();
    const ShopIcons& icons = shop.ShopIcons;
    const ShopVariables& terms = GameItem->ShopVariables;
    const auto show = [this](TexturePtr icon, std::string text, Color color, bool tintIcon) {
        StatusIcon->Sprite = std::move(icon);
        StatusIcon->Color = tintIcon ? color : Color::White;
        PriceText->SetText(std::move(text));
        PriceText->Color = color;
    };

    const bool owned = shop.BoughtAlredy(GameItem);
    // Owning comes before the requirements: an item bought earlier is not shown as locked, even if
    // it asks for level 10 and the player has 5.
    const std::string lock = owned ? "" : UnmetRequirement(terms);
    // A locked item counts as for sale too, so its discount badge still shows.
    const bool forSale = !lock.empty() || shop.ItemAvailableForBuy(GameItem);
    if (!lock.empty()) {
        show(icons.LockedSlotSprite, lock, icons.NotAvailablePriceColor, true);
    } else if (forSale) {
        show(terms.gemPrice ? icons.Gems : icons.Money, std::to_string(ShopManager::SalePrice(*GameItem)),
             shop.EnoughMoneyToBuyItem(GameItem) ? icons.AvailablePriceColor : icons.NotAvailablePriceColor, false);
    } else if (StuffManager::Instance()->AlredyEquiped(*GameItem)) {
        show(icons.Owned, "In use", icons.EquippedColor, true);
    } else {
        show(icons.Owned, "Owned", icons.AvailablePriceColor, true);
    }

    const float sale = SalesManager::GetSale(GameItem->ID);
    // Only over a discount there is: a badge on every entry would promise sales that do not exist.
    SaleImage->Object().SetOn(forSale && sale > 0);
    SaleImage->Object().FindBelow<Text>()->SetText(fmt::format("-{}%", sale));
}

void ShopItem::ScrollIntoView() {
    ScrollView& list = *Object().FindAbove<ScrollView>(Search::IncludeOff);
    // Of five entries the last has index 4, so the third, with index 2, scrolls to 2 / 4 = 0.5. A
    // lone entry would divide by zero and gets 0.
    const int last = list.Content->Object().ChildCount() - 1;
    // At the share of the way at which it stands in the list, an entry is always inside the window.
    list.SetProgress(last > 0 ? static_cast<float>(Object().SiblingIndex()) / static_cast<float>(last) : 0);
}

}  // namespace game
