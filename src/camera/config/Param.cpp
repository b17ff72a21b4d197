/*
 * Converts a parameter to and from the flat list stored in a document, and blends two parameters.
 * In each list the kind's name comes first and decides how the rest is read. Serialize and
 * Deserialize must agree on the order of the values, and the enum must keep the order of the
 * variant, since Type casts the variant's index. Reading throws on bad input and leaves it to the
 * caller to report the entry and go on.
 */
#include "camera/config/Param.h"

#include "core/math/Interpolation.h"
#include "core/stored/Boxed.h"

namespace game {
namespace {

// Checks the bound first, so a list that is too short gives a readable message instead of a read
// past its end.
template <class T>
T Element(const BoxedList& data, size_t index) {
    if (index >= data.size()) throw std::invalid_argument("it has too few values");
    return data[index].To<T>();
}

float Number(const BoxedList& data, size_t index) {
    const float number = Element<float>(data, index);
    // A NaN or an infinity would otherwise spread through each blend that Interpolate makes with
    // it.
    if (!std::isfinite(number)) throw std::invalid_argument("it is not a finite number");
    return number;
}

SelectionParam ReadSelection(const BoxedList& data) {
    // Element 0 is the kind, 1 the index, and the options start at 2. A list of "Selection", 1,
    // "Simple", "Spherical" therefore selects "Spherical".
    SelectionParam selection{Element<int>(data, 1), {}};
    for (size_t i = 2; i < data.size(); ++i) selection.value.push_back(data[i].To<std::string>());
    // An empty option list is refused here too, as even index 0 isn't below a size of 0.
    if (selection.index < 0 || selection.index >= std::ssize(selection.value)) {
        throw std::invalid_argument("its index names none of its options");
    }
    return selection;
}

}  // namespace

BoxedList Param::Serialize() const {
    const std::string kind = EnumName(Type());
    if (const auto* flag = std::get_if<bool>(&Value)) return {kind, *flag};
    // The value goes before its limits. Deserialize reads elements 1, 2 and 3 in this order, so a
    // change here needs the same change there, and existing documents would be misread.
    if (const auto* range = std::get_if<RangeParam>(&Value)) return {kind, range->value, range->min, range->max};
    if (const auto* vector = std::get_if<Vec3>(&Value)) return {kind, vector->x, vector->y, vector->z};
    if (const auto* vector = std::get_if<Vec2>(&Value)) return {kind, vector->x, vector->y};
    if (const auto* text = std::get_if<std::string>(&Value)) return {kind, *text};

    // The other five kinds have returned by now, so this std::get can't fail on a variant that
    // holds a value.
    const auto& selection = std::get<SelectionParam>(Value);
    BoxedList data{kind, selection.index};
    data.insert(data.end(), selection.value.begin(), selection.value.end());
    return data;
}

Param Param::Deserialize(const BoxedList& data) {
    const auto kindName = Element<std::string>(data, 0);
    if (const auto kind = ParseEnum<ConfigValue>(kindName)) {
        switch (*kind) {
            case ConfigValue::Bool: return {Element<bool>(data, 1)};
            case ConfigValue::Range: return {RangeParam{Number(data, 1), Number(data, 2), Number(data, 3)}};
            case ConfigValue::Vector3: return {Vec3(Number(data, 1), Number(data, 2), Number(data, 3))};
            case ConfigValue::Vector2: return {Vec2(Number(data, 1), Number(data, 2))};
            case ConfigValue::String: return {Element<std::string>(data, 1)};
            case ConfigValue::Selection: return {ReadSelection(data)};
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is no kind of parameter", kindName));
}

// The kind of `p1` picks the branch. For ranges and vectors `p0` must be of the same kind, or
// std::get throws; MergeEntry upholds this by refusing a second kind for a key.
void Param::Interpolate(const Param& p0, const Param& p1, float t) {
    if (const auto* to = std::get_if<RangeParam>(&p1.Value)) {
        const auto& from = std::get<RangeParam>(p0.Value);
        // The limits are blended along with the value, so a blended range has limits between those
        // of its two sources.
        Value = RangeParam{Interpolation::LerpS2(from.value, to->value, t), Interpolation::LerpS2(from.min, to->min, t),
                           Interpolation::LerpS2(from.max, to->max, t)};
    } else if (const auto* point = std::get_if<Vec3>(&p1.Value)) {
        Value = Interpolation::LerpS2(std::get<Vec3>(p0.Value), *point, t);
    } else if (const auto* pair = std::get_if<Vec2>(&p1.Value)) {
        Value = Interpolation::LerpS2(std::get<Vec2>(p0.Value), *pair, t);
    } else {
        // Flags, texts and selections have no halfway value, so `p1` applies even at `t` = 0.
        Value = p1.Value;
    }
}

}  // namespace game
