#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <new>

#include "engine/scene/World.h"

namespace engine {
namespace {

/// Bit for bit: a pose written again as it was leaves every world pose below it as it was.
template <class T>
bool IsSame(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

Vec3 Unscale(Vec3 v, Vec3 scale) {
    const auto divide = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {divide(v.x, scale.x), divide(v.y, scale.y), divide(v.z, scale.z)};
}

void CollectWhere(const std::vector<SceneObject*>& objects, const std::function<bool(const SceneObject&)>& test,
                  std::vector<Ref<SceneObject>>& found) {
    for (SceneObject* object : objects) {
        if (!object->IsOnInHierarchy()) continue;
        if (test(*object)) found.push_back(object);
        CollectWhere(object->Children(), test, found);
    }
}

/// Where objects are made. Marking a move and working out a pose go from an object to its children and its parent,
/// and a crowd's figures do not fit in the cache: made one after another in blocks of their own, a figure's objects
/// share pages with each other rather than with whatever else was made meanwhile. An object that goes leaves its place
/// to the next one. Under the address sanitizer each has memory of its own, so that a use after it has gone is caught.
class ObjectStore {
public:
    static void* Take() {
#if defined(__SANITIZE_ADDRESS__)
        return ::operator new(sizeof(SceneObject), Alignment);
#else
        if (Place* const place = freed) {
            freed = place->Next;
            return place;
        }
        if (left == 0) {
            // Kept for the run, as are the places in it.
            next = static_cast<std::byte*>(::operator new(ObjectsInBlock * sizeof(SceneObject), Alignment));
            left = ObjectsInBlock;
        }
        --left;
        return std::exchange(next, next + sizeof(SceneObject));
#endif
    }

    static void Give(void* memory) {
#if defined(__SANITIZE_ADDRESS__)
        ::operator delete(memory, Alignment);
#else
        freed = new (memory) Place{freed};
#endif
    }

private:
    static constexpr std::align_val_t Alignment{alignof(SceneObject)};
#if !defined(__SANITIZE_ADDRESS__)
    struct Place {
        Place* Next;
    };
    static constexpr std::size_t ObjectsInBlock = 256;
    static inline Place* freed = nullptr;
    static inline std::byte* next = nullptr;
    static inline std::size_t left = 0;
#endif
};

}  // namespace

// The class is final: each is of the same size.
void* SceneObject::operator new(std::size_t, std::align_val_t) {
    return ObjectStore::Take();
}

void SceneObject::operator delete(void* memory, std::align_val_t) noexcept {
    ObjectStore::Give(memory);
}

SceneObject::SceneObject(std::string name, SceneObject* parentObject, const Pose& pose)
    : Name(std::move(name)), layer(parentObject ? parentObject->layer : 0), local(pose), parent(parentObject) {
    World& all = World::Get();
    scene = all.ReceivingScene;
    JoinSiblings();
    isBeingBuilt = all.BuildDepth > 0;
    if (isBeingBuilt) all.BeingBuilt.push_back(this);
    isOnInHierarchy = !isBeingBuilt && (!parent || parent->isOnInHierarchy);
}

SceneObject::~SceneObject() {
    for (SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Create(std::string name, Vec3 position, Quat rotation) {
    return *new SceneObject(std::move(name), nullptr, {position, rotation});
}

SceneObject& SceneObject::AddChild(std::string name, Vec3 localPosition, Quat localRotation) {
    return *new SceneObject(std::move(name), this, {localPosition, localRotation});
}

void SceneObject::Destroy(float delay) {
    if (!IsOriginal()) World::Get().DestroyLater(*this, delay);
}

void SceneObject::KeepAcrossLoads() {
    if (!IsOriginal()) Root().scene = World::KeptScene;
}

SceneObject& SceneObject::SetLayer(int newLayer) {
    if (std::exchange(layer, newLayer) != newLayer) Notify(ObjectChange::Layer);
    return *this;
}

SceneObject& SceneObject::SetLayerBelow(int newLayer) {
    for (SceneObject* child : children) child->SetLayerBelow(newLayer);
    return SetLayer(newLayer);
}

bool SceneObject::IsOriginal() const {
    return parent ? parent->IsOriginal() : scene == World::OriginalsScene;
}

void SceneObject::BecomeOriginal() {
    LeaveSiblings();
    scene = World::OriginalsScene;
    JoinSiblings();
}

// On and off

void SceneObject::SetOn(bool on) {
    if (std::exchange(isOn, on) != on) RefreshActivity();
}

void SceneObject::RefreshActivity() {
    std::vector<Component*> affected;
    SpreadActivity(affected);
    // Nothing is deleted before the end of the frame, so the pointers hold whatever the callbacks do.
    for (Component* component : affected) component->RefreshActivity();
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool on = isOn && !isBeingBuilt && (parent ? parent->isOnInHierarchy : scene != World::OriginalsScene);
    if (std::exchange(isOnInHierarchy, on) == on) return;
    for (const auto& component : components) affected.push_back(component.get());
    for (SceneObject* child : children) child->SpreadActivity(affected);
}

BuildScope::BuildScope() {
    ++World::Get().BuildDepth;
}

BuildScope::~BuildScope() {
    World& all = World::Get();
    if (--all.BuildDepth > 0) return;
    const std::vector<SceneObject*> built = std::exchange(all.BeingBuilt, {});
    for (SceneObject* object : built) object->isBeingBuilt = false;
    std::vector<Component*> affected;
    for (SceneObject* object : built) object->SpreadActivity(affected);
    for (Component* component : affected) component->RefreshActivity();
}

// Hierarchy

std::vector<SceneObject*>& SceneObject::Siblings() const {
    if (parent) return parent->children;
    return scene == World::OriginalsScene ? World::Get().OriginalTops : World::Get().Tops;
}

void SceneObject::JoinSiblings() {
    Siblings().push_back(this);
    if (!parent) return;
    parent->NoteFirstChild();
    ++parent->shapeChanges;
    if (!isPoseStale) ++parent->freshChildren;
}

void SceneObject::LeaveSiblings() {
    std::vector<SceneObject*>& siblings = Siblings();
    // From the back: it is the recent objects that move and go.
    siblings.erase(std::next(std::find(siblings.rbegin(), siblings.rend(), this)).base());
    if (!parent) return;
    parent->NoteFirstChild();
    ++parent->shapeChanges;
    if (!isPoseStale) --parent->freshChildren;
}

void SceneObject::SetParent(Ref<SceneObject> newParent, Keep keep) {
    if (newParent.Get() == parent) return;
    if (newParent && newParent->IsUnder(*this)) throw std::logic_error(Path() + " cannot be put below itself");
    const Pose before = WorldPose();
    const int oldScene = Root().scene;
    LeaveSiblings();
    parent = newParent.Get();
    scene = oldScene;
    JoinSiblings();
    if (keep == Keep::WorldPose) {
        local.Scale = parent ? Unscale(before.Scale, parent->Scale()) : before.Scale;
        SetPose(before.Position, before.Rotation);
    }
    MarkMoved();
    NotifyBelow(ObjectChange::Parent);
    RefreshActivity();
}

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

bool SceneObject::IsUnder(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

/// A bone that carries its rig's prefix also answers to its bare name in lower case: "rig:Hips" to "hips".
static bool AnswersTo(std::string_view ownName, std::string_view name) {
    if (ownName == name) return true;
    if (ownName.size() <= name.size() || ownName[ownName.size() - name.size() - 1] != ':') return false;
    const auto lowered = [](char bare, char own) { return bare == std::tolower(static_cast<unsigned char>(own)); };
    return std::equal(name.rbegin(), name.rend(), ownName.rbegin(), lowered);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : children) {
        if (!AnswersTo(child->Name, path.substr(0, slash))) continue;
        if (slash == path.npos) return child;
        if (const auto found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject* child : children) {
        if (AnswersTo(child->Name, name)) return child;
        if (const auto found = child->FindDescendant(name)) return found;
    }
    return {};
}

int SceneObject::SiblingIndex() const {
    const std::vector<SceneObject*>& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    LeaveSiblings();
    std::vector<SceneObject*>& siblings = Siblings();
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (!parent) return;
    parent->NoteFirstChild();
    if (!isPoseStale) ++parent->freshChildren;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + Name : Name;
}

// Transform

void SceneObject::SetLocalPose(Vec3 position, Quat rotation) {
    // Rotations that are multiplied up frame after frame drift from length 1.
    if (std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f) rotation = glm::normalize(rotation);
    if (IsSame(position, local.Position) && IsSame(rotation, local.Rotation)) return MarkRewritten();
    local.Position = position;
    local.Rotation = rotation;
    MarkMoved();
}

/// Apart from `SetLocalPose`, as every bone of every pose comes through here, and its position stays as it is.
void SceneObject::SetLocalRotation(Quat rotation) {
    if (std::abs(glm::dot(rotation, rotation) - 1) > 1e-5f) rotation = glm::normalize(rotation);
    if (IsSame(rotation, local.Rotation)) return MarkRewritten();
    local.Rotation = rotation;
    MarkMoved();
}

void SceneObject::SetLocalScale(Vec3 scale) {
    if (IsSame(scale, local.Scale)) return MarkRewritten();
    local.Scale = scale;
    MarkMoved();
}

void SceneObject::SetPosition(Vec3 position) {
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
    SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation);
}

void SceneObject::SetPose(Vec3 position, Quat rotation) {
    if (!parent) return SetLocalPose(position, rotation);
    SetLocalPose(parent->InverseTransformPoint(position), Inverse(parent->Rotation()) * rotation);
}

Vec3 SceneObject::Forward() const {
    return TransformDirection(Axis::Forward);
}
Vec3 SceneObject::Right() const {
    return TransformDirection(Axis::Right);
}
Vec3 SceneObject::Up() const {
    return TransformDirection(Axis::Up);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
    const Vec3 direction = point - Position();
    if (!IsZero(direction)) SetRotation(LookRotation(direction, up));
}

void SceneObject::RotateAround(Vec3 point, Vec3 worldAxis, float degrees) {
    const Quat turn = AngleAxis(degrees, worldAxis);
    SetPose(point + turn * (Position() - point), turn * Rotation());
}

Vec3 SceneObject::TransformPoint(Vec3 point) const {
    return WorldPose().Transform(point);
}

Vec3 SceneObject::TransformDirection(Vec3 direction) const {
    return Rotation() * direction;
}
Vec3 SceneObject::InverseTransformDirection(Vec3 direction) const {
    return Inverse(Rotation()) * direction;
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
    return Unscale(InverseTransformDirection(point - Position()), Scale());
}

void SceneObject::UpdateWorldPose() const {
    if (!isPoseStale) {
        if (parent) parent->WorldPose();  // a read of it is a read of those above it too
    } else if (parent) {
        const Pose& above = parent->WorldPose();
        world = {above.Transform(local.Position), above.Rotation * local.Rotation, above.Scale * local.Scale};
        ++parent->freshChildren;
    } else {
        world = local;
    }
    isPoseStale = isMoveUnread = false;
}

inline void SceneObject::FetchChildren() const {
    constexpr std::size_t MostFetchedAhead = 8;
    const std::size_t fetched = std::min(children.size(), MostFetchedAhead);
    for (std::size_t i = 1; i < fetched; ++i) __builtin_prefetch(&children.data()[i]->world);
}

void SceneObject::MarkMoved() {
    if (isPoseStale) return;
    if (parent) --parent->freshChildren;
    MarkStale();
}

void SceneObject::MarkStale() {
    isPoseStale = true;
    const bool isTold = std::exchange(isMoveUnread, true);
    if (!isTold && watcher) __builtin_prefetch(watcher);
    // Most marked poses are read again within the step, from the local pose, which marking itself does not read.
    __builtin_prefetch(&local);
    // Only the fresh children need a visit, and a count of them ends the loop early: the limbs of a crowd are read
    // and marked again in every step, while most of their fingers and toes stay stale.
    if (freshChildren > 0) {
        // Each object lies apart from the others, so the next children, and the watcher that hears last, are fetched
        // at once rather than one after another. The first child needs no list: a limb's bones are mostly first
        // children.
        if (freshChildren > 1) FetchChildren();
        if (!firstChild->isPoseStale) {
            --freshChildren;
            firstChild->MarkStale();
        }
        if (freshChildren > 0) {  // the list is read only for the others
            for (auto child = children.begin() + 1; freshChildren > 0 && child != children.end(); ++child) {
                if ((*child)->isPoseStale) continue;
                --freshChildren;
                (*child)->MarkStale();
            }
        }
    }
    if (!isTold) Notify(ObjectChange::Pose);
}

void SceneObject::MarkRewritten() {
    if (isMoveUnread) return;
    isMoveUnread = true;
    if (watcher) __builtin_prefetch(watcher);
    // A child whose move is still unread is either stale or already told, so only the fresh ones are looked at, and
    // as in marking, the first child is reached without the list.
    std::uint32_t fresh = freshChildren;
    if (fresh > 0) {
        if (fresh > 1) FetchChildren();
        if (!firstChild->isPoseStale) {
            --fresh;
            if (!firstChild->isMoveUnread) firstChild->MarkRewritten();
        }
        for (auto child = children.begin() + 1; fresh > 0 && child != children.end(); ++child) {
            if ((*child)->isPoseStale) continue;
            --fresh;
            if (!(*child)->isMoveUnread) (*child)->MarkRewritten();
        }
    }
    Notify(ObjectChange::Pose);
}

void SceneObject::Notify(ObjectChange change) {
    if (!watcher) return;
    watcher->OnObjectChanged(change);
    if (hasLaterWatchers) {
        for (Component* later : laterWatchers) later->OnObjectChanged(change);
    }
}

void SceneObject::NotifyBelow(ObjectChange change) {
    Notify(change);
    for (SceneObject* child : children) child->NotifyBelow(change);
}

// Components

std::uint16_t SceneObject::NewClassIndex() {
    static std::uint16_t count = 0;
    return count++;
}

void SceneObject::Adopt(Component* component, std::uint16_t classIndex) {
    components.emplace_back(component);
    if (components.size() <= classes.size()) classes[components.size() - 1] = classIndex;
    component->ownObject = this;
    component->classIndex = classIndex;
    ChangeComponents();
    ignoredByAll &= component->ignoredCallbacks;
    component->RefreshActivity();
}

void SceneObject::ChangeComponents() {
    ++shapeChanges;
    if (parent) ++parent->shapeChanges;
}

void SceneObject::GatherIgnored() {
    ignoredByAll = 0xFFFF;
    for (const auto& component : components) ignoredByAll &= component->ignoredCallbacks;
}

void SceneObject::ListComponents() {
    for (std::size_t i = 0; i < std::min(components.size(), classes.size()); ++i) {
        classes[i] = components[i]->classIndex;
    }
    watcher = nullptr;
    laterWatchers.clear();
    for (const auto& component : components) {
        if (!(component->status & Component::Watching)) continue;
        if (watcher) {
            laterWatchers.push_back(component.get());
        } else {
            watcher = component.get();
        }
    }
    hasLaterWatchers = !laterWatchers.empty();
}

void* SceneObject::Filter::Learn(Component* component) {
    if (component->classIndex >= Offsets.size()) Offsets.resize(component->classIndex + 1, Unknown);
    char* const address = reinterpret_cast<char*>(component);
    char* const cast = static_cast<char*>(Cast(component));
    Offsets[component->classIndex] = cast ? static_cast<int>(cast - address) : NoMatch;
    return cast;
}

inline bool SceneObject::Matches(Filter& filter, std::size_t index) const {
    const int offset = index < classes.size() ? filter.OffsetOf(classes[index]) : Filter::Unknown;
    if (offset != Filter::Unknown) return offset != Filter::NoMatch;
    return filter.Match(components[index].get()) != nullptr;
}

Component* SceneObject::FindOwn(Filter& filter) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Matches(filter, i)) return components[i].get();
    }
    return nullptr;
}

Component* SceneObject::FindUpwards(Filter& filter, Search search) const {
    if (Component* own = FindOwn(filter)) return own;
    const SceneObject* above = parent;
    while (above && !above->isOn && search == Search::OnlyOn) above = above->parent;
    return above ? above->FindUpwards(filter, search) : nullptr;
}

Component* SceneObject::FindDownwards(Filter& filter, Search search) const {
    if (Component* own = FindOwn(filter)) return own;
    for (const SceneObject* child : children) {
        if (!child->isOn && search == Search::OnlyOn) continue;
        if (Component* found = child->FindDownwards(filter, search)) return found;
    }
    return nullptr;
}

void SceneObject::CollectOwn(Filter& filter, std::vector<Component*>& found) const {
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Matches(filter, i)) found.push_back(components[i].get());
    }
}

void SceneObject::CollectDownwards(Filter& filter, Search search, std::vector<Component*>& found) const {
    CollectOwn(filter, found);
    for (const SceneObject* child : children) {
        if (child->isOn || search == Search::IncludeOff) child->CollectDownwards(filter, search, found);
    }
}

// The whole scene

Component* SceneObject::FindAnywhere(Filter& filter, Search search) {
    for (const SceneObject* top : World::Get().Tops) {
        if (!top->isOn && search == Search::OnlyOn) continue;
        if (Component* found = top->FindDownwards(filter, search)) return found;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::CollectAnywhere(Filter& filter, Search search) {
    std::vector<Component*> found;
    for (const SceneObject* top : World::Get().Tops) {
        if (top->isOn || search == Search::IncludeOff) top->CollectDownwards(filter, search, found);
    }
    return found;
}

std::vector<Ref<SceneObject>> SceneObject::FindWhere(const std::function<bool(const SceneObject&)>& test) {
    std::vector<Ref<SceneObject>> found;
    CollectWhere(World::Get().Tops, test, found);
    return found;
}

Ref<SceneObject> SceneObject::FindByName(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& start : FindWhere([&](const SceneObject& object) { return object.Name == first; })) {
        const Ref<SceneObject> found = slash == path.npos ? start : start->FindChild(path.substr(slash + 1));
        if (found && found->isOnInHierarchy) return found;
    }
    return {};
}

Ref<SceneObject> SceneObject::FindByTag(std::string_view tag) {
    const auto tagged = FindWhere([&](const SceneObject& object) { return object.Tag == tag; });
    return tagged.empty() ? Ref<SceneObject>() : tagged.front();
}

}  // namespace engine
