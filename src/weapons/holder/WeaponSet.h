#pragma once

#include "weapons/Weapon.h"

namespace game {

class GameItem;

struct WeaponSlot {
    WeaponSlotTypes WeaponSlotType = WeaponSlotTypes::None;
    TemplateOf<Weapon> WeaponPrefab;  ///< empty in an empty slot
    Ref<Weapon> WeaponInstance;
    Ref<SceneObject> Placeholder;  ///< where the instance hangs
    Ref<GameItem> BuyToUnlock;     ///< empty for a free slot

    bool Available() const;
};

/// The hero's slots. The melee weapon is at `MeleeSlot`.
struct WeaponSet {
    static constexpr int MeleeSlot = 1;

    std::vector<WeaponSlot> Slots;
    bool Locked = false;  ///< no slot may change, and the weapon in hand stays

    bool HasSlot(int slotIndex) const { return slotIndex >= 0 && slotIndex < std::ssize(Slots); }
    /// Empty for an index out of range.
    Ref<Weapon> WeaponInSlot(int slotIndex) const;
    bool SlotIsEmpty(int slotIndex) const { return !WeaponInSlot(slotIndex); }

    // These give null, or -1, when there is no such slot.
    WeaponSlot* GetFirstSlotOfType(WeaponSlotTypes type);
    int FirstSlotOfType(WeaponSlotTypes type) const;
    WeaponSlot* GetEmptySlotOfType(WeaponSlotTypes type);
    /// Also accepts a universal slot, and passes over those that have yet to be bought.
    int GetEmptySlotOfTypeInt(WeaponSlotTypes type) const;
};

}  // namespace game
