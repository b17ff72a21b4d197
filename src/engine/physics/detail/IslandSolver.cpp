#include "engine/physics/detail/IslandSolver.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/base/Workers.h"

namespace engine::physics {
namespace {

// The solver's work, counted in rows of its equations, each weighed by what it costs: some 0.25 µs, timed in a crowd.
constexpr int RowsOfABody = 1;    // none, but it is set up and written back
constexpr int RowsOfAPoint = 8;   // the push and two directions of friction
constexpr int RowsOfAJoint = 32;  // three locks, and friction and a limit about each axis; and it is costly to set up
constexpr int LeastRowsOfAPiece = 96;  // some 25 µs of work: fewer would not pay for handing it out

void SolveGroup(btSequentialImpulseConstraintSolver& solver, std::vector<btCollisionObject*>& bodies,
                std::vector<btPersistentManifold*>& manifolds, std::vector<btTypedConstraint*>& joints,
                const btContactSolverInfo& settings) {
    // It has no use for a dispatcher, which pieces would share.
    solver.solveGroup(bodies.data(), static_cast<int>(bodies.size()), manifolds.data(),
                      static_cast<int>(manifolds.size()), joints.data(), static_cast<int>(joints.size()), settings,
                      nullptr, nullptr);
}

}  // namespace

struct IslandSolver::Piece {
    btSequentialImpulseConstraintSolver Solver;
    std::vector<btCollisionObject*> Bodies;
    std::vector<btPersistentManifold*> Manifolds;
    std::vector<btTypedConstraint*> Joints;
    std::vector<int> Indices;  ///< of its bodies
    int Rows = 0;

    void Clear() {
        Bodies.clear();
        Indices.clear();
        Manifolds.clear();
        Joints.clear();
        Rows = 0;
    }
};

IslandSolver::IslandSolver() {
    pieces.push_back(std::make_unique<Piece>());
}

IslandSolver::~IslandSolver() = default;

void IslandSolver::Clear(std::size_t bodyCount, const BodyGroups& joined) {
    bodies.clear();
    manifolds.clear();
    joints.clear();
    bodyIndices.clear();
    pieceCount = 1;
    // One thread solves it all in one call, as it always did: nothing else is needed.
    isSplit = Workers::Threads() > 1;
    if (!isSplit) return;
    manifoldOwners.clear();
    jointOwners.clear();
    islands = joined;
    rows.assign(bodyCount, 0);
    allRows = 0;
}

void IslandSolver::Note(const BodyState& moving) {
    rows[moving.Index] += RowsOfABody;
    allRows += RowsOfABody;
}

void IslandSolver::Note(int points, const BodyState* a, const BodyState* b) {
    // Bullet takes a kinematic body for scenery, and writes nothing to it; joining through it all the same keeps
    // any one body in one piece, whatever the solver does with it. The rest are joined already.
    if (a && b && (a->IsKinematic || b->IsKinematic)) islands.JoinAny(*a, *b);
    const int owner = a && a->IsMoving() ? a->Index : b->Index;
    manifoldOwners.push_back(owner);
    rows[owner] += RowsOfAPoint * points;
    allRows += RowsOfAPoint * points;
}

void IslandSolver::Note(const BodyState& jointBase, const BodyState& jointLimb) {
    if (jointBase.IsKinematic || jointLimb.IsKinematic) islands.JoinAny(jointBase, jointLimb);
    const int owner = jointBase.IsMoving() ? jointBase.Index : jointLimb.Index;
    jointOwners.push_back(owner);
    rows[owner] += RowsOfAJoint;
    allRows += RowsOfAJoint;
}

bool IslandSolver::SplitsExactly(const btContactSolverInfo& settings) const {
    // A shuffled order would draw on each piece's own sequence of random numbers.
    if (settings.m_solverMode & SOLVER_RANDMIZE_ORDER) return false;
    // One solve of all stops early only once every island has settled, a piece once its own have. At 0 an island has
    // settled only when a further pass would change nothing in it, so stopping it early is the same as going on.
    if (settings.m_leastSquaresResidualThreshold > 0) return false;
    // A joint that asks for more passes than the rest gets them for every island that it shares a solve with.
    for (const btTypedConstraint* joint : joints) {
        if (joint->getOverrideNumSolverIterations() > settings.m_numIterations) return false;
    }
    return true;
}

int IslandSolver::Share(int threads) {
    islandRows.assign(rows.size(), 0);
    rootOf.resize(rows.size());
    roots.clear();
    int left = 0;
    for (const int body : bodyIndices) {
        const int root = rootOf[body] = islands.Of(body);
        if (islandRows[root] == 0) roots.push_back(root);
        islandRows[root] += rows[body];
        left += rows[body];
    }
    if (roots.size() <= 1) return 1;
    // The pieces are taken in turn by whichever thread is free. The heaviest islands come first, and the pieces grow
    // smaller, so that no thread is left with much to do when the others run out: each piece takes the islands, by
    // their root, heaviest first, until it has a share of the work that is left.
    std::ranges::stable_sort(roots, std::greater{}, [&](int root) { return islandRows[root]; });
    pieceOf.resize(rows.size());
    int count = 0;
    for (std::size_t next = 0; next < roots.size(); ++count) {
        if (count == static_cast<int>(pieces.size())) pieces.push_back(std::make_unique<Piece>());
        Piece& piece = *pieces[count];
        piece.Clear();
        const int share = std::max(LeastRowsOfAPiece, left / (2 * threads));
        while (next < roots.size() && piece.Rows < share) {
            piece.Rows += islandRows[roots[next]];
            pieceOf[roots[next++]] = &piece;
        }
        left -= piece.Rows;
    }
    pieceOfBody.resize(rows.size());
    for (const int body : bodyIndices) pieceOfBody[body] = pieceOf[rootOf[body]];
    return count;
}

void IslandSolver::Prepare(const btContactSolverInfo& settings) {
    solverSettings = settings;
    const bool isShared = isSplit && allRows >= 2 * LeastRowsOfAPiece && SplitsExactly(settings);
    pieceCount = isShared ? Share(Workers::Threads()) : 1;
    if (pieceCount == 1) return;
    // Each piece takes its share in the order of the whole, so that every island keeps its own.
    for (std::size_t i = 0; i < bodies.size(); ++i) {
        Piece& piece = *pieceOfBody[bodyIndices[i]];
        piece.Bodies.push_back(bodies[i]);
        piece.Indices.push_back(bodyIndices[i]);
    }
    for (std::size_t i = 0; i < manifolds.size(); ++i)
        pieceOfBody[manifoldOwners[i]]->Manifolds.push_back(manifolds[i]);
    for (std::size_t i = 0; i < joints.size(); ++i) pieceOfBody[jointOwners[i]]->Joints.push_back(joints[i]);
}

void IslandSolver::Solve(int besideCount, const std::function<void(int)>& beside,
                         const std::function<void(std::span<const int>)>& solved) {
    const btContactSolverInfo& settings = solverSettings;
    if (pieceCount == 1) {
        // This thread solves it all, and the workers take what is beside.
        Workers::ForEachBeside(
            besideCount - 1, [&](int i) { beside(i + 1); },
            [&] {
                beside(0);
                if (bodies.empty()) return;
                SolveGroup(pieces.front()->Solver, bodies, manifolds, joints, settings);
                solved(bodyIndices);
            });
        return;
    }
    Workers::ForEach(pieceCount + besideCount, [&](int i) {
        if (i == 0) return beside(0);
        if (i > pieceCount) return beside(i - pieceCount);
        Piece& piece = *pieces[i - 1];
        SolveGroup(piece.Solver, piece.Bodies, piece.Manifolds, piece.Joints, settings);
        solved(piece.Indices);
    });
}

}  // namespace engine::physics
