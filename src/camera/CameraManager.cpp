#include "camera/CameraManager.h"

#include "camera/effects/EffectManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "core/math/Math.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr Vec3 PointBounds{0.1f};
constexpr float FovSmoothTime = 0.05f;  ///< seconds, however slow the rest of the blend
constexpr float BlendTolerance = 0.001f;
constexpr float ManualUpdatePeriod = Time::Step / 5;
constexpr float FastestTarget = 100;     ///< m/s, more than anything the camera follows can go
constexpr float StillTolerance = 0.01f;  ///< metres that a target may seem to move while the world is paused
/// Metres that the camera keeps from the water's surface beyond the reach of its near plane's corners, which would
/// otherwise cut through it and show the water's underside, or what is under it untinted, in a band of the picture.
constexpr float WaterClearance = 0.1f;
/// A target whose head is this far under the surface has sunk: a swimmer's is at the top, and a rider's or a car's
/// that has gone down this far is hidden from over the water.
constexpr float SunkDepth = 0.25f;
/// Metres that the camera, brought down under the water, keeps over the bed or whatever else is under it.
constexpr float SunkClearance = 0.25f;
constexpr float WaterSearchHeight = 100;  ///< metres above a point from which its water is looked for

/// The height of the water's surface over or under a point, if it is over water.
std::optional<float> WaterSurfaceAt(Vec3 point) {
    const Vec3 from = point + Axis::Up * WaterSearchHeight;
    const auto hit = Physics::Raycast(from, Axis::Down, 2 * WaterSearchHeight, MaskOf({Layer::Water}));
    if (!hit) return std::nullopt;
    return hit->Point.y;
}

}  // namespace

void CameraManager::OnCreate() {
    if (!CameraTarget) {
        Log::Warning("Empty CameraTarget! Creating dummy one...");
        CameraTarget = SceneObject::Create("DummyTarget");
    }
    instance = this;
    if (!ViewCamera) ViewCamera = Object().Find<Camera>();
    if (!ViewCamera) ViewCamera = Camera::Main();

    const std::vector<SceneObject*> siblings = Object().Parent()->Children();
    for (SceneObject* sibling : siblings) {
        if (const auto mode = sibling->Find<CameraMode>()) RegisterMode(*mode);
    }
    ResetCameraMode();
}

void CameraManager::OnFrame() {
    if (!currMode) return;
    InputManager::Instance()->GameUpdate();
    currMode->GameUpdate();
}

void CameraManager::OnPhysicsStep() {
    if (!currMode) return;
    FollowTargetJump();
    currMode->FixedStepUpdate();
}

void CameraManager::OnLateFrame() {
    // Blend and effects build on the pose that the mode has just made, so a pause holds all three: with the mode
    // still, a blend would meet its own last pose and end at once (the camera then jumps after the pause), and the
    // effects, which move the camera by so much each frame, would add up frame after frame.
    if (!currMode) return;
    FollowTargetJump();
    if (Time::Delta() <= 0) {
        currMode->PausedUpdate();
        return;
    }
    currMode->PostUpdate();
    if (transition) {
        transition = oldModeTransform.Interpolate(*ViewCamera, TransitionSpeed(), TransitionTimeMax());
        if (!transition) finishedCallbak();
    }
    KeepOffTheWaterline();
    if (const auto effects = EffectManager::Instance()) effects->PostUpdate();
}

void CameraManager::KeepOffTheWaterline() {
    SceneObject& view = ViewCamera->Object();
    const Vec3 camera = view.Position();
    const std::optional<float> surface = WaterSurfaceAt(camera);
    if (!surface) return;
    const float halfHeight = std::tan(ViewCamera->FieldOfView * DegToRad / 2);
    const float corner = ViewCamera->NearClip * Length(Vec3(halfHeight * ViewCamera->Aspect(), halfHeight, 1));
    const float clearance = corner + WaterClearance;
    const Ref<SceneObject> target = currMode->Target;
    const Vec3 base = target ? target->Position() : camera;
    const Vec3 head = currMode->GetTargetUprightHeadPos();
    const std::optional<float> targetsSurface = target ? WaterSurfaceAt(base) : std::nullopt;
    const bool hasSunk = targetsSurface && head.y < *targetsSurface - SunkDepth;
    if (!hasSunk) {
        // Whichever side of the surface the mode put it on, as when the player turns it down under the water.
        if (std::abs(camera.y - *surface) < clearance)
            view.SetPosition(WithY(camera, *surface + (camera.y < *surface ? -clearance : clearance)));
        return;
    }
    const float below = *surface - clearance;
    if (camera.y <= below) return;
    // Brought straight down from where the mode found room for it, short of the bed or whatever else is under it, and
    // turned back to what it looked at.
    const Vec3 looked = camera + view.Forward() * Distance(camera, head);
    Vec3 placed = WithY(camera, below);
    constexpr LayerMask Solid = Physics::DefaultMask & ~MaskOf({Layer::Water});
    if (const auto hit = Physics::Linecast(camera, placed, Solid, Triggers::Ignore))
        placed = hit->Point + Axis::Up * SunkClearance;
    view.SetPosition(placed);
    if (Distance(looked, placed) > SunkClearance) view.LookAt(looked);
}

void CameraManager::FollowTargetJump() {
    const Ref<SceneObject> target = currMode->Target;
    if (!target) {
        followedTarget = {};
        return;
    }
    const Vec3 position = target->Position();
    const Vec3 shift = position - followedPosition;
    // Since the last look it had this frame or step and what was left of the step before. Paused, nothing the camera
    // follows moves, so any way it went was a jump.
    const float reach = Time::Delta() > 0 ? FastestTarget * (Time::Delta() + Time::Step) : StillTolerance;
    if (target == followedTarget && Length(shift) > reach && currMode->FollowTargetJump(shift)) {
        CameraObject().SetPosition(CameraObject().Position() + shift);
        if (transition) oldModeTransform.pos += shift;
    }
    followedTarget = target;
    followedPosition = position;
}

Routine CameraManager::ManualUpdate() {
    while (true) {
        OnPhysicsStep();
        co_await RealSeconds(ManualUpdatePeriod);
    }
}

SceneObject& CameraManager::CameraObject() const {
    return ViewCamera->Object();
}

void CameraManager::SetCameraStatus(bool status) {
    CameraObject().SetOn(status);
}

bool CameraManager::IsInCameraFrustrum(Vec3 point) const {
    return ViewCamera->Sees(Bounds::Around(point, PointBounds));
}

void CameraManager::SetCameraTarget(Ref<SceneObject> target) {
    CameraTarget = target;
    if (currMode) currMode->SetCameraTarget(target);
}

Ref<CameraMode> CameraManager::SetMode(Ref<CameraMode> cameraMode, bool fastTranslation) {
    if (cameraMode == currMode) return currMode;
    FastTranslation = fastTranslation;
    if (currMode) {
        currMode->OnDeactivate();
        currMode->Object().SetOn(false);
        oldModeTransform = {CameraObject().Position(), CameraObject().Rotation(), ViewCamera->FieldOfView};
        transition = true;
        ViewCamera->Follows = nullptr;
    }

    currMode = cameraMode;
    if (!cameraMode) return nullptr;
    cameraMode->SetCameraTarget(CameraTarget);
    cameraMode->Init();
    cameraMode->Object().SetOn(true);
    cameraMode->OnActivate();
    cameraMode->Reset();
    // The new mode starts from where the target is now.
    followedTarget = cameraMode->Target;
    if (followedTarget) followedPosition = followedTarget->Position();
    return cameraMode;
}

Ref<CameraMode> CameraManager::SetMode(Modes::Type modeType, bool fastTranslation) {
    return SetMode(GetCameraModeByType(modeType), fastTranslation);
}

Ref<CameraMode> CameraManager::GetCameraModeByType(Modes::Type modeType) const {
    const auto found = cameraModes.find(modeType);
    if (found == cameraModes.end()) {
        throw std::out_of_range(
            fmt::format("Camera Manager not contains moode for '{}' mode type.", EnumName(modeType)));
    }
    return found->second;
}

void CameraManager::RegisterMode(CameraMode& cameraMode) {
    if (!cameraModes.emplace(cameraMode.Type(), cameraMode).second) {
        throw std::invalid_argument(fmt::format("There are two '{}' camera modes", EnumName(cameraMode.Type())));
    }
    cameraMode.Object().SetOn(false);
}

void CameraManager::SetDefaultConfiguration(Modes::Type cameraMode, std::string configuration) {
    GetCameraModeByType(cameraMode)->DefaultConfiguration = std::move(configuration);
}

bool CameraManager::CameraTransform::Interpolate(Camera& cam, float speed, float timeMax) {
    SceneObject& view = cam.Object();
    const float delta = Time::Delta();
    const float smoothTime = speedRatio * speed;

    pos = SmoothDamp(pos, view.Position(), posVel, smoothTime, delta);
    Vec3 angles = EulerAngles(rot);
    const Vec3 goal = view.EulerAngles();
    for (int axis = 0; axis < 3; ++axis) {
        angles[axis] = SmoothDampAngle(angles[axis], goal[axis], rotVel[axis], smoothTime, delta);
    }
    if (IsFinite(angles)) rot = Euler(angles);
    Math::CorrectRotationUp(rot);
    fov = SmoothDamp(fov, cam.FieldOfView, fovVel, FovSmoothTime, delta);

    const bool finished = LengthSquared(view.Position() - pos) < BlendTolerance &&
                          Angle(view.Rotation(), rot) < BlendTolerance &&
                          std::abs(cam.FieldOfView - fov) < BlendTolerance;
    timeout += delta;
    speedRatio = 1 - Clamp01(timeout / timeMax);
    view.SetPose(pos, rot);
    cam.FieldOfView = fov;
    return !finished;
}

}  // namespace game
