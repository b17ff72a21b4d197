#pragma once

#include "core/Game.h"
#include "core/pool/IInitable.h"
#include "player/damage/DamageType.h"
#include "weapons/WeaponKinds.h"
#include "weapons/WeaponNameList.h"

namespace engine {
struct AudioClip;
class AudioSource;
class Texture;
}  // namespace engine

namespace game {

class HitEntity;

/// Anything that attacks. It damages nobody itself: its holder listens to `InflictDamageEvent` and hands the damage on.
class Weapon : public Component, public IInitable {
public:
    using AttackEvent = Listener<Weapon&>;
    /// The weapon, its owner, the victim, the point and the direction of the hit, and the defence that it ignores.
    using DamageEvent = Listener<Weapon&, Ref<HitEntity>, HitEntity&, Vec3, Vec3, float>;

    WeaponArchetype Archetype = WeaponArchetype::Ranged;
    WeaponTypes Type = WeaponTypes::None;
    AmmoTypes AmmoType = AmmoTypes::None;
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    std::string Name;
    float AttackDistance = 0;  ///< metres; 0 is as far as the camera sees, or 1 for a melee weapon
    float Damage = 0;
    DamageType WeaponDamageType = DamageType::Bullet;
    float DefenceIgnorence = 0;  ///< 0 to 1
    float AttackDelay = 0;       ///< seconds from one attack to the next
    const AudioClip* SoundAttack = nullptr;
    const AudioClip* SoundHit = nullptr;
    std::shared_ptr<const Texture> image;         ///< the icon
    std::vector<Ref<SceneObject>> WeaponObjects;  ///< the visible parts
    Vec2 AimOffset;

    AttackEvent PerformAttackEvent;
    DamageEvent InflictDamageEvent;
    Ref<HitEntity> WeaponOwner;

    /// It is taken in hand, or out of its pool.
    void Init() override;
    /// It is put away.
    void DeInit() override {}

    /// Towards the crosshair.
    virtual void Attack(Ref<HitEntity> owner) = 0;
    virtual void Attack(Ref<HitEntity> owner, Vec3 direction) = 0;
    virtual void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) = 0;

    void SetWeaponOwner(Ref<HitEntity> newOwner) { WeaponOwner = newOwner; }
    bool IsOnCooldown() const;

    static void PlaySound(Ref<AudioSource> source, const AudioClip* clip);
    void PlayAttackSound(Ref<AudioSource> source) const { PlaySound(source, SoundAttack); }
    void PlayHitSound(Vec3 hitPosition) const;

protected:
    void OnStart() override;

    float lastAttackTime = 0;
};

enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

/// The attack that was asked for, until the animation performs it.
struct AttackTargetParameters {
    game::AttackMethod AttackMethod = game::AttackMethod::None;
    Ref<HitEntity> Victim;
    Vec3 Direction;
};

/// The entity that a hit on this one really goes to: the owner of a body part or of a ragdoll's bone (empty for a
/// corpse), else the entity itself.
Ref<HitEntity> Rerouted(Ref<HitEntity> entity);

}  // namespace game
