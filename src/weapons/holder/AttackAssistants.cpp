/*
 * Ties attacks to animation: entering a state prepares the attack, and the first update after that
 * passes it to the WeaponController on the animator's object. A flag in each behaviour keeps later
 * updates from repeating it.
 */
#include "weapons/holder/AttackAssistants.h"

#include "core/session/GameManager.h"
#include "engine/animation/Animator.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

constexpr float RearmTime = 0.9f;  ///< of a pass through the shooting state

/// A blow's state says a missing holder only with the diagnostics on; the shooting state always says it.
Ref<WeaponController> HolderOf(const Animator& animator, bool quiet = false) {
    const auto holder = animator.Object().Find<WeaponController>();
    if (!holder && (!quiet || GameManager::ShowDebugs)) Log::Error("Can't find WeaponController");
    return holder;
}

}  // namespace

void MeleeHitAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    hasStruck = false;
    // Read once on entry, so a later change of the parameter does not alter the blow under way.
    meleeAttackState = animator.GetInteger("Melee");
}

void MeleeHitAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    // The flag is set even if no holder is found, so the search is not repeated every frame.
    if (std::exchange(hasStruck, true)) return;
    if (const auto holder = HolderOf(animator, true)) holder->MeleeWeaponAttack(meleeAttackState);
}

void ShootingAssistant::OnStateEnter(Animator& animator, const AnimatorStateInfo&) {
    shooted = false;
    const auto holder = HolderOf(animator);
    // An AttackDelay of 0.5 gives a ShootSpeed of 2.
    if (holder && holder->CurrentWeapon()) animator.SetFloat("ShootSpeed", 1 / holder->CurrentWeapon()->AttackDelay);
}

void ShootingAssistant::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) {
    if (!std::exchange(shooted, true)) {
        if (const auto holder = HolderOf(animator)) holder->AttackWithWeapon();
    }
    if (state.NormalizedTime > RearmTime) shooted = false;
}

}  // namespace game
