#pragma once

#include "core/Game.h"

namespace engine {
class Animator;
class Body;
class BoxCollider;
}  // namespace engine

namespace game {

class AnimationController;
class BaseNPC;
class DontGoThroughThings;
class DrivableVehicle;
class HitEntity;

enum class TransformerForm { Robot, Car };

/// On a robot, the hero or not: folds him into a car from the pool, which then carries him unseen, and unfolds him.
class Transformer : public Component {
public:
    bool DebugLog = false;
    bool isPlayer = false;
    TransformerForm currentForm = TransformerForm::Robot;
    bool transformating = false;

    Ref<SceneObject> robotModel;
    Ref<SceneObject> transformationModel;  ///< stands in for robot and car meanwhile; it has its own animator
    float animationDirection = 1;          ///< that animator's speed while he unfolds
    float timeToTPose = 0.3f;              ///< seconds, as is the next
    float timeToTransformation = 3.54f;
    TemplateOf<DrivableVehicle> carPrefab;
    Vec3 carOffset;                           ///< of the car from the robot, in his axes
    Ref<BoxCollider> transformationCollider;  ///< built as big as the car; it grows from nothing while he folds
    LayerMask SpaceCheckMask = 0;

    /// Once until `DeInit`.
    void Init(TransformerForm form);
    void DeInit();

    /// Starts a change to the other form if there is room. A robot who is not the hero may be given the car to come out
    /// of, and whom to attack then.
    void Transform(Ref<SceneObject> existingCar = {}, Ref<HitEntity> target = {});
    /// At once, with no animation.
    void ResetToRobotForm();
    bool EnoughSpaceForCar() const;
    bool EnoughSpaceForRobot() const;

    static bool IsInCarForm(const SceneObject& robot);

private:
    static constexpr float transformationTryCD = 1;  ///< seconds

    void OnStart() override { Init(TransformerForm::Robot); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnContactBegin(const Contact& contact) override;

    Routine Fold();
    Routine Unfold(Ref<SceneObject> existingCar, Ref<HitEntity> target);
    void StartAnimation(float speed);
    void StopAnimation();
    void GrowCollider(float share);
    void EnterCar();
    void ShareHealthWithCar();
    void LeaveCar();
    void StandUp();
    void Attack(Ref<HitEntity> target);
    void Trace(std::string_view line) const;

    Ref<Animator> mainAnimator;
    Ref<Animator> transformAnimator;
    Ref<AnimationController> mainController;       ///< the hero's
    Ref<DontGoThroughThings> dontGoThroughThings;  ///< likewise
    Ref<BaseNPC> baseNpc;                          ///< anybody else's
    Ref<HitEntity> owner;
    Ref<Body> rb;
    Ref<SceneObject> car;
    Vec3 trColSize;
    Vec3 trColCenter;
    float transformationStartTime = 0;
    float transformationTryTime = -Infinity;
    bool inited = false;
};

}  // namespace game
