#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// What a listener is recognised by.
struct ListenerKey {
    Lifetime Owner;                       ///< of no object for a free function
    std::array<std::size_t, 2> Target{};  ///< the bits of the method or function; zero for a lambda

    template <class Action>
    static ListenerKey Of(Lifetime owner, const Action& action) {
        ListenerKey key{owner};
        if constexpr (std::is_member_function_pointer_v<Action> || std::is_pointer_v<Action>) {
            std::memcpy(key.Target.data(), &action, sizeof action);
        }
        return key;
    }

    bool IsLambda() const { return Target == decltype(Target){}; }
    bool IsOrphan() const { return Owner.Generation != 0 && !Owner.IsAlive(); }
    bool operator==(const ListenerKey&) const = default;
};

/// One callback that falls silent when its owner is destroyed: an owner with a method or a lambda, or a free function.
/// The method or lambda takes all of the arguments or none. Calling an empty listener does nothing.
template <class... Args>
class Listener {
public:
    Listener() = default;
    Listener(std::nullptr_t) {}
    Listener(void (*function)(Args...)) : key(ListenerKey::Of({}, function)), call(function) {}

    template <class Owner, class Action>
    Listener(Owner* owner, Action action) : key(ListenerKey::Of(Ref<Owner>(owner).GetLifetime(), action)) {
        if constexpr (std::is_member_function_pointer_v<Action> && std::is_invocable_v<Action, Owner*, Args...>) {
            call = [owner, action](Args... args) { (owner->*action)(args...); };
        } else if constexpr (std::is_member_function_pointer_v<Action>) {
            call = [owner, action](Args...) { (owner->*action)(); };
        } else if constexpr (std::is_invocable_v<Action, Args...>) {
            call = std::move(action);
        } else {
            call = [action = std::move(action)](Args...) mutable { action(); };
        }
    }

    explicit operator bool() const { return call && !key.IsOrphan(); }
    void operator()(Args... args) const {
        if (*this) std::function<void(Args...)>{call}(args...);  // a copy, since the call may assign to this listener
    }

    /// The same owner and method. A lambda equals nothing.
    bool operator==(const Listener& other) const { return !key.IsLambda() && key == other.key; }

private:
    template <class...>
    friend class Event;

    ListenerKey key;
    std::function<void(Args...)> call;
};

/// Calls its listeners in the order added. It calls a snapshot, so they may add and remove listeners, or destroy the
/// event. An exception from a listener leaves through the caller.
///
///     entity->DiedEvent.Add(this, &Beacon::Stop);
///     button->Clicked.Add(this, [this] { Buy(item); });
template <class... Args>
class Event {
public:
    using Entry = Listener<Args...>;

    /// A listener added twice is called twice.
    void Add(Entry listener) {
        auto changed = Surviving();
        changed->push_back(std::move(listener));
        listeners = std::move(changed);
    }
    template <class Owner, class Action>
    void Add(Owner* owner, Action action) {
        Add(Entry(owner, std::move(action)));
    }

    /// Removes the last such listener, if there is one.
    void Remove(const Entry& listener) {
        auto changed = Surviving();
        const auto found = std::find(changed->rbegin(), changed->rend(), listener);
        if (found != changed->rend()) changed->erase(std::next(found).base());
        listeners = std::move(changed);
    }
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        Remove(Entry(owner, method));
    }

    void RemoveAll(const Tracked* owner) {
        auto changed = Surviving();
        std::erase_if(*changed, [&](const Entry& entry) { return entry.key.Owner == owner->GetLifetime(); });
        listeners = std::move(changed);
    }
    void Clear() { listeners.reset(); }

    bool Contains(const Entry& listener) const {
        return listeners && std::find(listeners->begin(), listeners->end(), listener) != listeners->end();
    }
    template <class Owner, class Method>
    bool Contains(Owner* owner, Method method) const {
        return Contains(Entry(owner, method));
    }
    bool HasListeners() const { return !Surviving()->empty(); }

    void operator()(Args... args) const {
        const auto snapshot = listeners;
        if (!snapshot) return;
        for (const Entry& entry : *snapshot) {
            if (entry) entry.call(args...);
        }
    }

private:
    std::shared_ptr<std::vector<Entry>> Surviving() const {
        auto surviving = std::make_shared<std::vector<Entry>>();
        if (!listeners) return surviving;
        for (const Entry& entry : *listeners) {
            if (entry) surviving->push_back(entry);
        }
        return surviving;
    }

    std::shared_ptr<const std::vector<Entry>> listeners;
};

}  // namespace engine
