#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
}

namespace game {

class AnimationController;

/// Puts the hero's left hand on the gun that he aims, and both hands on a bike's handlebars.
class ShootinIKHandler : public Component {
public:
    float ikWeightHand = 1;
    float ikWeightElbow = 1;

    bool DoIKAnimation = false;
    Ref<SceneObject> leftIKHandTarget;
    Ref<SceneObject> leftIKHandHint;

    bool isOnBike = false;
    Ref<SceneObject> lefthandIkPoint;
    Ref<SceneObject> righthandIkPoint;

private:
    void OnStart() override;
    void OnAnimatorIK() override;

    Ref<Animator> anim;
    Ref<AnimationController> animationController;
};

/// On the part of a gun that its bearer's left hand holds.
class IKPointOnGun : public Component {
public:
    Ref<SceneObject> LeftHandHintOnWeapon;  ///< optional: where the elbow points

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;

    Ref<ShootinIKHandler> IKHandler;
};

}  // namespace game
