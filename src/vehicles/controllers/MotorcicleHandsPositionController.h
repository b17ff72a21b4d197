#pragma once

#include "core/Game.h"

namespace game {

/// Turns a rider's arms and spine with the handlebar.
class MotorcicleHandsPositionController : public Component {
public:
    /// Local Euler angles of one bone.
    struct BoneHandler {
        std::string BoneName;
        Vec3 TurnLeftState;
        Vec3 MiddleState;
        Vec3 TurnRightState;
        Ref<SceneObject> Bone;
    };

    std::vector<BoneHandler> Bones;  ///< upper arms, forearms, spine and chest
    Ref<SceneObject> SteeringWheel;  ///< turns about its own z
    float MaxSteeringAngle = 30;
    float ZeroSteeringAngle = 0;
    Ref<SceneObject> leftIkPoint;  ///< the grips
    Ref<SceneObject> rightIkPoint;

    /// Finds the bones below `skeleton`; none lets go of them.
    void Bind(Ref<SceneObject> skeleton);

private:
    void OnFrame() override;
};

}  // namespace game
