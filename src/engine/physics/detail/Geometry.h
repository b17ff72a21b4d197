#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <algorithm>
#include <optional>

#include "engine/physics/ShapeSpec.h"
#include "engine/physics/detail/Convert.h"

namespace engine::physics {

/// A shape somewhere in the world, and the exact tests on it.
struct PlacedShape {
    std::shared_ptr<btCollisionShape> Shape;
    btTransform Pose = btTransform::getIdentity();

    btDbvtVolume Bounds() const;
    /// Half the size along the shape's own axes.
    btVector3 HalfExtents() const;
};

/// A sphere or a capsule: all that is within a radius of a line. A crowd is made of these, and they need no iteration.
struct Rounded {
    btVector3 Middle;
    btVector3 Axis;  ///< of unit length
    btScalar HalfLength;
    btScalar Radius;

    /// None for any other shape.
    static std::optional<Rounded> Of(const PlacedShape& placed);

    btVector3 At(btScalar along) const { return Middle + Axis * std::clamp(along, -HalfLength, HalfLength); }
    /// On its line.
    btVector3 NearestTo(const btVector3& point) const { return At(Axis.dot(point - Middle)); }
    /// How far any point of its line can have gone since it was `before`, of the same size, at most.
    btScalar ShiftFrom(const Rounded& before) const {
        return Middle.distance(before.Middle) + HalfLength * Axis.distance(before.Axis);
    }
};

/// Whether two rounded shapes are within a gap, and by how much at least: the answer holds while their lines move
/// less than `Leeway` between them.
struct Nearness {
    bool IsWithin;
    btScalar Leeway;  ///< m; not positive when it is a close call
};
Nearness NearnessOf(const Rounded& a, const Rounded& b, btScalar gap);

struct CastHit {
    btScalar Fraction;  ///< of the motion
    btVector3 Point;
    btVector3 Normal;
};

std::shared_ptr<btCollisionShape> MakeShape(const ShapeSpec& spec);

/// Misses a target that the ray starts in.
std::optional<CastHit> CastRay(const btVector3& from, const btVector3& motion, const PlacedShape& target);
/// Bullet's collision world's own answer for any shape, which `CastRay` gives where it has no quicker exact test.
std::optional<CastHit> CastRayThroughBulletsWorld(const btVector3& from, const btVector3& motion,
                                                  const PlacedShape& target, bool filterBackfaces = true);

/// Where a convex shape has sunk `depth` into the target. Misses what it is that deep in already.
std::optional<CastHit> CastShape(const PlacedShape& convex, const btVector3& motion, btScalar depth,
                                 const PlacedShape& target);

/// Whether two shapes overlap or are at most `gap` apart. Two triangle meshes never are.
bool AreWithin(const PlacedShape& a, const PlacedShape& b, btScalar gap);
/// The same, with the rounded forms already known: a sensor tests these against a whole crowd in every step.
bool AreWithin(const PlacedShape& a, const std::optional<Rounded>& roundedA, const PlacedShape& b,
               const std::optional<Rounded>& roundedB, btScalar gap);

/// The point itself when it is inside. For a triangle mesh, the nearest point of its bounds.
btVector3 ClosestPoint(const PlacedShape& shape, const btVector3& point);

}  // namespace engine::physics
