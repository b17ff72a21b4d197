#pragma once

#include "shop/preview/PreviewVariables.h"

namespace game {

/// Turns the room's stands slowly, or as fast as the player drags.
class PreviewRotator : public Component {
public:
    std::vector<Ref<SceneObject>> RotatableTransforms;
    float normalRotationSpeed = 0.1f;  ///< degrees a frame

    void ResetRotators();

private:
    void OnCreate() override;
    void OnFrame() override;

    std::vector<Quat> defaultRotations;
    float rotationSpeed = 1;
    float startRotationSpeed = 0;  ///< at the end of the last drag
    float blend = 1;               ///< from that speed to the normal one
};

/// Poses the dummy.
class PrevewAnimationController : public Component {
public:
    void SetPreviewAnimation(PreviewAnimType pose);
};

/// Puts the dummy's left hand on the weapon that it holds.
class PreviewIKHandler : public Component {
public:
    Ref<SceneObject> leftIKHandTarget, leftIKHandHint;
    float ikWeightHand = 1;
    float ikWeightElbow = 1;
    bool DoIKAnimation = false;

    void TurnThisShitOn() { DoIKAnimation = true; }
    void TurnThisShitOff() { DoIKAnimation = false; }

private:
    void OnAnimatorIK() override;
};

/// The place on a weapon's model for the left hand.
class PreviewHandTarget : public Component {
public:
    Ref<SceneObject> LeftHandHintOnWeapon;  ///< optional: where the elbow points

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnFrame() override;

    Ref<PreviewIKHandler> IKHandler;
};

}  // namespace game
