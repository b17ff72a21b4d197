#include "camera/collision/CameraCollision.h"

#include "camera/CameraManager.h"
#include "camera/config/GameConfigs.h"
#include "engine/render/Camera.h"

namespace game {

void CameraCollision::OnCreate() {
    instance = this;
    ViewCamera = CameraManager::Instance()->ViewCamera;
    config = Object().Find<CollisionConfig>();
    targetCollision = TargetCollision(config);
    simpleCollision = SimpleCollision(config);
    sphericalCollision = SphericalCollision(config);
    volumetricCollision = VolumetricCollision(config);
}

void CameraCollision::OnStart() {
    standartNeapClipPlane = config->GetFloat("NearClipPlane");
    ViewCamera->NearClip = cameraNearClipPlanes = standartNeapClipPlane;
}

CameraCollision::Clearance CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir,
                                                             float distance) {
    Clearance clearance{1, distance};
    if (Enabled) {
        clearance.CollisionTarget = targetCollision.CalculateTarget(targetHead, cameraTarget);
        const Vec3 lookPoint = Lerp(targetHead, cameraTarget, clearance.CollisionTarget);
        ViewCollision* algorithm = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm"));
        clearance.CollisionDistance = (algorithm ? algorithm : &simpleCollision)->Process(lookPoint, dir, distance);
        const float inwards =
            targetCollision.KeepSightOfTarget(targetHead, lookPoint, dir, clearance.CollisionDistance);
        clearance.CollisionDistance =
            std::max(clearance.CollisionDistance - inwards, std::min(config->GetFloat("MinDistance"), distance));
    }
    ControllCameraNearClipPlanes(clearance.CollisionDistance);
    return clearance;
}

ViewCollision* CameraCollision::GetCollisionAlgorithm(std::string_view algorithm) {
    if (algorithm == "Simple") return &simpleCollision;
    if (algorithm == "Spherical") return &sphericalCollision;
    if (algorithm == "Volumetric") return &volumetricCollision;
    return nullptr;
}

ViewCollision::CollisionClass CameraCollision::GetCollisionClass(const Collider& coll) const {
    return ViewCollision::GetCollisionClass(coll, *config);
}

void CameraCollision::ControllCameraNearClipPlanes(float collisionDistance) {
    const bool isClose = collisionDistance < DistanceToSwitchNearClipPlanes;
    const float wanted = isClose ? LowDistanceNearClipPlanes : standartNeapClipPlane;
    if (wanted != cameraNearClipPlanes) ViewCamera->NearClip = cameraNearClipPlanes = wanted;
}

void CameraCollision::SetCollisionConfig(std::string_view modeName) {
    config->SetCameraMode(modeName);
}

float CameraCollision::GetRaycastTolerance() const {
    return config->GetFloat("RaycastTolerance");
}

float CameraCollision::GetClipSpeed() const {
    return config->GetFloat("ClipSpeed");
}

float CameraCollision::GetReturnSpeed() const {
    return config->GetFloat("ReturnSpeed");
}

float CameraCollision::GetTargetClipSpeed() const {
    return config->GetFloat("TargetClipSpeed");
}

float CameraCollision::GetReturnTargetSpeed() const {
    return config->GetFloat("ReturnTargetSpeed");
}

float CameraCollision::GetHeadOffset() const {
    return config->GetFloat("HeadOffset");
}

}  // namespace game
