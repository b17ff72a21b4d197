#pragma once

#include "vehicles/controllers/CarController.h"

namespace game {

class MotorcycleSpecific;
class SimpleWheelController;

/// Drives a motorcycle by its rear wheel, leans it into turns, and throws the hero off in a crash. "Lean" pitches it.
class MotorcycleController : public CarController {
public:
    static constexpr float BikeMass = 500;

    float EngineTorque = 1500;
    float Brake = 2500;
    float SteerAngle = 40;

    game::VehicleType GetVehicleType() const override { return VehicleType::Motorbike; }
    void Init(game::DrivableVehicle& vehicle) override;
    void DeInit(Listener<> callbackAfterDeInit = {}) override;
    void DropFrom() override;
    /// For a collision at that many m/s.
    void DropFromSpeed(float relativeSpeed);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    void OnPhysicsStep() override;

    void FindWheels();
    /// Gives the hero's arms to the handlebar.
    void SwithDriverModel(bool isGetin);
    void Inputs();
    void Drive();
    void Braking();
    void PushForwards(float force);
    /// Steering gets gentler with speed.
    float SteerShare() const;

    Ref<MotorcycleSpecific> motorcycleSpecific;
    Ref<SimpleWheelController> FrontWheelController;
    Ref<SimpleWheelController> RearWheelController;
    Quat helmStartRotation;
    float maxSpeed = 180;  ///< km/h
    float MotorInput = 0;
    float steerInput = 0;
    float leanInput = 0;
    bool reversing = false;
};

}  // namespace game
