#pragma once

#include "core/Game.h"

namespace game {

/// Turns a rider's arms and spine with the handlebar.
class MotorcicleHandsPositionController : public Component {
public:
    /// The local rotations of one bone.
    struct BoneHandler {
        std::string BoneName;
        Quat TurnLeftState;
        Quat MiddleState;
        Quat TurnRightState;
        Ref<SceneObject> Bone;
    };

    std::vector<BoneHandler> Bones;  ///< upper arms, forearms, spine and chest
    Ref<SceneObject> SteeringWheel;  ///< turns about its own z
    float MaxSteeringAngle = 30;
    float ZeroSteeringAngle = 0;
    Ref<SceneObject> leftIkPoint;  ///< the grips
    Ref<SceneObject> rightIkPoint;

    /// For content: takes one state of every bone from a posed skeleton.
    void Record(Quat BoneHandler::*state, const SceneObject& skeleton);
    /// Finds the bones below `skeleton`; none lets go of them.
    void Bind(Ref<SceneObject> skeleton);

private:
    /// Late, or the rider's animator would undo it.
    void OnLateFrame() override;
};

}  // namespace game
