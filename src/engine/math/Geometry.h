/*
 * Holds small value types for space queries: a ray, a rectangle, a box and a set of layers as
 * bits. Both shapes are pairs of corners, and a Bounds grows from its empty start as Include
 * widens it. Rect leaves out its far edges, while Bounds counts all its faces as inside.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/math/Math.h"

namespace engine {

struct Ray {
    Vec3 Origin;
    Vec3 Direction;  ///< of length 1, or zero

    Ray() = default;
    // Normalizing here makes the distance given to At a true length; a zero direction stays zero,
    // and At then stays at Origin.
    Ray(Vec3 origin, Vec3 direction) : Origin(origin), Direction(Normalized(direction)) {}
    Vec3 At(float distance) const { return Origin + Direction * distance; }
};

struct Rect {
    Vec2 Min;
    Vec2 Max;

    static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }
    Vec2 Size() const { return Max - Min; }
    Vec2 Center() const { return (Min + Max) / 2.f; }
    Rect Grown(float margin) const { return {Min - margin, Max + margin}; }
    bool Contains(Vec2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    bool Overlaps(const Rect& r) const {
        return r.Max.x > Min.x && r.Min.x < Max.x && r.Max.y > Min.y && r.Min.y < Max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty.
struct Bounds {
    // The first Include replaces both infinities, since any finite point is below the one and
    // above the other.
    Vec3 Min{Infinity};
    Vec3 Max{-Infinity};

    static Bounds Around(Vec3 center, Vec3 size) { return {center - size / 2.f, center + size / 2.f}; }
    bool IsEmpty() const { return Min.x > Max.x; }
    Vec3 Size() const { return Max - Min; }
    // An empty box has no centre: infinity plus minus infinity is NaN.
    Vec3 Center() const { return (Min + Max) / 2.f; }
    Vec3 Extents() const { return Size() / 2.f; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, Min, Max); }
    bool Contains(Vec3 point) const { return Overlaps({point, point}); }
    bool Overlaps(const Bounds& b) const {
        return b.Max.x >= Min.x && b.Min.x <= Max.x && b.Max.y >= Min.y && b.Min.y <= Max.y && b.Max.z >= Min.z &&
               b.Min.z <= Max.z;
    }
    void Include(Vec3 point) { Include(Bounds{point, point}); }
    void Include(const Bounds& other) {
        Min = glm::min(Min, other.Min);
        Max = glm::max(Max, other.Max);
    }
};

/// A set of the 32 layers, one bit each.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

constexpr LayerMask MaskOf(std::initializer_list<int> layers) {
    LayerMask mask = 0;
    // Each layer must be 0 to 31, or the shift is undefined; {0, 3} gives 1 | 8 = 9.
    for (const int layer : layers) mask |= LayerMask{1} << layer;
    return mask;
}

constexpr bool HasLayer(LayerMask mask, int layer) {
    return (mask >> layer & 1) != 0;
}

}  // namespace engine
