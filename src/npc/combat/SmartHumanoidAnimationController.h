#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/physics/Collider.h"
#include "player/body/AttackState.h"
#include "player/motor/AnimationController.h"

namespace engine {
class Animator;
}

namespace game {

class BaseNPC;
class HitEntity;
enum class VehicleType;

/// Turns a fighter's wishes into animator parameters, and the animator's root motion into his body's velocity.
class SmartHumanoidAnimationController : public Component {
public:
    struct Input {
        Vec3 CamMove;    ///< in the world: direction times speed
        Vec3 InputMove;  ///< while aiming: x sideways, y forward
        Vec3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        game::AttackState AttackState;
    };

    float AutoTurnThresholdAngle = 100;  ///< degrees
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;  ///< degrees a second for each radian still to turn
    float MovingTurnSpeed = 360;
    float MoveSpeedMultiplier = 1;
    LayerMask GroundLayerMask = 0;  ///< what he stands on, and what blocks his sight
    float GroundStickyEffect = 1;   ///< m/s
    PhysicsMaterial ZeroFrictionMaterial = PhysicsMaterial::Frictionless();
    PhysicsMaterial HighFrictionMaterial = PhysicsMaterial::Grippy();
    float GravityMultiplier = 2;
    AnimationController::LookAtWeights LookAtWeights;
    Listener<float> OnFallImpactCallback;  ///< with the speed of a landing
    Template SmashPrefab;                  ///< a robot's explosion
    Ref<SceneObject> LookTarget;           ///< optional

    void Init(BaseNPC& npc);
    void DeInit();
    void Move(const Input& newInput);
    /// While he is being pulled out of a vehicle.
    bool CantMove() const;
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void Smash(Ref<HitEntity> owner, const std::vector<Ref<SceneObject>>& ignored);
    /// Or the hero.
    bool HasRobotInFront() const;

private:
    void OnRootMotion() override;
    void OnAnimatorIK() override;

    void ConvertMoveInput();
    void Turn();
    void GroundCheck();
    void StickToGround(Vec3 point);
    void UpdateVelocity();
    void UpdateAnimator();
    void ShowAttack();

    Ref<Animator> controlledAnimator;
    Ref<Body> rbody;
    Ref<Collider> mainCollider;
    Ref<SceneObject> rootTransform;

    Input input;
    Vec3 velocity;
    Vec3 lookPos;
    float turnAmount = 0;  ///< radians
    float forwardAmount = 0;
    float strafeAmount = 0;
    bool onGround = false;
};

}  // namespace game
