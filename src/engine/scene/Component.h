#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider;
class SceneObject;
struct Contact;

/// The callbacks that the engine stops making once it has seen that a component does not override them.
enum class Callback {
    PhysicsStep,
    Frame,
    LateFrame,
    DeveloperPanel,
    ContactBegin,
    ContactStay,
    ContactEnd,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    RootMotion,
    AnimatorIK,
    AnimationEvent,
};

enum class ObjectChange {
    Pose,    ///< its world position, rotation or scale; reported once until the world pose is next read
    Parent,  ///< its parent, or that of an object above it
    Layer,
};

/// A behaviour or a part of a scene object, made by `SceneObject::Add`. Its constructor must not reach for the object.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Object() const { return *ownObject; }

    bool IsEnabled() const { return (status & Disabled) == 0; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is on in the hierarchy.
    bool IsActive() const { return (status & Active) != 0; }
    /// Removes the component at the end of the frame.
    void Destroy();

    /// Runs the routine at once, up to its first wait. It ends when the object is switched off (not when the component
    /// is disabled) or the component destroyed. On an object that is off it does not start.
    RoutineHandle StartRoutine(Routine routine);
    /// One that is running at this moment ends at its next wait.
    void StopRoutine(RoutineHandle routine);
    void StopRoutines();

    /// Calls a method of this component, or a lambda, after `delay` seconds of game time, even if the object is off by
    /// then. Several calls may wait under one name.
    template <class Action>
    void CallLater(std::string_view name, float delay, Action action) {
        Schedule(name, delay, 0, Bind(std::move(action)));
    }
    template <class Action>
    void CallRepeating(std::string_view name, float firstDelay, float period, Action action) {
        Schedule(name, firstDelay, period, Bind(std::move(action)));
    }
    void CancelCall(std::string_view name);
    void CancelCalls();
    bool IsCallPending(std::string_view name) const;
    /// A repeating call of that name waits, still pending, until it is resumed; it then keeps to its old beat, as if
    /// it had been repeating all along, so that a repeat with nothing to do need not run. `HoldCall` tells whether
    /// there was one to hold.
    bool HoldCall(std::string_view name);
    void ResumeCall(std::string_view name);

protected:
    /// Asks for `OnObjectChanged` from now on.
    void WatchObject();

private:
    friend class BuildScope;
    friend class Callbacks;
    friend class DelayedCalls;
    friend class Routines;
    friend class SceneObject;
    friend class World;

    /// Within a phase, lower priorities run first; equal ones in order of creation.
    virtual int Priority() const { return 0; }

    /// The first time that the object is on, enabled or not.
    virtual void OnCreate() {}
    /// Each time that `IsActive` turns true, and false.
    virtual void OnSwitchedOn() {}
    virtual void OnSwitchedOff() {}
    /// Once, before the first step or frame in which the component is active.
    virtual void OnStart() {}
    /// Only if `OnCreate` has run.
    virtual void OnDestroy() {}

    // While active.
    virtual void OnPhysicsStep() { Ignore(Callback::PhysicsStep); }
    virtual void OnFrame() { Ignore(Callback::Frame); }
    virtual void OnLateFrame() { Ignore(Callback::LateFrame); }
    /// Once a frame: the place for immediate-mode panels.
    virtual void OnDeveloperPanel() { Ignore(Callback::DeveloperPanel); }
    /// Root motion is not applied to an object that has a component which takes this.
    virtual void OnRootMotion() { Ignore(Callback::RootMotion); }
    virtual void OnAnimatorIK() { Ignore(Callback::AnimatorIK); }

    // While the object is on, enabled or not.
    virtual void OnContactBegin(const Contact&) { Ignore(Callback::ContactBegin); }
    virtual void OnContactStay(const Contact&) { Ignore(Callback::ContactStay); }
    virtual void OnContactEnd(const Contact&) { Ignore(Callback::ContactEnd); }
    virtual void OnTriggerEnter(Collider&) { Ignore(Callback::TriggerEnter); }
    virtual void OnTriggerStay(Collider&) { Ignore(Callback::TriggerStay); }
    virtual void OnTriggerExit(Collider&) { Ignore(Callback::TriggerExit); }
    /// A named event of a clip that the object's animator plays.
    virtual void OnAnimationEvent(std::string_view) { Ignore(Callback::AnimationEvent); }
    /// The window was minimised (true) or restored.
    virtual void OnAppPause(bool) {}
    virtual void OnAppFocus(bool) {}
    virtual void OnQuit() {}

    /// For the engine's own components, after `WatchObject`. It must not change the scene.
    virtual void OnObjectChanged(ObjectChange) {}

    static constexpr std::uint16_t Bit(Callback callback) { return 1 << static_cast<int>(callback); }
    void Ignore(Callback callback);
    bool Takes(Callback callback) const { return (ignoredCallbacks & Bit(callback)) == 0; }

    template <class Class, class Result>
    std::function<void()> Bind(Result (Class::*method)()) {
        return [self = static_cast<Class*>(this), method] { (self->*method)(); };
    }
    static std::function<void()> Bind(std::function<void()> action) { return action; }
    void Schedule(std::string_view name, float delay, float period, std::function<void()> action);

    /// Makes the callbacks that bring the component up to date with its flag and its object.
    void RefreshActivity();
    /// Makes the last callbacks.
    void Retire();

    enum Status : std::uint8_t { Disabled = 1, Created = 2, Active = 4, Started = 8, Retired = 16, Watching = 32 };

    SceneObject* ownObject = nullptr;
    std::uint16_t classIndex = 0;
    std::uint16_t ignoredCallbacks = 0;
    std::uint16_t listedPhases = 0;
    std::uint8_t status = 0;
    int pendingCallCount = 0;
    int routineCount = 0;
};

/// Where a callback that goes down from one object every step or frame has gone: the components of the object and of
/// some of its direct children that may take it. Kept while the object's `ShapeChanges` stays the same, so that an
/// object with many components and children is not asked of each of them every time.
class CallbackRoute {
public:
    /// Ask for the stops ahead of a send, and once they are at hand, for their components and objects, if the route
    /// still holds for the object that it goes down from. They change nothing.
    void FetchStops() const { __builtin_prefetch(stops.data()); }
    void FetchTargets(const SceneObject& from) const;

private:
    friend class Callbacks;
    struct Stop {
        Component* Target;
        SceneObject* Object;
        int Child;            ///< the object's place among the children, or -1 for the object itself
        std::uint32_t Place;  ///< among the object's components
    };
    std::vector<Stop> stops;
    std::uint64_t shape = 0;
    bool isFound = false;
    bool isSending = false;
};

}  // namespace engine
