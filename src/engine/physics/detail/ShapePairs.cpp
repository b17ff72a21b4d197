#include "engine/physics/detail/ShapePairs.h"

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <algorithm>
#include <array>

namespace engine::physics {
namespace {

/// Where a capsule's line and a box's inner box are this close, they are taken to meet.
constexpr btScalar Touching = 1e-6;  // m

/// In the box's frame. Both shapes are rounded: the capsule by its radius round its line, the box by its margin round
/// its inner box, which is how Bullet's general algorithm sees them too.
struct CapsuleAndBox {
    btVector3 From;   ///< one end of the capsule's line
    btVector3 Along;  ///< to the other end
    btScalar Radius;
    btVector3 Half;  ///< of the inner box
    btScalar Margin;
};

struct Nearest {
    btVector3 OnBox;    ///< on its surface
    btVector3 Normal;   ///< out of the box, towards the capsule
    btScalar Distance;  ///< between the surfaces; less than 0 where they overlap
};

btVector3 Clamped(const btVector3& point, const btVector3& half) {
    btVector3 clamped = point;
    clamped.setMax(-half);
    clamped.setMin(half);
    return clamped;
}

/// The share of the line whose point is nearest to the inner box. The squared distance is a sum of squares of
/// what lies outside each pair of faces: between the points where the line crosses a face's plane it is one
/// quadratic, whose lowest point is found exactly.
btScalar NearestShare(const CapsuleAndBox& pair) {
    std::array<btScalar, 8> shares{0, 1};
    int count = 2;
    for (int axis = 0; axis < 3; ++axis) {
        if (pair.Along[axis] == 0) continue;
        for (const btScalar face : {-pair.Half[axis], pair.Half[axis]}) {
            const btScalar share = (face - pair.From[axis]) / pair.Along[axis];
            if (share > 0 && share < 1) shares[count++] = share;
        }
    }
    std::sort(shares.begin(), shares.begin() + count);

    btScalar best = 0;
    btScalar bestSquared = BT_LARGE_FLOAT;
    for (int i = 0; i + 1 < count; ++i) {
        const btScalar low = shares[i];
        const btScalar high = shares[i + 1];
        const btVector3 middle = pair.From + pair.Along * ((low + high) / 2);
        // Over this stretch each coordinate stays on one side of its faces: f(s) = a s^2 + 2 b s + c.
        btScalar a = 0;
        btScalar b = 0;
        for (int axis = 0; axis < 3; ++axis) {
            if (std::abs(middle[axis]) <= pair.Half[axis]) continue;
            const btScalar face = std::copysign(pair.Half[axis], middle[axis]);
            a += pair.Along[axis] * pair.Along[axis];
            b += pair.Along[axis] * (pair.From[axis] - face);
        }
        // Where it does not change, as along a face, the middle of the stretch stands for all of it.
        const btScalar share = a > 0 ? std::clamp(-b / a, low, high) : (low + high) / 2;
        const btVector3 point = pair.From + pair.Along * share;
        const btScalar squared = point.distance2(Clamped(point, pair.Half));
        if (squared < bestSquared) {
            bestSquared = squared;
            best = share;
        }
    }
    return best;
}

/// Where the line goes into the inner box: the least move that takes it out again, tried along each face's normal
/// and across each edge, which are all the directions in which the two can be parted least.
Nearest Overlap(const CapsuleAndBox& pair) {
    const btVector3 to = pair.From + pair.Along;
    std::array<btVector3, 6> axes{btVector3(1, 0, 0), btVector3(0, 1, 0), btVector3(0, 0, 1)};
    std::array<int, 6> edges{-1, -1, -1};  ///< of the box, that the line crosses
    int count = 3;
    for (int axis = 0; axis < 3; ++axis) {
        const btVector3 across = pair.Along.cross(axes[axis]);
        if (across.length2() <= 1e-12 * pair.Along.length2()) continue;
        edges[count] = axis;
        axes[count++] = across.normalized();
    }
    btVector3 normal = axes[0];
    btScalar depth = BT_LARGE_FLOAT;
    int found = 0;
    for (int i = 0; i < count; ++i) {
        const btScalar reach = pair.Half.dot(axes[i].absolute());
        const btScalar low = std::min(pair.From.dot(axes[i]), to.dot(axes[i]));
        const btScalar high = std::max(pair.From.dot(axes[i]), to.dot(axes[i]));
        for (const btScalar side : {1, -1}) {
            const btScalar needed = reach - (side > 0 ? low : -high);
            if (needed < depth) {
                depth = needed;
                normal = axes[i] * side;
                found = i;
            }
        }
    }

    // The deepest point of the line, which the move takes to the inner box's surface.
    btVector3 deepest;
    if (const int edge = edges[found]; edge >= 0) {
        // Across an edge: the point of the line nearest to that edge.
        btVector3 corner;
        for (int axis = 0; axis < 3; ++axis)
            corner[axis] = axis == edge ? 0 : std::copysign(pair.Half[axis], normal[axis]);
        const btVector3& direction = axes[edge];
        const btVector3 apart = pair.From - corner;
        const btScalar cosine = direction.dot(pair.Along);
        const btScalar denominator = pair.Along.length2() - cosine * cosine;
        const btScalar share =
            denominator > 0 ? (cosine * direction.dot(apart) - pair.Along.dot(apart)) / denominator : 0.5;
        deepest = pair.From + pair.Along * std::clamp<btScalar>(share, 0, 1);
    } else if (std::abs(pair.Along.dot(normal)) > 1e-9 * pair.Along.length()) {
        deepest = pair.Along.dot(normal) > 0 ? pair.From : to;
    } else {
        // Along the face: the middle of what lies within the inner box.
        btScalar enters = 0;
        btScalar leaves = 1;
        for (int axis = 0; axis < 3; ++axis) {
            if (pair.Along[axis] == 0) continue;
            const btScalar a = (-pair.Half[axis] - pair.From[axis]) / pair.Along[axis];
            const btScalar b = (pair.Half[axis] - pair.From[axis]) / pair.Along[axis];
            enters = std::max(enters, std::min(a, b));
            leaves = std::min(leaves, std::max(a, b));
        }
        deepest = pair.From + pair.Along * ((enters + std::max(enters, leaves)) / 2);
    }
    return {deepest + normal * (depth + pair.Margin), normal, -(depth + pair.Radius + pair.Margin)};
}

Nearest Find(const CapsuleAndBox& pair) {
    const btVector3 onLine = pair.From + pair.Along * NearestShare(pair);
    const btVector3 onBox = Clamped(onLine, pair.Half);
    const btScalar apart = onLine.distance(onBox);
    if (apart <= Touching) return Overlap(pair);
    const btVector3 normal = (onLine - onBox) / apart;
    return {onBox + normal * pair.Margin, normal, apart - pair.Radius - pair.Margin};
}

class CapsuleBoxAlgorithm : public btActivatingCollisionAlgorithm {
public:
    CapsuleBoxAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* first,
                        const btCollisionObjectWrapper* second, bool boxFirst)
        : btActivatingCollisionAlgorithm(info, first, second), boxFirst(boxFirst) {}
    ~CapsuleBoxAlgorithm() override {
        if (manifold) m_dispatcher->releaseManifold(manifold);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        if (!manifold)
            manifold = m_dispatcher->getNewManifold(first->getCollisionObject(), second->getCollisionObject());
        result->setPersistentManifold(manifold);

        const btCollisionObjectWrapper& capsuleSide = boxFirst ? *second : *first;
        const btCollisionObjectWrapper& boxSide = boxFirst ? *first : *second;
        const auto& capsule = static_cast<const btCapsuleShape&>(*capsuleSide.getCollisionShape());
        const auto& box = static_cast<const btBoxShape&>(*boxSide.getCollisionShape());
        const btTransform& boxPose = boxSide.getWorldTransform();
        const btTransform& capsulePose = capsuleSide.getWorldTransform();

        const btVector3 halfLine = capsulePose.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
        const btVector3 from = boxPose.invXform(capsulePose.getOrigin() - halfLine);
        const CapsuleAndBox pair{from, boxPose.invXform(capsulePose.getOrigin() + halfLine) - from, capsule.getMargin(),
                                 box.getHalfExtentsWithoutMargin(), box.getMargin()};
        const Nearest nearest = Find(pair);
        const btVector3 normal = boxPose.getBasis() * nearest.Normal;
        const btVector3 onBox = boxPose(nearest.OnBox);
        // As Bullet reports it: the normal points from the second shape to the first, at a point of the second.
        if (boxFirst) {
            result->addContactPoint(-normal, onBox + normal * nearest.Distance, nearest.Distance);
        } else {
            result->addContactPoint(normal, onBox, nearest.Distance);
        }
        result->refreshContactPoints();
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (manifold) manifolds.push_back(manifold);
    }

    struct Create : btCollisionAlgorithmCreateFunc {
        explicit Create(bool boxFirst) { m_swapped = boxFirst; }

        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                       const btCollisionObjectWrapper* first,
                                                       const btCollisionObjectWrapper* second) override {
            void* place = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CapsuleBoxAlgorithm));
            return new (place) CapsuleBoxAlgorithm(info, first, second, m_swapped);
        }
    };

private:
    btPersistentManifold* manifold = nullptr;
    bool boxFirst;
};

}  // namespace

void AddShapePairAlgorithms(btCollisionDispatcher& dispatcher) {
    static CapsuleBoxAlgorithm::Create capsuleFirst(false);
    static CapsuleBoxAlgorithm::Create boxFirst(true);
    dispatcher.registerCollisionCreateFunc(CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &capsuleFirst);
    dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, &boxFirst);
}

}  // namespace engine::physics
