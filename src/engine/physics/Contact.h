#pragma once

#include <array>
#include <span>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class Body;
class Collider;
class SceneObject;

struct ContactPoint {
    Vec3 Point{};
    Vec3 Normal{};  ///< of unit length, out of the other collider towards the own one
};

/// Two solid colliders touching, as one of them sees it. It is handed to the collider's object and to its body's.
struct Contact {
    static constexpr int MaxPoints = 4;

    Ref<Collider> Own;
    Ref<Collider> Other;
    Ref<SceneObject> OtherObject;  ///< the other collider's object, which may be a child of its body's
    Ref<Body> OtherBody;           ///< empty for scenery
    Vec3 Point{};                  ///< the deepest point
    Vec3 Normal{};                 ///< at that point, out of the other collider
    Vec3 Impulse{};                ///< N s, given to the own body in this step
    Vec3 RelativeVelocity{};       ///< other minus own, before the solver parted them

    std::array<ContactPoint, MaxPoints> AllPoints{};
    int PointCount = 0;

    /// At least one, the deepest first. A contact that ends keeps the last points it had.
    std::span<const ContactPoint> Points() const { return {AllPoints.data(), static_cast<size_t>(PointCount)}; }

    /// m/s along the normal; positive when the two were closing.
    float ImpactSpeed() const { return Dot(RelativeVelocity, Normal); }
};

}  // namespace engine
