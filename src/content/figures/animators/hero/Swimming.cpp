/*
 * Adds a swimming state to the base layer, entered on IsOnWater from the states on foot and from
 * Airborne, and left for Grounded once it clears. Forward blends treading water into two crawls.
 */
#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content::HeroAbilities {

void AddSwimming(StateMachine& machine) {
    AnimatorLayer& base = machine.Base();
    const Motion strokes = Motion::Blend(
        "Forward", {{0, Clips::TreadWater()}, {0.8f, Clips::Swim(2.4f, 1.4f)}, {1, Clips::Swim(3.6f, 1)}});
    base.Add("Swim", strokes).Solo().To("Grounded").Unless("IsOnWater").Fade(0.35f);
    for (const std::string& state : OnFoot) base[state].To("Swim").When("IsOnWater").Fade(0.35f);
    base["Airborne"].To("Swim").When("IsOnWater").Fade(0.3f);
}

}  // namespace game::content::HeroAbilities
