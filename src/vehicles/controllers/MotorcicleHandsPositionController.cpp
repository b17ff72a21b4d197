/*
 * Poses a rider's bones late in each frame by blending recorded local rotations according to how
 * far the handlebar is turned.
 */
#include "vehicles/controllers/MotorcicleHandsPositionController.h"

namespace game {

void MotorcicleHandsPositionController::Record(Quat BoneHandler::*state, const SceneObject& skeleton) {
    for (BoneHandler& handler : Bones) handler.*state = skeleton.FindDescendant(handler.BoneName)->LocalRotation();
}

void MotorcicleHandsPositionController::Bind(Ref<SceneObject> skeleton) {
    for (BoneHandler& handler : Bones) handler.Bone = skeleton ? skeleton->FindDescendant(handler.BoneName) : nullptr;
}

void MotorcicleHandsPositionController::OnLateFrame() {
    // With a zero angle of 0 and a maximum of 30, a bar at 345 degrees differs by -15, so `turn`
    // is -0.5: halfway to the left state.
    const float turn = DeltaAngle(ZeroSteeringAngle, SteeringWheel->LocalEulerAngles().z) / MaxSteeringAngle;
    for (const BoneHandler& handler : Bones) {
        const Quat turned = turn < 0 ? handler.TurnLeftState : handler.TurnRightState;
        if (handler.Bone) handler.Bone->SetLocalRotation(Lerp(handler.MiddleState, turned, std::abs(turn)));
    }
}

}  // namespace game
