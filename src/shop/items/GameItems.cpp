/*
 * Implements the catalogue's item kinds: what they contribute as the catalogue is built, and when
 * a bonus may be bought. The `Init` methods run item by item from `ItemsManager::Init`, so the
 * shared extremes are complete once that pass ends. The weapon lookup reads the same catalogue and
 * falls back on the enum name.
 */
#include "shop/items/GameItems.h"

#include "core/util/EnumNames.h"
#include "player/progress/PlayerInfoManager.h"
#include "shop/items/ItemsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "weapons/Weapon.h"
#include "weapons/ammo/AmmoManager.h"

namespace game {

void GameItemWeapon::Init() {
    // Capped by the limit: with 120 stored, a weapon of 450 damage gives 300.
    maxDamage = std::min(std::max(*maxDamage, Weapon->Damage), DamageLimit);
    // Zero stands for "none seen yet"; without that test no positive delay could replace it.
    if (minAttackDelay == 0 || Weapon->AttackDelay < minAttackDelay) minAttackDelay = Weapon->AttackDelay;
}

std::string ShownName(WeaponNameList weapon) {
    if (const Ref<ItemsManager> catalogue = ItemsManager::Instance()) {
        for (const Ref<GameItemWeapon>& item : catalogue->Object().FindAllBelow<GameItemWeapon>(Search::IncludeOff)) {
            if (item->Weapon && item->Weapon->WeaponNameInList == weapon && !item->Weapon->Name.empty())
                return item->Weapon->Name;
        }
    }
    return EnumName(weapon);
}

void GameItemAmmo::Init() {
    // The menu has no ammunition store.
    if (const Ref<AmmoManager> store = AmmoManager::Instance()) store->CreateContainer(this);
}

bool GameItemBonus::CanBeBought() const {
    if (BonusType == BonusTypes::VIP) return PlayerInfoManager::VipLevel() < BonusValue;
    if (BonusType != BonusTypes::Money) return true;
    // Must fit whole below the cap: with a maximum of 1000 and 900 held, 100 passes and 101
    // doesn't.
    return BonusValue <= PlayerInfoManager::Instance->GetMaxValue(PlayerInfoType::Money) - PlayerInfoManager::Money();
}

bool GameItemBonus::SameParametrWithOther(const ItemKey& key) const {
    return KeyHas(key, 0, BonusType) && (key.size() == 1 || (key.size() == 2 && KeyHas(key, 1, BonusValue)));
}

void GameItemVehicle::Init() {
    maxSpeed = std::max(*maxSpeed, VehiclePrefab->MaxSpeed);
    maxAcceleration = std::max(*maxAcceleration, VehiclePrefab->Acceleration);
}

}  // namespace game
