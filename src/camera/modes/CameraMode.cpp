/*
 * Holds what the camera modes build on: finding the shared camera, input and collision, switching
 * the projection, and turning a look point, a direction and a distance into a camera pose. `Init`
 * fetches the shared objects, and most of the other methods rely on them, so it has to run first.
 * A mode then keeps `cameraTarget` and `targetDistance` up to date, and `PlaceCamera` derives the
 * pose from the two.
 */
#include "camera/modes/CameraMode.h"

#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/config/Config.h"
#include "camera/input/InputManager.h"
#include "core/math/Interpolation.h"
#include "core/math/Math.h"
#include "engine/Engine.h"
#include "engine/input/Devices.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace game {
namespace {

constexpr float CrouchedHeadOffset = 1.2f;  ///< metres
constexpr float FullSizeDummyDistance = 70;
constexpr Color DummyColor{1, 0, 1, 1};

}  // namespace

CameraMode::ViewAngles CameraMode::ViewAngles::Of(Vec3 direction) {
    ViewAngles angles;
    Math::ToSpherical(direction, angles.rotX, angles.rotY);
    return angles;
}

Vec3 CameraMode::ViewAngles::Direction() const {
    Vec3 direction;
    Math::ToCartesian(rotX, rotY, direction);
    return direction;
}

void CameraMode::Init() {
    const auto manager = CameraManager::Instance();
    ViewCamera = manager->ViewCamera;
    InputManager = game::InputManager::Instance();
    collision = CameraCollision::Instance();
    if (!Target) Target = manager->CameraTarget;
    if (Target) {
        // Without a target the look point and distance keep their earlier values.
        cameraTarget = Target->Position();
        targetDistance = Distance(View().Position(), cameraTarget);
    }
}

void CameraMode::InitWithConfig() {
    // The qualified name matters: a virtual call would reach an override that itself calls
    // `InitWithConfig`, and recurse without end.
    CameraMode::Init();
    View().LookAt(cameraTarget);
    config = Object().Find<Config>();
}

void CameraMode::SetCameraConfigMode(std::string_view modeName) {
    if (config) config->SetCameraMode(modeName);
}

void CameraMode::GameUpdate() {
    if (App::IsDeveloper() && Keys::WentDown(Key::O)) EnableOrthoCamera(!IsOrthoCamera());
    UpdateTargetDummy();
    if (!config) return;
    config->Blend();
    // A configuration that sets this value wins over the developer's key in the same frame.
    if (config->IsBool("Orthographic")) EnableOrthoCamera(config->GetBool("Orthographic"));
}

SceneObject& CameraMode::View() const {
    return ViewCamera->Object();
}

Vec3 CameraMode::GetTargetHeadPos() const {
    const bool crouching = InputManager->GetInput(InputType::Crouch, false);
    // Reads the input manager and the collision unchecked, so it needs `Init` first; the upright
    // variant can do without either.
    const float height = crouching ? CrouchedHeadOffset : collision->GetHeadOffset();
    return (Target ? Target->Position() : cameraTarget) + Axis::Up * height;
}

Vec3 CameraMode::GetTargetUprightHeadPos() const {
    const float height = collision ? collision->GetHeadOffset() : 0;
    return (Target ? Target->Position() : cameraTarget) + Axis::Up * height;
}

void CameraMode::EnableCollision(bool status) {
    if (collision) collision->Enable(status);
}

void CameraMode::EnableOrthoCamera(bool status) {
    // The configuration may ask for the same state every frame; returning here keeps the size from
    // being worked out anew each time.
    if (status == IsOrthoCamera()) return;
    ViewCamera->Orthographic = status;
    if (status) ViewCamera->OrthographicSize = Distance(View().Position(), cameraTarget) / 2;
}

bool CameraMode::IsOrthoCamera() const {
    return ViewCamera->Orthographic;
}

float CameraMode::GetZoomFactor() const {
    const float size = IsOrthoCamera() ? ViewCamera->OrthographicSize : Distance(View().Position(), cameraTarget);
    // The two branches meet at 1. Above it the logarithm damps the growth: a size of 10 gives
    // about 3.0, and 100 about 17.8. Below 1 the logarithm would go negative and could bring the
    // divisor to zero.
    return size > 1 ? size / (std::log(size) + 1) : size;
}

void CameraMode::CreateTargetDummy() {
    targetDummy = Object().AddChild("TargetDummy");
    AddMesh(*targetDummy, Primitives::Sphere(), {Materials::Lit(DummyColor)});
    targetDummy->SetOn(ShowTargetDummy);
}

void CameraMode::UpdateTargetDummy() {
    if (!targetDummy) return;
    targetDummy->SetOn(ShowTargetDummy);
    const float distance = Distance(View().Position(), targetDummy->Position());
    // The marker shrinks as the camera nears, so it does not fill the view: at 35 metres it has
    // half its size, from 70 on its full size.
    targetDummy->SetLocalScale(Vec3(Clamp01(distance / FullSizeDummyDistance)));
    targetDummy->SetPosition(cameraTarget);
}

void CameraMode::UpdateFOV() {
    ViewCamera->FieldOfView = config->GetFloat("FOV");
}

Vec3 CameraMode::TargetOffset() const {
    return config->IsVector3("TargetOffset") ? config->GetVector3("TargetOffset") : Vec3();
}

Vec3 CameraMode::LevelOffset(Vec3 offset) const {
    return Math::VectorXZ(View().Right()) * offset.x + Axis::Up * offset.y +
           Math::VectorXZ(View().Forward()) * offset.z;
}

void CameraMode::ApproachDistance(float allowed) {
    // The share is taken per call, not per second, so this belongs in the fixed physics step. With
    // a share of 0.5, a distance of 10 and 4 allowed, it goes to 7, then 5.5. Coming in and going
    // back out have speeds of their own.
    const float share = targetDistance > allowed ? collision->GetClipSpeed() : collision->GetReturnSpeed();
    targetDistance = Interpolation::Lerp(targetDistance, allowed, share);
}

void CameraMode::PlaceCamera(Vec3 direction) {
    // `direction` must have unit length, or the camera would not stand at `targetDistance`.
    View().SetPose(cameraTarget - direction * targetDistance, LookRotation(direction));
    ViewCamera->Follows = Target;
}

}  // namespace game
