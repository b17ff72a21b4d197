/*
 * Parses stored text into a flat list of nodes and holds the conversions that both directions rely
 * on. Parser appends a node for each value and keeps the indices of unfinished containers on its
 * own stack; a container lists its children by index, so nesting uses no call stack. Document runs
 * the parser once and afterwards only answers lookups by member name. Syntax errors and enum
 * values without a name are reported by throwing StoredValueError.
 */
#include "core/stored/StoredText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace game::stored {

namespace {

using Node = Document::Node;

// The lead byte carries the top bits and each following byte six more: 0x20AC has two following
// bytes and becomes E2 82 AC.
void AppendUtf8(std::string& text, char32_t code) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned char LeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
    text += static_cast<char>(LeadMarks[following] | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
}

// Invariant: `at` never exceeds the length of the text, as substr would throw beyond it. Searches
// that find nothing are therefore clamped to the end.
class Parser {
public:
    Parser(std::string_view source, std::vector<Node>& result) : text(source), nodes(result) {}

    void Run() {
        ReadValue({});
        while (!open.empty()) ContinueContainer();
        SkipBlanks();
        // Anything but blanks and comments after the root value is an error.
        if (at < text.size()) Fail("the end of the text");
    }

private:
    [[noreturn]] void Fail(std::string_view expected) const {
        throw StoredValueError(fmt::format("Stored text: expected {} at character {}", expected, at));
    }

    // Moves on only if the token stands exactly here; blanks are the caller's concern, because
    // inside a string they count.
    bool Take(std::string_view token) {
        if (!text.substr(at).starts_with(token)) return false;
        at += token.size();
        return true;
    }

    void Expect(std::string_view token) {
        SkipBlanks();
        if (!Take(token)) Fail(token);
    }

    void SkipBlanks() {
        while (true) {
            at = std::min(text.find_first_not_of(" \t\r\n", at), text.size());
            if (Take("//")) {
                at = std::min(text.find('\n', at), text.size());
            } else if (Take("/*")) {
                at = std::min(text.find("*/", at), text.size());
                if (!Take("*/")) Fail("the end of a comment");
            } else {
                return;
            }
        }
    }

    /// Reads the next entry of the innermost open array or object, or its end.
    void ContinueContainer() {
        // An index rather than a reference, since ReadValue adds to `nodes` and may move them.
        const size_t container = open.back();
        const bool isObject = nodes[container].Kind == Node::Shape::Object;
        SkipBlanks();
        if (Take(isObject ? "}" : "]")) {
            open.pop_back();
            return;
        }
        // The end was checked first, so a comma must be followed by another entry and a trailing
        // one fails.
        if (!nodes[container].Children.empty()) Expect(",");
        std::string name;
        if (isObject) {
            Expect("\"");
            name = ReadRestOfString();
            Expect(":");
        }
        // Noted just before ReadValue appends the node, so the current size is its index. In
        // [[1],2] the root's children are 1 and 3, node 2 being the inner 1.
        nodes[container].Children.push_back(nodes.size());
        ReadValue(std::move(name));
    }

    void ReadValue(std::string name) {
        Node& node = nodes.emplace_back();
        node.Name = std::move(name);
        SkipBlanks();
        if (const bool isObject = Take("{"); isObject || Take("[")) {
            node.Kind = isObject ? Node::Shape::Object : Node::Shape::Array;
            // Only opened here; its entries are read by later rounds of the loop in Run.
            open.push_back(nodes.size() - 1);
        } else if (!Take("null")) {
            node.Kind = Node::Shape::Value;
            node.Value = ReadScalar();
        }
    }

    Scalar ReadScalar() {
        if (Take("\"")) return ReadRestOfString();
        if (Take("true")) return true;
        if (Take("false")) return false;
        if (Take("NaN")) return std::numeric_limits<double>::quiet_NaN();
        if (Take("Infinity")) return std::numeric_limits<double>::infinity();
        if (Take("-Infinity")) return -std::numeric_limits<double>::infinity();

        const std::string_view digits = text.substr(at, text.find_first_not_of("0123456789+-.eE", at) - at);
        // Without a point or exponent the number must fit an int64_t; a larger one fails instead
        // of becoming a double.
        if (digits.find_first_of(".eE") == std::string_view::npos) return ReadNumber<int64_t>(digits);
        // A failed attempt leaves `at` in place, so the same digits can be read again in the wider
        // type.
        if (double real = 0; TryReadNumber(digits, real)) return real;
        // Read wide: the largest double, cut to 15 digits, is just out of range.
        constexpr long double Largest = std::numeric_limits<double>::max();
        return static_cast<double>(std::clamp(ReadNumber<long double>(digits), -Largest, Largest));
    }

    template <class Number, class... Base>
    bool TryReadNumber(std::string_view digits, Number& number, Base... base) {
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number, base...);
        // The number has to use up all the digits: "1.2.3" stops at the second point and is
        // refused.
        if (error != std::errc() || end != digits.data() + digits.size()) return false;
        at += digits.size();
        return true;
    }

    template <class Number>
    Number ReadNumber(std::string_view digits) {
        Number number{};
        if (!TryReadNumber(digits, number)) Fail("a value");
        return number;
    }

    // Expects the opening quote to be taken already. An escaped quote cannot end the string, as
    // the backslash is consumed together with what follows it.
    std::string ReadRestOfString() {
        std::string result;
        while (!Take("\"")) {
            if (at == text.size()) Fail("the end of a string");
            if (Take("\\u")) {
                AppendUtf8(result, ReadCodePoint());
            } else {
                result += Take("\\") ? ReadEscapedLetter() : text[at++];
            }
        }
        return result;
    }

    char ReadEscapedLetter() {
        // The same position in both tables links letter and character: n is at 5 in one, the line
        // feed at 5 in the other. The slash is accepted separately because Quoted never escapes
        // it.
        const size_t escape = at < text.size() ? EscapeLetters.find(text[at]) : std::string_view::npos;
        if (escape != std::string_view::npos) {
            ++at;
            return EscapedCharacters[escape];
        }
        if (!Take("/")) Fail("an escape");
        return '/';
    }

    char32_t ReadCodeUnit() {
        uint16_t unit = 0;
        if (text.size() - at < 4 || !TryReadNumber(text.substr(at, 4), unit, 16)) Fail("four hexadecimal digits");
        return unit;
    }

    char32_t ReadCodePoint() {
        const char32_t unit = ReadCodeUnit();
        if (unit < 0xD800 || unit > 0xDFFF) return unit;
        const size_t afterFirst = at;
        if (unit < 0xDC00 && Take("\\u")) {
            const char32_t low = ReadCodeUnit();
            // Joins the halves of a pair: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
            if (low >= 0xDC00 && low <= 0xDFFF) return 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
        }
        at = afterFirst;
        return ReplacementCharacter;
    }

    std::string_view text;
    size_t at = 0;
    std::vector<Node>& nodes;
    std::vector<size_t> open;
};

}  // namespace

// The writer refuses these names and the reader skips them among map entries, so both must go by
// this one list.
bool IsReservedMember(std::string_view name) {
    return name == TypeMember || name == ContentMember || name == IdMember || name == RefMember || name == "$version";
}

std::string RealText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero loses its sign here. Fifteen digits hide rounding noise, so 0.1 + 0.2 is
    // written as 0.3.
    return value == 0 ? "0" : fmt::format("{:.15G}", value);
}

std::string EnumText(const StoredType& type, int64_t value) {
    std::string names;
    int64_t named = 0;
    for (const EnumTable::Member& member : type.Members->Members) {
        // A flag counts when all its bits are set, a zero member only when the value is 0. With A
        // = 1, B = 2 and AB = 3, the value 3 gives "A,B,AB".
        if (type.IsFlags && member.Value != 0 ? (value & member.Value) != member.Value : value != member.Value)
            continue;
        names += names.empty() ? member.Name : "," + member.Name;
        named |= member.Value;
    }
    // Bits left unnamed fail, as 5 does with only A = 1 and B = 2. The second test is for a plain
    // enum whose 0 has no member; for flags, 0 may be an empty text.
    if (named != value || (names.empty() && !type.IsFlags)) {
        throw StoredValueError(fmt::format("{} has no member with the value {}", type.Name, value));
    }
    return names;
}

std::vector<Field> FieldsOf(StoredSlot record) {
    std::vector<Field> fields;
    std::vector<StoredSlot> slots;
    while (true) {
        slots.clear();
        record.Type->Children(record.Address, slots);
        // Names and slots are matched by position, so Children must report the fields in the order
        // of FieldNames.
        for (size_t i = 0; i < slots.size(); ++i) fields.push_back({record.Type->FieldNames[i], slots[i]});
        if (!record.Type->Base) return fields;
        record = {record.Type->ToBase(record.Address), &record.Type->Base()};
    }
}

Document::Document(std::string_view text) {
    Parser(text, nodes).Run();
}

const Node* Document::Member(const Node& object, std::string_view name) const {
    if (object.Kind != Node::Shape::Object) return nullptr;
    for (const size_t child : object.Children) {
        // The first of several members with the same name wins.
        if (nodes[child].Name == name) return &nodes[child];
    }
    return nullptr;
}

const std::string* Document::TextMember(const Node& object, std::string_view name) const {
    const Node* member = Member(object, name);
    // A member that holds something other than a string counts as absent, so an "$id" given as a
    // number is ignored.
    return member ? std::get_if<std::string>(&member->Value) : nullptr;
}

}  // namespace game::stored
