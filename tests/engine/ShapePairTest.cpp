/*
 * Puts capsule and box pairs through two Bullet dispatchers, one as Bullet sets it up and one
 * given the engine's own pair algorithms, and compares the single contact that each finds. Every
 * contact is brought into one form, with its normal towards the first object and its point on the
 * second, so that answers compare whichever way round a pair was asked. One test holds the results
 * to poses worked out by hand, the other to Bullet's answers over thousands of random poses.
 */
#include "engine/physics/detail/ShapePairs.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "engine/physics/detail/Geometry.h"

using namespace engine;
using namespace engine::physics;

namespace {

// Distance is negative by the depth of the overlap and positive across a gap, and Normal has unit
// length.
struct Touch {
    btScalar Distance;
    btVector3 Normal;  ///< towards the first
    btVector3 OnSecond;
};

/// One step's contact of two shapes, as the simulation finds it: Bullet's general algorithm or ours.
class Dispatchers {
public:
    Dispatchers() {
        // Without flags Bullet no longer scales the contact breaking threshold to the shapes'
        // sizes. Both dispatchers then keep points up to the same fixed gap, 0.02 by default,
        // which the random test's check at the rim relies on.
        for (btCollisionDispatcher* dispatcher : {&bullet, &ours}) dispatcher->setDispatcherFlags(0);
        AddShapePairAlgorithms(ours);
    }

    std::optional<Touch> Bullet(const btCollisionObject& a, const btCollisionObject& b) { return Find(bullet, a, b); }
    std::optional<Touch> Ours(const btCollisionObject& a, const btCollisionObject& b) { return Find(ours, a, b); }

private:
    // Asks with a new algorithm each time, so no contact point is carried over from an earlier
    // call. The result is empty unless there is exactly one manifold with exactly one point.
    static std::optional<Touch> Find(btCollisionDispatcher& dispatcher, const btCollisionObject& a,
                                     const btCollisionObject& b) {
        const btCollisionObjectWrapper first(nullptr, a.getCollisionShape(), &a, a.getWorldTransform(), -1, -1);
        const btCollisionObjectWrapper second(nullptr, b.getCollisionShape(), &b, b.getWorldTransform(), -1, -1);
        // No manifold is passed in, so the algorithm provides its own, which is read back from it
        // below.
        btCollisionAlgorithm* algorithm =
            dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        btManifoldResult result(&first, &second);
        algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
        btManifoldArray manifolds;
        algorithm->getAllContactManifolds(manifolds);
        std::optional<Touch> touch;
        if (manifolds.size() == 1 && manifolds[0]->getNumContacts() == 1) {
            const btManifoldPoint& point = manifolds[0]->getContactPoint(0);
            // The manifold may hold the two bodies the other way round. Bullet's normal points
            // from its body 1 to its body 0, so it is then turned about, and the point on `b` is
            // the one Bullet calls A.
            const bool isFirst = manifolds[0]->getBody0() == &a;
            touch = Touch{point.getDistance(), point.m_normalWorldOnB * (isFirst ? 1 : -1),
                          isFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA()};
        }
        // The algorithm lies in memory from the dispatcher's pool, so it is destroyed by hand and
        // its memory given back. `touch` has to be copied out before this, as `point` refers into
        // the algorithm's manifold.
        algorithm->~btCollisionAlgorithm();
        dispatcher.freeCollisionAlgorithm(algorithm);
        return touch;
    }

    // Declared before the dispatchers, which point to it: it is built before them and outlives
    // them.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher bullet{&configuration};
    btCollisionDispatcher ours{&configuration};
};

// A collision object with the shape it uses. The object holds only a bare pointer, so Shape is
// declared first and is released after it.
struct Placed {
    std::shared_ptr<btCollisionShape> Shape;
    btCollisionObject Object;

    Placed(const ShapeSpec& spec, const btTransform& pose) : Shape(MakeShape(spec)) {
        Object.setCollisionShape(Shape.get());
        Object.setWorldTransform(pose);
    }
};

ShapeSpec Box(const btVector3& size) {
    return {.Kind = ShapeSpec::Form::Box, .Size = {float(size.x()), float(size.y()), float(size.z())}};
}

// `length` runs between the centres of the two round ends, so the whole capsule is `length` + 2 *
// `radius` long: 1.2 and 0.3 make 1.8 m.
ShapeSpec Capsule(float radius, float length) {
    return {.Kind = ShapeSpec::Form::Capsule, .Radius = radius, .Length = length};
}

/// A pose whose up axis points along `axis`.
btTransform Upright(const btVector3& axis, const btVector3& at) {
    const btVector3 up(0, 1, 0);
    const btVector3 turn = up.cross(axis.normalized());
    const btScalar angle = std::atan2(turn.length(), up.dot(axis.normalized()));
    // An axis along or against `up` gives no cross product to turn about. The angle then tells the
    // two apart: 0 needs no turn, and pi takes half a turn about x, which is square to `up`.
    const btQuaternion rotation = turn.length() > 1e-9 ? btQuaternion(turn.normalized(), angle)
                                  : angle > 1          ? btQuaternion({1, 0, 0}, SIMD_PI)
                                                       : btQuaternion::getIdentity();
    return btTransform(rotation, at);
}

constexpr btScalar Millimetre = 0.001;
// The cosine of one degree, about 0.99985: two unit vectors whose dot product is greater lie less
// than a degree apart.
const btScalar Degree = std::cos(SIMD_RADS_PER_DEG);

}  // namespace

// The box's sides are 2 x 1 x 4 m round its middle, its edges rounded by 5 mm; the capsule's radius is 0.3 m.
TEST(ShapePairTest, ACapsuleTouchesABoxWhereItsOwnFaceEdgeOrCornerIs) {
    const btScalar r = 0.3;
    const btVector3 edge = btVector3(1, 1, 0).normalized();
    const btVector3 corner = btVector3(1, 1, 1).normalized();
    // The corner of the inner box, which is the half sides 1, 0.5 and 2 less the 5 mm of rounding.
    // In the edge and corner cases the capsule is placed outwards from it: r + 0.6 + 0.005 - 0.002
    // along the diagonal leaves the capsule's near end 2 mm deep.
    const btVector3 coreCorner(0.995, 0.495, 1.995);
    struct Case {
        const char* Name;
        btVector3 Axis;
        btVector3 Middle;  ///< of the capsule
        // Worked from the way out that is shortest. Standing on the top: 1.39 - 0.6 - 0.3 = 0.49,
        // which is 0.01 below the top at 0.5. Deep inside: 0.4 to the side at x = 1 and the radius
        // 0.3 make 0.7, less than the 0.8 needed upwards.
        btScalar Distance;
        btVector3 Normal;                  ///< out of the box
        std::optional<btVector3> OnBox{};  ///< where that is one point only
    } cases[] = {
        {"standing on the top", {0, 1, 0}, {0.2, 1.39, 0.3}, -0.01, {0, 1, 0}, btVector3(0.2, 0.5, 0.3)},
        {"lying along the top", {1, 0, 0}, {0.1, 0.79, 0.3}, -0.01, {0, 1, 0}},
        {"lying half past the top's edge", {1, 0, 0}, {1.2, 0.8, 0.3}, 0, {0, 1, 0}},
        {"an end inside", {0, 1, 0}, {0.2, 1.0, -0.4}, -0.4, {0, 1, 0}, btVector3(0.2, 0.5, -0.4)},
        {"across an edge",
         {1, -1, 0},
         btVector3(0.995, 0.495, 0.7) + edge * (r + 0.005 - 0.01),
         -0.01,
         edge,
         btVector3(0.995, 0.495, 0.7) + edge * 0.005},
        {"an end at a corner", corner, coreCorner + corner * (r + 0.6 + 0.005 - 0.002), -0.002, corner,
         coreCorner + corner * 0.005},
        {"along a side, outside", {0, 0, 1}, {1.29, 0.1, 0.5}, -0.01, {1, 0, 0}},
        {"deep inside, near one side", {0, 0, 1}, {0.6, 0, 0}, -0.7, {1, 0, 0}},
        {"through it, tilted",
         {1, 0.1, 0},
         {0, 0.05, 0.3},
         -(0.495 - 0.05 + 0.06 / std::sqrt(1.01) + r + 0.005),
         {0, 1, 0}},
    };
    Dispatchers dispatchers;
    const Placed box(Box({2, 1, 4}), btTransform::getIdentity());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const Placed capsule(Capsule(r, 1.2f), Upright(c.Axis, c.Middle));
        const auto ours = dispatchers.Ours(capsule.Object, box.Object);
        const auto bullet = dispatchers.Bullet(capsule.Object, box.Object);
        ASSERT_TRUE(ours && bullet);
        EXPECT_NEAR(ours->Distance, c.Distance, 1e-6);
        // Bullet's answer is only asked to agree to a millimetre, while ours has to meet the
        // worked figure to a thousandth of that.
        EXPECT_NEAR(ours->Distance, bullet->Distance, Millimetre);
        EXPECT_GT(ours->Normal.dot(c.Normal), 1 - 1e-9);
        EXPECT_GT(ours->Normal.dot(bullet->Normal), Degree);
        if (c.OnBox) {
            EXPECT_LT(ours->OnSecond.distance(*c.OnBox), 1e-6);
            EXPECT_LT(ours->OnSecond.distance(bullet->OnSecond), Millimetre);
        }
        // The other way round, as a pair made the other way round asks it.
        const auto swapped = dispatchers.Ours(box.Object, capsule.Object);
        ASSERT_TRUE(swapped);
        EXPECT_NEAR(swapped->Distance, ours->Distance, 1e-9);
        EXPECT_GT(swapped->Normal.dot(-ours->Normal), 1 - 1e-9);
        // The second shape is now the capsule, whose point lies Distance along the normal from the
        // box's point. Standing on the top, that is 0.5 - 0.01 = 0.49.
        EXPECT_LT(swapped->OnSecond.distance(ours->OnSecond + ours->Normal * ours->Distance), 1e-9);
    }
    // Out of reach: no point.
    const Placed far(Capsule(r, 1.2f), Upright({0, 1, 0}, {0, 1.45, 0}));
    EXPECT_FALSE(dispatchers.Ours(far.Object, box.Object));
}

TEST(ShapePairTest, ACapsuleMeetsATurnedBoxAsBulletsGeneralAlgorithmFindsIt) {
    // The fixed seed gives a build the same poses on each run, so the index in a failure's trace
    // finds its pose again. One more draw anywhere shifts all the poses after it.
    std::mt19937 random(7);
    const auto uniform = [&](btScalar low, btScalar high) {
        return std::uniform_real_distribution<btScalar>(low, high)(random);
    };
    const auto turn = [&] {
        btQuaternion q(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
        return q.normalized();
    };
    Dispatchers dispatchers;
    int near = 0;
    int deep = 0;
    for (int i = 0; i < 3000; ++i) {
        const btVector3 size(uniform(0.05, 4), uniform(0.05, 4), uniform(0.05, 4));
        const btScalar radius = uniform(0.1, 0.5);
        const btScalar length = uniform(0, 1.6);
        const btTransform boxPose(turn(), {uniform(-5, 5), uniform(-5, 5), uniform(-5, 5)});
        // In the box's own frame, the furthest along each side that the capsule's middle can be
        // and still touch. Offsets drawn within it seldom waste a pose on shapes far apart.
        const btVector3 reach = size / 2 + btVector3(1, 1, 1) * (radius + length / 2);
        const btVector3 offset(uniform(-1, 1) * reach.x(), uniform(-1, 1) * reach.y(), uniform(-1, 1) * reach.z());
        const Placed box(Box(size), boxPose);
        const Placed capsule(Capsule(float(radius), float(length)), btTransform(turn(), boxPose(offset)));
        SCOPED_TRACE(i);
        for (const bool capsuleFirst : {true, false}) {
            const btCollisionObject& a = capsuleFirst ? capsule.Object : box.Object;
            const btCollisionObject& b = capsuleFirst ? box.Object : capsule.Object;
            const auto ours = dispatchers.Ours(a, b);
            const auto bullet = dispatchers.Bullet(a, b);
            if (!ours || !bullet) {
                // Only at the rim of the reach may one of them find a point and the other not.
                if (ours || bullet) {
                    EXPECT_GT((ours ? ours : bullet)->Distance, 0.02 - Millimetre);
                }
                continue;
            }
            // Where the capsule's line stays out of the inner box, the way out is one.
            const btScalar margin = box.Shape->getMargin();
            // The distance is that from the capsule's line to the inner box, less the radius and
            // the margin. With 0.3 and 0.005, anything above -0.305 means that the line is still
            // outside; the millimetre keeps doubtful poses out of this branch.
            if (ours->Distance > -(radius + margin) + Millimetre) {
                ++near;
                EXPECT_NEAR(ours->Distance, bullet->Distance, Millimetre);
                EXPECT_GT(ours->Normal.dot(bullet->Normal), Degree) << ours->Distance;
            } else {
                // Deeper in, Bullet measures the overlap on a polytope that it grows inside the true one, so its
                // depth can only fall short, by a millimetre or two across an edge.
                ++deep;
                // Deeper is more negative: where Bullet says -0.5, ours may lie between -0.502 and
                // -0.4999. Normals are not compared here, since two ways out can be almost equally
                // short.
                EXPECT_LT(ours->Distance, bullet->Distance + 0.1 * Millimetre);
                EXPECT_GT(ours->Distance, bullet->Distance - 2 * Millimetre);
            }
        }
    }
    // Enough of each kind to have meant something.
    EXPECT_GT(near, 200);
    EXPECT_GT(deep, 200);
}
