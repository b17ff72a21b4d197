#pragma once

#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>

#include <span>

#include "engine/physics/detail/BodyGroups.h"
#include "engine/physics/detail/ColliderSet.h"
#include "engine/physics/detail/EventQueue.h"
#include "engine/physics/detail/IslandSolver.h"
#include "engine/physics/detail/WheelSolver.h"

namespace engine {
class Joint;
}

namespace engine::physics {

struct JointState {
    BodyState* Base;
    BodyState* Limb;
    std::unique_ptr<btTypedConstraint> Constraint;
};

/// One step of physics, put together from Bullet's trees, contact algorithms and solver. Bullet's ready-made world is
/// not used: it filters and reports whole bodies where the game needs single colliders, and visits all scenery in
/// every step.
class Simulation {
public:
    static Simulation& Get();
    Simulation();

    ColliderSet Colliders;
    WheelSolver Wheels{Colliders};

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void Add(Joint& joint) { joints.push_back(&joint); }
    void Remove(Joint& joint) { std::erase(joints, &joint); }

    void Step();
    double SecondsSpent() const { return secondsSpent; }

private:
    void PrepareBodies();
    void PrepareJoints();
    void SplitPairs();
    void FindContacts();
    void WakeIslands();
    /// Applies each moving body's forces and smooths the seams under it.
    void PushBodies();
    void Solve();
    void NoteContacts();
    void MoveBodies();
    void SleepIslands();
    void NoteOverlaps();

    bool MayCollide(const Proxy& a, const Proxy& b) const;
    /// Finds a solid pair's contact points. Whether they join two bodies into an island. Reads no other pair, and
    /// writes only this one.
    bool Collide(Pair& pair) const;
    /// The share of this step that the bodies, which joints hold together, can travel before one of them would sink
    /// deep into something. Searches through `SolidsWithinAside` if `isShared`, so that several can be worked out at
    /// once.
    btScalar FreeShare(std::span<BodyState* const> assembly, bool isShared);

    IslandSolver solver;
    EventQueue events;
    std::vector<BodyState*> bodies;
    std::vector<Joint*> joints;
    double secondsSpent = 0;

    // Valid during one step.
    std::vector<BodyState*> moving;
    std::vector<JointState*> linked;
    std::vector<BodyState*> byAssembly;
    std::vector<std::span<BodyState* const>> gathered;  ///< of `byAssembly`, one for each assembly
    std::vector<int> assemblyOf;                        ///< by `Index`
    /// A pair that touches, or touched before its update: what may have events.
    struct Touched {
        const Pair* Of;
        bool Before;  ///< whether it touched before the update
    };
    /// Pairs whose contacts are tested, or whose state is updated, side by side. A cache line each, as they are
    /// written at once.
    struct alignas(64) Piece {
        std::size_t First;
        std::size_t End;
        std::vector<const Pair*> Joined;  ///< those whose points join two bodies' islands, in order
        std::vector<Touched> Touches;     ///< in order, for their events to be queued on one thread
    };
    /// Cuts so many pairs into pieces of at least so many, fewer and larger ones first. One piece on one thread.
    static void Split(std::vector<Piece>& into, std::size_t count, std::size_t least);
    /// Queues the events of the pieces' touches, in order, as one walk of all pairs would.
    void NoteTouches(const std::vector<Piece>& noted);
    std::vector<Piece> pieces;         ///< of the solid pairs
    std::vector<Piece> sensingPieces;  ///< of the sensing pairs
    BodyGroups assemblies;             ///< held together by joints
    BodyGroups islands;                ///< by joints or contacts; they wake and sleep as one
};

}  // namespace engine::physics
