/*
 * Each frame turns the controls into a steering angle, torque on the rear wheel, pushes on the
 * body and brakes. `Inputs` has to come first, since `Drive` and `Braking` work from the throttle,
 * steering and reversing flag it leaves behind. Pitching is applied in the physics step and the
 * lean into a turn late in the frame. A hard enough crash ends in `DropFrom`, which turns the hero
 * into a ragdoll before leaving the vehicle.
 */
#include "vehicles/controllers/MotorcycleController.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/Controls.h"
#include "vehicles/controllers/MotorcicleHandsPositionController.h"
#include "vehicles/kinds/DrivableMotorcycle.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game {
namespace {

constexpr float DropSpeed = 15;  // m/s
constexpr float MaxAngularSpeed = 2;
constexpr float LeanRate = 4;  // per second, as is the next
constexpr float SteerRate = 4;
constexpr float CenteringFactor = 5;
constexpr float SteerSpeedRate = 0.25f;  // the share of the steering lost at top speed
constexpr float PushForce = 100;
constexpr float MaxReverseSpeed = 10;  // km/h
constexpr float ReverseTorqueShare = 0.25f;
constexpr float CoastingThrottle = 0.05f;
constexpr float PitchTorqueOnGround = 2000;
constexpr float PitchTorqueInAir = 5000;

}  // namespace

void MotorcycleController::Init(game::DrivableVehicle& vehicle) {
    CarController::Init(vehicle);
    motorcycleSpecific = VehicleSpecific.As<MotorcycleSpecific>();
    CallLater("SwithDriverModel", motorcycleSpecific->GetOutAnimationTime, [this] { SwithDriverModel(true); });
    helmStartRotation = motorcycleSpecific->Helm->LocalRotation();

    // With roll locked, physics cannot topple the motorcycle while it is ridden; `DropFrom` takes
    // the lock off.
    MainRigidbody->SetLocks(RotationLocks::Roll()).SetMass(BikeMass).MaxAngularSpeed = MaxAngularSpeed;
    FindWheels();
    FrontWheelController->WheelPoint = motorcycleSpecific->FrontWheelPoint;
    // Must not be zero: `SteerShare` and the lean both divide by it.
    maxSpeed = CalcMaxSpeed(false);
    MotorInput = steerInput = leanInput = 0;
}

void MotorcycleController::FindWheels() {
    for (const Ref<Wheel>& wheel : wheels) {
        // Expects one front and one rear wheel: whatever is not the first steering wheel is taken
        // for the rear.
        Ref<SimpleWheelController>& found = wheel == steerWheels.at(0) ? FrontWheelController : RearWheelController;
        found = wheel->Object().Find<SimpleWheelController>();
        found->ResetWheelCollider();
    }
}

void MotorcycleController::DeInit(Listener<> callbackAfterDeInit) {
    // Without this, leaving before the delay is over would bind the hands again after their
    // release below.
    CancelCall("SwithDriverModel");
    SwithDriverModel(false);
    motorcycleSpecific->Helm->SetLocalRotation(helmStartRotation);
    FrontWheelController->WheelPoint = {};
    FrontWheelController->Wheel->SteerAngle = 0;
    // The centre of mass that the base `Init` noted before applying the vehicle's own. It goes
    // back while `MainRigidbody` is still held.
    MainRigidbody->SetCenterOfMass(primordialCenterOfMass);
    MainRigidbody->ResetInertia();
    FrontWheelController = RearWheelController = {};
    CarController::DeInit(std::move(callbackAfterDeInit));
}

void MotorcycleController::SwithDriverModel(bool isGetin) {
    if (isGetin) Log::Info("IsONBikeDriver {}", player->Object().Name);
    if (const auto hands = motorcycleSpecific->HandsController) hands->Bind(isGetin ? player->GetMetarig() : nullptr);
}

void MotorcycleController::OnFrame() {
    if (!IsInitialized) return;
    Inputs();
    player->stats.stamina.DoFixedUpdate();
    Drive();
    ShiftGears(MotorInput);
    ProceedEnginePitchSound(MotorInput);
    Braking();
    BrakeEffect();
}

float MotorcycleController::SteerShare() const {
    // At half the top speed 1 - 0.25 * 0.5 = 0.875 of the steering is left, and at top speed 0.75.
    return 1 - SteerSpeedRate * std::abs(speed) / maxSpeed;
}

void MotorcycleController::Inputs() {
    if (DrivableVehicle->IsSinking()) {
        MotorInput = 0;
        EngineAudioSource->Stop();
        return;
    }
    leanInput = Controls::GetAxis("Lean");
    MotorInput = Controls::GetAxis("Vertical");
    const float steer = Controls::GetAxis("Horizontal");
    // Glides towards the stick. Standing still, a frame of 0.02 s covers 0.08 of the gap, or 0.4
    // once the stick is released, so the bar centres faster than it turns.
    steerInput = Lerp(steerInput, steer, Time::Delta() * SteerRate * SteerShare() * (steer == 0 ? CenteringFactor : 1));
    // Pulling back while still rolling forwards brakes; it becomes reverse only once the forward
    // speed is below 0.1 m/s.
    reversing = MotorInput < 0 && Dot(MainRigidbody->Velocity(), Object().Forward()) < 0.1f;
}

void MotorcycleController::Drive() {
    FrontWheelController->ResetWheelCollider();
    RearWheelController->ResetWheelCollider();
    speed = CalcSpeedKmh();
    const float angle = SteerAngle * steerInput * SteerShare();
    FrontWheelController->Wheel->SteerAngle = angle;
    // Built from the start rotation each time, so turns do not add up. A wheel angle of 20 out of
    // 40 turns the bar by half of `HelmAngle`.
    motorcycleSpecific->Helm->SetLocalRotation(
        helmStartRotation * AngleAxis(angle * motorcycleSpecific->HelmAngle / SteerAngle, Axis::Forward));

    float& torque = RearWheelController->Wheel->MotorTorque;
    if (speed > maxSpeed) {
        torque = 0;
    } else if (reversing) {
        // Full reverse gives -1 * 1500 * 0.25 = -375, and nothing from 10 km/h on.
        torque = std::abs(speed) < MaxReverseSpeed ? MotorInput * EngineTorque * ReverseTorqueShare : 0;
    } else {
        torque = EngineTorque * Clamp01(MotorInput) * Clamp(gearEffect, 0.1f, 2);
        // The throttle as `Inputs` left it, not "Vertical": a sinking motorcycle's engine is off and must not push it.
        const float push = DrivableVehicle->Acceleration * PlayerStat(StatsList::CarAcceleration) * Clamp01(MotorInput);
        if (AnyWheelGrounded()) PushForwards(PushForce * push);
    }
}

void MotorcycleController::Braking() {
    float& front = FrontWheelController->Wheel->BrakeTorque;
    float& rear = RearWheelController->Wheel->BrakeTorque;
    // Sinking, it keeps the brakes that `Drowning` has put on: coasting, it would roll on along the sea bed.
    if (IsDrowning()) {
        isBraking = false;
        return;
    }
    const bool coasts = std::abs(MotorInput) <= CoastingThrottle;
    isBraking = !coasts && MotorInput < 0 && !reversing;
    if (!isBraking) {
        // Coasting puts a light 2500 / 25 = 100 on both wheels; under throttle or in reverse the
        // brakes are off.
        front = rear = coasts ? Brake / 25 : 0;
        return;
    }
    // A full pull back gives 2500 on the rear wheel and 500 on the front, plus a push of -250
    // against the motion while a wheel touches the ground.
    rear = -MotorInput * Brake;
    front = rear / 5;
    if (AnyWheelGrounded()) PushForwards(MotorInput * Brake / 10);
}

void MotorcycleController::PushForwards(float force) {
    // This runs every frame: during a pause the pushes would pile up.
    if (Time::Delta() > 0) MainRigidbody->AddRelativeForce(Axis::Forward * force);
}

void MotorcycleController::OnPhysicsStep() {
    // In place of the car's step, stats and all: the stamina comes back in the frame. Deep water stops it as any other.
    WatchDeepWater();
    if (!IsInitialized || std::abs(leanInput) <= 0.5f) return;
    MainRigidbody->AddRelativeTorque(Axis::Right * leanInput *
                                     (AnyWheelGrounded() ? PitchTorqueOnGround : PitchTorqueInAir));
}

void MotorcycleController::OnLateFrame() {
    // In the air or upside down there is no ground to lean against, so the pose is left to
    // physics.
    if (!IsInitialized || !AnyWheelGrounded() || Object().Up().y < 0) return;
    // Up to `speedToNextGear` the lean grows with speed: 18 km/h out of 180 gives a tenth of it,
    // so a standing motorcycle stays upright.
    const float lean =
        -motorcycleSpecific->MaxLeanAngle * steerInput * (speed > speedToNextGear ? 1 : speed / maxSpeed);
    DrivableVehicle.As<DrivableMotorcycle>()->LeanTowards(lean, LeanRate * Time::Delta());
}

void MotorcycleController::DropFromSpeed(float relativeSpeed) {
    // With no wheel on the ground, a collision at any speed throws the hero off.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void MotorcycleController::DropFrom() {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    if (!IsInitialized || !IsActive() || !interactions.IsPossibleGetOut()) return;
    MainRigidbody->SetLocks(RotationLocks::None());
    player->Object().Translate(Axis::Up);
    player->Object().SetParent({});
    interactions.ResetCharacterHipsPlace();
    // The ragdoll inherits the motorcycle's velocity, read before the exit because `DeInit` clears
    // `MainRigidbody`.
    player->ReplaceOnRagdoll(true, MainRigidbody->Velocity());
    interactions.GetOutFromVehicle(true);
}

}  // namespace game
