#include "player/powers/WallClimbing.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/animation/Animator.h"
#include "engine/gui/Tween.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/rope/Roping.h"
#include "player/sensors/ClimbingSensors.h"

namespace game {

void WallClimbing::AfterVelocityChoice() {
    AnimationController& motor = Motor();
    if (motor.IsSuperFlying) {
        motor.hasWall = false;  // flight has set the camera already
    } else if (motor.EnableClimbWalls) {
        WallClimbCheck();
    }
}

void WallClimbing::WallClimbCheck() {
    AnimationController& motor = Motor();
    if (motor.AnimOnGround) {
        SetHasWall(false);
        cameFromTheWater = false;
    } else {
        CheckClimbSensors();
    }
    if (!motor.IsWallClimbing()) return;
    if (motor.input.jump && !IsZero(WallNormal)) {
        JumpOffTheWall();
    } else if (!motor.hasWall) {
        motor.animState = AnimState::Move;
    }
}

void WallClimbing::CheckClimbSensors() {
    AnimationController& motor = Motor();
    const ClimbingSensors::Reading reading = climbingSensors->CheckWall();
    // From the water he climbs only a wall that takes him out of it. One that runs up into a roof over him, as a pile
    // does under a pier's deck, would leave him hanging in the dark under it: it is no wall to him, and a hold that he
    // took from the water is let go where the way up turns out to be roofed over. Falling back, he is still one who
    // came from the water, or he would take hold again straight away.
    if (motor.Hero() && motor.Hero()->IsInWater) cameFromTheWater = true;
    const bool hasWall = reading.hasWall && !(cameFromTheWater && IsRoofedOver());
    SetHasWall(hasWall);

    if (motor.input.jump && hasWall && motor.MainBody()->Velocity().y > 0) {
        motor.Hero()->ActivateFists();
    } else if (reading.shouldClimbToTop && motor.IsWallClimbing() && !tweening) {
        ClimbOverTheTop();
    } else if (hasWall && !tweening && !motor.input.jump &&
               motor.ropeState != AnimationController::RopeShootState::FlyStarting) {
        Cling();
    }
}

bool WallClimbing::IsRoofedOver() const {
    constexpr float Reach = 0.35f;  // m to either side of the line ahead of him: the wall may be a post beside it
    const Vec3 head = climbingSensors->TopPoint->Position(), forward = Object().Forward();
    const auto wallAt = [&](Vec3 point) {
        return Physics::SphereCast(point - forward * Reach, Reach, forward, Reach + climbingSensors->RaycastLength,
                                   climbingSensors->HookLayerMask, Triggers::Ignore);
    };
    const auto wall = wallAt(head);
    const auto roof =
        Physics::Raycast(head, Axis::Up, Infinity, Motor().advancedSettings.GroundLayerMask, Triggers::Ignore);
    // A ship's side that leans out over him is a wall that he climbs on, no roof.
    if (!wall || !roof || IsClimbAngle(roof->Normal)) return false;
    // The wall ends below the roof, and he climbs out over its top, or something else stands under the roof, as a
    // crane's leg does under its jib; or the same wall is still there just under it.
    const auto underTheRoof = wallAt(head + Axis::Up * std::max(roof->Distance - Reach, 0.0f));
    return underTheRoof && underTheRoof->Collider == wall->Collider;
}

void WallClimbing::Cling() {
    AnimationController& motor = Motor();
    if (const Ref<Roping> roping = Object().Find<Roping>()) roping->LetGo();
    motor.animState = AnimState::WallClimb;
    motor.MainBody()->SetUseGravity(false);
    motor.strafeAmount = motor.input.inputMove.x;
    motor.forwardAmount = motor.input.inputMove.y;
}

void WallClimbing::ClingAt(Vec3 point, Vec3 normal) {
    constexpr float Standoff = 0.5f;
    Object().SetPose(point + normal * Standoff, LookRotation(-normal));
    Motor().animState = AnimState::WallClimb;
    climbingSensors->EnableSensors();
}

void WallClimbing::ClimbOverTheTop() {
    constexpr std::string_view GiveUp = "TweeningFalseDelay";
    constexpr float GiveUpSeconds = 2;
    constexpr float Seconds = 0.2f;
    constexpr Vec3 PastTheEdge{0, 0, 1 / 1.5f};
    Log::Info("Start Climb on roop");
    tweening = true;
    CancelCall(GiveUp);
    CallLater(GiveUp, GiveUpSeconds, [this] { tweening = false; });
    Motor().MainAnimator->SetTrigger("ClimbTop");

    // Straight there, his legs would cut through the edge that he pulls himself over: he rises clear of it first, then
    // moves over the top, taking the same time to the same place.
    SceneObject& body = Object();
    const Vec3 from = body.Position();
    const Vec3 to = body.TransformPoint(climbingSensors->TopPoint->LocalPosition() + PastTheEdge);
    const Vec3 above = WithY(from, std::max(from.y, to.y));
    const float rise = Distance(from, above), over = Distance(above, to);
    const float risen = rise + over > 0 ? rise / (rise + over) : 1;  // the share of the move spent rising
    Tween::Run(body, "Move", {.Duration = Seconds, .OnFinish = [this] { tweening = false; }},
               [&body, from, above, to, risen](float t) {
                   body.SetPosition(t < risen ? Lerp(from, above, t / risen)
                                              : Lerp(above, to, risen < 1 ? (t - risen) / (1 - risen) : 1));
               });
}

void WallClimbing::SetHasWall(bool hasWall) {
    if (std::exchange(Motor().hasWall, hasWall) == hasWall) return;
    if (const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode()) {
        mode->SetCameraConfigMode(hasWall ? "WallClimb" : "Default");
    }
}

void WallClimbing::ApplyRootMotion(Vec3) {
    if (!Motor().IsWallClimbing()) return;
    Vec3 local = Object().InverseTransformDirection(Motor().MainAnimator->Velocity());
    local.z = reverseTurn ? 0 : ClimbingForwardSpeed;
    Motor().MainBody()->SetVelocity(Object().TransformDirection(local) * ClimbBoost);
}

void WallClimbing::OnContactStay(const Contact& contact) {
    if (Motor().IsWallClimbing()) FaceWall(contact);
}

void WallClimbing::FaceWall(const Contact& contact) {
    constexpr float Agreement = 0.8f;
    WallNormal = {};
    reverseTurn = false;
    for (const ContactPoint& point : contact.Points()) {
        reverseTurn |= !IsZero(WallNormal) && Dot(WallNormal, point.Normal) < Agreement;
        if (IsClimbAngle(point.Normal)) WallNormal += point.Normal;
    }
    if (IsZero(WallNormal) || !Motor().hasWall) return;
    WallNormal = Normalized(WallNormal);
    Object().SetForward(-WallNormal);
}

void WallClimbing::JumpOffTheWall() {
    constexpr float TurnAway = 150;
    Motor().animState = Motor().defAnimState;
    climbingSensors->DisableSensorsForJumpOffTheWall();
    Motor().MainBody()->AddForce(WallNormal * JumpOffTheWallForce, ForceMode::Impulse);
    Object().SetRotation(Euler(0, Object().EulerAngles().y + TurnAway, 0));
}

}  // namespace game
