/*
 * Turns a fighter's wished movement, look point and attack state into body velocity, rotation and
 * animator parameters. Move is the entry for each frame: it reads the body's velocity once, passes
 * that copy through its steps and writes it back at the end. On the ground OnRootMotion overrides
 * it with the animation's own velocity, while in the air Move's result stands. Init must come
 * before StartInCar, Smash and HasRobotInFront, which need its references; after DeInit, Move and
 * the animator callbacks do nothing.
 */
#include "npc/combat/SmartHumanoidAnimationController.h"

#include <cstring>

#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "npc/BaseNPC.h"
#include "player/aiming/TargetManager.h"
#include "weapons/explosions/Explosion.h"

namespace game {
namespace {

constexpr float MaxCheckGroundVerticalVelocity = 5;
constexpr float AirSpeed = 6;
constexpr float AirControl = 2;  ///< per second
constexpr float DampTime = 0.1f;

namespace Param {
constexpr AnimatorId ForceGet = "ForceGet", VehicleType = "VehicleType", DeadInCar = "DeadInCar",
                     StartInCar = "StartInCar";
constexpr AnimatorId Forward = "Forward", Turn = "Turn", Strafe = "Strafe", StrafeDir = "StrafeDir",
                     IsMoving = "IsMoving", OnGround = "OnGround";
constexpr AnimatorId DoMelee = "DoMelee", DoSmash = "DoSmash", Melee = "Melee", MeleeWeaponType = "MeleeWeaponType",
                     RangedWeaponType = "RangedWeaponType", RangedWeaponShoot = "RangedWeaponShoot",
                     RangedWeaponRecharge = "RangedWeaponRecharge";
}  // namespace Param

Quat Levelled(Quat rotation) {
    return Euler(0, Heading(rotation * Axis::Forward), 0);
}

}  // namespace

void SmartHumanoidAnimationController::Init(BaseNPC& npc) {
    controlledAnimator = npc.NPCAnimator;
    rbody = npc.NPCRigidbody;
    mainCollider = npc.RootModel->Find<Collider>();
    rootTransform = npc.Object();
    // Until Move or LookTarget says otherwise, he looks 10 units ahead at a height of 1.4.
    lookPos = rootTransform->TransformPoint({0, 1.4f, 10});
}

// Undoes what Move changes on the body, animator and collider before it lets go of them. The empty
// animator is then what makes Move and the callbacks return.
void SmartHumanoidAnimationController::DeInit() {
    rbody->SetUseGravity(true);
    controlledAnimator->ApplyRootMotion = true;
    mainCollider->Material = {};
    controlledAnimator = nullptr;
    rbody = nullptr;
    mainCollider = nullptr;
    rootTransform = nullptr;
}

bool SmartHumanoidAnimationController::CantMove() const {
    // StartInCar sets this parameter and ForceGetOutReset clears it late in its state; OnFrame
    // does nothing in between.
    return controlledAnimator && controlledAnimator->GetBool(Param::ForceGet);
}

void SmartHumanoidAnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    controlledAnimator->SetInteger(Param::VehicleType, static_cast<int>(vehicleType));
    controlledAnimator->SetBool(Param::ForceGet, force);
    controlledAnimator->SetBool(Param::DeadInCar, driverDead);
    // Pulled last, so that the transition finds the three values in place.
    controlledAnimator->SetTrigger(Param::StartInCar);
}

void SmartHumanoidAnimationController::Smash(Ref<HitEntity> owner, const std::vector<Ref<SceneObject>>& ignored) {
    if (!SmashPrefab) return;
    const Vec3 ahead = rootTransform->Position() + rootTransform->Forward();
    PoolManager::Instance().GetFromPool<Explosion>(SmashPrefab, ahead)->Init(owner, ignored);
}

bool SmartHumanoidAnimationController::HasRobotInFront() const {
    constexpr float EyeHeight = 3;
    constexpr float Reach = 5;
    const auto hit = Physics::Raycast(rootTransform->Position() + Axis::Up * EyeHeight, rootTransform->Forward(), Reach,
                                      TargetManager::Instance->ShootingLayerMask);
    return hit && (hit->Object->Tag == "Player" || hit->Object->Tag == "Robot");
}

// The order matters: Turn uses the amounts from ConvertMoveInput, UpdateVelocity needs the ground
// state from GroundCheck, and the animator shows the results.
void SmartHumanoidAnimationController::Move(const Input& newInput) {
    if (!controlledAnimator) return;
    input = newInput;
    lookPos = input.LookPos;
    velocity = rbody->Velocity();
    ConvertMoveInput();
    Turn();
    GroundCheck();
    UpdateVelocity();
    UpdateAnimator();
    rbody->SetVelocity(velocity);
}

void SmartHumanoidAnimationController::ConvertMoveInput() {
    const Vec3 local = rootTransform->InverseTransformDirection(input.CamMove);
    // In radians from straight ahead: 0 forward, about 1.57 to the right, negative to the left.
    // The length of the move plays no part.
    turnAmount = IsZero(local) ? 0 : std::atan2(local.x, local.z);
    // While he aims, InputMove drives the legs and CamMove the turning, so he can sidestep and
    // still face the enemy.
    forwardAmount = input.AttackState.Aim ? input.InputMove.y : local.z;
    strafeAmount = input.AttackState.Aim ? input.InputMove.x : local.x;
}

void SmartHumanoidAnimationController::Turn() {
    // Nearly standing, he also turns towards the look point. If 90 degrees is beyond the
    // threshold, it adds 0.45 at an AutoTurnSpeed of 5.
    if (std::abs(forwardAmount) < 0.01f) {
        const float lookAngle = Heading(rootTransform->InverseTransformPoint(lookPos));
        if (std::abs(DeltaAngle(0, lookAngle)) > AutoTurnThresholdAngle)
            turnAmount += DeltaAngle(0, lookAngle) * AutoTurnSpeed * 0.001f;
    }
    if (turnAmount == 0) return;
    const float turnSpeed = Lerp(StationaryTurnSpeed, MovingTurnSpeed, forwardAmount);
    rootTransform->Rotate({0, turnAmount * turnSpeed * Time::Delta(), 0});
}

void SmartHumanoidAnimationController::GroundCheck() {
    constexpr float RayLift = 0.1f;
    constexpr float RayLength = 0.5f;
    // Rising at 2.5 or faster, he is not probed and onGround keeps its last value.
    if (velocity.y >= MaxCheckGroundVerticalVelocity / 2) return;

    // The start is lifted so that the ray doesn't begin in the ground he stands on; it ends 0.4
    // below his position.
    const auto ground = Physics::Raycast(rootTransform->Position() + Axis::Up * RayLift, Axis::Down, RayLength,
                                         GroundLayerMask, Triggers::Ignore);
    const bool wasOnGround = std::exchange(onGround, ground.has_value());
    if (ground && velocity.y <= 0) StickToGround(ground->Point);
    rbody->SetUseGravity(!onGround);
    // The velocity still holds the falling speed here, since UpdateVelocity flattens it only
    // later.
    if (onGround && !wasOnGround) OnFallImpactCallback(std::abs(velocity.y));
}

void SmartHumanoidAnimationController::StickToGround(Vec3 point) {
    constexpr float StepLookAhead = 0.4f;  // with a kerb this near, pulling him down would stop him climbing it
    constexpr float Touching = 0.005f;
    const Vec3 position = rootTransform->Position();
    // He is only ever pulled down: ground level with him or above him is left alone.
    if (position.y - point.y < Touching) return;
    if (Physics::Raycast(position, rootTransform->Forward(), StepLookAhead, GroundLayerMask, Triggers::Ignore)) return;
    rootTransform->SetPose(MoveTowards(position, point, Time::Delta() * GroundStickyEffect),
                           Levelled(rootTransform->Rotation()));
}

void SmartHumanoidAnimationController::UpdateVelocity() {
    const bool standsStill = onGround && IsZero(input.CamMove);
    // Friction holds him on a slope while he stands; without it he doesn't catch on walls as he
    // moves.
    mainCollider->Material = standsStill ? HighFrictionMaterial : ZeroFrictionMaterial;
    if (onGround) {
        velocity = standsStill ? Vec3() : Flat(velocity);
        return;
    }
    // The goal keeps the current vertical speed, so steering in the air doesn't disturb the fall.
    velocity = Lerp(velocity, WithY(input.CamMove * AirSpeed, velocity.y), Time::Delta() * AirControl);
    rbody->SetUseGravity(true);
    // Ordinary gravity already gives one share, so a GravityMultiplier of 2 adds one more and 1
    // adds none.
    rbody->AddForce(Axis::Down * Body::Gravity * (GravityMultiplier - 1));
}

void SmartHumanoidAnimationController::UpdateAnimator() {
    constexpr float LeastMove = 0.1f;
    Animator& animator = *controlledAnimator;
    animator.ApplyRootMotion = onGround;
    animator.Speed = 1;
    animator.SetBool(Param::Strafe, input.AttackState.Aim);
    animator.SetFloat(Param::StrafeDir, strafeAmount);
    animator.SetFloat(Param::Forward, forwardAmount, DampTime, Time::Delta());
    animator.SetBool(Param::IsMoving, std::abs(strafeAmount) >= LeastMove || std::abs(forwardAmount) > LeastMove);
    if (!input.AttackState.Aim) animator.SetFloat(Param::Turn, turnAmount, DampTime, Time::Delta());
    animator.SetBool(Param::OnGround, onGround);
    ShowAttack();
}

void SmartHumanoidAnimationController::ShowAttack() {
    Animator& animator = *controlledAnimator;
    const AttackState& attack = input.AttackState;
    const bool isMelee = attack.MeleeAttackState != MeleeAttackState::None;
    // The ray is cast last, only if all the cheaper tests pass.
    const bool smashes = isMelee && SmashPrefab && rootTransform->Tag == "Robot" && HasRobotInFront();
    animator.SetBool(Param::DoMelee, isMelee);
    animator.SetBool(Param::DoSmash, smashes);
    // Also for a blow: he may have put his gun away for it this very frame, and must not go on firing it.
    animator.SetInteger(Param::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
    animator.SetBool(Param::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(Param::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
    // NPCMeleeHitAssistant reads Melee back on entering its state, so this number decides which
    // blow lands.
    if (isMelee && !smashes) {
        animator.SetInteger(Param::Melee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInteger(Param::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }
}

void SmartHumanoidAnimationController::OnRootMotion() {
    if (!controlledAnimator) return;
    // Most steps turn him not at all. Writing the rotation he has would tell every bone below him that it moved.
    const Quat rotation = controlledAnimator->RootRotation();
    const Quat current = rootTransform->Rotation();
    // A quaternion and its negative are the same turn but differ in bytes; that costs just a
    // needless write.
    if (std::memcmp(&rotation, &current, sizeof rotation) == 0) {
        rbody->NoteRewrite();
    } else {
        rootTransform->SetRotation(rotation);
    }
    // Replaces the velocity that Move set, except in the air or when no time passes.
    if (onGround && Time::Delta() > 0) rbody->SetVelocity(Flat(controlledAnimator->Velocity()) * MoveSpeedMultiplier);
}

void SmartHumanoidAnimationController::OnAnimatorIK() {
    if (!controlledAnimator) return;
    // Overrides the look point from Move until the next Move.
    if (LookTarget) lookPos = LookTarget->Position();
    HumanIk& ik = controlledAnimator->Ik();
    ik.SetLookAtWeight(LookAtWeights.weight, LookAtWeights.bodyWeight, LookAtWeights.headWeight,
                       LookAtWeights.clampWeight);
    ik.SetLookAtPosition(lookPos);
}

}  // namespace game
