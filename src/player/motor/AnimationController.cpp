/*
 * Turns the step's input into an animation state, a turn, a capsule shape and a velocity for the
 * body. `Move` runs this in a fixed order and calls the abilities at set points between the
 * stages, so each can adjust the shared input, state and `velocity` before the next stage reads
 * them. The velocity is read from the body early in the step and written back at its end.
 * `Initialization` has to come first: without a body or an animator `Move` does nothing.
 */
#include "player/motor/AnimationController.h"

#include "engine/animation/Animator.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/motor/MotorAbility.h"
#include "player/sensors/SurfaceSensor.h"

namespace game {
namespace {

constexpr std::string_view SprintEffectOff = "SprintEffectFalseDelay";

}  // namespace

AnimationController& MotorAbility::Motor() const {
    // Looked up on first use and then kept. The search includes objects that are off, so a motor
    // that has been put away is found too.
    if (!motor) motor = Object().FindAbove<AnimationController>(Search::IncludeOff);
    return *motor;
}

void AnimationController::OnCreate() {
    if (!Instance) Instance = this;
}

void AnimationController::Initialization() {
    ComponentInitialize();
    // An animator on the motor's own object takes precedence over one found below it.
    if (const Ref<Animator> own = Object().Find<Animator>()) MainAnimator = own;
    // Comes last because it notifies the abilities, which are gathered in `ComponentInitialize`.
    UpdatePlayerStats();
}

void AnimationController::ComponentInitialize() {
    if (!body) {  // a hero who is set up again may have been put away in flight, with its drag
        body = Object().Find<Body>();
        defaultDrag = body->Drag;
    }
    collider = Object().Find<Collider>();
    player = Object().FindAbove<Player>(Search::IncludeOff);
    abilities = Object().FindAll<MotorAbility>();
    if (!SurfaceSensor) SurfaceSensor = Object().FindBelow<game::SurfaceSensor>();
    if (!MainAnimator) MainAnimator = Object().FindBelow<Animator>();

    capsule = collider.As<CapsuleCollider>();
    if (!capsule) {
        Log::Error(" collider cannot be cast to CapsuleCollider");
        return;
    }
    // A hero who is set up again may have been put away crouching.
    if (originalHeight == 0) originalHeight = capsule->Height();
    // A centre at half the height puts the foot of the capsule at the object's origin: 0.9 for a
    // height of 1.8.
    capsule->SetCenter(Axis::Up * (capsule->Height() / 2));
}

void AnimationController::UpdatePlayerStats() {
    if (!player) return;
    meleeWeaponAttackSpeedMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponAttackSpeed);
    TellAbilities(&MotorAbility::OnStatsChanged);
}

void AnimationController::TellAbilities(void (MotorAbility::*hook)()) {
    for (const Ref<MotorAbility>& ability : abilities) ((*ability).*hook)();
}

void AnimationController::OnPhysicsStep() {
    if (!body) return;
    ++FUCounts;
    const bool isFalling = !AnimOnGround && !ropeIsActive && !(IsWallClimbing() && hasWall);
    const bool ropeLetsGo = ropeState == RopeShootState::DragStarting || ropeState == RopeShootState::Default;
    // Standing on the ground he is not falling, yet gravity stays on through the second part, as
    // the rope is at rest and there is no wall. Clinging to a wall while climbing fails both
    // parts, so he does not slide down.
    body->SetUseGravity(isFalling || (ropeLetsGo && !hasWall));
    TellAbilities(&MotorAbility::OnMotorStep);
}

void AnimationController::Move(const Input& stepInput) {
    if (!MainAnimator || !body) return;
    input = stepInput;
    TellAbilities(&MotorAbility::BeforeStateChoice);
    UpdateAnimState();
    TellAbilities(&MotorAbility::AfterStateChoice);

    lookPos = input.lookPos;
    // Whatever was in `velocity` before this line is lost; an ability that wants to change it has
    // to do so in a later hook.
    velocity = body->Velocity();
    ConvertMoveInput();
    TurnTowardsCameraForward();
    ScaleCapsule();
    ApplyExtraTurnRotation();
    AnimOnGroundCheck();
    if (!Object().IsOnInHierarchy()) return;  // he has just been knocked down
    SetFriction();
    TellAbilities(&MotorAbility::AfterGroundCheck);

    // In super flight neither handler runs, so the velocity stays as read unless an ability
    // changes it. A swimmer is never treated as airborne.
    if (!IsSuperFlying) {
        if (!AnimOnGround && !IsSwimming()) {
            HandleAirborneVelocities();
        } else if (ShouldStickToTheGround()) {
            HandleGroundedVelocities();
        }
    }
    TellAbilities(&MotorAbility::AfterVelocityChoice);
    UpdateAnimator();
    ApplyVelocity();
}

void AnimationController::UpdateAnimState() {
    // Worked out before the switch, which falls back on it when no input asks for anything else.
    defAnimState = IsSuperFlying ? AnimState::Fly : AnimState::Move;
    switch (animState) {
        case AnimState::Move:
        case AnimState::MoveAim:
        case AnimState::Crouch:
        case AnimState::Fly:
        case AnimState::FlyAim:
            // Dying comes before crouching and crouching before aiming. In flight the crouch input
            // is passed over, so he can still aim.
            if (input.die) {
                animState = AnimState::Death;
            } else if (input.crouch && !IsInFlyState()) {
                animState = AnimState::Crouch;
            } else if (input.AttackState.Aim) {
                animState = IsInFlyState() ? AnimState::FlyAim : AnimState::MoveAim;
            } else {
                animState = defAnimState;
            }
            break;
        case AnimState::Death:
            // Death ignores all other input. Apart from this, `Reset` gets him out by setting the
            // state directly.
            if (input.reset) animState = defAnimState;
            break;
        case AnimState::Jump:
            if (IsSuperFlying) animState = AnimState::Fly;
            break;
        default: break;  // left only by the ability that entered it
    }
}

void AnimationController::ConvertMoveInput() {
    // Input is taken at sprint scale, so any other pace is scaled here, before the amounts are
    // derived from it.
    if (!input.sprint) {
        input.camMove *= moveToSprintMultiplier;
        input.inputMove *= moveToSprintMultiplier;
    }
    // When aiming or flying without sprint he strafes by the raw stick and does not turn with it.
    // Otherwise the movement relative to the camera decides, and he turns towards it.
    if (input.AttackState.Aim || (IsSuperFlying && !input.sprint)) {
        forwardAmount = input.inputMove.y;
        strafeAmount = input.inputMove.x;
        turnAmount = 0;
        return;
    }
    // In his own axes, straight ahead gives a turn of 0 and directly to the right gives about
    // 1.57, a quarter turn in radians.
    const Vec3 localMove = Object().InverseTransformDirection(input.camMove);
    forwardAmount = localMove.z;
    strafeAmount = localMove.x;
    turnAmount = WishesToMove() ? std::atan2(localMove.x, localMove.z) : 0;  // atan2 of -0 is half a turn
}

void AnimationController::TurnTowardsCameraForward() {
    constexpr float StandingAmount = 0.01f;
    constexpr float TurnPerDegree = 0.001f;
    if (std::abs(forwardAmount) >= StandingAmount) return;
    const float angle = Heading(Object().InverseTransformDirection(lookPos - Object().Position()));
    // Only someone who is not moving forwards or back gets here. Small angles are left alone, so
    // he does not shuffle after every movement of the camera. With an angle of 90 and a turn speed
    // of 2 the turn amount rises by 0.18.
    if (std::abs(angle) > advancedSettings.autoTurnThresholdAngle) {
        turnAmount += angle * advancedSettings.autoTurnSpeed * TurnPerDegree;
    }
}

void AnimationController::ScaleCapsule() {
    constexpr float HeightSpeed = 4;  // m/s
    constexpr float Tolerance = 0.01f;
    if (!capsule) return;

    float height = originalHeight;
    if (animState == AnimState::Crouch && AnimOnGround) height *= advancedSettings.crouchHeightFactor;
    if (IsInFlyState()) height *= advancedSettings.FlyHeightFactor;
    if (std::abs(capsule->Height() - height) > Tolerance) {
        capsule->SetHeight(MoveTowards(capsule->Height(), height, HeightSpeed * Time::Delta()));
    }
    // The centre moves at half the speed of the height, so the foot stays on the ground as the
    // capsule shrinks or grows: in 0.1 s the height changes by 0.4 and the centre by 0.2.
    capsule->SetCenter(MoveTowards(capsule->Center(), Axis::Up * (height / 2), HeightSpeed / 2 * Time::Delta()));
}

void AnimationController::ApplyExtraTurnRotation() {
    if (!CanRotate() || turnAmount == 0) return;
    // The forward amount blends between the two turning speeds, from standing at 0 to full
    // movement at 1.
    const float speed = Lerp(advancedSettings.stationaryTurnSpeed, advancedSettings.movingTurnSpeed, forwardAmount);
    Object().Rotate({0, speed * turnAmount * Time::Delta(), 0});
}

void AnimationController::ApplyVelocity() {
    constexpr float SprintBoost = 1.1f;
    constexpr float EffectLingerSeconds = 1.5f;
    const bool isSprinting = input.sprint && SurfaceSensor->AboveGround();
    body->SetVelocity(isSprinting ? velocity * SprintBoost : velocity);

    if (!sprintEffect) return;
    if (isSprinting) {
        // Sprinting again within the delay calls off the pending switch, or the effect would
        // vanish in the middle of the new sprint.
        CancelCall(SprintEffectOff);
        sprintEffect->SetOn(true);
    } else if (sprintEffect->IsOn() && !IsCallPending(SprintEffectOff)) {
        CallLater(SprintEffectOff, EffectLingerSeconds, [this] { sprintEffect->SetOn(false); });
    }
}

void AnimationController::Reset() {
    // What would start an action is dropped; the stick, the look point and the weapon in hand stay.
    Input cleared = input;
    cleared.AttackState.Aim = false;
    cleared.crouch = cleared.jump = cleared.die = cleared.shootRope = false;
    cleared.laser = cleared.flame = cleared.webthrow = cleared.ballonthrow = cleared.bubblethrow = false;

    AnimOnGround = true;
    animState = defAnimState;
    hasWall = false;
    strafeAmount = forwardAmount = turnAmount = 0;
    velocity = prevFallVelocity = {};
    if (SurfaceSensor) SurfaceSensor->SetAboveGround(true);
    IsSuperFlying = false;
    // Gives back invulnerability still held from flight, which would otherwise outlast it.
    ClaimFlightInvulnerability(false, false);
    // Runs a whole step with the cleared input, so the capsule, animator and body take on the
    // reset state at once.
    Move(cleared);
}

void AnimationController::ResetAfterDeath() {
    // The abilities clear themselves first, because `Reset` runs a step that already calls their
    // hooks.
    TellAbilities(&MotorAbility::OnResurrect);
    Reset();
}

void AnimationController::ResetDrag() {
    if (body) body->Drag = defaultDrag;
}

void AnimationController::ResetCollisionNormal() {
    TellAbilities(&MotorAbility::OnContactsReset);
}

// The player is told only when a claim changes, so each grant is followed by one withdrawal and
// repeated calls have no effect.
void AnimationController::ClaimFlightInvulnerability(bool collisions, bool explosions) {
    if (!player) return;
    if (std::exchange(claimsCollisionInvul, collisions) != collisions) player->SetRDCollInvul(collisions);
    if (std::exchange(claimsExplosionInvul, explosions) != explosions) player->SetRDExpInvul(explosions);
}

void AnimationController::SetCollisionInvulStatus(bool status) {
    RDCollInvulOnFly = status;
    // Switching the option off ends a claim in force at once. Switching it on claims nothing yet;
    // that waits for the next claim.
    ClaimFlightInvulnerability(claimsCollisionInvul && status, claimsExplosionInvul);
}

void AnimationController::SetExplosionInvulStatus(bool status) {
    RDExpInvulOnFly = status;
    ClaimFlightInvulnerability(claimsCollisionInvul, claimsExplosionInvul && status);
}

void AnimationController::SetCapsuleToVertical() {
    if (!capsule) return;
    capsule->SetDirection(CapsuleAxis::Y);
    capsule->SetCenter(Axis::Up * (capsule->Height() / 2));
}

void AnimationController::SetCapsuleToHorizontal() {
    if (!capsule) return;
    capsule->SetDirection(CapsuleAxis::Z);
    capsule->SetCenter({0, 0.55f, 0});
}

void AnimationController::PreventStandingInLowHeadroom() {
    if (input.crouch || !capsule) return;
    const float radius = capsule->Radius() / 2;
    const Vec3 start = Object().Position() + Axis::Up * radius;
    // Sweeps a sphere of half the capsule's radius from his feet up to standing height, and keeps
    // him crouched if anything solid is in the way. It uses the original height because the
    // capsule is shortened while he crouches. It must run after `UpdateAnimState`, which would
    // stand him up again.
    if (Physics::SphereCast(start, radius, Axis::Up, originalHeight - radius, Layer::Tangible, Triggers::Ignore)) {
        animState = AnimState::Crouch;
    }
}

void AnimationController::ExitAnimStart() {
    // The flag makes start and end a pair: a second start changes nothing, and an end without a
    // start is ignored.
    if (isGetinOutState) return;
    if (player) player->SetEnabled(false);
    isGetinOutState = true;
}

void AnimationController::ExitAnimEnd() {
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    collider->SetEnabled(true);
    player->ShowWeapon();
    // A robot keeps the parent he has; anyone else is detached from the vehicle.
    if (!player->IsTransformer) Object().SetParent(nullptr);
    player->ResetRotation();
    isGetinOutState = false;
}

void AnimationController::StartTweak() {
    CallLater("StartTweak", 1, [this] { tweakStart = true; });
}

void AnimationController::SetSpeedMults(Vec2 mults) {
    moveSpeedMultiplier = mults.x;
    animSpeedMultiplier = mults.y;
}

bool AnimationController::IsSwimming() const {
    return player && player->IsSwiming;
}

bool AnimationController::WishesToMove() const {
    return LengthSquared(input.camMove) > 0;
}

bool AnimationController::CanRotate() const {
    return animState == AnimState::Move || animState == AnimState::Fly || animState == AnimState::Crouch;
}

bool AnimationController::CanShootInCurrentState() const {
    // He needs footing of some kind to shoot: the ground, water or super flight. Rope and wall
    // climbing rule it out even then.
    return !ropeIsActive && !IsWallClimbing() && (IsSuperFlying || IsSwimming() || AnimOnGround);
}

bool AnimationController::NeedSpeedCheckInCurrentState() const {
    return !IsSuperFlying && !useSuperheroLandings && !useRope && AnimOnGround && isGetinOutState;
}

bool AnimationController::NeedCollisionCheckInCurrentState() const {
    // Super flight skips the check only while its collision invulnerability is switched on.
    return !ropeIsActive && !IsGliding && !(IsSuperFlying && RDCollInvulOnFly);
}

}  // namespace game
