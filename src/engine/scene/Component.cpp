/*
 * Keeps a component's status bits in step with its flag and its object, and makes the life-cycle
 * callbacks when they change. Enabling, retiring and switching the object all end in one refresh,
 * which compares the wanted state with the stored one. Routines and delayed calls are passed on to
 * the world, mostly behind a count that spares the lookup when there are none.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Callbacks.h"
#include "engine/scene/World.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    status = enabled ? status & ~Disabled : status | Disabled;
    // A constructor may set the flag before there is an object; adoption refreshes later.
    if (ownObject) RefreshActivity();
}

void Component::Destroy() {
    World::Get().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return World::Get().Running.Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle routine) {
    if (routine) routine->Stop();
}

void Component::StopRoutines() {
    if (routineCount > 0) World::Get().Running.StopAll(*this);
}

void Component::Schedule(std::string_view name, float delay, float period, std::function<void()> action) {
    World::Get().Calls.Add(*this, name, delay, period, std::move(action));
}

void Component::CancelCall(std::string_view name) {
    if (pendingCallCount > 0) World::Get().Calls.Cancel(*this, name);
}

void Component::CancelCalls() {
    if (pendingCallCount > 0) World::Get().Calls.Cancel(*this, std::nullopt);
}

bool Component::IsCallPending(std::string_view name) const {
    return pendingCallCount > 0 && World::Get().Calls.IsPending(*this, name);
}

bool Component::HoldCall(std::string_view name) {
    return pendingCallCount > 0 && World::Get().Calls.Hold(*this, name);
}

void Component::ResumeCall(std::string_view name) {
    if (pendingCallCount > 0) World::Get().Calls.Resume(*this, name);
}

void Component::WatchObject() {
    if (status & Watching) return;
    status |= Watching;
    ownObject->ListComponents();
}

void Component::Ignore(Callback callback) {
    if (!Takes(callback)) return;
    ignoredCallbacks |= Bit(callback);
    // Before adoption there is nothing to gather, as the object then merges these bits itself.
    if (ownObject) ownObject->GatherIgnored();
}

void Component::RefreshActivity() {
    // Asked anew each time, since a callback may switch the object off or retire the component.
    const auto isPresent = [this] { return ownObject->IsOnInHierarchy() && !(status & Retired); };
    if (isPresent() && !(status & Created)) {
        status |= Created;
        Callbacks::Guarded(*this, [this] { OnCreate(); });
    }
    if (!isPresent()) StopRoutines();

    const bool active = isPresent() && IsEnabled();
    if (active == IsActive()) return;
    // Flipped before the callback, so that a refresh from within it sees the new state and does
    // not repeat it.
    status ^= Active;
    if (active) {
        World::Get().Enlist(*this);
    } else {
        World::Get().NoteSwitchedOff(*this);
    }
    Callbacks::Guarded(*this, [&] { active ? OnSwitchedOn() : OnSwitchedOff(); });
}

void Component::Retire() {
    if (status & Retired) return;
    // Set first, so that the refresh counts the component as gone: Created and Active, 6, becomes
    // 22, then 18 once switched off.
    status |= Retired;
    RefreshActivity();
    if (status & Created) Callbacks::Guarded(*this, [this] { OnDestroy(); });
    // Last, to drop also what the final callbacks scheduled.
    CancelCalls();
}

}  // namespace engine
