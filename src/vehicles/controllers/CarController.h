#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/physics/Collider.h"
#include "vehicles/controllers/VehicleController.h"

namespace engine {
class Wheel;
}

namespace game {

class CarSpecific;

/// Drives a car by "Vertical" and "Horizontal". A force on the body does the pushing and the tyres do the steering; the
/// gears only shape that force and the engine's note.
class CarController : public VehicleController {
public:
    Template ScratchParticles;
    PhysicsMaterial standartFrictionMaterial;  ///< of the body once the car has been stopped

    void Init(game::DrivableVehicle& vehicle) override;
    void DeInit(Listener<> callbackAfterDeInit = {}) override;
    void Animate(game::DrivableVehicle& vehicle) override;
    void StopVehicle(bool inMoment) override;
    void Particles(const Contact& contact) override;
    bool EnabledToExit() const override { return AnyWheelGrounded(); }

    /// km/h
    float CalcMaxSpeed(bool isReverse) const;
    float CalcSpeedKmh() const;
    /// With every wheel.
    bool OnGround() const;
    int Gear() const { return currGear; }
    /// A knock and sparks.
    void OnHit(Vec3 point);

protected:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void Drowning() override;

    virtual void ShiftGears(float throttle);
    virtual void ProceedEnginePitchSound(float throttle);
    virtual void BrakeEffect();
    bool AnyWheelGrounded() const;

    Ref<CarSpecific> carSpecific;
    std::vector<Ref<Wheel>> wheels;
    std::vector<Ref<Wheel>> steerWheels;
    float speed = 0;            ///< km/h, signed
    float speedToNextGear = 0;  ///< km/h for each gear
    float gearEffect = 1;       ///< on the push; it dips at an up-shift
    bool isBraking = false;

private:
    void SetUpSounds();
    void Push(float throttle);
    void SetWheelTorques(float motor, float brake);
    void ChangeGear(int gear);
    void ProceedEngineSound(int gear);
    bool AnimatesDoor(const game::DrivableVehicle& vehicle) const;

    AudioClips engineSounds;
    const AudioClip* gearShiftSound = nullptr;
    int currGear = 0;
    float shiftGearTimer = 0;
    float shiftGearTimeOut = 0.9f;
    float averageSpeed = 0;
    bool reducePitch = false;  ///< the note glides to where it belongs instead of jumping there
};

}  // namespace game
