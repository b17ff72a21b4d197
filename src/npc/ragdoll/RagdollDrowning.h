#pragma once

#include "core/Game.h"

namespace engine {
class Body;
}

namespace game {

/// Keeps a body afloat while the hero can see it.
class RagdollDrowning : public Component {
public:
    /// Floats a pooled ragdoll until `pooled`, which is that ragdoll or a thing on it, is returned.
    static void AddUntilReturnOf(SceneObject& pooled, SceneObject& hips, float hight);

    void Init(SceneObject& hipsBone, float hight);

private:
    void OnPhysicsStep() override;
    void OnSwitchedOff() override { hips = nullptr; }

    Ref<Body> hips;
    float waterHight = 0;
};

}  // namespace game
