// The powers of movement.

#include "content/figures/animators/hero/HeroAbilities.h"
#include "content/figures/clips/PowerClips.h"

namespace game::content::HeroAbilities {
namespace {

/// The states on foot, and those in which he jumps, lands and swims.
std::vector<std::string> Free() {
    // Callers look up each of these in the base layer, so the jumping and swimming states have to
    // be added before climbing, flying and riding.
    std::vector<std::string> states = OnFoot;
    states.insert(states.end(), {"Airborne", "Land", "HeroLanding", "Swim"});
    return states;
}

}  // namespace

void AddClimbing(StateMachine& machine) {
    machine.Triggers({"ClimbLow", "ClimbMedium", "ClimbTop"});
    // "Flying" is not "IsFlying": the first keeps a rope flight going, the second holds him in
    // "Hover" or "Soar". It is declared here, before `AddRoping` uses it.
    machine.Bools({"NearWall", "Flying"});
    AnimatorLayer& base = machine.Base();
    for (const auto& [name, height, seconds] : {std::tuple{"ClimbLow", 0.7f, 0.5f}, {"ClimbMedium", 1.3f, 0.65f}}) {
        base.Add(name, Clips::Vault(height, seconds)).Solo().To("Grounded").After(0.9f);
        base.AnyTo(name).When(name).Fade(0.08f);
    }

    base.Add("Climb", Clips::Climbing()).Solo().To("Airborne").Unless("NearWall");
    // While "Flying" is set, a wall he comes near does not catch him.
    for (const std::string& state : Free()) base[state].To("Climb").When("NearWall").Unless("Flying").Fade(0.1f);
    // Ends in the air rather than on the ground, so the landing transitions of "Airborne" decide
    // what follows: he stands if there is ground and falls if not.
    base.Add("PullUp", Clips::PullUp()).Solo().To("Airborne").After(0.9f);
    base.AnyTo("PullUp").When("ClimbTop").Fade(0.05f);
}

void AddFlying(StateMachine& machine) {
    machine.Bools({"Gliding"});
    AnimatorLayer& base = machine.Base();
    AnimatorState& glide = base.Add("Glide", Clips::Gliding()).Solo();
    base["Airborne"].To("Glide").When("Gliding").Fade(0.35f);
    glide.To("Airborne").Unless("Gliding").Fade(0.06f);

    // Not `Solo`, unlike gliding and soaring, so he can still use a gun while hovering.
    AnimatorState& hover = base.Add("Hover", Clips::Hovering());
    AnimatorState& soar = base.Add("Soar", Clips::Soaring()).Solo();
    for (const std::string& state : Free()) base[state].To("Hover").When("IsFlying").Fade(0.3f);
    hover.To("Airborne").Unless("IsFlying").Fade(0.25f);
    hover.To("Soar").When("Sprint").Fade(0.25f);
    // Tried before the way back to "Hover", so if flight and sprint end together he drops into
    // "Airborne" directly.
    soar.To("Airborne").Unless("IsFlying").Fade(0.3f);
    soar.To("Hover").Unless("Sprint").Fade(0.35f);
}

void AddRoping(StateMachine& machine) {
    machine.Triggers({"ShootRopeFly", "ShootRopeDrag", "RopeFail"});
    AnimatorLayer& base = machine.Base();
    AnimatorState& shot = base.Add("RopeShot", Clips::RopeShot()).Solo();
    base.AnyTo("RopeShot").When("ShootRopeFly").Fade(0.06f);
    // "Flying" must already be set when the shot starts, or he leaves it at once. If it lasts to
    // the end of the clip, the rope flight follows; if it ends sooner, he falls.
    shot.To("Airborne").Unless("Flying");
    shot.To("RopeFlight").After(1).Fade(0.2f);
    base.Add("RopeFlight", Clips::RopeFlight()).Solo().To("Airborne").Unless("Flying");

    for (const auto& [name, trigger, clip] :
         {std::tuple{"RopeDrag", "ShootRopeDrag", Clips::RopeDrag()}, {"Fail", "RopeFail", Clips::RopeMiss()}}) {
        AnimatorState& state = base.Add(name, clip).Solo();
        base.AnyTo(name).When(trigger).Fade(0.06f);
        // Both exits open at 0.9, and this one is asked first, so a man who was flying returns to
        // hovering and not to the ground.
        state.To("Hover").When("IsFlying").After(0.9f);
        state.To("Grounded").After(0.9f);
    }
}

void AddRiding(StateMachine& machine) {
    machine.Bools({"IsSkateBoard", "IsCycling"});
    AnimatorLayer& base = machine.Base();
    AnimatorState& mount = base.Add("Mount", Clips::Mount()).Solo();
    base.Add("Skate", Clips::Skating()).To("Grounded").Unless("IsSkateBoard");
    // The pedals turn with "Forward", so they stand still when it is 0.
    base.Add("Cycle", Clips::Pedal()).SpeedFrom("Forward").Speed(2).To("Grounded").Unless("IsCycling");
    for (const auto& [ride, parameter] : {std::pair{"Skate", "IsSkateBoard"}, {"Cycle", "IsCycling"}}) {
        for (const std::string& state : Free()) base[state].To("Mount").When(parameter);
        // One mounting state serves both rides; the parameter that is still set near the clip's
        // end picks the ride.
        mount.To(ride).When(parameter).After(0.97f);
    }
    // If both parameters are dropped while he mounts, neither ride would take him, and without
    // this exit he would stay in "Mount".
    mount.To("Grounded").Unless("IsSkateBoard").Unless("IsCycling");
}

}  // namespace game::content::HeroAbilities
