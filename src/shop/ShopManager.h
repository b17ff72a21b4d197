#pragma once

#include "core/util/OrderedMap.h"
#include "shop/items/GameItems.h"
#include "shop/screen/ShopElement.h"
#include "shop/screen/ShopLinks.h"

namespace game {

/// Starts the catalogue and the equipment, sells and gives items, remembers what is owned, and runs the shop's screen.
/// The menu and the game each have one.
class ShopManager : public Component {
public:
    /// Empty in a scene without a shop.
    static Ref<ShopManager> Instance() { return FindInstance(instance); }
    /// Whether the screen is showing.
    static bool IsOpen();

    bool isMainMenu = false;  ///< there is no hero to equip, and no quest to tell
    bool ShowDebug = false;
    ShopLinks Links;
    game::ShopIcons ShopIcons;
    Ref<ShopDialogPanel> BuyGemsPanel;
    Ref<SceneObject> NextButtonMainMenu;  ///< optional

    Event<> ShopOpeningEvent;
    Event<> ShopCloseningEvent;

    /// Runs when the component wakes; only the first call counts.
    void Init();

    // Buying, giving and equipping. An empty item means the selected one.

    /// Checks nothing: ask `ItemAvailableForBuy` and `EnoughMoneyToBuyItem` first.
    void Buy(Ref<GameItem> item = {});
    /// Records it as owned, and puts it on where that needs no question.
    void Give(Ref<GameItem> item, bool onBuy = false);
    void Equip(Ref<GameItem> item = {}, bool equipOnly = false);

    bool BoughtAlredy(Ref<GameItem> item) const;
    bool BoughtAlredy(int id) const;
    bool ItemAvailableForBuy(Ref<GameItem> item) const;
    bool EnoughMoneyToBuyItem(Ref<GameItem> item) const;
    bool ItemAvailableForEquip(Ref<GameItem> item) const;
    /// Today's, in the item's currency.
    static int SalePrice(const GameItem& item);

    // The bought items: amounts by identity, in one store for each currency. Ammunition's amount is its stock.

    int GetBIValue(int id, bool inGems = false);
    int AmountOwned(const GameItem& item) { return GetBIValue(item.ID, item.ShopVariables.gemPrice); }
    /// In the money store.
    void SetBIValue(int id, int value);
    void DeleteFromBI(int id, bool fromGems = false);
    static void SaveBI();
    static void LoadBI();
    /// Only what is stored: the amounts in memory stay until `LoadBI`.
    static void ClearBI(bool coinsOnly = false);
    void SavePlayerInfo() const;

    // screen/ShopScreen.cpp

    /// The first listed item of class `T` that matches the key, among the categories of a kind; may be empty.
    template <class T>
    Ref<T> GetShopItemByType(ItemsTypes itemType, const ItemKey& parametrs) const {
        const ShopPlace place = FindEntry<T>(itemType, parametrs);
        return place.Item ? place.Item->GameItem.template As<T>() : nullptr;
    }
    /// The same item's entry and category.
    template <class T>
    ShopPlace FindEntry(ItemsTypes itemType, const ItemKey& parametrs) const {
        return FindEntry([&](const GameItem& category, const GameItem& item) {
            return category.Type == itemType && dynamic_cast<const T*>(&item) && item.SameParametrWithOther(parametrs);
        });
    }
    ShopPlace GetShopItem(int id) const;
    std::vector<Ref<ShopCategory>> GetShopCategores() const;
    Ref<ShopCategory> GetFirstCategory() const;
    static Ref<ShopItem> GetFirstItemInCategory(const ShopCategory& category);
    Ref<ShopCategory> ActiveCategory() const { return activeCategory; }
    Ref<ShopItem> CurrentItem() const { return currentItem; }

    /// The screen has opened, and closed.
    void Enable();
    void Disable();
    void ChangeCategory(ShopCategory& category);
    void SelectItem(ShopItem& item);
    /// Changes to the category and selects the entry; nothing for an empty place.
    void JumpTo(const ShopPlace& place);
    void JumpToMoneyCategory();
    /// Refreshes the buttons and the info panel for the selected entry.
    void UpdateInfo();

    /// Shows the slot chooser for the item's kind, if there is one.
    void OpenDialogPanel(GameItem& item);
    void UpdateDialogPanel(Ref<GameItem> item = {});
    void CloseDialogPanel();
    void OpenGemsPanel();
    void CloseGemsPanel() { CloseDialogPanel(); }

private:
    using Store = OrderedMap<int, int>;

    void OnCreate() override { Init(); }
    static Store& StoreOf(bool gems) { return gems ? *BoughtItemsGems : *BoughtItemsCoins; }

    void FillShopStuffDictionary();
    ShopPlace FindEntry(const std::function<bool(const GameItem& category, const GameItem& item)>& test) const;
    void ManageBuyPanel(bool itemIsAvailableForBuy, bool enoughtMoney);
    void ManageEquipButton(bool interactable, bool alreadyEquiped);
    void ManageHeroButtons(bool buyable);
    void ShowDialog(ShopDialogPanel& dialog, Ref<GameItem> item);

    static inline Ref<ShopManager> instance;
    static inline PerRun<Store> BoughtItemsCoins;
    static inline PerRun<Store> BoughtItemsGems;

    OrderedMap<Ref<ShopCategory>, std::vector<Ref<ShopItem>>> ShopStuff;
    Ref<ShopCategory> activeCategory;
    Ref<ShopItem> currentItem;
    Ref<ShopDialogPanel> currDialogPanel;
    bool selected = false;  ///< the last selection was shown in the preview
    bool inited = false;
};

}  // namespace game
