#pragma once

#include <array>
#include <span>

#include "shop/abilities/GameItemAbility.h"
#include "shop/equipment/Loadout.h"

namespace game {

/// The ability slots, kept in step with the loadout.
class PlayerAbilityManager {
public:
    static inline std::array<Ref<GameItemAbility>, Loadout::ActiveSlotCount> ActiveAbilities;
    static inline std::array<Ref<GameItemAbility>, Loadout::PasiveSlotCount> PasiveAbilities;

    static std::span<Ref<GameItemAbility>> Slots(bool active);

    static void LoadAbilities();
    static void EnableEbilities();
    static void SaveAbilities();

    /// Disables the one that was in the slot.
    static void AddAbility(GameItemAbility& ability, int slotNumber);
    static void RemoveAbility(GameItemAbility& ability);
    static bool IsAbilityAdded(const GameItemAbility& ability) { return GetSlotIndex(ability) >= 0; }
    /// -1 if it is in none.
    static int GetSlotIndex(const GameItemAbility& ability);
    /// Whether no slotted ability other than this one names the skin.
    static bool SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability);
};

}  // namespace game
