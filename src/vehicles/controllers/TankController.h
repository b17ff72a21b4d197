#pragma once

#include <functional>

#include "vehicles/controllers/VehicleController.h"
#include "vehicles/kinds/DrivableTank.h"

namespace game {

/// Drives a tank's two tracks by "Vertical" and "Horizontal". Its speeds are in thirds of a m/s.
class TankController : public VehicleController {
public:
    float EngineTorque = 250;  ///< for each wheel, as is the brake
    float BrakeTorque = 250;
    std::function<float(float speed)> EngineTorqueCurve;  ///< the share of the torque
    float SteerTorque = 3;                                ///< rad/s², on the hull
    float MinEngineRPM = 1000;
    float MaxEngineRPM = 5000;
    float TrackOffset = 0;  ///< of the track's bones above the ground
    float TrackScrollSpeedMultipler = 1;
    const AudioClip* EngineRunningAudioClip = nullptr;
    // Each has looping particles below it.
    Template WheelSlipPrefab;
    Template NormalExhaustGas;
    Template HeavyExhaustGas;

    game::VehicleType GetVehicleType() const override { return VehicleType::Tank; }
    void Init(game::DrivableVehicle& vehicle) override;
    void DeInit(Listener<> callbackAfterDeInit = {}) override;
    /// Not while it burns.
    void EnableEngine() override;
    void DisableEngine() override;

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void Drowning() override;

    void StartEngine();
    void DriveTracks();
    void ApplyMotorTorque(const TankTrack& track, float steerSign) const;
    float BrakeNow() const;
    void SetBrakes(float torque);
    void Inputs();
    void EngineSound();
    void OnVolumeChanged(float volume);
    void Smoke();
    void AnimateTrack(const TankTrack& track) const;
    Ref<SceneObject> TakeEffect(const Template& prefab, SceneObject& place);

    Ref<DrivableTank> tank;
    std::vector<Ref<Wheel>> allWheelColliders;
    float MaxSpeed = 80;
    float speed = 0;
    float lastVelocity = 0;  ///< m/s, forwards
    float engineRPM = 0;
    float motorInput = 0;
    float steerInput = 0;
    bool reversing = false;

    float currentVolume = 0;  ///< the player's setting
    float loudness = 0;       ///< the share of it in use
    Ref<SceneObject> initedNormalExhaustGas;
    Ref<SceneObject> initedHeavyExhaustGas;
    std::vector<Ref<SceneObject>> wheelParticles;
};

}  // namespace game
