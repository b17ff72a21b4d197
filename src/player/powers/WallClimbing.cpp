#include "player/powers/WallClimbing.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/animation/Animator.h"
#include "engine/gui/Tween.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contact.h"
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
    SetHasWall(reading.hasWall);

    if (motor.input.jump && reading.hasWall && motor.MainBody()->Velocity().y > 0) {
        motor.Hero()->ActivateFists();
    } else if (reading.shouldClimbToTop && motor.IsWallClimbing() && !tweening) {
        ClimbOverTheTop();
    } else if (reading.hasWall && !tweening && !motor.input.jump &&
               motor.ropeState != AnimationController::RopeShootState::FlyStarting) {
        Cling();
    }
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
