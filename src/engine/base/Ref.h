#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>

namespace engine {

/// Thrown when an empty `Ref`, or one whose target is destroyed, is used.
class EmptyRefError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Tells whether one `Tracked` object still exists. No generation is given out twice.
struct Lifetime {
    std::uint32_t Slot = 0;
    std::uint32_t Generation = 0;  ///< 0: of no object

    bool IsAlive() const { return generations[Slot] == Generation; }
    /// Asks for what `IsAlive` reads, ahead of a test that would otherwise wait for it.
    void Prefetch() const { __builtin_prefetch(generations + Slot); }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;
    static std::uint32_t* generations;  ///< of each slot's present occupant
};

/// The base of whatever a `Ref` can hold and of whatever can own an event listener: scene objects, components, and
/// plain objects that need either. Main thread only.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked();

    Lifetime GetLifetime() const { return lifetime; }
    /// Unique in the process; grows in order of creation.
    std::uint32_t Id() const { return lifetime.Generation; }

protected:
    /// Empties every `Ref` to this object ahead of its destructor.
    void EndLifetime();

private:
    Lifetime lifetime;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// How anything holds an object or a component. Once the target is destroyed it tests false, and using it throws.
/// `T` may be an incomplete type, or an interface of a `Tracked` class.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* target) : pointer(target) {
        if (!target) return;
        if constexpr (std::is_base_of_v<Tracked, U>) {
            lifetime = target->GetLifetime();
        } else {
            lifetime = dynamic_cast<const Tracked&>(*target).GetLifetime();
        }
    }

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : pointer(other.Get()), lifetime(other.GetLifetime()) {}

    Ref(T* target, Lifetime targetLifetime) : pointer(target), lifetime(targetLifetime) {}

    explicit operator bool() const { return lifetime.IsAlive(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!lifetime.IsAlive()) ThrowEmptyRef(typeid(T*));
        return *pointer;
    }

    /// The target, or null. Not to be kept beyond the frame.
    T* Get() const { return lifetime.IsAlive() ? pointer : nullptr; }

    /// The same target as another class; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        U* cast = dynamic_cast<U*>(Get());
        return cast ? Ref<U>(cast, lifetime) : Ref<U>();
    }

    Lifetime GetLifetime() const { return lifetime; }

    /// Refs are equal when they were made from the same object, so they stay good keys after it is gone. They sort in
    /// order of creation: a `std::map` keyed by them is walked the same way on every run.
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return lifetime == other.GetLifetime();
    }
    bool operator==(const T* other) const { return Get() == other; }
    bool operator<(const Ref& other) const { return lifetime.Generation < other.lifetime.Generation; }

private:
    T* pointer = nullptr;
    Lifetime lifetime;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& ref) const noexcept { return ref.GetLifetime().Generation; }
};
