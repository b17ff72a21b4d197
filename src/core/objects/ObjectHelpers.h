#pragma once

#include "core/Game.h"

// Small components that give an object a lifetime or a simple reaction. Times are seconds of game time.
namespace game {

/// Destroys its object some time after it starts.
class DestroyObject : public Component {
public:
    float time = 3;

private:
    void OnStart() override { Object().Destroy(time); }
};

/// The same in whole seconds, and by default at once.
class DestroyMe : public Component {
public:
    int DestroyTime = 0;

private:
    void OnStart() override { Object().Destroy(static_cast<float>(DestroyTime)); }
};

/// Some time after it is switched on, sends its object home if it has a `BackToParent`, and switches it off.
class DisableWithTime : public Component {
public:
    float time = 0;

private:
    void OnSwitchedOn() override { CallLater("Delay", time, &DisableWithTime::Delay); }
    void OnSwitchedOff() override { CancelCalls(); }
    void Delay();
};

/// Switches its object off after so much real time, paused or not; with 0, never.
class ObjectGetFalseWithTime : public Component {
public:
    float disabledTime = 0;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { StopRoutines(); }
    Routine DisableDelay();
};

/// Switches its object off after `timeDelay`, whatever the name says.
class TurnOffIn10sec : public Component {
public:
    float timeDelay = 5;

private:
    void OnSwitchedOn() override { timer = timeDelay; }
    void OnFrame() override;

    float timer = 0;
};

/// Switches other objects on with its own, and brings the banner back when it starts.
class EnableMe : public Component {
public:
    std::vector<Ref<SceneObject>> EnableObj;

private:
    void OnSwitchedOn() override;
    void OnStart() override;
};

/// Switches other objects off when its own is switched on.
class ObjecOnOff : public Component {
public:
    std::vector<Ref<SceneObject>> OnEnableObjsOff;

private:
    void OnSwitchedOn() override;
};

/// Hides models while the hero sits in a vehicle.
class HideMe : public Component {
public:
    std::vector<Ref<SceneObject>> Models;
    bool isHiden = false;

private:
    void OnFrame() override;
};

/// Asks for its trigger's stay events, and does nothing with them.
class ActivateOnTriggerStayHack : public Component {
    void OnTriggerStay(Collider&) override {}
};

/// For builders: gives one object, and perhaps its namesakes below, the transform of another.
struct TransformTweaker {
    Ref<SceneObject> TargetTransform;  ///< what is copied from
    Ref<SceneObject> ChangeableTransform;
    bool recursive = false;
    int howDeep = 0;  ///< generations below the children
    bool copyLocalValue = false;
    bool copyPosition = false;
    bool copyRotation = false;
    bool copyScale = false;

    void Tweak() const;

private:
    void TweakingTransform(const SceneObject& target, SceneObject& changeable, int depth) const;
    void CopyValues(const SceneObject& target, SceneObject& changeable) const;
};

/// On an upper arm: after the animation, bends the arm so that the hand reaches for a target.
class RealFixedJoint : public Component {
public:
    Ref<SceneObject> Forearm;
    Ref<SceneObject> Hand;
    Ref<SceneObject> Target;
    Ref<SceneObject> RooTransform;  ///< the figure's root, which is held at `OfsetRotation` while the arm is aimed
    Vec3 OfsetRotation{90, 0, 0};
    Vec3 ForearmOfsetRotation{90, 0, 0};
    Vec3 HandOfsetRotation{90, 0, 0};  ///< added to the upper arm, not to the hand
    float Transition = 0.1f;           ///< 0 is the animation, 1 the aim
    float elbowAngle = 0;              ///< about the line to the target

private:
    void OnStart() override;
    void OnLateFrame() override;
    /// False if the target is too close for the two bones.
    bool AimArm();
    void PointAtTarget(SceneObject& bone, const SceneObject& tip) const;

    float upperArmLength = 0;
    float forearmLength = 0;
};

}  // namespace game
