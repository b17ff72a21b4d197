/*
 * Recovers enum member names by cutting up a function signature in which the compiler has spelled
 * out the probed values. The constructor walks the values and their spellings in step, and the
 * lookups then search the resulting table.
 */
#include "core/util/EnumNames.h"

#include <algorithm>

namespace game {

namespace {

std::string Dotted(std::string_view qualifiedName) {
    std::string name(qualifiedName);
    for (size_t at; (at = name.find("::")) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

}  // namespace

EnumTable::EnumTable(std::string_view signature, std::initializer_list<int64_t> values) {
    // "... = {(game::Side)-1, game::Side::Left, ...}]": a value without a name is shown as a cast.
    size_t at = signature.find(" = ") + 4;
    for (const int64_t value : values) {
        // The last value has no comma after it and ends before the closing "}]".
        const size_t end = std::min(signature.find(", ", at), signature.size() - 2);
        const std::string_view spelled = signature.substr(at, end - at);
        at = end + 2;
        const size_t scope = spelled.rfind("::");
        // Narrow enums wrap the probes: with an unsigned byte, -16 becomes 240, which is probed
        // again later. The check for a known value drops the repeat.
        if (scope == std::string_view::npos || spelled.find(')', scope) != std::string_view::npos || Find(value))
            continue;
        TypeName = Dotted(spelled.substr(0, scope));
        Members.push_back({std::string(spelled.substr(scope + 2)), value});
    }
    // Wrapped probes can also come out of order.
    std::ranges::sort(Members, {}, &Member::Value);
}

const EnumTable::Member* EnumTable::Find(int64_t value) const {
    const auto found = std::ranges::find(Members, value, &Member::Value);
    return found == Members.end() ? nullptr : &*found;
}

const EnumTable::Member* EnumTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(Members, name, &Member::Name);
    return found == Members.end() ? nullptr : &*found;
}

std::string EnumTable::NameOf(int64_t value) const {
    const Member* member = Find(value);
    return member ? member->Name : std::to_string(value);
}

}  // namespace game
