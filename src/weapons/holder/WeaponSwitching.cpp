// Which weapon a holder has in hand: from its list, or from its slots.

#include "core/pool/PoolManager.h"
#include "engine/gui/Graphic.h"
#include "shop/ShopManager.h"
#include "shop/equipment/Loadout.h"
#include "ui/feed/InGameLogManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/holder/WeaponController.h"
#include "weapons/melee/MeleeWeapon.h"
#include "weapons/ranged/RangedWeapon.h"

namespace game {
namespace {

// An id of 0 marks an emptied slot, as `UnEquipWeapon` writes it.
void StoreInLoadout(int slotIndex, int itemId) {
    PlayerStoreProfile::CurrentLoadout->Weapons[Loadout::KeyFromWeaponSlot(slotIndex)] = itemId;
    PlayerStoreProfile::SaveLoadout();
}

}  // namespace

void WeaponController::SwitchWeapon(bool right) {
    const int count = static_cast<int>(Weapons.size());
    // A step left adds `count - 1`, so the index stays positive for `GetWeapon` to wrap: from 0 of
    // 4 weapons it gives 3, and a step right from 3 gives 4 % 4 = 0.
    if (count > 1) InitWeapon(currentWeaponIndex + (right ? 1 : count - 1));
}

void WeaponController::InitWeapon(int index) {
    // The old weapon is put down first, since `GetWeapon` overwrites `currentWeapon`.
    DeInitWeapon(currentWeapon);
    GetWeapon(index);
    InitWeapon();
}

// Only selects the weapon, without setting it up. The index may run past the end, but a negative
// remainder would make `at` throw. An empty list leaves the present weapon as it was.
void WeaponController::GetWeapon(int index) {
    if (Weapons.empty()) return;
    currentWeaponIndex = index % static_cast<int>(Weapons.size());
    currentWeapon = Weapons.at(currentWeaponIndex);
}

// An unknown name falls back to the first weapon in the list.
void WeaponController::GetWeapon(std::string_view name) {
    const auto found =
        std::ranges::find_if(Weapons, [name](Ref<Weapon> weapon) { return weapon && weapon->Object().Name == name; });
    GetWeapon(found == Weapons.end() ? 0 : static_cast<int>(found - Weapons.begin()));
}

// Takes the first weapon of the archetype, passing over guns without ammo. A list of one gives
// false even if its weapon would match.
bool WeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (Weapons.size() <= 1) return false;
    const auto found = std::ranges::find_if(Weapons, [archetype](Ref<Weapon> weapon) {
        const Ref<RangedWeapon> gun = weapon.As<RangedWeapon>();
        return weapon->Archetype == archetype && (!gun || gun->AmmoCount() > 0);
    });
    if (found == Weapons.end()) return false;
    InitWeapon(static_cast<int>(found - Weapons.begin()));
    return true;
}

void WeaponController::AddWeaponInList(Ref<Weapon> weapon) {
    if (std::ranges::find(Weapons, weapon) == Weapons.end()) Weapons.push_back(weapon);
}

void WeaponController::RemoveWeaponFromList(Ref<Weapon> weapon) {
    if (std::ranges::find(Weapons, weapon) == Weapons.end()) return;
    // Must come before the erase: with two weapons listed, erasing first would leave one, and
    // `ActivateWeaponByType` would refuse to switch.
    ActivateWeaponByType(WeaponArchetype::Melee);
    std::erase(Weapons, weapon);
}

// A locked set keeps the weapon in hand, which is only set up again if the icon shows another
// sprite. Otherwise the first slot of type `None` supplies the weapon; without such a slot the
// index is -1 and the lookup gives null.
void WeaponController::ActivateFists() {
    if (!WeaponSet.Locked) {
        TakeInHand(WeaponSet.WeaponInSlot(WeaponSet.FirstSlotOfType(WeaponSlotTypes::None)));
    } else if (currentWeapon && WeaponImage && WeaponImage->Sprite != currentWeapon->image) {
        InitWeapon();
    }
}

void WeaponController::ChooseSlot(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.HasSlot(slotIndex)) return;
    TakeInHand(WeaponSet.WeaponInSlot(slotIndex));
    currentSlotIndex = slotIndex;
}

WeaponSlotTypes WeaponController::GetTargetSlot(const Weapon& incWeapon) {
    switch (incWeapon.Type) {
        case WeaponTypes::None: return WeaponSlotTypes::None;
        case WeaponTypes::Melee: return WeaponSlotTypes::Melee;
        case WeaponTypes::Pistol:
        case WeaponTypes::SMG: return WeaponSlotTypes::Additional;
        case WeaponTypes::Rifle:
        case WeaponTypes::Shotgun: return WeaponSlotTypes::Main;
        case WeaponTypes::Heavy: return WeaponSlotTypes::Heavy;
    }
    return WeaponSlotTypes::Universal;
}

// Returns the item id the loadout held for this slot, 0 if it held none, or -1 if the change is
// refused. A temporary weapon gets unlimited ammo and is not stored, so the loadout keeps its
// former id.
int WeaponController::EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool temporary) {
    if (!weaponItem || WeaponSet.Locked || !WeaponSet.HasSlot(slotIndex)) return -1;
    const int* stored = PlayerStoreProfile::CurrentLoadout->Weapons.Find(Loadout::KeyFromWeaponSlot(slotIndex));
    const int previous = stored ? *stored : 0;
    PutInSlot(weaponItem->Weapon, slotIndex, temporary);
    if (!temporary) StoreInLoadout(slotIndex, weaponItem->ID);
    return previous;
}

void WeaponController::UnEquipWeapon(int slotIndex) {
    if (WeaponSet.Locked || !WeaponSet.HasSlot(slotIndex)) return;
    PutInSlot({}, slotIndex);
    StoreInLoadout(slotIndex, 0);
}

void WeaponController::PutInSlot(const TemplateOf<Weapon>& weapon, int slotIndex, bool unlimitedAmmo) {
    // The copy in this slot is about to go back to the pool, so it must leave the hand first. This
    // needs an unlocked set, as `ActivateFists` changes nothing in hand under a lock.
    if (slotIndex == currentSlotIndex) ActivateFists();
    WeaponSlot& slot = WeaponSet.Slots.at(slotIndex);
    slot.WeaponPrefab = weapon;
    UpdateWeaponSlotPlaceholder(slotIndex);
    if (const auto gun = slot.WeaponInstance.As<RangedWeapon>()) {
        gun->IsFiniteAmmo = !unlimitedAmmo;
        gun->SetAmmoInCartridgeCount(0);  // a copy that was last lent comes out of the pool loaded
    }
    if (slot.WeaponInstance.As<MeleeWeapon>()) UpdatePlayerStats();
}

void WeaponController::UpdateWeaponSlotPlaceholder(int slotIndex) {
    WeaponSlot& slot = WeaponSet.Slots.at(slotIndex);
    // The reference is cleared along with the return, so that an emptied slot does not hold on to
    // a pooled copy.
    if (slot.WeaponInstance) PoolManager::Instance().ReturnToPool(slot.WeaponInstance);
    slot.WeaponInstance = nullptr;
    if (!slot.WeaponPrefab) return;

    slot.WeaponInstance = PoolManager::Instance().GetFromPool(slot.WeaponPrefab);
    SceneObject& copy = slot.WeaponInstance->Object();
    copy.SetOn(false);
    copy.SetParent(slot.Placeholder);
    // Pose and scale are relative to the parent, so they are set once the copy hangs from the
    // placeholder.
    copy.SetLocalPose({}, {});
    copy.SetLocalScale(Vec3(1));
}

void WeaponController::TrytoBuyAmmo() {
    const Ref<RangedWeapon> gun = CurrentRangedWeapon();
    // Empty hands or a melee weapon give no gun, hence no container, and nothing is bought.
    const Ref<JointAmmoContainer> container = gun ? AmmoManager::Instance()->GetContainer(gun->AmmoType) : nullptr;
    if (!container) return;
    ShopManager& shop = *ShopManager::Instance();
    if (shop.EnoughMoneyToBuyItem(container->GameItemAmmo)) return shop.Buy(container->GameItemAmmo);

    gun->CheckAmmos = false;
    for (const MessageType currency : {MessageType::Money, MessageType::Gems}) {
        InGameLogManager::Instance().RegisterNewMessage(currency, "Not enough--------");
    }
    Log::Info("Not Enough Coins------------");
}

}  // namespace game
