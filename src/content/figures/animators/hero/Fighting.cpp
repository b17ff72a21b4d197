/*
 * Gives the hero the shared combat states with his own behaviours attached. The states in `OnFoot`
 * must exist before this runs.
 */
#include "content/figures/animators/CombatStates.h"
#include "content/figures/animators/hero/HeroAbilities.h"
#include "weapons/holder/AttackAssistants.h"

namespace game::content::HeroAbilities {

void AddFighting(StateMachine& machine) {
    for (AnimatorState* blow : AddMelee(machine, OnFoot)) blow->With<MeleeHitAssistant>();
    AddGunLayer(machine).With<ShootingAssistant>();
    AddFlinchLayer(machine);
}

}  // namespace game::content::HeroAbilities
