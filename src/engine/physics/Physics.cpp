/*
 * Answers ray, sphere and overlap queries from the simulation's collider set, and passes layer,
 * timing and step calls on to the simulation. Rays are sphere casts of radius zero, so both kinds
 * run through Cast, which has the set visit colliders along a path, tests each shape exactly and
 * describes the hits. Overlaps build a shape, visit what lies within its bounds and keep what
 * really touches it.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine::Physics {

using namespace physics;

namespace {

// Callers may pass an infinite distance, and infinity times a zero component of the direction
// would be NaN.
constexpr float LongestCast = 10'000;

// The mask is handed to the set, so Skips has only triggers to decide on.
struct Filter {
    LayerMask Mask;
    Triggers WithTriggers;

    bool Skips(const Proxy& proxy) const { return proxy.IsTrigger && WithTriggers == Triggers::Ignore; }
};

/// A ray, or with a radius a moving sphere.
class Cast {
public:
    // The direction is normalised and then stretched to the capped length, so a hit's fraction of
    // the motion converts straight to a distance. A zero, negative or NaN distance fails the
    // length test and makes the cast unsound.
    Cast(Vec3 origin, float radius, Vec3 direction, float maxDistance, Filter passing)
        : length(std::min(maxDistance, LongestCast)),
          path{ToBullet(origin), ToBullet(Normalized(direction)) * length, btVector3(radius, radius, radius)},
          filter(passing),
          isSound(length > 0 && IsFinite(origin) && IsFinite(direction) && !path.Motion.isZero()) {
        // Radius zero leaves the shape empty, which ForEachHit takes as the sign to cast a ray.
        if (radius > 0) sphere = {MakeShape({.Kind = ShapeSpec::Form::Sphere, .Radius = radius}), PoseAt(path.From)};
    }

    std::optional<RaycastHit> Nearest() {
        std::optional<RaycastHit> nearest;
        ForEachHit([&](const Proxy& proxy, const CastHit& hit) {
            // Each accepted hit shortens the reach: of fractions 0.5, 0.3 and 0.4, visited in that
            // order, the first two are taken and the last is dropped. On a tie the later visit
            // wins. The path stays shortened, so a Cast is good for one query.
            if (hit.Fraction > path.Reach) return;
            path.Reach = hit.Fraction;
            nearest = Describe(proxy, hit);
        });
        return nearest;
    }

    std::vector<RaycastHit> All() {
        std::vector<RaycastHit> hits;
        ForEachHit([&](const Proxy& proxy, const CastHit& hit) { hits.push_back(Describe(proxy, hit)); });
        // Hits at equal distance keep the order in which they were visited.
        std::ranges::stable_sort(hits, {}, &RaycastHit::Distance);
        return hits;
    }

private:
    template <class Visit>
    void ForEachHit(const Visit& visit) {
        // An unsound cast ends before it reaches the set, so callers get an empty result rather
        // than an error.
        if (!isSound) return;
        const auto test = [&](const Proxy& proxy) {
            if (filter.Skips(proxy)) return;
            const auto hit = sphere.Shape ? CastShape(sphere, path.Motion, 0, proxy.Placed)
                                          : CastRay(path.From, path.Motion, proxy.Placed);
            if (hit) visit(proxy, *hit);
        };
        ColliderSet& colliders = Simulation::Get().Colliders;
        if (filter.WithTriggers == Triggers::Ignore) return colliders.SolidsAlong(path, filter.Mask, test);
        colliders.Along(path, filter.Mask, test);
    }

    RaycastHit Describe(const Proxy& proxy, const CastHit& hit) const {
        // With a length of 20, a fraction of 0.25 gives a distance of 5.
        return {proxy.Owner,           proxy.Owner.Object(),   proxy.BodyComponent(),
                FromBullet(hit.Point), FromBullet(hit.Normal), static_cast<float>(hit.Fraction * length)};
    }

    // Keep this order: members are initialised as declared, path reads length, and isSound reads
    // both.
    float length;
    Path path;
    Filter filter;
    bool isSound;
    PlacedShape sphere;
};

std::vector<Ref<Collider>> Overlap(const ShapeSpec& spec, Vec3 center, Quat rotation, Filter filter) {
    std::vector<Ref<Collider>> found;
    const PlacedShape shape{MakeShape(spec), ToBullet(center, rotation)};
    // The bounds only pick candidates; AreWithin with no margin then decides on the real shapes.
    Simulation::Get().Colliders.Within(shape.Bounds(), filter.Mask, [&](const Proxy& proxy) {
        if (!filter.Skips(proxy) && AreWithin(shape, proxy.Placed, 0)) found.push_back(proxy.Owner);
    });
    // Makes the result independent of the order in which the set visits its colliders.
    std::sort(found.begin(), found.end());
    return found;
}

}  // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return SphereCast(origin, 0, direction, maxDistance, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    return SphereCastAll(origin, 0, direction, maxDistance, mask, triggers);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, LayerMask mask, Triggers triggers) {
    // Cast normalises the difference, so the distance has to be passed separately. Two equal
    // points give a length of zero and no hit.
    return Raycast(from, to - from, Distance(from, to), mask, triggers);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                     Triggers triggers) {
    return Cast(origin, radius, direction, maxDistance, {mask, triggers}).Nearest();
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, LayerMask mask,
                                      Triggers triggers) {
    return Cast(origin, radius, direction, maxDistance, {mask, triggers}).All();
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask mask, Triggers triggers) {
    return Overlap({.Kind = ShapeSpec::Form::Sphere, .Radius = radius}, center, {}, {mask, triggers});
}

std::vector<Ref<Collider>> OverlapBox(Vec3 center, Vec3 halfExtents, Quat rotation, LayerMask mask, Triggers triggers) {
    // A box spec takes whole sides: half extents (1, 2, 3) become (2, 4, 6).
    return Overlap({.Kind = ShapeSpec::Form::Box, .Size = halfExtents * 2.f}, center, rotation, {mask, triggers});
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 a, Vec3 b, float radius, LayerMask mask, Triggers triggers) {
    // Length is the stretch between the cap centres, so points 2 apart with radius 0.5 make a
    // capsule 3 long from tip to tip. It is built along Z because LookRotation turns that axis
    // towards b.
    return Overlap(
        {.Kind = ShapeSpec::Form::Capsule, .Radius = radius, .Length = Distance(a, b), .Along = CapsuleAxis::Z},
        (a + b) / 2.f, LookRotation(b - a), {mask, triggers});
}

void SetLayersMeet(int a, int b, bool meet) {
    Simulation::Get().Colliders.SetLayersMeet(a, b, meet);
}

bool LayersMeet(int a, int b) {
    return Simulation::Get().Colliders.LayersMeet(a, b);
}

double SecondsSimulating() {
    return Simulation::Get().SecondsSpent();
}

// Takes no duration: time advances by one step per call, so the caller sets the pace.
void Simulate() {
    Simulation::Get().Step();
}

}  // namespace engine::Physics
