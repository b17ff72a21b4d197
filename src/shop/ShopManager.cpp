/*
 * Takes a purchase from price to ownership: payment, the recorded amount, equipping where the
 * rules allow, and saving. Coin and gem purchases have separate stores, chosen by the item's
 * gemPrice and each saved as two parallel arrays. Init loads these before it starts the other
 * managers. Buy checks neither funds nor availability, so callers must ask EnoughMoneyToBuyItem
 * and ItemAvailableForBuy first.
 */
#include "shop/ShopManager.h"

#include "core/profile/BaseProfile.h"
#include "engine/scene/Scenes.h"
#include "player/progress/PlayerInfoManager.h"
#include "quests/GameEventManager.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/equipment/StuffManager.h"
#include "shop/items/ItemsManager.h"
#include "shop/sales/SalesManager.h"
#include "shop/screen/ShopInfoPanel.h"

namespace game {
namespace {

// The values of the gems flag, coins first, for loops that handle both stores.
constexpr bool Currencies[] = {false, true};

std::string KeysName(bool gems) {
    return gems ? "GemsBoughtItemsKeys" : "BoughtItemsKeys";
}

std::string ValuesName(bool gems) {
    return gems ? "GemsBoughtItemsValues" : "BoughtItemsValues";
}

// The kinds that can take effect in the main menu, where there is no hero to equip.
bool AppliesWithoutHero(const GameItem& item) {
    return item.Type == ItemsTypes::Bonus || item.Type == ItemsTypes::Money || item.Type == ItemsTypes::Pack;
}

}  // namespace

void ShopManager::Init() {
    if (inited) return;
    instance = this;
    if (!isMainMenu) Scenes::Add("ShopRoom");
    LoadBI();  // first, since a weapon goes only into a slot that is known to be bought
    ItemsManager::Instance()->Init();
    StuffManager::Instance()->Init();
    PlayerAbilityManager::LoadAbilities();
    if (!isMainMenu) PlayerAbilityManager::EnableEbilities();
    Links.InfoPanelManager->Init();
    SalesManager::Instance()->Init();
    // Until this is set, GetBIValue reloads the stores from the profile on each call.
    inited = true;
    FillShopStuffDictionary();
}

int ShopManager::SalePrice(const GameItem& item) {
    const auto price = static_cast<float>(item.ShopVariables.price);
    // The sale is a percentage and fractions are dropped: a price of 99 with a sale of 50 gives 99
    // - 49.5 = 49.5, so 49.
    return TruncateToInt(price + SalesManager::GetSale(item.ID) / -100.f * price);
}

void ShopManager::Buy(Ref<GameItem> item) {
    // No item means the one currently selected.
    if (!item) item = currentItem->GameItem;
    if (ShowDebug) Log::Info("try buy item {}", item->Object().Name);
    const int price = SalePrice(*item);
    if (item->ShopVariables.gemPrice) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - price);
    } else {
        PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - price);
        PlayerInfoManager::Instance->AddSpendMoney(-price);  // the total runs below zero; its reader drops the sign
    }
    // The main menu raises no shop events.
    if (!isMainMenu) {
        GameEventManager::Events().GetShopEvent();
        GameEventManager::Events().BuyItemEvent(*item);
    }
    Give(item, !isMainMenu);
}

void ShopManager::Give(Ref<GameItem> item, bool onBuy) {
    const ShopVariables& terms = item->ShopVariables;
    if (terms.MaxAmount == 1 && BoughtAlredy(item)) return;
    // Refers to the stored entry itself, so the assignment changes the store. The sum is taken in
    // 64 bits: 2147483647 plus 5 is cut back to 2147483647 instead of overflowing.
    int& amount = StoreOf(terms.gemPrice)[item->ID];
    // A damaged profile may hold the most there can be: it stays full.
    amount =
        static_cast<int>(std::min<int64_t>(int64_t{amount} + terms.PerStackAmount, std::numeric_limits<int>::max()));

    // In the menu an item must be both InstantEquip and of a kind that needs no hero; in the game
    // InstantEquip or StuffManager's consent is enough.
    const bool applyNow = isMainMenu ? terms.InstantEquip && AppliesWithoutHero(*item)
                                     : terms.InstantEquip || StuffManager::Instance()->CanEquipInstantly(*item, onBuy);
    if (applyNow) Equip(item, true);
    item->OnBuy();
    SavePlayerInfo();
    UpdateInfo();
}

void ShopManager::Equip(Ref<GameItem> item, bool equipOnly) {
    StuffManager::Instance()->EquipItem(item ? item : currentItem->GameItem, equipOnly);
    UpdateInfo();
}

bool ShopManager::BoughtAlredy(Ref<GameItem> item) const {
    // Having an entry is what counts, not its amount: an item with 0 left is still owned.
    return item && StoreOf(item->ShopVariables.gemPrice).Contains(item->ID);
}

bool ShopManager::BoughtAlredy(int id) const {
    return BoughtAlredy(ItemsManager::Instance()->GetItem(id));
}

bool ShopManager::ItemAvailableForBuy(Ref<GameItem> item) const {
    const ShopVariables& terms = item->ShopVariables;
    // An owned item skips the level and VIP checks, which guard only the first purchase.
    if (const int* owned = StoreOf(terms.gemPrice).Find(item->ID)) {
        const bool hasRoom = terms.MaxAmount > 1 && *owned + terms.PerStackAmount < terms.MaxAmount;
        // A MaxAmount of 0 sets no limit, and 1 rules out a second purchase.
        return (terms.MaxAmount == 0 || hasRoom) && item->CanBeBought();
    }
    return terms.playerLvl <= PlayerInfoManager::Level() && terms.VipLvl <= PlayerInfoManager::VipLevel() &&
           item->CanBeBought();
}

bool ShopManager::EnoughMoneyToBuyItem(Ref<GameItem> item) const {
    // Compares with the same sale price that Buy takes.
    return (item->ShopVariables.gemPrice ? PlayerInfoManager::Gems() : PlayerInfoManager::Money()) >= SalePrice(*item);
}

bool ShopManager::ItemAvailableForEquip(Ref<GameItem> item) const {
    // InstantEquip items are left out, since they are applied when given.
    return BoughtAlredy(item) && !item->ShopVariables.InstantEquip && item->CanBeEquiped();
}

int ShopManager::GetBIValue(int id, bool inGems) {
    // Lets amounts be read before Init has run.
    if (!inited) LoadBI();
    const int* amount = StoreOf(inGems).Find(id);
    return amount ? *amount : 0;
}

void ShopManager::SetBIValue(int id, int value) {
    // Reaches the coin store only and replaces the amount rather than adding to it.
    StoreOf(false)[id] = value;
    SaveBI();
}

void ShopManager::DeleteFromBI(int id, bool fromGems) {
    StoreOf(fromGems).Remove(id);
    SaveBI();
}

void ShopManager::SaveBI() {
    for (const bool gems : Currencies) {
        // The same position in both lists belongs to one item: ids 7, 12 with amounts 1, 30 mean
        // 30 of item 12.
        std::vector<int> ids, amounts;
        for (const auto& [id, amount] : StoreOf(gems)) {
            ids.push_back(id);
            amounts.push_back(amount);
        }
        BaseProfile::StoreArray(ids, KeysName(gems));
        BaseProfile::StoreArray(amounts, ValuesName(gems));
    }
}

void ShopManager::LoadBI() {
    for (const bool gems : Currencies) {
        // A damaged element costs its own entry only: an item whose identity is lost cannot be told, and one that
        // has lost its amount is still owned.
        const auto ids = BaseProfile::ResolveArray<std::optional<int>>(KeysName(gems));
        auto amounts = BaseProfile::ResolveArray<std::optional<int>>(ValuesName(gems));
        // Makes the lists equally long, so the loop can index both: ids 7, 12, 15 with amounts 1,
        // 30 leave item 15 without an amount, and it counts as 1.
        amounts.resize(ids.size());
        // Loading can happen more than once, so old entries must not survive it.
        StoreOf(gems).clear();
        for (size_t i = 0; i < ids.size(); ++i) {
            if (ids[i]) StoreOf(gems)[*ids[i]] = amounts[i].value_or(1);
        }
    }
}

void ShopManager::ClearBI(bool coinsOnly) {
    // Touches the profile only: the stores in memory keep their entries, and the next SaveBI
    // writes them back.
    BaseProfile::ClearArray(KeysName(false));
    if (!coinsOnly) BaseProfile::ClearArray(KeysName(true));
}

void ShopManager::SavePlayerInfo() const {
    if (ShowDebug) Log::Info("Saving player info");
    SaveBI();
}

}  // namespace game
