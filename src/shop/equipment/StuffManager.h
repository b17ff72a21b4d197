#pragma once

#include "shop/equipment/Loadout.h"

namespace game {

class GameItem;
class GameItemAbility;
class GameItemBonus;
class GameItemClothes;
class GameItemPowerUp;
class GameItemSkin;
class GameItemWeapon;
class StuffHelper;
struct UpgradeList;

/// Turns an item into its effect, and keeps the hero in step with the loadout.
class StuffManager : public Component {
public:
    static Ref<StuffManager> Instance() { return FindInstance(instance); }

    static inline PerRun<std::vector<Ref<GameItemPowerUp>>> ActivePowerUps;
    static inline PerRun<bool> isActiveCap;  ///< whether capes show

    /// Reads the loadout, and puts on all that it names.
    void Init();

    /// Puts the item on, or takes it off if it is on; with `equipOnly` it is never taken off.
    void EquipItem(Ref<GameItem> item, bool equipOnly = false);
    bool CanEquipInstantly(const GameItem& item, bool onBuy = false) const;
    bool AlredyEquiped(const GameItem& item) const;
    /// `key` is that of the weapon or outfit slot that holds it, else empty.
    bool AlredyEquiped(const GameItem& item, std::string& key) const;

    /// Choosing the slot that the weapon is in takes it off.
    void EquipWeapon(Ref<GameItemWeapon> item, int slotIndex, bool equipOnly = false);
    void UnequipWeapon(const std::string& slotKey);
    static bool WeaponSlotIsEmpty(int slotIndex);

    void EquipAbility(GameItemAbility& ability, int slotIndex);
    void UnequipAbility(GameItemAbility& ability, bool withSkin = true);

    // Outfit.cpp

    /// Takes off whatever is in its way. `withoutUpdate` leaves the redrawing to the caller.
    void EquipSkin(const GameItemSkin& skin, bool withoutUpdate = false);
    void UnequipSkin(const GameItemSkin& skin, bool withAbility = true, bool withoutUpdate = false);
    static Ref<GameItem> ItemInSkinSlot(SkinSlot slot);
    static int IDInSkinSlot(SkinSlot slot) { return PlayerStoreProfile::CurrentLoadout->SkinIn(slot); }
    static bool SkinSlotIsEmpty(SkinSlot slot) { return IDInSkinSlot(slot) == 0; }
    /// What is worn in the item's slots and is drawn in another one than the item.
    static std::vector<Ref<GameItem>> GetSkinConflicts(const GameItem& item);

    static void UpdateAllAccesories(const StuffHelper& helper, const Loadout& loadout);
    static void UpdateClothes(const StuffHelper& helper, const Loadout& loadout);
    /// Applies the worn items to the stats of the present hero.
    static void UpdateHeroStats();
    /// Sums what the worn items add to each stat.
    static void CalculateBonusStats(UpgradeList& upgradeValues);

private:
    void OnDestroy() override { ActivePowerUps->clear(); }

    void EquipAll();
    void Proceed(GameItem& item, bool equipOnly);
    void ProceedWeapon(GameItemWeapon& item, bool equipOnly);
    void ProceedSkin(const GameItemSkin& skin, bool equipOnly);
    void ProceedAbility(GameItemAbility& ability);
    static void ProceedBonus(const GameItemBonus& bonus);
    /// Of the default hero and of his ragdoll.
    static void RedrawOutfit();

    static inline Ref<StuffManager> instance;
};

}  // namespace game
