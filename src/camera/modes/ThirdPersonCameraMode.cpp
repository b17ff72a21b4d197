/*
 * Drives the camera behind a hero. FixedStepUpdate samples and smooths the target, GameUpdate
 * takes the filter's position instead where the camera follows rigidly, and PostUpdate turns input
 * and movement into angles and then places the view. Turning by hand sets hasRotated, which
 * decides how the camera later returns behind him; targetVelocity feeds both the sideways swing
 * and the return to the default pitch.
 */
#include "camera/modes/ThirdPersonCameraMode.h"

#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "player/aiming/TargetManager.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerManager.h"

namespace game {
namespace {

constexpr float ShoulderOffset = 0.5f;     ///< metres to the right of the hero
constexpr float LongestStride = 5;         ///< metres in one frame; more is a teleport
constexpr float MovingSpeed = 0.1f;        ///< m/s
constexpr float FollowRate = 0.2f;         ///< radians for each metre moved sideways
constexpr float AutoResetRate = 10;        ///< per second
constexpr float ReturnedTolerance = 0.1f;  ///< radians

bool IsLaserOn() {
    const Ref<PlayerManager> players = PlayerManager::Instance();
    return players && players->AnimationController->isLaser;
}

}  // namespace

void HeroCameraMode::OnActivate() {
    FollowCameraMode::OnActivate();
    targetVelocity = 0;
}

void HeroCameraMode::GameUpdate() {
    CameraMode::GameUpdate();
    if (FollowsRigidly()) targetPos = targetFilter.GetValue();
}

void HeroCameraMode::FixedStepUpdate() {
    SampleTarget();
    UpdateCollision(config->GetFloat("Distance"));
    SmoothTarget();
}

void HeroCameraMode::PostUpdate() {
    if (disableInput || !InputManager) return;
    CheckResetInput();
    UpdateFOV();
    if (InputManager->GetInput(InputType::Rotate).Valid) {
        RotateCamera(InputManager->GetInput(InputType::Rotate, Vec2()));
        if (rotationInput) hasRotated = true;
    }
    // The order counts: UpdateFollow measures targetVelocity before UpdateYRotation tests it, and
    // both change the angles that UpdateDir reads. Auto-aim comes last because it turns the view
    // already placed.
    UpdateFollow();
    UpdateDistance();
    UpdateYRotation();
    UpdateDir();
    UpdateAutoAim();
}

void HeroCameraMode::UpdateFollow() {
    if (const auto velocity = MeasureVelocity()) {
        // Caps a teleport's speed rather than dropping the sample: with frames of 0.02 s the limit
        // is 5 / 0.02 = 250 m/s.
        targetVelocity = std::min(Length(Flat(*velocity)), LongestStride / Time::Delta());
    }
    const float sideways = Normalized(InputManager->GetInput(InputType::Move, Vec2())).x;
    const float strength = Clamp01(rotationInputTimeout) * config->GetFloat("FollowCoef");
    // At full strength, running straight sideways at 5 m/s turns it by 0.2 * 5 = 1 radian a
    // second.
    angles.rotX += strength * FollowRate * targetVelocity * sideways * Time::Delta();
}

void HeroCameraMode::UpdateYRotation() {
    if (rotationInput || targetVelocity <= MovingSpeed) return;
    // Clamped to 1, so a long frame cannot carry the pitch past its default.
    const float share = Clamp01(targetVelocity * config->GetFloat("AutoYRotation") * Time::Delta());
    angles.SetPitch(Lerp(angles.Pitch(), config->GetFloat("DefaultYRotation"), Clamp01(rotationInputTimeout) * share));
}

void HeroCameraMode::UpdateDir() {
    UpdateSnap(config->GetFloat("DefaultYRotation"));
    // He runs where the camera points: kept behind him while he turns aside, it would spin him on the spot.
    const Vec2 stick = InputManager->GetInput(InputType::Move, Vec2());
    if (stick.x != 0 || stick.y < 0) EndSnap();
    Vec3 dir = angles.Direction();
    if (AutoReset && Target) UpdateAutoReset(dir);
    KeepClearTurnedTo(dir);
    PlaceCamera(dir);
}

void HeroCameraMode::UpdateAutoReset(Vec3& dir) {
    CountDownToAutoReset(AutoResetTimeout);
    const bool isTurning = InputManager->GetInput(InputType::Rotate, Vec2()) != Vec2();
    // Turned by hand, it waits for the countdown to drop below zero; untouched, it drifts without
    // waiting, but only where the subclass allows it and the rotate input is at rest.
    const bool returns = hasRotated ? resetTimeout < 0 : DriftsWhenUntouched() && !isTurning;
    if (!returns) return;

    ViewAngles goal{TargetHeading()};
    goal.SetPitch(config->GetFloat("DefaultYRotation"));
    if (std::abs(goal.rotX - angles.rotX) < ReturnedTolerance &&
        std::abs(goal.rotY - angles.rotY) < ReturnedTolerance) {
        // From here the untouched rule applies: the camera of a human-sized hero keeps drifting,
        // that of a large one stops.
        hasRotated = false;
    }
    dir = Slerp(dir, goal.Direction(), Time::Delta() * AutoResetSpeed * AutoResetRate);
}

void HeroCameraMode::UpdateAutoAim() {
    const Ref<TargetManager> targets = TargetManager::Instance;
    if (!targets || !targets->UseAutoAim) return;
    const Ref<SceneObject> aimTarget = targets->AutoAimTarget;
    const Vec3 aimOffset = targets->TargetLocalOffset();
    if (aimTarget && !aimTarget->IsOn()) return;

    const bool isAiming = aimTarget && InputManager->GetInput(InputType::Aim, false);
    // Holding aim does not start a second turn; letting go, or having no target, readies the next.
    if (currentAutoAimPerformed) {
        if (isAiming) return;
        currentAutoAimPerformed = false;
        currentAutoAimDuration = 0;
    } else if (isAiming) {
        // The way to the target is not normalised: the farther it is, the quicker the turn.
        const Vec3 toTarget = aimTarget->Position() + aimOffset - View().Position();
        View().SetForward(Lerp(View().Forward(), toTarget, AutoAimSensitivity * Time::Delta()));
        currentAutoAimDuration += Time::Delta();
        currentAutoAimPerformed = currentAutoAimDuration >= AutoAimDuration;
    }
}

Vec3 ThirdPersonCameraMode::GetOffsetPos() const {
    Vec3 offset = TargetOffset();
    // A target offset with x = 0.3 gives 0.8 with the laser on and 0.5 without it.
    offset.x = ShoulderOffset + (IsLaserOn() ? offset.x : 0);
    return LevelOffset(offset);
}

}  // namespace game
