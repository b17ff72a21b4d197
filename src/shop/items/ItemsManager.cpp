/*
 * Indexes the catalogue's items by ID, answers lookups, and offers a developer panel on the
 * result. `Init` registers each item before calling the item's own `Init`, so an ID replaced on a
 * clash is already final there. Lookups read the index alone and never search the hierarchy.
 */
#include "shop/items/ItemsManager.h"

#include "engine/gui/DevPanel.h"
#include "engine/input/Devices.h"

namespace game {

void ItemsManager::Init() {
    // Set before the work, so a repeated call can't register the items again and give them new
    // IDs.
    if (std::exchange(inited, true)) return;
    instance = this;
    Items.clear();
    for (const Ref<GameItem>& item : Object().FindAllBelow<GameItem>()) {
        AddItem(*item);
        item->Init();
    }
}

bool ItemsManager::AddItem(GameItem& item) {
    const std::string& name = item.ShopVariables.Name;
    // On a clash the item earlier in the hierarchy keeps the ID, and the later one takes its
    // object's.
    if (Items.Contains(item.ID)) {
        if (ShowDebug) Log::Warning("{} - предмет с таким ID уже сеществует. Пытаюсь переполучить ID.", name);
        item.ID = GenerateID(item);
    }
    if (Items.Contains(item.ID)) {
        if (ShowDebug) Log::Error("{} не добавлен. Предмет с таким ID уже сеществует.", name);
        return false;
    }
    Items.Append(item.ID) = item;
    if (ShowDebug) Log::Info("{} Added item name : {}", item.ID, item.Object().Name);
    return true;
}

Ref<GameItem> ItemsManager::GetItem(int id) const {
    if (ShowDebug) {
        // Lists the whole index at each lookup; "True" marks an entry whose item is empty.
        for (const auto& [key, item] : Items) {
            Log::Info("{} {} {}", key, item ? item->ShopVariables.Name : "", item ? "False" : "True");
        }
    }
    const Ref<GameItem>* item = Items.Find(id);
    return item ? *item : nullptr;
}

void TestItemSystem::ShowAllItems() const {
    const auto& items = ItemsManager::Instance()->Items;
    Log::Info("{}", items.size());
    for (const auto& [id, item] : items) Log::Info("name {} ID {}", item->ShopVariables.Name, id);
}

void TestItemSystem::ClearAllItems() const {
    // Empties the index but leaves the items' objects alone. `Init` won't refill it, as `inited`
    // stays set.
    ItemsManager::Instance()->Items.clear();
    ShowAllItems();
}

void TestItemSystem::OnDeveloperPanel() {
    if (Keys::WentDown(Key::F4)) isOpen = !isOpen;
    if (!isOpen) return;  // an open panel keeps the mouse free
    DevPanel::Window("Catalogue", Rect::FromSize({260, 480}, {220, 110}), [this] {
        if (DevPanel::Button("Show all items")) ShowAllItems();
        if (DevPanel::Button("Clear all items")) ClearAllItems();
    });
}

}  // namespace game
