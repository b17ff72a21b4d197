/*
 * Builds the hero's controller on the first call and returns that same one afterwards. The
 * abilities all add to one machine, and locomotion goes first because later ones look up its
 * states.
 */
#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content {
namespace {

AnimatorController Build() {
    using namespace HeroAbilities;
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    // Any-state transitions are tried in this order too.
    AddLocomotion(machine);
    // The first to add an any-state transition, so dying wins over a vault or rope shot triggered
    // in the same step.
    AddDying(machine);
    AddJumping(machine);
    AddSwimming(machine);
    AddFighting(machine);
    AddClimbing(machine);
    AddFlying(machine);
    AddRoping(machine);
    AddRiding(machine);
    AddStriking(machine);
    AddDriving(machine);
    return Finish(std::move(machine));
}

}  // namespace

AnimatorController HeroAnimator() {
    static const AnimatorController controller = Build();
    return controller;
}

}  // namespace game::content
