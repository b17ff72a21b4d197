/*
 * Trails a target with a smoothed copy of its position and keeps the camera out of walls. Physics
 * steps sample the target, smooth `targetPos` and measure the free room; frames then turn the
 * view, slide the look point and apply the snap. The two sides meet in a few fields: `targetPos`,
 * `targetDistance`, the collision share and the count of unmeasured steps. A derived mode calls
 * these helpers in its own updates, and it has to call `RotateCamera` before `UpdateSnap`, which
 * overwrites the angles found there.
 */
#include "camera/modes/FollowCameraMode.h"

#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "core/math/RingPrimitive.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

constexpr float ActivationSnapSeconds = 1;
constexpr float ResetSnapSeconds = 0.1f;
constexpr float RecentInputSeconds = 0.1f;
/// Degrees the view may turn between two measures of the room behind the look point before it is measured again.
constexpr float TurnWorthMeasuring = 15;

constexpr float RingRadius = 3;
constexpr float RingThickness = 0.1f;
constexpr int RingSegments = 50;
constexpr float RingHeight = 2;
constexpr Color RingColor{1, 0, 0, 1};

}  // namespace

Ref<SceneObject> FollowCameraMode::Hero() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    return interactions && interactions->Player() ? interactions->Player()->Object() : SceneObject::FindByTag("Player");
}

void FollowCameraMode::Init() {
    InitWithConfig();
    // When this is off, `targetPos` keeps its old value and the smoothing glides from there to the
    // new target.
    if (LerpFromLastPos) {
        if (!Target) Target = FallbackTarget();
        targetPos = Target->Position();
    }
    lastTargetPos = Target->Position();
    targetFilter.Reset(Target->Position());
    unmeasuredSteps = 0;
    resetTimeout = 0;
    if (dbgRing && !debugRing) {
        debugRing = RingPrimitive::Create(RingRadius, RingRadius, RingThickness, RingSegments, RingColor);
    }
}

void FollowCameraMode::OnActivate() {
    config->SetCameraMode(DefaultConfiguration);
    activateTimeout = ActivationSnapSeconds;
}

void FollowCameraMode::Reset() {
    activateTimeout = ActivationSnapSeconds;
}

bool FollowCameraMode::FollowTargetJump(Vec3 shift) {
    cameraTarget += shift;
    targetPos += shift;
    lastTargetPos += shift;
    // Old samples would drag the average back to where the target was, so the filter starts
    // afresh; the target must already stand at its new place. The two positions above move
    // together, so the jump does not show up as velocity: 3 and 4 shifted by 100 still differ by
    // 1.
    targetFilter.Reset(Target->Position());
    return true;
}

void FollowCameraMode::SampleTarget() {
    if (Target) targetFilter.AddSample(Target->Position());
    // Counts even without a target, because `MeasureVelocity` needs the time that has passed, not
    // the number of samples.
    ++unmeasuredSteps;
}

void FollowCameraMode::UpdateCollision(float distance) {
    // Kept for `KeepClearTurnedTo` and `PausedUpdate`, which refer back to this measure.
    collisionDir = View().Forward();
    collisionDistance = distance;
    const auto [freeShare, freeDistance] = collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(),
                                                                       View().Forward(), distance, LooksOverShoulder());
    ApproachDistance(freeDistance);

    // The tighter limit decides. With 5 wanted, 2 free and a free share of 1, the share is 0.4,
    // and `UpdateDistance` ends up sliding the look point 0.6 of the way to the retreat point.
    // `distance` must be above zero.
    const float share = std::min(freeShare, freeDistance / distance);
    const float smoothTime =
        currCollisionTargetDist > share ? collision->GetTargetClipSpeed() : collision->GetReturnTargetSpeed();
    currCollisionTargetDist =
        SmoothDamp(currCollisionTargetDist, share, collisionTargetVelocity, smoothTime, Time::Delta());
}

void FollowCameraMode::PausedUpdate() {
    // Only for what it fades: the distances it smooths towards wait, as the camera does, for the game to go on.
    if (collisionDistance <= 0) return;
    // The result is dropped on purpose; the call matters for its side effect.
    collision->ProcessCollision(targetPos + GetOffsetPos(), GetTargetHeadPos(), View().Forward(), collisionDistance,
                                LooksOverShoulder());
}

void FollowCameraMode::KeepClearTurnedTo(Vec3 direction) {
    // The room was measured the way the camera looked at the last physics step. Turned quickly away from a wall that
    // he faces, the camera would stand at the distance that was free the other way, inside the wall or the building
    // behind it, until the next step measured again.
    if (IsZero(collisionDir) || Angle(collisionDir, direction) < TurnWorthMeasuring) return;
    // Set at once rather than eased, since easing would leave the camera in the wall for some
    // frames. The stored direction stays as it was, so further frames check again until a physics
    // step measures anew.
    targetDistance =
        collision->ProcessCollision(cameraTarget, GetTargetHeadPos(), direction, targetDistance).CollisionDistance;
}

bool FollowCameraMode::HasDeadZone() const {
    return config->GetVector2("DeadZone") != Vec2();
}

bool FollowCameraMode::FollowsRigidly() const {
    return config->GetFloat("Spring") <= 0 && !HasDeadZone();
}

void FollowCameraMode::SmoothTarget() {
    if (HasDeadZone()) {
        FollowDeadZone();
        return;
    }
    const float spring = config->GetFloat("Spring");
    targetPos = SmoothDamp(targetPos, targetFilter.GetValue(), springVelocity, spring, Time::Delta());
}

void FollowCameraMode::FollowDeadZone() {
    const Vec2 deadZone = config->GetVector2("DeadZone");
    if (dbgRing && debugRing) UpdateDebugRing(deadZone);

    const Vec3 away = targetFilter.GetValue() - targetPos;
    const float bearing = Heading(View().InverseTransformDirection(away)) * DegToRad;
    // The allowed distance depends on the bearing as the camera sees it. With a dead zone of (2,
    // 1) it is 2 at 90 degrees, 1 at 0 and about 1.58 at 45.
    const float radius = Length(Vec2(std::sin(bearing), std::cos(bearing)) * deadZone);
    const float excess = Length(away) - radius;
    // This also catches a zero offset, which could not be normalized below.
    if (excess <= 0) return;
    // Aims just far enough to bring the target back to the edge: 3 away with a radius of 2 moves
    // the goal by 1.
    const Vec3 goal = targetPos + Normalized(away) * excess;
    targetPos = SmoothDamp(targetPos, goal, springVelocity, config->GetFloat("Spring"), Time::Delta());
}

void FollowCameraMode::UpdateDebugRing(Vec2 deadZone) {
    RingPrimitive::Generate(*debugRing, deadZone.x, deadZone.y, RingThickness, RingSegments);
    // Turned with the camera's level heading, because the dead zone is measured in the camera's
    // frame.
    debugRing->SetPose(targetPos + Axis::Up * RingHeight, LookRotation(Flat(View().Forward())));
    debugRing->SetOn(true);
}

std::optional<Vec3> FollowCameraMode::MeasureVelocity() {
    if (unmeasuredSteps == 0) return std::nullopt;
    // Reading resets both the count and the last position, so a second call before the next step
    // gets no answer. Movement over two steps is divided by the time of two.
    const float seconds = static_cast<float>(std::exchange(unmeasuredSteps, 0)) * Time::Step;
    return (targetPos - std::exchange(lastTargetPos, targetPos)) / seconds;
}

void FollowCameraMode::CheckResetInput() {
    // Renewed for as long as the input holds, so the snap outlasts it by a tenth of a second.
    if (InputManager->GetInput(InputType::Reset, false)) activateTimeout = ResetSnapSeconds;
}

void FollowCameraMode::RotateCamera(Vec2 input) {
    rotationInput = input != Vec2();
    rotationInputTimeout = rotationInput ? 0 : rotationInputTimeout + Time::Delta();

    angles = ViewAngles::Of(View().Forward());
    angles.rotX += config->GetFloat("RotationSpeedX") * input.x;
    angles.rotY += config->GetFloat("RotationSpeedY") * input.y;
    // Clamped in degrees with down positive: a minimum of -30 stops the view at 30 degrees up.
    angles.SetPitch(Clamp(angles.Pitch(), config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax")));
}

void FollowCameraMode::UpdateDistance() {
    cameraTarget = Lerp(targetPos + GetOffsetPos(), RetreatPoint(), 1 - currCollisionTargetDist);
}

void FollowCameraMode::UpdateSnap(float pitch) {
    activateTimeout -= Time::Delta();
    if (activateTimeout <= 0) return;
    angles.SetPitch(pitch);
    if (Target) {
        angles.rotX = TargetHeading();
    } else {
        // A target found here gives its heading from the next call on.
        Target = FallbackTarget();
    }
}

void FollowCameraMode::CountDownToAutoReset(float delay) {
    // With a delay of 2 the timer stays at 2 until a tenth of a second after the last turn, then
    // runs down, and on below zero. It relies on `RotateCamera` having updated the time since the
    // last input.
    resetTimeout = rotationInputTimeout < RecentInputSeconds ? delay : resetTimeout - Time::Delta();
}

float FollowCameraMode::TargetHeading() const {
    return ViewAngles::Of(Target->Forward()).rotX;
}

}  // namespace game
