#pragma once

#include <vector>

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"

namespace engine {
class Wheel;
}

namespace game {

/// On a vehicle's top object: which of its wheels steer.
class SteeringWheels : public Component {
public:
    std::vector<Ref<Wheel>> Wheels;
};

/// Makes a visible wheel follow a `Wheel`, and lets that reach for the ground while it is in the air.
class SimpleWheelController : public Component {
public:
    Ref<engine::Wheel> Wheel;     ///< if empty: the one on this object
    Ref<SceneObject> WheelModel;  ///< if empty: the first child
    Ref<SceneObject> WheelPoint;  ///< the end of a two-wheeler's fork, which the model stays with
    bool IsBikeWheel = false;

    void ResetWheelCollider();

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void AdaptRadius();

    SlowUpdateProc slowUpdateProc{[this] { AdaptRadius(); }, 0.1f};
    float startWheelRadius = 0;
};

}  // namespace game
