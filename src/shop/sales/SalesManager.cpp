#include "shop/sales/SalesManager.h"

#include "core/profile/BaseProfile.h"
#include "core/profile/TimeManager.h"
#include "shop/ShopManager.h"
#include "shop/items/ItemsManager.h"

namespace game {
namespace {

constexpr const char* UpdateTimeKey = "SalesUpdateTime";
constexpr const char* SalesKey = "CurrentSales";
// A draw is stored as the day it was made, so anything further ahead than a day (the most a time zone can move it) came
// from a clock that was far wrong and would hold the same sales for good.
constexpr int64_t FarthestDrawAhead = TimeManager::TicksPerDay;

std::vector<int> EligibleItems() {
    std::vector<int> ids;
    bool isFirst = true;
    for (const auto& [id, item] : ItemsManager::Instance()->Items) {
        const ShopVariables& terms = item->ShopVariables;
        if (std::exchange(isFirst, false) || terms.isDivision || terms.HideInShop || terms.price == 0) continue;
        if (!ShopManager::Instance()->BoughtAlredy(item)) ids.push_back(id);
    }
    return ids;
}

}  // namespace

void SalesManager::Init() {
    if (std::exchange(inited, true)) return;
    lastSalesUpdateTime = TimeManager::ResolveMoment(UpdateTimeKey, FarthestDrawAhead, TimeManager::Today());
    UpdateSales();
}

void SalesManager::UpdateSales() {
    if (lastSalesUpdateTime == 0 || TimeManager::AnotherDay(lastSalesUpdateTime)) {
        DrawSales();
    } else {
        currentSales = BaseProfile::ResolveValue(SalesKey, OrderedMap<int, int>());
    }
    if (!DebugLog) return;
    for (const auto& [id, percent] : *currentSales) {
        const Ref<GameItem> item = ItemsManager::Instance()->GetItem(id);
        if (item) Log::Info("{} sale for item {}", percent, item->ShopVariables.Name);
    }
}

void SalesManager::DrawSales() {
    currentSales->clear();
    std::vector<int> eligible = EligibleItems();
    while (std::ssize(*currentSales) < SalesCount && !eligible.empty()) {
        const int id = Random().Pick(eligible);
        std::erase(eligible, id);
        currentSales->Append(id) = Random().Pick(SalesValues);
    }
    BaseProfile::StoreValue(*currentSales, SalesKey);
    lastSalesUpdateTime = TimeManager::Today();
    BaseProfile::StoreValue(lastSalesUpdateTime, UpdateTimeKey);
}

float SalesManager::GetSale(int itemID) {
    const int* percent = currentSales->Find(itemID);
    return percent ? static_cast<float>(*percent) : 0;
}

}  // namespace game
