#include "player/riding/CharacterPropsController.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

constexpr std::string_view GettingOn = "Delay";
constexpr float StageSeconds = 1;  ///< to reach for the prop, and again to step on it

}  // namespace

void CharacterPropsController::OnCreate() {
    if (!instance) instance = this;
}

void CharacterPropsController::OnSwitchedOff() {
    SetPropInReach(nullptr);
    // A teleport switches him straight on again, and he rides on.
    CallLater("Dismount", 0, [this] {
        if (!IsActive()) PropHandles(false);
    });
}

void CharacterPropsController::OnTriggerEnter(Collider& other) {
    if (dummyProp || HasProp()) return;
    if (const Ref<PropPickUpDummy> prop = other.Object().Find<PropPickUpDummy>()) SetPropInReach(prop);
}

/// Only the prop itself takes the offer away: somebody else passing by must not.
void CharacterPropsController::OnTriggerExit(Collider& other) {
    if (dummyProp && &dummyProp->Object() == &other.Object()) SetPropInReach(nullptr);
}

void CharacterPropsController::SetPropInReach(Ref<PropPickUpDummy> prop) {
    if (std::exchange(dummyProp, prop) == prop) return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->GetInPropsButton) interactions->GetInPropsButton->SetOn(static_cast<bool>(prop));
}

void CharacterPropsController::Dismount() {
    if (instance) instance->PropHandles(false);
}

void CharacterPropsController::PropHandles(bool value) {
    if (value && dummyProp && !HasProp()) GetOn();
    if (!value && HasProp()) GetOff();
}

void CharacterPropsController::GetOn() {
    const auto prop = std::ranges::find(props, dummyProp->type, &Prop::behaviour);
    if (prop == props.end()) return;
    ridden = &*prop;
    currentProp = dummyProp->Object();
    TempPos = Motor().CharacterModel->LocalPosition();
    tempRot = Motor().CharacterModel->LocalRotation();
    SetPropInReach(nullptr);
    ShowRidingControls(true);
    CallLater(GettingOn, StageSeconds, &CharacterPropsController::TakeProp);
}

void CharacterPropsController::TakeProp() {
    currentProp->SetOn(false);
    currentProp->SetParent(Object());
    ridden->propObject->SetOn(true);
    CallLater(GettingOn, StageSeconds, &CharacterPropsController::StartRiding);
}

void CharacterPropsController::StartRiding() {
    Motor().isSkating = true;
    Motor().CharacterModel->SetLocalPose(ridden->RootPlayerPosition, Euler(ridden->rootPlayerRotation));
}

void CharacterPropsController::GetOff() {
    CancelCall(GettingOn);
    DropProp();
    Motor().CharacterModel->SetLocalPose(TempPos, tempRot);
    Motor().isSkating = false;
    ridden = nullptr;
    ShowRidingControls(false);
    WriteAnimator();
}

void CharacterPropsController::DropProp() {
    SceneObject& copy = *ridden->propObject;
    SceneObject& prop = *std::exchange(currentProp, nullptr);
    if (copy.IsOn()) {
        copy.SetOn(false);
        prop.SetLocalPose(copy.LocalPosition() + Axis::Back, copy.LocalRotation());
        prop.SetParent(nullptr);
    }
    // Even one that he never took is switched on afresh, so that it is offered again.
    prop.SetOn(false);
    prop.SetOn(true);
}

void CharacterPropsController::ShowRidingControls(bool riding) {
    // Only those he had come back: showing them all would offer him controls he has not earned, such as the rope.
    if (riding) std::ranges::copy_if(BtnOnOff, std::back_inserter(hiddenControls), [](auto& c) { return c->IsOn(); });
    for (const Ref<SceneObject>& control : hiddenControls) control->SetOn(!riding);
    if (!riding) hiddenControls.clear();
    GetOffBtn->SetOn(riding);
    audiosource->Mute = riding;
}

void CharacterPropsController::AfterGroundCheck() {
    constexpr float CruiseSpeed = 5;
    AnimationController& motor = Motor();
    // He would fly, climb, swing or swim with the board under his feet.
    if (motor.IsSuperFlying || motor.IsWallClimbing() || motor.ropeIsActive || motor.Hero()->IsSwiming) {
        PropHandles(false);
    }
    if (!motor.isSkating) return;
    // The stick's share counts along the world's z only, so the avenues that run north are the fast ones.
    const Vec3 push = Normalized(Flat(Object().Forward())) + Axis::Forward * motor.input.camMove.z;
    motor.velocity = WithY(push * (motor.input.sprint ? ridden->speed : CruiseSpeed), motor.velocity.y);
}

void CharacterPropsController::WriteAnimator() {
    const bool cycles = ridden && ridden->behaviour == HumanoidBehaiviour::SmallBicycle;
    Motor().MainAnimator->SetBool("IsCycling", cycles);
    Motor().MainAnimator->SetBool("IsSkateBoard", ridden && !cycles);
}

void CharacterPropsController::OnAnimatorIK() {
    TempWeight = Motor().isSkating ? Clamp01(TempWeight + Time::Delta()) : 0;
    if (TempWeight == 0) return;
    const auto reach = [this](IkGoal goal, const Ref<SceneObject>& target) {
        if (!target) return;
        Motor().MainAnimator->Ik().SetPosition(goal, target->Position(), TempWeight);
        Motor().MainAnimator->Ik().SetRotation(goal, target->Rotation(), TempWeight);
    };
    reach(IkGoal::LeftHand, ridden->leftHand);
    reach(IkGoal::RightHand, ridden->rightHand);
    reach(IkGoal::LeftFoot, ridden->leftLeg);
    reach(IkGoal::RightFoot, ridden->rightLeg);
}

}  // namespace game
