/*
 * Looks up weapon slots by scanning `Slots` in order, so the lowest matching index wins. The
 * lookups share one search that gives -1 for no match, which `HasSlot` turns into null where a
 * pointer is returned. Such a pointer leads into the vector itself and does not survive its
 * growth.
 */
#include "weapons/holder/WeaponSet.h"

#include "shop/ShopManager.h"

namespace game {
namespace {

template <class Test>
int IndexWhere(const std::vector<WeaponSlot>& slots, Test test) {
    const auto found = std::ranges::find_if(slots, test);
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

}  // namespace

bool WeaponSlot::Available() const {
    return !BuyToUnlock || ShopManager::Instance()->BoughtAlredy(BuyToUnlock);
}

Ref<Weapon> WeaponSet::WeaponInSlot(int slotIndex) const {
    return HasSlot(slotIndex) ? Slots[slotIndex].WeaponInstance : nullptr;
}

int WeaponSet::FirstSlotOfType(WeaponSlotTypes type) const {
    return IndexWhere(Slots, [type](const WeaponSlot& slot) { return slot.WeaponSlotType == type; });
}

WeaponSlot* WeaponSet::GetFirstSlotOfType(WeaponSlotTypes type) {
    const int index = FirstSlotOfType(type);
    return HasSlot(index) ? &Slots[index] : nullptr;
}

WeaponSlot* WeaponSet::GetEmptySlotOfType(WeaponSlotTypes type) {
    const int index = IndexWhere(
        Slots, [type](const WeaponSlot& slot) { return slot.WeaponSlotType == type && !slot.WeaponInstance; });
    return HasSlot(index) ? &Slots[index] : nullptr;
}

// An earlier universal slot wins over an exact match further on: asked for Main with {Universal,
// Main}, both empty and available, it gives 0.
int WeaponSet::GetEmptySlotOfTypeInt(WeaponSlotTypes type) const {
    return IndexWhere(Slots, [type](const WeaponSlot& slot) {
        const bool fits = slot.WeaponSlotType == type || slot.WeaponSlotType == WeaponSlotTypes::Universal;
        return fits && !slot.WeaponInstance && slot.Available();
    });
}

}  // namespace game
