#include "content/figures/animators/CombatStates.h"
#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content::HeroAbilities {

void AddFighting(StateMachine& machine) {
    // TODO(weapons): blow->With<MeleeHitAssistant>() on each blow
    AddMelee(machine, OnFoot);
    // TODO(weapons): .With<ShootingAssistant>()
    AddGunLayer(machine);
    AddFlinchLayer(machine);
}

}  // namespace game::content::HeroAbilities
