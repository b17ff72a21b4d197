/*
 * Keeps the contact state of two nearby colliders through a step. A solid pair runs Bullet's
 * narrow phase in `Collide` before the solve, and `UpdateContact` afterwards turns the manifold
 * points and their solved impulses into one stored contact, which `ContactOf` mirrors for either
 * side. A sensing pair goes through `TestOverlap` instead and has no `Touch`. Both kinds sit in
 * lists held by their two colliders, so construction, moving and `Dissolve` must keep those lists
 * in step. `SmoothSeams` works on the points that `Collide` left, through the body's solid pairs.
 */
#include "engine/physics/detail/Pair.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

// A contact begins at one gap and ends at a wider one, so that it does not flicker.
constexpr btScalar TouchingGap = 0.005;
constexpr btScalar PartingGap = 0.03;

// The greater enumerator of the two decides, so the order in which `Combine` declares them is
// their precedence, and swapping the bodies changes nothing. Averaging 0.4 and 0.8 gives 0.6.
float CombinedFriction(const PhysicsMaterial& a, const PhysicsMaterial& b) {
    switch (std::max(a.FrictionCombine, b.FrictionCombine)) {
        case PhysicsMaterial::Combine::Minimum: return std::min(a.Friction, b.Friction);
        case PhysicsMaterial::Combine::Maximum: return std::max(a.Friction, b.Friction);
        case PhysicsMaterial::Combine::Average: break;
    }
    return (a.Friction + b.Friction) / 2;
}

// Scenery has no body and counts as standing still.
Vec3 VelocityBeforeSolve(const Proxy& proxy) {
    return proxy.Body ? FromBullet(proxy.Body->VelocityBeforeSolve) : Vec3();
}

template <class Visit>
void ForEachPoint(const btManifoldArray& manifolds, const Visit& visit) {
    for (int m = 0; m < manifolds.size(); ++m) {
        for (int p = 0; p < manifolds[m]->getNumContacts(); ++p) visit(*manifolds[m], manifolds[m]->getContactPoint(p));
    }
}

}  // namespace

Pair::Pair(Proxy& first, Proxy& second, btCollisionDispatcher& algorithms, btRigidBody& sceneryBody)
    : a(&first), b(&second), isSensing(a->IsTrigger || b->IsTrigger) {
    if (!isSensing) touch = std::make_unique<Touch>(algorithms, sceneryBody);
    // Each size is read before the push below, so it is the index that this pair is about to get.
    placeInA = static_cast<unsigned>(ListOf(*a).size());
    placeInB = static_cast<unsigned>(ListOf(*b).size());
    ListOf(*a).push_back(this);
    ListOf(*b).push_back(this);
}

Pair::Pair(Pair&& moved) noexcept
    : a(moved.a),
      b(moved.b),
      isSensing(moved.isSensing),
      isTouching(moved.isTouching),
      hasAlgorithm(moved.hasAlgorithm),
      movesSeen(moved.movesSeen),
      travelLimit(moved.travelLimit),
      touch(std::move(moved.touch)),
      placeInA(moved.placeInA),
      placeInB(moved.placeInB) {
    // A dissolved pair is in no list, and has no colliders to reach one through.
    if (IsDissolved()) return;
    ListOf(*a)[placeInA] = this;
    ListOf(*b)[placeInB] = this;
}

// A touching pair is kept even when the leaves' volumes have parted, so that `UpdateContact` or
// `TestOverlap` can first end the touch.
bool Pair::HasLapsed() const {
    return isSensing != (a->IsTrigger || b->IsTrigger) || (!isTouching && !Intersect(a->Leaf->volume, b->Leaf->volume));
}

void Pair::Dissolve() {
    ForgetPoints();
    if (isSensing) {
        LeaveSensingList(*a);
        LeaveSensingList(*b);
    } else {
        std::erase(a->Pairs, this);
        std::erase(b->Pairs, this);
    }
    // Comes last, as leaving the lists needs both colliders; from here on `IsDissolved` holds.
    a = b = nullptr;
}

void Pair::LeaveSensingList(Proxy& own) {
    std::vector<Pair*>& list = own.SensingPairs;
    const unsigned place = PlaceIn(own);
    Pair* last = list.back();
    list[place] = last;
    // With five pairs and this one at place 1, the pair from place 4 moves to 1 and must learn so,
    // or its own removal would later take out another pair. If this pair is itself the last, both
    // writes change nothing.
    last->PlaceIn(own) = place;
    list.pop_back();
}

void Pair::ForgetPoints() {
    movesSeen = 0;
    travelLimit = 0;
    // Without an algorithm, it has no manifolds either.
    if (!std::exchange(hasAlgorithm, false)) return;
    // The pointers go before the algorithm does, since its destructor may release the manifolds
    // they point to. The dispatcher only takes back the memory, so the destructor has to be called
    // by hand.
    touch->Manifolds.clear();
    touch->Algorithm->~btCollisionAlgorithm();
    touch->Dispatcher.freeCollisionAlgorithm(std::exchange(touch->Algorithm, nullptr));
}

void Pair::Collide(bool mayCollide) {
    btDbvtVolume reach = a->Bounds;
    reach.Expand({PartingGap, PartingGap, PartingGap});
    if (!mayCollide || !Intersect(reach, b->Bounds)) {
        ForgetPoints();
        return;
    }
    const unsigned moves = a->Moves + b->Moves;
    // The new sum is stored whether or not the test goes on. Skipping leaves the algorithm, its
    // manifolds and their points as the last test made them.
    if (std::exchange(movesSeen, moves) == moves && !a->IsMoving() && !b->IsMoving()) return;

    const btCollisionObjectWrapper first(nullptr, a->Placed.Shape.get(), &RigidOf(*a), a->Placed.Pose, -1, -1);
    const btCollisionObjectWrapper second(nullptr, b->Placed.Shape.get(), &RigidOf(*b), b->Placed.Pose, -1, -1);
    btCollisionAlgorithm*& algorithm = touch->Algorithm;
    // The algorithm is looked up once and then kept while the pair is in reach, so its manifolds,
    // and the impulses cached in their points, last from step to step.
    if (!std::exchange(hasAlgorithm, true)) {
        algorithm = touch->Dispatcher.findAlgorithm(&first, &second, nullptr, BT_CONTACT_POINT_ALGORITHMS);
    }
    btManifoldResult result(&first, &second);
    algorithm->processCollision(&first, &second, btDispatcherInfo(), &result);
    // Unlike `clear`, this keeps the array's memory for the next step.
    touch->Manifolds.resize(0);
    algorithm->getAllContactManifolds(touch->Manifolds);
    ApplyMaterials();
}

void Pair::ApplyMaterials() {
    const PhysicsMaterial& first = a->Owner.Material;
    const PhysicsMaterial& second = b->Owner.Material;
    ForEachPoint(touch->Manifolds, [&](const btPersistentManifold&, btManifoldPoint& point) {
        point.m_combinedFriction = CombinedFriction(first, second);
    });
}

void Pair::UpdateContact() {
    if (!hasAlgorithm) {
        isTouching = false;
        return;
    }
    Vec3& impulse = touch->Impulse;
    auto& points = touch->Points;
    touch->RelativeVelocity = VelocityBeforeSolve(*b) - VelocityBeforeSolve(*a);
    impulse = {};
    int count = 0;
    btScalar deepest = BT_LARGE_FLOAT;
    ForEachPoint(touch->Manifolds, [&](const btPersistentManifold& manifold, const btManifoldPoint& point) {
        // To begin, a touch needs a point within 0.005 or one that the solver pushed on; once
        // begun, any point counts. A point at 0.02 without impulse thus prolongs a touch but does
        // not start one.
        const bool counts = isTouching || point.getDistance() <= TouchingGap || point.getAppliedImpulse() > 0;
        if (!counts || count == Contact::MaxPoints) return;
        // Bullet's normal points towards the manifold's first body, which need not be `a`; the
        // sign makes it point towards `a`.
        const Vec3 normal = FromBullet(point.m_normalWorldOnB) * (manifold.getBody0() == &RigidOf(*a) ? 1.f : -1.f);
        impulse += normal * static_cast<float>(point.getAppliedImpulse());
        points[count] = {FromBullet(point.getPositionWorldOnB()), normal};
        if (point.getDistance() < deepest) {
            deepest = point.getDistance();
            // Keeps the deepest point so far in slot 0, which `ContactOf` reports as the contact's
            // main point.
            std::swap(points[0], points[count]);
        }
        ++count;
    });
    // With no points left, the former points and their count stay, so that a contact that is
    // ending can still be described.
    if (count > 0) touch->PointCount = count;
    isTouching = count > 0 || (isTouching && AreWithin(a->Placed, b->Placed, PartingGap));
}

Contact Pair::ContactOf(const Proxy& own) const {
    const Proxy& other = OtherThan(own);
    // Everything is stored as `a` sees it, so for `b` the normals, impulse and relative velocity
    // are negated.
    const float side = &own == a ? 1 : -1;
    Contact contact{.Own = own.Owner,
                    .Other = other.Owner,
                    .OtherObject = other.Owner.Object(),
                    .OtherBody = other.BodyComponent(),
                    .Point = touch->Points[0].Point,
                    .Normal = touch->Points[0].Normal * side,
                    .Impulse = touch->Impulse * side,
                    .RelativeVelocity = touch->RelativeVelocity * side,
                    .AllPoints = touch->Points,
                    .PointCount = touch->PointCount};
    for (ContactPoint& point : contact.AllPoints) point.Normal *= side;
    return contact;
}

void Pair::TestOverlap(bool mayOverlap) {
    if (!mayOverlap) {
        isTouching = false;
        movesSeen = 0;
        travelLimit = 0;
        return;
    }
    movesSeen = a->Moves + b->Moves;
    const btScalar travel = a->Travel + b->Travel;
    if (!a->Round || !b->Round) {
        isTouching = Intersect(a->Bounds, b->Bounds) && AreWithin(a->Placed, a->Round, b->Placed, b->Round, 0);
        return;
    }
    const Nearness nearness = NearnessOf(*a->Round, *b->Round, 0);
    isTouching = nearness.IsWithin && Intersect(a->Bounds, b->Bounds);
    // Travel of 12 with a leeway of 3 lets `UpdateOverlap` skip this pair until the two have
    // travelled 15 together. Where the bounds overrule the round shapes, the leeway says nothing
    // about the result, and 0 has it tested again after the next move.
    travelLimit = isTouching == nearness.IsWithin ? travel + nearness.Leeway : 0;
}

void SmoothSeams(const BodyState& body) {
    constexpr btScalar Flush = 0.003;       // m
    constexpr btScalar SteepestEdge = 0.7;  // the cosine between the two normals

    struct Touch {
        btManifoldPoint* Point;
        btScalar Outwards;  ///< turns Bullet's normal into the one out of the scenery

        btVector3 Normal() const { return Point->m_normalWorldOnB * Outwards; }
        btVector3 OnScenery() const { return Outwards > 0 ? Point->m_positionWorldOnB : Point->m_positionWorldOnA; }
    };
    thread_local std::vector<Touch> touches;  // kept from body to body and step to step, to save allocations
    for (const Proxy* own : body.Colliders) {
        touches.clear();
        for (const Pair* pair : own->Pairs) {
            // Only scenery has seams to smooth; contacts with other bodies keep their normals.
            if (pair->OtherThan(*own).Body) continue;
            ForEachPoint(pair->Manifolds(), [&](const btPersistentManifold& manifold, btManifoldPoint& point) {
                touches.push_back({&point, manifold.getBody0() == &body.Rigid ? 1.0 : -1.0});
            });
        }
        for (const Touch& edge : touches) {
            for (const Touch& face : touches) {
                // The strict comparison keeps a point from being its own face. The face must be
                // the deeper contact, its normal within about 45 degrees of the edge's, and the
                // edge's point less than `Flush` above the face's plane: a step of 0.002 is
                // smoothed, one of 0.01 still blocks.
                if (face.Point->getDistance() < edge.Point->getDistance() &&
                    face.Normal().dot(edge.Normal()) > SteepestEdge &&
                    face.Normal().dot(edge.OnScenery() - face.OnScenery()) < Flush) {
                    // `Outwards` is 1 or -1, so multiplying by it again turns the normal back to
                    // the way this manifold stores it.
                    edge.Point->m_normalWorldOnB = face.Normal() * edge.Outwards;
                }
            }
        }
    }
}

}  // namespace engine::physics
