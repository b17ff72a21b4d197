#pragma once

#include <vector>

#include "player/body/AttackState.h"
#include "weapons/Weapon.h"

namespace game {

class BaseNPC;
class MeleeWeapon;
class RangedWeapon;
class SmartHumanoidWeaponController;

/// The pooled weapons of one kind of character. While he fights, its placeholders are in his hands.
class WeaponForSmartHumanoidNPC : public Component {
public:
    Ref<SceneObject> RightHandWeaponPlaceholder;
    Ref<SceneObject> LeftHandWeaponPlaceholder;

    void Init(BaseNPC& npc, SmartHumanoidWeaponController& controller);
    void DeInit();

private:
    void PrepareWeapons();

    std::vector<Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;
    Ref<SmartHumanoidWeaponController> currentWeaponController;
};

/// A fighter's weapon holder. `Attack` only names the victim: the animator's states fire the shots and land the blows.
class SmartHumanoidWeaponController : public Component {
public:
    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;
    std::vector<Ref<Weapon>> Weapons;

    void Init(BaseNPC& npc);
    void DeInit();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    /// `Melee` with empty hands.
    WeaponArchetype CurrentArchetype() const;
    AttackState UpdateAttackState(bool attack);
    bool CheckCurrentWeaponAmmoExist() const;
    /// Whether he holds such a weapon afterwards. He does not draw an empty gun.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void ChangeWeapon(Ref<Weapon> weapon);
    void HideWeapon();
    void ShowWeapon();

    void Attack(Ref<HitEntity> entity) { attackTargetParameters = {AttackMethod::AttackEntity, entity, {}}; }
    void AttackWithWeapon();
    void InvokedAttack() { AttackWithWeapon(); }
    void MeleeWeaponAttack(int attackState);
    /// The name of the weapon in hand. The brain logs it in every frame while `DebugLog` is on, so that the holder
    /// itself takes no frames.
    void LogWeaponInHand() const;

private:
    void OnSwitchedOn() override { CheckReloadOnWakeUp(); }

    void CheckReloadOnWakeUp();
    void InitWeapon(Ref<Weapon> weapon);
    void DeInitWeapon();
    void PerformAttackEvent(Weapon& weapon);
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);
    void RechargeStartedEvent(Weapon& weapon);

    Ref<HitEntity> controllerOwner;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapon> currentWeapon;
    // The same weapon as either kind, or empty: it is asked after in every frame.
    Ref<RangedWeapon> currentGun;
    Ref<MeleeWeapon> currentMelee;
    AttackTargetParameters attackTargetParameters;
};

}  // namespace game
