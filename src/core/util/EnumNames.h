#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The names of any `enum class`, with nothing to declare: the compiler spells them out in a function's signature.
// Members are found from -16 to 254 and at the higher powers of two.

namespace game {

struct EnumTable {
    struct Member {
        std::string Name;
        int64_t Value;
    };
    std::string TypeName;         ///< qualified with "."
    std::vector<Member> Members;  ///< by rising value

    /// `signature` lists the enumerators with these `values` in braces.
    EnumTable(std::string_view signature, std::initializer_list<int64_t> values);
    const Member* Find(int64_t value) const;
    const Member* Find(std::string_view name) const;
    /// The member's name, or the number where there is no such member.
    std::string NameOf(int64_t value) const;
};

namespace detail {

constexpr int LowestEnumProbe = -16;
constexpr int ConsecutiveEnumProbes = 255 - LowestEnumProbe;
constexpr int EnumProbes = ConsecutiveEnumProbes + 23;
constexpr int EnumProbe(int i) {
    return i < ConsecutiveEnumProbes ? LowestEnumProbe + i : 256 << (i - ConsecutiveEnumProbes);
}

/// Counts the function's own bracket, and one for each value that has no name.
constexpr size_t CountBrackets(const char* signature) {
    size_t count = 0;
    for (; *signature; ++signature) count += *signature == '(';
    return count;
}

template <auto... Values>
EnumTable SpellOut() {
    static_assert(CountBrackets(__PRETTY_FUNCTION__) <= sizeof...(Values),
                  "Include the enum's definition to use its names");
    return EnumTable(__PRETTY_FUNCTION__, {static_cast<int64_t>(Values)...});
}

template <class E, int... I>
EnumTable Probe(std::integer_sequence<int, I...>) {
    return SpellOut<static_cast<E>(EnumProbe(I))...>();
}

}  // namespace detail

template <class E>
requires std::is_enum_v<E>
const EnumTable& EnumTableOf() {
    static const EnumTable table = detail::Probe<E>(std::make_integer_sequence<int, detail::EnumProbes>());
    return table;
}

template <class E>
std::string EnumName(E value) {
    return EnumTableOf<E>().NameOf(static_cast<int64_t>(value));
}

/// Case-sensitive.
template <class E>
std::optional<E> ParseEnum(std::string_view name) {
    const EnumTable::Member* member = EnumTableOf<E>().Find(name);
    return member ? std::optional(static_cast<E>(member->Value)) : std::nullopt;
}

/// Every member, by rising value.
template <class E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const EnumTable::Member& member : EnumTableOf<E>().Members) values.push_back(static_cast<E>(member.Value));
    return values;
}

}  // namespace game
