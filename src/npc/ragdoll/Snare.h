#pragma once

#include "core/Game.h"

namespace engine {
class Body;
}

namespace game {

/// On an effect of a ragdoll's: a net, a balloon or a bubble, which stays with the body and has its way with it.
class Snare : public Component {
public:
    Ref<Body> Hips;
    Ref<SceneObject> Burst;  ///< kept at `BurstOffset` from it, for the moment when it ends; optional
    Vec3 BurstOffset;
    float Gather = 0;          ///< per second squared: the pull of each limb towards the hips
    float RiseSpeed = 0;       ///< m/s; at 0 the body is left to fall, and this turns with it
    bool HoldsByHips = false;  ///< the rest hangs from them; otherwise all of him is weightless

private:
    void OnSwitchedOn() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void Lift(Body& bone) const;

    std::vector<Ref<Body>> bones;
    float age = 0;
};

}  // namespace game
