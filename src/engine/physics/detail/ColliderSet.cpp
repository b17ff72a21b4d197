#include "engine/physics/detail/ColliderSet.h"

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

void WakeWhatItTouches(const Proxy& proxy) {
    for (const Pair* pair : proxy.Pairs) {
        BodyState* other = pair->OtherThan(proxy).Body;
        if (other && !pair->IsSensing() && (pair->IsTouching() || other->IsAsleep)) other->WakeUp();
    }
}

}  // namespace

bool Proxy::Fit() {
    const SceneObject& object = Owner.Object();
    ShapeSpec spec = Owner.Scaled(object.Scale());
    if (spec.Kind == ShapeSpec::Form::Triangles && (Body || Owner.IsTrigger())) spec.Kind = ShapeSpec::Form::Hull;
    const bool isNew = !Placed.Shape || spec != Spec;
    if (isNew) {
        Placed.Shape = MakeShape(spec);
        Spec = std::move(spec);
    }
    const Vec3 center = object.TransformPoint(Owner.Center());
    if (IsFinite(center)) Placed.Pose = ToBullet(center, object.Rotation());
    Bounds = Placed.Bounds();
    ++Moves;
    return isNew;
}

ColliderSet::ColliderSet() : configuration(SmallPools()), dispatcher(&configuration), sceneryBody(0, nullptr, nullptr) {
    dispatcher.setDispatcherFlags(0);  // one contact reach for all: the relative one needs bodies with shapes
    layersMet.fill(AllLayers);
}

ColliderSet::~ColliderSet() = default;

void ColliderSet::Add(Proxy& proxy) {
    proxy.IsListed = true;
    MarkChanged(proxy);
}

void ColliderSet::Remove(Proxy& proxy) {
    WakeWhatItTouches(proxy);
    while (!proxy.Pairs.empty()) proxy.Pairs.back()->Dissolve();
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
}

void ColliderSet::MarkChanged(Proxy& proxy) {
    proxy.HasChanged = true;
    MarkMoved(proxy);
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

void ColliderSet::RefitMarked() {
    for (Proxy* proxy : marked) Refit(*proxy);
    marked.clear();
    scenery.Balance();
}

void ColliderSet::Refit(Proxy& proxy) {
    proxy.HasMoved = false;
    const bool hasChanged = std::exchange(proxy.HasChanged, false);
    if (hasChanged) Attach(proxy);
    const bool isReshaped = proxy.Fit() || hasChanged;
    if (isReshaped && proxy.Body && !proxy.IsTrigger) {
        proxy.Body->IsMassStale = true;
        proxy.Body->WakeUp();
    }
    // Bullet keeps contact points relative to their bodies, and scenery has none that moves with it.
    if (isReshaped || !proxy.Body) {
        for (Pair* pair : proxy.Pairs) pair->ForgetPoints();
    }
    if (isReshaped || !proxy.IsDynamic() || proxy.Body->IsDisplaced) WakeWhatItTouches(proxy);
    if (hasChanged) AskForPairs(proxy);
    UpdateLeaf(proxy);
}

void ColliderSet::Attach(Proxy& proxy) {
    Detach(proxy);
    proxy.Layer = proxy.Owner.Object().Layer();
    proxy.IsTrigger = proxy.Owner.IsTrigger();
    if (const Ref<Body> body = proxy.Owner.AttachedBody(); body && body->State().IsListed) {
        proxy.Body = &body->State();
        proxy.Body->Colliders.push_back(&proxy);
    }
}

void ColliderSet::UpdateLeaf(Proxy& proxy) {
    BoundsTree& tree = proxy.Body ? onBodies : scenery;
    if (proxy.Tree == &tree && proxy.Leaf->volume.Contain(Grown(proxy.Bounds, ContactReach))) return;

    btDbvtVolume roomy = Grown(proxy.Bounds, Slack);
    if (proxy.Body) {
        const btVector3 ahead = proxy.Body->Rigid.getLinearVelocity() * Time::Step * StepsForeseen;
        roomy.SignedExpand(ahead * (LongestForesight / std::max(ahead.length(), LongestForesight)));
    }
    if (proxy.Leaf) proxy.Tree->Remove(proxy.Leaf);
    proxy.Tree = &tree;
    proxy.Leaf = tree.Insert(roomy, proxy);
    AskForPairs(proxy);
}

void ColliderSet::AskForPairs(Proxy& proxy) {
    if (!std::exchange(proxy.NeedsPairs, true)) unpaired.push_back(&proxy);
}

void ColliderSet::UpdatePairs() {
    CatchUp();
    for (const auto& pair : pairs) {
        if (pair->HasLapsed()) pair->Dissolve();
    }
    std::erase_if(pairs, [](const auto& pair) { return pair->IsDissolved(); });
    for (Proxy* proxy : unpaired) FindPairs(*proxy);
    unpaired.clear();
}

void ColliderSet::FindPairs(Proxy& proxy) {
    proxy.NeedsPairs = false;
    Within(proxy.Leaf->volume, [&](Proxy& other) {
        if (!Interact(proxy, other)) return;
        const auto& fewer = proxy.Pairs.size() < other.Pairs.size() ? proxy.Pairs : other.Pairs;
        if (std::ranges::any_of(fewer, [&](const Pair* pair) { return pair->Joins(proxy, other); })) return;
        pairs.push_back(std::make_unique<Pair>(proxy, other, dispatcher, sceneryBody));
    });
}

void ColliderSet::SetLayersMeet(int a, int b, bool meet) {
    layersMet.at(a) = meet ? layersMet[a] | MaskOf({b}) : layersMet[a] & ~MaskOf({b});
    layersMet.at(b) = meet ? layersMet[b] | MaskOf({a}) : layersMet[b] & ~MaskOf({a});
}

bool ColliderSet::Interact(const Proxy& a, const Proxy& b) const {
    if (&a.Owner.Object() == &b.Owner.Object() || !LayersMeet(a.Layer, b.Layer)) return false;
    if (a.Body && a.Body == b.Body) return false;
    return a.Body || b.Body || a.IsTrigger || b.IsTrigger;
}

}  // namespace engine::physics
