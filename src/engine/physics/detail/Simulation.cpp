#include "engine/physics/detail/Simulation.h"

#include <chrono>
#include <numeric>
#include <optional>

#include "engine/base/PerRun.h"
#include "engine/base/Time.h"
#include "engine/base/Workers.h"
#include "engine/physics/Joint.h"
#include "engine/physics/detail/Runs.h"
#include "engine/physics/detail/ShapePairs.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

constexpr float TimeToSleep = 0.6f;
constexpr btScalar LongestUnsweptMove = 0.2;  // m in a step; less for a collider thinner than that
constexpr btScalar SweepDepth = 0.03;         // m that a sweep lets a body sink in, for the next step to find

btContactSolverInfo SolverSettings() {
    btContactSolverInfo info;
    info.m_timeStep = Time::Step;
    info.m_numIterations = 12;
    info.m_solverMode = SOLVER_USE_WARMSTARTING | SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_splitImpulsePenetrationThreshold = 0;  // overlaps are undone by moving, which leaves no velocity behind
    info.m_erp2 = 0.4;
    info.m_linearSlop = 0.002;
    return info;
}

/// The top of the hierarchy of the body's object, and the object's depth in it.
std::pair<const SceneObject*, std::size_t> PlaceInHierarchy(const BodyState& body) {
    const SceneObject* object = &body.Owner.Object();
    std::size_t depth = 0;
    while (object->Parent()) {
        object = &*object->Parent();
        ++depth;
    }
    return {object, depth};
}

btVector3 VelocityOf(const Proxy& proxy) {
    return proxy.Body ? proxy.Body->Rigid.getLinearVelocity() : btVector3(0, 0, 0);
}

/// Holds all that the path meets, and a little more.
btDbvtVolume BoundsOf(const Path& path) {
    constexpr btScalar Doubt = 1e-6;  // m, far more than the rounding errors of `Path::Meets`
    btVector3 low = path.From;
    btVector3 high = path.From;
    low.setMin(path.From + path.Motion * path.Reach);
    high.setMax(path.From + path.Motion * path.Reach);
    const btVector3 margin = path.HalfExtents + btVector3(Doubt, Doubt, Doubt);
    return btDbvtVolume::FromMM(low - margin, high + margin);
}

/// Whether the collider travels so far that it is swept, lest it pass through something thin.
bool IsSwept(const Proxy& own, btScalar travel) {
    if (own.IsTrigger) return false;
    const btVector3 half = own.Placed.HalfExtents();
    return !(travel < std::min(half[half.minAxis()], LongestUnsweptMove));
}

/// How far the body travels in a step, if that is far enough for any of its colliders to be swept.
std::optional<btVector3> SweptMotion(const BodyState& body) {
    const btVector3 motion = body.Rigid.getLinearVelocity() * Time::Step;
    if (motion.length() < SweepDepth) return std::nullopt;
    return motion;
}

bool HasSweeps(std::span<BodyState* const> assembly) {
    for (const BodyState* body : assembly) {
        const std::optional<btVector3> motion = SweptMotion(*body);
        if (!motion) continue;
        for (const Proxy* own : body->Colliders) {
            if (IsSwept(*own, motion->length())) return true;
        }
    }
    return false;
}

/// Asks for what the step's own thread reads of a body, some bodies ahead of it in a loop over them: a crowd's bodies
/// lie far apart, and most were last written on other threads.
constexpr std::size_t BodiesAhead = 8;
void FetchBody(const BodyState* body) {
    __builtin_prefetch(body);
}

/// Asks for the pair four ahead of the one about to be tested, and for what the test of the pair two ahead reads first.
void Prefetch(const std::vector<Pair*>& pairs, std::size_t next, std::size_t end) {
    constexpr std::size_t Ahead = 2;
    if (next + 2 * Ahead < end) __builtin_prefetch(pairs[next + 2 * Ahead]);
    if (next + Ahead < end) pairs[next + Ahead]->PrefetchForCollide();
}

}  // namespace

Simulation& Simulation::Get() {
    static PerRun<Simulation> simulation;
    return *simulation;
}

Simulation::Simulation() {
    AddShapePairAlgorithms(Colliders.Dispatcher());
}

void Simulation::Add(BodyState& body) {
    if (std::exchange(body.HasOldVelocity, false)) body.Stop();
    body.IsListed = body.IsDisplaced = body.IsMassStale = true;
    body.WakeUp();
    bodies.push_back(&body);
    for (const Ref<Collider>& collider : body.Owner.Object().FindAllBelow<Collider>()) Colliders.MarkChanged(*collider);
}

void Simulation::Remove(BodyState& body) {
    while (!body.Colliders.empty()) {
        Colliders.MarkChanged(*body.Colliders.back());
        Colliders.Detach(*body.Colliders.back());
    }
    body.IsListed = false;
    body.HasOldVelocity = true;
    body.ClearPushes();
    std::erase(bodies, &body);
}

void Simulation::Step() {
    const auto start = std::chrono::steady_clock::now();
    Colliders.UpdatePairs();
    Wheels.WakeDrivenBodies();
    PrepareBodies();
    PrepareJoints();
    FindContacts();  // and prepares the tyres of the bodies that move so far, beside the tests
    WakeIslands();
    Wheels.PrepareWokenTyres();
    PushBodies();  // and has each body's tyres push it, while this thread prepares the solve
    Solve();       // and notes the contacts that it leaves alone, beside it
    MoveBodies();  // notes the contacts left too, beside its searches
    Colliders.UpdatePairs();
    const std::size_t probeRuns = Wheels.ProbeGround();
    NoteOverlaps(probeRuns);  // follows the wheels' rays too, and puts islands to sleep, beside the sensing pairs
    secondsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    events.Send();
}

void Simulation::PrepareBodies() {
    // A crowd's bodies lie far apart, and many were last written on other threads, by their moves or by posing: each
    // is asked for some bodies ahead. Those that someone else moved read their objects' poses afterwards, with what
    // they point to asked for ahead too: a body's preparation reads nothing of another's.
    displaced.clear();
    const std::size_t count = bodies.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 2 * BodiesAhead < count) FetchBody(bodies[i + 2 * BodiesAhead]);
        BodyState* body = bodies[i];
        body->Index = static_cast<int>(i);
        body->JoinedTo = nullptr;
        body->UpdateMass();
        if (std::exchange(body->IsDisplaced, false)) displaced.push_back(body);
    }
    for (std::size_t i = 0; i < displaced.size(); ++i) {
        if (i + BodiesAhead < displaced.size()) __builtin_prefetch(&displaced[i + BodiesAhead]->Owner);
        if (i + BodiesAhead / 2 < displaced.size()) displaced[i + BodiesAhead / 2]->Owner.Object().FetchPose();
        displaced[i]->ReadPose();
        displaced[i]->WakeUp();
    }
}

void Simulation::PrepareJoints() {
    linked.clear();
    assemblies.Reset(bodies.size());
    const std::size_t count = joints.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + 6 < count) joints[i + 6]->PrefetchJoint();
        if (i + 4 < count) joints[i + 4]->PrefetchBodies();
        if (i + 2 < count) joints[i + 2]->PrefetchStates();
        if (const JointState* state = joints[i]->Prepare()) {
            linked.push_back({state->Base, state->Limb, state->Constraint.get()});
            assemblies.Join(*state->Base, *state->Limb);
        }
    }
}

bool Simulation::MayCollide(const Proxy& a, const Proxy& b) const {
    if (a.IsTrigger || b.IsTrigger || !(a.IsDynamic() || b.IsDynamic()) || !Colliders.Interact(a, b)) return false;
    return !a.Body || !b.Body || (a.Body->JoinedTo != b.Body && b.Body->JoinedTo != a.Body);
}

void Simulation::Collide(Pair& pair, std::size_t place, std::vector<Pointed>& into) const {
    if (pair.IsDissolved()) return;
    pair.Collide(MayCollide(pair.A(), pair.B()));
    if (!pair.HasPoints()) return;
    const btManifoldArray& manifolds = pair.Manifolds();
    for (int i = 0; i < manifolds.size(); ++i) {
        if (const int points = manifolds[i]->getNumContacts(); points > 0) {
            into.push_back({manifolds[i], pair.A().Body, pair.B().Body, points, place});
        }
    }
}

void Simulation::Split(std::vector<Piece>& into, std::size_t count, std::size_t least) {
    // The first pieces are the largest, and this thread starts on them while the others wake; the last ones are small,
    // so that no thread is left with much to do when the others run out.
    const int threads = Workers::Threads();
    std::size_t used = 0;
    for (std::size_t first = 0; first < count; ++used) {
        const std::size_t left = count - first;
        const std::size_t size = threads == 1 || left < 2 * least ? left : std::max(least, left / (2 * threads));
        if (used == into.size()) into.emplace_back();  // each keeps its lists from step to step
        into[used].First = first;
        into[used].End = first += size;
    }
    into.resize(used);
}

void Simulation::SplitPairs() {
    // Most pairs of a crowd are passed over at once: a piece is worth handing to another thread only with a few dozen
    // of them.
    constexpr std::size_t LeastPairsInPiece = 32;
    Split(pieces, Colliders.Pairs().size(), LeastPairsInPiece);
}

void Simulation::FindContacts() {
    islands = assemblies;
    const std::vector<Pair*>& pairs = Colliders.Pairs();
    withPoints.clear();
    SplitPairs();
    if (pieces.size() <= 1) {
        Wheels.PrepareTyres();
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            Prefetch(pairs, i, pairs.size());
            Collide(*pairs[i], i, withPoints);
        }
    } else {
        // Each pair's test reads its colliders and writes only to itself; the pairs with points are gathered
        // afterwards, in the order of the pairs, as on one thread. The tyres read the bodies and wheels, which the
        // tests leave alone, and are prepared on this thread meanwhile.
        const ColliderSet::SideBySide sideBySide(Colliders);
        Workers::ForEachBeside(
            static_cast<int>(pieces.size()),
            [&](int index) {
                Piece& piece = pieces[index];
                piece.WithPoints.clear();
                for (std::size_t i = piece.First; i < piece.End; ++i) {
                    Prefetch(pairs, i, piece.End);
                    Collide(*pairs[i], i, piece.WithPoints);
                }
            },
            [&] { Wheels.PrepareTyres(); });
        for (const Piece& piece : pieces)
            withPoints.insert(withPoints.end(), piece.WithPoints.begin(), piece.WithPoints.end());
    }
    // Points between two bodies join their islands; scenery joins nothing.
    for (const auto& [manifold, a, b, points, pair] : withPoints) {
        if (a && b) islands.Join(*a, *b);
    }
}

void Simulation::WakeIslands() {
    std::vector<bool> isAwake(bodies.size());
    for (const BodyState* body : bodies) {
        if (body->IsMoving()) isAwake[islands.Of(*body)] = true;
    }
    moving.clear();
    for (BodyState* body : bodies) {
        if (!isAwake[islands.Of(*body)]) continue;
        if (body->IsAsleep) body->WakeUp();
        moving.push_back(body);
    }
}

void Simulation::PushBodies() {
    // Each body's forces are its own, and so are its seams, which are smoothed in its pairs with scenery, and its
    // tyres. Its place in its hierarchy, which nothing in the step changes, is read here too, for the move: its
    // objects lie far apart.
    constexpr std::size_t LeastBodiesInRun = 8;  // some 8 µs of work, though a body on many pairs takes far longer
    const std::size_t count = moving.size();
    placings.resize(count);
    const bool hasTyres = Wheels.HasTyres();
    const auto push = [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            moving[i]->ApplyForces();
            SmoothSeams(*moving[i]);
            if (hasTyres) Wheels.SolveTyresOf(*moving[i]);
            const auto [top, depth] = PlaceInHierarchy(*moving[i]);
            placings[i] = {top, depth};
        }
    };
    // The solve is prepared on this thread meanwhile: that reads which bodies move and what holds them together, and
    // pushes write only velocities, contact points with scenery, wheels and placings.
    const std::size_t runs = RunsOf(count, LeastBodiesInRun);
    if (runs <= 1) {
        PrepareSolve();
        return push(0, count);
    }
    Workers::ForEachBeside(
        static_cast<int>(runs),
        [&](int run) {
            const auto index = static_cast<std::size_t>(run);
            push(count * index / runs, count * (index + 1) / runs);
        },
        [&] { PrepareSolve(); });
}

void Simulation::PrepareSolve() {
    areCut = false;
    if (moving.empty()) return;
    solver.Clear(bodies.size(), islands);
    for (BodyState* body : moving) solver.Add(*body);
    // Nothing between the tests and here adds or takes away points: the manifolds that had some are taken as they
    // were counted then. A pair's manifolds come together.
    solvedPairs.clear();
    for (const auto& [manifold, a, b, points, pair] : withPoints) {
        if (!(a && a->IsMoving()) && !(b && b->IsMoving())) continue;
        solver.Add(*manifold, points, a, b);
        if (solvedPairs.empty() || solvedPairs.back() != pair) solvedPairs.push_back(pair);
    }
    for (const auto& [base, limb, constraint] : linked) {
        if (base->IsMoving() || limb->IsMoving()) solver.Add(*constraint, *base, *limb);
    }
    solver.Prepare(SolverSettings());
    // On one thread, the contacts are noted in one walk after the solve, as that costs the least. This runs beside
    // the pushes, where the workers are taken.
    constexpr std::size_t LeastPairsToCut = 64;
    if (Workers::Threads() > 1 && Colliders.Pairs().size() >= LeastPairsToCut) CutStretches();
}

void Simulation::CutStretches() {
    // A stretch that the solve leaves alone is at most a few dozen pairs, so that the pieces beside the solve can
    // be cut to size; each of those takes a few dozen of them, and each piece after the solve a few of the others.
    constexpr std::size_t MostPairsInStretch = 32;
    constexpr std::size_t LeastPairsBeside = 32;  // mostly passed over at a glance
    constexpr std::size_t LeastPairsAfter = 8;    // some 5 µs of work: each touches
    const std::size_t count = Colliders.Pairs().size();
    std::size_t used = 0;
    const auto add = [&](std::size_t first, std::size_t end, bool isSolved) {
        if (used == stretches.size()) stretches.emplace_back();  // each keeps its lists from step to step
        Stretch& stretch = stretches[used++];
        stretch.First = first;
        stretch.End = end;
        stretch.IsSolved = isSolved;
    };
    std::size_t next = 0;
    const auto leaveUpTo = [&](std::size_t end) {
        for (; next < end; next = std::min(end, next + MostPairsInStretch)) {
            add(next, std::min(end, next + MostPairsInStretch), false);
        }
    };
    for (const std::size_t pair : solvedPairs) {
        leaveUpTo(pair);
        add(pair, pair + 1, true);
        next = pair + 1;
    }
    leaveUpTo(count);
    stretches.resize(used);
    areCut = true;

    besideCuts.assign(1, 0);
    afterCuts.assign(1, 0);
    std::size_t beside = 0;
    std::size_t after = 0;
    for (std::size_t i = 0; i < used; ++i) {
        const Stretch& stretch = stretches[i];
        std::size_t& taken = stretch.IsSolved ? after : beside;
        taken += stretch.End - stretch.First;
        if (taken < (stretch.IsSolved ? LeastPairsAfter : LeastPairsBeside)) continue;
        (stretch.IsSolved ? afterCuts : besideCuts).push_back(i + 1);
        taken = 0;
    }
    if (beside > 0) besideCuts.push_back(used);
    if (after > 0) afterCuts.push_back(used);
}

void Simulation::NoteStretches(const std::vector<std::size_t>& cuts, std::size_t piece, bool isSolved) {
    for (std::size_t i = cuts[piece]; i < cuts[piece + 1]; ++i) {
        Stretch& stretch = stretches[i];
        if (stretch.IsSolved == isSolved) NoteContactsOf(stretch.First, stretch.End, stretch.Events);
    }
}

void Simulation::Solve() {
    // The moves are arranged beside the solve: that reads only the assemblies and the bodies' places in their
    // hierarchies, and writes only what the moves read. So are the contacts of the pairs that it leaves alone: their
    // points and bodies are not solved, and noting them reads and writes nothing else that it does.
    const auto arrange = [&] {
        GatherAssemblies();
        OrderMoves();
    };
    if (moving.empty()) return arrange();
    const std::size_t besidePieces = areCut ? besideCuts.size() - 1 : 0;
    // Whether a body is fast enough to be swept is seen where it was solved, while what it is is at hand.
    isSwept.assign(bodies.size(), false);
    solver.Solve(
        static_cast<int>(1 + besidePieces),
        [&](int index) {
            if (index == 0) return arrange();
            NoteStretches(besideCuts, static_cast<std::size_t>(index - 1), false);
        },
        [&](std::span<const int> solved) {
            for (const int index : solved) isSwept[index] = HasSweeps(std::span(&bodies[index], 1));
        });
}

void Simulation::NoteContacts() {
    if (areCut) {
        for (std::size_t piece = 0; piece + 1 < afterCuts.size(); ++piece) NoteStretches(afterCuts, piece, true);
        return QueueEvents(stretches);
    }
    const std::vector<Pair*>& pairs = Colliders.Pairs();
    if (pieces.size() <= 1) {
        for (Pair* pair : pairs) {
            if (pair->IsDissolved()) continue;
            const bool wasTouching = pair->IsTouching();
            pair->UpdateContact();
            events.Note(*pair, wasTouching);
        }
        return;
    }

    Workers::ForEach(static_cast<int>(pieces.size()), [&](int index) { NoteContactsOf(pieces[index]); });
    QueueEvents(pieces);
}

void Simulation::NoteContactsOf(std::size_t first, std::size_t end, EventQueue::Batch& into) {
    // Each pair's update reads its own points and colliders and writes only to itself, and so does noting its
    // events, into its piece's batch; the batches are queued afterwards, in the order of the pairs, as on one thread.
    const std::vector<Pair*>& pairs = Colliders.Pairs();
    into.Clear();  // of nothing, unless a piece threw in the step before
    for (std::size_t i = first; i < end; ++i) {
        Pair& pair = *pairs[i];
        if (pair.IsDissolved()) continue;
        const bool wasTouching = pair.IsTouching();
        pair.UpdateContact();
        events.Note(into, pair, wasTouching);
    }
}

template <class Noted>
void Simulation::QueueEvents(std::vector<Noted>& noted) {
    for (Noted& piece : noted) events.Append(piece.Events);
}

btScalar Simulation::FreeShare(std::span<BodyState* const> assembly, bool isShared) {
    struct Sweep {
        const Proxy* Own;
        Path Along;
    };
    thread_local std::vector<Sweep> sweeps;  // kept from assembly to assembly and step to step, to save allocations
    sweeps.clear();
    btDbvtVolume reach;
    LayerMask layers = 0;
    for (const BodyState* body : assembly) {
        const std::optional<btVector3> motion = SweptMotion(*body);
        if (!motion) continue;
        for (const Proxy* own : body->Colliders) {
            if (!IsSwept(*own, motion->length())) continue;
            const Sweep& sweep = sweeps.emplace_back(own, Path{own->Bounds.Center(), *motion, own->Bounds.Extents()});
            if (sweeps.size() == 1) {
                reach = BoundsOf(sweep.Along);
            } else {
                Merge(reach, BoundsOf(sweep.Along), reach);
            }
            layers |= Colliders.LayersMetBy(own->Layer);
        }
    }
    btScalar share = 1;
    if (sweeps.empty()) return share;
    // One search for all of them: a falling ragdoll sweeps a dozen limbs through the same trees. Each sweep then
    // takes only what its own path meets, as a search of its own would. Triggers never stop a body.
    const int group = assemblyOf[assembly.front()->Index];
    const auto visit = [&](const Proxy& other) {
        if (other.Body && assemblyOf[other.Body->Index] == group) return;
        for (const auto& [own, path] : sweeps) {
            if (!path.Meets(other.Leaf->volume) || !MayCollide(*own, other)) continue;
            const btVector3 closing = path.Motion - VelocityOf(other) * Time::Step;
            if (const auto hit = CastShape(own->Placed, closing, SweepDepth, other.Placed)) {
                share = std::min(share, hit->Fraction);
            }
        }
    };
    if (isShared) {
        Colliders.SolidsWithinAside(reach, layers, visit);
    } else {
        Colliders.SolidsWithin(reach, layers, visit);
    }
    return share;
}

void Simulation::GatherAssemblies() {
    // A body's `Index` is its place in `bodies`.
    assemblyOf.resize(bodies.size());
    for (std::size_t i = 0; i < bodies.size(); ++i) assemblyOf[i] = assemblies.Of(static_cast<int>(i));
    byAssembly = moving;
    std::ranges::sort(byAssembly, {}, [&](const BodyState* body) { return assemblyOf[body->Index]; });
    indicesByAssembly.clear();
    for (const BodyState* body : byAssembly) indicesByAssembly.push_back(body->Index);
    gathered.clear();
    for (auto first = byAssembly.begin(); first != byAssembly.end();) {
        const int group = assemblyOf[(*first)->Index];
        const auto last = std::find_if(first, byAssembly.end(),
                                       [&](const BodyState* body) { return assemblyOf[body->Index] != group; });
        gathered.emplace_back(first, last);
        first = last;
    }
}

void Simulation::MoveBodies() {
    // What joints hold together stops together, or they would stretch. Nothing moves before every share is known, so
    // the shares are worked out side by side, unless a search would first take in what has moved, which wakes bodies.
    // Most have nothing to sweep, and go on with all of the step: only the others are handed out, each a piece of its
    // own, as their few searches, some 15 µs each, take nearly all the time. Which bodies are swept was seen as they
    // were solved.
    swept.clear();
    for (const std::span<BodyState* const> assembly : gathered) {
        const auto first = indicesByAssembly.begin() + (assembly.data() - byAssembly.data());
        if (std::any_of(first, first + static_cast<std::ptrdiff_t>(assembly.size()),
                        [&](int index) { return isSwept[index]; })) {
            swept.push_back(assembly);
        }
    }
    std::vector<btScalar> shares(bodies.size(), 1);
    const auto search = [&](std::size_t first, std::size_t end, bool isShared) {
        for (std::size_t i = first; i < end; ++i) {
            shares[assemblyOf[swept[i].front()->Index]] = FreeShare(swept[i], isShared);
        }
    };
    constexpr std::size_t LeastSweptInRun = 1;
    const bool isCaughtUp = Colliders.IsCaughtUp(AllLayers);
    const std::size_t runs = isCaughtUp ? RunsOf(swept.size(), LeastSweptInRun) : 1;
    // Left to note are the contacts of the pairs that the solve wrote to, if the pairs were cut into stretches, or else
    // all of them, as they were split.
    if (!areCut) SplitPairs();
    const std::size_t notePieces = areCut ? afterCuts.size() - 1 : pieces.size();
    if (!isCaughtUp || Workers::IsAlone() || notePieces <= 1) {
        NoteContacts();
        ForEachRun(swept.size(), runs, [&](std::size_t first, std::size_t end) { search(first, end, runs > 1); });
    } else {
        // The contacts' updates read nothing that the searches do, nor the other way round, so they are one job: the
        // searches first, as they take the longest, and the contacts' pieces after them.
        const std::size_t searchRuns = swept.empty() ? 0 : runs;
        Workers::ForEach(static_cast<int>(searchRuns + notePieces), [&](int index) {
            const auto run = static_cast<std::size_t>(index);
            if (run < searchRuns) {
                search(swept.size() * run / searchRuns, swept.size() * (run + 1) / searchRuns, true);
            } else if (areCut) {
                NoteStretches(afterCuts, run - searchRuns, true);
            } else {
                NoteContactsOf(pieces[run - searchRuns]);
            }
        });
        if (areCut) {
            QueueEvents(stretches);
        } else {
            QueueEvents(pieces);
        }
    }
    moving.swap(ordered);
    AdvanceBodies(shares);
}

void Simulation::OrderMoves() {
    // Parents first: moving an object carries its children along. Counted out by depth, in their order.
    depthStarts.assign(1, 0);
    for (const Placing& placing : placings) {
        if (placing.Depth + 1 >= depthStarts.size()) depthStarts.resize(placing.Depth + 2, 0);
        ++depthStarts[placing.Depth + 1];
    }
    std::partial_sum(depthStarts.begin(), depthStarts.end(), depthStarts.begin());
    // Fewer moves would not pay for handing them out. A run of a few lone characters, or of a ragdoll, takes some
    // 10 µs: their objects were last written on other threads.
    constexpr std::size_t LeastBodiesToShare = 32;
    constexpr std::size_t LeastBodiesInRun = 4;
    const bool isShared = Workers::Threads() > 1 && moving.size() >= LeastBodiesToShare;
    ordered.resize(moving.size());
    tops.clear();
    for (std::size_t place = 0; place < moving.size(); ++place) {
        const std::size_t move = depthStarts[placings[place].Depth]++;
        ordered[move] = moving[place];
        if (isShared) tops.push_back({placings[place].Top, move});
    }
    moveRuns = 1;
    if (!isShared) return;
    // A move reads and writes only the objects of its own hierarchy, from the top down, and the bodies and colliders
    // on them, and tops have nothing above them: so hierarchies can be moved side by side, each in one run, in order.
    std::ranges::sort(tops, [](const auto& x, const auto& y) {
        return x.first != y.first ? std::less<>{}(x.first, y.first) : x.second < y.second;
    });
    hierarchies.clear();
    for (std::size_t first = 0; first < tops.size();) {
        std::size_t end = first + 1;
        while (end < tops.size() && tops[end].first == tops[first].first) ++end;
        hierarchies.push_back({first, end});
        first = end;
    }
    if (hierarchies.size() <= 1) {
        moveRuns = 1;
        return;
    }
    // The runs are taken in turn by whichever thread is free. The largest hierarchies come first, and the runs grow
    // smaller, so that no thread is left with much to do when the others run out: each run takes hierarchies, largest
    // first, as long as they fit in a share of the moves that are left, and at least one.
    std::ranges::sort(hierarchies, [&](const auto& x, const auto& y) {
        const std::size_t xs = x.second - x.first;
        const std::size_t ys = y.second - y.first;
        return xs != ys ? xs > ys : tops[x.first].second < tops[y.first].second;
    });
    const auto threads = static_cast<std::size_t>(Workers::Threads());
    runOf.resize(moving.size());
    std::size_t left = moving.size();
    moveRuns = 0;
    for (std::size_t next = 0; next < hierarchies.size(); ++moveRuns) {
        const std::size_t share = std::max(LeastBodiesInRun, left / (2 * threads));
        std::size_t taken = 0;
        do {
            const auto [first, end] = hierarchies[next++];
            taken += end - first;
            for (std::size_t i = first; i < end; ++i) runOf[tops[i].second] = moveRuns;
        } while (next < hierarchies.size() && taken + (hierarchies[next].second - hierarchies[next].first) <= share);
        left -= taken;
    }
    movedInRuns.resize(moveRuns);
    for (std::vector<std::size_t>& moved : movedInRuns) moved.clear();
    for (std::size_t place = 0; place < moving.size(); ++place) movedInRuns[runOf[place]].push_back(place);
}

void Simulation::AdvanceBodies(const std::vector<btScalar>& shares) {
    const auto advance = [&](BodyState& body) {
        body.Advance(shares[assemblyOf[body.Index]]);
        body.NoteSpeed();
        Wheels.ProbeWheelsOf(body);
    };
    if (moveRuns <= 1) {
        for (BodyState* body : moving) advance(*body);
        return;
    }

    // What a move writes outside its hierarchy is the list of colliders to refit: each run keeps its marks apart,
    // and they are taken in afterwards in the order of all the moves, as on one thread.
    marksOfRuns.resize(moveRuns);
    for (ColliderSet::Marks& marks : marksOfRuns) {
        marks.Marked.clear();  // kept from step to step, to save allocations
        marks.Layers = 0;
    }
    marksOf.assign(moving.size(), {0, 0, 0});
    const auto takeMarks = [&] {
        for (const auto& [run, first, end] : marksOf) {
            Colliders.TakeMarks(std::span(marksOfRuns[run].Marked).subspan(first, end - first));
        }
        for (const ColliderSet::Marks& marks : marksOfRuns) Colliders.TakeLayers(marks);
    };
    try {
        Workers::ForEach(static_cast<int>(moveRuns), [&](int run) {
            ColliderSet::Marks& marks = marksOfRuns[run];
            const ColliderSet::MarkingAside aside(marks);
            for (const std::size_t place : movedInRuns[run]) {
                const std::size_t first = marks.Marked.size();
                advance(*moving[place]);
                marksOf[place] = {static_cast<std::size_t>(run), first, marks.Marked.size()};
            }
        });
    } catch (...) {
        takeMarks();  // what has moved is refitted all the same
        throw;
    }
    takeMarks();
}

void Simulation::SleepIslands() {
    std::vector<bool> isRestless(bodies.size());
    for (std::size_t i = 0; i < moving.size(); ++i) {
        if (i + BodiesAhead < moving.size()) FetchBody(moving[i + BodiesAhead]);
        BodyState& body = *moving[i];
        body.UpdateRestTime();  // of the speed noted in its move
        if (body.RestTime < TimeToSleep) isRestless[islands.Of(body)] = true;
    }
    for (BodyState* body : moving) {
        if (!isRestless[islands.Of(*body)]) body->FallAsleep();
    }
}

void Simulation::NoteOverlaps(std::size_t probeRuns) {
    // A sensing pair is mostly passed over at a glance: a piece is worth handing out only with a few dozen. The
    // newest ones, at the end, take the longest.
    constexpr std::size_t LeastSensingPairsInPiece = 64;
    SensingPairList& sensing = Colliders.SensingPairs();
    Split(sensingPieces, sensing.size(), LeastSensingPairsInPiece);
    const auto noteOverlapsOf = [&](Piece& piece) {
        piece.Events.Clear();
        sensing.ForEach(piece.First, piece.End, [&](Pair& pair) {
            if (pair.IsDissolved()) return;
            const bool wasTouching = pair.IsTouching();
            pair.UpdateOverlap(Colliders.Interact(pair.A(), pair.B()));
            events.Note(piece.Events, pair, wasTouching);
        });
    };
    // Putting islands to sleep writes only their bodies' rest, sleep and velocities, which neither the overlaps nor
    // the rays read: so this thread does it while the workers start on the overlaps.
    const auto sleep = [&] { SleepIslands(); };
    if (sensingPieces.size() > 1 && probeRuns > 1) {
        // The wheels' rays read only solid colliders, and the overlaps' updates write only sensing pairs and their
        // batches: so they are one job, the rays' short runs last, for whichever threads are done first.
        const auto overlapPieces = static_cast<int>(sensingPieces.size());
        Workers::ForEachBeside(
            overlapPieces + static_cast<int>(probeRuns),
            [&](int index) {
                if (index < overlapPieces) return noteOverlapsOf(sensingPieces[index]);
                Wheels.FollowProbes(static_cast<std::size_t>(index - overlapPieces), probeRuns);
            },
            sleep);
        QueueEvents(sensingPieces);
        return;
    }
    if (sensingPieces.size() <= 1) SleepIslands();
    ForEachRun(probeRuns, probeRuns, [&](std::size_t first, std::size_t end) {
        for (std::size_t run = first; run < end; ++run) Wheels.FollowProbes(run, probeRuns);
    });
    if (sensingPieces.size() <= 1) {
        sensing.ForEach([&](Pair& pair) {
            if (pair.IsDissolved()) return;
            const bool wasTouching = pair.IsTouching();
            pair.UpdateOverlap(Colliders.Interact(pair.A(), pair.B()));
            events.Note(pair, wasTouching);
        });
        return;
    }

    // As with the contacts: each pair's test writes only to itself, and its events go to its piece's batch.
    Workers::ForEachBeside(
        static_cast<int>(sensingPieces.size()), [&](int index) { noteOverlapsOf(sensingPieces[index]); }, sleep);
    QueueEvents(sensingPieces);
}

}  // namespace engine::physics
