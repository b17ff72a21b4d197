#pragma once

#include <span>
#include <vector>

#include "engine/physics/detail/ColliderSet.h"

namespace engine {
class Wheel;
}

namespace engine::physics {

/// Runs the wheels: after the other forces and before the contacts, so that a braked tyre cancels gravity exactly.
class WheelSolver {
public:
    explicit WheelSolver(ColliderSet& ground);
    ~WheelSolver();

    void Add(Wheel& wheel) { wheels.push_back(&wheel); }
    void Remove(Wheel& wheel) { std::erase(wheels, &wheel); }

    // In the order of a step.
    void WakeDrivenBodies();
    /// Spins the wheels of the bodies that move so far, and works out where their tyres push: from nothing that a
    /// body's forces or the contacts' tests change, and it writes only the wheels, their tyres and their objects'
    /// poses, none of which the tests read, so it may run beside them.
    void PrepareTyres();
    /// Likewise for the bodies that have woken since, with their islands, and stops the wheels of those that rest.
    void PrepareWokenTyres();
    /// Has the body's tyres push it, after its other forces. A body's tyres push only that body, so they are solved
    /// apart from the others' with the same result as among all of them, and bodies side by side.
    void SolveTyresOf(const BodyState& body);
    bool HasTyres() const { return !tyres.empty(); }
    /// Works out the rays of the wheels that the body carries, once it has moved, for `ProbeGround`, unless there is
    /// only one thread. They read only the poses of its own hierarchy, after the moves of the bodies above it, and
    /// write only its own wheels' probes: so hierarchies may be probed side by side, as they are moved.
    void ProbeWheelsOf(const BodyState& body) {
        const auto index = static_cast<std::size_t>(body.Index);
        if (index < firstCarriedBy.size() && firstCarriedBy[index] >= 0) ProbeCarried(firstCarriedBy[index]);
    }
    /// Works out the rays of the moving bodies' wheels, or follows them all in turn if a search would first take in
    /// what has moved, and tells how many runs `FollowProbes` shares the rest out in.
    std::size_t ProbeGround();
    /// Follows the rays of one of so many runs, side by side with the others if there are several: they read only the
    /// colliders and write only their own wheels.
    void FollowProbes(std::size_t run, std::size_t runs);

private:
    struct Tyre;
    /// A wheel's ray down its strut, worked out from its object's pose.
    struct Probe {
        Wheel* Owner;
        const BodyState* Body;
        btVector3 Up;
        Path Along;
        LayerMask Layers;
    };

    static BodyState* CarriedBy(const Wheel& wheel);
    static Tyre MakeTyre(Wheel& wheel, BodyState& body);
    /// Spins the wheel at that place, which a moving body carries, and makes its tyre if it is on the ground.
    void Prepare(std::size_t place);
    static void Spin(Wheel& wheel, btScalar groundImpulse, btScalar brakeImpulse);
    static void SolveTyres(std::span<Tyre> carried);
    void Sense(Wheel& wheel);
    Probe ProbeOf(Wheel& wheel) const;
    /// Of the wheels of one body, from that place in `carried`.
    void ProbeCarried(std::size_t first);
    /// Searches through `SolidsAlongAside` if `isShared`, so that several probes can be followed at once.
    void Follow(Probe probe, bool isShared) const;

    ColliderSet& colliders;
    std::vector<Wheel*> wheels;
    std::vector<BodyState*> carriers;  ///< by wheel, during a step: what `CarriedBy` told at its start
    std::vector<bool> isPrepared;      ///< by wheel, during a step
    std::vector<Tyre> tyres;
    std::vector<std::span<Tyre>> tyresByBody;
    std::vector<int> groupOfBody;  ///< by `Index`: the place in `tyresByBody` of the body's tyres, or -1
    std::vector<Probe> probes;
    // During a step: the `Index` of each moving body and the place of each of its wheels, in that order, the first of
    // each body's by its `Index` or -1, and by wheel, the probes worked out in the moves, and whether each was. Written
    // side by side, so no bits.
    std::vector<std::pair<int, std::size_t>> carried;
    std::vector<int> firstCarriedBy;
    std::vector<Probe> earlyProbes;
    std::vector<char> isProbed;
};

}  // namespace engine::physics
