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
/// The share of the width of the picture, at each side, that a front beside him may fill nearer than he is, and the
/// most that it may fill with the camera at its nearest: past that, he brushes it.
constexpr float OuterSide = 0.25f;
constexpr float MostOuterSide = 1 / 3.f;
/// The height in the picture, from its middle (0) to its top (1), up to which that front must reach to be one: lower,
/// it is a shelter's glass, a car or a low wall, past which the camera sees over.
constexpr float FrontReachesUp = 0.8f;
/// A front that the view is turned into by more than about 40 degrees is one that he faces rather than one that he
/// walks along, where it runs on past him: the sine of that. Brought in, the camera would show his head against the
/// shop window. One that ends before him is the side of a block whose corner he has come round.
constexpr float WalkedAlong = 0.64f;
/// Metres ahead of his head, along the view, within which the front that he faces stands.
constexpr float FacedWithin = 3;
/// That side of a block runs in from the edge of the picture towards its middle, turned to the middle by more than
/// about 20 degrees: the sine of that. One square across the view, as the back of a block behind him, stands before
/// the camera rather than beside it.
constexpr float TurnedToTheMiddle = 0.34f;
/// Metres from the look point that the camera comes in to at the nearest to keep a front to the side: nearer, less
/// than half of him is in the picture.
constexpr float LeastRoomBeforeAFace = 1.65f;
/// Halvings of the way in the searches for the look point and the distance that keep a front to the side.
constexpr int SideSteps = 5;

/// Halves the way between a value that fits and one that does not that many times, and gives the last that fitted.
template <typename Fits>
float LastThatFits(float fits, float fails, int steps, const Fits& fitsAt) {
    for (int step = 0; step < steps; ++step) {
        const float between = (fits + fails) / 2;
        (fitsAt(between) ? fits : fails) = between;
    }
    return fits;
}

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
                float room = atHead;
                const float free = LastThatFits(0, clearance.CollisionTarget, LookPointSteps, [&](float share) {
                    const float there = roomAt(share);
                    if (there < atHead - HeadRoomSpared) return false;
                    room = there;
                    return true;
                });
                const Vec3 lookPoint = Lerp(targetHead, cameraTarget, free);
                const Vec3 given = Lerp(targetHead, cameraTarget, clearance.CollisionTarget) - lookPoint;
                const bool isInHisHead = clearance.CollisionDistance < InHisHead;
                if (isInHisHead || targetCollision.IsBesideTheCamera(lookPoint - dir * room, Flat(given))) {
                    clearance.CollisionTarget = free;
                    clearance.CollisionDistance = room;
                }
            }
        }
        if (overShoulder) KeepTheSidesOpen(clearance, cameraTarget, targetHead, dir, distance, roomAt);
        clearance.CollisionDistance =
            std::max(clearance.CollisionDistance, std::min(config->GetFloat("MinDistance"), distance));
    }
    return clearance;
}

void CameraCollision::KeepTheSidesOpen(Clearance& clearance, Vec3 cameraTarget, Vec3 targetHead, Vec3 dir,
                                       float distance, const std::function<float(float)>& roomAt) {
    const Quat view = LookRotation(dir);
    const float tanY = std::tan(ViewCamera->FieldOfView * DegToRad / 2), tanX = tanY * ViewCamera->Aspect();
    const Vec3 right = view * Axis::Right, up = view * Axis::Up, ahead = Normalized(Flat(dir));
    // The ray through the picture at that point, from the left edge (-1) to the right (1), from the bottom (-1) to the
    // top (1), with a length of 1 along the view.
    const auto through = [&](float x, float y) { return dir + right * (x * tanX) + up * (y * tanY); };
    // The camera follows the look point only that share of the way in to the head that it has come in.
    const auto cameraAt = [&](float share, float room) {
        const float followed = std::min(share, room / distance);
        return Lerp(targetHead, cameraTarget, followed) - dir * room;
    };
    // Nearer than he is: the look point trails him as he walks, and he stands deeper in the picture than it does.
    const auto faceAt = [&](Vec3 camera, float x, float y) {
        return targetCollision.FaceAcross(camera, through(x, y), dir, Dot(targetHead - camera, dir));
    };
    const auto isOpen = [&](float side, float share, float room, float outer = OuterSide) {
        return !faceAt(cameraAt(share, room), side * (1 - 2 * outer), 0);
    };
    for (const float side : {1.f, -1.f}) {
        const Vec3 camera = cameraAt(clearance.CollisionTarget, clearance.CollisionDistance);
        // A front: one face that fills that side of the picture from its edge to within the outer part of it, and
        // from the middle of its height up to near its top, nearer than he is.
        const float inner = side * (1 - 2 * OuterSide);
        const auto edge = faceAt(camera, side, 0), low = faceAt(camera, inner, 0);
        const auto high = faceAt(camera, inner, FrontReachesUp);
        constexpr float SameFace = 0.95f;
        if (!edge || !low || !high || Dot(edge->second, low->second) < SameFace ||
            Dot(edge->second, high->second) < SameFace)
            continue;
        if (std::abs(Dot(edge->second, ahead)) > WalkedAlong) {
            if (-side * Dot(edge->second, right) < TurnedToTheMiddle) continue;
            const auto faced = targetCollision.FaceAcross(targetHead, dir, dir, FacedWithin);
            if (faced && Dot(edge->second, faced->second) >= SameFace) continue;
        }
        // Over the shoulder on that side, the look point comes in towards his head, no further than it must.
        Clearance kept = clearance;
        if (Dot(cameraTarget - targetHead, right) * side > 0 &&
            !isOpen(side, kept.CollisionTarget, kept.CollisionDistance)) {
            const float open = LastThatFits(0, kept.CollisionTarget, SideSteps, [&](float share) {
                return isOpen(side, share, std::min(clearance.CollisionDistance, roomAt(share)));
            });
            kept = {open, std::min(clearance.CollisionDistance, roomAt(open))};
        }
        // Then the camera comes in towards him, no further than it must. Where even at its nearest the front would
        // reach in past the outer third of the picture, he brushes it, and the camera stays out: nearer, it would
        // show no more of him than his head, and the front all round it.
        const float far = kept.CollisionDistance, least = std::min(LeastRoomBeforeAFace, far);
        if (!isOpen(side, kept.CollisionTarget, far)) {
            if (!isOpen(side, kept.CollisionTarget, least, MostOuterSide)) continue;
            kept.CollisionDistance = LastThatFits(
                least, far, SideSteps, [&](float there) { return isOpen(side, kept.CollisionTarget, there); });
        }
        clearance = kept;
    }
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
