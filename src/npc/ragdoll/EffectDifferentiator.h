#pragma once

#include <vector>

#include "core/Game.h"

namespace game {

enum class RagdollType { Fire, Net, ballon, Bubble, Flank };

/// On a ragdoll: shows what brought its owner down.
class EffectDifferentiator : public Component {
public:
    RagdollType type = RagdollType::Fire;
    std::vector<Ref<SceneObject>> effects;         ///< by `RagdollType`; any may be empty
    std::vector<Ref<SceneObject>> DisableEffects;  ///< the first is left behind when a balloon or a bubble bursts
    Vec3 BallonStartPos;
    Vec3 BubbleStartPos;
    bool isActualSpawm = false;  ///< the ragdoll is in use, and not merely being posed

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    Ref<SceneObject> EffectOf(RagdollType kind) const;
};

}  // namespace game
