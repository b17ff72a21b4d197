/*
 * Describes C++ types at run time and converts scalar values between them. Start-up code only
 * queues type getters; a lookup by name or by type id first runs the queued getters and indexes
 * what they return. ConvertScalar picks a parser or a cast by the target's kind, then lets the
 * target's own Set refuse numbers that do not fit. Boxed values go through the same path, after
 * enums and floats bound for a string have been given their text form.
 */
#include "core/stored/StoredType.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <typeindex>

#include "core/stored/Boxed.h"
#include "core/stored/StoredText.h"

namespace game {

namespace {

using Form = StoredType::Form;

struct Registry {
    /// The kinds that any text may hold, whether or not the program names them itself.
    std::vector<StoredTypeGetter> Pending{&StoredTypeOf<bool>,      &StoredTypeOf<int32_t>, &StoredTypeOf<int64_t>,
                                          &StoredTypeOf<float>,     &StoredTypeOf<double>,  &StoredTypeOf<std::string>,
                                          &StoredTypeOf<BoxedList>, &StoredTypeOf<BoxedMap>};
    // The keys are views of the Name inside each description. They stay valid because StoredTypeOf
    // keeps its descriptions in function statics.
    std::map<std::string_view, const StoredType*> ByName;
    std::map<std::type_index, const StoredType*> ById;

    static Registry& Get() {
        // Built on first use, so registrations from the static initializers of other source files
        // work in whatever order these run.
        static Registry registry;
        return registry;
    }

    /// Types register during start-up, when it is too early to describe them.
    static Registry& Indexed() {
        Registry& registry = Get();
        // Taking the queue out first leaves it empty, so a getter is run once per registration and
        // a later lookup handles only types added since.
        for (const StoredTypeGetter getter : std::exchange(registry.Pending, {})) {
            const StoredType& type = getter();
            // The first entry wins. The kinds listed in Pending also register themselves through
            // StoredTypeOf, and their repeats have no effect.
            registry.ById.emplace(*type.Id, &type);
            // Relies on the order of Form. A pointer has the same Name as its target and would
            // compete with it for the entry; boxes and undescribed types are left out too.
            if (type.Kind < Form::Pointer) registry.ByName.emplace(type.Name, &type);
        }
        return registry;
    }
};

// The result is a view into the argument; blank text gives an empty view.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// The number must fill the whole trimmed text: "12x" stops at the x and gives nothing, as does
// "3.5" for an integer.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trimmed(text);
    // from_chars accepts a minus sign but no plus sign.
    if (text.starts_with('+')) text.remove_prefix(1);
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

// Only text can fail here, so callers that have ruled text out dereference the result unchecked.
std::optional<double> ToReal(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber<double>(*text);
    if (const auto* integer = std::get_if<int64_t>(&value)) return static_cast<double>(*integer);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? 1.0 : 0.0;
    return std::get<double>(value);
}

std::optional<int64_t> ToInteger(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return ParseNumber<int64_t>(*text);
    if (const auto* integer = std::get_if<int64_t>(&value)) return *integer;
    // In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = std::nearbyint(*ToReal(value));
    // NaN and magnitudes from 2^63 up fail this comparison, which keeps them away from a cast with
    // undefined behaviour.
    return std::abs(rounded) < 0x1p63 ? std::optional(static_cast<int64_t>(rounded)) : std::nullopt;
}

std::optional<bool> ToBool(const Scalar& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return *ToReal(value) != 0;
    const auto is = [word = Trimmed(*text)](std::string_view lowerCase) {
        // Setting the 0x20 bit lowers an ASCII capital: 'T' is 0x54 and becomes 0x74, 't'.
        return std::ranges::equal(word, lowerCase, [](char letter, char lower) { return (letter | ' ') == lower; });
    };
    return is("true") || is("false") ? std::optional(is("true")) : std::nullopt;
}

std::string ToText(const Scalar& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* integer = std::get_if<int64_t>(&value)) return std::to_string(*integer);
    if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "True" : "False";
    return stored::RealText(std::get<double>(value));
}

// A number is taken without checking that a member has it. Text is a comma-separated list of
// case-sensitive names, more than one only for flags: with A = 1 and C = 4, "A, C" gives 5. One
// unknown name fails the whole list, and empty text gives 0 for flags but nothing for other enums.
std::optional<int64_t> ToEnum(const Scalar& value, const StoredType& type) {
    const auto* text = std::get_if<std::string>(&value);
    if (!text) return ToInteger(value);
    const std::vector<std::string> names = detail::SplitFieldNames(*text);
    if (!type.IsFlags && names.size() != 1) return std::nullopt;
    int64_t bits = 0;
    for (const std::string& name : names) {
        const EnumTable::Member* member = type.Members->Find(name);
        if (!member) return std::nullopt;
        bits |= member->Value;
    }
    return bits;
}

}  // namespace

const StoredType* StoredType::Named(std::string_view name) {
    const auto& types = Registry::Indexed().ByName;
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

const StoredType& StoredType::WithId(const std::type_info& id) {
    const auto& types = Registry::Indexed().ById;
    const auto found = types.find(id);
    if (found == types.end())
        throw StoredValueError(fmt::format("The type {} is not registered for storing", id.name()));
    return *found->second;
}

// Only queues the getter. The result lets the initializer of a variable make the call.
bool StoredType::Register(StoredTypeGetter type) {
    Registry::Get().Pending.push_back(type);
    return true;
}

bool ConvertScalar(const Scalar& value, StoredSlot to) {
    // Each converter must yield the alternative that the target's Set reads, or std::get throws.
    // Set then checks the width: 300 for a one-byte unsigned integer comes back as 44 and is
    // refused.
    const auto set = [&](const auto& converted) { return converted && to.Type->Set(to.Address, *converted); };
    switch (to.Type->Kind) {
        case Form::Bool: return set(ToBool(value));
        case Form::Integer: return set(ToInteger(value));
        case Form::Single:
        case Form::Double: return set(ToReal(value));
        case Form::String: return to.Type->Set(to.Address, ToText(value));
        case Form::Enum: return set(ToEnum(value, *to.Type));
        default: return false;
    }
}

// The type must have a Create, which StoredTypeOf sets only for default-constructible types.
// Destroy goes along as the deleter, since a void pointer cannot delete the object by itself.
Boxed Boxed::DefaultOf(const StoredType& type) {
    Boxed box;
    box.type = &type;
    box.value = std::shared_ptr<void>(type.Create(), type.Destroy);
    return box;
}

void Boxed::ConvertInto(StoredSlot target) const {
    if (IsScalar()) {
        Scalar scalar = type->Get(value.get());
        if (target.Type->Kind == Form::String) {
            // Get gives an enum's number, while its string form is the member's name.
            if (type->Kind == Form::Enum) scalar = type->Members->NameOf(std::get<int64_t>(scalar));
            // A float arrives widened to double, where 0.1f is 0.10000000149. Seven significant
            // digits bring back "0.1".
            if (type->Kind == Form::Single) scalar = fmt::format("{:.7G}", std::get<double>(scalar));
        }
        if (ConvertScalar(scalar, target)) return;
    }
    // Reached both by values that are not scalars and by scalars that the target refused.
    throw StoredValueError(fmt::format("Cannot convert {} to {}", type ? type->Name : "null", target.Type->Name));
}

namespace detail {

// Serves both field lists and enum text. "a, b" gives "a" and "b"; a comma at the end adds no
// empty name, but two in a row do.
std::vector<std::string> SplitFieldNames(std::string_view list) {
    std::vector<std::string> names;
    while (!list.empty()) {
        const size_t comma = list.find(',');
        names.emplace_back(Trimmed(list.substr(0, comma)));
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return names;
}

// Single bytes break the pattern of the wider names: four unsigned bytes give "System.UInt32".
std::string IntegerTypeName(size_t bytes, bool isSigned) {
    if (bytes == 1) return isSigned ? "System.SByte" : "System.Byte";
    return fmt::format("System.{}Int{}", isSigned ? "" : "U", bytes * 8);
}

std::string MapTypeName(const StoredType& key, const StoredType& value) {
    return fmt::format("System.Collections.Generic.Dictionary`2[[{}],[{}]]", key.Name, value.Name);
}

void Describe(StoredType& type, bool*) {
    DescribeScalar<bool, bool>(type, Form::Bool, "System.Boolean");
}

// Scalar has no float alternative, so the value travels as a double and Set narrows it again.
void Describe(StoredType& type, float*) {
    DescribeScalar<float, double>(type, Form::Single, "System.Single");
}

void Describe(StoredType& type, double*) {
    DescribeScalar<double, double>(type, Form::Double, "System.Double");
}

void Describe(StoredType& type, std::string*) {
    DescribeScalar<std::string, std::string>(type, Form::String, "System.String");
}

// Get and Set stay null, so a box is not a scalar and ConvertScalar refuses it as a target.
void Describe(StoredType& type, Boxed*) {
    type.Kind = Form::Box;
    type.Name = "System.Object";
}

}  // namespace detail

}  // namespace game
