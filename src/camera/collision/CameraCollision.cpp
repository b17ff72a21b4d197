#include "camera/collision/CameraCollision.h"

#include "camera/CameraManager.h"
#include "camera/config/GameConfigs.h"
#include "engine/render/Camera.h"

namespace game {
namespace {

/// Metres more room behind the head than behind the look point for the look point to come in towards the head.
constexpr float HeadRoomWorthMoving = 0.5f;
/// Metres of that room that the look point may give up to stay further out over his shoulder.
constexpr float HeadRoomSpared = 0.1f;
/// Metres behind the look point over his shoulder within which the camera shows no more of him than his hair.
constexpr float InHisHead = 1;
/// Halvings of the way between the head and the look point in the search for the furthest one out that has room.
constexpr int LookPointSteps = 5;

}  // namespace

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
                                                             float distance, bool overShoulder) {
    const Clearance clearance = Measure(cameraTarget, targetHead, dir, distance, overShoulder);
    ControllCameraNearClipPlanes(clearance.CollisionDistance);
    return clearance;
}

CameraCollision::Clearance CameraCollision::MeasureRoom(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance) {
    struct Unfaded {
        CameraCollision& collision;
        explicit Unfaded(CameraCollision& collision) : collision(collision) { collision.SetFading(false); }
        ~Unfaded() { collision.SetFading(true); }
    } unfaded(*this);
    return Measure(cameraTarget, targetHead, dir, distance, false);
}

void CameraCollision::SetFading(bool fades) {
    for (ViewCollision* algorithm :
         {static_cast<ViewCollision*>(&simpleCollision), static_cast<ViewCollision*>(&sphericalCollision),
          static_cast<ViewCollision*>(&volumetricCollision)})
        algorithm->Fades = fades;
    targetCollision.Fades = fades;
}

CameraCollision::Clearance CameraCollision::Measure(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance,
                                                    bool overShoulder) {
    Clearance clearance{1, distance};
    if (Enabled) {
        ViewCollision* selected = GetCollisionAlgorithm(config->GetSelection("CollisionAlgorithm"));
        ViewCollision& algorithm = selected ? *selected : simpleCollision;
        // The room behind the look point that lies that share of the way from the head to the wanted one.
        const auto roomAt = [&](float share) {
            const Vec3 lookPoint = Lerp(targetHead, cameraTarget, share);
            const float free = algorithm.Process(lookPoint, dir, distance);
            return free - targetCollision.KeepSightOfTarget(targetHead, lookPoint, dir, free);
        };
        clearance.CollisionTarget = targetCollision.CalculateTarget(targetHead, cameraTarget);
        clearance.CollisionDistance = roomAt(clearance.CollisionTarget);
        // Just past the end of a wall that he brushes, the look point over his shoulder is out in the line of its
        // face, so that a camera behind it would stand in the wall: with room behind his head, the look point comes
        // in towards the head, no further than the camera then needs, instead of the camera coming in to it. Only
        // where the wall then runs on beside the camera: a post or a box that ends between them would stand beside
        // the view, close, and fill it, and there the camera comes in before it as it would, unless that is in his
        // head: round a block's corner on a curve, the look point trails him with the corner just behind it.
        if (overShoulder && clearance.CollisionDistance < distance) {
            const float atHead = roomAt(0);
            if (atHead > clearance.CollisionDistance + HeadRoomWorthMoving) {
                float free = 0, blocked = clearance.CollisionTarget, room = atHead;
                for (int step = 0; step < LookPointSteps; ++step) {
                    const float share = (free + blocked) / 2;
                    const float there = roomAt(share);
                    if (there < atHead - HeadRoomSpared) {
                        blocked = share;
                    } else {
                        free = share;
                        room = there;
                    }
                }
                const Vec3 lookPoint = Lerp(targetHead, cameraTarget, free);
                const Vec3 given = Lerp(targetHead, cameraTarget, clearance.CollisionTarget) - lookPoint;
                const bool isInHisHead = clearance.CollisionDistance < InHisHead;
                if (isInHisHead || targetCollision.IsBesideTheCamera(lookPoint - dir * room, Flat(given))) {
                    clearance.CollisionTarget = free;
                    clearance.CollisionDistance = room;
                }
            }
        }
        clearance.CollisionDistance =
            std::max(clearance.CollisionDistance, std::min(config->GetFloat("MinDistance"), distance));
    }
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
