#pragma once

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/physics/detail/BodyGroups.h"

namespace engine::physics {

/// Bullet's solver, run on the islands of a step side by side. Islands that share no body are independent for its
/// sequential impulses, so each piece does the same sums in the same order as one solve of all would, and the results
/// are bit for bit the same. Small islands are gathered into pieces, each worth a thread, that grow smaller towards the
/// end.
///
/// Each piece has a solver of its own, and writes only to its own bodies, their contact points and their joints.
/// Kinematic bodies and scenery have no inverse mass and no kinematic flag, so Bullet takes them for its fixed body,
/// and only reads them. All that pieces share is a global count that Bullet keeps of split impulses, which nobody
/// reads.
class IslandSolver {
public:
    IslandSolver();
    ~IslandSolver();

    /// Starts what the next solve takes. Bodies are known by their `Index`, which is below `bodyCount`. `joined` holds
    /// together what the joints and contacts between bodies that are not kinematic hold together.
    void Clear(std::size_t bodyCount, const BodyGroups& joined);
    /// In the order in which one solve of all would take them: each piece keeps it.
    void Add(BodyState& moving) {
        bodies.push_back(&moving.Rigid);
        bodyIndices.push_back(moving.Index);
        if (isSplit) Note(moving);
    }
    /// Between two bodies, at least one of them moving, or a body and scenery (null), with so many contact points.
    void Add(btPersistentManifold& manifold, int points, BodyState* a, BodyState* b) {
        manifolds.push_back(&manifold);
        if (isSplit) Note(points, a, b);
    }
    void Add(btTypedConstraint& joint, BodyState& a, BodyState& b) {
        joints.push_back(&joint);
        if (isSplit) Note(a, b);
    }
    /// Shares out what was added among the pieces of the next solve. It reads only what was added, and of the bodies
    /// only what their pushes leave alone: so it may run beside them.
    void Prepare(const btContactSolverInfo& settings);
    /// Also does `beside(i)` for each `i` below `besideCount`, which must touch nothing that the solve touches, as more
    /// pieces: 0 first, while the other threads start on the heaviest islands, and the rest after the islands, for the
    /// threads that are done with theirs; when the solve is a single piece, the other threads take them at once. Tells
    /// `solved` the `Index` of the bodies of each piece once they are solved, on its thread: it may read those bodies,
    /// and must write nothing that another piece touches.
    void Solve(int besideCount, const std::function<void(int)>& beside,
               const std::function<void(std::span<const int>)>& solved);

private:
    struct Piece;
    // Where the work lies, for sharing it out.
    void Note(const BodyState& moving);
    void Note(int points, const BodyState* a, const BodyState* b);
    void Note(const BodyState& jointBase, const BodyState& jointLimb);
    bool SplitsExactly(const btContactSolverInfo& settings) const;
    /// Shares the islands out among pieces for so many threads, and tells how many it made.
    int Share(int threads);

    std::vector<std::unique_ptr<Piece>> pieces;  ///< kept for their solvers' allocations
    bool isSplit = false;                        ///< whether this solve may be shared out
    btContactSolverInfo solverSettings;
    int pieceCount = 1;  ///< of the solve, as prepared
    // In the order they were added, each with the index of the moving body whose island it belongs to.
    std::vector<btCollisionObject*> bodies;
    std::vector<btPersistentManifold*> manifolds;
    std::vector<btTypedConstraint*> joints;
    std::vector<int> bodyIndices;
    std::vector<int> manifoldOwners;
    std::vector<int> jointOwners;
    BodyGroups islands;           ///< what shares a body, kinematic ones included
    std::vector<int> rows;        ///< by the body they were added for: the solver's work grows with them
    std::vector<int> islandRows;  ///< by the island's root
    std::vector<Piece*> pieceOf;  ///< likewise
    // By the moving body, so that what it owns finds its piece at once.
    std::vector<int> rootOf;
    std::vector<Piece*> pieceOfBody;
    std::vector<int> roots;
    int allRows = 0;
};

}  // namespace engine::physics
