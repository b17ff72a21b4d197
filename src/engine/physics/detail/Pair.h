#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <memory>
#include <new>

#include "engine/physics/Contact.h"
#include "engine/physics/detail/ColliderSet.h"

namespace engine::physics {

/// Two colliders that are near each other: either both solid, or one sensing the other.
class Pair {
public:
    Pair(Proxy& first, Proxy& second, btCollisionDispatcher& algorithms, btRigidBody& sceneryBody);
    Pair(const Pair&) = delete;
    ~Pair() { ForgetPoints(); }

    Proxy& A() const { return *a; }
    Proxy& B() const { return *b; }
    Proxy& OtherThan(const Proxy& one) const { return &one == a ? *b : *a; }
    bool IsSensing() const { return isSensing; }
    bool IsTouching() const { return isTouching; }

    /// They have parted, and that has been reported; or one has turned from solid to trigger, or back.
    bool HasLapsed() const;
    void Dissolve();
    bool IsDissolved() const { return !a; }
    /// Of a sensing pair: where the collider's list holds it.
    unsigned PlaceInList(const Proxy& own) const { return &own == a ? placeInA : placeInB; }

    /// Solid pairs, before the solve: finds the contact points, unless both stand still.
    void Collide(bool mayCollide);
    /// Asks for what `Collide` reads first, a few pairs ahead of it: a crowd's pairs and colliders lie far apart, and
    /// were last written by another part of the step, or by another thread.
    void PrefetchForCollide() const {
        if (IsDissolved()) return;
        __builtin_prefetch(a);
        __builtin_prefetch(&a->Bounds);
        __builtin_prefetch(b);
        __builtin_prefetch(&b->Bounds);
        if (hasAlgorithm) __builtin_prefetch(touch.get());
    }
    const btManifoldArray& Manifolds() const { return touch->Manifolds; }
    /// Whether its latest test left any contact points. One out of reach is answered without a look at its touch.
    bool HasPoints() const {
        if (!hasAlgorithm) return false;
        for (int i = 0; i < touch->Manifolds.size(); ++i) {
            if (touch->Manifolds[i]->getNumContacts() > 0) return true;
        }
        return false;
    }
    void ForgetPoints();
    /// Solid pairs, after the solve.
    void UpdateContact();
    /// As `own` sees it.
    Contact ContactOf(const Proxy& own) const;

    /// Sensing pairs, after the move. Most of a crowd lies well inside a sensor or well outside, and is tested again
    /// only when it has moved as far as that: so this much is inline.
    void UpdateOverlap(bool mayOverlap) {
        if (mayOverlap && (a->Moves + b->Moves == movesSeen || a->Travel + b->Travel < travelLimit)) return;
        TestOverlap(mayOverlap);
    }

private:
    /// What only a solid pair needs. A crowd's sensing pairs are most of all pairs, and each step walks them: kept
    /// out of their way, a sensing pair is a small fraction of a cache line.
    struct Touch {
        Touch(btCollisionDispatcher& algorithms, btRigidBody& sceneryBody)
            : Dispatcher(algorithms), Scenery(sceneryBody) {}

        btCollisionAlgorithm* Algorithm = nullptr;
        btManifoldArray Manifolds;
        btCollisionDispatcher& Dispatcher;
        btRigidBody& Scenery;

        // The latest contact, as `a` sees it.
        std::array<ContactPoint, Contact::MaxPoints> Points;
        int PointCount = 0;
        Vec3 Impulse;
        Vec3 RelativeVelocity;
    };

    friend class SensingPairList;
    /// Moves a sensing pair to another place, and tells its colliders' lists.
    Pair(Pair&& moved) noexcept;

    btRigidBody& RigidOf(const Proxy& proxy) const { return proxy.Body ? proxy.Body->Rigid : touch->Scenery; }
    std::vector<Pair*>& ListOf(Proxy& proxy) const { return isSensing ? proxy.SensingPairs : proxy.Pairs; }
    unsigned& PlaceIn(const Proxy& own) { return &own == a ? placeInA : placeInB; }
    /// The order of a collider's sensing pairs does not matter: the last one takes the place of the one that goes.
    void LeaveSensingList(Proxy& own);
    void ApplyMaterials();
    void TestOverlap(bool mayOverlap);

    Proxy* a;
    Proxy* b;
    bool isSensing;
    bool isTouching = false;
    /// Whether `touch` holds an algorithm, and so maybe points: most pairs of a crowd are out of reach, and are passed
    /// over without a look at their touch.
    bool hasAlgorithm = false;
    unsigned movesSeen = 0;  ///< of both, when they were last tested
    /// Of both; as long as they have travelled less, a sensing pair stays as it was. 0 for none.
    btScalar travelLimit = 0;
    std::unique_ptr<Touch> touch;  ///< for solid pairs only
    // Sensing pairs: where each collider's list holds it.
    unsigned placeInA = 0;
    unsigned placeInB = 0;
};

template <class Visit>
void SensingPairList::ForEach(const Visit& visit) {
    ForEach(0, count, visit);
}

template <class Visit>
void SensingPairList::ForEach(size_t first, size_t end, const Visit& visit) {
    while (first < end) {
        Pair* pairs = std::launder(reinterpret_cast<Pair*>(blocks[first / PairsInBlock].get()));
        const size_t blockEnd = std::min(end, (first / PairsInBlock + 1) * PairsInBlock);
        for (; first < blockEnd; ++first) visit(pairs[first % PairsInBlock]);
    }
}

/// Where two pieces of scenery lie flush, the edge of the next one would trip a body that slides over it. Gives such
/// contacts the normal of the surface that the body is already on. Writes only to the body's pairs with scenery, which
/// no other body has, so that bodies may be smoothed side by side.
void SmoothSeams(const BodyState& body);

}  // namespace engine::physics
