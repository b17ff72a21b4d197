#pragma once

#include "camera/input/InputFilter.h"
#include "player/body/Human.h"
#include "player/stats/StatsManager.h"

namespace engine {
class NavAgent;
}

namespace game {

class CharacterSensor;
class DontGoThroughThings;
class DrivableVehicle;

/// The hero. Each physics step he reads the input hub, spends stamina, picks a `MoveState`, and hands one record to his
/// motor.
class Player : public Human {
public:
    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

    static constexpr float FallVelocityTreshhold = 10;        ///< m/s; a faster landing hurts
    static constexpr float MoveToCarTimeout = 10;             ///< seconds
    static constexpr float StaminaRefillDelayTimeout = 1.5f;  ///< seconds

    StatsManager stats;
    bool WalkByDefault = false;
    float StaminaPerSprint = 0.4f;  ///< a second, as are the next two
    float StaminaPerFlySprint = 0.4f;
    float StaminaPerSwim = 0.4f;
    float StaminaPerJump = 5;
    Ref<engine::AudioSource> StaminaAduioSource;  ///< heavy breathing
    AudioClips FlySounds;

    bool UseSuperLandingExplosion = false;
    Template LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;           ///< m/s: the slowest superhero landing
    Vec3 TriggerSpeedMults{0, 1, 0};  ///< how much each axis counts towards it

    float AgentMoveSpeed = 1;        ///< scales the move while he walks to a car
    LayerMask BlockedLayerMask = 0;  ///< what blocks a vehicle's door
    Template DriverStatusPrefab;
    bool MoveToCar = false;
    Ref<SceneObject> CarToMove;  ///< the entry point he walks to

    Ref<Collider> collider;
    Ref<Body> rigidbody;
    Ref<NavAgent> agent;  ///< enabled only while he walks to a car
    Ref<game::CharacterSensor> CharacterSensor;
    Ref<DontGoThroughThings> dontGoThroughThings;  ///< the building guard; optional

    bool isShooting = false;

    Event<> PlayerEnableEvent;
    Event<> PlayerDisableEvent;
    Event<bool> PlayerGetInOutVehicleEvent;  ///< true for getting in

    /// After the motor's and the weapon holder's.
    void Initialization(bool setUpHealth = true) override;
    /// Applies the stat table to him, his motor and his weapons.
    void UpdateStats(bool resetCurrent = true);
    /// Call it when the motor's `useSuperheroLandings` has changed.
    void UpdateOnFallImpact();
    void ResetMoveState();
    /// Keeps only the heading.
    void ResetRotation();
    void ChangeStaminaForJump();

    MoveState State() const { return state; }
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool ToHighToFly() const;
    /// The camera's direction, mirrored to the front when the camera faces him and he aims no gun.
    Vec3 LookVector() const;

    // PlayerLife.cpp: water, knock-downs, death and resurrection

    bool CheckSwiming();
    /// Does the damage too.
    bool CheckDrowning();
    using Human::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, Ref<SceneObject>& initRagdoll, bool isDrowning = false) override;
    void ResetRagdoll();
    void OnDieAction(bool notDie);
    /// Restores a living hero as well.
    void Resurrect() override;
    /// Also heals what stands for him in a vehicle or on the ground.
    void AddHealth(float amount);
    void LostCurrentWeapon();
    void BakeRootModelOnPose(Ref<SceneObject> newPose) const;
    /// Moves him at the end of the frame.
    void ApplyOffset(Vec3 offset);

    // PlayerVehicles.cpp

    void GetInOutVehicle(bool isInOut, bool force, Ref<DrivableVehicle> vehicle, bool crash = false);
    struct JumpOut {
        float Seconds = 0;  ///< of the animation
        bool AsRagdoll = false;
        bool CanWakeUp = true;
        bool InAir = false;
        bool TurnsRound = false;  ///< he ends facing backwards
    };
    /// It takes the place of a jump that is under way.
    void JumpOutFromVehicle(JumpOut jump, Ref<DrivableVehicle> vehicle);
    void StopWalkingToCar();
    void ProceedDriverStatus(Ref<DrivableVehicle> vehicle, bool isGettingIn, float delayedActivateTime = 0);

private:
    struct Inputs {
        Vec2 moveInput;
        bool stickHeld = false;  ///< a move key or stick is pushed now, whatever the smoothed move still holds
        bool crouch = false;
        bool sprint = false;
        bool reset = false;
        bool jump = false;
        bool shootRope = false;
        bool fly = false;
    };

    /// After the sensors and the motor's own step.
    int Priority() const override { return 10; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override { PlayerDisableEvent(); }
    void OnPhysicsStep() override;

    // Player.cpp: the step
    void CheckHeight();
    void ReadInputs();
    void UpdateStamina();
    void WarnOfLowStamina();
    void UpdateMove();
    /// Returns whether he is asked to aim.
    bool UpdateAttack();
    void DriveMotor();
    void Footsteps() override;
    void PlayFlightSound();

    // PlayerMoveState.cpp
    void UpdateMoveState(bool wantsToAim);
    void ChooseMoveState(bool wantsToAim);
    void ToggleFlight();
    void ShowMoveState(MoveState old);
    std::string_view CameraConfigOfState() const;

    // PlayerLife.cpp
    void OnFallImpact(Vec3 velocity);
    void OnFallImpactSuperhero(Vec3 velocity);
    void LandingExplosion();
    void OnContactBegin(const Contact& contact) override;
    void OnCollisionSpecific(const Contact& contact) override;
    bool IsHero() const override { return true; }
    bool MayFallFromSpeed() const override;
    void OnRagdollPlaced(bool canWakeUp) override;
    void OnDie(DamageType damageType) override;
    void OnDieSpecific() override;
    void DropPickup() override {}
    /// Gives him back his collider, his weight, his sensor and his controls.
    void RestoreBody();
    Routine ApplyOffsetDelay(Vec3 offset);

    // PlayerVehicles.cpp
    void WalkToCar();
    /// Whether he steers himself: the stick or a move key, or sprinting. What the smoothing keeps of the move for a
    /// few frames after he lets go is not steering.
    bool IsSteering() const;
    bool HasReachedCar(const DrivableVehicle& vehicle) const;
    void SetBodyInVehicle(bool isInside);
    void AnimateGetInOut(bool isInOut, bool force, DrivableVehicle& vehicle, Vec3 offset);
    void EnterToVehicleInstantly(DrivableVehicle& vehicle);
    void ForcedOutOfTheVehicle(Vec3 position, DrivableVehicle& vehicle);
    Routine PlayJumpOut(JumpOut jump, Ref<DrivableVehicle> vehicle);
    void EndJumpOut();
    Vec3 SmoothVelocityVector(Vec3 velocity);

    Inputs inputs;
    Vec3 move;  ///< in the world
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< `Default` or `Fly`
    bool needToSwitchDefMoveState = false;
    float moveStateSwitchTime = 0;
    bool nearWalls = false;
    bool FlyingSound = false;
    float StaminaRefillDelay = StaminaRefillDelayTimeout;
    float MoveToCarTimer = 0;
    InputFilter velocityFilter{10, 1};
    Ref<SceneObject> cam;
    Ref<HitEntity> InitiatedDriverStatus;
    RoutineHandle jumpOut;
};

}  // namespace game
