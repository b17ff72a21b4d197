/*
 * Turns the stands, poses the dummy and lays its left hand on a weapon. A PreviewHandTarget on the
 * weapon's model looks for the handler above it when switched on, passes it its own pose each
 * frame and turns it off when switched off, so the hand follows the model on show.
 */
#include "shop/preview/PreviewParts.h"

#include "engine/animation/Animator.h"
#include "engine/input/VirtualInput.h"

namespace game {

void PreviewRotator::OnCreate() {
    for (const Ref<SceneObject>& stand : RotatableTransforms) defaultRotations.push_back(stand->LocalRotation());
}

void PreviewRotator::ResetRotators() {
    for (size_t i = 0; i < defaultRotations.size(); ++i) RotatableTransforms[i]->SetLocalRotation(defaultRotations[i]);
    // With both speeds equal the blend has no effect, so a drag from before the reset leaves no
    // trace.
    rotationSpeed = startRotationSpeed = normalRotationSpeed;
}

void PreviewRotator::OnFrame() {
    constexpr float DegreesPerDrag = 300, BlendPerFrame = 0.01f;
    if (const float drag = -VirtualInput::OnScreenAxis("Horizontal"); drag != 0) {
        // A drag of 0.01 gives 3 degrees a frame. After release the blend grows by 0.01 a frame,
        // so 50 frames later the speed is halfway to 0.1, at 1.55.
        rotationSpeed = startRotationSpeed = drag * DegreesPerDrag;
        blend = 0;
    } else {
        blend += BlendPerFrame;
        rotationSpeed = Lerp(startRotationSpeed, normalRotationSpeed, blend);
    }
    for (const Ref<SceneObject>& stand : RotatableTransforms) stand->Rotate({0, rotationSpeed, 0});
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType pose) {
    Object().Find<Animator>()->SetInteger("AnimationType", static_cast<int>(pose));
}

void PreviewIKHandler::OnAnimatorIK() {
    if (!DoIKAnimation) return;
    HumanIk& ik = Object().Find<Animator>()->Ik();
    ik.SetPosition(IkGoal::LeftHand, leftIKHandTarget->Position(), ikWeightHand);
    ik.SetRotation(IkGoal::LeftHand, leftIKHandTarget->Rotation(), ikWeightHand);
    ik.SetHint(IkHint::LeftElbow, leftIKHandHint->Position(), ikWeightElbow);
}

void PreviewHandTarget::OnSwitchedOn() {
    IKHandler = Object().FindAbove<PreviewIKHandler>();
    if (IKHandler) IKHandler->TurnThisShitOn();
}

void PreviewHandTarget::OnSwitchedOff() {
    if (IKHandler) IKHandler->TurnThisShitOff();
}

void PreviewHandTarget::OnFrame() {
    // Empty when the model has no handler above it, as on a plain stand.
    if (!IKHandler) return;
    IKHandler->leftIKHandTarget->SetPose(Object().Position(), Object().Rotation());
    if (LeftHandHintOnWeapon) IKHandler->leftIKHandHint->SetPosition(LeftHandHintOnWeapon->Position());
}

}  // namespace game
