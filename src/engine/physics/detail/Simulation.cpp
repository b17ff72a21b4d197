#include "engine/physics/detail/Simulation.h"

#include <chrono>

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

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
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

/// Asks for the pair four ahead of the one about to be tested, and for what the test of the pair two ahead reads first.
void Prefetch(const std::vector<Pair*>& pairs, std::size_t next, std::size_t end) {
    constexpr std::size_t Ahead = 2;
    if (next + 2 * Ahead < end) __builtin_prefetch(pairs[next + 2 * Ahead]);
    if (next + Ahead < end) pairs[next + Ahead]->PrefetchForCollide();
}

bool HasPoints(const Pair& pair) {
    for (int i = 0; i < pair.Manifolds().size(); ++i) {
        if (pair.Manifolds()[i]->getNumContacts() > 0) return true;
    }
    return false;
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
    FindContacts();
    WakeIslands();
    PushBodies();
    Wheels.Solve();
    Solve();
    NoteContacts();
    MoveBodies();
    Colliders.UpdatePairs();
    Wheels.SenseGround();
    SleepIslands();
    NoteOverlaps();
    secondsSpent += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    events.Send();
}

void Simulation::PrepareBodies() {
    int index = 0;
    for (BodyState* body : bodies) {
        body->Index = index++;
        body->JoinedTo = nullptr;
        body->UpdateMass();
        if (std::exchange(body->IsDisplaced, false)) {
            body->ReadPose();
            body->WakeUp();
        }
    }
}

void Simulation::PrepareJoints() {
    linked.clear();
    assemblies.Reset(bodies.size());
    for (Joint* joint : joints) {
        if (JointState* state = joint->Prepare()) {
            linked.push_back(state);
            assemblies.Join(*state->Base, *state->Limb);
        }
    }
}

bool Simulation::MayCollide(const Proxy& a, const Proxy& b) const {
    if (a.IsTrigger || b.IsTrigger || !(a.IsDynamic() || b.IsDynamic()) || !Colliders.Interact(a, b)) return false;
    return !a.Body || !b.Body || (a.Body->JoinedTo != b.Body && b.Body->JoinedTo != a.Body);
}

bool Simulation::Collide(Pair& pair) const {
    if (pair.IsDissolved()) return false;
    pair.Collide(MayCollide(pair.A(), pair.B()));
    return pair.A().Body && pair.B().Body && HasPoints(pair);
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
    SplitPairs();
    if (pieces.size() <= 1) {
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            Prefetch(pairs, i, pairs.size());
            if (Collide(*pairs[i])) islands.Join(*pairs[i]->A().Body, *pairs[i]->B().Body);
        }
        return;
    }

    // Each pair's test reads its colliders and writes only to itself; the islands are joined afterwards, in the order
    // of the pairs, as on one thread.
    {
        const ColliderSet::SideBySide sideBySide(Colliders);
        Workers::ForEach(static_cast<int>(pieces.size()), [&](int index) {
            Piece& piece = pieces[index];
            piece.Joined.clear();
            for (std::size_t i = piece.First; i < piece.End; ++i) {
                Prefetch(pairs, i, piece.End);
                if (Collide(*pairs[i])) piece.Joined.push_back(pairs[i]);
            }
        });
    }
    for (const Piece& piece : pieces) {
        for (const Pair* pair : piece.Joined) islands.Join(*pair->A().Body, *pair->B().Body);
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
    // Each body's forces are its own, and so are its seams: they are smoothed in its pairs with scenery.
    constexpr std::size_t LeastBodiesInRun = 16;  // some 15 µs of work
    ForEachRun(moving.size(), RunsOf(moving.size(), LeastBodiesInRun), [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            moving[i]->ApplyForces();
            SmoothSeams(*moving[i]);
        }
    });
}

void Simulation::Solve() {
    if (moving.empty()) return;
    solver.Clear(bodies.size());
    for (BodyState* body : moving) solver.Add(*body);
    for (const Pair* pair : Colliders.Pairs()) {
        if (pair->IsDissolved() || (!pair->A().IsMoving() && !pair->B().IsMoving())) continue;
        for (int i = 0; i < pair->Manifolds().size(); ++i) {
            btPersistentManifold& manifold = *pair->Manifolds()[i];
            if (manifold.getNumContacts() > 0) solver.Add(manifold, pair->A().Body, pair->B().Body);
        }
    }
    for (const JointState* joint : linked) {
        if (joint->Base->IsMoving() || joint->Limb->IsMoving()) {
            solver.Add(*joint->Constraint, *joint->Base, *joint->Limb);
        }
    }
    solver.Solve(SolverSettings());
}

void Simulation::NoteContacts() {
    const std::vector<Pair*>& pairs = Colliders.Pairs();
    SplitPairs();
    if (pieces.size() <= 1) {
        for (Pair* pair : pairs) {
            if (pair->IsDissolved()) continue;
            const bool wasTouching = pair->IsTouching();
            pair->UpdateContact();
            events.Note(*pair, wasTouching);
        }
        return;
    }

    // Each pair's update reads its own points and colliders and writes only to itself; the events are queued
    // afterwards, in the order of the pairs, as on one thread, for the pairs that somebody hears of.
    Workers::ForEach(static_cast<int>(pieces.size()), [&](int index) {
        Piece& piece = pieces[index];
        piece.Touches.clear();
        for (std::size_t i = piece.First; i < piece.End; ++i) {
            Pair& pair = *pairs[i];
            if (pair.IsDissolved()) continue;
            const bool wasTouching = pair.IsTouching();
            pair.UpdateContact();
            if ((wasTouching || pair.IsTouching()) && events.IsHeard(pair, wasTouching)) {
                piece.Touches.push_back({&pair, wasTouching});
            }
        }
    });
    NoteTouches(pieces);
}

void Simulation::NoteTouches(const std::vector<Piece>& noted) {
    for (const Piece& piece : noted) {
        for (const auto& [pair, before] : piece.Touches) events.Note(*pair, before);
    }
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
        const btVector3 motion = body->Rigid.getLinearVelocity() * Time::Step;
        if (motion.length() < SweepDepth) continue;
        for (const Proxy* own : body->Colliders) {
            if (own->IsTrigger) continue;
            const btVector3 half = own->Placed.HalfExtents();
            if (motion.length() < std::min(half[half.minAxis()], LongestUnsweptMove)) continue;
            const Sweep& sweep = sweeps.emplace_back(own, Path{own->Bounds.Center(), motion, own->Bounds.Extents()});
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

void Simulation::MoveBodies() {
    // What joints hold together stops together, or they would stretch. Nothing moves before every share is known, so
    // the shares are worked out side by side, unless a search would first take in what has moved, which wakes bodies.
    assemblyOf.resize(bodies.size());
    for (const BodyState* body : bodies) assemblyOf[body->Index] = assemblies.Of(*body);
    byAssembly = moving;
    std::ranges::sort(byAssembly, {}, [&](const BodyState* body) { return assemblyOf[body->Index]; });
    gathered.clear();
    for (auto first = byAssembly.begin(); first != byAssembly.end();) {
        const int group = assemblyOf[(*first)->Index];
        const auto last = std::find_if(first, byAssembly.end(),
                                       [&](const BodyState* body) { return assemblyOf[body->Index] != group; });
        gathered.emplace_back(first, last);
        first = last;
    }
    std::vector<btScalar> shares(bodies.size(), 1);
    constexpr std::size_t LeastAssembliesInRun = 16;  // most have nothing to sweep
    const std::size_t runs = Colliders.IsCaughtUp(AllLayers) ? RunsOf(gathered.size(), LeastAssembliesInRun) : 1;
    ForEachRun(gathered.size(), runs, [&](std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            shares[assemblyOf[gathered[i].front()->Index]] = FreeShare(gathered[i], runs > 1);
        }
    });
    // Parents first: moving an object carries its children along.
    for (BodyState* body : moving) body->Depth = DepthOf(body->Owner.Object());
    std::ranges::stable_sort(moving, {}, &BodyState::Depth);
    for (BodyState* body : moving) body->Advance(shares[assemblyOf[body->Index]]);
}

void Simulation::SleepIslands() {
    std::vector<bool> isRestless(bodies.size());
    for (BodyState* body : moving) {
        body->UpdateRestTime();
        if (body->RestTime < TimeToSleep) isRestless[islands.Of(*body)] = true;
    }
    for (BodyState* body : moving) {
        if (!isRestless[islands.Of(*body)]) body->FallAsleep();
    }
}

void Simulation::NoteOverlaps() {
    // A sensing pair is mostly passed over at a glance: a piece is worth handing out only with a few hundred.
    constexpr std::size_t LeastSensingPairsInPiece = 256;
    SensingPairList& sensing = Colliders.SensingPairs();
    Split(sensingPieces, sensing.size(), LeastSensingPairsInPiece);
    if (sensingPieces.size() <= 1) {
        sensing.ForEach([&](Pair& pair) {
            if (pair.IsDissolved()) return;
            const bool wasTouching = pair.IsTouching();
            pair.UpdateOverlap(Colliders.Interact(pair.A(), pair.B()));
            events.Note(pair, wasTouching);
        });
        return;
    }

    // As with the contacts: each pair's test writes only to itself, and the events are queued afterwards. A lasting
    // overlap is left to the queue, which asks only once a step whether anybody hears of a collider's.
    Workers::ForEach(static_cast<int>(sensingPieces.size()), [&](int index) {
        Piece& piece = sensingPieces[index];
        piece.Touches.clear();
        sensing.ForEach(piece.First, piece.End, [&](Pair& pair) {
            if (pair.IsDissolved()) return;
            const bool wasTouching = pair.IsTouching();
            pair.UpdateOverlap(Colliders.Interact(pair.A(), pair.B()));
            if (wasTouching == pair.IsTouching() ? wasTouching : events.IsHeard(pair, wasTouching)) {
                piece.Touches.push_back({&pair, wasTouching});
            }
        });
    });
    NoteTouches(sensingPieces);
}

}  // namespace engine::physics
