#pragma once

#include "core/Game.h"
#include "core/util/OrderedMap.h"

namespace game {

/// Each calendar day, puts a few items that the player does not own on sale.
class SalesManager : public Component {
public:
    static Ref<SalesManager> Instance() { return FindInstance(instance); }

    bool DebugLog = false;
    int SalesCount = 2;
    std::vector<int> SalesValues{10, 20, 30};  ///< percent

    void Init();
    /// Draws the sales if a new day has begun, and else reads today's.
    void UpdateSales();
    /// Percent; 0 for an item that is not on sale.
    static float GetSale(int itemID);

private:
    void DrawSales();

    static inline Ref<SalesManager> instance;
    static inline PerRun<OrderedMap<int, int>> currentSales;
    std::int64_t lastSalesUpdateTime = 0;  ///< the midnight before the last draw, as a file time
    bool inited = false;
};

}  // namespace game
