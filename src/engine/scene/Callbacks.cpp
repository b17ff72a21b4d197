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

bool Callbacks::IsWanted(const SceneObject& object, Callback callback) {
    return (object.ignoredByAll & Component::Bit(callback)) == 0;
}

template <class Action>
bool Callbacks::Send(SceneObject& object, Callback callback, Action action) {
    const bool needsActive = callback == Callback::RootMotion || callback == Callback::AnimatorIK;
    bool taken = false;
    // By index: a callback may add components.
    for (std::size_t i = 0; i < object.components.size() && object.IsOnInHierarchy(); ++i) {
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

void Callbacks::SendAnimatorIK(SceneObject& object) {
    Send(object, Callback::AnimatorIK, [](Component& component) { component.OnAnimatorIK(); });
}

bool Callbacks::SendRootMotion(SceneObject& object) {
    return Send(object, Callback::RootMotion, [](Component& component) { component.OnRootMotion(); });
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
