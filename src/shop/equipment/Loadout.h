#pragma once

#include <string>

#include "core/Game.h"
#include "core/stored/StoredFields.h"
#include "core/util/OrderedMap.h"
#include "shop/equipment/SkinSlot.h"

namespace game {

/// What the hero wears and carries, as item identities; 0 is an empty slot.
struct Loadout {
    static constexpr int ActiveSlotCount = 3;
    static constexpr int PasiveSlotCount = 5;

    OrderedMap<std::string, int> Weapons;
    OrderedMap<std::string, int> Skin;  ///< a new loadout has every slot's key
    std::vector<int> ActiveSuperpowers = std::vector<int>(ActiveSlotCount);
    std::vector<int> PasiveSuperpowers = std::vector<int>(PasiveSlotCount);
    STORED_FIELDS("Game.Shop.Loadout", Weapons, Skin, ActiveSuperpowers, PasiveSuperpowers)

    Loadout();

    static std::string KeyFromWeaponSlot(int slotIndex);
    /// -1 for a key of another form.
    static int WeaponSlotFromKey(std::string_view key);
    static std::string KeyFromSkinSlot(SkinSlot slot);
    static std::optional<SkinSlot> SkinSlotFromKey(std::string_view key);

    int SkinIn(SkinSlot slot) const;
    void PutSkin(const std::vector<SkinSlot>& slots, int id);
    /// Of `Skin`, then of `Weapons`.
    std::vector<int> AllValues() const;
    /// Each once, and never 0.
    std::vector<int> GetEquipedSkinIDs() const;
};

/// Owns the current loadout, and keeps it in the profile.
class PlayerStoreProfile : public Component {
public:
    static inline PerRun<Loadout> CurrentLoadout;

    static PlayerStoreProfile& Instance() { return RequireInstance(instance, "PlayerStoreProfile is not initialized"); }

    static void SaveLoadout();
    static void LoadLoadout();
    static void ClearLoadout();
    /// Whether a profile from before the catalogue owned that weapon.
    static bool GetOldWeapon(const std::string& weaponName);

private:
    void OnCreate() override { instance = this; }

    static inline Ref<PlayerStoreProfile> instance;
};

}  // namespace game
