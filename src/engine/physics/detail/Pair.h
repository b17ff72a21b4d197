#pragma once

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>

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

    /// Solid pairs, before the solve: finds the contact points, unless both stand still.
    void Collide(bool mayCollide);
    const btManifoldArray& Manifolds() const { return manifolds; }
    void ForgetPoints();
    /// Solid pairs, after the solve.
    void UpdateContact();
    /// As `own` sees it.
    Contact ContactOf(const Proxy& own) const;

    /// Sensing pairs, after the move.
    void UpdateOverlap(bool mayOverlap);

private:
    btRigidBody& RigidOf(const Proxy& proxy) const { return proxy.Body ? proxy.Body->Rigid : scenery; }
    std::vector<Pair*>& ListOf(Proxy& proxy) const { return isSensing ? proxy.SensingPairs : proxy.Pairs; }
    void ApplyMaterials();

    Proxy* a;
    Proxy* b;
    bool isSensing;
    bool isTouching = false;
    unsigned movesSeen = 0;  ///< of both, when they were last tested
    btCollisionAlgorithm* algorithm = nullptr;
    btManifoldArray manifolds;
    btCollisionDispatcher& dispatcher;
    btRigidBody& scenery;

    // The latest contact, as `a` sees it.
    std::array<ContactPoint, Contact::MaxPoints> points;
    int pointCount = 0;
    Vec3 impulse;
    Vec3 relativeVelocity;
};

/// Where two pieces of scenery lie flush, the edge of the next one would trip a body that slides over it. Gives such
/// contacts the normal of the surface that the body is already on.
void SmoothSeams(const BodyState& body);

}  // namespace engine::physics
