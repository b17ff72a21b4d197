/*
 * Once per physics step this runs the base step, voices the inputs left from the step before, then
 * reads fresh ones and hands them to the mech's animation controller. The two-legged variant
 * overrides the footstep sound to put its turning sounds ahead of walking. The six-legged one
 * samples the ground normal in the physics step and turns the body towards it in the frame. The
 * base `Init` sets `IsInitialized` and the base `DeInit` clears it, and steps and frames stop
 * early without it.
 */
#include "vehicles/controllers/MechController.h"

#include "camera/CameraManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "core/sound/PointSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/ControlPanel.h"
#include "vehicles/kinds/DrivableMech.h"

namespace game {
namespace {

constexpr float StandingStick = 0.2f;
constexpr float FullPace = 1.2f;
constexpr float turnBackInputValue = -0.8f;

constexpr float RayDistance = 2;
constexpr float AlignRate = 5;  // per second
constexpr float LookDistance = 100;

/// Steps are quicker on the spot, and no quicker for a stick pushed into a corner.
float PaceOf(Vec2 stick) {
    // A stick at (1, 0) gives 1 * 1.2 = 1.2 and one at (0, 1) gives 1, while a corner at (1, 1)
    // has length 1.41 and is cut to about 0.99.
    const bool turnsOnTheSpot = std::abs(stick.y) <= 0.45f && std::abs(stick.x) >= 0.75f;
    return Length(stick) * (turnsOnTheSpot ? FullPace : Length(stick) >= 1.25f ? 0.7f : 1);
}

}  // namespace

void MechController::Init(game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    drivableMech = DrivableVehicle.As<DrivableMech>();
    drivableMech->AnimationController->StandUp();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Object().Position(), StadUp);
}

void MechController::SetCameraFollowTarget(game::DrivableVehicle& vehicle) {
    VehicleController::SetCameraFollowTarget(vehicle);
    // The mode may be the one that the hero walked up with, which would not swing behind the mech by itself.
    CameraManager::Instance()->GetCurrentCameraMode()->Reset();
}

void MechController::DeInit(Listener<> callbackAfterDeInit) {
    MainRigidbody->ResetInertia();
    // Empty inputs reach the animator before it crouches, or it would keep the last stick. All of
    // this precedes the base `DeInit`, which lets go of `MainRigidbody`.
    inputs = {};
    drivableMech->AnimationController->Move(inputs);
    drivableMech->AnimationController->Down();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Object().Position(), SitDown);
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::OnPhysicsStep() {
    if (IsInitialized && drivableMech->DeepInWater) PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    // Tested again because getting out can end in `DeInit`, which clears the flag.
    if (!IsInitialized) return;
    VehicleController::OnPhysicsStep();
    Footsteps();
    inputs = {.move = InputManager::Instance()->GetInput(InputType::Move, Vec2()),
              .right90 = Controls::GetButton("TurnRight"),
              .left90 = Controls::GetButton("TurnLeft"),
              .fire = Controls::GetButton("Fire")};
    drivableMech->AnimationController->Move(inputs);
}

void MechController::Footsteps() {
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Time::Step;
    } else if (std::abs(inputs.move.x) <= StandingStick && std::abs(inputs.move.y) <= StandingStick) {
        PlayOnEngine(IdleClip, IdlePitch);
    } else {
        // With the default pitches, a pace of 1 gives 0.4 + 0.8 / 1.2 = 1.07, and the full 1.2
        // gives exactly `maxMovePitch`.
        PlayOnEngine(FootStepsClip, minMovePitch + PaceOf(inputs.move) * (maxMovePitch - minMovePitch) / FullPace);
    }
}

void MechController::PlayOnEngine(const AudioClip* clip, float pitch) {
    EngineAudioSource->Pitch = pitch;
    // Called every step, so the clip restarts only when it changes or has stopped; otherwise just
    // the pitch moves.
    if (std::exchange(EngineAudioSource->Clip, clip) != clip || !EngineAudioSource->IsPlaying())
        EngineAudioSource->Play();
}

// Two legs

void MechBigfootController::Init(game::DrivableVehicle& vehicle) {
    MechController::Init(vehicle);
    MechControlPanel::Instance().EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    if (inputs.right90 || inputs.left90) PlaySpecialSound(toSideRotation);
    if (inputs.move.y <= turnBackInputValue) PlaySpecialSound(toBackRotation);
    MechController::Footsteps();
}

void MechBigfootController::PlaySpecialSound(const AudioClip* clip) {
    // The clip that starts first holds the timer for its whole length, so a side turn wins over a
    // turn back asked for in the same step.
    if (timerForSpecialSound > 0) return;
    PlayOnEngine(clip, 1);
    timerForSpecialSound = clip->Length;
}

// Six legs

void MechSpiderController::Init(game::DrivableVehicle& vehicle) {
    MechController::Init(vehicle);
    groundNormal = Axis::Up;
}

void MechSpiderController::OnPhysicsStep() {
    MechController::OnPhysicsStep();
    if (!IsInitialized) return;
    // The ray follows the body's own down, not the world's, so it still meets the slope that the
    // mech is tilted to.
    const auto ground =
        Physics::Raycast(MainRigidbody->WorldCenterOfMass(), -Object().Up(), RayDistance, GroundMask, Triggers::Ignore);
    groundNormal = ground ? ground->Normal : Axis::Up;  // in the air it levels, keeping its heading
}

void MechSpiderController::OnFrame() {
    if (!IsInitialized) return;
    SceneObject& body = drivableMech->Object();
    const Quat aligned = FromToRotation(body.Up(), groundNormal) * body.Rotation();
    // Covers a share of the remaining tilt: 5 * 0.02 = a tenth of it in a frame of 0.02 s.
    body.SetRotation(Lerp(body.Rotation(), aligned, AlignRate * Time::Delta()));
    const SceneObject& camera = CameraManager::Instance()->CameraObject();
    // Our mechs' heads face along their forward axis, so the head looks where the camera does, not away from it.
    drivableMech->rotatedPart->LookAt(camera.Position() + camera.Forward() * LookDistance);
}

}  // namespace game
