#pragma once

#include "core/stored/Boxed.h"

namespace game {

/// The text of stored values: compact JSON in which "$type" names a value's type, "$content" wraps a value that is
/// not an object, and "$id" and "$ref" keep shared objects shared. StoredFields.h tells how a type takes part.
class CorvoSerializier {
public:
    /// What JSONSerialize gives for a value that cannot be written.
    static constexpr std::string_view FailureText = "No---";

    template <class T>
    static std::string JSONSerialize(const T& value) {
        return Write(SlotOf(value));
    }

    /// The value of whatever type the text names; nothing when it names no known type.
    /// Every form of JSONDeserialize throws StoredValueError for a text that does not parse.
    static Boxed JSONDeserialize(std::string_view text);

    /// What the text leaves out, or holds in the wrong form, keeps its default.
    template <class T>
    static T JSONDeserialize(std::string_view text) {
        T value{};
        Read(text, SlotOf(value), nullptr);
        return value;
    }

    /// For values with pointers in them: the objects pointed at are made in `owner`.
    template <class T>
    static T JSONDeserialize(std::string_view text, ObjectArena& owner) {
        T value{};
        Read(text, SlotOf(value), &owner);
        return value;
    }

    /// Names the subclasses that are only ever met through a pointer to their base. Mentioning them is enough.
    template <class... Subclass>
    static void Register() {
        (StoredTypeOf<Subclass>(), ...);
    }

private:
    static std::string Write(StoredSlot value);
    static void Read(std::string_view text, StoredSlot target, ObjectArena* owner);
};

}  // namespace game
