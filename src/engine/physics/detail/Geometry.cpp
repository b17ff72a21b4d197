#include "engine/physics/detail/Geometry.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "engine/physics/detail/BoundsTree.h"

namespace engine {

/// A convex hull as its corners and the corners round each face, in order: all that is kept of the hull computer's
/// answer, whose edges take several times the room.
struct HullOutline {
    std::vector<btVector3> Corners;
    std::vector<int> Rounds;     ///< each face's corners, one face after the other
    std::vector<int> RoundEnds;  ///< where each face's corners end in `Rounds`

    bool IsEmpty() const { return Corners.empty(); }
    void Compute(std::span<const Vec3> points);
};

struct CollisionMesh::Data {
    std::vector<Vec3> Vertices;
    std::vector<uint32_t> Indices;
    btTriangleIndexVertexArray Arrays;
    std::shared_ptr<btBvhTriangleMeshShape> Triangles;  ///< built on first use
    HullOutline Hull;                                   ///< likewise
};

void HullOutline::Compute(std::span<const Vec3> points) {
    btConvexHullComputer computed;
    computed.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    for (int i = 0; i < computed.vertices.size(); ++i) Corners.push_back(computed.vertices[i]);
    RoundEnds.reserve(computed.faces.size());
    for (int i = 0; i < computed.faces.size(); ++i) {
        // One edge's target is the next one's source.
        const btConvexHullComputer::Edge* first = &computed.edges[computed.faces[i]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            Rounds.push_back(edge->getSourceVertex());
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        RoundEnds.push_back(static_cast<int>(Rounds.size()));
    }
    Rounds.shrink_to_fit();
}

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

/// A convex hull that also keeps the planes of its faces, for rays: clipping a ray against them costs a few dozen
/// instructions a face, where Bullet's iteration for any convex shape costs tens of thousands.
class HullWithFaces final : public btConvexHullShape {
public:
    struct Face {
        btVector3 Normal;   ///< outward, of unit length
        btScalar Distance;  ///< of its plane from the hull's origin, without the margin
    };
    std::vector<Face> Faces;
};

/// The planes of the hull's faces, for its corners scaled by `scale`. None for a flat hull, which the planes would not
/// close off.
std::vector<HullWithFaces::Face> FacesOf(const HullOutline& outline, const btVector3& scale) {
    const auto point = [&](int corner) { return outline.Corners[corner] * scale; };
    const int cornerCount = static_cast<int>(outline.Corners.size());
    btVector3 middle(0, 0, 0);
    for (int i = 0; i < cornerCount; ++i) middle += point(i);
    middle /= btScalar(std::max(cornerCount, 1));

    std::vector<HullWithFaces::Face> faces;
    const std::span<const int> rounds = outline.Rounds;
    for (size_t face = 0; face < outline.RoundEnds.size(); ++face) {
        const int begin = face == 0 ? 0 : outline.RoundEnds[face - 1];
        const std::span<const int> round = rounds.subspan(begin, outline.RoundEnds[face] - begin);
        // Newell's sum: the polygon's normal, whatever its corners' order or a mirroring scale.
        btVector3 normal(0, 0, 0);
        btVector3 centre(0, 0, 0);
        for (size_t k = 0; k < round.size(); ++k) {
            const btVector3 a = point(round[k]);
            const btVector3 b = point(round[(k + 1) % round.size()]);
            normal += btVector3((a.y() - b.y()) * (a.z() + b.z()), (a.z() - b.z()) * (a.x() + b.x()),
                                (a.x() - b.x()) * (a.y() + b.y()));
            centre += a;
        }
        if (normal.length2() == 0) continue;
        normal.normalize();
        if (normal.dot(centre / btScalar(round.size()) - middle) < 0) normal = -normal;
        // The farthest point along the normal, so that every point is behind its plane despite rounding.
        btScalar distance = -BT_LARGE_FLOAT;
        for (int j = 0; j < cornerCount; ++j) distance = std::max(distance, normal.dot(point(j)));
        if (normal.dot(middle) >= distance - SmallestExtent) return {};
        faces.push_back({normal, distance});
    }
    if (faces.size() < 4) return {};
    return faces;
}

std::shared_ptr<btCollisionShape> MakeHull(const ShapeSpec& spec) {
    CollisionMesh::Data& mesh = spec.Mesh->Prepared();
    if (mesh.Hull.IsEmpty()) mesh.Hull.Compute(mesh.Vertices);
    auto hull = std::make_shared<HullWithFaces>();
    for (const btVector3& corner : mesh.Hull.Corners) hull->addPoint(corner * ToBullet(spec.Size), false);
    hull->setMargin(EdgeRounding);
    hull->recalcLocalAabb();
    hull->Faces = FacesOf(mesh.Hull, ToBullet(spec.Size));
    return hull;
}

/// A triangle mesh with a map of where its triangles lie, seen from above in its own frame. A shore goes all round a
/// city, so nearly every ray near the ground enters its bounds and meets none of its triangles: the map tells that for
/// a few dozen instructions, where Bullet's walk of the mesh's tree takes hundreds.
class TrianglesWithMap final : public btBvhTriangleMeshShape {
public:
    TrianglesWithMap(btStridingMeshInterface* arrays, std::span<const Vec3> vertices, std::span<const uint32_t> indices)
        : btBvhTriangleMeshShape(arrays, true) {
        const int triangles = static_cast<int>(indices.size() / 3);
        side = std::clamp(static_cast<int>(std::ceil(std::sqrt(btScalar(triangles)))), 1, LongestSide);
        std::vector<std::pair<btVector3, btVector3>> boxes;
        for (int i = 0; i < triangles; ++i) boxes.push_back(Grown(vertices, indices.subspan(3 * i, 3)));
        low = btVector3(BT_LARGE_FLOAT, BT_LARGE_FLOAT, BT_LARGE_FLOAT);
        high = -low;
        for (const auto& [min, max] : boxes) {
            low.setMin(min);
            high.setMax(max);
        }
        for (int axis : {0, 2}) cellsPerMetre[axis] = side / std::max(high[axis] - low[axis], SmallestExtent);
        cells.resize(side * side);
        for (const auto& [min, max] : boxes) {
            for (int x = CellOf(min, 0); x <= CellOf(max, 0); ++x) {
                for (int z = CellOf(min, 2); z <= CellOf(max, 2); ++z) {
                    Heights& heights = cells[x * side + z];
                    heights.Low = std::min(heights.Low, min.y());
                    heights.High = std::max(heights.High, max.y());
                }
            }
        }
    }

    /// Whether some triangle may meet the segment between two points in the mesh's frame. Where none comes near it,
    /// Bullet finds no hit either.
    bool MayMeet(const btVector3& start, const btVector3& end) const {
        btVector3 min = start, max = start;
        min.setMin(end);
        max.setMax(end);
        // Written so that a point that is not a number is never thought to be outside.
        if (max.x() < low.x() || max.y() < low.y() || max.z() < low.z() || min.x() > high.x() || min.y() > high.y() ||
            min.z() > high.z())
            return false;
        if (!std::isfinite(min.x() + min.y() + min.z() + max.x() + max.y() + max.z())) return true;
        const int fromX = CellOf(min, 0), toX = CellOf(max, 0), fromZ = CellOf(min, 2), toZ = CellOf(max, 2);
        // A long ray across much of the map is left to the tree, which follows its line.
        constexpr int MostCellsLookedAt = 64;
        if ((toX - fromX + 1) * (toZ - fromZ + 1) > MostCellsLookedAt) return true;
        for (int x = fromX; x <= toX; ++x) {
            for (int z = fromZ; z <= toZ; ++z) {
                const Heights& heights = cells[x * side + z];
                if (heights.Low <= max.y() && heights.High >= min.y()) return true;
            }
        }
        return false;
    }

private:
    static constexpr int LongestSide = 64;  // cells
    /// Bullet takes a crossing of a triangle's plane as a hit up to a ten-thousandth of the triangle outside its edges,
    /// and works out the crossing with rounding: each triangle's box is grown by far more than both.
    static constexpr btScalar Tolerance = 0.01;          // of the triangle's size
    static constexpr btScalar RoundingAllowance = 1e-6;  // m

    struct Heights {
        btScalar Low = BT_LARGE_FLOAT;
        btScalar High = -BT_LARGE_FLOAT;
    };

    static std::pair<btVector3, btVector3> Grown(std::span<const Vec3> vertices, std::span<const uint32_t> corners) {
        btVector3 min = ToBullet(vertices[corners[0]]), max = min;
        for (uint32_t corner : corners.subspan(1)) {
            min.setMin(ToBullet(vertices[corner]));
            max.setMax(ToBullet(vertices[corner]));
        }
        btVector3 far = max.absolute();
        far.setMax(min.absolute());
        const btScalar margin =
            Tolerance * (max - min).length() + RoundingAllowance * (1 + std::max({far.x(), far.y(), far.z()}));
        const btVector3 grown(margin, margin, margin);
        return {min - grown, max + grown};
    }

    /// Clamped to the map, which keeps the order of coordinates. Within the map, a cut towards zero is the floor, and a
    /// few instructions cheaper: nearly every ray near the ground looks up the cells of both its ends.
    int CellOf(const btVector3& point, int axis) const {
        const btScalar cell = (point[axis] - low[axis]) * cellsPerMetre[axis];
        if (cell >= side - 1) return side - 1;
        return cell > 0 ? static_cast<int>(cell) : 0;
    }

    int side = 1;         ///< cells along x and along z
    btVector3 low, high;  ///< of the grown boxes
    btVector3 cellsPerMetre{0, 0, 0};
    std::vector<Heights> cells;  ///< the heights of the grown boxes over each cell, by x and then z
};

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
        mesh.Triangles = std::make_shared<TrianglesWithMap>(&mesh.Arrays, mesh.Vertices, mesh.Indices);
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

/// Clips the ray by the hull's faces pushed out by its margin: exact on the faces, where Bullet's iteration stops up
/// to a centimetre short. Where two faces meet, the planes stand out past the rounded edge by a fraction of the
/// margin (5 mm), and the normal is that of the face the ray enters, where Bullet's tilts part way to the other's.
std::optional<CastHit> CastRayAtFaces(const btVector3& from, const btVector3& motion, const PlacedShape& hull,
                                      const std::vector<HullWithFaces::Face>& faces) {
    const btScalar margin = hull.Shape->getMargin();
    const btVector3 start = hull.Pose.invXform(from);
    const btVector3 along = motion * hull.Pose.getBasis();
    btScalar enters = -BT_LARGE_FLOAT;
    btScalar leaves = 1;
    const HullWithFaces::Face* entered = nullptr;
    for (const HullWithFaces::Face& face : faces) {
        const btScalar outside = face.Normal.dot(start) - face.Distance - margin;
        const btScalar closing = face.Normal.dot(along);
        if (closing == 0) {
            if (outside > 0) return std::nullopt;
            continue;
        }
        const btScalar crossing = -outside / closing;
        if (closing < 0 && crossing > enters) {
            enters = crossing;
            entered = &face;
        } else if (closing > 0) {
            leaves = std::min(leaves, crossing);
        }
        if (enters > leaves) return std::nullopt;
    }
    if (!entered || enters <= 0) return std::nullopt;
    return CastHit{enters, from + motion * enters, hull.Pose.getBasis() * entered->Normal};
}

/// Bullet's own ray through a triangle mesh, asked of the mesh's tree without the wrapping of its collision world, so
/// that the answer is Bullet's to the bit: the ray is taken into the mesh's frame, the hit point found and the normal
/// turned out of it as the world's own ray test does.
std::optional<CastHit> CastRayAtTriangles(const btVector3& from, const btVector3& motion, const PlacedShape& mesh) {
    struct Nearest : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        std::optional<btVector3> Normal;  ///< in the mesh's frame

        btScalar reportHit(const btVector3& normal, btScalar fraction, int, int) override {
            Normal = normal;
            return fraction;
        }
    };
    const btVector3 to = from + motion;
    const btTransform toMesh = mesh.Pose.inverse();
    btVector3 start = toMesh * from;
    btVector3 end = toMesh * to;
    btBvhTriangleMeshShape* triangles;
    if (mesh.Shape->getShapeType() == SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE) {
        auto& scaled = static_cast<btScaledBvhTriangleMeshShape&>(*mesh.Shape);
        start = start / scaled.getLocalScaling();
        end = end / scaled.getLocalScaling();
        triangles = scaled.getChildShape();
    } else {
        triangles = static_cast<btBvhTriangleMeshShape*>(mesh.Shape.get());
    }
    if (typeid(*triangles) == typeid(TrianglesWithMap) &&
        !static_cast<const TrianglesWithMap&>(*triangles).MayMeet(start, end))
        return std::nullopt;
    Nearest nearest(start, end, btTriangleRaycastCallback::kF_FilterBackfaces);
    triangles->performRaycast(&nearest, start, end);
    if (!nearest.Normal || nearest.m_hitFraction <= 0) return std::nullopt;
    btVector3 point;
    point.setInterpolate3(from, to, nearest.m_hitFraction);
    return CastHit{nearest.m_hitFraction, point, (mesh.Pose.getBasis() * *nearest.Normal).normalized()};
}

/// The distance between two convex shapes; not positive when they overlap.
btScalar Gap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, {1, 0, 0}, result)) return 0;
    return result.distance - a.getMargin() - b.getMargin();
}

btScalar Gap(const Rounded& a, const Rounded& b) {
    const btVector3 apart = b.Middle - a.Middle;
    const btScalar cosine = a.Axis.dot(b.Axis);
    const btScalar sineSquared = 1 - cosine * cosine;
    const btScalar crossing = sineSquared > 1e-9 ? (a.Axis.dot(apart) - cosine * b.Axis.dot(apart)) / sineSquared : 0;
    const btVector3 onB = b.NearestTo(a.At(crossing));
    return a.NearestTo(onB).distance(onB) - a.Radius - b.Radius;
}

}  // namespace

/// The same question as `Gap(a, b) <= gap`, with the same answer. A sensor meets a whole crowd in every step: most of
/// it lies plainly inside its reach or plainly outside, which the distance between their middles shows.
Nearness NearnessOf(const Rounded& a, const Rounded& b, btScalar gap) {
    // Far more than the rounding errors of either test: closer calls are left to the exact one. The leeway keeps
    // another such margin for the sums of the moves that it is compared with.
    constexpr btScalar Doubt = 1e-6;  // m
    const btScalar apartSquared = a.Middle.distance2(b.Middle);
    const btScalar reach = a.HalfLength + a.Radius + b.HalfLength + b.Radius + gap + Doubt;
    if (apartSquared > reach * reach) return {false, std::sqrt(apartSquared) - reach - Doubt};
    // With a ball on either side the gap is at most that between the middles, less the radii.
    const btScalar plainlyWithin = a.Radius + b.Radius + gap - Doubt;
    if ((a.HalfLength == 0 || b.HalfLength == 0) && plainlyWithin > 0 && apartSquared <= plainlyWithin * plainlyWithin)
        return {true, plainlyWithin - std::sqrt(apartSquared) - Doubt};
    const btScalar beyond = Gap(a, b) - gap;
    return {beyond <= 0, std::abs(beyond) - 3 * Doubt};
}

namespace {

bool AreWithin(const Rounded& a, const Rounded& b, btScalar gap) {
    return NearnessOf(a, b, gap).IsWithin;
}

/// Whether the point of its line that is nearest to the box's middle shows the two to be within the gap.
bool IsPlainlyNearBox(const Rounded& rounded, const PlacedShape& box, btScalar gap) {
    if (box.Shape->getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
    btVector3 outside = box.Pose.invXform(rounded.NearestTo(box.Pose.getOrigin())).absolute() -
                        static_cast<const btBoxShape&>(*box.Shape).getHalfExtentsWithoutMargin();
    outside.setMax({0, 0, 0});
    return outside.length() - box.Shape->getMargin() - rounded.Radius <= gap;
}

/// The share of the motion after which a point first comes within the radius of the origin.
std::optional<btScalar> EntryIntoBall(const btVector3& from, const btVector3& motion, btScalar radius) {
    const btScalar closing = -from.dot(motion);
    const btScalar discriminant = closing * closing - motion.length2() * (from.length2() - radius * radius);
    if (closing <= 0 || discriminant < 0) return std::nullopt;
    return (closing - std::sqrt(discriminant)) / motion.length2();
}

std::optional<CastHit> CastRayAtRounded(const btVector3& from, const btVector3& motion, const Rounded& target) {
    if (from.distance(target.NearestTo(from)) <= target.Radius) return std::nullopt;
    // First at the endless tube round its line, then at the ball that is nearest to where the ray enters that.
    const auto across = [&](const btVector3& vector) { return vector - target.Axis * target.Axis.dot(vector); };
    const btVector3 offLine = across(from - target.Middle);
    const auto tube = offLine.length() <= target.Radius ? 0 : EntryIntoBall(offLine, across(motion), target.Radius);
    if (!tube) return std::nullopt;
    const btVector3 centre = target.NearestTo(from + motion * *tube);
    const bool meetsSide = std::abs(target.Axis.dot(from + motion * *tube - target.Middle)) < target.HalfLength;
    const auto fraction = meetsSide ? tube : EntryIntoBall(from - centre, motion, target.Radius);
    if (!fraction || *fraction > 1) return std::nullopt;
    const btVector3 point = from + motion * *fraction;
    return CastHit{*fraction, point, (point - centre).normalized()};
}

// Bullet's sweep stops within a millimetre of the target, and takes a start deeper in than the depth asked for as
// a hit at once, which `CastShape` drops. So a sweep that plainly passes by, or starts plainly deep in, misses. Most
// of a camera's sweeps through a crowd of sensors are such, and each would cost the iteration thousands of
// instructions.
constexpr btScalar SweepDoubt = 0.01;  // m, ten times the sweep's own tolerance

/// Whether the ball round a convex shape keeps clear of the target's box along the whole motion: in the target's
/// frame, that the box round the ball, grown by the target's half size, never reaches the target's middle.
bool PassesBoxOf(const PlacedShape& convex, const btVector3& motion, const PlacedShape& target) {
    btVector3 min, max;
    convex.Shape->getAabb(btTransform::getIdentity(), min, max);
    const btScalar radius = (max - min).length() / 2;
    const btVector3 centre = convex.Pose((min + max) / 2);
    target.Shape->getAabb(btTransform::getIdentity(), min, max);
    const Path path{target.Pose.invXform(centre), motion * target.Pose.getBasis(),
                    (max - min) / 2 + btVector3(1, 1, 1) * (radius + SweepDoubt)};
    return !path.Meets(btDbvtVolume::FromCR((min + max) / 2, 0));
}

/// All that a ball covers along the motion.
Rounded Swept(const Rounded& ball, const btVector3& motion) {
    const btScalar length = motion.length();
    return {ball.Middle + motion / 2, length > 0 ? motion / length : ball.Axis, length / 2, ball.Radius};
}

/// What Bullet would answer, with no doubt, without asking it.
bool PlainlyMisses(const PlacedShape& convex, const btVector3& motion, btScalar depth, const PlacedShape& target) {
    if (!target.Shape->isConvex()) return false;
    const auto rounded = Rounded::Of(convex);
    const auto roundedTarget = rounded ? Rounded::Of(target) : std::nullopt;
    if (roundedTarget) {
        if (Gap(*rounded, *roundedTarget) < -(depth + SweepDoubt)) return true;
        if (rounded->HalfLength == 0 && Gap(Swept(*rounded, motion), *roundedTarget) > SweepDoubt) return true;
    }
    return PassesBoxOf(convex, motion, target);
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

std::optional<Rounded> Rounded::Of(const PlacedShape& placed) {
    const btTransform& pose = placed.Pose;
    if (placed.Shape->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
        return Rounded{pose.getOrigin(), {0, 1, 0}, 0, static_cast<const btSphereShape&>(*placed.Shape).getRadius()};
    }
    if (placed.Shape->getShapeType() != CAPSULE_SHAPE_PROXYTYPE) return std::nullopt;
    const auto& capsule = static_cast<const btCapsuleShape&>(*placed.Shape);
    return Rounded{pose.getOrigin(), pose.getBasis().getColumn(capsule.getUpAxis()), capsule.getHalfHeight(),
                   capsule.getRadius()};
}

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
    switch (target.Shape->getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return CastRayAtBox(from, motion, target);
        case TRIANGLE_MESH_SHAPE_PROXYTYPE:
        case SCALED_TRIANGLE_MESH_SHAPE_PROXYTYPE: return CastRayAtTriangles(from, motion, target);
        case CONVEX_HULL_SHAPE_PROXYTYPE: {
            // Told by its type rather than by a cast, which cost more than the ray itself at every mesh it failed on.
            if (typeid(*target.Shape) != typeid(HullWithFaces)) break;
            const auto& hull = static_cast<const HullWithFaces&>(*target.Shape);
            if (!hull.Faces.empty()) return CastRayAtFaces(from, motion, target, hull.Faces);
            break;
        }
        default:
            if (const auto rounded = Rounded::Of(target)) return CastRayAtRounded(from, motion, *rounded);
    }

    return CastRayThroughBulletsWorld(from, motion, target);
}

std::optional<CastHit> CastRayThroughBulletsWorld(const btVector3& from, const btVector3& motion,
                                                  const PlacedShape& target, bool filterBackfaces) {
    btCollisionObject unused;
    btCollisionWorld::ClosestRayResultCallback nearest(from, from + motion);
    if (filterBackfaces) nearest.m_flags = btTriangleRaycastCallback::kF_FilterBackfaces;
    btCollisionWorld::rayTestSingle(PoseAt(from), PoseAt(from + motion), &unused, target.Shape.get(), target.Pose,
                                    nearest);
    if (!nearest.hasHit() || nearest.m_closestHitFraction <= 0) return std::nullopt;
    return CastHit{nearest.m_closestHitFraction, nearest.m_hitPointWorld, nearest.m_hitNormalWorld.normalized()};
}

std::optional<CastHit> CastShape(const PlacedShape& convex, const btVector3& motion, btScalar depth,
                                 const PlacedShape& target) {
    if (PlainlyMisses(convex, motion, depth, target)) return std::nullopt;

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
    return AreWithin(a, Rounded::Of(a), b, Rounded::Of(b), gap);
}

bool AreWithin(const PlacedShape& a, const std::optional<Rounded>& roundedA, const PlacedShape& b,
               const std::optional<Rounded>& roundedB, btScalar gap) {
    if (roundedA && roundedB) return AreWithin(*roundedA, *roundedB, gap);
    if (!a.Shape->isConvex()) return b.Shape->isConvex() && IsNearTriangles(b, a, gap);
    if (!b.Shape->isConvex()) return IsNearTriangles(a, b, gap);
    if ((roundedA && IsPlainlyNearBox(*roundedA, b, gap)) || (roundedB && IsPlainlyNearBox(*roundedB, a, gap)))
        return true;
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
