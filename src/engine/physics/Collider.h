#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Geometry.h"
#include "engine/physics/ShapeSpec.h"
#include "engine/scene/Component.h"

namespace engine {

class Body;
namespace physics {
class ColliderSet;
struct Proxy;
}  // namespace physics

/// What a surface feels like. Where two materials combine differently, the later rule of the list wins.
struct PhysicsMaterial {
    enum class Combine { Average, Minimum, Maximum };

    float Friction = 0.6f;
    Combine FrictionCombine = Combine::Average;

    static constexpr PhysicsMaterial Frictionless() { return {0, Combine::Minimum}; }
    static constexpr PhysicsMaterial Grippy() { return {1, Combine::Maximum}; }
    bool operator==(const PhysicsMaterial&) const = default;
};

/// A shape on its object's layer. It is part of the nearest `Body` at or above its object; without one it is scenery.
/// Sizes are local: the object's scale applies. Everything may change at run time, and queries see it at once.
///
/// Aligned to a cache line, so that what its object's notice of a move reads lies on the line that the call reads.
class alignas(64) Collider : public Component {
public:
    PhysicsMaterial Material;

    ~Collider() override;

    /// A trigger stops nothing and reports what is inside it.
    bool IsTrigger() const { return isTrigger; }
    Collider& SetTrigger(bool trigger = true);

    Vec3 Center() const { return center; }
    void SetCenter(Vec3 localCenter) { Reshape(center, localCenter); }

    /// Empty for scenery.
    Ref<Body> AttachedBody() const;

    // These also work while the collider is off.
    Bounds WorldBounds() const;
    /// The point itself when it is inside. A mesh that is not convex answers with its bounds.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    explicit Collider(Vec3 localCenter);

    template <class T>
    void Reshape(T& setting, const T& value) {
        if (setting == value) return;
        setting = value;
        MarkChanged();
    }

private:
    friend class physics::ColliderSet;
    friend struct physics::Proxy;

    virtual ShapeSpec Scaled(Vec3 scale) const = 0;

    void OnSwitchedOn() final;
    void OnSwitchedOff() final;
    void OnObjectChanged(ObjectChange change) final;
    void MarkChanged();
    physics::Proxy& Fitted() const;

    /// What marking it as moved reads, kept by the set here rather than with the rest of its proxy, which lies apart:
    /// a crowd's colliders are told of moves by the thousand in a step.
    struct Marking {
        std::uint32_t Family = 0;  ///< its proxy's, as of its last attach
        std::uint8_t Layer = 0;    ///< likewise
        bool IsListed = false;     ///< its proxy is
        bool HasMoved = false;     ///< since the set last caught up
    };

    Marking marking;
    mutable std::unique_ptr<physics::Proxy> proxy;  ///< made on first use, so a template's collider costs nothing
    Vec3 center;
    bool isTrigger = false;
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 sides = Vec3(1), Vec3 localCenter = {}) : Collider(localCenter), size(sides) {}

    Vec3 Size() const { return size; }
    void SetSize(Vec3 sides) { Reshape(size, sides); }

private:
    ShapeSpec Scaled(Vec3 scale) const override;

    Vec3 size;
};

/// It stays round: the largest scale counts.
class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float localRadius = 0.5f, Vec3 localCenter = {})
        : Collider(localCenter), radius(localRadius) {}

    float Radius() const { return radius; }
    void SetRadius(float localRadius) { Reshape(radius, localRadius); }

private:
    ShapeSpec Scaled(Vec3 scale) const override;

    float radius;
};

class CapsuleCollider final : public Collider {
public:
    explicit CapsuleCollider(float localRadius = 0.5f, float localHeight = 2, Vec3 localCenter = {},
                             CapsuleAxis axis = CapsuleAxis::Y)
        : Collider(localCenter), radius(localRadius), height(localHeight), direction(axis) {}

    float Radius() const { return radius; }
    void SetRadius(float localRadius) { Reshape(radius, localRadius); }
    /// From tip to tip.
    float Height() const { return height; }
    void SetHeight(float localHeight) { Reshape(height, localHeight); }
    CapsuleAxis Direction() const { return direction; }
    void SetDirection(CapsuleAxis axis) { Reshape(direction, axis); }

private:
    ShapeSpec Scaled(Vec3 scale) const override;

    float radius;
    float height;
    CapsuleAxis direction;
};

/// Triangles, or their convex hull. On a body, and as a trigger, it is always the hull.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(std::shared_ptr<const CollisionMesh> shared, bool convex = false)
        : Collider({}), mesh(std::move(shared)), isConvex(convex) {}

    void SetConvex(bool convex) { Reshape(isConvex, convex); }

private:
    ShapeSpec Scaled(Vec3 scale) const override;

    std::shared_ptr<const CollisionMesh> mesh;
    bool isConvex;
};

}  // namespace engine
