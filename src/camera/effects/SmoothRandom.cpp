/*
 * Produces a smoothly changing vector by moving through two-dimensional noise as time passes.
 * Perlin supplies one layer from random tables, FractalNoise sums layers of rising frequency, and
 * GetVector3 samples three separate rows at the same moment so that the components differ.
 */
#include "camera/effects/SmoothRandom.h"

#include <numeric>

namespace game {
namespace {

/// Classic gradient noise in two dimensions, different in every run.
class Perlin {
public:
    Perlin() {
        RandomSource random(Random().Bits());
        for (Vec2& gradient : gradients) gradient = Normalized(Vec2{random.Range(-1.f, 1.f), random.Range(-1.f, 1.f)});
        std::iota(permutation.begin(), permutation.end(), 0);
        for (int i = Size - 1; i > 0; --i) std::swap(permutation[i], permutation[random.Range(0, Size)]);
    }

    float Noise(Vec2 point) const {
        const int x = FloorToInt(point.x);
        const int y = FloorToInt(point.y);
        const Vec2 inCell = glm::fract(point);
        const auto corner = [&](int right, int up) {
            return Dot(gradients[Shuffled(Shuffled(x + right) + y + up)], inCell - Vec2(right, up));
        };
        // The easing curve is flat at both cell edges, so neighbouring cells join without a kink.
        const Vec2 ease = inCell * inCell * (3.f - 2.f * inCell);
        return Lerp(Lerp(corner(0, 0), corner(1, 0), ease.x), Lerp(corner(0, 1), corner(1, 1), ease.x), ease.y);
    }

private:
    static constexpr int Size = 256;

    // The mask wraps negative indices too: 256 gives 0 and -1 gives 255. This needs Size to be a
    // power of two.
    int Shuffled(int index) const { return permutation[index & (Size - 1)]; }

    std::array<Vec2, Size> gradients;
    std::array<int, Size> permutation;
};

class FractalNoise {
public:
    float HybridMultifractal(Vec2 point) const {
        float result = 0;
        float weight = 1;
        for (int octave = 0; octave < WholeOctaves; ++octave) {
            // The previous octave, capped at 1, scales this one, so detail fades where coarser
            // noise is weak. With a gain of about 0.404, two octaves of 0.5 add 0.202 and then
            // 0.041.
            weight = std::min(weight, 1.f) * noise.Noise(point) * gain;
            result += weight;
            point *= Lacunarity;
        }
        // The remaining 0.36 of an octave goes in as a partial layer.
        return result + (Octaves - WholeOctaves) * noise.Noise(point) * gain;
    }

private:
    static constexpr float H = 1.27f;
    static constexpr float Lacunarity = 2.04f;
    static constexpr float Octaves = 8.36f;
    static constexpr int WholeOctaves = static_cast<int>(Octaves);

    Perlin noise;
    float gain = std::pow(Lacunarity, -H);  ///< the same for every octave
};

}  // namespace

Vec3 SmoothRandom::GetVector3(float speed) {
    static PerRun<FractalNoise> noise;
    const float t = Time::Now() * 0.01f * speed;
    const auto alongRow = [t](float row) { return noise->HybridMultifractal({t, row}); };
    return {alongRow(15.73f), alongRow(63.94f), alongRow(0.2f)};
}

}  // namespace game
