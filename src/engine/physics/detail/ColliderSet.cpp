#include "engine/physics/detail/ColliderSet.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/base/Time.h"
#include "engine/base/Workers.h"
#include "engine/physics/detail/Pair.h"
#include "engine/scene/SceneObject.h"

namespace engine::physics {
namespace {

constexpr btScalar Slack = 0.1;          // m around a collider's bounds, so that small moves leave the tree alone
constexpr btScalar ContactReach = 0.02;  // m of that which must remain
constexpr btScalar StepsForeseen = 3;
constexpr btScalar LongestForesight = 3;  // m
constexpr int PooledPairs = 1024;

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = PooledPairs;
    info.m_defaultMaxCollisionAlgorithmPoolSize = PooledPairs;
    return info;
}

btDbvtVolume Grown(btDbvtVolume bounds, btScalar margin) {
    bounds.Expand({margin, margin, margin});
    return bounds;
}

/// A wide sensor has many pairs to look for again whenever it leaves its slack.
btScalar SlackOf(const Proxy& proxy) {
    constexpr btScalar SensorShare = 0.1;
    return proxy.IsTrigger && proxy.Body ? std::max(Slack, SensorShare * proxy.Bounds.Extents().length()) : Slack;
}

/// Wakes the bodies that it touches, and those asleep beside it. A wake writes the same to a body whoever wakes it
/// and whenever, and nothing that a refit reads but whether it sleeps: so the bodies may be woken in any order, and
/// with `isAside` on several threads at once, as refits are finished side by side.
template <bool isAside = false>
void WakeWhatItTouches(const Proxy& proxy) {
    for (const Pair* pair : proxy.Pairs) {
        BodyState* other = pair->OtherThan(proxy).Body;
        if (!other) continue;
        if constexpr (isAside) {
            if (pair->IsTouching() || std::atomic_ref(other->IsAsleep).load(std::memory_order_relaxed)) {
                other->WakeUpAside();
            }
        } else if (pair->IsTouching() || other->IsAsleep) {
            other->WakeUp();
        }
    }
}

/// Backwards, since a pair takes itself off the list. How many have ended.
size_t EndLapsed(const std::vector<Pair*>& pairs) {
    size_t ended = 0;
    for (size_t i = pairs.size(); i-- > 0;) {
        if (!pairs[i]->HasLapsed()) continue;
        pairs[i]->Dissolve();
        ++ended;
    }
    return ended;
}

/// The same for pairs known to have lapsed, `lapsed` in order of address: in the same order, without a look at the
/// others' leaves.
size_t EndLapsed(const std::vector<Pair*>& pairs, std::span<const Pair* const> lapsed) {
    size_t ended = 0;
    for (size_t i = pairs.size(); i-- > 0;) {
        if (!std::ranges::binary_search(lapsed, pairs[i])) continue;
        pairs[i]->Dissolve();
        ++ended;
    }
    return ended;
}

/// The same for the pairs of one collider, of those known to have lapsed: its solid pairs first, then its sensing
/// ones. A walk from the back of its sensing list leaves the places before it as they were, so it ends them last place
/// first: they are found by their places, without a look at the hundreds of others that a crowd's collider has.
/// `places` is room for those.
size_t EndLapsed(Proxy& proxy, std::span<const Pair* const> lapsed, std::vector<unsigned>& places) {
    places.clear();
    bool isSolidLapsed = false;
    for (const Pair* pair : lapsed) {
        // One that the other collider has ended already is off its lists.
        if (pair->IsDissolved()) continue;
        if (pair->IsSensing()) {
            // What its end reads of the other, which is fetched while the places are sorted.
            __builtin_prefetch(&pair->OtherThan(proxy).SensingPairs);
            places.push_back(pair->PlaceInList(proxy));
        } else {
            isSolidLapsed = true;
        }
    }
    const size_t ended = isSolidLapsed ? EndLapsed(proxy.Pairs, lapsed) : 0;
    std::ranges::sort(places, std::ranges::greater{});
    for (const unsigned place : places) proxy.SensingPairs[place]->Dissolve();
    return ended + places.size();
}

/// Of the pairs that a collider is to make, or to end, how many are fetched ahead of the one at hand.
constexpr std::size_t FoundAhead = 4;

/// Of the colliders that have looked for pairs, how many are fetched ahead of the one that pairs.
constexpr std::size_t PairedAhead = 4;

/// What the check for a pair made since the search, and the new pair, read of the other: a crowd's colliders lie
/// apart.
void FetchForPairing(const Proxy& other) {
    __builtin_prefetch(&other);
    __builtin_prefetch(&other.KnownIn);
    __builtin_prefetch(&other.SensingPairs);
}

Proxy::ObjectPose PoseOf(const SceneObject& object) {
    return {object.Position(), object.Rotation(), object.Scale()};
}

}  // namespace

bool Proxy::Fit(bool isSettled) {
    const SceneObject& object = Owner.Object();
    const Vec3 fittedScale = FittedTo.Scale;
    FittedTo = PoseOf(object);
    bool isNew = !Placed.Shape;
    // A scale equal to the last one gives a shape equal to the last one.
    if (isNew || !isSettled || FittedTo.Scale != fittedScale) {
        ShapeSpec spec = Owner.Scaled(FittedTo.Scale);
        if (spec.Kind == ShapeSpec::Form::Triangles && (Body || Owner.IsTrigger())) spec.Kind = ShapeSpec::Form::Hull;
        isNew = isNew || spec != Spec;
        if (isNew) {
            Placed.Shape = MakeShape(spec);
            Spec = std::move(spec);
        }
    }
    Place(isNew);
    return isNew;
}

bool Proxy::FitKeepingShape() {
    const SceneObject& object = Owner.Object();
    if (!Placed.Shape || object.Scale() != FittedTo.Scale) return false;
    FittedTo = PoseOf(object);
    Place(false);
    return true;
}

void Proxy::Place(bool isNew) {
    const Vec3 center = Owner.Object().TransformPoint(Owner.Center());
    if (IsFinite(center)) Placed.Pose = ToBullet(center, FittedTo.Rotation);
    Bounds = Placed.Bounds();
    const std::optional<Rounded> before = std::exchange(Round, Rounded::Of(Placed));
    if (!isNew && Round) Travel += Round->ShiftFrom(*before);
    ++Moves;
}

bool Proxy::StillFits() const {
    static_assert(sizeof(ObjectPose) == 10 * sizeof(float), "no padding to compare");
    // Bit for bit rather than by value, so that a fit it spares would have come out the very same.
    const ObjectPose now = PoseOf(Owner.Object());
    return std::memcmp(&now, &FittedTo, sizeof now) == 0;
}

ColliderSet::ColliderSet() : configuration(SmallPools()), dispatcher(&configuration), sceneryBody(0, nullptr, nullptr) {
    for (BoundsTree& tree : onBodies) tree.ExpectChanges();
    dispatcher.setDispatcherFlags(0);  // one contact reach for all: the relative one needs bodies with shapes
    layersMet.fill(AllLayers);
}

btPersistentManifold* ColliderSet::OpenDispatcher::getNewManifold(const btCollisionObject* first,
                                                                  const btCollisionObject* second) {
    if (!IsShared) return btCollisionDispatcher::getNewManifold(first, second);
    const std::scoped_lock lock(Pools);
    return btCollisionDispatcher::getNewManifold(first, second);
}

void ColliderSet::OpenDispatcher::releaseManifold(btPersistentManifold* manifold) {
    if (!IsShared) return btCollisionDispatcher::releaseManifold(manifold);
    const std::scoped_lock lock(Pools);
    btCollisionDispatcher::releaseManifold(manifold);
}

// A triangle mesh makes and frees an algorithm for each triangle that it tests.
void* ColliderSet::OpenDispatcher::allocateCollisionAlgorithm(int size) {
    if (!IsShared) return btCollisionDispatcher::allocateCollisionAlgorithm(size);
    const std::scoped_lock lock(Pools);
    return btCollisionDispatcher::allocateCollisionAlgorithm(size);
}

void ColliderSet::OpenDispatcher::freeCollisionAlgorithm(void* place) {
    if (!IsShared) return btCollisionDispatcher::freeCollisionAlgorithm(place);
    const std::scoped_lock lock(Pools);
    btCollisionDispatcher::freeCollisionAlgorithm(place);
}

Pair* PairPool::Make(Proxy& first, Proxy& second, btCollisionDispatcher& algorithms, btRigidBody& sceneryBody) {
    constexpr std::size_t PairsInBlock = 512;
    void* place = nullptr;
    if (!freed.empty()) {
        place = freed.back();
        freed.pop_back();
    } else {
        if (blocks.empty() || usedInLastBlock == PairsInBlock) {
            // new[] of bytes is aligned for any ordinary type, and a pair's size is a multiple of its alignment.
            static_assert(alignof(Pair) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
            blocks.push_back(std::make_unique<std::byte[]>(PairsInBlock * sizeof(Pair)));
            usedInLastBlock = 0;
        }
        place = blocks.back().get() + sizeof(Pair) * usedInLastBlock++;
    }
    return new (place) Pair(first, second, algorithms, sceneryBody);
}

void PairPool::Free(Pair* pair) {
    pair->~Pair();
    freed.push_back(pair);
}

SensingPairList::~SensingPairList() {
    for (size_t i = 0; i < count; ++i) At(i).~Pair();
}

const size_t SensingPairList::PairSize = sizeof(Pair);

Pair& SensingPairList::At(size_t index) const {
    return *std::launder(reinterpret_cast<Pair*>(PlaceOf(index)));
}

Pair& SensingPairList::Make(Proxy& first, Proxy& second, btCollisionDispatcher& algorithms, btRigidBody& sceneryBody) {
    if (count == blocks.size() * PairsInBlock) {
        // new[] of bytes is aligned for any ordinary type, and a pair's size is a multiple of its alignment.
        static_assert(alignof(Pair) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);
        blocks.push_back(std::make_unique<std::byte[]>(PairsInBlock * sizeof(Pair)));
    }
    Pair* pair = new (PlaceOf(count)) Pair(first, second, algorithms, sceneryBody);
    ++count;
    return *pair;
}

void SensingPairList::ForgetEnded() {
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        Pair& pair = At(i);
        if (pair.IsDissolved()) {
            pair.~Pair();
            continue;
        }
        if (kept != i) {
            new (PlaceOf(kept)) Pair(std::move(pair));
            pair.~Pair();
        }
        ++kept;
    }
    count = kept;
}

ColliderSet::~ColliderSet() {
    for (Pair* pair : pairs) pool.Free(pair);
}

void ColliderSet::Add(Proxy& proxy) {
    proxy.IsListed = proxy.Owner.marking.IsListed = true;
    MarkChanged(proxy);
}

void ColliderSet::Remove(Proxy& proxy) {
    WakeWhatItTouches(proxy);
    endedPairs += proxy.Pairs.size() + proxy.SensingPairs.size();
    while (!proxy.Pairs.empty()) proxy.Pairs.back()->Dissolve();
    while (!proxy.SensingPairs.empty()) proxy.SensingPairs.back()->Dissolve();
    Detach(proxy);
    if (proxy.Leaf) proxy.Tree->Remove(proxy.Leaf);
    if (std::exchange(proxy.Owner.marking.HasMoved, false)) {
        const auto place =
            static_cast<std::uint32_t>(std::ranges::find(marked, &proxy, &Mark::Marked) - marked.begin());
        marked.erase(marked.begin() + place);
        // The marks behind it move up a place.
        for (std::uint32_t& first : firstMarkIn) first -= first != NoMark && first > place;
    }
    if (std::exchange(proxy.NeedsPairs, false)) std::erase(unpaired, &proxy);
    proxy.Leaf = nullptr;
    proxy.Tree = nullptr;
    proxy.IsListed = proxy.Owner.marking.IsListed = false;
    ++proxy.TimesOff;
}

thread_local ColliderSet::Marks* ColliderSet::markingAside = nullptr;

void ColliderSet::MarkMoved(Proxy& proxy, Collider::Marking& marking) {
    // One that is marked already has its layer among those marked: only a change, which marks all layers, moves a
    // collider to another.
    if (std::exchange(marking.HasMoved, true)) return;
    const Mark mark{&proxy, marking.Family, marking.Layer};
    if (Marks* const into = markingAside) {
        into->Marked.push_back(mark);
        into->Layers |= MaskOf({mark.Layer});
        return;
    }
    AddMark(mark);
    markedLayers |= MaskOf({mark.Layer});
}

void ColliderSet::TakeMarks(std::span<const Mark> marks) {
    for (const Mark& mark : marks) AddMark(mark);
}

void ColliderSet::AddMark(const Mark& mark) {
    std::uint32_t& first = firstMarkIn[mark.Layer];
    if (first == NoMark) first = static_cast<std::uint32_t>(marked.size());
    marked.push_back(mark);
}

void ColliderSet::MarkChanged(Proxy& proxy) {
    proxy.HasChanged = true;
    MarkMoved(proxy);
    (markingAside ? markingAside->Layers : markedLayers) = AllLayers;  // its layer is read again when it is refitted
}

void ColliderSet::Detach(Proxy& proxy) {
    if (!proxy.Body) return;
    for (Pair* pair : proxy.Pairs) pair->ForgetPoints();
    std::erase(proxy.Body->Colliders, &proxy);
    if (!proxy.IsTrigger) {
        proxy.Body->IsMassStale = true;
        proxy.Body->WakeUp();
    }
    proxy.Body = nullptr;
}

void ColliderSet::RefitMarked(LayerMask layers) {
    if (markedLayers == AllLayers) layers = AllLayers;  // one that has changed may be in any layer now
    // Those before the first mark in these layers stay as they are.
    std::uint32_t start = static_cast<std::uint32_t>(marked.size());
    for (LayerMask left = layers == AllLayers ? AllLayers : layers & markedLayers; left != 0; left &= left - 1) {
        start = std::min(start, firstMarkIn[std::countr_zero(left)]);
    }
    if (layers == AllLayers) start = 0;
    const bool isFittedAside = FindAside(layers, start);
    if (isFittedAside) FitAside();
    bool sceneryMoved = false;
    // A crowd's colliders lie apart in memory: those a few places on are fetched while this one is refitted.
    constexpr std::size_t FetchedAhead = 4;
    // A refit marks nothing, so the list stays as it is while it is walked.
    Mark* const all = marked.data();
    const std::size_t count = marked.size();
    std::size_t next = start;
    std::size_t kept = start;
    // Where each layer left waiting has its first mark from here on.
    std::array<std::uint32_t, 32> firstKept;
    firstKept.fill(NoMark);
    const auto refitBefore = [&, all, count, layers, isFittedAside](std::size_t end) {
        // Kept in registers across the refits, which may write anywhere.
        std::size_t i = next;
        std::size_t k = kept;
        bool moved = sceneryMoved;
        for (; i < end; ++i) {
            const Mark mark = all[i];
            // Finished aside: its turn reads nothing of it, which was last written on another thread.
            if (isFittedAside && fittings[i] == Fitting::Done) continue;
            if (!HasLayer(layers, mark.Layer)) {
                if (firstKept[mark.Layer] == NoMark) firstKept[mark.Layer] = static_cast<std::uint32_t>(k);
                all[k++] = mark;
                continue;
            }
            if (i + FetchedAhead < count) {
                __builtin_prefetch(all[i + FetchedAhead].Marked);
                __builtin_prefetch(&all[i + FetchedAhead].Marked->FittedTo);
            }
            if (i + FetchedAhead / 2 < count) __builtin_prefetch(&all[i + FetchedAhead / 2].Marked->Owner);
            Refit(*mark.Marked, isFittedAside ? fittings[i] : Fitting::Unknown);
            moved |= !mark.Marked->Body;
        }
        next = i;
        kept = k;
        sceneryMoved = moved;
    };
    refitBefore(count);
    marked.resize(kept);
    // Those before `start` are in none of these layers, and keep their places. A layer with a mark has its bit in
    // `markedLayers`.
    LayerMask waiting = 0;
    for (LayerMask left = markedLayers; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        std::uint32_t& first = firstMarkIn[layer];
        if (HasLayer(layers, layer) || first >= start) first = firstKept[layer];
        if (first != NoMark) waiting |= MaskOf({layer});
    }
    markedLayers = waiting;
    if (sceneryMoved) std::ranges::for_each(scenery, &BoundsTree::Balance);
}

bool ColliderSet::FindAside(LayerMask layers, std::size_t start) {
    const std::size_t count = marked.size();
    if (count - start < FewestFittedAside || Workers::IsAlone()) return false;

    // A family is a hash spread over all 32 bits: the top bits of its product with the count of shares pick its share.
    // Only the marks are read here: the colliders lie apart, and each is read on the thread that fits it.
    shareCount = 4 * static_cast<std::size_t>(Workers::Threads());
    aside.resize(count - start);
    shareOf.resize(count - start);
    // Written through plain pointers, which the writes cannot alias.
    std::uint32_t* const places = aside.data();
    std::uint8_t* const shares = shareOf.data();
    const Mark* const all = marked.data();
    const std::uint64_t shareCountHere = shareCount;
    // How many each share holds, counted as they are found, one place on: `FitAside` sums them into where each
    // starts.
    std::array<std::uint32_t, 4 * Workers::MostThreads + 1> held{};
    std::size_t found = 0;
    for (std::size_t i = start; i < count; ++i) {
        if (!HasLayer(layers, all[i].Layer)) continue;
        const auto share = static_cast<std::uint8_t>(all[i].Family * shareCountHere >> 32);
        places[found] = static_cast<std::uint32_t>(i);
        shares[found++] = share;
        ++held[share + 1];
    }
    shareStarts.assign(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(shareCount + 1));
    aside.resize(found);
    shareOf.resize(found);
    fittings.assign(count, Fitting::Unknown);
    return aside.size() >= FewestFittedAside;
}

void ColliderSet::FitAside() {
    // The world poses of objects are worked out when first read, and write to the objects above: each share of the
    // families is fitted on one thread, so that no object is read on two. A refit moves no object, so the refits
    // after them read the same poses. A crowd's people are each a family of their own, but for those that a crowd
    // keeps under one object: there are a few shares to a thread, and the heaviest go first.
    const std::size_t shares = shareCount;
    for (std::size_t share = 0; share < shares; ++share) shareStarts[share + 1] += shareStarts[share];
    byFamily.resize(aside.size());
    {
        // Where each share fills next, kept apart from the list of shares that it walks; written through plain
        // pointers, which the writes cannot alias.
        std::array<std::uint32_t, 4 * Workers::MostThreads> filled;
        std::copy_n(shareStarts.begin(), shares, filled.begin());
        std::uint32_t* const into = byFamily.data();
        const std::uint8_t* const shareOfAside = shareOf.data();
        const std::size_t count = aside.size();
        std::uint32_t* const next = filled.data();
        for (std::size_t k = 0; k < count; ++k) into[next[shareOfAside[k]]++] = static_cast<std::uint32_t>(k);
    }
    std::array<std::uint8_t, 4 * Workers::MostThreads> order;
    const auto weightOf = [&](std::size_t share) { return shareStarts[share + 1] - shareStarts[share]; };
    // Sorted in place as they come, the lighter of those before each moving up: a few dozen are sorted in far less
    // than a merge would take to set up.
    for (std::size_t share = 0; share < shares; ++share) {
        std::size_t at = share;
        for (; at > 0 && weightOf(order[at - 1]) < weightOf(share); --at) order[at] = order[at - 1];
        order[at] = static_cast<std::uint8_t>(share);
    }
    Workers::ForEach(static_cast<int>(shares), [&](int piece) {
        const std::uint8_t share = order[piece];
        // A crowd's colliders, their owners and their objects lie apart: each is fetched as soon as what leads to it
        // has come.
        constexpr std::uint32_t FetchedAhead = 4;
        const std::uint32_t end = shareStarts[share + 1];
        const auto placeAt = [&](std::uint32_t at) { return aside[byFamily[at]]; };
        for (std::uint32_t at = shareStarts[share]; at < end; ++at) {
            if (at + 2 * FetchedAhead < end) __builtin_prefetch(marked[placeAt(at + 2 * FetchedAhead)].Marked);
            if (at + FetchedAhead < end) __builtin_prefetch(&marked[placeAt(at + FetchedAhead)].Marked->Owner);
            const std::uint32_t place = placeAt(at);
            Proxy& proxy = *marked[place].Marked;
            // As `Refit` would: one that has changed, grown or shrunk is left to it, as it may need a new shape, and
            // its family may be another by now.
            if (proxy.HasChanged) continue;
            if (proxy.StillFits()) {
                fittings[place] = FinishAside(proxy, Fitting::Stays);
            } else if (proxy.FitKeepingShape()) {
                fittings[place] = FinishAside(proxy, IsInLeaf(proxy) ? Fitting::InLeaf : Fitting::Fitted);
            }
        }
    });
}

void ColliderSet::Refit(Proxy& proxy, Fitting fitting) {
    proxy.Owner.marking.HasMoved = false;
    const bool hasChanged = std::exchange(proxy.HasChanged, false);
    if (hasChanged) Attach(proxy);
    // A write of the pose an object already has still marks all below it: those keep their fit and their leaf.
    const bool hasMoved = fitting == Fitting::Unknown ? hasChanged || !proxy.StillFits() : fitting != Fitting::Stays;
    // One fitted beforehand has kept its shape and its settings.
    const bool isReshaped = fitting == Fitting::Unknown && hasMoved && (proxy.Fit(!hasChanged) || hasChanged);
    // A solid one's contacts are tested again all the same, as a test also ages Bullet's contact points.
    if (!hasMoved && !proxy.IsTrigger) ++proxy.Moves;
    if (isReshaped && proxy.Body && !proxy.IsTrigger) {
        proxy.Body->IsMassStale = true;
        proxy.Body->WakeUp();
    }
    // Bullet keeps contact points relative to their bodies, and scenery has none that moves with it.
    if (isReshaped || !proxy.Body) {
        for (Pair* pair : proxy.Pairs) pair->ForgetPoints();
    }
    if (isReshaped) {
        for (Pair* pair : proxy.SensingPairs) pair->ForgetPoints();
    }
    const bool isWoken = fitting == Fitting::Woken;
    if (!isWoken && (isReshaped || !proxy.IsDynamic() || proxy.Body->IsDisplaced)) WakeWhatItTouches(proxy);
    if (hasChanged) AskForPairs(proxy);
    if (hasMoved && fitting != Fitting::InLeaf) UpdateLeaf(proxy, fitting == Fitting::Fitted || isWoken);
}

ColliderSet::Fitting ColliderSet::FinishAside(Proxy& proxy, Fitting fitting) {
    // As `Refit` would for one that has not changed. Beyond itself, that reaches only through its solid pairs, which a
    // trigger has none of and which no refit changes: scenery forgets their contacts, and has its trees balanced
    // afterwards, which is left to `Refit`; what it touches is woken unless it is on a dynamic body that only the step
    // moved, which may be done here; and one that has left its leaf is moved in the tree, which only its own refit
    // does, in its turn.
    if (!proxy.Body) return fitting;
    if (!proxy.IsDynamic() || proxy.Body->IsDisplaced) WakeWhatItTouches<true>(proxy);
    if (fitting == Fitting::Fitted) return Fitting::Woken;
    proxy.Owner.marking.HasMoved = false;
    if (fitting == Fitting::Stays && !proxy.IsTrigger) ++proxy.Moves;
    return Fitting::Done;
}

void ColliderSet::Attach(Proxy& proxy) {
    Detach(proxy);
    proxy.Layer = proxy.Owner.Object().Layer();
    const auto top = reinterpret_cast<std::uintptr_t>(&proxy.Owner.Object().Root());
    proxy.Family = static_cast<std::uint32_t>((top >> 6) * 0x9E3779B97F4A7C15u >> 32);
    proxy.Owner.marking.Layer = static_cast<std::uint8_t>(proxy.Layer);
    proxy.Owner.marking.Family = proxy.Family;
    proxy.IsTrigger = proxy.Owner.IsTrigger();
    if (!proxy.IsTrigger) solidLayers |= MaskOf({proxy.Layer});
    if (const Ref<Body> body = proxy.Owner.AttachedBody(); body && body->State().IsListed) {
        proxy.Body = &body->State();
        proxy.Body->Colliders.push_back(&proxy);
    }
}

bool ColliderSet::IsInLeaf(const Proxy& proxy) const {
    const BoundsTree& tree = (proxy.Body ? onBodies : scenery)[proxy.Layer];
    return proxy.Tree == &tree && proxy.Leaf->volume.Contain(Grown(proxy.Bounds, ContactReach));
}

void ColliderSet::UpdateLeaf(Proxy& proxy, bool isOutOfLeaf) {
    if (!isOutOfLeaf && IsInLeaf(proxy)) return;
    BoundsTree& tree = (proxy.Body ? onBodies : scenery)[proxy.Layer];

    btDbvtVolume roomy = Grown(proxy.Bounds, SlackOf(proxy));
    if (proxy.Body) {
        const btVector3 ahead = proxy.Body->Rigid.getLinearVelocity() * Time::Step * StepsForeseen;
        roomy.SignedExpand(ahead * (LongestForesight / std::max(ahead.length(), LongestForesight)));
    }
    if (proxy.Leaf) proxy.Tree->Remove(proxy.Leaf);
    proxy.Tree = &tree;
    layersInUse |= MaskOf({proxy.Layer});
    proxy.Leaf = tree.Insert(roomy, proxy);
    AskForPairs(proxy);
}

void ColliderSet::AskForPairs(Proxy& proxy) {
    if (!std::exchange(proxy.NeedsPairs, true)) unpaired.push_back(&proxy);
}

void ColliderSet::UpdatePairs() {
    CatchUp();
    const bool isLookedAside = LookAside();
    for (std::size_t i = 0; i < unpaired.size(); ++i) {
        // The few that have pairs to end have them spread about: the next one's are fetched while these end.
        if (isLookedAside && i + 1 < unpaired.size() && !lapses[i + 1].empty()) {
            const Proxy& following = *unpaired[i + 1];
            __builtin_prefetch(&following);
            __builtin_prefetch(&following.SensingPairs);
            const std::vector<const Pair*>& next = lapses[i + 1];
            for (std::size_t k = 0; k < std::min(next.size(), FoundAhead); ++k) __builtin_prefetch(next[k]);
        }
        if (!isLookedAside) {
            endedPairs += EndLapsed(unpaired[i]->Pairs) + EndLapsed(unpaired[i]->SensingPairs);
        } else if (!lapses[i].empty()) {
            endedPairs += EndLapsed(*unpaired[i], lapses[i], lapsedPlaces);
        }
    }
    // A crowd has tens of thousands of pairs, and a few of them end in nearly every step: they are not all visited
    // for those few.
    constexpr size_t EndedShare = 8;
    if (endedPairs > (pairs.size() + sensingPairs.size()) / EndedShare) ForgetEnded();
    if (isLookedAside) {
        for (std::size_t i = 0; i < unpaired.size(); ++i) {
            // Most find only a few, and many none: those a few places on, and what they found, are fetched while this
            // one pairs, and then the first few of the others that the next one found.
            if (i + PairedAhead < unpaired.size()) {
                const Proxy& ahead = *unpaired[i + PairedAhead];
                __builtin_prefetch(&ahead);
                __builtin_prefetch(&ahead.NeedsPairs);
                __builtin_prefetch(&ahead.SensingPairs);
                __builtin_prefetch(finds[i + PairedAhead].data());
            }
            if (i + 1 < unpaired.size()) {
                const std::vector<Proxy*>& next = finds[i + 1];
                for (std::size_t k = 0; k < std::min(next.size(), FoundAhead); ++k) FetchForPairing(*next[k]);
            }
            PairWith(*unpaired[i], finds[i], heldBefore[i]);
        }
    } else {
        for (Proxy* proxy : unpaired) FindPairs(*proxy);
    }
    unpaired.clear();
}

// Whether a pair has lapsed does not change while pairs are ended, nor does the tree while they are made: so each of
// those that ask for pairs can look at its own beforehand, and what they find is then taken in the order of
// `unpaired`, as one after another would: the pairs are made, and end, in the same order on any number of threads.
// Ending a pair changes the lists of both its colliders, so nothing is taken until all have looked.
bool ColliderSet::LookAside() {
    // A crowd's moving colliders each have hundreds of pairs, and a search passes over dozens of others.
    constexpr std::size_t FewestLooks = 4;
    const std::size_t count = unpaired.size();
    // The searches aside do not catch up: all that was marked has been taken in.
    if (count < FewestLooks || Workers::IsAlone() || !marked.empty()) return false;

    if (finds.size() < count) {
        finds.resize(count);
        lapses.resize(count);
    }
    heldBefore.resize(count);
    // A wide sensor's look takes many times a limb's: one look to a piece, those with the most pairs first, so that
    // the last to finish is a short one.
    lookOrder.resize(count);
    // Each one's lists lie apart from the others': they are fetched a few ahead.
    constexpr std::size_t FetchedAhead = 8;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + FetchedAhead < count) {
            __builtin_prefetch(&unpaired[i + FetchedAhead]->Pairs);
            __builtin_prefetch(&unpaired[i + FetchedAhead]->SensingPairs);
        }
        const std::size_t pairs = unpaired[i]->Pairs.size() + unpaired[i]->SensingPairs.size();
        lookOrder[i] = {static_cast<std::uint32_t>(std::min<std::size_t>(pairs, UINT32_MAX)),
                        static_cast<std::uint32_t>(i)};
    }
    std::ranges::sort(lookOrder, std::ranges::greater{});
    Workers::ForEach(static_cast<int>(count), [&](int piece) {
        thread_local std::vector<const Proxy*> known;
        const std::uint32_t i = lookOrder[piece].second;
        LookAround(*unpaired[i], known, lapses[i], finds[i], heldBefore[i]);
    });
    return true;
}

void ColliderSet::LookAround(const Proxy& proxy, std::vector<const Proxy*>& known, std::vector<const Pair*>& lapsed,
                             std::vector<Proxy*>& found, Held& held) const {
    // `known` is a table of those it is paired with, by address, open to the next free place: it is only asked
    // whether it holds one, so its order is none of the game's.
    const std::size_t pairCount = proxy.Pairs.size() + proxy.SensingPairs.size();
    known.assign(std::bit_ceil(2 * pairCount + 1), nullptr);
    const std::size_t mask = known.size() - 1;
    const auto placeOf = [&](const Proxy* other) {
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(other) >> 6) * 0x9E3779B97F4A7C15u >> 32) &
               mask;
    };
    lapsed.clear();
    std::size_t solidLapsed = 0;
    for (const auto* list : {&proxy.Pairs, &proxy.SensingPairs}) {
        // Each pair, the other collider and its leaf lie apart: they are fetched a few pairs ahead, each as soon as
        // what leads to it has come.
        constexpr std::size_t FetchedAhead = 4;
        const Pair* const* const all = list->data();
        const std::size_t pairs = list->size();
        for (std::size_t i = 0; i < pairs; ++i) {
            if (i + 3 * FetchedAhead < pairs) __builtin_prefetch(all[i + 3 * FetchedAhead]);
            if (i + 2 * FetchedAhead < pairs) {
                const Proxy& ahead = all[i + 2 * FetchedAhead]->OtherThan(proxy);
                __builtin_prefetch(&ahead);
                __builtin_prefetch(&ahead.Leaf);
            }
            if (i + FetchedAhead < pairs) __builtin_prefetch(all[i + FetchedAhead]->OtherThan(proxy).Leaf);
            const Pair* const pair = all[i];
            // Ended before the search, which may then pair the two again.
            if (pair->HasLapsed()) {
                lapsed.push_back(pair);
                continue;
            }
            const Proxy* other = &pair->OtherThan(proxy);
            std::size_t place = placeOf(other);
            while (known[place] && known[place] != other) place = (place + 1) & mask;
            known[place] = other;
        }
        if (list == &proxy.Pairs) solidLapsed = lapsed.size();
    }
    // Each pair that has lapsed is ended by one of its two, whichever comes first, and no other pair ends.
    held = {proxy.Pairs.size() - solidLapsed, proxy.SensingPairs.size() - (lapsed.size() - solidLapsed)};
    const auto isKnown = [&](const Proxy* other) {
        for (std::size_t place = placeOf(other); known[place]; place = (place + 1) & mask) {
            if (known[place] == other) return true;
        }
        return false;
    };
    found.clear();
    WithinAside(proxy.Leaf->volume, LayersMetBy(proxy.Layer), [&](Proxy& other) {
        if (Interact(proxy, other) && !isKnown(&other)) found.push_back(&other);
    });
    std::ranges::sort(lapsed);
}

void ColliderSet::PairWith(Proxy& proxy, const std::vector<Proxy*>& found, const Held& before) {
    proxy.NeedsPairs = false;
    if (found.empty()) return;
    // One that looked before it may have paired with it since. Those it was paired with when it looked are not among
    // those found, and only those since are marked: a crowd's colliders have hundreds.
    ++searches;
    for (const auto& [list, held] : {std::pair{&proxy.Pairs, before.Solid}, {&proxy.SensingPairs, before.Sensing}}) {
        for (std::size_t i = held; i < list->size(); ++i) (*list)[i]->OtherThan(proxy).KnownIn = searches;
    }
    // The first few were fetched by the caller, the others are fetched as many ahead.
    Proxy* const* const all = found.data();
    const std::size_t count = found.size();
    for (std::size_t k = 0; k < count; ++k) {
        if (k + FoundAhead < count) FetchForPairing(*all[k + FoundAhead]);
        Proxy* const other = all[k];
        if (other->KnownIn != searches) MakePair(proxy, *other);
    }
}

void ColliderSet::ForgetEnded() {
    endedPairs = 0;
    std::erase_if(pairs, [&](Pair* pair) {
        if (!pair->IsDissolved()) return false;
        pool.Free(pair);
        return true;
    });
    sensingPairs.ForgetEnded();
}

void ColliderSet::MarkKnown(const Proxy& proxy) {
    ++searches;
    for (const auto* list : {&proxy.Pairs, &proxy.SensingPairs}) {
        for (const Pair* pair : *list) pair->OtherThan(proxy).KnownIn = searches;
    }
}

void ColliderSet::FindPairs(Proxy& proxy) {
    proxy.NeedsPairs = false;
    MarkKnown(proxy);
    Within(proxy.Leaf->volume, LayersMetBy(proxy.Layer), [&](Proxy& other) {
        if (other.KnownIn != searches && Interact(proxy, other)) MakePair(proxy, other);
    });
}

void ColliderSet::MakePair(Proxy& first, Proxy& second) {
    if (first.IsTrigger || second.IsTrigger) {
        sensingPairs.Make(first, second, dispatcher, sceneryBody);
    } else {
        pairs.push_back(pool.Make(first, second, dispatcher, sceneryBody));
    }
}

void ColliderSet::SetLayersMeet(int a, int b, bool meet) {
    layersMet.at(a) = meet ? layersMet[a] | MaskOf({b}) : layersMet[a] & ~MaskOf({b});
    layersMet.at(b) = meet ? layersMet[b] | MaskOf({a}) : layersMet[b] & ~MaskOf({a});
}

}  // namespace engine::physics
