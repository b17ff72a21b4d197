#pragma once

// How a type declares its stored form. These cost nothing until the type is actually written or read.
//
//     struct Dialog {
//         std::string DialogName;
//         std::vector<Replic> Replics;
//         STORED_FIELDS("Game.DialogSystem.Dialog", DialogName, Replics)
//     };
//
// A field may be a bool, a number, a string, any enum, a vector or rotation, a std::vector, an OrderedMap, a Boxed,
// another such record, a plain pointer (shared, cyclic and polymorphic objects; see ObjectArena) or a Ref (always
// stored as null).

/// In the public part of a class: its name in stored texts, then its stored fields in order.
#define STORED_FIELDS(storedName, ...)                            \
    static constexpr const char* StoredName = storedName;         \
    static constexpr const char* StoredFieldNames = #__VA_ARGS__; \
    void VisitStoredFields(auto&& visit) {                        \
        visit(__VA_ARGS__);                                       \
    }

/// The same for a class derived from a stored one; list only its own fields. To be met through a pointer to its base,
/// it must also be named in a call of CorvoSerializier::Register.
#define STORED_SUBCLASS(Base, storedName, ...) \
    using StoredBase = Base;                   \
    STORED_FIELDS(storedName, __VA_ARGS__)

/// After an enum, in its namespace: its name in stored texts. Only an enum that is stored on its own, not as a field,
/// needs one.
#define STORED_ENUM(Enum, storedName)            \
    constexpr const char* StoredEnumName(Enum) { \
        return storedName;                       \
    }

/// After an enum, in its namespace: its members are bits, and a value is stored as the names of those that are set.
#define STORED_AS_FLAGS(Enum)              \
    constexpr bool IsStoredAsFlags(Enum) { \
        return true;                       \
    }
