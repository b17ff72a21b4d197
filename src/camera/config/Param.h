#pragma once

#include <variant>

#include "core/Game.h"

namespace game {

class Boxed;

/// The kinds of parameter. Their names are written into the documents.
enum class ConfigValue { Bool, Range, Vector3, Vector2, String, Selection };

struct RangeParam {
    float value = 0;
    float min = 0;  ///< the limits are the editor's: they never clamp the value
    float max = 0;
};

struct SelectionParam {
    int index = 0;
    std::vector<std::string> value;  ///< the options
};

/// One value of a camera configuration.
struct Param {
    /// In the order of `ConfigValue`.
    std::variant<bool, RangeParam, Vec3, Vec2, std::string, SelectionParam> Value;

    ConfigValue Type() const { return static_cast<ConfigValue>(Value.index()); }

    /// The kind's name, then the values.
    std::vector<Boxed> Serialize() const;
    /// Throws, saying why, if the list is not one that `Serialize` could have made.
    static Param Deserialize(const std::vector<Boxed>& data);

    /// Numbers and vectors ease from `p0` to `p1`; the other kinds take `p1` at once.
    void Interpolate(const Param& p0, const Param& p1, float t);
};

}  // namespace game
