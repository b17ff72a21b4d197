#include "engine/scene/Callbacks.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

int exceptionCount = 0;

}  // namespace

int Callbacks::ExceptionCount() {
    return exceptionCount;
}

void CallbackRoute::FetchTargets(const SceneObject& from) const {
    // Past a change of shape the stops may name what is gone.
    if (!isFound || shape != from.ShapeChanges()) return;
    for (const Stop& stop : stops) {
        __builtin_prefetch(stop.Target);
        stop.Object->Prefetch();  // whether it is on
    }
}

void Callbacks::ResetExceptionCount() {
    exceptionCount = 0;
}

void Callbacks::ReportException(std::string_view where) {
    ++exceptionCount;
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error("exception in {}: {}", where, error.what());
    } catch (...) {
        Log::Error("exception in {}", where);
    }
}

template <class Action>
bool Callbacks::Send(SceneObject& object, Callback callback, Action action, std::size_t first) {
    const bool needsActive = callback == Callback::RootMotion || callback == Callback::AnimatorIK;
    bool taken = false;
    // By index: a callback may add components.
    for (std::size_t i = first; i < object.components.size() && object.IsOnInHierarchy(); ++i) {
        Component& component = *object.components[i];
        if (!component.Takes(callback) || (needsActive && !component.IsActive())) continue;
        Guarded(component, [&] { action(component); });
        taken |= component.Takes(callback);
    }
    return taken;
}

void Callbacks::SendContact(SceneObject& object, Callback phase, const Contact& contact) {
    const auto method = phase == Callback::ContactBegin  ? &Component::OnContactBegin
                        : phase == Callback::ContactStay ? &Component::OnContactStay
                                                         : &Component::OnContactEnd;
    Send(object, phase, [&](Component& component) { (component.*method)(contact); });
}

void Callbacks::SendTrigger(SceneObject& object, Callback phase, Collider& other) {
    const auto method = phase == Callback::TriggerEnter  ? &Component::OnTriggerEnter
                        : phase == Callback::TriggerStay ? &Component::OnTriggerStay
                                                         : &Component::OnTriggerExit;
    Send(object, phase, [&](Component& component) { (component.*method)(other); });
}

void Callbacks::SendAnimationEvent(SceneObject& object, std::string_view name) {
    Send(object, Callback::AnimationEvent, [&](Component& component) { component.OnAnimationEvent(name); });
}

bool Callbacks::SendDown(SceneObject& object, Callback callback, CallbackRoute& route,
                         bool (*reaches)(const SceneObject& child)) {
    // A callback that sends it again down the same way is sent as if there were no route.
    if (route.isSending) return SendDownFrom(object, callback, reaches, object, -1, 0);
    if (!route.isFound || route.shape != object.shapeChanges) FindRoute(object, callback, route, reaches);
    struct Sending {
        bool& Flag;
        explicit Sending(bool& flag) : Flag(flag) { Flag = true; }
        ~Sending() { Flag = false; }
    } sending(route.isSending);

    const std::uint64_t shape = route.shape;
    const auto send = [callback](Component& component) {
        callback == Callback::RootMotion ? component.OnRootMotion() : component.OnAnimatorIK();
    };
    bool taken = false;
    bool hasLapsed = false;
    // The components that the route passes over take no such callback, and those on it are asked again, as a callback
    // may switch an object off or have a component ignore it from now on.
    for (std::size_t i = 0; i < route.stops.size(); ++i) {
        const CallbackRoute::Stop stop = route.stops[i];
        Component& component = *stop.Target;
        if (!component.Takes(callback)) {
            hasLapsed = true;
            continue;
        }
        if (!stop.Object->IsOnInHierarchy() || !component.IsActive()) continue;
        Guarded(component, [&] { send(component); });
        taken |= component.Takes(callback);
        // The route holds only while the objects on it keep their components and places.
        if (object.shapeChanges != shape) {
            route.isSending = false;
            return SendDownFrom(object, callback, reaches, *stop.Object, stop.Child, stop.Place + 1) || taken;
        }
    }
    // Most components are found to ignore it only the first time that they get it, and never take it again.
    if (hasLapsed) {
        std::erase_if(route.stops,
                      [callback](const CallbackRoute::Stop& stop) { return !stop.Target->Takes(callback); });
    }
    return taken;
}

bool Callbacks::SendDownFrom(SceneObject& object, Callback callback, bool (*reaches)(const SceneObject& child),
                             SceneObject& current, int child, std::size_t place) {
    const auto send = [callback](Component& component) {
        callback == Callback::RootMotion ? component.OnRootMotion() : component.OnAnimatorIK();
    };
    bool taken = Send(current, callback, send, place);
    // By index: a receiver may pool or re-parent a child.
    for (int i = child + 1; i < object.ChildCount(); ++i) {
        SceneObject& next = object.Child(i);
        if (IsWanted(next, callback) && reaches(next)) taken |= Send(next, callback, send);
    }
    return taken;
}

void Callbacks::FindRoute(SceneObject& object, Callback callback, CallbackRoute& route,
                          bool (*reaches)(const SceneObject& child)) {
    route.stops.clear();
    const auto visit = [&](SceneObject& stop, int child) {
        if (!IsWanted(stop, callback)) return;
        for (std::size_t i = 0; i < stop.components.size(); ++i) {
            Component& component = *stop.components[i];
            if (component.Takes(callback)) route.stops.push_back({&component, &stop, child, std::uint32_t(i)});
        }
    };
    visit(object, -1);
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (reaches(object.Child(i))) visit(object.Child(i), i);
    }
    route.shape = object.shapeChanges;
    route.isFound = true;
}

template <class Action>
void Callbacks::Broadcast(Action action) {
    for (const Ref<Component>& component : SceneObject::FindAllInScene<Component>()) {
        if (component->Object().IsOnInHierarchy()) Guarded(*component, [&] { action(*component); });
    }
}

void Callbacks::SendAppPause(bool paused) {
    Broadcast([=](Component& component) { component.OnAppPause(paused); });
}

void Callbacks::SendAppFocus(bool focused) {
    Broadcast([=](Component& component) { component.OnAppFocus(focused); });
}

void Callbacks::SendQuit() {
    Broadcast([](Component& component) { component.OnQuit(); });
}

}  // namespace engine
