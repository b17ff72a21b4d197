#pragma once

#include "core/sound/PointSoundManager.h"
#include "engine/animation/Animator.h"

namespace game {

/// Plays a clip where the animator is, as its state is entered.
class PlaySoundOnAnimation : public StateBehaviour {
public:
    const AudioClip* sound = nullptr;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        PointSoundManager::Instance()->PlayCustomClipAtPoint(animator.Object().Position(), sound);
    }
};

/// The same with a kind of sound.
class PlaySoundTypeOnAnimation : public StateBehaviour {
public:
    TypeOfSound soundType = TypeOfSound::None;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo&) override {
        PointSoundManager::Instance()->PlaySoundAtPoint(animator.Object().Position(), soundType);
    }
};

}  // namespace game
