#pragma once

#include <array>
#include <climits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {

/// Whether a search also looks at objects that are switched off.
enum class Search { OnlyOn, IncludeOff };

enum class Keep { WorldPose, LocalPose };

/// A named node of the scene: a transform with ordered children and ordered components.
class SceneObject final : public Tracked {
public:
    std::string Name;
    std::string Tag;

    /// Makes an empty object at the top of the scene.
    static SceneObject& Create(std::string name, Vec3 position = {}, Quat rotation = {});
    /// Makes an empty last child, on this object's layer.
    SceneObject& AddChild(std::string name, Vec3 localPosition = {}, Quat localRotation = {});
    /// Destroys it and all below it at the end of the frame, or of the frame `delay` seconds of game time from now.
    void Destroy(float delay = 0);
    /// Lets the topmost object above this one outlive scene loads.
    void KeepAcrossLoads();

    int Layer() const { return layer; }
    SceneObject& SetLayer(int newLayer);
    SceneObject& SetLayerBelow(int newLayer);  ///< of this object and all below it

    /// The template that built it; empty for other objects.
    const Template& Source() const { return source; }
    /// Whether it is, or lies below, a template's original.
    bool IsOriginal() const;

    // On and off

    /// Its own flag.
    bool IsOn() const { return isOn; }
    bool IsOnInHierarchy() const { return isOnInHierarchy; }
    /// The callbacks run inside this call, in hierarchy order.
    void SetOn(bool on);

    // Hierarchy

    Ref<SceneObject> Parent() const { return parent; }
    /// Makes it the last child of `newParent`, or a top object if that is empty.
    void SetParent(Ref<SceneObject> newParent, Keep keep = Keep::WorldPose);
    SceneObject& Root();
    /// Also true of the object itself.
    bool IsUnder(const SceneObject& ancestor) const;
    /// The live list: copy it if the loop adds children or moves them away.
    const std::vector<SceneObject*>& Children() const { return children; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children.at(index); }
    /// Grows whenever its components, its list of children or the components of a child change: what was found on
    /// the object and its children is still there, in the same order, while this stays the same.
    std::uint64_t ShapeChanges() const { return shapeChanges; }
    /// Asks for its local pose and its flags ahead of their use, so that a walk over many objects need not wait for
    /// each in turn.
    void Prefetch() const { __builtin_prefetch(&local); }
    /// By name or "a/b/c" path, switched off or not.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first object of that name at any depth below.
    Ref<SceneObject> FindDescendant(std::string_view name) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// "Top/Middle/Name"
    std::string Path() const;

    // Transform

    Vec3 LocalPosition() const { return local.Position; }
    Quat LocalRotation() const { return local.Rotation; }
    Vec3 LocalEulerAngles() const { return engine::EulerAngles(local.Rotation); }
    Vec3 LocalScale() const { return local.Scale; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, local.Rotation); }
    void SetLocalRotation(Quat rotation);
    void SetLocalEulerAngles(Vec3 angles) { SetLocalRotation(Euler(angles)); }
    void SetLocalPose(Vec3 position, Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldPose().Position; }
    Quat Rotation() const { return WorldPose().Rotation; }
    Vec3 EulerAngles() const { return engine::EulerAngles(Rotation()); }
    /// That of the object above it, without the lookup of a `Ref`; none at the top.
    Quat ParentRotation() const { return parent ? parent->Rotation() : Quat(); }
    /// The product of the scales from the top down; nothing is ever sheared.
    Vec3 Scale() const { return WorldPose().Scale; }
    Mat4 Matrix() const { return ComposeMatrix(Position(), Rotation(), Scale()); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEulerAngles(Vec3 angles) { SetRotation(Euler(angles)); }
    void SetPose(Vec3 position, Quat rotation);

    Vec3 Forward() const;
    Vec3 Right() const;
    Vec3 Up() const;
    void SetForward(Vec3 direction) { SetRotation(LookRotation(direction)); }
    void LookAt(Vec3 point, Vec3 up = Axis::Up);
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
    /// About its own axes.
    void Rotate(Vec3 eulerAngles) { SetLocalRotation(local.Rotation * Euler(eulerAngles)); }
    void RotateAround(Vec3 point, Vec3 worldAxis, float degrees);

    /// Has the processor fetch what writing and reading the pose will read, so that a loop over many objects can ask
    /// for the next ones while it works on this one. Changes nothing.
    void FetchPose() const {
        __builtin_prefetch(&world);
        __builtin_prefetch(&local);
    }
    /// The same for the object above, and for what a `Ref` to it reads.
    void FetchParent() const {
        if (!parent) return;
        __builtin_prefetch(parent);
        parent->FetchPose();
    }

    /// From local to world space and back. Directions are not scaled.
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 TransformDirection(Vec3 direction) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    Vec3 InverseTransformDirection(Vec3 direction) const;

    // Components. `T` is a class, a base class or an interface; the searches above and below begin at this object.

    /// On an object that is on, the component's `OnCreate` runs inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        static const std::uint16_t classIndex = NewClassIndex();
        T* component = new T(std::forward<Args>(args)...);
        Adopt(component, classIndex);
        return *component;
    }

    template <class T>
    Ref<T> Find() const {
        return As<T>(FindOwn(FilterOf<T>()));
    }
    template <class T>
    Ref<T> FindAbove(Search search = Search::OnlyOn) const {
        return As<T>(FindUpwards(FilterOf<T>(), search));
    }
    /// Depth first. `OnlyOn` passes over the children whose own flag is off, so it works on templates too.
    template <class T>
    Ref<T> FindBelow(Search search = Search::OnlyOn) const {
        return As<T>(FindDownwards(FilterOf<T>(), search));
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        std::vector<Component*> found;
        CollectOwn(FilterOf<T>(), found);
        return AllAs<T>(found);
    }
    template <class T>
    std::vector<Ref<T>> FindAllBelow(Search search = Search::OnlyOn) const {
        std::vector<Component*> found;
        CollectDownwards(FilterOf<T>(), search, found);
        return AllAs<T>(found);
    }
    template <class T>
    T& FindOrAdd() {
        const Ref<T> found = Find<T>();
        return found ? *found : Add<T>();
    }

    // The whole scene. These walk every object: keep what they find.

    template <class T>
    static Ref<T> FindInScene(Search search = Search::OnlyOn) {
        return As<T>(FindAnywhere(FilterOf<T>(), search));
    }
    template <class T>
    static std::vector<Ref<T>> FindAllInScene(Search search = Search::OnlyOn) {
        return AllAs<T>(CollectAnywhere(FilterOf<T>(), search));
    }
    /// An object that is on, by its name or by an "a/b/c" path that starts at any depth.
    static Ref<SceneObject> FindByName(std::string_view path);
    static Ref<SceneObject> FindByTag(std::string_view tag);
    /// Every object that is on and passes the test, in hierarchy order.
    static std::vector<Ref<SceneObject>> FindWhere(const std::function<bool(const SceneObject&)>& test);

private:
    friend class BuildScope;
    friend class Callbacks;
    friend class Component;
    friend class Template;
    friend class World;

    struct Pose {
        Vec3 Position;
        Quat Rotation;
        Vec3 Scale{1};

        Vec3 Transform(Vec3 point) const { return Position + Rotation * (Scale * point); }
    };

    /// Recognises the components that are a `T`, and remembers the answer for each class: `dynamic_cast` is slow.
    struct Filter {
        static constexpr int Unknown = INT_MIN;
        static constexpr int NoMatch = INT_MAX;
        void* (*Cast)(Component*);
        std::vector<int> Offsets;  ///< from the component to its `T`, by class index

        /// The component as a `T`, or null. Inline, as every search asks it of each component it passes.
        void* Match(Component* component) {
            const int offset = OffsetOf(component->classIndex);
            if (offset == Unknown) return Learn(component);
            return offset == NoMatch ? nullptr : reinterpret_cast<char*>(component) + offset;
        }
        int OffsetOf(std::uint16_t classIndex) const {
            return classIndex < Offsets.size() ? Offsets[classIndex] : Unknown;
        }
        void* Learn(Component* component);
    };

    template <class T>
    static Filter& FilterOf() {
        static Filter filter{[](Component* component) -> void* { return dynamic_cast<T*>(component); }, {}};
        return filter;
    }
    template <class T>
    static Ref<T> As(Component* component) {
        return component ? Ref<T>(static_cast<T*>(FilterOf<T>().Match(component)), component->GetLifetime()) : Ref<T>();
    }
    template <class T>
    static std::vector<Ref<T>> AllAs(const std::vector<Component*>& components) {
        std::vector<Ref<T>> result;
        result.reserve(components.size());
        for (Component* component : components) result.push_back(As<T>(component));
        return result;
    }

    SceneObject(std::string name, SceneObject* parentObject, const Pose& pose);
    ~SceneObject() override;
    /// From blocks of their own, in the order in which they are made, so that a figure's bones lie together.
    static void* operator new(std::size_t size, std::align_val_t alignment);
    static void operator delete(void* memory, std::align_val_t alignment) noexcept;

    static std::uint16_t NewClassIndex();
    void Adopt(Component* component, std::uint16_t classIndex);
    /// Counts a change of its components in its own and its parent's `ShapeChanges`.
    void ChangeComponents();
    /// Brings `ignoredByAll` up to date after a component has gone or has learnt to ignore a callback.
    void GatherIgnored();
    /// Brings the class indices and the watchers up to date after a component has gone or started watching.
    void ListComponents();
    /// Whether the filter takes the component at that place, which it reads only for a class it has not met yet.
    bool Matches(Filter& filter, std::size_t index) const;
    Component* FindOwn(Filter& filter) const;
    Component* FindUpwards(Filter& filter, Search search) const;
    Component* FindDownwards(Filter& filter, Search search) const;
    void CollectOwn(Filter& filter, std::vector<Component*>& found) const;
    void CollectDownwards(Filter& filter, Search search, std::vector<Component*>& found) const;
    static Component* FindAnywhere(Filter& filter, Search search);
    static std::vector<Component*> CollectAnywhere(Filter& filter, Search search);

    const Pose& WorldPose() const {
        if (isMoveUnread) UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    /// Tells the watchers here and below of a move, unless they have heard of one that nobody has read since.
    void MarkMoved();
    /// The same, below a parent that has taken it off its count of fresh children.
    void MarkStale();
    /// The same for a pose written as it was: the watchers hear of it just as of a move, but no world pose changes.
    void MarkRewritten();
    /// Has the processor fetch the flags of the children after the first, which lie apart from each other.
    void FetchChildren() const;
    void Notify(ObjectChange change);
    void NotifyBelow(ObjectChange change);

    std::vector<SceneObject*>& Siblings() const;
    /// Brings `firstChild` up to date after the children have changed.
    void NoteFirstChild() { firstChild = children.empty() ? nullptr : children.front(); }
    void JoinSiblings();
    void LeaveSiblings();
    void BecomeOriginal();
    /// Brings `isOnInHierarchy` up to date here and below, then makes the callbacks.
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);

    Template source;
    int scene = 0;  ///< of a top object: which loaded scene takes it along
    int layer = 0;
    std::vector<Component*> laterWatchers;  ///< in order, after `watcher`

    // One cache line of what reading a pose and marking a move read in every object they pass: a crowd's limbs are
    // marked and read again many times a step. Each flag, if set, is set in all objects below too, and a stale pose
    // is an unread move.
    alignas(64) mutable Pose world;
    Component* watcher = nullptr;  ///< the first component that watches it
    /// The front of `children`, or null. A limb is mostly a chain of first children, down which marking goes without
    /// reading the list of children from another line.
    SceneObject* firstChild = nullptr;
    mutable std::uint32_t freshChildren = 0;  ///< how many children's poses are not stale, which marking visits
    mutable bool isPoseStale = true;          ///< `world` is out of date
    mutable bool isMoveUnread = true;         ///< the watchers have heard of a move since the pose was last read
    bool hasLaterWatchers = false;

    // The next line: what working a pose out reads, and what callbacks ask.
    Pose local;
    SceneObject* parent = nullptr;
    /// The callbacks that none of the components takes: contact and trigger events ask this for every pair.
    std::uint16_t ignoredByAll = 0xFFFF;
    bool isOn = true;
    bool isOnInHierarchy = false;
    bool isBeingBuilt = false;
    std::uint64_t shapeChanges = 0;
    // The last line: the lists that searches read, as does marking past the first child.
    alignas(64) std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;
    /// Those of the first components, so that a search passes over the others without reading them.
    std::array<std::uint16_t, 8> classes{};
};

/// While one exists, new objects stay off, so that they can be wired up before any callback runs. They wake, in
/// hierarchy order, when the outermost scope ends. Scene builders and templates run inside one.
class BuildScope {
public:
    BuildScope();
    BuildScope(const BuildScope&) = delete;
    ~BuildScope();
};

/// A template whose top object carries a `T`; `->` reads that component on the original.
template <class T>
class TemplateOf : public Template {
public:
    using Template::Template;
    TemplateOf() = default;
    TemplateOf(Template untyped) : Template(std::move(untyped)) {}

    T& operator*() const { return *Object().template Find<T>(); }
    T* operator->() const { return &**this; }
};

}  // namespace engine
