#pragma once

#include "engine/animation/StateBehaviour.h"

// State behaviours that make the `WeaponController` beside the animator attack at the right moment.

namespace game {

/// On each blow's state: starts the weapon's blow, once per entry.
class MeleeHitAssistant : public engine::StateBehaviour {
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) override;

    int meleeAttackState = 0;
    bool hasStruck = false;
};

/// On the shooting state: fits the clip to the gun's rate, and fires once per pass.
class ShootingAssistant : public engine::StateBehaviour {
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    bool shooted = false;
};

}  // namespace game
