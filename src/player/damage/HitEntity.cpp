/*
 * Carries an entity through its life: it is registered as living, hurt by `OnHit`, ended by
 * `OnDie` and put back by `Resurrect`. The details of a hit are stored before health changes and
 * events are raised, so listeners and the kill report read the hit that caused them. `Dead` guards
 * the cycle: the dead take no hits and the living cannot be resurrected.
 */
#include "player/damage/HitEntity.h"

#include "npc/EntityManager.h"
#include "quests/GameEventManager.h"
#include "weapons/feedback/HitEffects.h"

namespace game {

void HitEntity::Initialization(bool setUpHealth) {
    DiedEvent.Clear();
    Dead = false;
    if (setUpHealth) Health.Setup();
    Register();
    LastDamageType = DamageType::Instant;
    KilledByAbillity = NoAbility;  // or a pooled copy's next death is credited to what ended its last life
}

void HitEntity::Resurrect() {
    if (!Dead) return;
    Health.Setup();
    Dead = false;
    Register();
    ResurrectedEvent();
}

void HitEntity::Register() {
    EntityManager::Instance().Register(this);
}

void HitEntity::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                      float defenceReduction) {
    if (Dead) return;
    // Piercing lowers the defence but not below zero, so it never adds damage. A hit of 50 against
    // a defence of 0.6 pierced by 0.2 loses 40 percent and does 30.
    damage -= std::max(0.f, Defence.GetValue(damageType) - defenceReduction) * damage;
    LastHitOwner = owner;
    LastHitVector = hitVector;
    LastDamage = damage;
    LastDamageType = damageType;

    if (!Immortal) {
        Health.Change(-damage);
        OnHitEvent(owner);
        if (Health.Current <= 0) OnDie(damageType);
        DamageEvent(damage, owner);
    }
    // A hit that lands nowhere in particular, such as `Die`, would otherwise bleed at the world's origin.
    if (!IsZero(hitPos)) SpecifficEffect(hitPos);
}

void HitEntity::Die(Ref<HitEntity> lastHitOwner) {
    // Doubling the health lets the hit kill through a defence against `Instant` of up to one half.
    OnHit(DamageType::Instant, lastHitOwner, 2 * Health.Current);
}

bool HitEntity::OnHealthPickUp(float hp) {
    if (!Dead && Health.Current < Health.Max) Health.Change(hp);
    return false;
}

void HitEntity::SpecifficEffect(Vec3 hitPos) {
    if (HitEffect == HitEffectType::Blood && BloodHitEffect::Instance) BloodHitEffect::Instance->Emit(hitPos);
    if (HitEffect == HitEffectType::Sparks && SparksHitEffect::Instance) SparksHitEffect::Instance->Emit(hitPos);
}

void HitEntity::OnDie(DamageType) {
    if (Dead) return;
    // Set before anyone is told, so that a listener which hits or kills the entity again finds it
    // dead and the death is reported once.
    Dead = true;
    EntityManager::Instance().OnDeath(this);
    DiedEvent();
    GameEventManager::Events().NpcKilledEvent(Object().Position(), Faction, *this, LastHitOwner);
}

}  // namespace game
