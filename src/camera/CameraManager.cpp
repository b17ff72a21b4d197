#include "camera/CameraManager.h"

#include "camera/effects/EffectManager.h"
#include "camera/input/InputManager.h"
#include "camera/modes/CameraMode.h"
#include "core/math/Math.h"
#include "core/util/EnumNames.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

constexpr Vec3 PointBounds{0.1f};
constexpr float FovSmoothTime = 0.05f;  ///< seconds, however slow the rest of the blend
constexpr float BlendTolerance = 0.001f;
constexpr float ManualUpdatePeriod = Time::Step / 5;
constexpr float FastestTarget = 100;     ///< m/s, more than anything the camera follows can go
constexpr float StillTolerance = 0.01f;  ///< metres that a target may seem to move while the world is paused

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
    if (const auto effects = EffectManager::Instance()) effects->PostUpdate();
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
