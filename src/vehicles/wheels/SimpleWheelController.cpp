#include "vehicles/wheels/SimpleWheelController.h"

#include "engine/physics/Wheel.h"

namespace game {
namespace {

constexpr float LargestRadiusShare = 1.5f;

}  // namespace

void SimpleWheelController::OnCreate() {
    if (!Wheel) Wheel = Object().Find<engine::Wheel>();
    if (!WheelModel) WheelModel = Object().Child(0);
    startWheelRadius = Wheel->Radius;
}

void SimpleWheelController::OnFrame() {
    Vec3 position = Wheel->WorldPosition();
    if (IsBikeWheel && WheelPoint) position = WithY(WheelPoint->Position(), position.y);
    WheelModel->SetPose(position, Wheel->WorldRotation());
}

void SimpleWheelController::AdaptRadius() {
    if (Wheel->IsGrounded()) {
        Wheel->Radius = std::max(startWheelRadius, Wheel->Radius - 2 * Time::Delta());
    } else if (Wheel->Radius < startWheelRadius * LargestRadiusShare) {
        Wheel->Radius += Time::Delta();
    }
}

void SimpleWheelController::ResetWheelCollider() {
    if (startWheelRadius > 0) Wheel->Radius = startWheelRadius;  // not before it has been on once
}

}  // namespace game
