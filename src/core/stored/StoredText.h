#pragma once

#include "core/stored/StoredType.h"

// The parts of the stored text that its reader and its writer share.

namespace game::stored {

constexpr std::string_view TypeMember = "$type";
constexpr std::string_view ContentMember = "$content";
constexpr std::string_view IdMember = "$id";
constexpr std::string_view RefMember = "$ref";

/// In a string, each of these characters is written as a backslash and the letter at the same place.
constexpr std::string_view EscapedCharacters{"\"\\\a\b\f\n\r\t\0", 9};
constexpr std::string_view EscapeLetters = "\"\\abfnrt0";
constexpr char32_t ReplacementCharacter = 0xFFFD;

bool IsReservedMember(std::string_view name);

/// At most 15 significant digits, in any locale.
std::string RealText(double value);
/// Throws for a value that no member, or set of flags, names.
std::string EnumText(const StoredType& type, int64_t value);

struct Field {
    std::string_view Name;
    StoredSlot Slot;
};
/// A record's own fields, then those of its bases.
std::vector<Field> FieldsOf(StoredSlot record);

/// A parsed text. Nodes are kept flat, so that no depth of nesting can overflow the stack.
class Document {
public:
    struct Node {
        enum class Shape { Null, Value, Array, Object };
        Shape Kind = Shape::Null;
        std::string Name;  ///< of the member that this node is
        Scalar Value;
        std::vector<size_t> Children;
    };

    /// Throws StoredValueError.
    explicit Document(std::string_view text);

    const std::vector<Node>& Nodes() const { return nodes; }
    const Node* Member(const Node& object, std::string_view name) const;
    const std::string* TextMember(const Node& object, std::string_view name) const;

private:
    std::vector<Node> nodes;  ///< the root first
};

}  // namespace game::stored
