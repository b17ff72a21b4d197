// What the motor tells the animator, and what comes back from it.

#include "core/pool/PoolManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/motor/MotorAbility.h"
#include "weapons/explosions/Explosion.h"

namespace game {
namespace {

namespace Param {
// These names must match the parameters in the animator's controller letter for letter, since the
// animator is addressed through them alone.
constexpr AnimatorId Forward = "Forward", Turn = "Turn", Strafe = "Strafe", StrafeDir = "StrafeDir", Crouch = "Crouch",
                     OnGround = "OnGround", Jump = "Jump", JumpLeg = "JumpLeg", Stamina = "Stamina", Sprint = "Sprint",
                     IsOnWater = "IsOnWater", IsMoving = "IsMoving";
constexpr AnimatorId IsFlying = "IsFlying", Flying = "Flying", Gliding = "Gliding", NearWall = "NearWall",
                     UseSuperheroLandings = "UseSuperheroLandings", GroundedSpeedMultiplier = "GroundedSpeedMultiplier",
                     Reset = "Reset", Die = "Die";
constexpr AnimatorId DoMelee = "DoMelee", Melee = "Melee", MeleeWeaponType = "MeleeWeaponType",
                     MeleeWeaponAttackSpeed = "MeleeWeaponAttackSpeed", DoSmash = "DoSmash",
                     RangedWeaponShoot = "RangedWeaponShoot", RangedWeaponRecharge = "RangedWeaponRecharge",
                     RangedWeaponType = "RangedWeaponType";
}  // namespace Param

// Does nothing while there is no `TargetManager`.
void HideCrosshair(bool hide) {
    if (TargetManager::Instance) TargetManager::Instance->HideCrosshair = hide;
}

}  // namespace

// The abilities write last, so where one of them sets a parameter that the motor has set too, the
// ability's value stands.
void AnimationController::UpdateAnimator() {
    Animator& animator = *MainAnimator;
    WriteLocomotion();
    animator.SetBool(Param::IsFlying, IsSuperFlying);
    animator.SetBool(Param::Flying, ropeState == RopeShootState::FlyStarting || ropeState == RopeShootState::Flying);
    animator.SetBool(Param::Gliding, IsGliding);
    animator.SetBool(Param::NearWall, hasWall);
    animator.SetBool(Param::UseSuperheroLandings, useSuperheroLandings);
    // A trigger stays set until a transition uses it up, so each of the two clears the other; a
    // left-over `Die` could otherwise fire after a reset. With both inputs in one step, death is
    // handled second and wins.
    if (input.reset) {
        animator.SetTrigger(Param::Reset);
        animator.ResetTrigger(Param::Die);
    }
    if (input.die) {
        animator.SetTrigger(Param::Die);
        animator.ResetTrigger(Param::Reset);
    }
    // A multiplier below 1, or a hero who does not wish to move, leaves the playback speed as it
    // was.
    if (animSpeedMultiplier >= 1 && WishesToMove())
        animator.Speed = AnimOnGround && !IsSuperFlying ? animSpeedMultiplier : 1;
    WriteAttack();
    TellAbilities(&MotorAbility::WriteAnimator);
}

void AnimationController::WriteLocomotion() {
    constexpr float DampSeconds = 0.1f;
    constexpr float StandingAmount = 0.1f;
    constexpr float FullStamina = 0.9f;
    Animator& animator = *MainAnimator;
    const bool aims = input.AttackState.Aim;

    animator.SetFloat(Param::Forward, forwardAmount, DampSeconds, Time::Delta());
    animator.SetBool(Param::Strafe, aims);
    animator.SetFloat(Param::StrafeDir, strafeAmount);
    // While he aims, `Turn` and `Crouch` keep the values they last had.
    if (!aims) {
        animator.SetFloat(Param::Turn, turnAmount * static_cast<float>(turnAnimMult), DampSeconds, Time::Delta());
        animator.SetBool(Param::Crouch, animState == AnimState::Crouch);
    }
    animator.SetBool(Param::Sprint, input.sprint);
    // The damped `Forward` is not used here: a raw 0.05 with no strafing counts as standing, -0.3
    // as moving.
    animator.SetBool(Param::IsMoving, strafeAmount != 0 || std::abs(forwardAmount) > StandingAmount);
    animator.SetBool(Param::OnGround, AnimOnGround);
    animator.SetBool(Param::IsOnWater, IsSwimming());

    if (AnimOnGround) {
        // `NormalizedTime` goes on counting past 1 as the clip loops, so it is wrapped to the
        // current cycle. With the default offset of 0.2, a time of 3.1 gives phase 0.3 and a
        // positive `JumpLeg`, and 3.45 gives 0.65 and a negative one. It is written only on the
        // ground, so a jump keeps the leg he took off from.
        const float phase =
            Repeat(animator.CurrentState(BaseLayer).NormalizedTime + advancedSettings.runCycleLegOffset, 1);
        animator.SetFloat(Param::JumpLeg, phase < 0.5f ? forwardAmount : -forwardAmount);
    } else if (!IsSwimming()) {
        animator.SetFloat(Param::Jump, velocity.y);
    }

    if (!player) return;
    // Full stamina is written as 0.9, not 1; half of it gives 0.45.
    animator.SetFloat(Param::Stamina, player->stats.stamina.Current / player->stats.stamina.Max * FullStamina);
    if (player->IsTransformer) {
        animator.SetFloat(Param::GroundedSpeedMultiplier, player->IsDrowning ? advancedSettings.UnderWaterSpeedMult
                                                                             : advancedSettings.DefaultSpeedMult);
    }
}

void AnimationController::WriteAttack() {
    Animator& animator = *MainAnimator;
    const game::AttackState& attack = input.AttackState;
    const bool isMelee = attack.MeleeAttackState != MeleeAttackState::None;
    // The order matters: `WouldSmash` casts a ray and reads the hero, so it is asked only during a
    // melee attack.
    const bool smashes = isMelee && WouldSmash();

    // Rewritten in every step, so a value set elsewhere lasts only until the next one.
    // `OnAnimatorIK` reads it to leave the head alone during a smash.
    useIKLook = !smashes;
    animator.SetBool(Param::DoSmash, smashes);
    if (isMelee) {
        HideCrosshair(true);
        // The end of a punch takes two steps. The first step without melee finds `meleePerformed`
        // set, clears it and drops `DoMelee`, with the crosshair still hidden; the second shows
        // the crosshair again.
        animator.SetBool(Param::DoMelee, !smashes);
    } else if (std::exchange(meleePerformed, false)) {
        animator.SetBool(Param::DoMelee, false);
    } else {
        HideCrosshair(false);
    }
    if (isMelee && !smashes) {
        meleePerformed = true;
        animator.SetFloat(Param::MeleeWeaponAttackSpeed, meleeWeaponAttackSpeedMultipler);
        // The enums go over as plain numbers, so reordering their values changes which attack the
        // animator plays.
        animator.SetInteger(Param::Melee, static_cast<int>(attack.MeleeAttackState));
        animator.SetInteger(Param::MeleeWeaponType, static_cast<int>(attack.MeleeWeaponType));
    }

    animator.SetBool(Param::RangedWeaponShoot, attack.RangedAttackState == RangedAttackState::Shoot);
    animator.SetBool(Param::RangedWeaponRecharge, attack.RangedAttackState == RangedAttackState::Recharge);
    animator.SetInteger(Param::RangedWeaponType, static_cast<int>(attack.RangedWeaponType));
}

/// A giant punches only at his own kind; otherwise he smashes the ground.
bool AnimationController::WouldSmash() const {
    constexpr float Reach = 4;
    if (!SmashPrefab) return false;
    // Only the length of the offset counts, as a height: (0, 3, 4) puts the ray's start 5 above
    // his position.
    const Vec3 chest = Object().Position() + Axis::Up * Length(player->NpcShootVectorOffset);
    const auto hit = Physics::Raycast(chest, Object().Forward(), Reach, TargetManager::Instance->AimingLayerMask);
    return !hit || (hit->Object->Tag != "Player" && hit->Object->Tag != "Robot");
}

// Called with the name of an event in a clip. `DoSmash` only starts the animation; the explosion
// waits for the clip's "Smash" event. Other names are ignored.
void AnimationController::OnAnimationEvent(std::string_view name) {
    if (name == "Smash") Smash();
    if (name == "StartTweak") StartTweak();
}

void AnimationController::Smash() {
    // The offset turns with him: the default (0, 0, 1) lies one metre in front, whichever way he
    // faces.
    if (SmashPrefab) Explode(SmashPrefab, Object().Position() + Object().TransformDirection(SmashOffset));
}

void AnimationController::Explode(const Template& explosion, Vec3 position) {
    PoolManager::Instance().GetFromPool<Explosion>(explosion, position)->Init(player, {Object()});
}

void AnimationController::OnRootMotion() {
    constexpr float SmoothAimRate = 10;  // per second
    // During a vehicle animation nothing below runs, so `isAiming` also keeps its last value.
    if (isGetinOutState || !body) return;
    SceneObject& hero = Object();
    const Vec3 lookDelta = hero.InverseTransformDirection(lookPos - hero.Position());

    if (animState == AnimState::MoveAim) {
        // Unsmoothed, he turns the whole way in one pass. Smoothed, a pass of 0.02 s covers a
        // fifth of what is left: 30 becomes 6, then 4.8 of the remaining 24.
        hero.Rotate({0, Heading(lookDelta) * (input.smoothAimRotation ? Time::Delta() * SmoothAimRate : 1), 0});
    }
    for (const Ref<MotorAbility>& ability : abilities) ability->ApplyRootMotion(lookDelta);
    if (!IsSuperFlying) {
        hero.SetRotation(MainAnimator->RootRotation());
        // A swimmer on a wall is moved by his climb, not flat along the water.
        if ((AnimOnGround || (IsSwimming() && !IsWallClimbing())) && !isSkating && Time::Delta() > 0) {
            // Turns the clip's displacement into a speed: 0.1 m in 0.02 s is 5 m/s, times the
            // multiplier. The check on `Time::Delta()` above keeps a paused game from dividing by
            // zero.
            body->SetVelocity(Flat(MainAnimator->DeltaPosition()) * (moveSpeedMultiplier / Time::Delta()));
        }
    }
    isAiming = (animState == AnimState::MoveAim || animState == AnimState::FlyAim) &&
               input.AttackState.RangedAttackState == RangedAttackState::Shoot;
}

void AnimationController::OnAnimatorIK() {
    // A `lookPos` of zero means that there is nothing to look at.
    if (!useIKLook || !body || IsZero(lookPos)) return;
    const bool aims = input.AttackState.Aim || input.AttackState.CanAttack;
    const LookAtWeights& weights = !aims           ? advancedSettings.IdlelookAtWeights
                                   : IsSuperFlying ? advancedSettings.FlyAimlookAtWeights
                                                   : advancedSettings.AimlookAtWeights;
    // This changes the motor's own `lookPos`, so `OnRootMotion` turns him by the target too, until
    // the field is set again.
    if (lookTarget) lookPos = lookTarget->Position();
    // Scaled by distance, the offset keeps the same angle: 0.05 shifts the point by 0.5 m at 10 m
    // and by 1 m at 20 m.
    const Vec2 offset = (aims && player ? player->WeaponAimOffset() : Vec2()) * Distance(Object().Position(), lookPos);

    HumanIk& ik = MainAnimator->Ik();
    ik.SetLookAtWeight(weights.weight, weights.bodyWeight, weights.headWeight, weights.clampWeight);
    ik.SetLookAtPosition(lookPos + Object().Right() * offset.x + Object().Up() * offset.y);
}

}  // namespace game
