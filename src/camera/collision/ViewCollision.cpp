#include "camera/collision/ViewCollision.h"

#include "camera/CameraManager.h"
#include "camera/collision/IgnoreCollision.h"
#include "camera/collision/TransparencyManager.h"
#include "camera/config/Config.h"
#include "camera/modes/CameraMode.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

constexpr float ConeClearance = 0.5f;  ///< metres, on top of the tolerance
/// Metres: the radius of the cast from the head to the camera. Thin, so that it finds the posts that would hide the
/// head and leaves alone the parasols and awnings that the camera passes under.
constexpr float SightRadius = 0.12f;
/// The lines from his shoulders, his middle and his knees are set below a head point this many metres over his feet,
/// a little over his hair. A head point configured lower, at his crown, leaves them at the heights over his feet that
/// they were set at (crouched, they go down with his head by as much as it goes down); a taller one, the car-robot's,
/// keeps them as far below it as they are set.
constexpr float LinesSetBelowHead = 2.15f;
/// The cast from his shoulders is as wide as he is, so that a corner he comes round hides no side of him. It starts
/// this many metres below the head point: beneath what hangs over the pavement, above what hides no more than his legs,
/// and over the roof of a car he stands beside.
constexpr float ShouldersBelowHead = 0.6f;
constexpr float ShouldersRadius = 0.3f;
/// Metres below the head point of the line from his middle, along which what can be seen through fades. People are
/// shorter than he is, and a policeman or a passer-by close beside him, in front of his chest and legs, stands below
/// the lines from his head and shoulders to a camera that looks down at him.
constexpr float MiddleBelowHead = 1.2f;
/// And of the line from his knees: a low wall or a hedge close in front of a camera that looks over it stands below
/// all the others, and would hide him from the knees down.
constexpr float KneesBelowHead = 1.7f;
/// A cast that meets something only with its top, above this share of its radius over its middle, passes under it:
/// the underside of a crown, a roof or an awning over the line of sight hides nothing of him. What the line itself
/// runs into does, and a thin cast along it finds that.
constexpr float OverheadShare = 0.7f;
/// Nor does what it meets below its middle by more than this share of its radius: the top of a car he stands beside,
/// or of a wall, passes beneath the line to his shoulders, and a cast as wide as he is would bring the camera in past
/// it, to his back, to keep his chest in view too. What reaches up into the line the thin cast along it finds.
constexpr float UnderShare = 0.3f;
/// Metres: how much further than the plane of a face that a cast grazes the camera looks for it, to tell whether it
/// runs along beside the camera too.
constexpr float AlongsideReach = 0.1f;
/// A face within this many degrees of running along the view stands beside it rather than across it: the sine of it.
constexpr float AlongsideSine = 0.26f;
/// Metres from him along a line of sight within which the camera, come in past what only the width of the cast meets,
/// would stand in his head. A crate, the corner of a container or a pier of a shop front that close beside him, which
/// hides neither edge of him, brings it in no more than what the line itself runs into: coming in past it showed none
/// of his shoulders either, only the back of his head filling half the picture.
constexpr float BesideHim = 1;
/// Metres to each side of the line, across it, of the edges of him that the camera must see past such a thing.
constexpr float HisEdges = 0.18f;
/// Metres: the longest and the tallest such a box may be, a shipping container's size and a little. A building, even a
/// one-storey house, is taller; and so is the name over a public building's canopy, whose top the lines to his head
/// and shoulders graze as he walks along the canopy behind it, while it hides him from the shoulders down.
constexpr float LongestBox = 10, TallestBox = 2.9f;
/// Metres: how deep a thing standing out of a front may be, a pier or a door's frame, and still be part of the front;
/// and how far beyond where a ray meets it that front may stand, for a ray that meets the thing's side at a slant.
constexpr float PartOfTheFront = 0.15f, BehindWhatStandsOut = 0.6f;
/// A face is upright where its normal leans no further than this from level.
constexpr float UprightNormal = 0.3f;
/// Each ray of the cone leans a little towards one of these. Segments beyond them cast no ray.
constexpr std::array ConeTilts{Axis::Left, Axis::Forward, Axis::Right, Axis::Back};

/// Triggers never push the camera in, and in a crowd most of what its casts meet are sensors.
constexpr Triggers PassOverTriggers = Triggers::Ignore;
/// Nor do the layers that hold nothing but sensors, or what only the map draws. The casts leave them out, so that
/// the sensors moved since the last step wait for it instead of being taken in before the camera's first cast.
constexpr LayerMask InTheWay =
    Physics::DefaultMask &
    ~MaskOf({Layer::Water, Layer::UI, Layer::CharacterSensor, Layer::TrafficSensor, Layer::ObstacleSensor,
             Layer::VehicleSensor, Layer::Pickup, Layer::Map, Layer::RiderSensor, Layer::HeroSensor,
             Layer::TrafficPseudoObstacles, Layer::DriverSensor, Layer::AimHalo});

/// Classifies with the tags of the configuration's current mode, read once for all the colliders of a cast.
class Classifier {
public:
    explicit Classifier(const Config& config)
        : ignoreTag(config.GetString("IgnoreCollisionTag")),
          transparentTag(config.GetString("TransparentCollisionTag")) {}

    ViewCollision::CollisionClass operator()(const Collider& collider) const {
        return ViewCollision::GetCollisionClass(collider, ignoreTag, transparentTag);
    }
    bool IsSolid(const Collider& collider) const {
        return (*this)(collider) == ViewCollision::CollisionClass::Collision;
    }

private:
    std::string ignoreTag, transparentTag;
};

}  // namespace

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode && std::ranges::count(NeededCameraMods, mode->Type()) > 0;
}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, std::string_view ignoreTag,
                                                               std::string_view transparentTag) {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const SceneObject& object = collider.Object();
    const auto hasTag = [&](std::string_view tag) { return !tag.empty() && object.Tag == tag; };
    const auto marker = object.Find<IgnoreCollision>();
    if ((marker && marker->IsWorkingForCurrentCamera()) || hasTag(ignoreTag)) return CollisionClass::Ignore;
    if (object.Find<TransparentCollision>() || hasTag(transparentTag)) return CollisionClass::IgnoreTransparent;
    return CollisionClass::Collision;
}

ViewCollision::CollisionClass ViewCollision::GetCollisionClass(const Collider& collider, const Config& config) {
    return Classifier(config)(collider);
}

float ViewCollision::FreeDistance(const std::vector<RaycastHit>& hits, float distance, float tolerance) const {
    const Classifier classify(*config);
    float free = distance;
    for (const RaycastHit& hit : hits) {
        const CollisionClass kind = classify(*hit.Collider);
        if (kind == CollisionClass::Collision) free = std::min(free, hit.Distance - tolerance);
        if (kind == CollisionClass::IgnoreTransparent && Fades)
            TransparencyManager::Instance()->UpdateObject(*hit.Object);
    }
    return Clamp(free, config->GetFloat("MinDistance"), distance);
}

float SimpleCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    return FreeDistance(Physics::RaycastAll(cameraTarget, -cameraDir, tolerance + distance, InTheWay, PassOverTriggers),
                        distance, tolerance);
}

float SphericalCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float radius = config->GetFloat("SphereCastRadius");
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const Vec3 start = cameraTarget + cameraDir * radius;
    const Classifier classify(*config);
    bool startsInside = false;
    for (const Ref<Collider>& around : Physics::OverlapSphere(start, radius, InTheWay, PassOverTriggers)) {
        const CollisionClass kind = classify(*around);
        startsInside |= kind == CollisionClass::Collision;
        // The casts pass through what they start in without meeting it, so that a see-through thing round the look
        // point, such as the shape round a trunk just behind him, would hide him unfaded.
        if (kind == CollisionClass::IgnoreTransparent && Fades)
            TransparencyManager::Instance()->UpdateObject(around->Object());
    }
    auto hits = startsInside
                    ? Physics::RaycastAll(start + cameraDir * radius, -cameraDir, tolerance + distance - radius,
                                          InTheWay, PassOverTriggers)
                    : Physics::SphereCastAll(start, radius, -cameraDir, radius + distance, InTheWay, PassOverTriggers);
    // That ray starts two radii beyond the look point, in the wall he faces or past it, and what it meets before it is
    // back at the look point stands beyond him, not between him and the camera: climbing a shop front with his head
    // under an awning, it met the back of the shape that keeps the camera out of the awning, and the camera came in to
    // his hair, behind the awning's edge.
    if (startsInside) {
        std::erase_if(
            hits, [&](const RaycastHit& hit) { return hit.Distance < 2 * radius && classify.IsSolid(*hit.Collider); });
    }
    return FreeDistance(hits, distance, tolerance);
}

float VolumetricCollision::Process(Vec3 cameraTarget, Vec3 cameraDir, float distance) {
    const float tolerance = config->GetFloat("RaycastTolerance");
    const Vec2 radii = config->GetVector2("ConeRadius");
    const float segments = config->GetFloat("ConeSegments");
    const Vec3 side = Cross(cameraDir, Axis::Up);
    const Vec3 wanted = cameraTarget - cameraDir * distance;

    std::vector<RaycastHit> hits;
    for (size_t i = 0; i < ConeTilts.size() && static_cast<float>(i) < segments; ++i) {
        const Vec3 spoke = AngleAxis(static_cast<float>(i) / segments * 360, cameraDir) * side;
        const Vec3 start = cameraTarget + spoke * radii.x;
        const Vec3 span = wanted + spoke * radii.y - start;
        const auto found =
            Physics::RaycastAll(start, span + ConeTilts[i], tolerance + Length(span), InTheWay, PassOverTriggers);
        hits.insert(hits.end(), found.begin(), found.end());
    }
    return FreeDistance(hits, distance, tolerance + ConeClearance);
}

float TargetCollision::KeepSightOfTarget(Vec3 targetHead, Vec3 cameraTarget, Vec3 dir, float distance) const {
    const Vec3 camera = cameraTarget - dir * distance;
    const float lowered = std::max(0.f, LinesSetBelowHead - config->GetFloat("HeadOffset"));
    const auto below = [&](float metres) { return targetHead - Axis::Up * (metres - lowered); };
    for (const float metres : {MiddleBelowHead, KneesBelowHead}) FadeInTheWay(below(metres), ShouldersRadius, camera);
    return std::max(InwardsForSight(targetHead, SightRadius, camera),
                    InwardsForSight(below(ShouldersBelowHead), ShouldersRadius, camera));
}

float TargetCollision::InwardsForSight(Vec3 from, float radius, Vec3 camera) const {
    const float tolerance = config->GetFloat("SphereCastTolerance");
    const Vec3 sight = camera - from;
    const float length = Length(sight);
    const Classifier classify(*config);
    // Whether something solid stands beside the camera, at the plane of the face that a cast grazed.
    const auto isBesideTheCamera = [&](const RaycastHit& grazed) {
        const float away = Dot(grazed.Normal, camera - grazed.Point);
        if (away <= 0) return false;
        return std::ranges::any_of(
            Physics::RaycastAll(camera, -grazed.Normal, away + AlongsideReach, InTheWay, PassOverTriggers),
            [&](const RaycastHit& hit) { return classify.IsSolid(*hit.Collider); });
    };
    // Whether what only the width of the cast meets, close beside him, is a box no bigger than a shipping container, or
    // a pier that stands out of a front, that stands between the camera and neither edge of him. The cast passes it
    // and goes on to what is beyond it: a pier at the end of a shop row, which stands out of the block's corner, is
    // passed as that corner is where he stands clear of it, and the corner itself still brings the camera in.
    const auto isOnlyBesideHim = [&](const RaycastHit& met) {
        const Vec3 size = met.Collider->WorldBounds().Size();
        const bool isABox = std::max(size.x, size.z) <= LongestBox && size.y <= TallestBox;
        const bool isAPier = std::min(size.x, size.z) <= PartOfTheFront;
        if (met.Distance - tolerance >= BesideHim || !(isABox || isAPier)) return false;
        const Vec3 level = Cross(sight, Axis::Up);
        if (IsZero(level)) return false;  // straight down at him: no side to see past
        const Vec3 across = Normalized(level) * HisEdges;
        return std::ranges::none_of(std::array{across, -across}, [&](Vec3 edge) {
            const Vec3 way = from + edge - camera;
            return std::ranges::any_of(Physics::RaycastAll(camera, way, Length(way), InTheWay, PassOverTriggers),
                                       [&](const RaycastHit& hit) { return classify.IsSolid(*hit.Collider); });
        });
    };
    // How far a cast of that width gets before something solid that it does not merely pass under or over, nor merely
    // graze: a face that runs along the line of sight from beside him to beside the camera stands between them and
    // nothing, as a shop front does that he walks along brushing it with the camera looking along it. What ends between
    // them, a corner that the line passes round or a cash machine beside it, still brings the camera in past it.
    // What can be seen through and stands in those lines of sight fades, as it does on the casts along the view: a
    // post or a passer-by off to his other side hides him from the camera as much as one behind the look point does.
    const auto firstSolid = [&](float width, float passesBefore) {
        float first = length;
        for (const RaycastHit& hit : Physics::SphereCastAll(from, width, sight, length, InTheWay, PassOverTriggers)) {
            const ViewCollision::CollisionClass kind = classify(*hit.Collider);
            if (kind == ViewCollision::CollisionClass::IgnoreTransparent && Fades)
                TransparencyManager::Instance()->UpdateObject(*hit.Object);
            if (kind != ViewCollision::CollisionClass::Collision || first < length) continue;
            const Vec3 centre = from + sight * (hit.Distance / length);
            if (width > 0 && hit.Point.y - centre.y > width * OverheadShare) continue;
            if (width > 0 && centre.y - hit.Point.y > width * UnderShare) continue;
            if (width > 0 && hit.Distance < passesBefore && isOnlyBesideHim(hit)) continue;
            const bool isAlongside = width > 0 && Dot(hit.Normal, from - hit.Point) > 0 && isBesideTheCamera(hit);
            if (!isAlongside) first = hit.Distance;
        }
        return first;
    };
    const float along = firstSolid(0, 0);
    const float blocked = std::min(firstSolid(radius, along), along);
    return blocked < length ? length - blocked + tolerance : 0;
}

void TargetCollision::FadeInTheWay(Vec3 from, float radius, Vec3 camera) const {
    if (!Fades) return;
    const Classifier classify(*config);
    const auto fade = [&](const Collider& collider, SceneObject& object) {
        if (classify(collider) == ViewCollision::CollisionClass::IgnoreTransparent)
            TransparencyManager::Instance()->UpdateObject(object);
    };
    const Vec3 sight = camera - from;
    for (const RaycastHit& hit : Physics::SphereCastAll(from, radius, sight, Length(sight), InTheWay, PassOverTriggers))
        fade(*hit.Collider, *hit.Object);
    // The cast passes through what it starts in without meeting it: the shape round a hedge that he stands against,
    // which hides his legs from a camera that looks over it.
    for (const Ref<Collider>& around : Physics::OverlapSphere(from, radius, InTheWay, PassOverTriggers))
        fade(*around, around->Object());
}

bool TargetCollision::IsBesideTheCamera(Vec3 camera, Vec3 side) const {
    if (IsZero(side)) return false;
    const float reach = Length(side) + config->GetFloat("SphereCastRadius") + AlongsideReach;
    const Classifier classify(*config);
    return std::ranges::any_of(Physics::RaycastAll(camera, side, reach, InTheWay, PassOverTriggers),
                               [&](const RaycastHit& hit) { return classify.IsSolid(*hit.Collider); });
}

std::optional<std::pair<float, Vec3>> TargetCollision::FaceAcross(Vec3 camera, Vec3 ray, Vec3 dir, float depth) const {
    const float along = Dot(ray, dir);
    if (along <= 0) return std::nullopt;
    const Vec3 ahead = Normalized(Flat(dir));
    const Classifier classify(*config);
    const float reach = Length(ray) * depth / along;
    const auto hits =
        Physics::RaycastAll(camera, ray, reach + BehindWhatStandsOut, InTheWay & Layer::Tangible, PassOverTriggers);
    for (auto hit = hits.begin(); hit != hits.end() && hit->Distance <= reach; ++hit) {
        if (!classify.IsSolid(*hit->Collider)) continue;
        // A pier or a door's frame that stands out of a front is part of it: the ray goes on to the front just behind
        // it. Meeting the side of a pier, it took the pier for the front, and the front beside him for none.
        const Vec3 size = hit->Collider->WorldBounds().Size();
        const bool standsOutOfAFront = std::min(size.x, size.z) <= PartOfTheFront &&
                                       std::any_of(hit + 1, hits.end(), [&](const RaycastHit& behind) {
                                           return behind.Collider != hit->Collider &&
                                                  behind.Distance - hit->Distance <= BehindWhatStandsOut &&
                                                  classify.IsSolid(*behind.Collider);
                                       });
        if (standsOutOfAFront) continue;
        const bool isUpright = std::abs(hit->Normal.y) < UprightNormal;
        if (!isUpright || Dot(hit->Normal, ray) >= 0 || std::abs(Dot(hit->Normal, ahead)) < AlongsideSine)
            return std::nullopt;
        return std::pair(Dot(hit->Point - camera, dir), hit->Normal);
    }
    return std::nullopt;
}

float TargetCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget) const {
    const float clearance = config->GetFloat("TargetSphereRadius");
    const Vec3 way = cameraTarget - targetHead;
    const Classifier classify(*config);
    for (const RaycastHit& hit :
         Physics::RaycastAll(targetHead, way, clearance + Length(way), InTheWay, PassOverTriggers)) {
        if (classify.IsSolid(*hit.Collider)) return InverseLerp(0, Length(way), hit.Distance - clearance);
    }
    return 1;
}

}  // namespace game
