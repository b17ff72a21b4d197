#pragma once

#include "core/stored/StoredType.h"

namespace game {

/// An unchangeable value of any stored type, or nothing: what a text holds where the declared type is "object".
class Boxed {
public:
    Boxed() = default;
    Boxed(const char* text) : Boxed(std::string(text)) {}
    template <class T>
    requires(!std::is_same_v<T, Boxed>) Boxed(T content)
        : type(&StoredTypeOf<T>()), value(std::make_shared<T>(std::move(content))) {}

    /// A new default value of the type, for the reader to fill.
    static Boxed DefaultOf(const StoredType& type);

    explicit operator bool() const { return value != nullptr; }
    StoredSlot Slot() const { return {value.get(), type}; }
    bool IsScalar() const { return type && type->IsScalar(); }

    /// The content if it is exactly a T, else null.
    template <class T>
    const T* As() const {
        return type == &StoredTypeOf<T>() ? static_cast<const T*>(value.get()) : nullptr;
    }

    /// The content as a T, converting between numbers, booleans, strings and enums. Throws StoredValueError if it
    /// cannot.
    template <class T>
    T To() const {
        if (const T* same = As<T>()) return *same;
        T converted{};
        ConvertInto(SlotOf(converted));
        return converted;
    }

private:
    void ConvertInto(StoredSlot target) const;

    const StoredType* type = nullptr;
    std::shared_ptr<void> value;
};

using BoxedList = std::vector<Boxed>;
using BoxedMap = OrderedMap<std::string, Boxed>;

/// Owns objects that point at each other with plain pointers. A graph of any shape or depth goes with its arena.
class ObjectArena {
public:
    template <class T>
    T* Make() {
        T* object = new T();
        objects.emplace_back(object, [](void* owned) { delete static_cast<T*>(owned); });
        return object;
    }
    void* Make(const StoredType& type) { return objects.emplace_back(type.Create(), type.Destroy).get(); }

private:
    std::vector<std::unique_ptr<void, void (*)(void*)>> objects;
};

}  // namespace game
