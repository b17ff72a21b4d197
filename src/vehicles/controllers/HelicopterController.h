#pragma once

#include "vehicles/controllers/VehicleController.h"

namespace game {

class DrivableHelicopter;

/// Flies a helicopter. "Vertical" and "Horizontal" tilt and slide it, "Vertical_Heli" climbs, and its nose follows the
/// camera. The forces are accelerations, so at a drag of 1 each is also the speed that it settles at.
class HelicopterController : public VehicleController {
public:
    static constexpr float MaximumHelicopterY = 300;

    LayerMask GroundLayerMask = 0;
    float TiltAngleSpeed = 1;  ///< degrees a step
    float MaxTiltAngle = 30;
    float VerticalMovementVelocity = 0.2f;  ///< gained in a step
    float MaxVerticalVelocity = 20;
    int VerticalMovementBrakeForce = 6;  ///< per second
    float SideMovementForce = 0.5f;      ///< gained in a step
    float MaximumSideForce = 25;
    float TorqueForce = 200'000;  ///< N m, with the camera looking square to the side
    float MaxBladesRotateSpeed = 20;
    float AvaibleToFlyBladesRotateSpeed = 10;
    float RigidbodyAngularDrag = 2;

    game::VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    /// It answers the controls once the pilot has settled in.
    void Init(game::DrivableVehicle& vehicle) override;
    void DeInit(Listener<> callbackAfterDeInit = {}) override;
    void StopVehicle(bool inMoment) override;
    bool IsGrounded() const;

private:
    /// Forwards, or to the right.
    struct Slide {
        float TiltAngle = 0;
        float Force = 0;
    };

    void OnPhysicsStep() override;
    void Drowning() override;
    /// Waits for the end of the boarding.
    void SetCameraFollowTarget(game::DrivableVehicle&) override {}

    void TakeControl();
    void OpenCabine(bool isEntering);
    void Fly();
    void VerticalControl(float input);
    void TiltControl(float forwardInput, float sideInput);
    void Steer(Slide& slide, float input) const;
    void Settle();
    void YawControl();

    Ref<DrivableHelicopter> currentHelicopter;
    float verticalForce = 0;
    Slide forward;
    Slide side;
};

}  // namespace game
