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
    /// A solid pair's manifold that has contact points after the pair's test, with the pair's bodies, null for scenery,
    /// the number of its points and the pair's place among the pairs. Only these join islands and go to the solver,
    /// and in a crowd they are a small share of the pairs. They are taken down where the test ran, as the pair and its
    /// manifolds are at hand there: on this thread, each would be a fetch from another core.
    struct Pointed {
        btPersistentManifold* Manifold;
        BodyState* A;
        BodyState* B;
        int Points;
        std::size_t Place;  ///< of the pair
    };

    void PrepareBodies();
    void PrepareJoints();
    void SplitPairs();
    /// Prepares the tyres of the bodies that move so far too, beside the tests.
    void FindContacts();
    void WakeIslands();
    /// Applies each moving body's forces, smooths the seams under it, and has its tyres push it, while this thread
    /// prepares the solve.
    void PushBodies();
    /// Gives the solver what moves and what holds it, beside the pushes, and cuts the pairs into stretches.
    void PrepareSolve();
    void Solve();
    /// Of the pairs as they were split, or of those that the solve wrote to if the stretches were cut.
    void NoteContacts();
    /// Cuts the solid pairs into stretches, those that the solve writes to apart, and shares them out in pieces.
    void CutStretches();
    /// Notes the contacts of the stretches of one piece that the solve writes to, if `isSolved`, or else of those that
    /// it leaves alone.
    void NoteStretches(const std::vector<std::size_t>& cuts, std::size_t piece, bool isSolved);
    /// Gathers the moving bodies by assembly, in `gathered`. Reads only `moving` and the assemblies.
    void GatherAssemblies();
    /// Notes the contacts too, beside the searches that stop fast bodies.
    void MoveBodies();
    /// Puts the moving bodies in the order of their moves, parents before children, in `ordered`, and shares the moves
    /// out in runs. Reads only `moving` and `placings`. This and `GatherAssemblies` write only what the moves read, and
    /// run beside the solve.
    void OrderMoves();
    /// Moves each moving body by its share of the step, in that order.
    void AdvanceBodies(const std::vector<btScalar>& shares);
    void SleepIslands();
    /// Follows the wheels' rays too, in so many runs, and puts islands to sleep.
    void NoteOverlaps(std::size_t probeRuns);

    bool MayCollide(const Proxy& a, const Proxy& b) const;
    /// Finds a solid pair's contact points, and adds its manifolds that have any to `into`, with its place among the
    /// pairs. Reads no other pair, and writes only this one.
    void Collide(Pair& pair, std::size_t place, std::vector<Pointed>& into) const;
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
    std::vector<BodyState*> displaced;  ///< by someone else since the last step
    /// The joints of the step, as their states hold them: each state lies apart, and is read again for the solve.
    struct Linked {
        BodyState* Base;
        BodyState* Limb;
        btTypedConstraint* Constraint;
    };
    std::vector<Linked> linked;
    std::vector<BodyState*> byAssembly;
    std::vector<int> indicesByAssembly;  ///< of `byAssembly`, by place
    /// Whether the body has a collider to sweep, by `Index`: written where it is solved, a byte each, as they are
    /// written side by side.
    std::vector<char> isSwept;
    std::vector<std::span<BodyState* const>> gathered;  ///< of `byAssembly`, one for each assembly
    std::vector<std::span<BodyState* const>> swept;     ///< those of `gathered` that have a collider to sweep
    std::vector<int> assemblyOf;                        ///< by `Index`
    /// Where the colliders that one moving body's move marked were kept, by its place in `moving`.
    struct MarksOf {
        std::size_t Run;
        std::size_t First;
        std::size_t End;
    };
    std::vector<MarksOf> marksOf;
    std::vector<ColliderSet::Marks> marksOfRuns;
    std::vector<std::pair<const SceneObject*, std::size_t>> tops;  ///< of each move, by top
    std::vector<std::pair<std::size_t, std::size_t>> hierarchies;  ///< of `tops`, one for each top
    /// Where a moving body's object stands in its hierarchy, by its place in `moving`: worked out beside its push,
    /// as the objects lie far apart, and kept here, as reading it from each body would be a fetch from another core.
    struct Placing {
        const SceneObject* Top;
        std::size_t Depth;
    };
    std::vector<Placing> placings;
    std::vector<std::size_t> depthStarts;  ///< where each depth starts in `ordered`
    std::vector<BodyState*> ordered;       ///< `moving` in the order of the moves, until they start
    std::size_t moveRuns = 1;
    std::vector<std::size_t> runOf;                     ///< by place in `moving`
    std::vector<std::vector<std::size_t>> movedInRuns;  ///< places in `moving`, in order, of each of `moveRuns`
    /// Pairs whose contacts are tested, or whose state is updated, side by side. A cache line each, as they are
    /// written at once.
    struct alignas(64) Piece {
        std::size_t First;
        std::size_t End;
        std::vector<Pointed> WithPoints;  ///< in order
        EventQueue::Batch Events;         ///< of its pairs, in order
    };
    /// Cuts so many pairs into pieces of at least so many, fewer and larger ones first. One piece on one thread.
    static void Split(std::vector<Piece>& into, std::size_t count, std::size_t least);
    /// Updates the contacts of a piece's pairs, and notes their events in its batch.
    void NoteContactsOf(Piece& piece) { NoteContactsOf(piece.First, piece.End, piece.Events); }
    void NoteContactsOf(std::size_t first, std::size_t end, EventQueue::Batch& into);
    /// Queues the events of the pieces, in order, as one walk of all pairs would.
    template <class Noted>
    void QueueEvents(std::vector<Noted>& noted);
    std::vector<Pointed> withPoints;   ///< of all solid pairs, in order, from their tests to the solve
    std::vector<Piece> pieces;         ///< of the solid pairs
    std::vector<Piece> sensingPieces;  ///< of the sensing pairs
    /// Consecutive solid pairs whose contacts are noted together, in the order of the pairs. A pair that the solve
    /// leaves alone, as its bodies are asleep or it has no points, is noted beside the solve, by a thread that is done
    /// with its islands; one that the solve writes to is a stretch of its own, noted after it. Each stretch keeps its
    /// events apart, and they are queued in order, as one walk of all pairs would. Cache lines of their own, as they
    /// are written at once.
    struct alignas(64) Stretch {
        std::size_t First;
        std::size_t End;
        bool IsSolved;
        EventQueue::Batch Events;
    };
    std::vector<Stretch> stretches;
    bool areCut = false;                   ///< whether the stretches are cut in this step
    std::vector<std::size_t> solvedPairs;  ///< the places of the pairs that the solve writes to, in order
    /// Where each piece noted beside the solve starts in `stretches`, and where the last one ends.
    std::vector<std::size_t> besideCuts;
    std::vector<std::size_t> afterCuts;  ///< likewise for the pieces noted after it
    BodyGroups assemblies;               ///< held together by joints
    BodyGroups islands;                  ///< by joints or contacts; they wake and sleep as one
};

}  // namespace engine::physics
