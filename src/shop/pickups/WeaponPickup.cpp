/*
 * Resolves the pickup's id to a shop item and settles ownership or ammunition first, so that the
 * weapon is already owned when it is equipped, announced and sounded; the base class finishes the
 * pickup last.
 */
#include "shop/pickups/WeaponPickup.h"

#include "core/sound/PointSoundManager.h"
#include "shop/ShopManager.h"
#include "shop/items/GameItems.h"
#include "shop/items/ItemsManager.h"
#include "shop/pickups/CollectionPickUpsManager.h"
#include "shop/pickups/PickUpManager.h"
#include "ui/feed/InGameLogManager.h"
#include "weapons/Weapon.h"
#include "weapons/ammo/AmmoManager.h"

namespace game {

void WeaponPickup::TakePickUp() {
    const auto item = ItemsManager::Instance()->GetItem(GameItemWeaponId).As<GameItemWeapon>();
    ShopManager& shop = *ShopManager::Instance();
    if (!shop.BoughtAlredy(item)) {
        shop.Give(item);
    } else if (item->Weapon->AmmoType != AmmoTypes::None) {
        // An owned weapon is worth only ammunition. One whose AmmoType is None adds nothing, yet
        // is still equipped and announced below.
        AmmoManager::Instance()->AddAmmo(item->Weapon->AmmoType);
    }
    shop.Equip(item, true);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Item, item->ShopVariables.Name);
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Object().Position(),
                                                         PickUpManager::Instance().WeaponItemPickupSound);
    CollectionPickUpsManager::Instance()->ElementWasTaken(Object());
    PickUp::TakePickUp();
}

}  // namespace game
