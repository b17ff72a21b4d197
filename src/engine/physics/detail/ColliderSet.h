#pragma once

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include <array>
#include <atomic>
#include <bit>
#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/detail/BodyState.h"
#include "engine/physics/detail/BoundsTree.h"
#include "engine/physics/detail/Geometry.h"

namespace engine::physics {

class Pair;

/// A collider as the simulation sees it. Laid out by cache line, since a crowd's colliders are refitted, marked and
/// paired by the thousand in every step: the first line holds what marking, refitting and pairing read, the second
/// the pose it was fitted to and its leaf, the next ones what the pairs' tests read.
struct alignas(64) Proxy {
    explicit Proxy(Collider& owner) : Owner(owner) {}

    BodyState* Body = nullptr;
    unsigned Moves = 0;  ///< grows whenever its pose or shape changes
    /// Tells apart the hierarchies of objects, as of its last attach: two colliders whose objects have the same top
    /// have the same. A change of parent anywhere above its object marks it as changed.
    std::uint32_t Family = 0;
    btScalar Travel = 0;  ///< m that its round shape has gone in all while it kept its size, or more
    int Layer = 0;
    bool IsTrigger = false;
    bool IsListed = false;    ///< switched on
    bool HasChanged = false;  ///< since the set last caught up, in anything but its pose; whether it has moved is
                              ///< with its collider
    unsigned TimesOff = 0;    ///< tells an event from before it was last switched off
    unsigned UnheardIn = 0;   ///< the latest step in which nobody wanted to hear of its lasting overlaps
    Collider& Owner;
    std::vector<Pair*> Pairs;  ///< in which both are solid

    struct ObjectPose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale;
    } FittedTo{};                ///< what `Placed` was worked out from
    btDbvtNode* Leaf = nullptr;  ///< with some slack around `Bounds`
    BoundsTree* Tree = nullptr;
    bool NeedsPairs = false;
    unsigned KnownIn = 0;  ///< the latest search for pairs that it needed no new one from

    btDbvtVolume Bounds;
    std::optional<Rounded> Round;  ///< of `Placed`, if it is a sphere or a capsule
    ShapeSpec Spec;
    PlacedShape Placed;
    /// Kept apart: in a crowd everybody is within everybody's sensors. In no order, so that one leaves at once.
    std::vector<Pair*> SensingPairs;

    /// Takes over the collider's shape and pose. True if the shape is a new one. While the collider's settings stay as
    /// they were, its shape is worked out again only for a new scale.
    bool Fit(bool isSettled = false);
    /// The same for one whose settings stay as they were, if its scale does too: then it keeps its shape, and this
    /// writes to nothing but itself, so that many can be fitted side by side once their objects' poses are up to
    /// date. False, with nothing done, if its shape must be worked out again.
    bool FitKeepingShape();
    /// What both do once the shape is known: puts it where its object now is.
    void Place(bool isNew);
    /// Whether its object's pose is, bit for bit, the one it was last fitted to. Its own settings are for the caller to
    /// check: a change to them marks it as changed.
    bool StillFits() const;
    bool IsDynamic() const { return Body && !Body->IsKinematic; }
    bool IsMoving() const { return Body && Body->IsMoving(); }
    engine::Body* BodyComponent() const { return Body ? &Body->Owner : nullptr; }
};

/// Keeps pairs side by side in large blocks: each step walks every pair, and a crowd has tens of thousands.
class PairPool {
public:
    PairPool() = default;
    PairPool(const PairPool&) = delete;

    Pair* Make(Proxy& first, Proxy& second, btCollisionDispatcher& algorithms, btRigidBody& sceneryBody);
    void Free(Pair* pair);

private:
    std::vector<std::unique_ptr<std::byte[]>> blocks;
    std::size_t usedInLastBlock = 0;
    std::vector<Pair*> freed;
};

/// Sensing pairs side by side in the order in which they were made, which is the order of their events: each step
/// walks them all, and in a crowd everybody is within everybody's sensors. A pair stays where it is until those that
/// have ended are forgotten.
class SensingPairList {
public:
    SensingPairList() = default;
    SensingPairList(const SensingPairList&) = delete;
    ~SensingPairList();

    Pair& Make(Proxy& first, Proxy& second, btCollisionDispatcher& algorithms, btRigidBody& sceneryBody);
    size_t size() const { return count; }
    /// Calls `visit(Pair&)` for each, oldest first, ended ones too.
    template <class Visit>
    void ForEach(const Visit& visit);
    /// The same for those from `first` to before `end`.
    template <class Visit>
    void ForEach(size_t first, size_t end, const Visit& visit);
    /// Moves the others over them, in the same order.
    void ForgetEnded();

private:
    static constexpr size_t PairsInBlock = 256;
    static const size_t PairSize;

    std::byte* PlaceOf(size_t index) const {
        return blocks[index / PairsInBlock].get() + PairSize * (index % PairsInBlock);
    }
    Pair& At(size_t index) const;

    std::vector<std::unique_ptr<std::byte[]>> blocks;
    size_t count = 0;
};

/// All colliders that are on, and the pairs of them that are near each other. Scenery costs nothing while it is left
/// alone: only what has been marked is looked at.
class ColliderSet {
public:
    ColliderSet();
    ~ColliderSet();

    void Add(Proxy& proxy);
    /// Its pairs end without an event.
    void Remove(Proxy& proxy);
    void MarkMoved(Proxy& proxy) { MarkMoved(proxy, proxy.Owner.marking); }
    /// The same for a collider that is on, without a look at its proxy.
    void MarkMoved(Collider& collider) { MarkMoved(*collider.proxy, collider.marking); }
    void MarkChanged(Proxy& proxy);
    void MarkChanged(Collider& collider) { collider.MarkChanged(); }
    /// A collider that is marked, with the layer and family it had then, which stay its own until it is refitted: a
    /// search of a few layers passes over the others' marks, and the refits are shared out by family, without a look
    /// at the colliders.
    struct Mark {
        Proxy* Marked;
        std::uint32_t Family;
        int Layer;
    };
    /// Marks kept apart from the set's list.
    struct Marks {
        std::vector<Mark> Marked;  ///< in the order marked
        LayerMask Layers = 0;
    };
    /// While one lives on a thread, what that thread marks goes to `into` instead of the set's list, so that objects
    /// that share no collider may be moved on several threads at once. `TakeMarks` then takes the marks in.
    class MarkingAside {
    public:
        explicit MarkingAside(Marks& into) : before(std::exchange(markingAside, &into)) {}
        MarkingAside(const MarkingAside&) = delete;
        ~MarkingAside() { markingAside = before; }

    private:
        Marks* before;
    };
    /// Takes in so many of the marks kept apart, as if they were marked now: nothing moves a collider to another layer
    /// while they are kept. The marks' layers are taken in by `TakeLayers`, once for all of them.
    void TakeMarks(std::span<const Mark> marks);
    void TakeLayers(const Marks& marks) { markedLayers |= marks.Layers; }
    /// Takes the collider off its body; it looks for one again when the set catches up.
    void Detach(Proxy& proxy);

    /// Takes in what has been marked. The first look at a collider in a step, before the step has taken in the
    /// crowd's moves, has as many to refit as the step: shared out like the step's.
    void CatchUp() {
        if (!marked.empty()) RefitMarked(AllLayers);
    }
    /// The same for a search of these layers only, which leaves the marks in others waiting: a crowd moves its people
    /// between their rays, and what they move again before the next step is then taken in once. A camera's look over
    /// nearly all layers, before the step, takes in most of what was moved since the last: shared out like the step's.
    void CatchUp(LayerMask layers) {
        if (markedLayers & layers) RefitMarked(layers);
    }
    /// Catches up, pairs what has come near and forgets the pairs that have ended.
    void UpdatePairs();
    /// The solid ones. Both lists may hold pairs that have ended: they are skipped.
    const std::vector<Pair*>& Pairs() const { return pairs; }
    SensingPairList& SensingPairs() { return sensingPairs; }

    void SetLayersMeet(int a, int b, bool meet);
    bool LayersMeet(int a, int b) const { return HasLayer(layersMet[a], b); }
    LayerMask LayersMetBy(int layer) const { return layersMet[layer]; }
    /// Whether the two collide, or one notices the other. Inline: every sensing pair asks it in every step.
    bool Interact(const Proxy& a, const Proxy& b) const {
        if (!LayersMeet(a.Layer, b.Layer)) return false;
        if (a.Body || b.Body) return a.Body != b.Body;
        return (a.IsTrigger || b.IsTrigger) && &a.Owner.Object() != &b.Owner.Object();
    }

    /// `path.Reach` may be lowered by the visits.
    template <class Visit>
    void Along(const Path& path, LayerMask layers, const Visit& visit) {
        CatchUp(layers);
        for (layers &= layersInUse; layers != 0; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            onBodies[layer].SearchAlong(path, visit);
            scenery[layer].SearchAlong(path, visit);
        }
    }
    /// The same, for a search that passes over triggers: a layer that has only ever held triggers is not looked at.
    template <class Visit>
    void SolidsAlong(const Path& path, LayerMask layers, const Visit& visit) {
        Along(path, HoldingSolids(layers), visit);
    }
    template <class Visit>
    void Within(const btDbvtVolume& bounds, LayerMask layers, const Visit& visit) {
        Search(
            layers, [&](const auto& box) { return Intersect(box, bounds); }, visit);
    }
    /// Likewise.
    template <class Visit>
    void SolidsWithin(const btDbvtVolume& bounds, LayerMask layers, const Visit& visit) {
        Within(bounds, HoldingSolids(layers), visit);
    }
    /// Whether these layers hold nothing marked, which a search would take in first.
    bool IsCaughtUp(LayerMask layers) const { return (markedLayers & layers) == 0; }
    /// As `SolidsAlong` and `SolidsWithin`, for searches on several threads at once, of layers that are caught up.
    /// They find the same in the same order, and leave the trees as they are.
    template <class Visit>
    void SolidsAlongAside(const Path& path, LayerMask layers, const Visit& visit) const {
        for (layers &= solidLayers & layersInUse; layers != 0; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            onBodies[layer].SearchAlongAside(path, visit);
            scenery[layer].SearchAlongAside(path, visit);
        }
    }
    template <class Visit>
    void SolidsWithinAside(const btDbvtVolume& bounds, LayerMask layers, const Visit& visit) const {
        WithinAside(bounds, layers & solidLayers, visit);
    }

    btCollisionDispatcher& Dispatcher() { return dispatcher; }
    /// While this lives, the solid pairs' contacts may be tested on several threads at once, one thread to a pair.
    class SideBySide {
    public:
        explicit SideBySide(ColliderSet& set) : set(set) { set.dispatcher.IsShared = true; }
        SideBySide(const SideBySide&) = delete;
        ~SideBySide() { set.dispatcher.IsShared = false; }

    private:
        ColliderSet& set;
    };

private:
    /// Leaves the choice of pairs to this class. A pair's test writes only to its own algorithm and manifolds, but
    /// takes them from the pools and the list of manifolds that all pairs share, and Bullet's are not made for
    /// threads: while pairs are tested side by side, those are taken one thread at a time.
    struct OpenDispatcher : btCollisionDispatcher {
        using btCollisionDispatcher::btCollisionDispatcher;
        bool needsCollision(const btCollisionObject*, const btCollisionObject*) override { return true; }
        btPersistentManifold* getNewManifold(const btCollisionObject* first, const btCollisionObject* second) override;
        void releaseManifold(btPersistentManifold* manifold) override;
        void* allocateCollisionAlgorithm(int size) override;
        void freeCollisionAlgorithm(void* place) override;

        /// Only while pairs are tested side by side: alone, a test pays for no lock. Written while none is tested.
        bool IsShared = false;
        /// Held for a few dozen instructions at a time, far less than a sleep and a wake-up would cost.
        class SpinLock {
        public:
            void lock() {
                while (isHeld.exchange(true, std::memory_order_acquire)) {
                    while (isHeld.load(std::memory_order_relaxed)) std::this_thread::yield();
                }
            }
            void unlock() { isHeld.store(false, std::memory_order_release); }

        private:
            std::atomic<bool> isHeld = false;
        } Pools;
    };

    template <class Meets, class Visit>
    void Search(LayerMask layers, const Meets& meets, const Visit& visit) {
        CatchUp(layers);
        for (layers &= layersInUse; layers != 0; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            onBodies[layer].Search(meets, visit);
            scenery[layer].Search(meets, visit);
        }
    }
    /// The same for a set that has caught up, on any thread, while nothing changes it.
    template <class Visit>
    void WithinAside(const btDbvtVolume& bounds, LayerMask layers, const Visit& visit) const {
        const auto meets = [&](const auto& box) { return Intersect(box, bounds); };
        for (layers &= layersInUse; layers != 0; layers &= layers - 1) {
            const int layer = std::countr_zero(layers);
            onBodies[layer].SearchAside(meets, visit);
            scenery[layer].SearchAside(meets, visit);
        }
    }

    /// Those of the layers that may hold a solid collider. It catches up on all of them first, for one of them may
    /// have become solid.
    LayerMask HoldingSolids(LayerMask layers) {
        CatchUp(layers);
        return layers & solidLayers;
    }
    /// What a refit finds out beforehand, side by side with others: whether the collider has moved, and if so its
    /// new fit, which kept its shape, and whether its leaf still holds it. `Woken` is one fitted out of its leaf, whose
    /// refit has woken what it touches; `Done` is one whose refit wrote to nothing but itself and the bodies it woke,
    /// and was then finished there.
    enum class Fitting : std::uint8_t { Unknown, Stays, Fitted, InLeaf, Woken, Done };

    /// A crowd marks hundreds in a step: those of a few people are fitted one by one.
    static constexpr std::size_t FewestFittedAside = 64;

    /// Shares the fitting out only while the workers are free and there are enough to fit aside: most of the rays'
    /// catch-ups have a few to refit among hundreds that wait, and many come while the workers blend the characters'
    /// poses.
    void RefitMarked(LayerMask layers);
    /// Lists in `aside` those marked in these layers, from `start` on, to be fitted side by side before they are
    /// refitted, with the shares of their families, and readies `fittings`. False if they are too few to share out.
    bool FindAside(LayerMask layers, std::size_t start);
    /// Fits those in `aside` side by side, into `fittings`, each family on one thread. Those that have changed are
    /// left to their refit, which attaches them first.
    void FitAside();
    void Refit(Proxy& proxy, Fitting fitting = Fitting::Unknown);
    /// For one fitted beforehand: finishes its refit, if that writes to nothing but itself and the bodies it wakes, or
    /// else wakes them for one that only has to move in the tree, and tells which it did. Those it would forget the
    /// contacts of, and the moves in the tree, are left to `Refit`, in their turn.
    static Fitting FinishAside(Proxy& proxy, Fitting fitting);
    void Attach(Proxy& proxy);
    /// Whether its leaf is in the tree for it and still holds it, with room for contacts.
    bool IsInLeaf(const Proxy& proxy) const;
    /// `isOutOfLeaf` if it is known not to be in its leaf.
    void UpdateLeaf(Proxy& proxy, bool isOutOfLeaf = false);
    /// `marking` is that of its collider, which has no other proxy in a set.
    void MarkMoved(Proxy& proxy, Collider::Marking& marking);
    /// Puts it at the end of `marked`.
    void AddMark(const Mark& mark);
    void AskForPairs(Proxy& proxy);
    void FindPairs(Proxy& proxy);
    /// Before the colliders that ask for pairs end their lapsed ones and look for new ones, finds out side by side
    /// which pairs of each have lapsed and which others each would pair with, into `lapses` and `finds`. False if
    /// they are too few to share out.
    bool LookAside();
    /// How many solid and sensing pairs a collider has.
    struct Held {
        std::size_t Solid = 0;
        std::size_t Sensing = 0;
    };
    /// For one of them: into `lapsed` its pairs that have lapsed, in order of address, into `found` what `FindPairs`
    /// would find once they have ended, less those it is paired with now, and into `held` what it will hold then.
    /// `known` is room for those. Writes to nothing else.
    void LookAround(const Proxy& proxy, std::vector<const Proxy*>& known, std::vector<const Pair*>& lapsed,
                    std::vector<Proxy*>& found, Held& held) const;
    /// What `FindPairs` does with what `LookAround` found, `before` being what it held when the pairs it found were
    /// first made: a pair only ever joins the end of a list, and none ends while they are made.
    void PairWith(Proxy& proxy, const std::vector<Proxy*>& found, const Held& before);
    /// Starts a search for pairs: marks those it is already paired with.
    void MarkKnown(const Proxy& proxy);
    /// Kept out of the search, which passes over far more than it pairs.
    [[gnu::noinline]] void MakePair(Proxy& first, Proxy& second);
    void ForgetEnded();

    static thread_local Marks* markingAside;  ///< see `MarkingAside`
    btDefaultCollisionConfiguration configuration;
    OpenDispatcher dispatcher;
    btRigidBody sceneryBody;  ///< what the solver takes all scenery for
    // By layer, so that a ray that looks for the ground does not wade through a crowd's limbs and sensors.
    std::array<BoundsTree, 32> scenery;
    std::array<BoundsTree, 32> onBodies;
    LayerMask layersInUse = 0;
    LayerMask solidLayers = 0;  ///< that have ever held a collider that is no trigger
    std::array<LayerMask, 32> layersMet;
    /// In the order in which they were marked, which is the order in which the pairs their refits ask for are looked
    /// for.
    std::vector<Mark> marked;
    LayerMask markedLayers = 0;  ///< holds the layers of all that is marked, or all layers when one may change its own
    static constexpr std::uint32_t NoMark = UINT32_MAX;
    /// By layer, a place in `marked` before which it has no mark, or `NoMark` if it has none: a crowd moves its people
    /// between their searches of a layer, and each such catch-up starts among the latest marks.
    std::array<std::uint32_t, 32> firstMarkIn = [] {
        std::array<std::uint32_t, 32> none;
        none.fill(NoMark);
        return none;
    }();
    std::vector<Fitting> fittings;           ///< by place in `marked`, while it is refitted
    std::vector<std::uint32_t> aside;        ///< the places in `marked` of those fitted side by side
    std::size_t shareCount = 0;              ///< of the families fitted aside
    std::vector<std::uint8_t> shareOf;       ///< by place in `aside`: the share its family falls in
    std::vector<std::uint32_t> byFamily;     ///< places in `aside`, by the share of the families they fall in
    std::vector<std::uint32_t> shareStarts;  ///< of each share in `byFamily`, and its end
    std::vector<Proxy*> unpaired;
    std::vector<std::vector<const Pair*>> lapses;  ///< by place in `unpaired`: its pairs that have lapsed
    std::vector<std::vector<Proxy*>> finds;        ///< likewise: the others it is to pair with, unless paired since
    std::vector<unsigned> lapsedPlaces;            ///< room for ending the lapsed pairs of one
    std::vector<Held> heldBefore;                  ///< by place in `unpaired`, once the lapsed pairs have ended
    /// The pairs that each of them had, and its place there, in the order in which they look.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> lookOrder;
    PairPool pool;
    std::vector<Pair*> pairs;  ///< oldest first, which is the order of their events
    SensingPairList sensingPairs;
    unsigned searches = 0;
    size_t endedPairs = 0;  ///< still on the lists
};

}  // namespace engine::physics
