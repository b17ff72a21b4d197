#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/detail/Geometry.h"

using namespace engine;
using namespace engine::physics;

namespace {

/// What Bullet's collision world answers for a ray at a triangle mesh: ours must be the same to the bit, for the
/// ground under every fighter and wheel is such a mesh in places.
std::optional<CastHit> BulletsRay(const btVector3& from, const btVector3& motion, const PlacedShape& target) {
    return CastRayThroughBulletsWorld(from, motion, target);
}

struct Mesh {
    std::vector<Vec3> Points;
    std::vector<uint32_t> Indices;

    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { Indices.insert(Indices.end(), {a, b, c, a, c, d}); }
};

/// Rolling ground facing up, on a grid of `cells` squares of 1 m.
Mesh Hills(int cells, std::mt19937& random) {
    std::uniform_real_distribution<float> height(-0.6f, 0.6f);
    Mesh hills;
    const auto at = [&](int x, int z) { return static_cast<uint32_t>(x * (cells + 1) + z); };
    for (int x = 0; x <= cells; ++x) {
        for (int z = 0; z <= cells; ++z) hills.Points.emplace_back(x - cells / 2.f, height(random), z - cells / 2.f);
    }
    for (int x = 0; x < cells; ++x) {
        for (int z = 0; z < cells; ++z) hills.Quad(at(x, z), at(x, z + 1), at(x + 1, z + 1), at(x + 1, z));
    }
    return hills;
}

/// A square band round a hole, sloping down outwards, as a shore goes round a city: its bounds hold the hole.
Mesh Band(float inner, float outer) {
    Mesh band;
    for (float half : {inner, outer}) {
        const float y = half == inner ? 0 : -2;
        for (Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
            band.Points.push_back(corner * half + Vec3(0, y, 0));
        }
    }
    for (uint32_t side = 0; side < 4; ++side) {
        const uint32_t next = (side + 1) % 4;
        band.Quad(side, side + 4, next + 4, next);
    }
    return band;
}

/// The shape reads the mesh's own arrays, which must outlive it.
PlacedShape Placed(const std::shared_ptr<CollisionMesh>& mesh, Vec3 scale, const btTransform& pose) {
    return {MakeShape({.Kind = ShapeSpec::Form::Triangles, .Size = scale, .Mesh = mesh}), pose};
}

void ExpectSame(const std::optional<CastHit>& ours, const std::optional<CastHit>& bullets) {
    ASSERT_EQ(ours.has_value(), bullets.has_value());
    if (!ours) return;
    EXPECT_EQ(ours->Fraction, bullets->Fraction);
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_EQ(ours->Point[axis], bullets->Point[axis]);
        EXPECT_EQ(ours->Normal[axis], bullets->Normal[axis]);
    }
}

}  // namespace

TEST(MeshRayTest, ARayMeetsATriangleMeshExactlyWhereBulletsWorldSaysItDoes) {
    std::mt19937 random(5);
    const auto uniform = [&](btScalar low, btScalar high) {
        return std::uniform_real_distribution<btScalar>(low, high)(random);
    };
    const Mesh meshes[] = {Hills(12, random), Band(5, 10)};
    // Unscaled, scaled (which Bullet takes another way through), mirrored, and turned.
    const Vec3 scales[] = {Vec3(1), Vec3(1.5f, 0.7f, 2), Vec3(-1, 1, 1)};
    int hits = 0, misses = 0;
    for (const Mesh& mesh : meshes) {
        const auto shared = std::make_shared<CollisionMesh>(mesh.Points, mesh.Indices);
        for (const Vec3 scale : scales) {
            for (const bool turned : {false, true}) {
                const btTransform pose = turned ? btTransform(btQuaternion(btVector3(1, 2, 0.5f).normalized(), 0.7f),
                                                              {uniform(-50, 50), uniform(-5, 5), uniform(-50, 50)})
                                                : btTransform::getIdentity();
                const PlacedShape placed = Placed(shared, scale, pose);
                btVector3 min, max;
                placed.Shape->getAabb(pose, min, max);
                const btVector3 middle = (min + max) / 2;
                const btVector3 half = (max - min) / 2 + btVector3(1, 1, 1);
                for (int ray = 0; ray < 300; ++ray) {
                    SCOPED_TRACE(testing::Message() << "scale " << scale.x << " turned " << turned << " ray " << ray);
                    const auto within = [&] {
                        return middle + btVector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)) * half;
                    };
                    const btVector3 to = within();
                    // Many straight down, as ground rays go, some of them through a corner of the mesh; the rest
                    // from anywhere near, also from below.
                    btVector3 from = within();
                    if (ray % 3 == 0) {
                        const Vec3 corner = mesh.Points[ray / 3 % mesh.Points.size()] * scale;
                        const btVector3 onMesh = pose(ToBullet(corner));
                        from = ray % 2 ? onMesh + btVector3(0, 3, 0) : btVector3(to.x(), max.y() + 1, to.z());
                    }
                    const btVector3 motion = (ray % 3 == 0 ? btVector3(0, -6, 0) : to - from) * uniform(0.5f, 2);
                    const auto ours = CastRay(from, motion, placed);
                    ExpectSame(ours, BulletsRay(from, motion, placed));
                    ++(ours ? hits : misses);
                }
            }
        }
    }
    // The rays must try both answers often enough to mean something.
    EXPECT_GT(hits, 800);
    EXPECT_GT(misses, 800);
}

TEST(MeshRayTest, ARayThatGrazesTheRimOfAHoleIsAnsweredAsBulletAnswersIt) {
    // Bullet takes a crossing a hair outside a triangle's edge for a hit: a ray that skims the rim of the band, or
    // comes down just inside its hole, is where a map of the triangles' whereabouts could wrongly rule a hit out.
    const Mesh band = Band(5, 10);
    const auto shared = std::make_shared<CollisionMesh>(band.Points, band.Indices);
    const PlacedShape placed = Placed(shared, Vec3(1), btTransform::getIdentity());
    int hits = 0, misses = 0;
    for (const btScalar above : {1e-6, 1e-5, 5e-5, 1e-4, 2e-4, 1e-3, 1e-2}) {
        for (const btScalar across : {-4.5, 0.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << above << " above the rim, " << across << " along it");
            const std::pair<btVector3, btVector3> rays[] = {
                {{-9, above, across}, {9, 0, 0}},       // skims the rim inwards
                {{across, above, 9}, {0, 0, -9}},       // likewise from another side
                {{-5 + above, 1, across}, {0, -2, 0}},  // comes down inside the hole
                {{across, 1, 5 - above}, {0, -2, 0}},
            };
            for (const auto& [from, motion] : rays) {
                const auto ours = CastRay(from, motion, placed);
                ExpectSame(ours, BulletsRay(from, motion, placed));
                ++(ours ? hits : misses);
            }
        }
    }
    EXPECT_GT(hits, 10);
    EXPECT_GT(misses, 10);
}
