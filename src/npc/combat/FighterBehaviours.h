#pragma once

#include "engine/animation/StateBehaviour.h"

// What the states of a fighter's animator do.
namespace game {

/// Fires as its state begins, and again whenever that is nearly over.
class NPCShootingAssistant : public engine::StateBehaviour {
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    bool shooted = false;
};

/// Lands one blow for each entry of its state.
class NPCMeleeHitAssistant : public engine::StateBehaviour {
    void OnStateEnter(engine::Animator& animator, const engine::AnimatorStateInfo&) override;
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo&) override;

    int meleeAttackState = 0;
    bool hitted = false;
};

/// Lets somebody who was pulled out of a vehicle move again.
class ForceGetOutReset : public engine::StateBehaviour {
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo&) override { reseted = false; }
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state) override;

    bool reseted = false;
};

}  // namespace game
