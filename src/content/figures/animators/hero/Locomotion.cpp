/*
 * Lays the base that the other abilities build on: the four states on foot and the parameters for
 * speed, ground and stance. Standing or crouching and strafing or not make a square of states,
 * with a pair of transitions along each side.
 */
#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content::HeroAbilities {

void AddLocomotion(StateMachine& machine) {
    constexpr float FullStick = 0.8f;  // only a sprint goes beyond
    machine.Floats({"Forward", "Turn", "StrafeDir", "Stamina"});
    machine.Floats({"GroundedSpeedMultiplier"}, 1);
    machine.Smooth("StrafeDir", 0.1f);
    machine.Bools({"Strafe", "Crouch", "Sprint", "IsMoving", "IsOnWater", "IsFlying"});
    machine.Bools({"OnGround"}, true);

    AnimatorLayer& base = machine.Base();
    // The points fall at 0, 0.4, 0.8 and 1, so 0.6 is midway between walking and running and 0.9
    // midway between running and sprinting.
    AnimatorState& grounded =
        base.Add("Grounded", Motion::Blend("Forward", {{0, Clips::TurningIdle(Bearing::Heroic)},
                                                       {FullStick / 2, Clips::Banking("Walk", Gaits::Walk, 3)},
                                                       {FullStick, Clips::Banking("Run", Gaits::Run, 13)},
                                                       {1, Clips::Banking("Sprint", Gaits::Sprint, 18)}}));
    AnimatorState& strafe = base.Add("Strafe", Clips::Strafing(Clips::Poised(Clips::Guard()), Gaits::Jog, FullStick));
    AnimatorState& crouch = base.Add(
        "Crouch", Motion::Blend("Forward", {{0, Clips::CrouchIdle()}, {FullStick, Gaits::Sneak.Clip("Sneak")}}));
    AnimatorState& crouchStrafe =
        base.Add("CrouchStrafe", Clips::Strafing(Clips::CrouchIdle(), Gaits::Sneak, FullStick));

    const auto toggle = [](AnimatorState& off, AnimatorState& on, const std::string& parameter) {
        off.To(on.Name).When(parameter).InStep().Fade(0.2f);
        on.To(off.Name).Unless(parameter).InStep().Fade(0.22f);
    };
    // There is no diagonal. With "Strafe" and "Crouch" both set, he goes from "Grounded" to
    // "Strafe" and from there to "CrouchStrafe".
    toggle(grounded, strafe, "Strafe");
    toggle(crouch, crouchStrafe, "Strafe");
    toggle(grounded, crouch, "Crouch");
    toggle(strafe, crouchStrafe, "Crouch");
    // The multiplier was declared with a default of 1, so the states play at normal speed until
    // someone sets it.
    for (const std::string& state : OnFoot) base[state].SpeedFrom("GroundedSpeedMultiplier");
}

}  // namespace game::content::HeroAbilities
