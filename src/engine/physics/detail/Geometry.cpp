#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {

struct CollisionMesh::Data {
    std::vector<Vec3> Vertices;
    std::vector<uint32_t> Indices;
    btTriangleIndexVertexArray Arrays;
    std::shared_ptr<btBvhTriangleMeshShape> Triangles;  ///< built on first use
    btConvexHullComputer Hull;                          ///< likewise
};

CollisionMesh::CollisionMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices)
    : data(std::make_unique<Data>()) {
    if (vertices.empty() || std::ranges::any_of(indices, [&](uint32_t index) { return index >= vertices.size(); })) {
        throw std::invalid_argument("A collision mesh lacks vertices");
    }
    data->Vertices.assign(vertices.begin(), vertices.end());
    data->Indices.assign(indices.begin(), indices.end());
}

CollisionMesh::~CollisionMesh() = default;

std::span<const Vec3> CollisionMesh::Vertices() const {
    return data->Vertices;
}
std::span<const uint32_t> CollisionMesh::Indices() const {
    return data->Indices;
}

}  // namespace engine

namespace engine::physics {
namespace {

constexpr btScalar EdgeRounding = 0.005;  // Bullet's own 4 cm would show on a kerb
constexpr btScalar SmallestExtent = 0.001;

std::shared_ptr<btCollisionShape> MakeBox(const ShapeSpec& spec) {
    btVector3 half = ToBullet(spec.Size).absolute() / 2;
    half.setMax({SmallestExtent, SmallestExtent, SmallestExtent});
    auto box = std::make_shared<btBoxShape>(half);
    box->setMargin(std::min(EdgeRounding, half[half.minAxis()] / 2));
    return box;
}

std::shared_ptr<btCollisionShape> MakeCapsule(const ShapeSpec& spec) {
    if (spec.Along == CapsuleAxis::X) return std::make_shared<btCapsuleShapeX>(spec.Radius, spec.Length);
    if (spec.Along == CapsuleAxis::Z) return std::make_shared<btCapsuleShapeZ>(spec.Radius, spec.Length);
    return std::make_shared<btCapsuleShape>(spec.Radius, spec.Length);
}

std::shared_ptr<btCollisionShape> MakeHull(const ShapeSpec& spec) {
    CollisionMesh::Data& mesh = spec.Mesh->Prepared();
    if (mesh.Hull.vertices.size() == 0) {
        mesh.Hull.compute(&mesh.Vertices[0].x, sizeof(Vec3), static_cast<int>(mesh.Vertices.size()), 0, 0);
    }
    auto hull = std::make_shared<btConvexHullShape>();
    for (int i = 0; i < mesh.Hull.vertices.size(); ++i) {
        hull->addPoint(mesh.Hull.vertices[i] * ToBullet(spec.Size), false);
    }
    hull->setMargin(EdgeRounding);
    hull->recalcLocalAabb();
    return hull;
}

std::shared_ptr<btCollisionShape> MakeTriangles(const ShapeSpec& spec) {
    CollisionMesh::Data& mesh = spec.Mesh->Prepared();
    if (mesh.Indices.size() < 3) return MakeHull(spec);
    if (!mesh.Triangles) {
        btIndexedMesh arrays;
        arrays.m_numTriangles = static_cast<int>(mesh.Indices.size() / 3);
        arrays.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices.data());
        arrays.m_triangleIndexStride = 3 * sizeof(uint32_t);
        arrays.m_numVertices = static_cast<int>(mesh.Vertices.size());
        arrays.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.Vertices.data());
        arrays.m_vertexStride = sizeof(Vec3);
        arrays.m_vertexType = PHY_FLOAT;
        mesh.Arrays.addIndexedMesh(arrays);
        mesh.Triangles = std::make_shared<btBvhTriangleMeshShape>(&mesh.Arrays, true);
    }
    if (spec.Size == Vec3(1)) return mesh.Triangles;
    return std::make_shared<btScaledBvhTriangleMeshShape>(mesh.Triangles.get(), ToBullet(spec.Size));
}

const btConvexShape& AsConvex(const PlacedShape& placed) {
    return static_cast<const btConvexShape&>(*placed.Shape);
}

/// Most rays meet boxes, and this is many times quicker than Bullet's iteration for any convex shape.
std::optional<CastHit> CastRayAtBox(const btVector3& from, const btVector3& motion, const PlacedShape& box) {
    const btVector3 half = static_cast<const btBoxShape&>(*box.Shape).getHalfExtentsWithMargin();
    const btVector3 start = box.Pose.invXform(from);
    const btVector3 along = motion * box.Pose.getBasis();
    btScalar enters = -BT_LARGE_FLOAT;
    btScalar leaves = 1;
    int face = 0;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (std::abs(start[axis]) > half[axis]) return std::nullopt;
            continue;
        }
        const btScalar side = std::copysign(half[axis], along[axis]);
        const btScalar near = (-side - start[axis]) / along[axis];
        if (near > enters) {
            enters = near;
            face = axis;
        }
        leaves = std::min(leaves, (side - start[axis]) / along[axis]);
    }
    if (enters < 0 || enters > leaves) return std::nullopt;
    return CastHit{enters, from + motion * enters, box.Pose.getBasis().getColumn(face) * (along[face] > 0 ? -1 : 1)};
}

/// The distance between two convex shapes; not positive when they overlap.
btScalar Gap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, result)) return 0;
    return result.distance - a.getMargin() - b.getMargin();
}

bool IsNearTriangles(const PlacedShape& convex, const PlacedShape& mesh, btScalar gap) {
    struct Search : btTriangleCallback {
        const btConvexShape* Convex = nullptr;
        btTransform Pose;
        btScalar Reach = 0;
        bool Found = false;

        void processTriangle(btVector3* corners, int, int) override {
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            triangle.setMargin(0);
            Found = Found || Gap(*Convex, Pose, triangle, btTransform::getIdentity()) <= Reach;
        }
    } search;
    search.Convex = &AsConvex(convex);
    search.Pose = mesh.Pose.inverseTimes(convex.Pose);
    search.Reach = gap;

    btVector3 min, max;
    convex.Shape->getAabb(search.Pose, min, max);
    const btVector3 padding(gap, gap, gap);
    static_cast<const btConcaveShape&>(*mesh.Shape).processAllTriangles(&search, min - padding, max + padding);
    return search.Found;
}

}  // namespace

btDbvtVolume PlacedShape::Bounds() const {
    btVector3 min, max;
    Shape->getAabb(Pose, min, max);
    return btDbvtVolume::FromMM(min, max);
}

btVector3 PlacedShape::HalfExtents() const {
    btVector3 min, max;
    Shape->getAabb(btTransform::getIdentity(), min, max);
    return (max - min) / 2;
}

std::shared_ptr<btCollisionShape> MakeShape(const ShapeSpec& spec) {
    switch (spec.Kind) {
        case ShapeSpec::Form::Box: return MakeBox(spec);
        case ShapeSpec::Form::Capsule: return MakeCapsule(spec);
        case ShapeSpec::Form::Hull: return MakeHull(spec);
        case ShapeSpec::Form::Triangles: return MakeTriangles(spec);
        case ShapeSpec::Form::Sphere: break;
    }
    return std::make_shared<btSphereShape>(std::max<btScalar>(spec.Radius, SmallestExtent));
}

std::optional<CastHit> CastRay(const btVector3& from, const btVector3& motion, const PlacedShape& target) {
    if (target.Shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return CastRayAtBox(from, motion, target);

    btCollisionObject unused;
    btCollisionWorld::ClosestRayResultCallback nearest(from, from + motion);
    nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(PoseAt(from), PoseAt(from + motion), &unused, target.Shape.get(), target.Pose,
                                    nearest);
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;
    return CastHit{nearest.m_closestHitFraction, nearest.m_hitPointWorld, nearest.m_hitNormalWorld.normalized()};
}

std::optional<CastHit> CastShape(const PlacedShape& convex, const btVector3& motion, btScalar depth,
                                 const PlacedShape& target) {
    struct Nearest : btCollisionWorld::ConvexResultCallback {
        std::optional<CastHit> Hit;

        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
            if (result.m_hitFraction > 0) {
                m_closestHitFraction = result.m_hitFraction;
                Hit = CastHit{result.m_hitFraction, result.m_hitPointLocal, result.m_hitNormalLocal};  // in the world
            }
            return m_closestHitFraction;
        }
    } nearest;

    btCollisionObject unused;
    const btTransform end(convex.Pose.getBasis(), convex.Pose.getOrigin() + motion);
    btCollisionWorld::objectQuerySingle(&AsConvex(convex), convex.Pose, end, &unused, target.Shape.get(), target.Pose,
                                        nearest, depth);
    return nearest.Hit;
}

bool AreWithin(const PlacedShape& a, const PlacedShape& b, btScalar gap) {
    if (!a.Shape->isConvex()) return b.Shape->isConvex() && IsNearTriangles(b, a, gap);
    if (!b.Shape->isConvex()) return IsNearTriangles(a, b, gap);
    return Gap(AsConvex(a), a.Pose, AsConvex(b), b.Pose) <= gap;
}

btVector3 ClosestPoint(const PlacedShape& shape, const btVector3& point) {
    if (!shape.Shape->isConvex()) {
        const btDbvtVolume bounds = shape.Bounds();
        btVector3 clamped = point;
        clamped.setMax(bounds.Mins());
        clamped.setMin(bounds.Maxs());
        return clamped;
    }
    const btSphereShape dot(0);
    const btScalar margin = shape.Shape->getMargin();
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&AsConvex(shape), shape.Pose, &dot, PoseAt(point), {1, 0, 0}, result) ||
        result.distance <= margin) {
        return point;
    }
    return result.witnesses[0].lerp(point, margin / result.distance);
}

}  // namespace engine::physics
