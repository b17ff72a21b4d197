#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

#include "core/stored/StoredFields.h"
#include "core/util/EnumNames.h"
#include "core/util/OrderedMap.h"

namespace engine {
template <class T>
class Ref;
}

namespace game {

class Boxed;
struct StoredType;

/// A stored text does not parse, or a value cannot be written or converted.
struct StoredValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Types refer to each other through getters, since a record may contain pointers to its own kind.
using StoredTypeGetter = const StoredType& (*)();

/// A value somewhere in memory, with its type.
struct StoredSlot {
    void* Address = nullptr;
    const StoredType* Type = nullptr;
};

using Scalar = std::variant<bool, int64_t, double, std::string>;

/// What the reader and the writer know of a C++ type, so that neither has to be a template.
struct StoredType {
    enum class Form { Bool, Integer, Single, Double, String, Enum, List, Map, Record, Pointer, Box, Null };

    Form Kind = Form::Null;
    std::string Name;  ///< as written in "$type"
    const std::type_info* Id = nullptr;
    void* (*Create)() = nullptr;  ///< null for an abstract class
    void (*Destroy)(void*) = nullptr;

    Scalar (*Get)(const void*) = nullptr;         ///< scalars; an enum gives its number
    bool (*Set)(void*, const Scalar&) = nullptr;  ///< takes what Get gives; false when out of range
    const EnumTable* Members = nullptr;
    bool IsFlags = false;

    StoredTypeGetter Key = nullptr;      ///< maps
    StoredTypeGetter Element = nullptr;  ///< lists, maps and pointers
    /// Appends a list's elements, a map's keys and values in turn, or a record's own fields.
    void (*Children)(void*, std::vector<StoredSlot>&) = nullptr;
    void (*Resize)(void*, size_t) = nullptr;  ///< a list; a map only to empty it
    void (*AppendKey)(void*, const void* key) = nullptr;

    std::vector<std::string> FieldNames;
    StoredTypeGetter Base = nullptr;
    void* (*ToBase)(void*) = nullptr;

    StoredSlot (*Target)(const void* pointer) = nullptr;  ///< the whole object pointed at, with its real type
    void (*PointAt)(void* pointer, void* target) = nullptr;

    bool IsScalar() const { return Kind <= Form::Enum; }

    /// Null for a name that no type of the program has.
    static const StoredType* Named(std::string_view name);
    /// Throws for a type that was never registered.
    static const StoredType& WithId(const std::type_info& id);
    static bool Register(StoredTypeGetter type);
};

/// The standard conversions between numbers, booleans, strings and enums. False, with `to` untouched, when there is
/// none.
bool ConvertScalar(const Scalar& value, StoredSlot to);

template <class T>
const StoredType& StoredTypeOf();

namespace detail {

std::vector<std::string> SplitFieldNames(std::string_view list);
std::string IntegerTypeName(size_t bytes, bool isSigned);
std::string MapTypeName(const StoredType& key, const StoredType& value);

template <class T>
T& At(const void* address) {
    return *static_cast<T*>(const_cast<void*>(address));
}

template <class... T>
void AppendSlots(std::vector<StoredSlot>& slots, T&... values) {
    (slots.push_back({&values, &StoredTypeOf<T>()}), ...);
}

template <class T, class Held>
void DescribeScalar(StoredType& type, StoredType::Form kind, std::string name) {
    type.Kind = kind;
    type.Name = std::move(name);
    type.Get = [](const void* value) { return Scalar(static_cast<Held>(At<T>(value))); };
    type.Set = [](void* value, const Scalar& scalar) {
        const Held& held = std::get<Held>(scalar);
        if constexpr (std::is_same_v<Held, int64_t>) {
            if (static_cast<int64_t>(static_cast<T>(held)) != held) return false;
        }
        At<T>(value) = static_cast<T>(held);
        return true;
    };
}

void Describe(StoredType& type, bool*);
void Describe(StoredType& type, float*);
void Describe(StoredType& type, double*);
void Describe(StoredType& type, std::string*);
void Describe(StoredType& type, Boxed*);

template <std::integral T>
void Describe(StoredType& type, T*) {
    DescribeScalar<T, int64_t>(type, StoredType::Form::Integer, IntegerTypeName(sizeof(T), std::is_signed_v<T>));
}

template <class T>
requires std::is_enum_v<T>
void Describe(StoredType& type, T*) {
    type.Members = &EnumTableOf<T>();
    DescribeScalar<T, int64_t>(type, StoredType::Form::Enum, type.Members->TypeName);
    if constexpr (requires { StoredEnumName(T()); }) type.Name = StoredEnumName(T());
    type.IsFlags = requires {
        IsStoredAsFlags(T());
    };
}

template <class T>
void Describe(StoredType& type, std::vector<T>*) {
    type.Kind = StoredType::Form::List;
    type.Name = StoredTypeOf<T>().Name + "[]";
    type.Element = &StoredTypeOf<T>;
    type.Resize = [](void* list, size_t size) { At<std::vector<T>>(list).resize(size); };
    type.Children = [](void* list, std::vector<StoredSlot>& slots) {
        for (T& element : At<std::vector<T>>(list)) AppendSlots(slots, element);
    };
}

template <class K, class V>
void Describe(StoredType& type, OrderedMap<K, V>*) {
    static_assert(std::is_arithmetic_v<K> || std::is_enum_v<K> || std::is_same_v<K, std::string>);
    type.Kind = StoredType::Form::Map;
    type.Name = MapTypeName(StoredTypeOf<K>(), StoredTypeOf<V>());
    type.Key = &StoredTypeOf<K>;
    type.Element = &StoredTypeOf<V>;
    type.Resize = [](void* map, size_t) { At<OrderedMap<K, V>>(map).clear(); };
    type.AppendKey = [](void* map, const void* key) { At<OrderedMap<K, V>>(map).Append(At<K>(key)); };
    type.Children = [](void* map, std::vector<StoredSlot>& slots) {
        for (auto& [key, value] : At<OrderedMap<K, V>>(map)) AppendSlots(slots, key, value);
    };
}

template <class T>
requires requires {
    T::StoredName;
}
void Describe(StoredType& type, T*) {
    type.Kind = StoredType::Form::Record;
    type.Name = T::StoredName;
    type.FieldNames = SplitFieldNames(T::StoredFieldNames);
    type.Children = [](void* record, std::vector<StoredSlot>& slots) {
        At<T>(record).VisitStoredFields([&](auto&... fields) { AppendSlots(slots, fields...); });
    };
    if constexpr (requires { typename T::StoredBase; }) {
        type.Base = &StoredTypeOf<typename T::StoredBase>;
        type.ToBase = [](void* record) -> void* { return static_cast<typename T::StoredBase*>(&At<T>(record)); };
    }
}

/// The engine's vectors and rotations.
template <class T>
requires(
    requires(T v) { v.x + v.y; } && !requires { T::StoredName; }) void Describe(StoredType& type, T*) {
    constexpr size_t Size = sizeof(T) / sizeof(float);
    type.Kind = StoredType::Form::Record;
    type.Name = Size == 2 ? "Engine.Vector2" : Size == 3 ? "Engine.Vector3" : "Engine.Quaternion";
    type.FieldNames = {"x", "y", "z", "w"};
    type.FieldNames.resize(Size);
    type.Children = [](void* record, std::vector<StoredSlot>& slots) {
        T& v = At<T>(record);
        AppendSlots(slots, v.x, v.y);
        if constexpr (Size > 2) AppendSlots(slots, v.z);
        if constexpr (Size > 3) AppendSlots(slots, v.w);
    };
}

template <class T>
void Describe(StoredType& type, T**) {
    type.Kind = StoredType::Form::Pointer;
    type.Name = StoredTypeOf<T>().Name;
    type.Element = &StoredTypeOf<T>;
    type.PointAt = [](void* pointer, void* target) { At<T*>(pointer) = static_cast<T*>(target); };
    type.Target = [](const void* pointer) -> StoredSlot {
        T* target = At<T*>(pointer);
        if constexpr (std::is_polymorphic_v<T>) {
            if (target) return {dynamic_cast<void*>(target), &StoredType::WithId(typeid(*target))};
        }
        return {target, &StoredTypeOf<T>()};
    };
}

template <class T>
void Describe(StoredType& type, engine::Ref<T>*) {
    type.Kind = StoredType::Form::Null;
}

/// Makes every type that the program writes or reads anywhere known by name from start-up.
template <class T>
inline const bool Registered = StoredType::Register(&StoredTypeOf<T>);

}  // namespace detail

template <class T>
const StoredType& StoredTypeOf() {
    static const StoredType described = [] {
        static_cast<void>(&detail::Registered<T>);
        StoredType type;
        type.Id = &typeid(T);
        if constexpr (std::is_default_constructible_v<T>) {
            type.Create = []() -> void* { return new T(); };
            type.Destroy = [](void* value) { delete static_cast<T*>(value); };
        }
        detail::Describe(type, static_cast<T*>(nullptr));
        return type;
    }();
    return described;
}

template <class T>
StoredSlot SlotOf(const T& value) {
    return {const_cast<T*>(&value), &StoredTypeOf<T>()};
}

}  // namespace game
