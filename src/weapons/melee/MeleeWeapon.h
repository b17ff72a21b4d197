#pragma once

#include "player/body/AttackState.h"
#include "weapons/Weapon.h"

namespace game {

class MeleeWeapon;
class Player;

/// On the collider that strikes. It hits each victim once per opening.
class MeleeDamageTrigger : public Component {
public:
    bool DebugLog = false;
    Ref<Collider> DamageTrigger;  ///< the one beside it if empty

    void Init(MeleeWeapon& weapon);
    void SetAttackStatus(bool status);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<MeleeWeapon> parentWeapon;
    std::vector<Ref<HitEntity>> hitedObjectsList;
};

struct MeleeAnim {
    MeleeAttackState AnimationState = MeleeAttackState::None;
    Ref<MeleeDamageTrigger> DamageTrigger;
    float AnimationLength = 1;  ///< seconds; the trigger is open for the last four fifths
};

/// Fists, clubs and blades. The animator plays one of its blows and tells it so; it then opens that blow's trigger.
class MeleeWeapon : public Weapon {
public:
    static constexpr float AlarmRange = 5;  ///< metres

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    MeleeWeapon() { Archetype = WeaponArchetype::Melee; }

    void Init() override;
    void DeInit() override { DamageTriggerActivator(false); }
    // Blows come only through `MeleeAttack`.
    void Attack(Ref<HitEntity>) override {}
    void Attack(Ref<HitEntity>, Vec3) override {}
    void Attack(Ref<HitEntity>, Ref<HitEntity>) override {}

    /// A blow at random, or `Idle` during the cooldown.
    MeleeAttackState GetMeleeAttackState() const;
    /// `attackState` is the animator's "Melee".
    void MeleeAttack(int attackState);

    /// The attack speed only ever rises.
    void UpdateStats(const Player& hero);
    void UpdateDelay(float attackSpeed);
    void SetDamage(float newDamage) { Damage = newDamage; }

private:
    void OnStart() override;
    void OnSwitchedOff() override { CloseTriggers(); }

    void InitUpgrades();
    void CloseTriggers();
    void DamageTriggerActivator(bool activate);
    Routine SetTriggerLater(Ref<MeleeDamageTrigger> trigger, bool open, float delay);
    void HitAlarm() const;

    float meleeWeaponPlayerAttackSpeed = 1;
    float baseDelay = 0;                  ///< `AttackDelay` before any speed stat
    std::vector<float> animationsLength;  ///< likewise, for each blow
    Ref<Player> player;                   ///< the owner, if that is the hero
};

}  // namespace game
