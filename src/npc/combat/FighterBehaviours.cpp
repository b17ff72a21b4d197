/*
 * Ties a fighter's attacks to his animator states, so that shots and blows keep time with what is
 * seen. The flags are reset on entry and then limit what the updates do. The weapons are looked up
 * afresh each time, and without a fighting controller no attack follows.
 */
#include "npc/combat/FighterBehaviours.h"

#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"

namespace game {
namespace {

constexpr float NearlyOver = 0.9f;

/// Empty unless the animator's character is fighting.
Ref<SmartHumanoidWeaponController> WeaponsOf(const Animator& animator) {
    const Ref<BaseNPC> npc = animator.Object().Find<BaseNPC>();
    const auto fighter = npc ? npc->CurrentController().As<SmartHumanoidController>() : nullptr;
    return fighter ? fighter->WeaponController : nullptr;
}

}  // namespace

void NPCShootingAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    shooted = false;
    // An AttackDelay of 0.5 gives a ShootSpeed of 2.
    if (const auto weapons = WeaponsOf(animator); weapons && weapons->CurrentWeapon())
        animator.SetFloat("ShootSpeed", 1 / weapons->CurrentWeapon()->AttackDelay);
}

void NPCShootingAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    const bool isDue = !shooted;
    // Past 0.9 the flag stays down, so the next update attacks again.
    shooted = state.NormalizedTime <= NearlyOver;
    if (const auto weapons = WeaponsOf(animator); weapons && isDue) weapons->AttackWithWeapon();
}

void NPCMeleeHitAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    // Kept from entry, since the parameter may change before the blow.
    meleeAttackState = animator.GetInteger("Melee");
    hitted = false;
}

void NPCMeleeHitAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    if (std::exchange(hitted, true)) return;
    if (const auto weapons = WeaponsOf(animator)) weapons->MeleeWeaponAttack(meleeAttackState);
}

void ForceGetOutReset::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    // CantMove reads ForceGet, so clearing it lets OnFrame run on.
    if (state.NormalizedTime > NearlyOver && !std::exchange(reseted, true)) animator.SetBool("ForceGet", false);
}

}  // namespace game
