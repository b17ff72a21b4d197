#include "content/figures/animators/hero/HeroAbilities.h"

namespace game::content {
namespace {

AnimatorController Build() {
    using namespace HeroAbilities;
    StateMachine machine;
    machine.Humanoid = Skeleton::Names();
    // Any-state transitions are tried in this order too.
    AddLocomotion(machine);
    AddDying(machine);
    AddJumping(machine);
    AddSwimming(machine);
    AddFighting(machine);
    // TODO(powers): vaulting (its clips must raise "ClimbStart" and "ClimbEnd"), climbing, gliding, flight, rope, kick,
    // throws, rides
    AddDriving(machine);
    return Finish(std::move(machine));
}

}  // namespace

AnimatorController HeroAnimator() {
    static const AnimatorController controller = Build();
    return controller;
}

}  // namespace game::content
