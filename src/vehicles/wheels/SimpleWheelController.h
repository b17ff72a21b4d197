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
    /// What the model's pose came from when it was last placed. While the wheel's object and those above it have not
    /// moved, and the rest is the same, the model's local pose would come out as it did.
    struct Placing {
        engine::Wheel* Wheel = nullptr;
        SceneObject* Model = nullptr;
        SceneObject* ModelParent = nullptr;
        float Drop = 0;
        float Turned = 0;
        float SteerAngle = 0;

        /// Bit for bit, so that the pose worked out from it would be too.
        bool operator==(const Placing& other) const;
    };

    void OnCreate() override;
    void OnSwitchedOn() override { isPlaced = false; }
    void OnFrame() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnObjectChanged(ObjectChange) override { isPlaced = false; }
    void AdaptRadius();
    Placing PlacingNow() const;

    SlowUpdateProc slowUpdateProc{[this] { AdaptRadius(); }, 0.1f};
    float startWheelRadius = 0;
    // A parked car's wheels stand still frame after frame: their models are given the same local pose again without
    // working it out from the world poses of the wheel and of the model's parent, which cost a read of each.
    bool isPlaced = false;  ///< nothing has moved the wheel's object since `placed`, which may be written again
    Placing placed;
    Vec3 placedPosition;  ///< the model's local pose then
    Quat placedRotation;
};

}  // namespace game
