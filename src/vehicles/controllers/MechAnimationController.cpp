/*
 * Passes a mech's inputs to its animator and lets the animation move the body in return. `StandUp`
 * and `Down` switch the animator on and off around a ride, `Move` feeds it, and `OnRootMotion`
 * copies the resulting motion to the rigid body.
 */
#include "vehicles/controllers/MechAnimationController.h"

#include "camera/CameraManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "vehicles/guns/VehicleGunController.h"
#include "vehicles/kinds/DrivableMech.h"

namespace game {
namespace {

constexpr float turnBackInputValue = -0.9f;
constexpr float StandingStick = 0.1f;
constexpr float SitDownSeconds = 2.8f;
constexpr float GroundRayStart = 0.1f;
constexpr float GroundRayLength = 0.5f;

}  // namespace

void MechAnimationController::OnCreate() {
    animator = Object().FindBelow<Animator>();
    drivableMech = Object().FindAbove<DrivableMech>();
}

void MechAnimationController::StandUp() {
    // Standing up again within 2.8 s of `Down` would otherwise have the animator switched off
    // mid-ride.
    CancelCall("DisableAnimator");
    SceneObject& mech = drivableMech->Object();
    mech.SetRotation(Euler(0, Heading(mech.Forward()), 0));  // upright, but facing as it stood: not snapped north
    animator->SetEnabled(true);
    // A trigger not yet consumed would sit the mech down again.
    animator->ResetTrigger("Down");
    animator->SetTrigger("Up");
}

void MechAnimationController::Down() {
    animator->ResetTrigger("Up");
    animator->SetTrigger("Down");
    CallLater("DisableAnimator", SitDownSeconds, [this] { animator->SetEnabled(false); });
}

void MechAnimationController::Move(const MechInputs& inputs) {
    animator->SetFloat("Forward", inputs.move.y);
    animator->SetFloat("Turn", inputs.move.x);
    if (isSpider) return;

    TurnInSteps(inputs);
    // Only a forward stick counts as walking here; one pulled back still lets it shoot.
    const bool stands = std::abs(inputs.move.x) < StandingStick && inputs.move.y < StandingStick;
    const auto guns = drivableMech->gunControll.As<MechGunController>();
    const Vec3 view = CameraManager::Instance()->CameraObject().Forward();
    animator->SetBool("MakeShoot", stands && inputs.fire && guns && guns->DirectionPermittedForShooting(view));
}

void MechAnimationController::TurnInSteps(const MechInputs& inputs) {
    const bool isAsked = inputs.right90 || inputs.left90 || inputs.move.y <= turnBackInputValue;
    // One turn for each press: holding the stick at -0.95 turns it once, and all three inputs must
    // be released before the next. The exchange stands first because it has to run on every call,
    // or a release would go unnoticed.
    if (!std::exchange(buttonsAvailableForUse, !isAsked) || !isAsked) return;
    animator->SetTrigger(AnimatorId(inputs.right90 ? "Right90" : inputs.left90 ? "Left90" : "Turn180"));
}

void MechAnimationController::OnRootMotion() {
    Body& body = *drivableMech->MainRigidbody();
    // The vertical speed stays with physics, so that the mech can still fall.
    body.SetVelocity(WithY(animator->Velocity(), body.Velocity().y));
    body.SetAngularVelocity({});
    body.Object().SetRotation(animator->RootRotation());
}

void MechAnimationController::GroundCheck() {
    const Vec3 origin = Object().Position() + Axis::Up * GroundRayStart;
    OnGround = Physics::Raycast(origin, Axis::Down, GroundRayLength, groundLayerMask, Triggers::Ignore).has_value();
}

}  // namespace game
