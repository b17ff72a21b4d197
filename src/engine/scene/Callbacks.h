#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

namespace engine {

/// How the engine's services call into components. An exception that leaves a callback is logged and counted, and the
/// frame goes on.
class Callbacks {
public:
    template <class Action>
    static void Guarded(const Component& component, Action&& action) {
        try {
            action();
        } catch (...) {
            ReportException(component.Object().Path());
        }
    }

    /// The same for what belongs to no component; `where` names it in the log.
    template <class Action>
    static void Guarded(std::string_view where, Action&& action) {
        try {
            action();
        } catch (...) {
            ReportException(where);
        }
    }

    /// Since the latest run began, its quitting included. In ordinary play it stays 0.
    static int ExceptionCount();
    static void ResetExceptionCount();

    /// False once it is known that no component of the object overrides the callback.
    static bool IsWanted(const SceneObject& object, Callback callback) {
        return (object.ignoredByAll & Component::Bit(callback)) == 0;
    }

    // Each goes to the components of one object, for as long as that stays on.
    static void SendContact(SceneObject& object, Callback phase, const Contact& contact);
    static void SendTrigger(SceneObject& object, Callback phase, Collider& other);
    static void SendAnimationEvent(SceneObject& object, std::string_view name);
    /// `OnRootMotion` or `OnAnimatorIK` to the components of the object, then to those of each direct child that
    /// `reaches` passes, as one object after another would get it. A callback may change the objects on the way.
    /// Whether a component took it.
    static bool SendDown(SceneObject& object, Callback callback, CallbackRoute& route,
                         bool (*reaches)(const SceneObject& child));

    // Each goes to every component whose object is on.
    static void SendAppPause(bool paused);
    static void SendAppFocus(bool focused);
    static void SendQuit();

private:
    template <class Action>
    static bool Send(SceneObject& object, Callback callback, Action action, std::size_t first = 0);
    /// The rest of `SendDown`, as if no route had been found: `current`'s components from `place` on, then the
    /// children after the place `child`.
    static bool SendDownFrom(SceneObject& object, Callback callback, bool (*reaches)(const SceneObject& child),
                             SceneObject& current, int child, std::size_t place);
    static void FindRoute(SceneObject& object, Callback callback, CallbackRoute& route,
                          bool (*reaches)(const SceneObject& child));
    template <class Action>
    static void Broadcast(Action action);
    static void ReportException(std::string_view where);
};

}  // namespace engine
