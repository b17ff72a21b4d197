/*
 * Switches objects on or off when a component is switched on, started or run each frame, and holds
 * two longer pieces of transform work. TransformTweaker copies a transform and, if asked, walks
 * down both trees by child name. RealFixedJoint measures its bones once in OnStart; in each late
 * frame it saves the animated pose, lets AimArm solve the bend and blends the two.
 */
#include "core/objects/ObjectHelpers.h"

#include "player/services/PlayerInteractionsManager.h"
#include "services/ads/AdsManagerCustom.h"
#include "ui/panels/BackToParent.h"

namespace game {

void DisableWithTime::Delay() {
    if (const Ref<BackToParent> home = Object().Find<BackToParent>()) home->SetParent();
    Object().SetOn(false);
}

void ObjectGetFalseWithTime::OnSwitchedOn() {
    if (disabledTime > 0) StartRoutine(DisableDelay());
}

Routine ObjectGetFalseWithTime::DisableDelay() {
    // Switching off stops this routine, so a wait cut short is not resumed: the next switch-on
    // starts the full time again.
    co_await RealSeconds(disabledTime);
    Object().SetOn(false);
}

void TurnOffIn10sec::OnFrame() {
    timer -= Time::Delta();
    if (timer <= 0) Object().SetOn(false);
}

void EnableMe::OnSwitchedOn() {
    for (const Ref<SceneObject>& object : EnableObj) object->SetOn(true);
}

void EnableMe::OnStart() {
    const Ref<AdsManagerCustom> ads = AdsManagerCustom::instance;
    if (!ads) return;
    ads->ShowBanner();
    ads->HideRectBanner();
    ads->isMRectActive = false;
}

void ObjecOnOff::OnSwitchedOn() {
    for (const Ref<SceneObject>& object : OnEnableObjsOff) object->SetOn(false);
}

void HideMe::OnFrame() {
    const Ref<PlayerInteractionsManager> hero = PlayerInteractionsManager::Instance();
    // `isHiden` holds the state last applied, so the models are touched only when it changes.
    // Without a hero they stay as they are.
    if (!hero || Models.empty() || isHiden == hero->sitInVehicle) return;
    isHiden = hero->sitInVehicle;
    for (const Ref<SceneObject>& model : Models) model->SetOn(!isHiden);
}

void TransformTweaker::Tweak() const {
    if (!TargetTransform || !ChangeableTransform) {
        Log::Warning("Not set target transform or changable transform");
    } else if (!copyPosition && !copyRotation && !copyScale) {
        Log::Warning("At least one option should be selected in 'what to copy'");
    } else {
        TweakingTransform(*TargetTransform, *ChangeableTransform, 0);
    }
}

void TransformTweaker::TweakingTransform(const SceneObject& target, SceneObject& changeable, int depth) const {
    // The parent goes first, because moving it carries its children along and would spoil world
    // values already set on them.
    CopyValues(target, changeable);
    // The first call has depth 0, so even a `howDeep` of 0 reaches the children; 1 adds the
    // grandchildren, and a negative value stops at the object itself.
    if (!recursive || depth > howDeep) return;
    for (const SceneObject* child : target.Children()) {
        // A child without a namesake is skipped together with everything below it.
        if (const Ref<SceneObject> namesake = changeable.FindChild(child->Name))
            TweakingTransform(*child, *namesake, depth + 1);
    }
}

void TransformTweaker::CopyValues(const SceneObject& target, SceneObject& changeable) const {
    if (copyLocalValue) {
        if (copyPosition) changeable.SetLocalPosition(target.LocalPosition());
        if (copyRotation) changeable.SetLocalRotation(target.LocalRotation());
    } else {
        if (copyPosition) changeable.SetPosition(target.Position());
        if (copyRotation) changeable.SetRotation(target.Rotation());
    }
    // Scale is copied as a local value in both modes.
    if (copyScale) changeable.SetLocalScale(target.LocalScale());
}

void RealFixedJoint::OnStart() {
    // Measured once, so a later change of scale is not followed.
    upperArmLength = Distance(Object().Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
}

void RealFixedJoint::OnLateFrame() {
    SceneObject& upperArm = Object();
    // Read before the root is turned, since that would turn the bones below it as well.
    const Quat animatedUpperArm = upperArm.Rotation();
    const Quat animatedForearm = Forearm->Rotation();
    const Quat rootRotation = RooTransform->Rotation();

    RooTransform->SetEulerAngles(OfsetRotation);
    if (AimArm()) {
        Transition = Clamp01(Transition);
        upperArm.SetRotation(Slerp(animatedUpperArm, upperArm.Rotation(), Transition));
        Forearm->SetRotation(Slerp(animatedForearm, Forearm->Rotation(), Transition));
        Forearm->SetEulerAngles(Forearm->EulerAngles() + ForearmOfsetRotation);
        upperArm.SetEulerAngles(upperArm.EulerAngles() + HandOfsetRotation);
    }
    // Reached whether or not the aim succeeded, so the root never keeps `OfsetRotation` after the
    // frame.
    RooTransform->SetRotation(rootRotation);
}

bool RealFixedJoint::AimArm() {
    constexpr float NeverStraight = 0.1f;  // metres short of full reach
    SceneObject& upperArm = Object();
    const Vec3 shoulder = upperArm.Position();
    PointAtTarget(upperArm, *Forearm);

    // The law of cosines gives the angle at the shoulder.
    const float reach =
        std::min(Distance(shoulder, Target->Position()), upperArmLength + forearmLength - NeverStraight);
    // With both bones 0.3 long and a reach of 0.3, this is 0.09 / 0.6 / 0.3 = 0.5, an angle of 60
    // degrees.
    const float cosine =
        (Square(reach) + Square(upperArmLength) - Square(forearmLength)) / (2 * reach) / upperArmLength;
    const float angle = std::acos(cosine) * RadToDeg;
    // acos gives NaN when no triangle fits: bones of 0.4 and 0.2 with a reach of 0.1 give a cosine
    // of 1.625.
    if (std::isnan(angle)) return false;

    upperArm.RotateAround(shoulder, upperArm.Forward(), -angle);
    PointAtTarget(*Forearm, *Hand);
    // The hand now points along the line from shoulder to target, so a turn about that line swings
    // the elbow without taking the hand off it.
    upperArm.RotateAround(shoulder, Target->Position() - shoulder, elbowAngle);
    return true;
}

void RealFixedJoint::PointAtTarget(SceneObject& bone, const SceneObject& tip) const {
    const Quat along = LookRotation(tip.Position() - bone.Position());
    const Quat wanted = LookRotation(Target->Position() - bone.Position());
    // `wanted * Inverse(along)` turns the direction to the tip into the direction to the target.
    // Applied in world space, it works whichever of its own axes the bone lies along.
    bone.SetRotation(wanted * Inverse(along) * bone.Rotation());
}

}  // namespace game
