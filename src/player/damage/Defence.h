#pragma once

#include <vector>

#include "player/damage/DamageType.h"

namespace game {

struct DefencePrimitive {
    game::DamageType DamageType = game::DamageType::Instant;
    float DefenceMultiplier = 0;  ///< the share of the damage removed: 0 none, 1 all
};

/// Damage reduction by damage type.
struct Defence {
    std::vector<DefencePrimitive> defencePrimitives;  ///< may name a type twice: the last is read, the first written
    float MinLimit = 0;                               ///< every value written is clamped to these
    float MaxLimit = 1;

    /// 0 for a type without an entry.
    float GetValue(DamageType type) const;
    void SetValue(DamageType type, float defValue);

    /// Takes the other's limits and values; types that it does not name keep theirs.
    void Set(const Defence& additionalDefence);
    /// Adds the other's limits as well as its values.
    void Add(const Defence& additionalDefence);
    /// Leaves the limits as they are.
    void Sub(const Defence& additionalDefence);
};

Defence operator+(const Defence& a, const Defence& b);
Defence operator-(const Defence& a, const Defence& b);
Defence operator*(const Defence& a, float factor);

}  // namespace game
