// AnimationController: the animations of getting into and out of vehicles.

#include "engine/animation/Animator.h"
#include "player/motor/AnimationController.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/controllers/MotorcicleHandsPositionController.h"
#include "weapons/holder/ShootinIKHandler.h"

namespace game {
namespace {

constexpr float ExitTimeMultipler = 0.7f;  // of the clip that plays when he is asked to get out
constexpr float SittingSeconds = 3.5f;
constexpr float OutFlagSeconds = 1.5f;
constexpr float HelicopterFlagSeconds = 3.5f;

}  // namespace

// Getting in schedules the grip on the handlebar; getting out raises `out` and schedules the end
// of the exit. Either way the calls that the last use left waiting go first. `jumpInAir` counts
// only together with `jump`, and only on the way out.
void AnimationController::GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    Animator& animator = *MainAnimator;
    animator.SetEnabled(true);
    animator.SetInteger("VehicleType", static_cast<int>(vehicleType));
    animator.SetBool("CharacterLeftFromVehicle", isLeft);
    animator.SetBool("JumpOut", jump);
    animator.SetBool("ForceGet", force);
    // Each clears the other: a trigger that no state has used would wait for the next vehicle.
    animator.SetBool("GetIn", isGettingIn);
    animator.SetBool("GetOut", !isGettingIn);
    // A late end of the last exit would take him out of this vehicle; a late grip, bind his hands to a bike he left.
    CancelCall("ExitAnimEnd");
    ReleaseHandlebar();
    if (isGettingIn) {
        // A car gets this call too. It finds no handlebar there and leaves the hands as they are.
        if (vehicleType != VehicleType::Copter)
            CallLater("GetPlayerDuplicate", SittingSeconds, &AnimationController::GetPlayerDuplicate);
        return;
    }

    if (jump && jumpInAir) animator.SetBool("OnGround", false);
    if (jump) Log::Info("Jump Vehicle");
    // `out` stays up for 1.5 s; then `DelayGetoutFalse` swaps it for `GetOutHeli`, which falls 3.5
    // s later, 5 s after the exit began.
    animator.SetBool("out", true);
    CallLater("DelayGetoutFalse", OutFlagSeconds, &AnimationController::DelayGetoutFalse);
    // With the animator's object off, the parameters are set but no exit is marked as running and
    // no end is scheduled.
    if (!animator.Object().IsOnInHierarchy()) return;
    isGetinOutState = true;
    ExitAnimEndAfterClip();
}

// Looks for the handlebar below his parent, so he must hang under the vehicle by the time this
// runs. With no parent, no handlebar or no hands handler it changes nothing but the log.
void AnimationController::GetPlayerDuplicate() {
    const Ref<SceneObject> vehicle = Object().Parent();
    const auto handlebar = vehicle ? vehicle->FindBelow<MotorcicleHandsPositionController>() : nullptr;
    if (const auto hands = Object().Find<ShootinIKHandler>(); hands && handlebar) {
        hands->lefthandIkPoint = handlebar->leftIkPoint;
        hands->righthandIkPoint = handlebar->rightIkPoint;
        hands->isOnBike = true;
    }
    Log::Info("Sitting Finished");
}

void AnimationController::ReleaseHandlebar() {
    // Clearing the flag is not enough: a grip still waiting would set it again.
    CancelCall("GetPlayerDuplicate");
    if (const auto hands = Object().Find<ShootinIKHandler>()) hands->isOnBike = false;
}

void AnimationController::SetGetInTrigger(const DrivableVehicle& vehicle) {
    MainAnimator->SetTrigger("GetIn");
    MainAnimator->SetInteger("VehicleType", static_cast<int>(vehicle.GetVehicleType()));
}

void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    MainAnimator->SetInteger("VehicleType", static_cast<int>(vehicleType));
    MainAnimator->SetBool("ForceGet", force);
    MainAnimator->SetBool("DeadInCar", driverDead);
    MainAnimator->SetTrigger("StartInCar");
    isGetinOutState = true;
    ExitAnimEndAfterClip();
}

void AnimationController::ExitAnimEndAfterClip() {
    // The length is that of the state current at the time of the call, so callers set their
    // parameters first and the new clip is not yet measured. A clip of 2 s ends the exit after 1.4
    // s.
    ExitAnimEndDelay(MainAnimator->CurrentState().Length * ExitTimeMultipler);
}

void AnimationController::ExitAnimEndDelay(float delay) {
    // `GetInOutVehicle` cancels this call by its name, so the two strings must stay the same.
    CallLater("ExitAnimEnd", delay, &AnimationController::ExitAnimEnd);
}

void AnimationController::DelayGetoutFalse() {
    MainAnimator->SetBool("out", false);
    MainAnimator->SetBool("GetOutHeli", true);
    CallLater("DelayGetOutHeliFalse", HelicopterFlagSeconds, [this] { MainAnimator->SetBool("GetOutHeli", false); });
}

void AnimationController::StopTweak() {
    // The waiting call goes along with the flag, or it would still come after the stop.
    CancelCall("StartTweak");
    tweakStart = false;
}

}  // namespace game
