// The super kick, the beams and the throws.

#include "content/figures/animators/hero/HeroAbilities.h"
#include "content/figures/clips/StrikeClips.h"

namespace game::content::HeroAbilities {

void AddStriking(StateMachine& machine) {
    machine.Triggers({"DoAbility", "IsWebThrow"});
    machine.Bools({"IsLaser", "IsFlame"});
    machine.Base().Add("SuperKick", Clips::SuperKick()).Solo().To("Grounded").After(0.9f);
    machine.Base().AnyTo("SuperKick").When("DoAbility").Fade(0.06f);

    // Above the waist only, so that he can run meanwhile.
    AnimatorLayer& powers = machine.AddLayer(Skeleton::Name(HumanBone::Spine));
    AnimatorState& none = powers.Add("NoPower");
    powers.Add("Throw", Clips::PowerThrow()).To("NoPower").After(0.8f);
    powers.AnyTo("Throw").When("IsWebThrow").Fade(0.08f);
    for (const auto& [parameter, clip] : {std::pair{"IsLaser", Clips::HeatBeam()}, {"IsFlame", Clips::FlameBreath()}}) {
        powers.Add(clip.Name, clip).To("NoPower").Unless(parameter).Fade(0.25f);
        none.To(clip.Name).When(parameter).Fade(0.1f);
    }
}

}  // namespace game::content::HeroAbilities
