#pragma once

#include "core/Game.h"

#include <array>
#include <vector>

namespace game::content {

/// North is +z and east is +x.
enum class Compass { North, East, South, West };
inline constexpr std::array AllSides{Compass::North, Compass::East, Compass::South, Compass::West};

/// The side so many quarter turns clockwise.
constexpr Compass Turned(Compass side, int quarters) {
    return Compass((int(side) + quarters + 4) % 4);
}
constexpr float HeadingOf(Compass side) {
    return 90.0f * float(side);
}
/// A point of the plan is (x, z).
inline Vec2 Towards(Compass side) {
    return std::array{Vec2(0, 1), Vec2(1, 0), Vec2(0, -1), Vec2(-1, 0)}[size_t(side)];
}
inline Vec3 Raised(Vec2 point, float height) {
    return {point.x, height, point.y};
}
inline Vec2 OnPlan(Vec3 position) {
    return {position.x, position.z};
}

/// A rectangle on the plan.
struct Plot {
    Vec2 Min{0};
    Vec2 Max{0};

    static Plot Around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }
    static Plot Between(Vec2 a, Vec2 b) { return {glm::min(a, b), glm::max(a, b)}; }

    Vec2 Centre() const { return (Min + Max) / 2.0f; }
    Vec2 Size() const { return Max - Min; }
    /// The point at these shares of the width and the depth.
    Vec2 At(float east, float north) const { return Min + Size() * Vec2(east, north); }
    Plot Inset(float metres) const { return {Min + metres, Max - metres}; }
    bool Contains(Vec2 point) const {
        return point.x >= Min.x && point.x <= Max.x && point.y >= Min.y && point.y <= Max.y;
    }
    bool Overlaps(const Plot& other) const {
        return Min.x < other.Max.x && other.Min.x < Max.x && Min.y < other.Max.y && other.Min.y < Max.y;
    }

    Vec2 Middle(Compass side) const { return Centre() + Towards(side) * Size() / 2.0f; }
    float Length(Compass side) const { return int(side) % 2 == 0 ? Size().x : Size().y; }
    /// Where `side` begins when one walks round clockwise.
    Vec2 Corner(Compass side) const { return Middle(side) + Towards(Turned(side, -1)) * Length(side) / 2.0f; }
    /// The band of this depth just inside a side.
    Plot Strip(Compass side, float depth) const {
        return Between(Corner(side), Corner(Turned(side, 1)) - Towards(side) * depth);
    }
    /// What is left when that band is taken away.
    Plot Trimmed(Compass side, float depth) const { return Strip(Turned(side, 2), Length(Turned(side, 1)) - depth); }
    /// Rectangles that cover this one except for the hole.
    std::vector<Plot> Without(const Plot& hole) const {
        if (!Overlaps(hole)) return {*this};
        const Plot cut{glm::max(Min, hole.Min), glm::min(Max, hole.Max)};
        std::vector<Plot> rest{{Min, {Max.x, cut.Min.y}},
                               {{Min.x, cut.Max.y}, Max},
                               {{Min.x, cut.Min.y}, {cut.Min.x, cut.Max.y}},
                               {{cut.Max.x, cut.Min.y}, {Max.x, cut.Max.y}}};
        std::erase_if(rest, [](const Plot& piece) { return piece.Size().x <= 0 || piece.Size().y <= 0; });
        return rest;
    }
};

}  // namespace game::content
