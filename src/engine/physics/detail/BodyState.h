#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <atomic>
#include <optional>
#include <vector>

#include "engine/base/Time.h"
#include "engine/physics/Body.h"
#include "engine/physics/detail/Convert.h"

namespace engine::physics {

struct Proxy;

/// A body as the simulation sees it.
struct alignas(64) BodyState {
    /// What waits for the next simulation.
    struct Push {
        btVector3 Impulse{0, 0, 0};
        btVector3 VelocityChange{0, 0, 0};
    };

    explicit BodyState(engine::Body& owner);

    engine::Body& Owner;
    // What the step's own thread reads of every body, and writes of most, lies in the first line: a walk over a crowd's
    // bodies then fetches one line of each, most of them from another core, where their moves or posing wrote to it.
    std::vector<Proxy*> Colliders;
    bool IsKinematic = false;
    bool IsMassStale = true;
    bool IsListed = false;
    bool IsAsleep = false;
    bool IsDisplaced = false;     ///< someone else moved its object
    bool HasOldVelocity = false;  ///< left from before it was switched off
    bool IsSlow = false;          ///< slow enough to rest, after its latest move
    float RestTime = 0;
    // Valid during one step.
    int Index = 0;
    BodyState* JoinedTo = nullptr;

    alignas(64) btVector3 Center{0, 0, 0};
    btVector3 Inertia{1, 1, 1};
    float Mass = 0;
    RotationLocks Locks;
    bool UsesGravity = true;
    std::optional<Vec3> GivenCenter;
    std::optional<Vec3> GivenInertia;

    Push Linear;
    Push Angular;
    btVector3 VelocityBeforeSolve{0, 0, 0};

    /// Stands at the centre of mass, along the object's axes, and has no shape of its own.
    alignas(64) btRigidBody Rigid;

    bool IsMoving() const { return !IsKinematic && !IsAsleep; }
    void WakeUp();
    /// The same, while others may wake it, or ask whether it sleeps, on other threads at once: as they all write the
    /// same, it is written as one.
    void WakeUpAside() {
        std::atomic_ref(IsAsleep).store(false, std::memory_order_relaxed);
        std::atomic_ref(RestTime).store(0, std::memory_order_relaxed);
    }
    void FallAsleep();
    void Stop();
    void ClearPushes() { Linear = Angular = {}; }
    /// Reading it is also what asks the object to report its next move.
    btTransform ObjectPose() const;

    // In the order of a step.
    void UpdateMass();
    void ReadPose();
    void ApplyForces();
    /// Moves the body and its object by that share of a step.
    void Advance(btScalar share);
    /// Whether it is slow enough to rest. Its move has its velocity and pose at hand, which stay until the next step.
    void NoteSpeed();
    /// Of the speed noted last, and after what woke it since.
    void UpdateRestTime() { RestTime = IsSlow ? RestTime + Time::Step : 0; }

private:
    btVector3 Unlocked() const { return {Locks.X ? 0.0 : 1.0, Locks.Y ? 0.0 : 1.0, Locks.Z ? 0.0 : 1.0}; }
    void WeighColliders();
};

}  // namespace engine::physics
