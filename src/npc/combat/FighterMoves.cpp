// What a fighter does in every frame: attack, and move.

#include "engine/navigation/NavAgent.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "player/damage/HitEntity.h"

namespace game {
namespace {

constexpr Vec3 TargetHeightOffset{0, 1.4f, 0};
constexpr float LerpMult = 2;  ///< per second
constexpr float AimDelay = 2;  ///< seconds for which he goes on aiming
constexpr float StrafeTime = 1;
constexpr float EvadeTime = 1;  ///< seconds for which he keeps to a way round an obstacle
constexpr float RunOutEvadeTime = 5;
constexpr float TurnOnlySpeed = 0.01f;

}  // namespace

void SmartHumanoidController::OnFrame() {
    if (WeaponController->DebugLog) WeaponController->LogWeaponInHand();
    // While ForceGet holds him, or no time passes, neither attack nor movement advances.
    if (!IsInited || Time::Delta() == 0 || AnimationController->CantMove()) return;
    // UpdateAttack edits this same state through its reference, and ProceedMove then hands it to
    // the animation, so the three calls must keep this order.
    currentAttackState = WeaponController->UpdateAttackState(attackEnemy && enemyTarget);
    UpdateAttack(currentAttackState);
    ProceedMove();
}

void SmartHumanoidController::UpdateAttack(AttackState& state) {
    if (!state.Aim && previousAim) {
        lastAimTime = Time::Now();
        smoothAim = true;
    }
    // Takes the raw value, before the hold below. Aim lost at second 10 is held until second 12;
    // if the held aim were stored here, it would restart its own timer for ever.
    previousAim = state.Aim;
    smoothAim = smoothAim && Time::Now() < lastAimTime + AimDelay;
    if (smoothAim) state.Aim = true;

    // Renewed in every such frame, so the sidestep lasts a second beyond the last one.
    if (state.RangedAttackState == RangedAttackState::ShootInFriendly) strafeTimer = StrafeTime;
    if (!WeaponController->CheckCurrentWeaponAmmoExist()) DrawMeleeWeapon();
    if (!state.CanAttack) return;
    if (DebugLog) Log::Info("Атакую: {}", enemyTarget->Object().Name);
    WeaponController->Attack(enemyTarget);
}

void SmartHumanoidController::ProceedMove() {
    const Vec3 position = rootTransform->Position();
    const Vec3 towardsEnemy = Normalized(enemyTargetPosition - position);
    Vec3 direction;
    Vec3 lookPoint = position + rootTransform->Forward();
    float targetSpeed = 0;
    const auto headFor = [&](Vec3 way) {
        direction = way;
        lookPoint = position + way;
        targetSpeed = moveSpeed;
    };

    // Flight comes before any path. Told to go but without a path, he matches no branch and slows
    // down where he is.
    if (moveToDestination && currentActionState == ActionState::RunOut && enemyTarget) {
        const Vec3 away = SmoothVelocityVector(position - enemyTarget->Object().Position());
        headFor(CalculateMoveVectorWithObstaclesAvoid(away, true, RunOutEvadeTime));
    } else if (moveToDestination && agent->HasPath()) {
        const Vec3 way = SmoothVelocityVector(agent->SteeringTarget() - position);
        // In a fight he keeps to the path even with something in front of him.
        headFor(attackEnemy ? way : CalculateMoveVectorWithObstaclesAvoid(way, true, EvadeTime));
    } else if (!moveToDestination) {
        agent->Stop();
        lookPoint = enemyTargetPosition;
        if (enemyTarget) {
            direction = towardsEnemy;
            // The animation controller takes the turn angle from the direction alone, so this tiny
            // length still turns him fully while hardly moving him.
            moveSpeed = TurnOnlySpeed;
        }
    }

    // At 0.02 seconds a frame this closes 4 percent of the gap.
    smoothedSpeed = Lerp(smoothedSpeed, targetSpeed, LerpMult * Time::Delta());
    Vec3 inputMove{0, smoothedSpeed, 0};
    if (strafeTimer > 0) {  // out from behind the friend who is in his line of fire
        direction = towardsEnemy;
        // Read only while he aims; otherwise ConvertMoveInput goes by CamMove.
        inputMove = {1, 0, 0};
        strafeTimer -= Time::Delta();
    }
    AnimationController->Move({.CamMove = direction * moveSpeed,
                               .InputMove = inputMove,
                               .LookPos = lookPoint + TargetHeightOffset,
                               .SmoothAimRotation = true,
                               .AimTurn = true,
                               .AttackState = currentAttackState});
    DropSensorStatus();
}

Vec3 SmartHumanoidController::SmoothVelocityVector(Vec3 direction) {
    // Flattened to the ground plane: the filter's y holds z.
    velocityFilter.AddSample(Normalized(Vec2(direction.x, direction.z)));
    return Normalized(Vec3(velocityFilter.GetValue().x, 0, velocityFilter.GetValue().y));
}

Vec3 SmartHumanoidController::CalculateMoveVectorWithObstaclesAvoid(Vec3 direction, bool decrease, float evadeTime) {
    // An evasion keeps its direction till the timer runs out, so he doesn't swing back into the
    // obstacle as soon as the sensor is clear.
    if (evadeTimer > 0) {
        if (IsZero(stashedMoveVector)) stashedMoveVector = direction;
        direction = stashedMoveVector;
        if (decrease) evadeTimer -= Time::Delta();
        if (evadeTimer <= 0) stashedMoveVector = {};
    }
    if (frontBlocked) {
        // Right is the default, left only if right alone is blocked. Heading along (0, 0, 1) with
        // his right at (1, 0, 0), he gets about (0.71, 0, 0.71), a 45 degree turn.
        const float side = rightBlocked && !leftBlocked ? -1 : 1;
        direction = stashedMoveVector = Normalized(direction + rootTransform->Right() * side);
        evadeTimer = evadeTime;
    }
    return direction;
}

// Only raises flags, so reports from several triggers add up.
void SmartHumanoidController::UpdateSensorInfo(HumanoidSensorType sensor) {
    if (sensor == HumanoidSensorType::Front) frontBlocked = true;
    if (sensor == HumanoidSensorType::Right) rightBlocked = true;
    if (sensor == HumanoidSensorType::Left) leftBlocked = true;
}

}  // namespace game
