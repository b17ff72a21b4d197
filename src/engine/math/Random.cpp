/*
 * Every number here comes from Bits, which moves the state on by one step, so a seed and an order
 * of calls repeat the same values.
 */
#include "engine/math/Random.h"

#include "engine/base/PerRun.h"

namespace engine {

std::uint32_t RandomSource::Bits() {
    // SplitMix64
    std::uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

float RandomSource::Value() {
    constexpr float Largest24Bits = 0xffffff;
    // 24 bits fit a float exactly, so the largest gives exactly 1.
    return static_cast<float>(Bits() >> 8) / Largest24Bits;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales the bits to 0..count - 1: 0x80000000 with a count of 6 gives 3.
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() * count >> 32));
}

Vec2 RandomSource::InsideUnitCircle() {
    while (true) {
        const Vec2 point{Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomSource::InsideUnitSphere() {
    while (true) {
        const Vec3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (LengthSquared(point) <= 1) return point;
    }
}

Vec3 RandomSource::OnUnitSphere() {
    const float height = Range(-1.f, 1.f);
    // An even height gives even cover of the sphere, since bands of equal height have equal area.
    return DirectionOfHeading(Range(0.f, 360.f)) * std::sqrt(1 - height * height) + Axis::Up * height;
}

RandomSource& Random() {
    static PerRun<RandomSource> source;
    return *source;
}

}  // namespace engine
