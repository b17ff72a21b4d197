/*
 * Turns a fast fall into a steered dive, and lends the fly camera and takes it back. In the air
 * `OnAirborne` decides through `SetGliding`, while `AfterVelocityChoice` ends the dive on the
 * ground, on a wall, in super flight or in water. `flyCameraEnabled` is kept apart from the
 * motor's `IsGliding`, because a rope flight clears the latter and still holds the camera.
 */
#include "player/powers/Gliding.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"

namespace game {

void Gliding::OnAirborne() {
    AnimationController& motor = Motor();
    if (motor.ropeState == AnimationController::RopeShootState::Flying) {
        motor.IsGliding = false;  // the rope has him, and keeps the camera
        return;
    }
    SetGliding(motor.MainBody()->Velocity().y < -fallToGlideSpeed && EnoughHeightForGlide());
}

void Gliding::AfterVelocityChoice() {
    AnimationController& motor = Motor();
    const bool swims = motor.Hero()->IsSwiming && !motor.ropeIsActive;
    if (!motor.AnimOnGround && !motor.IsWallClimbing() && !motor.IsSuperFlying && !swims) return;
    motor.IsGliding = false;
    ReturnCamera();
}

void Gliding::SetGliding(bool on) {
    AnimationController& motor = Motor();
    const bool wasGliding = std::exchange(motor.IsGliding, on);
    if (!on) {
        if (wasGliding) ReturnCamera();
        return;
    }
    if (!wasGliding) UseFlyCamera(false);
    const Vec3 drift = Normalized(Flat(Object().Forward())) * superheroAirSpeed;
    // The fall keeps its own speed. With the stick fully forward he drifts at 5 + 10 = 15 m/s.
    motor.velocity = WithY(drift + motor.input.camMove * superheroFastAirSpeed, motor.velocity.y);
}

bool Gliding::EnoughHeightForGlide() const {
    constexpr Vec3 AboveFeet{0, 0.1f, 0};
    // Height matters only for starting: a dive under way is not broken off in its last 5 metres.
    return Motor().IsGliding || !Physics::Raycast(Object().Position() + AboveFeet, Axis::Down, MinHeightForGlide,
                                                  Motor().advancedSettings.GroundLayerMask, Triggers::Ignore);
}

void Gliding::UseFlyCamera(bool fastTranslation) {
    CameraManager::Instance()->SetMode(Modes::Type::Fly, fastTranslation);
    flyCameraEnabled = true;
}

void Gliding::ReturnCamera() {
    // Callers may repeat this in every step; the camera is reset only if it was lent.
    if (!std::exchange(flyCameraEnabled, false)) return;
    CameraManager& camera = *CameraManager::Instance();
    camera.ResetCameraMode();
    if (Motor().hasWall) camera.GetCurrentCameraMode()->SetCameraConfigMode("WallClimb");
}

}  // namespace game
