/*
 * Takes the hero from his feet into the air and back through one of three landings, chosen by fall
 * speed, movement and a setting.
 */
#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content::HeroAbilities {

void AddJumping(StateMachine& machine) {
    machine.Floats({"Jump", "JumpLeg"});
    machine.Smooth("Jump", 0.05f);
    machine.Bools({"UseSuperheroLandings"});

    AnimatorLayer& base = machine.Base();
    AnimatorState& airborne = base.Add("Airborne", Clips::Airborne());
    AnimatorState& land = base.Add("Land", Clips::Land());
    AnimatorState& heroLanding = base.Add("HeroLanding", Clips::HeroLanding()).Solo();

    for (const std::string& state : OnFoot) base[state].To("Airborne").Unless("OnGround");
    // "Jump" keeps the last vertical speed that he had in the air.
    airborne.To("HeroLanding").When("OnGround").When("UseSuperheroLandings").WhenBelow("Jump", -10).Fade(0.04f);
    // The hardest landing is tried first. At -12 with superhero landings on he takes that one; at
    // -5 he lands if standing still; at -2, or on the move, he goes straight to "Grounded".
    airborne.To("Land").When("OnGround").Unless("IsMoving").WhenBelow("Jump", -3).Fade(0.05f);
    airborne.To("Grounded").When("OnGround").Fade(0.12f);

    land.To("Grounded").When("IsMoving");
    land.To("Grounded").After(0.65f);
    // Moving cuts an ordinary landing short at once, but this one has to reach 0.55 first.
    heroLanding.To("Grounded").When("IsMoving").After(0.55f).Fade(0.25f);
    heroLanding.To("Grounded").After(0.9f);
}

}  // namespace game::content::HeroAbilities
