#pragma once

#include "engine/audio/AudioClip.h"
#include "vehicles/controllers/MechAnimationController.h"
#include "vehicles/controllers/VehicleController.h"

namespace game {

/// Hands the move stick and the turn buttons to a mech's animator, and makes the sound of its steps.
class MechController : public VehicleController {
public:
    const AudioClip* FootStepsClip = nullptr;
    const AudioClip* IdleClip = nullptr;
    const AudioClip* StadUp = nullptr;
    const AudioClip* SitDown = nullptr;
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f;
    float maxMovePitch = 1.2f;

    game::VehicleType GetVehicleType() const override { return VehicleType::Mech; }
    void Init(game::DrivableVehicle& vehicle) override;
    void DeInit(Listener<> callbackAfterDeInit = {}) override;

protected:
    void OnPhysicsStep() override;
    void SetCameraFollowTarget(game::DrivableVehicle& vehicle) override;
    virtual void Footsteps();
    void PlayOnEngine(const AudioClip* clip, float pitch);

    Ref<DrivableMech> drivableMech;
    MechInputs inputs;
    float timerForSpecialSound = 0;  ///< seconds for which the steps stay silent
};

/// Two legs: it also turns on the spot, by quarters and halves.
class MechBigfootController : public MechController {
public:
    const AudioClip* toSideRotation = nullptr;
    const AudioClip* toBackRotation = nullptr;

    void Init(game::DrivableVehicle& vehicle) override;

private:
    void Footsteps() override;
    void PlaySpecialSound(const AudioClip* clip);
};

/// Its body lies along the slope, and its head looks where the camera does.
class MechSpiderController : public MechController {
public:
    LayerMask GroundMask = 0;

    void Init(game::DrivableVehicle& vehicle) override;

private:
    void OnPhysicsStep() override;
    void OnFrame() override;

    Vec3 groundNormal = Axis::Up;
};

}  // namespace game
