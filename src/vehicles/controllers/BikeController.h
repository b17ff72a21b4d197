#pragma once

#include "engine/audio/AudioClip.h"
#include "vehicles/controllers/VehicleController.h"

namespace engine {
class Animator;
class Wheel;
}  // namespace engine

namespace game {

/// Rides a bicycle on the hero's stamina. "Jump" hops, "Lean" pitches it, and a hard contact throws him off.
class BikeController : public VehicleController {
public:
    static constexpr float BikeMass = 500;

    float EngineTorque = 1500;
    float SteerAngle = 40;
    float Brake = 2500;
    const AudioClip* ChainSound = nullptr;

    float Speed = 0;       ///< km/h, signed
    float maxSpeed = 180;  ///< km/h
    float MotorInput = 0;
    float steerInput = 0;
    bool reversing = false;
    bool crashed = false;  ///< he has no control: falling, or not yet seated

    game::VehicleType GetVehicleType() const override { return VehicleType::Bicycle; }
    void Init(game::DrivableVehicle& vehicle) override;
    void DeInit(Listener<> callbackAfterDeInit = {}) override;
    void DropFrom() override;
    /// For a collision at that many m/s.
    void DropFromSpeed(float relativeSpeed);

private:
    void OnFrame() override;
    void OnLateFrame() override;
    /// Health only: stamina comes back in the frame, while he does not pedal, and twice over if here too.
    void RegenerateStats() override;

    void Inputs();
    void SpendStamina();
    void Lean();
    void Drive();
    void Braking();
    void RattleChain();
    bool AnyWheelGrounded() const;
    Routine Fall();

    Ref<Wheel> FrontWheelCollider;
    Ref<Wheel> RearWheelCollider;
};

/// Beside a `BikeController`: hands the hero's skeleton to the bicycle's animator, seats him, and feeds that animator.
class BikeAnimatorController : public Component {
public:
    float TimeToSit = 1;  ///< seconds that mounting takes

    void Init(Animator& bicycleAnimator);
    void DeInit();

private:
    void OnFrame() override;
    Routine SitDown();

    Ref<Animator> animator;
    Ref<BikeController> bikeController;
    bool sit = false;
};

}  // namespace game
