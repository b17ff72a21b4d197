#pragma once

#include "engine/gui/Graphic.h"
#include "shop/items/GameItem.h"

namespace game {

/// A button of the shop's lists.
class ShopElement : public Component {
public:
    Ref<game::GameItem> GameItem;
    Ref<Image> Back;
    Ref<Image> Icon;

    virtual void OnClick() = 0;
    virtual void SetUP() { Icon->Sprite = GameItem->ShopVariables.ItemIcon; }
};

class ShopCategory : public ShopElement {
public:
    Ref<SceneObject> Container;  ///< its list

    void OnClick() override;
    void SetUP() override;
};

/// It selects itself whenever it appears.
class ShopItem : public ShopElement {
public:
    Ref<Image> SaleImage;  ///< with a text below it
    Ref<Text> PriceText;
    Ref<Image> StatusIcon;  ///< the currency, or a lock
    bool isActiveCap = false;

    void OnClick() override;
    /// Shows the price and today's sale, or that the item is locked, owned or in use.
    void ShowStatus();
    /// Moves its list so that it is seen whole.
    void ScrollIntoView();

private:
    void OnSwitchedOn() override { OnClick(); }
};

/// Where an item is listed. Both are empty for an item that is not.
struct ShopPlace {
    Ref<ShopCategory> Category;
    Ref<ShopItem> Item;
};

}  // namespace game
