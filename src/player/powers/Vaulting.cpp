/*
 * Carries the hero over low and medium obstacles when he jumps on foot. `CheckForObstacles` finds
 * one and enters the `Obstacle` state, and `WriteAnimator` starts the clip. The clip's own events
 * then call `ClimbStart` and `ClimbEnd`, and between them `ApplyRootMotion` moves him to the top.
 */
#include "player/powers/Vaulting.h"

#include "engine/animation/Animator.h"
#include "engine/gui/Tween.h"
#include "engine/physics/Body.h"
#include "player/motor/AnimationController.h"

namespace game {

void Vaulting::AfterStateChoice() {
    AnimationController& motor = Motor();
    // A clip that is cut short never raises its last event.
    const bool isVaulting = motor.animState == AnimState::Obstacle;
    // Two ways to be cut short: the clip has changed while the state still says vaulting, or the
    // state has changed after `ClimbStart`. In the second his collider and gravity would stay off.
    if (isVaulting ? !motor.MainAnimator->CurrentState().IsName(VaultName()) : startClimbEvent) ClimbEnd();
    if (!motor.IsSuperFlying) CheckForObstacles();
}

void Vaulting::CheckForObstacles() {
    constexpr float TurnSeconds = 0.3f;
    AnimationController& motor = Motor();
    const bool isOnFoot = motor.animState == AnimState::Move || motor.animState == AnimState::MoveAim ||
                          motor.animState == AnimState::GetInOutVehicle;
    if (!motor.input.jump || !isOnFoot || motor.ropeIsActive || !motor.AnimOnGround) return;

    obstacle = ObstacleHelper::FindObstacle(Object().Position(), Object().Forward(), MaxmaxHeightObstacle,
                                            MaxmaxHeightObstacle, ObstaclesLayerMask);
    if (obstacle.Type != ObstacleType::ObstacleLow && obstacle.Type != ObstacleType::ObstacleMedium) return;
    motor.animState = AnimState::Obstacle;
    climbTrigger = true;
    startClimbEvent = false;
    // `SmoothDamp` carries its speed from step to step, so what the last vault left would throw
    // this one off.
    obstacleVelocity = {};
    // Turns him to face the wall, against its normal.
    Tween::Rotate(Object(), Euler(0, Heading(-obstacle.WallNormal), 0), {.Duration = TurnSeconds});
}

std::string_view Vaulting::VaultName() const {
    return obstacle.Type == ObstacleType::ObstacleLow ? "ClimbLow" : "ClimbMedium";
}

void Vaulting::WriteAnimator() {
    if (std::exchange(climbTrigger, false)) Motor().MainAnimator->SetTrigger(VaultName());
}

void Vaulting::OnAnimationEvent(std::string_view name) {
    if (Motor().animState != AnimState::Obstacle) return;
    if (name == "ClimbStart") ClimbStart();
    if (name == "ClimbEnd") ClimbEnd();
}

void Vaulting::ClimbStart() {
    startClimbEvent = true;
    Motor().MainBody()->SetUseGravity(false);
    // The obstacle would otherwise hold him back on the way to its top. `ClimbEnd` must follow to
    // undo this and the gravity.
    Motor().MainCollider()->SetEnabled(false);
}

void Vaulting::ClimbEnd() {
    startClimbEvent = false;
    Motor().animState = Motor().defAnimState;
    Motor().MainBody()->SetUseGravity(true);
    Motor().MainCollider()->SetEnabled(true);
}

void Vaulting::ApplyRootMotion(Vec3) {
    constexpr Vec3 Clearance{0, 0.1f, 0};
    // Before `ClimbStart` he stays where he is, and only turns.
    if (Motor().animState != AnimState::Obstacle || !startClimbEvent) return;
    const float steps = obstacle.Type == ObstacleType::ObstacleLow ? climbVelocityLow : climbVelocityMedium;
    // The smoothing time is a number of steps, so a larger value climbs more slowly: 10 at 0.02 s
    // a step would give 0.2 s.
    Object().SetPosition(SmoothDamp(Object().Position(), obstacle.WallPoint + Clearance, obstacleVelocity,
                                    Time::Delta() * steps, Time::Delta()));
}

}  // namespace game
