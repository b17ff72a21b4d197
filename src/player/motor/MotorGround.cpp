// The motor on the ground and in the air.

#include "core/developer/Diagnostics.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/motor/AnimationController.h"
#include "player/motor/MotorAbility.h"
#include "player/sensors/SurfaceSensor.h"

namespace game {
namespace {

constexpr int StepsPerFallSample = 5;
constexpr float ProbeLength = 0.7f;  ///< of the rays that look for a step ahead and for a ceiling

/// For the developer: where a jump looked for a ceiling.
void ShowHeadroomRay(Vec3 from, Vec3 direction) {
    constexpr float ShownSeconds = 10;
    DebugDraw::Ray(from, from + direction * ProbeLength, Color::Hex(0xffeb04), ShownSeconds);
}

}  // namespace

void AnimationController::AnimOnGroundCheck() {
    if (animState == AnimState::Obstacle) return;
    // A swimmer who has taken hold of a wall (a quay's, a pier's) keeps hold of it and climbs out: sent back to
    // swimming at every step, he could never leave the water where no beach runs up out of it.
    const bool clings = IsWallClimbing() && hasWall;
    if (IsSwimming() && !ropeIsActive && !clings) {
        body->SetUseGravity(false);
        animState = AnimState::Move;
    }

    const bool wasOnGround = AnimOnGround;
    const bool isRisingFast = velocity.y >= jumpPower / 2;
    if (!isRisingFast) body->SetUseGravity(!IsSuperFlying && !IsSwimming());
    if (!isRisingFast || IsSuperFlying) {
        AnimOnGround = SurfaceSensor->AboveGround();
        if (!AnimOnGround) lastAirTime = Time::Now();
        if (AnimOnGround && animState == AnimState::Jump) animState = defAnimState;
        if (AnimOnGround && ShouldStickToTheGround() && !IsSuperFlying) StickToGround();
    }

    if (!wasOnGround && AnimOnGround && !IsSuperFlying) {
        OnFallImpactCallback(prevFallVelocity);
        velocity.x = velocity.z = 0;
        prevFallVelocity = {};  // or stepping off a kerb straight afterwards would be the same fall again
        FUCounts = 0;
    }
    if (FUCounts >= StepsPerFallSample) {
        prevFallVelocity = Object().InverseTransformDirection(velocity);
        FUCounts = 0;
    }
}

void AnimationController::StickToGround() {
    constexpr float SlowestPull = 0.1f;  // m/s
    constexpr float FarFromGround = 0.2f;
    SceneObject& hero = Object();
    const Vec3 position = hero.Position();
    const Vec3 groundPoint = WithY(position, SurfaceSensor->CurrGroundSurfaceHeight());

    // Walking up a step, he is left to the step: he moves into what is ahead of him. Standing at a wall that he
    // faces, or sliding along it at a slant, he does not, and comes down onto the ground as anywhere else; or,
    // gravity being off, he would hang where the sensor first saw the ground under a landing.
    const auto ahead =
        Physics::Raycast(position, hero.Forward(), ProbeLength, advancedSettings.GroundLayerMask, Triggers::Ignore);
    const bool walksIntoSomething = ahead && Dot(velocity, -Normalized(Flat(ahead->Normal))) > SlowestPull;
    // A body that is switched off may be anywhere: the sensor's height is that of the place where it was.
    if (hero.IsOnInHierarchy() && velocity.y <= 0 && !walksIntoSomething) {
        const float stickiness = advancedSettings.groundStickyEffect;
        float speed = std::max(Dot(velocity, hero.Forward()), SlowestPull);
        if (std::abs(position.y - groundPoint.y) > FarFromGround) speed = std::max(speed, stickiness);
        hero.SetPose(MoveTowards(position, groundPoint, speed * Time::Delta() * stickiness),
                     Euler(0, hero.EulerAngles().y, 0));
    }
    TellAbilities(&MotorAbility::OnStuckToGround);
    body->SetUseGravity(false);
}

void AnimationController::SetFriction() {
    const bool isStanding = AnimOnGround && !IsSuperFlying && !WishesToMove();
    collider->Material = isStanding ? advancedSettings.highFrictionMaterial : advancedSettings.zeroFrictionMaterial;
    if (!isStanding) body->SetLocks({.X = true, .Y = body->Locks().Y, .Z = true});
}

bool AnimationController::ShouldStickToTheGround() const {
    return animState != AnimState::Jump && !IsWallClimbing() && !IsInFlyState() && !ropeIsActive && !IsSwimming();
}

void AnimationController::HandleGroundedVelocities() {
    velocity = WishesToMove() ? Flat(velocity) : Vec3();
    if (!input.jump || !CanJump()) return;
    JumpEvent();
    AnimOnGround = false;
    animState = AnimState::Jump;
    velocity = WithY(input.camMove * airSpeed, jumpPower);
}

bool AnimationController::CanJump() const {
    constexpr float BelowCrown = 0.2f;
    const bool stateAllows = animState == AnimState::Move || animState == AnimState::Jump || IsWallClimbing() ||
                             animState == AnimState::GetInOutVehicle;
    if (!stateAllows || !MainAnimator->CurrentState(BaseLayer).IsName("Grounded")) return false;
    if (Time::Now() <= lastAirTime + advancedSettings.jumpRepeatDelayTime) return false;

    const Bounds bounds = collider->WorldBounds();
    const Vec3 head = WithY(bounds.Center(), bounds.Max.y - BelowCrown);
    if (DebugLog) ShowHeadroomRay(head, Object().Up());
    return !Physics::Raycast(head, Object().Up(), ProbeLength, advancedSettings.GroundLayerMask, Triggers::Ignore);
}

void AnimationController::HandleAirborneVelocities() {
    constexpr float ForwardDrift = 0.1f;  // m/s gained in each step
    body->SetUseGravity(!ropeIsActive && !IsWallClimbing());
    if (useGravityMults) {
        gravityMultiplier = animState == AnimState::Move ? fallGravityMultiplier : jumpGravityMultiplier;
    } else {
        velocity = Lerp(velocity, WithY(input.camMove * airSpeed, velocity.y), Time::Delta() * airControl);
    }
    if (body->UsesGravity())
        body->AddForce(Axis::Down * (Body::Gravity * (gravityMultiplier - 1)), ForceMode::Acceleration);

    if (!player) return;
    velocity += Object().Forward() * ForwardDrift;
    if (animState == AnimState::Jump && body->Velocity().y < -jumpToFallSpeed) animState = AnimState::Move;
    TellAbilities(&MotorAbility::OnAirborne);
    velocity.y = std::max(velocity.y, -MaxFallSpeed);
}

}  // namespace game
