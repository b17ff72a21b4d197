#pragma once

#include "core/Game.h"
#include "npc/factions/Faction.h"
#include "player/damage/Defence.h"
#include "player/stats/CharacterStat.h"

namespace game {

enum class WeaponNameList;

enum class HitEffectType { Blood, Sparks };

/// Anything that can be hurt. All damage in the game enters through `OnHit`, and an entity dies once per life.
class HitEntity : public Component {
public:
    static constexpr WeaponNameList NoAbility{-1};

    game::Faction Faction = game::Faction::NoneFaction;
    Ref<Collider> MainCollider;
    HitEffectType HitEffect = HitEffectType::Blood;
    bool Immortal = false;  ///< hits are recorded and shown, and change nothing
    CharacterStat Health{"Health"};
    game::Defence Defence;
    float ExperienceForAKill = 100;
    Vec3 NpcShootVectorOffset;  ///< where shooters aim, in the entity's own axes

    Vec3 LastHitVector;
    float LastDamage = 0;         ///< after defence
    Ref<HitEntity> LastHitOwner;  ///< empty for falls, drowning and the like
    DamageType LastDamageType = DamageType::Instant;
    WeaponNameList KilledByAbillity = NoAbility;
    bool IsInWater = false;
    bool Dead = false;

    // A killing hit raises the first three in this order. The attacker may be empty.
    Event<Ref<HitEntity>> OnHitEvent;
    Event<> DiedEvent;
    Event<float, Ref<HitEntity>> DamageEvent;
    Event<> ResurrectedEvent;

    /// Begins a new life, for example out of a pool. It drops the listeners of `DiedEvent`.
    virtual void Initialization(bool setUpHealth = true);
    /// Brings a dead entity back with its listeners; a living one is left alone.
    virtual void Resurrect();

    /// `hitPos` is zero for a hit that lands nowhere in particular. `defenceReduction`, 0 to 1, pierces the defence.
    virtual void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = {}, Vec3 hitVector = {},
                       float defenceReduction = 0);
    /// Kills by an `Instant` hit of twice the present health.
    virtual void Die(Ref<HitEntity> lastHitOwner = {});
    /// Kills without a hit.
    virtual void OnDieEventCaller() { OnDie(DamageType::Energy); }
    /// A water sensor found the entity too deep.
    virtual void Drowning([[maybe_unused]] float waterHeight, [[maybe_unused]] float drowningDamageCounter) {}
    virtual bool OnHealthPickUp(float hp);
    /// Shows blood or sparks.
    virtual void SpecifficEffect(Vec3 hitPos);

    /// True of a vehicle's health: a shot at it goes on to whoever sits inside.
    virtual bool CarriesPassengers() const { return false; }

    bool IsDead() const { return Dead; }
    bool DeadByDamage(float damage) const { return damage >= Health.Current; }
    /// `NpcShootVectorOffset` in world axes.
    Vec3 NPCShootVectorOffset() const { return Object().TransformDirection(NpcShootVectorOffset); }
    Vec3 ShootPoint() const { return Object().Position() + NPCShootVectorOffset(); }

protected:
    virtual void OnDie(DamageType damageType);
    /// Enters the entity among the living in the registry.
    void Register();
};

/// Marks a collider that counts as the hero's at a quest's vehicle point.
class CharacterSource : public Component {};

}  // namespace game
