/*
 * Builds the controllers for everyone but the hero: quiet pedestrians, fighters, and bodies
 * getting up from a ragdoll. Each builder fills a state machine and passes it to `Finish`. The
 * results are kept, one for each bearing where there is a choice, so later calls return the
 * controller already built. For fighters the locomotion has to be added before the blows, which
 * look up its states by name.
 */
#include "content/figures/animators/CombatStates.h"
#include "content/figures/clips/BodyClips.h"
#include "npc/combat/FighterBehaviours.h"

namespace game::content {
namespace {

// Slows the states that cover ground: at 0.6 a stride of 1 s takes about 1.67 s. The idle and
// cycling states of the quiet machine keep their own speed.
float PaceOf(Bearing bearing) {
    return bearing == Bearing::Lumbering ? 0.6f : 1;
}

AnimatorController BuildQuiet(Bearing bearing) {
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    machine.AlwaysPosedWithin = 10;
    machine.Bools({"Walk", "BiCycle"});

    AnimatorLayer& base = machine.Base();
    // Targets are given by name, so a state can lead to one that is added further down.
    base.Add("Idle", Clips::Idle(bearing)).To("Walk").When("Walk").Fade(0.3f);
    base.Add("Walk", Clips::WalkOf(bearing).Clip("Walk")).Speed(PaceOf(bearing)).To("Idle").Unless("Walk").Fade(0.3f);
    base.Add("BiCycle", Clips::Pedal()).To("Idle").Unless("BiCycle");
    base.AnyTo("BiCycle").When("BiCycle").Fade(0);
    return Finish(std::move(machine));
}

void AddFighterLocomotion(StateMachine& machine, Bearing bearing) {
    machine.Floats({"Forward", "Turn", "StrafeDir"});
    machine.Smooth("StrafeDir", 0.1f);
    machine.Bools({"Strafe", "IsMoving"});
    // Starts as true; otherwise a new fighter would begin by dropping into "Airborne".
    machine.Bools({"OnGround"}, true);

    AnimatorLayer& base = machine.Base();
    AnimatorState& grounded =
        base.Add("Grounded", Motion::Blend("Forward", {{0.05f, Clips::TurningIdle(bearing)},
                                                       {0.5f, Clips::WalkOf(bearing).Clip("Walk")},
                                                       {1, Clips::Banking("Run", Gaits::Chase, 9)},
                                                       {2.5f, Clips::Banking("Flee", Gaits::Flee, 12)}}));
    AnimatorState& strafe = base.Add("Strafe", Clips::Strafing(Clips::Poised(Clips::Guard()), Gaits::Jog, 1));
    base.Add("Airborne", Clips::Falling()).Solo().To("Grounded").When("OnGround");
    // Added before the strafe transitions, so losing the ground comes first when both apply.
    for (AnimatorState* state : {&grounded, &strafe})
        state->Speed(PaceOf(bearing)).To("Airborne").Unless("OnGround").Fade(0.4f);
    grounded.To("Strafe").When("Strafe").InStep().Fade(0.2f);
    strafe.To("Grounded").Unless("Strafe").InStep().Fade(0.2f);
}

void AddLeavingCars(StateMachine& machine) {
    machine.Triggers({"StartInCar"});
    machine.Bools({"ForceGet", "DeadInCar"});
    machine.Ints({"VehicleType"});

    AnimatorLayer& base = machine.Base();
    // Has no exit of its own, unlike the other two, which end in "Grounded": this one is for the
    // dead.
    base.Add("FallFromCar", Clips::FallFromCar(FallFromCarSeconds)).Solo();
    base.Add("PulledFromCar", Clips::PulledFromCar(PulledFromCarSeconds))
        .Solo()
        .With<ForceGetOutReset>()
        .To("Grounded")
        .After(1);
    base.Add("LeaveCar", Clips::LeaveCar(LeaveCarSeconds)).Solo().To("Grounded").After(1);
    // From the strictest to the loosest, as the last one fits whenever "StartInCar" is set. With
    // both "DeadInCar" and "ForceGet" on, the first wins and he falls out. There is no fade, so he
    // is on the seat from the first frame instead of sliding there from a standing pose.
    base.AnyTo("FallFromCar").When("StartInCar").When("DeadInCar").Fade(0);
    base.AnyTo("PulledFromCar").When("StartInCar").When("ForceGet").Fade(0);
    base.AnyTo("LeaveCar").When("StartInCar").Fade(0);
}

AnimatorController BuildFighter(Bearing bearing) {
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    AddFighterLocomotion(machine, bearing);
    AddLeavingCars(machine);
    // The behaviours go on the blows and on "Shoot" alone; they are what sets this machine's
    // combat apart from the hero's.
    for (AnimatorState* blow : AddMelee(machine, {"Grounded", "Strafe"})) blow->With<NPCMeleeHitAssistant>();
    AddGunLayer(machine).With<NPCShootingAssistant>();
    AddFlinchLayer(machine);
    return Finish(std::move(machine));
}

AnimatorController BuildWakeUp() {
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    AnimatorLayer& base = machine.Base();
    // An empty state to wait in until one of the two parameters is set.
    base.Add("Lying");
    for (const AnimationClip& clip : {Clips::GetUpFromBack(), Clips::GetUpFromChest()}) {
        // The clip's name serves as parameter and state alike, so renaming a clip changes what
        // callers have to set.
        machine.Bools({clip.Name});
        base.AnyTo(clip.Name).When(clip.Name).Fade(0);
        // The clip ends in a twin state, so that someone knocked down again while rising can start it anew.
        base.Add(clip.Name, clip).To(clip.Name + "Ending").Unless(clip.Name).InStep().Fade(0);
        base.Add(clip.Name + "Ending", clip);
    }
    return Finish(std::move(machine));
}

template <AnimatorController (*Build)(Bearing)>
AnimatorController BuiltOnce(Bearing bearing) {
    // The builder is a template argument, so each has a map of its own and a quiet controller is
    // never handed out as a fighter's.
    static std::map<Bearing, AnimatorController> built;
    AnimatorController& controller = built[bearing];
    // The lookup above has inserted an empty controller for a new bearing, which is filled here
    // once.
    if (!controller) controller = Build(bearing);
    return controller;
}

}  // namespace

AnimatorController QuietAnimator(Bearing bearing) {
    return BuiltOnce<BuildQuiet>(bearing);
}

AnimatorController FighterAnimator(Bearing bearing) {
    return BuiltOnce<BuildFighter>(bearing);
}

AnimatorController WakeUpAnimator() {
    static const AnimatorController controller = BuildWakeUp();
    return controller;
}

}  // namespace game::content
