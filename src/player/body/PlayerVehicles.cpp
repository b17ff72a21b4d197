// The hero's body on its way into and out of vehicles. `PlayerInteractionsManager` decides when, and which.

#include "camera/CameraManager.h"
#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Physics.h"
#include "player/aids/Guards.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/sensors/CharacterSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {

// Switches the body over first, then either plays the animation or places him at once. The event
// comes last in both directions, after he has been placed or the animation has been asked for.
void Player::GetInOutVehicle(bool isInOut, bool force, Ref<DrivableVehicle> vehicle, bool crash) {
    SetBodyInVehicle(isInOut);
    if (isInOut) {
        SetEnabled(false);
        HideWeapon();
        // Reads the walking timer and clears it in one go, so the next walk starts from zero. If
        // he ran out of time on the way he is put in without the animation, as he may be nowhere
        // near the door.
        if (std::exchange(MoveToCarTimer, 0) >= MoveToCarTimeout || !vehicle->HasEnterAnimation()) {
            EnterToVehicleInstantly(*vehicle);
        } else {
            AnimateGetInOut(true, force, *vehicle, {});
        }
    } else {
        // An instant entry switched the animator off; it must run again before any exit is
        // animated.
        animController->MainAnimator->SetEnabled(true);
        Vec3 offset;
        // The door check stays first in the condition because it also fills in `offset`, which is
        // needed below even when a crash or a missing animation decides the matter.
        if (vehicle->IsDoorBlockedOffset(BlockedLayerMask, Object(), offset) || crash || !vehicle->HasExitAnimation()) {
            // A two-wheeler names no offset where he is free to stay on his side of it.
            const bool staysHere = IsZero(offset) || vehicle->GetVehicleType() == VehicleType::Motorbike;
            // The offset counts from the vehicle when he cannot stay where he is, and from his own
            // position otherwise.
            ForcedOutOfTheVehicle((staysHere ? Object() : vehicle->Object()).Position() + offset, *vehicle);
        } else {
            AnimateGetInOut(false, force, *vehicle, offset);
        }
        vehicle->ResetDriver();
    }
    CheckReloadOnWakeUp();
    PlayerGetInOutVehicleEvent(isInOut);
}

// Everything here is on outside and off inside, except that the rigidbody turns kinematic inside,
// so that physics does not push him about in the seat. A robot's rigidbody is left as it is.
void Player::SetBodyInVehicle(bool isInside) {
    animController->SetEnabled(!isInside);
    animController->ReleaseHandlebar();
    collider->SetEnabled(!isInside);
    if (!IsTransformer) rigidbody->SetKinematic(isInside);
    if (dontGoThroughThings) dontGoThroughThings->SetEnabled(!isInside);
    if (CharacterSensor) CharacterSensor->Object().SetOn(!isInside);
}

void Player::AnimateGetInOut(bool isInOut, bool force, DrivableVehicle& vehicle, Vec3 offset) {
    vehicle.AnimateGetInOut = true;
    // The side is chosen before he is moved, since it depends on where he is now. On the way in
    // the offset is zero.
    const bool left = vehicle.PointOnTheLeft(Object().Position() + offset);
    // On the way out he is set down beside the vehicle first, where there is room near that side's
    // exit point, and the animation plays from there.
    if (!isInOut && !IsTransformer)
        Object().SetPosition(vehicle.FreeExitPlace(BlockedLayerMask, Object(), vehicle.GetExitPosition(left)));
    animController->GetInOutVehicle(vehicle.GetVehicleType(), isInOut, force, left);
}

void Player::EnterToVehicleInstantly(DrivableVehicle& vehicle) {
    vehicle.AnimateGetInOut = false;
    animController->MainAnimator->SetEnabled(false);
    if (!IsTransformer) {
        // An instant entry takes the left entry point whichever side he came from. A robot keeps
        // his own pose.
        const SceneObject& entry = *vehicle.VehiclePoints.EnterFromPositions.at(EntryPoint::Left);
        Object().SetPose(entry.Position(), entry.Rotation());
    }
    // A vehicle that controls the player's animations gets neither the trigger nor the immediate
    // seating.
    if (vehicle.IsControlsPlayerAnimations()) return;
    animController->SetGetInTrigger(vehicle);
    PlayerInteractionsManager::Instance()->SeatAtOnce();
}

void Player::ForcedOutOfTheVehicle(Vec3 position, DrivableVehicle& vehicle) {
    // He is detached before he is placed, so that the vehicle no longer carries him along.
    Object().SetParent({});
    Object().SetPosition(vehicle.FreeExitPlace(BlockedLayerMask, Object(), position));
    animController->MainAnimator->Rebind();
    vehicle.AnimateGetInOut = false;
    // The two calls belong together: `ExitAnimEnd` does nothing unless an exit has been started,
    // and it is what enables the player and collider and shows the weapon again.
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

void Player::JumpOutFromVehicle(JumpOut jump, Ref<DrivableVehicle> vehicle) {
    if (IsTransformer) return;
    // A second jump replaces the one in progress, or two routines would both be moving him.
    StopRoutine(jumpOut);
    jumpOut = StartRoutine(PlayJumpOut(jump, vehicle));
    vehicle->ResetDriver();
}

Routine Player::PlayJumpOut(JumpOut jump, Ref<DrivableVehicle> vehicle) {
    CameraManager& camera = *CameraManager::Instance();
    animController->StopTweak();
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->GetInOutVehicle(vehicle->GetVehicleType(), false, false, true, true, jump.InAir);
    animController->CancelCall("ExitAnimEnd");  // this routine ends it
    co_await NextPhysicsStep();

    // The vehicle may have gone, and he may have died, during the wait above, so both are checked
    // again after it.
    const Ref<SceneObject> jumpPoint = vehicle ? vehicle->VehiclePoints.JumpOutPosition : nullptr;
    if (jumpPoint && !Dead)
        Object().SetPosition(vehicle->FreeExitPlace(BlockedLayerMask, Object(), jumpPoint->Position()));
    camera.SetCameraTarget(GetHips());
    // The car carries him meanwhile, maybe along a wall: wherever it takes him, he stays where he fits.
    for (const double end = Time::Precise() + jump.Seconds; Time::Precise() + 1e-6 < end;) {
        // The tiny margin in the loop condition keeps rounding from adding a step: 0.1 seconds in
        // steps of 0.02 takes five steps, not six.
        co_await NextPhysicsStep();
        // Only while he still hangs on a parent is he carried and in need of correction.
        if (vehicle && Object().Parent())
            Object().SetPosition(vehicle->FreeExitPlace(BlockedLayerMask, Object(), Object().Position()));
    }

    // Must precede the ragdoll below. It clears `jumpOut`, so `ReplaceOnRagdoll` does not end the
    // same jump twice.
    EndJumpOut();
    camera.SetCameraTarget(Object());
    if (jump.TurnsRound) {
        // Hero and camera turn together, so the view stays behind him.
        Object().SetForward(-Object().Forward());
        camera.CameraObject().SetForward(Object().Forward());
    }
    ResetRotation();
    if (!jump.AsRagdoll) co_return;

    const Vec3 carried = vehicle ? vehicle->MainRigidbody()->Velocity() : Vec3();
    // The push is mostly the car's motion: at a speed of 20 it is 3 along the car's path and 0.01
    // upwards. Without a vehicle only the upward part remains.
    ReplaceOnRagdoll(jump.CanWakeUp, (carried * 3.f + Axis::Up * 0.2f) / 20.f);
    if (const Ref<SceneObject> hips = GetRagdollHips()) camera.SetCameraTarget(hips);
}

// Reached at the end of the jump routine, or early from `ReplaceOnRagdoll`. It raises the exit
// event itself, because a jump does not pass through `GetInOutVehicle`.
void Player::EndJumpOut() {
    jumpOut = {};
    RestoreBody();
    // `RestoreBody` does not cover this component, which `SetBodyInVehicle` switched off.
    if (dontGoThroughThings) dontGoThroughThings->SetEnabled(true);
    animController->ExitAnimEnd();
    PlayerGetInOutVehicleEvent(false);
}

void Player::ProceedDriverStatus(Ref<DrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime) {
    PoolManager& pool = PoolManager::Instance();
    if (!isGettingIn) {
        // `InitiatedDriverStatus` is not cleared here: the callback registered below does that as
        // the status goes back to the pool.
        pool.ReturnToPool(InitiatedDriverStatus);
        return;
    }
    const Ref<DriverStatus> status = pool.GetFromPool<DriverStatus>(DriverStatusPrefab);
    InitiatedDriverStatus = status;
    status->DamageEvent.Add(vehicle.Get(), &DrivableVehicle::OnDriverStatusDamageEvent);
    // The status will be used again, so the vehicle must stop listening first, or it would be told
    // of damage to a later driver. The vehicle may be gone by then.
    pool.AddBeforeReturnEvent(status, {this, [this, vehicle, status] {
                                           if (vehicle) status->DamageEvent.RemoveAll(vehicle.Get());
                                           InitiatedDriverStatus = {};
                                       }});

    const VehicleSpecific& specific = *vehicle->VehicleSpecificPrefab;
    SceneObject& object = status->Object();
    // The parent comes first because the pose is given in the vehicle's axes.
    object.SetParent(vehicle->Object());
    object.SetLocalPose(specific.PlayerDriverStatusPosition, Euler(specific.PlayerDriverStatusRotation));
    status->Init(Object(), vehicle->DriverIsVulnerable());
    vehicle->SeatDriver(*status);
    if (delayedActivateTime <= 0) return;

    object.SetOn(false);
    CallLater("DelayedDriverStatusActivator", delayedActivateTime, [this] {
        // He may have got out during the delay, and then there is no status left to switch on.
        if (InitiatedDriverStatus) InitiatedDriverStatus->Object().SetOn(true);
    });
}

// The limit is a squared distance, so he has to come within about 0.71 of the point, with the door
// free. Once the time has run out he counts as arrived, wherever he is and whatever blocks the
// door.
bool Player::HasReachedCar(const DrivableVehicle& vehicle) const {
    constexpr float DistanceForDoor = 0.5f;  // squared
    if (MoveToCarTimer >= MoveToCarTimeout) return true;
    Vec3 offset;
    return LengthSquared(Object().Position() - CarToMove->Position()) <= DistanceForDoor &&
           !vehicle.IsDoorBlockedOffset(BlockedLayerMask, Object(), offset, true);
}

void Player::WalkToCar() {
    constexpr float RangeToStop = 15;
    constexpr float BlocketMoveToCarSpeed = 7;  // km/h
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = interactions.LastDrivableVehicle;
    if (!vehicle || !CarToMove || Distance(Object().Position(), vehicle->Object().Position()) > RangeToStop ||
        IsSteering()) {
        StopWalkingToCar();
        // Also when he walks off: the car he no longer comes for would keep its hole in the walking mesh.
        interactions.RemoveObstacles();
        return;
    }
    // Time counts only while the vehicle is slow or still; above the limit it starts again from
    // zero.
    MoveToCarTimer = vehicle->Speed() > BlocketMoveToCarSpeed ? 0 : MoveToCarTimer + Time::Step;
    if (HasReachedCar(*vehicle) && interactions.IsAbleToInteractWithVehicle()) {
        // The timer is left standing on purpose: `GetInOutVehicle` reads it to decide between the
        // animation and an instant entry.
        StopWalkingToCar();
        interactions.InteractionWithVehicle();
        return;
    }
    if (!agent) return;
    agent->SetEnabled(true);
    // When the agent accepts no destination he heads straight for the point.
    const Vec3 target = agent->SetDestination(CarToMove->Position()) ? agent->SteeringTarget() : CarToMove->Position();
    move = SmoothVelocityVector(2.f * (target - Object().Position()));
}

bool Player::IsSteering() const {
    // Sprinting pushes him forwards as the stick would.
    return inputs.moveInput != Vec2() && (inputs.stickHeld || inputs.sprint);
}

// The agent is on only during the walk, so that it does not steer him while the player does.
void Player::StopWalkingToCar() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

// Smooths the horizontal part only; the height is dropped. The result is normalised, so it gives a
// direction and the size of the input does not show in it.
Vec3 Player::SmoothVelocityVector(Vec3 velocity) {
    velocityFilter.AddSample({velocity.x, velocity.z});
    const Vec2 smoothed = velocityFilter.GetValue();
    return Normalized(Vec3(smoothed.x, 0, smoothed.y));
}

}  // namespace game
