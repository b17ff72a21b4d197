/*
 * Adds the death state: "Die" enters it from anywhere, and its own exit waits for "Reset", however
 * long that takes.
 */
#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content::HeroAbilities {

void AddDying(StateMachine& machine) {
    machine.Triggers({"Die", "Reset"});
    AnimatorLayer& base = machine.Base();
    base.Add("Dead", Clips::Die()).Solo().To("Grounded").When("Reset").Fade(0.3f);
    base.AnyTo("Dead").When("Die").Fade(0.1f);
}

}  // namespace game::content::HeroAbilities
