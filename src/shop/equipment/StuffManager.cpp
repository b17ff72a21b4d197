/*
 * Puts an item to use according to its kind: weapons go to the weapon controller, clothes and
 * accessories to the outfit, and the rest to the abilities, ammo, garage or player values.
 * EquipItem is the common way in; it sends the item through Proceed, brings the hero's stats up to
 * date outside the menu and saves the loadout. What is worn or carried is looked up by item id in
 * the shared CurrentLoadout, so Init loads that before it equips the hero from it. A weapon or
 * ability that needs a slot chosen goes through the shop's dialog first.
 */
#include "shop/equipment/StuffManager.h"

#include "player/body/Player.h"
#include "player/progress/LevelManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerManager.h"
#include "shop/ShopManager.h"
#include "shop/abilities/GameItemPowerUp.h"
#include "shop/abilities/PlayerAbilityManager.h"
#include "shop/items/GameItemSkin.h"
#include "shop/items/ItemsManager.h"
#include "vehicles/garage/GarageManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

bool InMenu() {
    return ShopManager::Instance()->isMainMenu;
}

WeaponController& Holder() {
    return *PlayerManager::Instance()->DefaultWeaponController;
}

int EmptySlotFor(const GameItemWeapon& item) {
    return Holder().WeaponSet.GetEmptySlotOfTypeInt(WeaponController::GetTargetSlot(*item.Weapon));
}

/// The item as the class that its kind promises; null, with a warning, if it is not one.
template <class T>
T* Promised(GameItem& item, const char* kind) {
    // A pointer cast gives null instead of throwing, so an item whose Type doesn't match its class
    // is skipped with the warning.
    T* typed = dynamic_cast<T*>(&item);
    if (!typed) Log::Warning("Trying to proceed unknown item as {}.", kind);
    return typed;
}

}  // namespace

void StuffManager::Init() {
    instance = this;
    PlayerStoreProfile::LoadLoadout();
    if (!InMenu()) EquipAll();
}

void StuffManager::EquipAll() {
    if (!PlayerManager::Instance()->DefaultStuffHelper) return;
    const ItemsManager& items = *ItemsManager::Instance();
    // A copy, because equipping writes to CurrentLoadout while these loops run.
    const Loadout stored = PlayerStoreProfile::CurrentLoadout;
    for (const auto& [key, id] : stored.Weapons) {
        // The loadout already lists this weapon in this very slot, so without equipOnly
        // EquipWeapon would take it for a second choice of the same slot and remove it.
        EquipWeapon(items.GetItem(id).As<GameItemWeapon>(), Loadout::WeaponSlotFromKey(key), true);
    }
    for (const int id : stored.GetEquipedSkinIDs()) EquipItem(items.GetItem(id).As<GameItemSkin>(), true);
    // EquipItem does this after each skin, but a loadout without skins would otherwise leave the
    // stats as they were.
    UpdateHeroStats();
}

void StuffManager::EquipItem(Ref<GameItem> item, bool equipOnly) {
    if (item) Proceed(*item, equipOnly);
    // Runs even for a null item, and after Proceed, so that the bonuses come from the outfit as it
    // is now.
    if (!InMenu()) UpdateHeroStats();
    if (item) PlayerStoreProfile::SaveLoadout();
}

void StuffManager::Proceed(GameItem& item, bool equipOnly) {
    switch (item.Type) {
        case ItemsTypes::Weapon:
            if (auto* weapon = Promised<GameItemWeapon>(item, "weapon")) ProceedWeapon(*weapon, equipOnly);
            return;
        case ItemsTypes::PatronContainer:
            if (auto* ammo = Promised<GameItemAmmo>(item, "ammo")) AmmoManager::Instance()->UpdateAmmo(ammo->AmmoType);
            return;
        case ItemsTypes::Clothes:
        case ItemsTypes::Accessory:
            if (auto* skin = Promised<GameItemSkin>(item, "skin")) ProceedSkin(*skin, equipOnly);
            return;
        case ItemsTypes::Ability:
            if (auto* ability = Promised<GameItemAbility>(item, "ability")) ProceedAbility(*ability);
            return;
        case ItemsTypes::Pack:
            if (auto* pack = Promised<GameItemPack>(item, "ItemPack")) {
                // The packed items are given one by one through the shop, not equipped from here.
                for (const Ref<GameItem>& packed : pack->PackedItems) ShopManager::Instance()->Give(packed);
            }
            return;
        case ItemsTypes::Bonus:
        case ItemsTypes::Money:
            if (auto* bonus = Promised<GameItemBonus>(item, "bonus")) ProceedBonus(*bonus);
            return;
        case ItemsTypes::PowerUp:
            if (auto* powerUp = Promised<GameItemPowerUp>(item, "PowerUp")) {
                // A power-up toggles whatever equipOnly says.
                powerUp->isActive ? powerUp->Deactivate() : powerUp->Activate();
            }
            return;
        case ItemsTypes::Vehicle:
            if (auto* vehicle = Promised<GameItemVehicle>(item, "vehicle"); vehicle && !InMenu()) {
                GarageManager::Instance()->SetVehicle(*vehicle);
            }
            return;
        case ItemsTypes::None: Log::Error("Unknown item type");
    }
}

void StuffManager::UpdateHeroStats() {
    Player& hero = *PlayerManager::Instance()->Player;
    // The bonuses are worked out first, so that UpdateStats finds the new values.
    CalculateBonusStats(*hero.stats.upgradeValues);
    hero.UpdateStats(false);
}

bool StuffManager::CanEquipInstantly(const GameItem& item, bool onBuy) const {
    // A weapon being bought passes even with its slots full; otherwise it needs an empty slot of
    // its type.
    if (const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item)) return onBuy || EmptySlotFor(*weapon) != -1;
    return item.Type == ItemsTypes::Clothes || item.Type == ItemsTypes::Accessory || item.Type == ItemsTypes::Vehicle;
}

bool StuffManager::AlredyEquiped(const GameItem& item) const {
    std::string key;
    return AlredyEquiped(item, key);
}

bool StuffManager::AlredyEquiped(const GameItem& item, std::string& key) const {
    // The key is filled for an item found in the loadout and stays empty otherwise, even when the
    // answer is true, as for an active power-up.
    key.clear();
    if (const auto* powerUp = dynamic_cast<const GameItemPowerUp*>(&item)) return powerUp->isActive;
    if (const auto* ability = dynamic_cast<const GameItemAbility*>(&item))
        return PlayerAbilityManager::IsAbilityAdded(*ability);
    if (const auto* vehicle = dynamic_cast<const GameItemVehicle*>(&item))
        return !InMenu() && GarageManager::Instance()->Holds(*vehicle);
    const Loadout& loadout = PlayerStoreProfile::CurrentLoadout;
    // The search stops at the first match, so for clothes over several slots the key names just
    // one of them.
    for (const auto* slots : {&loadout.Weapons, &loadout.Skin}) {
        for (const auto& [slotKey, id] : *slots) {
            if (id != item.ID) continue;
            key = slotKey;
            return true;
        }
    }
    return false;
}

void StuffManager::ProceedWeapon(GameItemWeapon& item, bool equipOnly) {
    // An equipped weapon comes off, or stays as it is with equipOnly. One not yet equipped goes to
    // the dialog if the shop is open, or else straight to an empty slot; with none free, nothing
    // happens.
    if (std::string key; AlredyEquiped(item, key)) {
        if (!equipOnly) UnequipWeapon(key);
    } else if (ShopManager::IsOpen()) {
        ShopManager::Instance()->OpenDialogPanel(item);
    } else if (const int slot = EmptySlotFor(item); slot != -1) {
        Holder().EquipWeapon(item, slot);
    }
}

void StuffManager::EquipWeapon(Ref<GameItemWeapon> item, int slotIndex, bool equipOnly) {
    if (!item) return;
    std::string key;
    // -1 means there is nothing to take off first. A weapon moved from slot 2 to 4 leaves 2 and
    // enters 4. If slot 2 is chosen again, it leaves 2 and isn't put back, so the same choice
    // works as a switch.
    const int oldSlot = !equipOnly && AlredyEquiped(*item, key) ? Loadout::WeaponSlotFromKey(key) : -1;
    if (oldSlot != -1) Holder().UnEquipWeapon(oldSlot);
    if (oldSlot != slotIndex) Holder().EquipWeapon(item, slotIndex);
    // The caller that restores a loadout needs neither a save nor a refresh of the shop for each
    // weapon.
    if (equipOnly) return;
    PlayerStoreProfile::SaveLoadout();
    ShopManager::Instance()->UpdateInfo();
}

void StuffManager::UnequipWeapon(const std::string& slotKey) {
    Holder().UnEquipWeapon(Loadout::WeaponSlotFromKey(slotKey));
    ShopManager::Instance()->UpdateInfo();
    PlayerStoreProfile::SaveLoadout();
}

bool StuffManager::WeaponSlotIsEmpty(int slotIndex) {
    return Holder().WeaponSet.SlotIsEmpty(slotIndex);
}

void StuffManager::ProceedSkin(const GameItemSkin& skin, bool equipOnly) {
    // With equipOnly a worn item is equipped again instead of being taken off, which lets EquipAll
    // restore items the loadout already lists.
    const bool takeOff = !equipOnly && AlredyEquiped(skin);
    takeOff ? UnequipSkin(skin) : EquipSkin(skin);
}

void StuffManager::ProceedAbility(GameItemAbility& ability) {
    // Adding an ability needs a slot index, so an ability not yet added goes to the dialog.
    AlredyEquiped(ability) ? UnequipAbility(ability) : ShopManager::Instance()->OpenDialogPanel(ability);
}

void StuffManager::EquipAbility(GameItemAbility& ability, int slotIndex) {
    PlayerAbilityManager::AddAbility(ability, slotIndex);
    for (const Ref<GameItemSkin>& skin : ability.RelatedSkins) EquipSkin(*skin);
}

void StuffManager::UnequipAbility(GameItemAbility& ability, bool withSkin) {
    PlayerAbilityManager::RemoveAbility(ability);
    if (!withSkin) return;
    for (const Ref<GameItemSkin>& skin : ability.RelatedSkins) {
        // A skin stays on if the ability manager says it can't go along with this ability. The
        // false keeps UnequipSkin from removing abilities in turn.
        if (PlayerAbilityManager::SkinCanBeRemoved(*skin, ability)) UnequipSkin(*skin, false);
    }
}

void StuffManager::ProceedBonus(const GameItemBonus& bonus) {
    PlayerInfoManager& values = *PlayerInfoManager::Instance;
    switch (bonus.BonusType) {
        case BonusTypes::VIP:
            // The higher level wins: a bonus of 2 leaves a hero at level 3 where he is.
            return PlayerInfoManager::SetVipLevel(std::max(PlayerInfoManager::VipLevel(), bonus.BonusValue));
        case BonusTypes::Money: return values.ChangeInfoValue(PlayerInfoType::Money, bonus.BonusValue);
        case BonusTypes::EXP:
            // What is bought in the menu turns into levels with the next gain in the game.
            if (InMenu()) return values.ChangeInfoValue(PlayerInfoType::Experience, bonus.BonusValue);
            return LevelManager::Instance->AddExperience(bonus.BonusValue);
        case BonusTypes::WeaponSlot: return;  // owning it is what opens the slot
    }
}

}  // namespace game
