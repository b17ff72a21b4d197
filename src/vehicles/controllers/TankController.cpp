/*
 * Drives the tracks through wheel torques and an extra turning torque on the hull, and keeps
 * sound, smoke and track looks in time with them. In a physics step the tracks and brakes act on
 * the inputs of the step before; then `Inputs` refreshes controls, speed and engine rpm, which the
 * sound and smoke use at once. The looks are updated each frame from the wheels themselves.
 * Starting the engine borrows effects from the pool and stopping it gives them back, with
 * `engineEnabled` keeping the two in pairs.
 */
#include "vehicles/controllers/TankController.h"

#include "core/pool/PoolManager.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "engine/render/Particles.h"
#include "player/stats/StatsManager.h"
#include "ui/controls/Controls.h"
#include "vehicles/damage/VehicleStatus.h"

namespace game {
namespace {

constexpr float MaxAngularVelocity = 5;  // rad/s, as is the next
constexpr float MaxSteeredTurnRate = 1;
constexpr float AccelerationReducer = 10;
constexpr float SmoothBrakeTorqueReducer = 5;
constexpr float DeInitBrakeMultipler = 10;
constexpr float LeastInput = 0.1f;

constexpr float ToShowSpeedMultipler = 3;
constexpr float MaxReverseSpeed = 30;
constexpr float SmoothBrakeSpeed = 25;
constexpr float SmokeInitMinSpeed = 25;
constexpr float NormalExhaustMaxSpeed = 15;

// Of a wheel, in rpm.
constexpr float MaxWheelRpm = 1000;
constexpr float MinSpeedToHardBrake = 50;
constexpr float SpeedToReversing = 50;
constexpr float MoveDownRpm = -10;

constexpr float RpmMultipler = 6;  // to degrees a second
constexpr float EngineRpmMultipler = 5;
constexpr float OffsetReducer = 1000;
constexpr float SoundGlideRate = 2;  // per second

float RpmOf(const TankTrack& track) {
    // The first wheel speaks for the whole track, so a track needs at least one.
    return track.WheelColliders.front()->Rpm();
}

void Emit(const SceneObject& effect, bool emits) {
    Particles& particles = *effect.FindBelow<Particles>();
    emits ? particles.Play() : particles.Stop();
}

}  // namespace

void TankController::OnCreate() {
    SoundManager::Instance().GameSoundChanged.Add(this, &TankController::OnVolumeChanged);
}

void TankController::Init(game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    tank = DrivableVehicle.As<DrivableTank>();
    allWheelColliders = vehicle.Object().FindAllBelow<Wheel>();
    // `PlayerStat` reads `player`, which the base `Init` has just set.
    MaxSpeed = vehicle.MaxSpeed * PlayerStat(StatsList::DrivingMaxSpeed);
    MainRigidbody->MaxAngularSpeed = MaxAngularVelocity;
    for (const TankTrack* track : {&tank->Left, &tank->Right}) track->TrackObject->SetEnabled(true);
    speed = lastVelocity = motorInput = steerInput = loudness = 0;
    // Comes after `loudness` is zeroed, so the engine starts silent and swells as `EngineSound`
    // runs.
    OnVolumeChanged(SoundManager::Instance().GetSoundValue());
    StartEngine();
}

void TankController::DeInit(Listener<> callbackAfterDeInit) {
    DisableEngine();
    for (const TankTrack* track : {&tank->Left, &tank->Right}) track->TrackObject->SetEnabled(false);
    // Ten times the usual brake, 2500 a wheel by default, stays on the tank left behind until
    // `SetBrakes` is called again.
    SetBrakes(BrakeTorque * DeInitBrakeMultipler);
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void TankController::EnableEngine() {
    // Not while it burns: restarted at the next step, a burning tank would go on turning its turret and firing.
    if (!engineEnabled && !tank->GetVehicleStatus()->IsBurning()) StartEngine();
}

void TankController::StartEngine() {
    engineEnabled = true;
    EngineAudioSource->Clip = EngineRunningAudioClip;
    EngineAudioSource->Play();
    initedNormalExhaustGas = TakeEffect(NormalExhaustGas, *tank->ExhaustGasPoint);
    initedHeavyExhaustGas = TakeEffect(HeavyExhaustGas, *tank->ExhaustGasPoint);
    for (const Ref<Wheel>& wheel : allWheelColliders) {
        // Keeps the order of `allWheelColliders`, since `Smoke` pairs the two lists by index.
        wheelParticles.push_back(TakeEffect(WheelSlipPrefab, wheel->Object()));
    }
}

Ref<SceneObject> TankController::TakeEffect(const Template& prefab, SceneObject& place) {
    const Ref<SceneObject> effect = PoolManager::Instance().GetFromPool(prefab);
    effect->SetParent(place, Keep::LocalPose);
    return effect;
}

void TankController::DisableEngine() {
    // Stopping twice does nothing. Otherwise `DeInit` after the engine was already off would
    // return the same effects to the pool again.
    if (!std::exchange(engineEnabled, false)) return;
    EngineAudioSource->Stop();
    for (const Ref<Wheel>& wheel : allWheelColliders) wheel->MotorTorque = 0;
    PoolManager& pool = PoolManager::Instance();
    pool.ReturnToPool(initedNormalExhaustGas);
    pool.ReturnToPool(initedHeavyExhaustGas);
    for (const Ref<SceneObject>& effect : std::exchange(wheelParticles, {})) pool.ReturnToPool(effect);
}

void TankController::Drowning() {
    VehicleController::Drowning();
    // While the engine is off, `OnPhysicsStep` returns before its own `SetBrakes`, so this brake
    // stays on.
    SetBrakes(BrakeTorque);
}

void TankController::SetBrakes(float torque) {
    for (const Ref<Wheel>& wheel : allWheelColliders) wheel->BrakeTorque = torque;
}

// Driving

void TankController::OnPhysicsStep() {
    VehicleController::OnPhysicsStep();
    if (!IsInitialized || !engineEnabled) return;
    DriveTracks();
    SetBrakes(BrakeNow());
    Inputs();
    EngineSound();
    Smoke();
}

void TankController::DriveTracks() {
    ApplyMotorTorque(tank->Left, 1);
    ApplyMotorTorque(tank->Right, -1);
    // Reads the second wheel of each track, so both need at least two.
    const bool grips = tank->Left.WheelColliders.at(1)->IsGrounded() || tank->Right.WheelColliders.at(1)->IsGrounded();
    // The extra torque only helps the hull up to 1 rad/s, and only on the ground; beyond that the
    // tracks turn it alone.
    if (grips && std::abs(MainRigidbody->AngularVelocity().y) < MaxSteeredTurnRate) {
        MainRigidbody->AddRelativeTorque((reversing ? Axis::Down : Axis::Up) * steerInput * SteerTorque,
                                         ForceMode::Acceleration);
    }
}

void TankController::ApplyMotorTorque(const TankTrack& track, float steerSign) const {
    // With no throttle and full right steering, the left track gets 1 and the right -1, turning on
    // the spot. Full throttle with 0.5 steering gives 1 and 0.5.
    const float pull = Clamp(Clamp01(motorInput) + Clamp(steerInput * steerSign, -1, 1), -1, 1);
    for (const Ref<Wheel>& wheel : track.WheelColliders) {
        float share = 0;
        // In reverse both tracks pull alike, and the steering comes from the torque on the hull.
        if (reversing) {
            share = speed < MaxReverseSpeed ? motorInput : 0;
        } else if (wheel->IsGrounded() && std::abs(wheel->Rpm()) < MaxWheelRpm) {
            share = pull * EngineTorqueCurve(speed);
        }
        wheel->MotorTorque = speed > MaxSpeed ? 0 : share * EngineTorque;
    }
}

float TankController::BrakeNow() const {
    if (motorInput == 0) {
        // Without throttle, a slow tank that is not steering gets 250 / 5 = 50 and settles; a
        // faster or steering one rolls freely.
        return speed < SmoothBrakeSpeed && std::abs(steerInput) < LeastInput ? BrakeTorque / SmoothBrakeTorqueReducer
                                                                             : 0;
    }
    // A pull back of 0.5 brakes with 125 while the left track runs above 50 rpm. Below that
    // `Inputs` sets `reversing`, so brake and reverse do not fight.
    return motorInput < -LeastInput && RpmOf(tank->Left) > MinSpeedToHardBrake ? -motorInput * BrakeTorque : 0;
}

void TankController::Inputs() {
    const float left = RpmOf(tank->Left), right = RpmOf(tank->Right);
    motorInput = Controls::GetAxis("Vertical");
    steerInput = Controls::GetAxis("Horizontal");
    reversing = motorInput < 0 && left < SpeedToReversing;
    if (reversing && left < MoveDownRpm && right < MoveDownRpm) steerInput = -steerInput;

    speed = MainRigidbody->Speed() * ToShowSpeedMultipler;
    const float velocity = Dot(MainRigidbody->Velocity(), Object().Forward());
    // Drag grows with the forward speed gained since the last step: a gain of 0.5 m/s gives 0.05.
    // Slowing down is clamped to none.
    MainRigidbody->Drag = Clamp01((velocity - std::exchange(lastVelocity, velocity)) / AccelerationReducer);
    // Two tracks at 50 rpm give 1000 + 100 * 5 = 1500. On the spot the tracks run against each
    // other and cancel out, so the engine stays near its minimum.
    engineRPM = std::min(MinEngineRPM + std::abs(left + right) * EngineRpmMultipler, MaxEngineRPM);
}

// Sound and looks

void TankController::EngineSound() {
    constexpr float Idle = 0.35f, Full = 0.85f;
    const float load = Clamp(Clamp01(motorInput) + std::min(std::abs(steerInput), 0.5f), Idle, Full);
    // At rest with default rpm, (1000 - 667) / 6000 + 0.35 is about 0.41, which makes a pitch of
    // about 0.64.
    const float pitch = Lerp(0.4f, 1, (engineRPM - MinEngineRPM / 1.5f) / (MinEngineRPM + MaxEngineRPM) + load);
    EngineAudioSource->Pitch = Lerp(EngineAudioSource->Pitch, pitch, SoundGlideRate * Time::Step);
    const float effort = Clamp(std::abs(motorInput) + std::abs(steerInput), Idle, Full);
    loudness = Lerp(loudness, effort, SoundGlideRate * Time::Step);
    EngineAudioSource->Volume = loudness * currentVolume;
}

void TankController::OnVolumeChanged(float volume) {
    currentVolume = volume;
    EngineAudioSource->Volume = loudness * currentVolume;
}

void TankController::Smoke() {
    Emit(*initedNormalExhaustGas, speed < NormalExhaustMaxSpeed);
    // Both exhausts can smoke together: below 15 the normal one is on regardless, and throttle
    // adds the heavy one up to 25.
    Emit(*initedHeavyExhaustGas, speed < SmokeInitMinSpeed && motorInput > LeastInput);
    for (size_t i = 0; i < wheelParticles.size(); ++i) {
        Emit(*wheelParticles[i], allWheelColliders[i]->IsGrounded() && std::abs(steerInput) > LeastInput);
    }
}

void TankController::OnFrame() {
    if (!IsInitialized) return;
    AnimateTrack(tank->Left);
    AnimateTrack(tank->Right);
}

void TankController::AnimateTrack(const TankTrack& track) const {
    for (size_t i = 0; i < track.WheelColliders.size(); ++i) {
        const Wheel& wheel = *track.WheelColliders[i];
        // `WheelTransforms` and `TrackBoneTransforms` need an entry for each wheel, in the same
        // order.
        track.WheelTransforms[i]->SetPose(wheel.WorldPosition(), wheel.WorldRotation());
        // Going down by the radius reaches the ground below the wheel. With a radius of 0.5 and an
        // offset of 0.1, the bone sits 0.4 below the centre.
        track.TrackBoneTransforms[i]->SetPosition(wheel.WorldPosition() + Object().Up() * (TrackOffset - wheel.Radius));
    }
    for (const Ref<SceneObject>& gear : track.UselessGearTransforms) {
        gear->SetRotation(track.WheelColliders.front()->WorldRotation());
    }
    float& scroll = track.TrackObject->OwnMaterial().MainTiling.Offset.y;
    const float degrees = RpmOf(track) * RpmMultipler * Time::Delta();
    // At 60 rpm a frame of 0.02 s turns 7.2 degrees and scrolls by 0.0072. Wrapping at 1 keeps the
    // offset small over a long drive.
    scroll = Repeat(scroll + degrees * TrackScrollSpeedMultipler / OffsetReducer, 1);
}

}  // namespace game
