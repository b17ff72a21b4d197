#include "engine/physics/detail/ColliderSet.h"

#include <cstring>
#include <mutex>

#include "engine/base/Time.h"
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

void WakeWhatItTouches(const Proxy& proxy) {
    for (const Pair* pair : proxy.Pairs) {
        BodyState* other = pair->OtherThan(proxy).Body;
        if (other && (pair->IsTouching() || other->IsAsleep)) other->WakeUp();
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
    const Vec3 center = object.TransformPoint(Owner.Center());
    if (IsFinite(center)) Placed.Pose = ToBullet(center, FittedTo.Rotation);
    Bounds = Placed.Bounds();
    const std::optional<Rounded> before = std::exchange(Round, Rounded::Of(Placed));
    if (!isNew && Round) Travel += Round->ShiftFrom(*before);
    ++Moves;
    return isNew;
}

bool Proxy::StillFits() const {
    static_assert(sizeof(ObjectPose) == 10 * sizeof(float), "no padding to compare");
    // Bit for bit rather than by value, so that a fit it spares would have come out the very same.
    const ObjectPose now = PoseOf(Owner.Object());
    return std::memcmp(&now, &FittedTo, sizeof now) == 0;
}

ColliderSet::ColliderSet() : configuration(SmallPools()), dispatcher(&configuration), sceneryBody(0, nullptr, nullptr) {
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
    proxy.IsListed = true;
    MarkChanged(proxy);
}

void ColliderSet::Remove(Proxy& proxy) {
    WakeWhatItTouches(proxy);
    endedPairs += proxy.Pairs.size() + proxy.SensingPairs.size();
    while (!proxy.Pairs.empty()) proxy.Pairs.back()->Dissolve();
    while (!proxy.SensingPairs.empty()) proxy.SensingPairs.back()->Dissolve();
    Detach(proxy);
    if (proxy.Leaf) proxy.Tree->Remove(proxy.Leaf);
    if (std::exchange(proxy.HasMoved, false)) std::erase(marked, &proxy);
    if (std::exchange(proxy.NeedsPairs, false)) std::erase(unpaired, &proxy);
    proxy.Leaf = nullptr;
    proxy.Tree = nullptr;
    proxy.IsListed = false;
    ++proxy.TimesOff;
}

void ColliderSet::MarkMoved(Proxy& proxy) {
    if (!std::exchange(proxy.HasMoved, true)) marked.push_back(&proxy);
    markedLayers |= MaskOf({proxy.Layer});
}

void ColliderSet::MarkChanged(Proxy& proxy) {
    proxy.HasChanged = true;
    MarkMoved(proxy);
    markedLayers = AllLayers;  // its layer is read again when it is refitted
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
    bool sceneryMoved = false;
    LayerMask waiting = 0;
    // A crowd's colliders lie apart in memory: those a few places on are fetched while this one is refitted.
    constexpr std::size_t FetchedAhead = 4;
    // A refit marks nothing, so the list stays as it is while it is walked.
    Proxy** const all = marked.data();
    const std::size_t count = marked.size();
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        Proxy* proxy = all[i];
        if (i + FetchedAhead < count) {
            __builtin_prefetch(all[i + FetchedAhead]);
            __builtin_prefetch(&all[i + FetchedAhead]->FittedTo);
        }
        if (i + FetchedAhead / 2 < count) __builtin_prefetch(&all[i + FetchedAhead / 2]->Owner);
        if (!HasLayer(layers, proxy->Layer)) {
            waiting |= MaskOf({proxy->Layer});
            all[kept++] = proxy;
            continue;
        }
        Refit(*proxy);
        sceneryMoved |= !proxy->Body;
    }
    marked.resize(kept);
    markedLayers = waiting;
    if (sceneryMoved) std::ranges::for_each(scenery, &BoundsTree::Balance);
}

void ColliderSet::Refit(Proxy& proxy) {
    proxy.HasMoved = false;
    const bool hasChanged = std::exchange(proxy.HasChanged, false);
    if (hasChanged) Attach(proxy);
    // A write of the pose an object already has still marks all below it: those keep their fit and their leaf.
    const bool hasMoved = hasChanged || !proxy.StillFits();
    const bool isReshaped = hasMoved && (proxy.Fit(!hasChanged) || hasChanged);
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
    if (isReshaped || !proxy.IsDynamic() || proxy.Body->IsDisplaced) WakeWhatItTouches(proxy);
    if (hasChanged) AskForPairs(proxy);
    if (hasMoved) UpdateLeaf(proxy);
}

void ColliderSet::Attach(Proxy& proxy) {
    Detach(proxy);
    proxy.Layer = proxy.Owner.Object().Layer();
    proxy.IsTrigger = proxy.Owner.IsTrigger();
    if (!proxy.IsTrigger) solidLayers |= MaskOf({proxy.Layer});
    if (const Ref<Body> body = proxy.Owner.AttachedBody(); body && body->State().IsListed) {
        proxy.Body = &body->State();
        proxy.Body->Colliders.push_back(&proxy);
    }
}

void ColliderSet::UpdateLeaf(Proxy& proxy) {
    BoundsTree& tree = (proxy.Body ? onBodies : scenery)[proxy.Layer];
    if (proxy.Tree == &tree && proxy.Leaf->volume.Contain(Grown(proxy.Bounds, ContactReach))) return;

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
    for (const Proxy* proxy : unpaired) {
        endedPairs += EndLapsed(proxy->Pairs) + EndLapsed(proxy->SensingPairs);
    }
    // A crowd has tens of thousands of pairs, and a few of them end in nearly every step: they are not all visited
    // for those few.
    constexpr size_t EndedShare = 8;
    if (endedPairs > (pairs.size() + sensingPairs.size()) / EndedShare) ForgetEnded();
    for (Proxy* proxy : unpaired) FindPairs(*proxy);
    unpaired.clear();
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

void ColliderSet::FindPairs(Proxy& proxy) {
    proxy.NeedsPairs = false;
    ++searches;
    for (const auto* list : {&proxy.Pairs, &proxy.SensingPairs}) {
        for (const Pair* pair : *list) pair->OtherThan(proxy).KnownIn = searches;
    }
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
