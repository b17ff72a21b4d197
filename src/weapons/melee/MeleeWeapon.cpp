/*
 * Turns the animator's blows into timed hits. `Init` ties the triggers to the weapon and leaves
 * them on but closed; `MeleeAttack` schedules the opening and closing of the matching one, which
 * damages whoever enters meanwhile. `OnStart` records the unscaled delay and blow lengths, from
 * which attack speeds are applied.
 */
#include "weapons/melee/MeleeWeapon.h"

#include "core/session/GameManager.h"
#include "engine/physics/Collider.h"
#include "npc/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"

namespace game {
namespace {

// A blow of 0.5 seconds opens its trigger at 0.1 and closes it at 0.5.
constexpr float WindUpShare = 0.2f;  ///< of a blow's length, before its trigger opens

}  // namespace

void MeleeDamageTrigger::Init(MeleeWeapon& weapon) {
    if (!DamageTrigger) DamageTrigger = Object().Find<Collider>();
    parentWeapon = weapon;
}

void MeleeDamageTrigger::SetAttackStatus(bool status) {
    if (DamageTrigger) DamageTrigger->SetEnabled(status);
    // Cleared on opening, so whoever the last blow hit can be hit again by this one.
    if (status) hitedObjectsList.clear();
}

void MeleeDamageTrigger::OnTriggerEnter(Collider& other) {
    // Rerouted first, so that the owner check and the list both compare the entity that takes the
    // damage.
    const Ref<HitEntity> victim = Rerouted(other.Object().Find<HitEntity>());
    const Ref<HitEntity> owner = parentWeapon ? parentWeapon->WeaponOwner : nullptr;
    if (!victim || !owner || victim == owner) return;
    if (std::ranges::find(hitedObjectsList, victim) != hitedObjectsList.end()) return;
    if (DebugLog && GameManager::ShowDebugs) Log::Info("Boom");
    if (FactionsManager::Instance().AreFriendly(owner->Faction, victim->Faction)) return;

    hitedObjectsList.push_back(victim);
    const Vec3 point = Object().Position();
    parentWeapon->InflictDamageEvent(*parentWeapon, owner, *victim, point, Normalized(victim->ShootPoint() - point), 0);
    parentWeapon->PlayHitSound(point);
}

void MeleeWeapon::OnStart() {
    Weapon::OnStart();
    InitUpgrades();
}

void MeleeWeapon::Init() {
    Weapon::Init();
    player = WeaponOwner.As<Player>();
    for (const MeleeAnim& blow : MeleeAnimations) blow.DamageTrigger->Init(*this);
    // Comes after each trigger's `Init`, which finds the collider that has to be closed here.
    DamageTriggerActivator(true);
}

void MeleeWeapon::InitUpgrades() {
    // Recorded before `UpdateDelay` overwrites the originals, and only once, since a second run
    // would append the lengths again.
    baseDelay = AttackDelay;
    for (const MeleeAnim& blow : MeleeAnimations) animationsLength.push_back(blow.AnimationLength);
    if (!player) return;
    meleeWeaponPlayerAttackSpeed = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    UpdateDelay(meleeWeaponPlayerAttackSpeed);
}

void MeleeWeapon::UpdateStats(const Player& hero) {
    const float speed = hero.stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    if (speed <= meleeWeaponPlayerAttackSpeed) return;
    UpdateDelay(speed);
    meleeWeaponPlayerAttackSpeed = speed;
}

void MeleeWeapon::UpdateDelay(float attackSpeed) {
    if (animationsLength.empty()) return;
    // Divides the recorded base, so that speeds do not compound: from a base of 1 second, speed
    // 1.25 gives 0.8 and a later 2 gives 0.5, not 0.4. The speed must be above zero.
    AttackDelay = baseDelay / attackSpeed;
    for (size_t i = 0; i < animationsLength.size(); ++i) {
        MeleeAnimations[i].AnimationLength = animationsLength[i] / attackSpeed;
    }
}

MeleeAttackState MeleeWeapon::GetMeleeAttackState() const {
    if (IsOnCooldown()) return MeleeAttackState::Idle;
    return MeleeAnimations.empty() ? MeleeAttackState::None : Random().Pick(MeleeAnimations).AnimationState;
}

void MeleeWeapon::MeleeAttack(int attackState) {
    if (!IsActive()) return;
    // A blow may begin in the recovery of the last, whose closing would otherwise cut this one short.
    StopRoutines();
    // The pending closing was stopped as well, so a trigger left open has to be shut here.
    CloseTriggers();
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (static_cast<int>(blow.AnimationState) != attackState) continue;
        lastAttackTime = Time::Now();
        StartRoutine(SetTriggerLater(blow.DamageTrigger, true, blow.AnimationLength * WindUpShare));
        StartRoutine(SetTriggerLater(blow.DamageTrigger, false, blow.AnimationLength));
        PerformAttackEvent(*this);
    }
    HitAlarm();
}

Routine MeleeWeapon::SetTriggerLater(Ref<MeleeDamageTrigger> trigger, bool open, float delay) {
    co_await Seconds(delay);
    trigger->SetAttackStatus(open);
}

void MeleeWeapon::CloseTriggers() {
    for (const MeleeAnim& blow : MeleeAnimations) {
        if (blow.DamageTrigger) blow.DamageTrigger->SetAttackStatus(false);
    }
}

void MeleeWeapon::DamageTriggerActivator(bool activate) {
    CloseTriggers();
    for (const MeleeAnim& blow : MeleeAnimations) blow.DamageTrigger->Object().SetOn(activate);
}

// Only the hero's swings raise the alarm, and they do so even when they hit nobody.
void MeleeWeapon::HitAlarm() const {
    if (player) EntityManager::Instance().OverallAlarm(player, nullptr, Object().Position(), AlarmRange);
}

}  // namespace game
