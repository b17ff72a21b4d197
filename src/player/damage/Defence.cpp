/*
 * Keeps, for each damage type, the share of damage to be taken off, and combines such tables.
 * Every change of a value goes through `SetValue`, which clamps to the limits of the table being
 * written, so limits must be in place before values. The operators work on a tidied copy of the
 * left operand and leave both operands as they were.
 */
#include "player/damage/Defence.h"

#include <algorithm>

#include "engine/math/Math.h"

namespace game {
namespace {

// Writing into an empty table merges repeated types and clamps the values: Bullet 0.2 followed by
// Bullet 0.5 becomes a single entry of 0.5.
Defence Normalised(const Defence& source) {
    Defence result;
    result.Set(source);
    return result;
}

}  // namespace

float Defence::GetValue(DamageType type) const {
    float value = 0;
    for (const DefencePrimitive& entry : defencePrimitives) {
        if (entry.DamageType == type) value = entry.DefenceMultiplier;
    }
    return value;
}

void Defence::SetValue(DamageType type, float defValue) {
    const float value = engine::Clamp(defValue, MinLimit, MaxLimit);
    const auto first = std::ranges::find(defencePrimitives, type, &DefencePrimitive::DamageType);
    if (first != defencePrimitives.end()) {
        first->DefenceMultiplier = value;
    } else {
        defencePrimitives.push_back({type, value});
    }
}

void Defence::Set(const Defence& additionalDefence) {
    MinLimit = additionalDefence.MinLimit;
    MaxLimit = additionalDefence.MaxLimit;
    for (const auto [type, multiplier] : additionalDefence.defencePrimitives) SetValue(type, multiplier);
}

void Defence::Add(const Defence& additionalDefence) {
    // The limits grow first, so sums are clamped to the new ones: two default tables give a
    // maximum of 2, and 0.8 + 0.7 stays 1.5.
    MinLimit += additionalDefence.MinLimit;
    MaxLimit += additionalDefence.MaxLimit;
    for (const auto [type, multiplier] : additionalDefence.defencePrimitives)
        SetValue(type, GetValue(type) + multiplier);
}

void Defence::Sub(const Defence& additionalDefence) {
    // Clamping can swallow part of a subtraction: 0.2 - 0.5 gives 0 under the default limits, and
    // adding 0.5 again gives 0.5.
    for (const auto [type, multiplier] : additionalDefence.defencePrimitives)
        SetValue(type, GetValue(type) - multiplier);
}

Defence operator+(const Defence& a, const Defence& b) {
    Defence sum = Normalised(a);
    sum.Add(b);
    return sum;
}

Defence operator-(const Defence& a, const Defence& b) {
    Defence difference = Normalised(a);
    difference.Sub(b);
    return difference;
}

Defence operator*(const Defence& a, float factor) {
    Defence product = Normalised(a);
    // Each type visited already has an entry, so `SetValue` overwrites it and never grows the
    // vector during the loop.
    for (const auto [type, multiplier] : product.defencePrimitives) product.SetValue(type, multiplier * factor);
    return product;
}

}  // namespace game
