/*
 * Runs the rope as a state machine on the motor's ropeState, stepped by AfterVelocityChoice. From
 * Default a press leads to ShootRope, whose ray offers its hits to Hook, and Hook starts either a
 * flight to a wall or a drag. A flight waits in FlyStarting, pulls in Flying and ends by clinging
 * or letting go; a drag waits in DragStarting, then yanks once. `target` carries the hit through
 * these stages, and startTime times both waits. LetGo hides the line, while EndAction leaves it to
 * play out.
 */
#include "player/rope/Roping.h"

#include "camera/CameraManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/render/Camera.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/powers/Gliding.h"
#include "player/powers/WallClimbing.h"
#include "player/rope/Rope.h"
#include "player/strikes/SpecialPowers.h"

namespace game {
namespace {

using Stage = AnimationController::RopeShootState;

constexpr AnimatorId ShootRopeFly = "ShootRopeFly";

}  // namespace

WallClimbing& Roping::Climbing() const {
    return *Object().Find<WallClimbing>();
}

// wasUsable makes the clean-up run once, on the step the rope is lost. The sprint button is
// switched on there because HideShowButtons, which otherwise decides about it, no longer runs.
void Roping::AfterVelocityChoice() {
    AnimationController& motor = Motor();
    const bool isEquipped = motor.useRope || (motor.IsSuperFlying && motor.UseRopeWhileFlying);
    const bool isUsable = isEquipped && !(motor.animState == AnimState::Fly && motor.input.sprint);
    if (isUsable) {
        HandleRopeStage();
    } else if (wasUsable) {
        LetGo();
        if (motor.SprintButton) motor.SprintButton->SetOn(true);
        for (const Ref<SceneObject>& button : motor.ShootRopeButtons) button->SetOn(false);
    }
    wasUsable = isUsable;
}

void Roping::HandleRopeStage() {
    AnimationController& motor = Motor();
    HideShowButtons();
    switch (motor.ropeState) {
        case Stage::FlyStarting: RopeFlyStart(); break;
        case Stage::DragStarting: Drag(); break;
        case Stage::Flying: RopeFlying(); break;
        case Stage::Default:
            if (!IsPressed()) break;
            if (motor.IsWallClimbing()) Climbing().JumpOffTheWall();
            ShootRope();
            break;
    }
}

// The cooldown counts from the last shot, hit or miss; its start of -Infinity lets the first shot
// go at once.
bool Roping::IsPressed() const {
    const Ref<SpecialPowers> powers = Object().Find<SpecialPowers>();
    const bool isBeaming = powers && powers->IsBeaming();
    return Motor().input.shootRope && Time::Now() - cooldownStartTime > cooldownTime && !isBeaming &&
           RopeAnimationsFinished();
}

bool Roping::RopeAnimationsFinished() const {
    const AnimatorStateInfo state = Motor().MainAnimator->CurrentState();
    return !state.IsName("RopeDrag") && !state.IsName("Fail");
}

void Roping::HideShowButtons() {
    constexpr float ReturnSeconds = 0.5f;
    const AnimationController& motor = Motor();
    if (motor.SprintButton) motor.SprintButton->SetOn(!motor.ropeIsActive && !motor.IsWallClimbing());

    const bool isOffered = motor.Hero()->stats.stamina.Current >= StaminaCost &&
                           motor.animState != AnimState::MoveAim && !motor.isSkating &&
                           // In flight too with the sky hook: hidden, its button could never be pressed.
                           (!motor.IsSuperFlying || motor.UseRopeWhileFlying);
    // Any step without the offer restarts the wait, so a button hides at once but comes back late.
    if (!isOffered) activateTimer = 0;
    for (const Ref<SceneObject>& button : motor.ShootRopeButtons) {
        if (!isOffered) {
            button->SetOn(false);
        } else if (!button->IsOn()) {
            ActivateObjectWithDelay(*button, ReturnSeconds);
        }
    }
}

void Roping::ActivateObjectWithDelay(SceneObject& button, float delay) {
    activateTimer += Time::Step;
    if (activateTimer <= delay) return;
    button.SetOn(true);
    activateTimer = 0;
}

void Roping::EndAction() {
    Motor().ropeState = Stage::Default;
    Motor().ropeIsActive = false;
}

void Roping::LetGo() {
    // Must come before EndAction, which resets ropeState. RopeFlying turns him to face the target,
    // so only a flight needs its rotation undone.
    if (Motor().ropeState == Stage::Flying) Motor().Hero()->ResetRotation();
    EndAction();
    rope->Disable();
}

// The shot

void Roping::ShootRope() {
    constexpr float TooClose = 1;
    constexpr float SteepestCosine = 0.05f;
    AnimationController& motor = Motor();
    cooldownStartTime = Time::Now();
    PointSoundManager::Instance()->PlaySoundAtPoint(Object().Position(), TypeOfSound::RopeShoot);

    const Ray ray = CameraManager::Instance()->ViewCamera->ScreenPointToRay(TargetManager::Instance->RopeAimPosition());
    // The limit is a horizontal one, so a steep ray may be longer: at 60 degrees the flat share is
    // 0.5 and 100 m becomes 200 m. The floor of 0.05 keeps a vertical ray from dividing by zero
    // and ends it at 2000 m.
    const float length = maxRopeXZDistance / std::max(Length(Flat(ray.Direction)), SteepestCosine);
    Object().SetForward(Flat(ray.Direction));

    const LayerMask seen = WallsLayerMask | DragLayerMask | DoNotShootThroughThisLayerMask;
    // Hits must come nearest first, or the blocking layer would hide things in front of it. A hit
    // that Hook turns down does not end the search.
    for (const RaycastHit& hit : Physics::RaycastAll(ray.Origin, ray.Direction, length, seen, Triggers::Ignore)) {
        if (HasLayer(DoNotShootThroughThisLayerMask, hit.Object->Layer())) break;
        if (hit.Object->Tag != "Player" && hit.Distance > TooClose && Hook(hit)) return;
    }
    rope->ShootFail(ray.Direction, length, ropeExpandTime, ropeStraighteningTime);
    if (motor.AnimOnGround || motor.IsSuperFlying) motor.MainAnimator->SetTrigger("RopeFail");
    // Not LetGo, which would hide the line just shot.
    EndAction();
}

// The wall is tried first: something in both masks is flown to if its angle allows, and may
// otherwise be dragged. Stamina and startTime are touched only when the hook holds, so a miss
// costs nothing but the cooldown.
bool Roping::Hook(const RaycastHit& hit) {
    AnimationController& motor = Motor();
    const int layer = hit.Object->Layer();
    target = hit;
    if (!motor.IsSuperFlying && motor.EnableClimbWalls && HasLayer(WallsLayerMask, layer) &&
        Climbing().IsClimbAngle(hit.Normal)) {
        // He aims below the hook while the line is drawn to the hook itself: struck at a height of
        // 12 m, he flies to 11 m.
        target.Point -= targetOffset;
        rope->ShootTarget(hit.Point, ropeExpandTime, ropeStraighteningTime);
        BeginRopeFlyStage();
    } else if (HasLayer(DragLayerMask, layer) && !motor.IsWallClimbing() && !motor.IsGliding) {
        movingTargetOffset = hit.Point - hit.Object->Position();
        rope->ShootMovingTarget(*hit.Object, movingTargetOffset, ropeExpandTime, ropeStraighteningTime);
        BeginDragStage();
    } else {
        return false;
    }
    motor.ropeIsActive = true;
    motor.Hero()->stats.stamina.SetAmount(-StaminaCost);
    startTime = Time::Now();
    return true;
}

// The flight

void Roping::BeginRopeFlyStage() {
    constexpr float LiftOffSpeed = 10;
    AnimationController& motor = Motor();
    motor.MainBody()->SetUseGravity(false);
    motor.ropeState = Stage::FlyStarting;
    motor.MainAnimator->SetTrigger(ShootRopeFly);
    if (!motor.AnimOnGround) return;
    motor.velocity.y = LiftOffSpeed;
    // RopeFlying lets go when AnimOnGround is set, so it is cleared as he leaves the ground.
    motor.AnimOnGround = false;
    motor.JumpEvent();
}

void Roping::RopeFlyStart() {
    AnimationController& motor = Motor();
    if (Time::Now() - startTime < flyStartDelay) return;
    // Already at a wall, he climbs it without a flight; the trigger is withdrawn lest it fire
    // later.
    if (motor.hasWall) {
        motor.MainAnimator->ResetTrigger(ShootRopeFly);
        motor.animState = AnimState::WallClimb;
        LetGo();
        return;
    }
    motor.velocity = {};
    Object().Find<Gliding>()->UseFlyCamera(true);
    motor.MainBody()->AddForce(targetDirection() * ropeStartForce, ForceMode::Impulse);
    motor.ropeState = Stage::Flying;
}

void Roping::RopeFlying() {
    constexpr float LevelBand = 0.5f;  // metres about the target's height, in which he stops rising or sinking
    constexpr float ArrivalSteps = 10;
    AnimationController& motor = Motor();
    Body& body = *motor.MainBody();
    Object().LookAt(target.Point);
    body.AddForce(targetDirection() * ropeForce);
    motor.Hero()->ActivateFists();
    if (std::abs(target.Point.y - Object().Position().y) < LevelBand) motor.velocity = Flat(body.Velocity());

    if (motor.AnimOnGround || motor.hasWall || motor.input.jump) {
        LetGo();
    } else if (targetDistance() < body.Speed() * Time::Delta() * ArrivalSteps) {
        // The distance that counts as arrival grows with speed, so that he does not shoot past: at
        // 30 m/s and a Delta of 0.02 s it is 30 * 0.02 * 10 = 6 m.
        RopeFlyFinish();
    } else if (IsPressed()) {
        ShootRope();
    }
}

void Roping::RopeFlyFinish() {
    Motor().velocity = {};
    Motor().MainBody()->SetVelocity({});
    LetGo();
    Climbing().ClingAt(target.Point, target.Normal);
}

void Roping::OnContactBegin(const Contact& contact) {
    if (Motor().ropeState != Stage::Flying || !HasLayer(WallsLayerMask, contact.OtherObject->Layer())) return;
    // He touched a wall before arriving, so he clings where he touched and not at the hook.
    target.Point = contact.Point;
    target.Normal = contact.Normal;
    if (Climbing().IsClimbAngle(contact.Normal)) {
        RopeFlyFinish();
    } else {
        LetGo();
    }
}

// The drag

void Roping::BeginDragStage() {
    Motor().ropeState = Stage::DragStarting;
    Motor().MainAnimator->SetTrigger("ShootRopeDrag");
}

void Roping::Drag() {
    // What goes back to its pool meanwhile may come out again as something else.
    if (target.Collider && !target.Collider->IsActive()) target.Collider = nullptr;
    if (Time::Now() - startTime < dragDelay) return;
    rope->Decrease();
    EndAction();
    if (target.Collider) Yank(target.Collider->Object());
}

}  // namespace game
