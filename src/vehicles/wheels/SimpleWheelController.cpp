#include "vehicles/wheels/SimpleWheelController.h"

#include <bit>
#include <cstdint>

#include "engine/physics/Wheel.h"

namespace game {
namespace {

constexpr float LargestRadiusShare = 1.5f;

bool IsSameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

}  // namespace

bool SimpleWheelController::Placing::operator==(const Placing& other) const {
    return Wheel == other.Wheel && Model == other.Model && ModelParent == other.ModelParent &&
           IsSameBits(Drop, other.Drop) && IsSameBits(Turned, other.Turned) && IsSameBits(SteerAngle, other.SteerAngle);
}

void SimpleWheelController::OnCreate() {
    WatchObject();
    if (!Wheel) Wheel = Object().Find<engine::Wheel>();
    if (!WheelModel) WheelModel = Object().Child(0);
    startWheelRadius = Wheel->Radius;
}

SimpleWheelController::Placing SimpleWheelController::PlacingNow() const {
    SceneObject& model = *WheelModel;
    return {Wheel.Get(), &model, model.Parent().Get(), Wheel->Drop(), Wheel->Turned(), Wheel->SteerAngle};
}

void SimpleWheelController::OnFrame() {
    const Placing now = PlacingNow();
    if (isPlaced && now == placed) {
        // As `SetPose` would: the same local pose, written again.
        return now.Model->SetLocalPose(placedPosition, placedRotation);
    }
    Vec3 position = Wheel->WorldPosition();
    const bool followsFork = IsBikeWheel && WheelPoint;  // whose moves this wheel does not hear of
    if (followsFork) position = WithY(WheelPoint->Position(), position.y);
    now.Model->SetPose(position, Wheel->WorldRotation());
    // The wheel's object was read just now, so its next move, or that of any object above it, is heard of. The
    // model's parent must be one of those.
    isPlaced = !followsFork && &now.Wheel->Object() == &Object() && !Object().IsUnder(*now.Model) &&
               (!now.ModelParent || Object().IsUnder(*now.ModelParent));
    placed = now;
    placedPosition = now.Model->LocalPosition();
    placedRotation = now.Model->LocalRotation();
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
