/*
 * Holds the slotted abilities in two arrays, active and passive, and copies them to and from the
 * current loadout as item IDs. LoadAbilities only fills the slots; EnableEbilities must follow for
 * the powers to work. Adding or removing one switches its power and saves the loadout in the same
 * call.
 */
#include "shop/abilities/PlayerAbilityManager.h"

#include "shop/items/GameItemSkin.h"
#include "shop/items/ItemsManager.h"

namespace game {
namespace {

constexpr bool ActiveThenPassive[] = {true, false};

std::vector<int>& StoredSlots(bool active) {
    Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    return active ? loadout.ActiveSuperpowers : loadout.PasiveSuperpowers;
}

std::vector<Ref<GameItemAbility>> Slotted() {
    std::vector<Ref<GameItemAbility>> slotted;
    for (const bool active : ActiveThenPassive) {
        for (const Ref<GameItemAbility>& ability : PlayerAbilityManager::Slots(active)) {
            // Empty slots are left out, so callers need no null check. Active abilities come
            // first, which is also the order of enabling.
            if (ability) slotted.push_back(ability);
        }
    }
    return slotted;
}

}  // namespace

std::span<Ref<GameItemAbility>> PlayerAbilityManager::Slots(bool active) {
    if (active) return ActiveAbilities;
    return PasiveAbilities;
}

void PlayerAbilityManager::LoadAbilities() {
    for (const bool active : ActiveThenPassive) {
        std::ranges::transform(StoredSlots(active), Slots(active).begin(),
                               [](int id) { return ItemsManager::Instance()->GetItem(id).As<GameItemAbility>(); });
    }
}

void PlayerAbilityManager::EnableEbilities() {
    for (const Ref<GameItemAbility>& ability : Slotted()) ability->Enable();
}

void PlayerAbilityManager::SaveAbilities() {
    for (const bool active : ActiveThenPassive) {
        // An empty slot is stored as 0. The stored list must already have an entry for each slot,
        // as transform only overwrites.
        std::ranges::transform(Slots(active), StoredSlots(active).begin(),
                               [](const Ref<GameItemAbility>& ability) { return ability ? ability->ID : 0; });
    }
    PlayerStoreProfile::SaveLoadout();
}

void PlayerAbilityManager::AddAbility(GameItemAbility& ability, int slotNumber) {
    const Ref<GameItemAbility> previous = std::exchange(Slots(ability.IsActive)[slotNumber], ability);
    // The old one goes off before the new one comes on. Two ropes share the motor's useRope flag,
    // so the other order could leave the new rope switched off.
    if (previous) previous->Disable();
    ability.Enable();
    SaveAbilities();
}

void PlayerAbilityManager::RemoveAbility(GameItemAbility& ability) {
    if (const int slot = GetSlotIndex(ability); slot >= 0) {
        Slots(ability.IsActive)[slot] = nullptr;
        ability.Disable();
    }
    SaveAbilities();
}

int PlayerAbilityManager::GetSlotIndex(const GameItemAbility& ability) {
    const auto slots = Slots(ability.IsActive);
    // Compares IDs, so another object for the same item is found too.
    const auto found = std::ranges::find_if(slots, [&](const auto& held) { return held && held->ID == ability.ID; });
    return found == slots.end() ? -1 : static_cast<int>(found - slots.begin());
}

bool PlayerAbilityManager::SkinCanBeRemoved(const GameItemSkin& skin, const GameItemAbility& ability) {
    // If two slotted abilities name one skin, taking out either gives false, as the other still
    // needs it.
    return std::ranges::none_of(Slotted(), [&](const Ref<GameItemAbility>& other) {
        return other != &ability &&
               std::ranges::any_of(other->RelatedSkins, [&](auto named) { return named == &skin; });
    });
}

}  // namespace game
