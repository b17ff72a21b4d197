#pragma once

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"

namespace engine {
class Animator;
}

namespace game {

class DrivableMech;

struct MechInputs {
    Vec2 move;
    bool right90 = false;
    bool left90 = false;
    bool fire = false;
};

/// Turns the pilot's wishes into parameters of a mech's animator, and its root motion into the motion of the body.
class MechAnimationController : public Component {
public:
    bool isSpider = false;  ///< it only walks and steers
    LayerMask groundLayerMask = AllLayers;
    bool OnGround = true;

    void StandUp();
    /// Crouches, and then stops the animator.
    void Down();
    void Move(const MechInputs& inputs);

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnRootMotion() override;
    void GroundCheck();
    void TurnInSteps(const MechInputs& inputs);

    Ref<Animator> animator;
    Ref<DrivableMech> drivableMech;
    bool buttonsAvailableForUse = true;
    SlowUpdateProc slowUpdateProc{[this] { GroundCheck(); }, 0.1f};
};

}  // namespace game
