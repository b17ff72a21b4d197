/*
 * Keeps a collider's proxy in step with its settings and its object's pose. Switching on lists the
 * proxy in the shared collider set; from then on changes are only marked there, and a query makes
 * the set catch up before it reads the proxy. While unlisted, the proxy is fitted anew at each
 * query instead. The Scaled overrides turn local sizes into a shape spec at a given scale.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Body.h"
#include "engine/physics/detail/Simulation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

using namespace physics;

Collider::Collider(Vec3 localCenter) : center(localCenter) {}

Collider::~Collider() = default;

Collider& Collider::SetTrigger(bool trigger) {
    Reshape(isTrigger, trigger);
    return *this;
}

Ref<Body> Collider::AttachedBody() const {
    return Object().FindAbove<Body>(Search::IncludeOff);
}

Bounds Collider::WorldBounds() const {
    const btDbvtVolume& bounds = Fitted().Bounds;
    return {FromBullet(bounds.Mins()), FromBullet(bounds.Maxs())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    return FromBullet(physics::ClosestPoint(Fitted().Placed, ToBullet(point)));
}

Proxy& Collider::Fitted() const {
    // The proxy takes its owner as non-const, while the queries that may first need it are const.
    if (!proxy) proxy = std::make_unique<Proxy>(const_cast<Collider&>(*this));
    if (proxy->IsListed) {
        Simulation::Get().Colliders.CatchUp();
    } else {
        proxy->Fit();
    }
    return *proxy;
}

void Collider::OnSwitchedOn() {
    WatchObject();
    if (!proxy) proxy = std::make_unique<Proxy>(*this);
    Simulation::Get().Colliders.Add(*proxy);
}

// Only unlists the proxy, which stays allocated for later queries or the next switch-on.
void Collider::OnSwitchedOff() {
    Simulation::Get().Colliders.Remove(*proxy);
}

void Collider::OnObjectChanged(ObjectChange change) {
    if (change == ObjectChange::Pose) {
        // Its proxy is not read: it is marked at most once until it is refitted.
        if (marking.IsListed && !marking.HasMoved) Simulation::Get().Colliders.MarkMoved(*this);
    } else {
        MarkChanged();
    }
}

void Collider::MarkChanged() {
    if (proxy && proxy->IsListed) Simulation::Get().Colliders.MarkChanged(*proxy);
}

ShapeSpec BoxCollider::Scaled(Vec3 scale) const {
    return {.Kind = ShapeSpec::Form::Box, .Size = size * scale};
}

ShapeSpec SphereCollider::Scaled(Vec3 scale) const {
    // Mirrored objects have negative scales, which without this could give a negative radius.
    scale = glm::abs(scale);
    return {.Kind = ShapeSpec::Form::Sphere, .Radius = radius * std::max({scale.x, scale.y, scale.z})};
}

ShapeSpec CapsuleCollider::Scaled(Vec3 scale) const {
    scale = glm::abs(scale);
    const int axis = static_cast<int>(direction);
    const float scaledRadius = radius * std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Height runs from tip to tip, so both caps come off. Radius 0.5 and height 2 along Y leave 1
    // at scale (1, 1, 1); at (2, 1, 1) the radius grows to 1, nothing is left between the caps,
    // and a sphere of radius 1 results.
    const float length = height * scale[axis] - 2 * scaledRadius;
    if (length <= 0) return {.Kind = ShapeSpec::Form::Sphere, .Radius = scaledRadius};
    return {.Kind = ShapeSpec::Form::Capsule, .Radius = scaledRadius, .Length = length, .Along = direction};
}

ShapeSpec MeshCollider::Scaled(Vec3 scale) const {
    return {.Kind = isConvex ? ShapeSpec::Form::Hull : ShapeSpec::Form::Triangles, .Size = scale, .Mesh = mesh};
}

}  // namespace engine
