#pragma once

#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

/// Has `action` called when the current run ends, after its scenes are gone. The last one added goes first.
void AtEndOfRun(std::function<void()> action);

/// Calls and forgets those actions. The `Engine` does this when it is destroyed.
void EndRun();

/// A static variable that lives for one run of the game: made on first use, gone when the `Engine` is. Whatever would
/// be a mutable static is one of these, so that one process can quit the game and start it afresh.
///
///     static inline PerRun<bool> isBusy;       isBusy = true;  if (isBusy) ...
///     static inline PerRun<float> limit{3.f};
///     static PerRun<Registry> registry;        registry->Add(...);  return *registry;
template <class T>
class PerRun {
public:
    constexpr PerRun() = default;
    constexpr explicit PerRun(T first) requires std::is_scalar_v<T> : initial(first) {}
    PerRun(const PerRun&) = delete;

    T& operator*() { return value ? *value : Make(); }
    T* operator->() { return &**this; }
    operator T&() { return **this; }
    PerRun& operator=(const T& other) {
        **this = other;
        return *this;
    }

    /// The value, unless nothing has used it in this run.
    T* IfMade() { return value; }

private:
    T& Make() {
        if constexpr (std::is_scalar_v<T>) {
            value = new T(initial);
        } else {
            value = new T();
        }
        AtEndOfRun([this] {
            delete value;
            value = nullptr;
        });
        return *value;
    }

    T* value = nullptr;
    std::conditional_t<std::is_scalar_v<T>, T, bool> initial{};
};

}  // namespace engine
