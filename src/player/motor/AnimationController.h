#pragma once

#include <vector>

#include "core/Game.h"
#include "engine/physics/Collider.h"
#include "player/body/AttackState.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

class DrivableVehicle;
class MotorAbility;
class Player;
class SurfaceSensor;
enum class VehicleType;

enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

/// The hero's motor. Each physics step it turns an `Input` into the body's velocity and rotation, the capsule's shape
/// and the animator's parameters. It walks, crouches, jumps and falls by itself; the rest is done by `MotorAbility`s.
class AnimationController : public Component {
public:
    struct Input {
        Vec3 camMove;    ///< the wished direction in the world, at most 1 long
        Vec3 inputMove;  ///< the stick: x sideways, y forward
        Vec3 lookPos;    ///< the point he looks at and turns towards
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;
        bool smoothAimRotation = false;
        bool sprint = false;
        bool shootRope = false;
        bool laser = false;
        bool flame = false;
        bool webthrow = false;
        bool ballonthrow = false;
        bool bubblethrow = false;
        game::AttackState AttackState;
    };

    struct LookAtWeights {
        float weight = 1;
        float bodyWeight = 0.2f;
        float headWeight = 2.5f;
        float clampWeight = 0.5f;
    };

    struct AdvancedSettings {
        float stationaryTurnSpeed = 180;  ///< degrees a second for each radian still to turn
        float movingTurnSpeed = 360;      ///< the same at full speed
        float crouchHeightFactor = 0.6f;
        float FlyHeightFactor = 1.2f;
        float autoTurnThresholdAngle = 100;  ///< standing, he turns to a look point that is farther round than this
        float autoTurnSpeed = 2;
        PhysicsMaterial zeroFrictionMaterial = PhysicsMaterial::Frictionless();  ///< while moving
        PhysicsMaterial highFrictionMaterial = PhysicsMaterial::Grippy();        ///< while standing
        float jumpRepeatDelayTime = 0.25f;  ///< seconds on the ground before the next jump
        float runCycleLegOffset = 0.2f;
        LayerMask GroundLayerMask = 0;
        float groundStickyEffect = 1;
        LookAtWeights IdlelookAtWeights;
        LookAtWeights AimlookAtWeights;
        LookAtWeights FlyAimlookAtWeights;
        float DefaultSpeedMult = 1;  ///< of a robot's walk on land
        float UnderWaterSpeedMult = 0.5f;
    };

    enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };

    static constexpr int BaseLayer = 0;
    /// The first motor created.
    static inline Ref<AnimationController> Instance;

    // Settings. Speeds are m/s.
    AdvancedSettings advancedSettings;
    float jumpPower = 12;
    float airSpeed = 6;
    float airControl = 2;  ///< per second: how fast the air velocity follows the stick
    float gravityMultiplier = 1;
    bool useGravityMults = false;  ///< take the multiplier from the next two, and do not steer in the air
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float MaxFallSpeed = 110;
    float jumpToFallSpeed = 3;
    float moveToSprintMultiplier = 0.8f;  ///< on the stick while not sprinting
    float moveSpeedMultiplier = 1;
    float animSpeedMultiplier = 1;
    float MaxHigh = 100;              ///< flying above this height hurts
    float OverHighDamagePerTic = 25;  ///< a second
    Template SmashPrefab;             ///< an explosion that replaces punches at nobody
    Vec3 SmashOffset{0, 0, 1};
    bool useIKLook = true;
    bool DebugLog = false;  ///< shows, for ten seconds, where each jump looked for a ceiling
    Ref<SceneObject> lookTarget;
    Ref<SceneObject> sprintEffect;
    Ref<SceneObject> CharacterModel;
    Ref<Animator> MainAnimator;
    Ref<game::SurfaceSensor> SurfaceSensor;

    // On-screen buttons that abilities show and hide; they pass from hero to hero.
    Ref<SceneObject> SprintButton;
    std::vector<Ref<SceneObject>> ShootRopeButtons;
    std::vector<Ref<SceneObject>> FlyInputs;

    // Switched by the ability items.
    bool EnableClimbWalls = false;
    bool useRope = false;
    bool UseRopeWhileFlying = false;
    bool UseSuperFly = false;
    bool useSuperheroLandings = false;
    bool KeepFlyingAfterRagdoll = true;
    bool RDCollInvulOnFly = false;
    bool RDExpInvulOnFly = false;

    // The working state of a step, shared with the abilities.
    Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;  ///< the state to return to: `Move` or `Fly`
    bool AnimOnGround = false;
    Vec3 velocity;  ///< read from the body when `Move` begins, written back when it ends
    Vec3 lookPos;
    float forwardAmount = 0;
    float strafeAmount = 0;
    float turnAmount = 0;
    int turnAnimMult = 1;

    // Written by one ability, read by all.
    bool IsSuperFlying = false;
    bool FlyNearWalls = false;
    bool IsGliding = false;
    bool hasWall = false;
    bool isSkating = false;  ///< on a board or a small bicycle
    bool isLaser = false;
    bool ropeIsActive = false;
    RopeShootState ropeState = RopeShootState::Default;
    bool isGetinOutState = false;
    bool tweakStart = false;  ///< the hero is settling into a car's seat

    Event<> JumpEvent;
    Listener<Vec3> OnFallImpactCallback;  ///< with the velocity shortly before the landing, in the hero's axes
    Event<> StartSuperFlyEvent;
    Event<> StopSuperFlyEvent;

    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void UpdatePlayerStats();

    /// Once per physics step. A landing that knocks the hero down calls it again from inside.
    void Move(const Input& stepInput);
    /// Stands the hero still on the ground, with no input.
    void Reset();
    /// Also ends what the abilities have in progress.
    void ResetAfterDeath();
    void ResetDrag();
    void ResetCollisionNormal();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();
    /// Forces a crouch under a low ceiling.
    void PreventStandingInLowHeadroom();
    void Smash();

    /// Holds or lets go of flight's claims against ragdolling; each is counted once however often this is called.
    void ClaimFlightInvulnerability(bool collisions, bool explosions);
    /// For the flight items. Switched off, each ends at once; switched on, it holds from the next take-off.
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);

    /// Takes control away from the player for a vehicle animation, and gives it back.
    void ExitAnimStart();
    void ExitAnimEnd();
    void StartTweak();

    // MotorVehicles.cpp

    /// Getting out hands control back by itself, with `ExitAnimEnd`.
    void GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump = false,
                         bool jumpInAir = false);
    void SetGetInTrigger(const DrivableVehicle& vehicle);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void ExitAnimEndDelay(float delay);
    void ReleaseHandlebar();
    /// Also one that is about to start.
    void StopTweak();

    bool CanShootInCurrentState() const;
    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanRotate() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsAming() const { return isAiming; }
    AnimState CurAnimState() const { return animState; }
    /// Of the ground speed and of the animation.
    Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Vec2 mults);

    /// Empty for a motor that is not a hero's.
    Ref<Player> Hero() const { return player; }
    Ref<Body> MainBody() const { return body; }
    Ref<Collider> MainCollider() const { return collider; }
    /// Starts an explosion of his own, which does not touch him.
    void Explode(const Template& explosion, Vec3 position);

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnRootMotion() override;
    void OnAnimatorIK() override;
    void OnAnimationEvent(std::string_view name) override;

    void ComponentInitialize();
    void ExitAnimEndAfterClip();
    /// Binds his hands to the handlebar, if his vehicle has one.
    void GetPlayerDuplicate();
    void DelayGetoutFalse();
    void TellAbilities(void (MotorAbility::*hook)());
    bool IsSwimming() const;
    bool IsInFlyState() const { return animState == AnimState::Fly || animState == AnimState::FlyAim; }
    bool WishesToMove() const;

    // AnimationController.cpp: the step
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void ApplyVelocity();

    // MotorGround.cpp: ground and air
    void AnimOnGroundCheck();
    void StickToGround();
    void SetFriction();
    bool ShouldStickToTheGround() const;
    void HandleGroundedVelocities();
    bool CanJump() const;
    void HandleAirborneVelocities();

    // MotorAnimation.cpp: what the animator is told, and what comes back from it
    void UpdateAnimator();
    void WriteLocomotion();
    void WriteAttack();
    bool WouldSmash() const;

    Ref<Player> player;
    Ref<Body> body;
    Ref<Collider> collider;
    Ref<CapsuleCollider> capsule;  ///< the same, if it is one
    std::vector<Ref<MotorAbility>> abilities;
    float originalHeight = 0;
    float defaultDrag = 0;
    float lastAirTime = 0;
    Vec3 prevFallVelocity;
    int FUCounts = 0;  ///< physics steps since `prevFallVelocity` was sampled
    float meleeWeaponAttackSpeedMultipler = 1;
    bool meleePerformed = false;
    bool isAiming = false;
    bool claimsCollisionInvul = false;
    bool claimsExplosionInvul = false;
};

}  // namespace game
