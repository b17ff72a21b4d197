#pragma once

#include "core/util/OrderedMap.h"
#include "shop/items/GameItem.h"

namespace game {

/// The catalogue: an index of the items below its object.
class ItemsManager : public Component {
public:
    /// Empty in a scene without one.
    static Ref<ItemsManager> Instance() { return FindInstance(instance); }

    bool ShowDebug = false;
    OrderedMap<int, Ref<GameItem>> Items;  ///< in hierarchy order

    /// Assembles the index, once.
    void Init();
    /// An item whose identity is taken gets another, for as long as the scene runs. False if that is taken too.
    bool AddItem(GameItem& item);
    static int GenerateID(const GameItem& item) { return static_cast<int>(item.Object().Id()); }
    /// Empty for an unknown identity, and for 0.
    Ref<GameItem> GetItem(int id) const;

private:
    void OnCreate() override { instance = this; }

    static inline Ref<ItemsManager> instance;
    bool inited = false;
};

/// A developer's view of the catalogue. F4 opens its panel.
class TestItemSystem : public Component {
public:
    void ShowAllItems() const;
    void ClearAllItems() const;

private:
    void OnDeveloperPanel() override;

    bool isOpen = false;
};

}  // namespace game
