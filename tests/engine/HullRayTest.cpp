#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <vector>

#include "engine/physics/detail/Geometry.h"

using namespace engine;
using namespace engine::physics;

namespace {

/// What Bullet's iteration for any convex shape answers: the clip by the hull's faces must stay close to it.
std::optional<CastHit> BulletsRay(const btVector3& from, const btVector3& motion, const PlacedShape& target) {
    return CastRayThroughBulletsWorld(from, motion, target, false);
}

/// A car's body: a box with its lower sides sloping in, which is what fighters' ground rays meet.
std::vector<Vec3> CarBody() {
    std::vector<Vec3> points;
    for (float x : {-2.f, 2.f}) {
        for (float z : {-1.f, 1.f}) {
            points.emplace_back(x, 1.2f, z);
            points.emplace_back(x, 0.5f, z);
            points.emplace_back(x * 0.9f, 0.2f, z * 0.7f);
        }
    }
    return points;
}

/// A lumpy stone, many faces of every slope.
std::vector<Vec3> Stone(std::mt19937& random) {
    std::normal_distribution<float> normal;
    std::vector<Vec3> points;
    for (int i = 0; i < 40; ++i) points.push_back(glm::normalize(Vec3(normal(random), normal(random), normal(random))));
    return points;
}

/// Whether the ray, moved by `by` along any axis, meets another face or none.
bool IsNearAnEdge(const btVector3& from, const btVector3& motion, const PlacedShape& hull, btScalar by) {
    const auto hit = CastRay(from, motion, hull);
    for (int axis = 0; axis < 6; ++axis) {
        btVector3 shift(0, 0, 0);
        shift[axis / 2] = axis % 2 ? by : -by;
        const auto moved = CastRay(from + shift, motion, hull);
        if (!hit || !moved || moved->Normal.dot(hit->Normal) < 0.99999f) return true;
    }
    return false;
}

PlacedShape HullOf(const std::vector<Vec3>& points, Vec3 scale, const btTransform& pose) {
    ShapeSpec spec{.Kind = ShapeSpec::Form::Hull, .Size = scale, .Mesh = std::make_shared<CollisionMesh>(points)};
    return {MakeShape(spec), pose};
}

}  // namespace

TEST(HullRayTest, ARayStopsAtTheRoundedFaceItMeetsOrPassesBy) {
    const PlacedShape car = HullOf(CarBody(), Vec3(1), btTransform::getIdentity());
    const btScalar margin = car.Shape->getMargin();
    const btVector3 slope = btVector3(0, -0.3f, -0.3f).normalized();  // the lower side, z < 0
    struct Case {
        const char* What;
        btVector3 From, Motion;
        std::optional<btScalar> Fraction;
        btVector3 Normal;
    };
    const Case cases[] = {
        {"down onto the roof", {0.5, 2, 0.3}, {0, -2, 0}, (0.8f - margin) / 2, {0, 1, 0}},
        {"into the side", {1, 0.8f, -3}, {0, 0, 4}, (2 - margin) / 4, {0, 0, -1}},
        {"up from under the body", {0, -1, 0}, {0, 2, 0}, (1.2f - margin) / 2, {0, -1, 0}},
        {"into the lower slope", {0, 0.3f, -2}, {0, 0, 2}, (1.2f - margin * SIMDSQRT12 * 2) / 2, slope},
        {"short of the roof", {0, 2, 0}, {0, -0.7f, 0}, std::nullopt, {}},
        {"past the end", {2.2f, 2, 0}, {0, -3, 0}, std::nullopt, {}},
        {"from inside", {0, 0.8f, 0}, {0, 3, 0}, std::nullopt, {}},
        {"along the roof, a hair above", {-3, 1.2f + margin + 0.001f, 0}, {6, 0, 0}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto hit = CastRay(c.From, c.Motion, car);
        if (c.Fraction) {
            ASSERT_TRUE(hit);
            // The hull's corners are snapped to a fine grid as it is built: a tenth of a millimetre here.
            EXPECT_NEAR(hit->Fraction * c.Motion.length(), *c.Fraction * c.Motion.length(), 5e-4);
        }
        if (!c.Normal.isZero()) {
            ASSERT_TRUE(hit);
            EXPECT_GT(hit->Normal.dot(c.Normal), 0.9999f);
            EXPECT_LT((hit->Point - (c.From + c.Motion * hit->Fraction)).length(), 1e-5);
        }
        if (!c.Fraction && c.Normal.isZero()) {
            EXPECT_FALSE(hit);
        }
        const auto bullets = BulletsRay(c.From, c.Motion, car);
        EXPECT_EQ(hit.has_value(), bullets.has_value());
        if (hit && bullets) {
            EXPECT_NEAR(hit->Fraction * c.Motion.length(), bullets->Fraction * c.Motion.length(), 0.01);
        }
    }
}

TEST(HullRayTest, ARayMeetsATurnedScaledHullWhereBulletsIterationDoes) {
    std::mt19937 random(11);
    const auto uniform = [&](btScalar low, btScalar high) {
        return std::uniform_real_distribution<btScalar>(low, high)(random);
    };
    const auto onBall = [&] {
        btVector3 v;
        do v = {uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)};
        while (v.length2() > 1 || v.length2() < 0.01f);
        return v.normalized();
    };
    int hits = 0, misses = 0;
    for (int shape = 0; shape < 20; ++shape) {
        // A mirrored scale turns the faces' corners the other way round, which must not turn their normals in.
        const Vec3 scale(uniform(0.3f, 3) * (shape % 4 == 3 ? -1 : 1), uniform(0.3f, 3), uniform(0.3f, 3));
        const btTransform pose(btQuaternion(onBall(), uniform(0, SIMD_2_PI)), {uniform(-5, 5), uniform(-5, 5), 0});
        const PlacedShape hull = HullOf(shape % 2 ? CarBody() : Stone(random), scale, pose);
        btVector3 min, max;
        hull.Shape->getAabb(pose, min, max);
        const btVector3 middle = (min + max) / 2;
        const btScalar reach = (max - min).length() / 2;
        for (int ray = 0; ray < 200; ++ray) {
            SCOPED_TRACE(testing::Message() << "shape " << shape << " ray " << ray);
            // From outside the hull's bounds, at a point in or near them; every tenth from a point inside.
            const btVector3 from =
                ray % 10 ? middle + onBall() * reach * uniform(1.05f, 2) : middle + onBall() * uniform(0, 0.2f) * reach;
            const btVector3 to = middle + btVector3(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1)) * reach * 0.8f;
            const btVector3 motion = (to - from) * uniform(0.5f, 2);
            const btScalar length = motion.length();
            const auto ours = CastRay(from, motion, hull);
            const auto bullets = BulletsRay(from, motion, hull);
            if (ours && bullets) {
                ++hits;
                // Bullet's iteration stops short of the surface by up to about a centimetre.
                const btScalar ahead = (ours->Fraction - bullets->Fraction) * length;
                EXPECT_GT(ahead, -0.002);
                EXPECT_LT(ahead, 0.012);
                EXPECT_LT((ours->Point - (from + motion * ours->Fraction)).length(), 1e-4);
                // Away from the rounded edges Bullet's normal is the face's too.
                if (!IsNearAnEdge(from, motion, hull, 0.01f)) {
                    EXPECT_GT(ours->Normal.dot(bullets->Normal), 0.999f);
                }
            } else if (ours || bullets) {
                // Only a ray that grazes an edge or a corner may be answered differently, or one that ends at the face.
                const btScalar endsShort = (1 - (ours ? *ours : *bullets).Fraction) * length;
                EXPECT_TRUE(IsNearAnEdge(from, motion, hull, 0.006f) || endsShort < 0.012f)
                    << (ours ? "only ours" : "only Bullet's");
            } else {
                ++misses;
            }
        }
    }
    // The rays must try both answers often enough to mean something.
    EXPECT_GT(hits, 500);
    EXPECT_GT(misses, 500);
}
