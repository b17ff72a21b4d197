/*
 * Steers the hands by inverse kinematics. While a grip point on a gun is switched on, it enables
 * the handler above it and moves the handler's left-hand target along each frame; the handler
 * applies the targets in the animator's pass.
 */
#include "weapons/holder/ShootinIKHandler.h"

#include "engine/animation/Animator.h"
#include "player/motor/AnimationController.h"

namespace game {

void ShootinIKHandler::OnStart() {
    anim = Object().Find<Animator>();
    animationController = Object().Find<AnimationController>();
}

void ShootinIKHandler::OnAnimatorIK() {
    if (!anim) return;
    HumanIk& ik = anim->Ik();
    if (DoIKAnimation && animationController->IsAming()) {
        ik.Hold(IkGoal::LeftHand, leftIKHandTarget, ikWeightHand);
        ik.SetHint(IkHint::LeftElbow, leftIKHandHint->Position(), ikWeightElbow);
    }
    // Comes after the gun, so with both active the handlebar is the last goal given to the left
    // hand.
    if (isOnBike) {
        ik.Hold(IkGoal::LeftHand, lefthandIkPoint, ikWeightHand);
        ik.Hold(IkGoal::RightHand, righthandIkPoint, ikWeightHand);
    }
}

void IKPointOnGun::OnSwitchedOn() {
    IKHandler = Object().FindAbove<ShootinIKHandler>();
    if (IKHandler) IKHandler->DoIKAnimation = true;
}

void IKPointOnGun::OnSwitchedOff() {
    if (IKHandler) IKHandler->DoIKAnimation = false;
}

void IKPointOnGun::OnFrame() {
    if (!IKHandler) return;
    IKHandler->leftIKHandTarget->SetPosition(Object().Position());
    // Without its own hint the gun leaves the elbow hint where it was.
    if (LeftHandHintOnWeapon) IKHandler->leftIKHandHint->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace game
