/*
 * Moves the camera for four modes: circling a look point, turning on the spot towards a point,
 * looking through the target's eyes, and flying. `OnActivate` starts from the target or from the
 * present view, and `PostUpdate` then advances the mode by one frame from input and config. The
 * orbit derives its position from rotation, look point and distance, so these must be settled
 * before `PlaceBehindLookPoint`. A target may be set before there is a config; it is then just
 * stored, and `OnActivate` picks it up.
 */
#include "camera/kit/modes/FreeCameraModes.h"

#include "camera/CameraManager.h"
#include "camera/config/Config.h"
#include "camera/input/CursorLocking.h"
#include "core/math/Interpolation.h"
#include "core/util/Debug.h"
#include "engine/input/VirtualInput.h"
#include "engine/render/Camera.h"

namespace game::kit {

// OrbitCameraMode

void OrbitCameraMode::OnActivate() {
    interpolateTime = -1;
    blendTimeout = CameraManager::Instance()->TransitionTimeMax();
    FaceTarget();
    // Even a zero turn is of use here: it applies the pitch limits and puts the camera at its
    // distance. `FaceTarget` must come first, as a drag still marked as under way would make
    // `RotateCamera` return at once.
    RotateCamera(Target ? Vec2(1) : Vec2());
}

void OrbitCameraMode::SetCameraTarget(Ref<SceneObject> target) {
    constexpr float GlideSeconds = 0.1f;
    Target = target;
    if (!target || !config) return;
    // `FaceTarget` sets both ends of the glide to the same point, so this glide moves nothing. Its
    // effect is that `PostUpdate` reads no input for that time.
    interpolateTime = GlideSeconds;
    FaceTarget();
    RotateCamera({});
}

void OrbitCameraMode::FaceTarget() {
    // Without a target the point straight ahead is adopted, so the camera keeps its direction and
    // gets a distance to circle at.
    cameraTarget = newTarget = Target ? Target->Position() : PointSeen(ViewRay());
    View().LookAt(cameraTarget);
    MeasureDistance();
    ownRotation = View().Rotation();
    panValid = false;
}

void OrbitCameraMode::PostUpdate() {
    constexpr float GlideRate = 10;  // per second
    if (disableInput) return;
    if (blendTimeout > 0) View().SetRotation(ownRotation);
    blendTimeout -= Time::Delta();

    // Taken before the countdown, so the frame in which the glide runs out still reads no input.
    const bool isGliding = interpolateTime >= 0;
    if (isGliding) {
        interpolateTime -= Time::Delta();
        // Covers a share of what is left: a sixth in a frame of 1/60 s. After half a second less
        // than 1% remains.
        cameraTarget = Lerp(cameraTarget, newTarget, GlideRate * Time::Delta());
    }
    PlaceBehindLookPoint();
    UpdateFOV();
    if (!isGliding) ReadInput();
}

void OrbitCameraMode::ReadInput() {
    constexpr float KeyPanStep = 0.1f;
    if (const auto pointer = Written<Vec2>(InputType::Pan)) {
        PanCamera(*pointer);
    } else {
        // The drag ends with the pointer's pan, whether a stick moves or not: else turning would stay blocked.
        panValid = false;
        if (const auto move = Written<Vec2>(InputType::Move)) PanCameraDelta(*move * KeyPanStep);
    }
    if (const auto zoom = Written<float>(InputType::Zoom); zoom && !config->GetBool("DisableZoom")) ZoomBy(*zoom);
    if (const auto turn = Written<Vec2>(InputType::Rotate)) RotateCamera(*turn);
    if (InputManager->GetInput(InputType::Reset, false)) ResetCamera(Mouse::Position());
}

// The first frame of a drag has no earlier pointer to compare with and just stores it. Later, 20
// pixels to the left give 20 * 0.01 = 0.2 to the right, so the scene follows the pointer. With
// panning disabled `panValid` stays unset, as it would block turning.
void OrbitCameraMode::PanCamera(Vec2 pointer) {
    constexpr float PanPerPixel = 0.01f;
    if (config->GetBool("DisablePan")) return;
    if (std::exchange(panValid, true)) PanCameraDelta((lastPanPosition - pointer) * PanPerPixel);
    lastPanPosition = pointer;
}

// The limits hold the camera, not the look point. The look point then moves by the clamped step,
// which keeps direction and distance: from x = 9 to 12 with a limit of 10, both move by 1.
void OrbitCameraMode::PanCameraDelta(Vec2 delta) {
    if (delta == Vec2() || config->GetBool("DisablePan")) return;
    const Vec3 from = View().Position();
    Vec3 to = from + View().TransformDirection(Vec3(delta, 0)) * config->GetFloat("PanSpeed") * GetZoomFactor();
    if (config->GetBool("DragLimits")) {
        int axis = 0;
        for (const char* key : {"DragLimitX", "DragLimitY", "DragLimitZ"}) {
            const Vec2 limits = config->GetVector2(key);
            to[axis] = Clamp(to[axis], limits.x, limits.y);
            ++axis;
        }
    }
    View().SetPosition(to);
    cameraTarget += to - from;
}

void OrbitCameraMode::RotateCamera(Vec2 input) {
    if (panValid || config->GetBool("DisableRotation")) return;
    const Vec3 tilted = AngleAxis(-input.y * config->GetFloat("RotationSpeedY"), View().Right()) * View().Forward();
    ViewAngles angles = ViewAngles::Of(tilted);

    // A limit at the end of its range is no limit.
    const float highest = config->GetFloat("RotationYMax"), lowest = config->GetFloat("RotationYMin");
    // The pitch is added up as a number, since a direction tilted past the vertical reads as a
    // smaller pitch with the heading reversed. With "RotationYMax" at 80, a pitch of 78 and an
    // input of y = -1 at speed 5 give 83, so the old heading is taken with a pitch of 80.
    const float pitch = ViewAngles::Of(View().Forward()).Pitch() - input.y * config->GetFloat("RotationSpeedY");
    const bool isTooHigh = highest < config->GetFloatMax("RotationYMax") && pitch > highest;
    const bool isTooLow = lowest > config->GetFloatMin("RotationYMin") && pitch < lowest;
    if (isTooHigh || isTooLow) {
        angles = ViewAngles::Of(View().Forward());
        angles.SetPitch(isTooHigh ? highest : lowest);
    }
    // Comes after the limits, so the camera can still turn sideways when its pitch is stopped.
    angles.rotX += input.x * config->GetFloat("RotationSpeedX") * DegToRad;
    View().SetForward(angles.Direction());
    PlaceBehindLookPoint();
}

// Sets the goal and the time; `PostUpdate` does the moving. The distance stays, so the camera
// travels along with its look point.
void OrbitCameraMode::ResetCamera(Vec2 pointer) {
    newTarget = PointSeen(ViewCamera->ScreenPointToRay(pointer));
    interpolateTime = config->GetFloat("TargetInterpolation");
}

void OrbitCameraMode::PlaceBehindLookPoint() {
    View().SetPosition(cameraTarget - View().Forward() * targetDistance);
    // Kept for the next `PostUpdate`, which restores it while a blend may have turned the camera
    // in between.
    ownRotation = View().Rotation();
}

// LookAtCameraMode

void LookAtCameraMode::Init() {
    InitWithConfig();
    targetTimeout = -1;
}

void LookAtCameraMode::OnActivate() {
    cameraTarget = PointSeen(ViewRay());
    MeasureDistance();
}

void LookAtCameraMode::LookAt(Vec3 point, float timeout) {
    LookAt(View().Position(), point, timeout);
}

// Stores both ends of the turn, as points and as rotations, since the config decides later which
// pair is used. A timeout of 0 is not negative, so `PostUpdate` still handles the request for one
// frame, with a progress of 1.
void LookAtCameraMode::LookAt(Vec3 from, Vec3 point, float timeout) {
    oldTarget = cameraTarget;
    oldRot = View().Rotation();
    newTarget = point;
    newRot = LookRotation(point - from);
    targetTimeoutMax = targetTimeout = std::max(timeout, 0.f);
}

void LookAtCameraMode::FixedStepUpdate() {
    constexpr float RequestSeconds = 0.1f;
    // Renews the request before its time is up. Each renewal takes the present look point as its
    // start, so the small shares that `PostUpdate` covers add up to a pursuit.
    if (Target) LookAt(Target->Position() + Axis::Up, RequestSeconds);
}

void LookAtCameraMode::PostUpdate() {
    constexpr float FollowRate = 2;  // per second
    UpdateFOV();
    if (targetTimeout < 0) return;
    targetTimeout -= Time::Delta();
    if (config->GetBool("InterpolateTarget")) {
        cameraTarget = Lerp(oldTarget, newTarget, FollowRate * Time::Delta());
        View().LookAt(cameraTarget);
    } else {
        const float progress = targetTimeoutMax > 0 ? Clamp01(1 - targetTimeout / targetTimeoutMax) : 1;
        const Quat goal = Slerp(oldRot, newRot, Interpolation::LerpS(0.f, 1.f, progress));
        View().SetRotation(Slerp(View().Rotation(), goal, Time::Delta()));
    }
    // Last on purpose: a callback may call `LookAt` to chain the next request, and nothing here
    // overwrites it. The negative time stops a second call for the same request.
    if (targetTimeout < 0) finishedCallback();
}

// FPSCameraMode

void FPSCameraMode::OnActivate() {
    constexpr float ActivationSeconds = 1;
    activateTimeout = ActivationSeconds;
    SetCameraTarget(Target);
}

void FPSCameraMode::SetCameraTarget(Ref<SceneObject> target) {
    // Must run before `Target` changes, as `HideTarget` acts on the present one; the old target
    // would otherwise stay hidden.
    HideTarget(false);
    Target = target;
    if (!target || !config) return;
    angles = ViewAngles::Of(target->Forward());
    PlaceAtEyes();
}

void FPSCameraMode::Reset() {
    constexpr float ResetSeconds = 0.1f;
    // A reset follows every activation, which holds the target's heading for longer.
    activateTimeout = std::max(activateTimeout, ResetSeconds);
}

void FPSCameraMode::PostUpdate() {
    if (disableInput || !Target) return;
    if (activateTimeout <= 0) HideTarget(config->GetBool("HideTarget"));
    UpdateFOV();
    if (const auto turn = Written<Vec2>(InputType::Rotate)) RotateCamera(*turn);
    activateTimeout -= Time::Delta();
    // Replaces what the input has just turned, so turning has no lasting effect until the hold is
    // over.
    if (activateTimeout > 0) angles = ViewAngles::Of(Target->Forward());
    PlaceAtEyes();
}

void FPSCameraMode::RotateCamera(Vec2 input) {
    angles = Turned(input);
    angles.SetPitch(Clamp(angles.Pitch(), config->GetFloat("RotationYMin"), config->GetFloat("RotationYMax")));
}

void FPSCameraMode::HideTarget(bool hide) {
    // Touches the object on a change alone, so `PostUpdate` can ask for the same state in each
    // frame.
    if (std::exchange(targetHide, hide) != hide) Debug::SetVisible(Target, !hide, true);
}

void FPSCameraMode::PlaceAtEyes() {
    cameraTarget = Target->Position() + TargetOffset();
    targetDistance = 0;
    PlaceCamera(angles.Direction());
}

// DebugCameraMode

void DebugCameraMode::PostUpdate() {
    constexpr float FullSpeed = 10;  // m/s
    UpdateFOV();
    if (CursorLocking::IsLocked) angles = Turned({VirtualInput::Axis("Mouse X"), VirtualInput::Axis("Mouse Y")});
    // Opposite keys cancel out. The vector is normalized below, so two keys at once are no faster
    // than one; at a "MoveSpeed" of 0.5 that is 0.5 * 10 = 5 m/s.
    const Vec3 keys(Keys::IsHeld(Key::D) - Keys::IsHeld(Key::A), 0, Keys::IsHeld(Key::W) - Keys::IsHeld(Key::S));
    const float step = config->GetFloat("MoveSpeed") * FullSpeed * Time::Delta();
    View().Translate(View().TransformDirection(Normalized(keys)) * step);
    View().SetForward(angles.Direction());
}

}  // namespace game::kit
