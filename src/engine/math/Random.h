#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "engine/math/Math.h"

namespace engine {

/// A repeatable stream of random numbers. Generated content keeps one of its own, with a fixed seed.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 1) : state(seed) {}

    std::uint32_t Bits();
    /// 0 to 1, both included.
    float Value();
    /// `max` is included.
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    bool Chance(float probability) { return probability >= 1 || Value() < probability; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

    template <class Items>
    auto Pick(const Items& items) {
        if (std::empty(items)) throw std::out_of_range("Nothing to pick from");
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t state;
};

/// The game's own stream, seeded at launch: `Random().Range(0, 3)`.
RandomSource& Random();

}  // namespace engine
