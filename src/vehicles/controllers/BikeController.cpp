/*
 * Lets the hero ride a bicycle: his input becomes torque, steering and brakes on two wheels,
 * pedalling and jumping cost stamina, and a hard knock throws him off as a ragdoll. The animator
 * half plays the mounting and shares the `crashed` flag with the controller: it is set while he
 * gets on and when he falls, and it holds back pedals and steering. `Init` finds the wheels and
 * wakes the animator, and `DeInit` has to undo both before the base class finishes.
 */
#include "vehicles/controllers/BikeController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/Controls.h"
#include "vehicles/kinds/DrivableBike.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game {
namespace {

constexpr float MaxAngularSpeed = 2;
constexpr float MaxReverseSpeed = 10;  // km/h
constexpr float CoastingThrottle = 0.05f;
constexpr float LeastLean = 0.3f;
constexpr float LeanTorque = 5000;
constexpr float jumpForce = 160'000;

constexpr float StaminaPerSecond = 1;
constexpr float StaminaPerJump = 3;
constexpr float ExhaustedStamina = 10;

constexpr float DropSpeed = 14.8f;  // m/s
constexpr float DropFromTimeOut = 0.05f;
constexpr float DropFromOffsetRate = 2;
constexpr float OverturnedUpShare = 0.4f;

constexpr float maxAnimatorSpid = 4;
constexpr float tweakingTimeout = 0.3f;

}  // namespace

void BikeController::Init(game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    // The roll is locked because two wheels in line would not stand by themselves.
    MainRigidbody->SetLocks(RotationLocks::Roll()).SetMass(BikeMass).MaxAngularSpeed = MaxAngularSpeed;
    const Ref<Wheel> steered = vehicle.Object().Find<SteeringWheels>()->Wheels.at(0);
    // Whatever is not the steered wheel is taken for the rear one, so this expects exactly two
    // wheels.
    for (const Ref<Wheel>& wheel : vehicle.Object().FindAllBelow<Wheel>()) {
        (wheel == steered ? FrontWheelCollider : RearWheelCollider) = wheel;
    }
    Object().Find<BikeAnimatorController>()->Init(*DrivableVehicle.As<DrivableBike>()->animator);
    EngineAudioSource->Clip = ChainSound;
    maxSpeed = vehicle.MaxSpeed * PlayerStat(StatsList::DrivingMaxSpeed);
}

void BikeController::DeInit(Listener<> callbackAfterDeInit) {
    MainRigidbody->SetLocks(RotationLocks::None()).SetCenterOfMass(primordialCenterOfMass);
    MainRigidbody->ResetInertia();
    MotorInput = RearWheelCollider->MotorTorque = FrontWheelCollider->SteerAngle = 0;
    // Left with full brakes, so that it does not roll away without a rider. This must precede the
    // emptying of both references.
    FrontWheelCollider->BrakeTorque = RearWheelCollider->BrakeTorque = Brake;
    FrontWheelCollider = RearWheelCollider = {};
    Object().Find<BikeAnimatorController>()->DeInit();
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void BikeController::OnFrame() {
    if (!IsInitialized || Time::Delta() == 0) return;  // during a pause the pushes would pile up
    // The input is read first, since `SpendStamina` may still cancel it before the steps below use
    // it.
    Inputs();
    SpendStamina();
    Lean();
    Drive();
    Braking();
    RattleChain();
}

void BikeController::Inputs() {
    if (Controls::GetButtonDown("Jump") && RearWheelCollider->IsGrounded()) {
        player->stats.stamina.Change(-StaminaPerJump);
        MainRigidbody->AddForce(Axis::Up * jumpForce);
    }
    // Sinking stops the pedals as it stops an engine.
    MotorInput = crashed || !engineEnabled ? 0 : Controls::GetAxis("Vertical");
    steerInput = crashed ? 0 : Controls::GetAxis("Horizontal");
    Speed = DrivableVehicle->Speed();
    reversing = MotorInput < 0 && Speed < 0.1f;  // not 0: held by its brakes, it would never begin to roll back
}

// Health alone is updated here; stamina has its turn in `SpendStamina`, when he is not pedalling
// forwards.
void BikeController::RegenerateStats() {
    player->Health.DoFixedUpdate();
}

void BikeController::SpendStamina() {
    CharacterStat& stamina = player->stats.stamina;
    if (MotorInput <= 0) return stamina.DoFixedUpdate();
    stamina.Change(-StaminaPerSecond * Time::Delta());
    // At 10 or less the pedals give nothing, yet holding the key still costs stamina, so he has to
    // let go before it gets its own update again.
    if (stamina.Current <= ExhaustedStamina) MotorInput = 0;
}

void BikeController::Lean() {
    const float lean = Controls::GetAxis("Lean");
    if (std::abs(lean) > LeastLean && MotorInput > 0) MainRigidbody->AddRelativeTorque(Axis::Right * lean * LeanTorque);
}

void BikeController::Drive() {
    FrontWheelCollider->SteerAngle = steerInput * SteerAngle;
    float& torque = RearWheelCollider->MotorTorque;
    // Backwards it gets a fifth of the torque, up to 10 km/h.
    if (reversing) {
        // Its size, not the signed speed, which is below the limit for as long as it rolls backwards at any speed.
        torque = std::abs(Speed) < MaxReverseSpeed ? MotorInput * EngineTorque / 5 : 0;
    } else {
        // The clamp drops negative input: while it still rolls forwards, that input means braking
        // and is handled in `Braking`.
        torque = Speed > maxSpeed ? 0 : EngineTorque * Clamp01(MotorInput);
    }
}

void BikeController::Braking() {
    float& front = FrontWheelCollider->BrakeTorque;
    float& rear = RearWheelCollider->BrakeTorque;
    // Sinking, it is held as a car is: coasting, it would roll on along the sea bed.
    if (IsDrowning()) {
        front = rear = Brake;
        return;
    }
    // Without pedalling, a light drag of a 25th of the brake slows it down.
    if (std::abs(MotorInput) <= CoastingThrottle) {
        front = rear = Brake / 25;
        return;
    }
    // Input against forward motion brakes, mostly at the rear: at -0.5 the rear takes half of
    // `Brake` and the front a tenth. Pedalling and reversing release both.
    rear = MotorInput < 0 && !reversing ? -MotorInput * Brake : 0;
    front = rear / 5;
}

void BikeController::RattleChain() {
    if (std::abs(Speed) < 1) return EngineAudioSource->Stop();
    // At half the top speed the pitch is midway, 1.05.
    EngineAudioSource->Pitch = Lerp(0.5f, 1.6f, std::abs(Speed) / maxSpeed);
    // Started only when silent, as playing anew each frame would restart the clip.
    if (!EngineAudioSource->IsPlaying()) EngineAudioSource->Play();
}

bool BikeController::AnyWheelGrounded() const {
    return FrontWheelCollider->IsGrounded() || RearWheelCollider->IsGrounded();
}

void BikeController::OnLateFrame() {
    if (!IsInitialized || !AnyWheelGrounded()) return;
    // Drops what roll has crept in, while a wheel is on the ground; in the air the pose is left
    // alone.
    DrivableVehicle->Object().SetEulerAngles(Object().EulerAngles() * Vec3(1, 1, 0));
}

void BikeController::DropFromSpeed(float relativeSpeed) {
    // In the air a knock of any strength throws him off.
    if (std::abs(relativeSpeed) >= DropSpeed || !AnyWheelGrounded()) DropFrom();
}

void BikeController::DropFrom() {
    // While he may not get out (still mounting), the fall would throw his ragdoll off a bicycle he never left.
    if (IsInitialized && PlayerInteractionsManager::Instance()->IsPossibleGetOut()) StartRoutine(Fall());
}

Routine BikeController::Fall() {
    crashed = true;
    co_await Seconds(DropFromTimeOut);
    // He may have got off during the wait, and the references would then be gone.
    if (!IsInitialized) co_return;

    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    SceneObject& hero = player->Object();
    // Lifted clear of the bicycle before the ragdoll takes over, and once more if it is tipped by
    // over about 66 degrees, where its up axis has a height below 0.4.
    hero.SetLocalPosition(Axis::Up * DropFromOffsetRate);
    if (Object().Up().y < OverturnedUpShare) hero.Translate(Axis::Up * DropFromOffsetRate);
    hero.SetParent({});
    interactions.SwitchSkeletons(false, false);
    player->ResetRotation();
    // He takes over the bicycle's velocity, so he flies on instead of dropping on the spot.
    player->ReplaceOnRagdoll(true, MainRigidbody->Velocity());
    interactions.GetOutFromVehicle(true);
}

// The animator

void BikeAnimatorController::Init(Animator& bicycleAnimator) {
    animator = bicycleAnimator;
    animator->SetEnabled(true);
    bikeController = Object().Find<BikeController>();
    // Holds back the input until `SitDown` has ended.
    bikeController->crashed = true;
}

void BikeAnimatorController::DeInit() {
    // `SitDown` may still be waiting and would then use the emptied animator.
    StopRoutines();
    animator->Rebind();
    std::exchange(animator, {})->SetEnabled(false);
    sit = false;
}

void BikeAnimatorController::OnFrame() {
    if (!animator) return;
    // `sit` flips only once he is in the vehicle, so the mounting starts a single time per ride.
    if (PlayerInteractionsManager::Instance()->inVehicle && !std::exchange(sit, true)) StartRoutine(SitDown());
    const BikeController& bike = *bikeController;
    // Maps -1 to 1 onto 0 to 1, with 0.5 as straight ahead.
    animator->SetFloat("Steer", (bike.steerInput + 1) / 2);
    // Truncation makes partial input 0; only full input gives 1 or -1.
    animator->SetInteger("Direction", TruncateToInt(bike.MotorInput));
    animator->SetFloat("Speed", bike.Speed * maxAnimatorSpid / bike.maxSpeed);
    animator->SetBool("Revers", bike.reversing);
}

Routine BikeAnimatorController::SitDown() {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    // For 0.3 s his own skeleton is eased frame by frame towards the seated one, before the two
    // are switched.
    for (float seconds = 0; seconds < tweakingTimeout; seconds += Time::Delta()) {
        interactions.TweakingSkeleton(*interactions.SkeletonOfCharacter(), *interactions.SkeletonInVehicle(),
                                      bikeController->DrivableVehicle->ToSitPositionLerpTic);
        co_await NextFrame();
    }
    interactions.SwitchSkeletons(true, true);  // first: it clears the animator's parameters
    interactions.SkeletonOfCharacter()->SetLocalPose({}, {});
    animator->SetBool("Enter", true);

    co_await Seconds(TimeToSit);
    animator->SetBool("Sit", true);
    bikeController->crashed = false;
}

}  // namespace game
