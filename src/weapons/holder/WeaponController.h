#pragma once

#include "weapons/holder/WeaponSet.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class GameItemWeapon;
class Player;
class RangedWeapon;

/// A humanoid's weapon holder. It keeps one weapon in hand, records the attack that is asked for, lets the animation
/// perform it, and turns the weapon's hits into damage.
class WeaponController : public Component {
public:
    Ref<engine::AudioSource> AudioSource;
    Ref<HitEntity> Owner;
    Ref<Text> AmmoText;
    Ref<Image> WeaponImage;
    std::vector<Ref<Weapon>> Weapons;  ///< for holders that switch through a list in place of slots
    game::WeaponSet WeaponSet;

    /// Leaves the fists in hand.
    void Initialization();
    void Deinitialization();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    /// Empty unless the weapon in hand is a gun.
    Ref<RangedWeapon> CurrentRangedWeapon() const;
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon.Get() == &weapon; }
    void HideWeapon();
    void ShowWeapon();

    // These three only record the attack.
    void Attack();
    void Attack(Ref<HitEntity> entity);
    void Attack(Vec3 direction);
    /// Performs the recorded attack, again if called again.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);

    void UpdateAmmoText();
    void UpdateAmmoText(const RangedWeapon& weapon);
    /// A reload does not go on while its owner is switched off: this finishes it.
    void CheckReloadOnWakeUp();
    void UpdatePlayerStats();

    // WeaponSwitching.cpp: the list

    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    /// Only a gun with ammunition counts.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Ref<Weapon> weapon);
    void RemoveWeaponFromList(Ref<Weapon> weapon);
    /// These make a listed weapon current without taking it in hand.
    void GetWeapon(int index);
    void GetWeapon(std::string_view name);

    // WeaponSwitching.cpp: the slots, the loadout and the shop

    void ActivateFists();
    void ChooseSlot(int slotIndex);
    int CurrentSlotIndex() const { return currentSlotIndex; }
    static WeaponSlotTypes GetTargetSlot(const Weapon& incWeapon);
    bool WeaponSlotIsEmpty(int targetSlotIndex) const { return !WeaponSet.Slots.at(targetSlotIndex).WeaponPrefab; }
    /// Returns the identity of the item that the loadout held there (0 for none), or -1 if nothing was equipped. A
    /// temporary weapon has unlimited ammunition and stays out of the loadout.
    int EquipWeapon(Ref<GameItemWeapon> weaponItem, int slotIndex, bool temporary = false);
    void UnEquipWeapon(int slotIndex);
    /// Fills a slot, or empties it, and leaves the loadout alone.
    void PutInSlot(const TemplateOf<Weapon>& weapon, int slotIndex, bool unlimitedAmmo = false);
    void UpdateWeaponSlotPlaceholder(int slotIndex);
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }
    /// Buys one stack for the gun in hand.
    void TrytoBuyAmmo();

private:
    void OnStart() override;
    void OnExitToMenu();
    void TakeInHand(Ref<Weapon> weapon);
    void InitWeapon();
    void DeInitWeapon(Ref<Weapon> weapon);
    void ShowAmmoText(bool show);

    void PerformAttackEvent(Weapon& weapon);
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);
    void MakeShotFireKick(float kickPower);

    Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Ref<Player> player;  ///< empty for other humans
    float meleeWeaponDamageMultipler = 1;
};

}  // namespace game
