/*
 * Builds one square tile of noise on the first call and hands the same texture to later callers.
 * Its texels mix sine waves for water with broader waves and two sizes of round heaps for clouds.
 * Each ingredient is made to match at uv 0 and 1, which lets the tile repeat without a seam.
 */
#include "engine/render/gl/SkyNoise.h"

#include "engine/math/Random.h"

namespace engine::gl {

namespace {

constexpr int Texels = 256;

/// Round heaps, one to a cell of a grid that repeats with the tile.
class Heaps {
public:
    explicit Heaps(int cells) : cells(cells) {
        RandomSource dice(cells);
        for (int i = 0; i < cells * cells; ++i) peaks.push_back({dice.Value(), dice.Value()});
    }

    /// 1 at a peak, about 0 midway between peaks.
    float At(Vec2 uv) const {
        const Vec2 point = uv * float(cells);
        float nearest = Infinity;
        // The nearest peak may lie in a neighbouring cell. Indices wrap at the edge: with 14
        // cells, x = -1 takes the peak of column 13.
        for (int y = int(point.y) - 1; y <= int(point.y) + 1; ++y)
            for (int x = int(point.x) - 1; x <= int(point.x) + 1; ++x)
                nearest = std::min(
                    nearest,
                    LengthSquared(Vec2(x, y) + peaks[(y + cells) % cells * cells + (x + cells) % cells] - point));
        return 1 - 1.6f * nearest;
    }

private:
    int cells;
    std::vector<Vec2> peaks;
};

/// Sine waves that each fit the tile a whole number of times.
class Waves {
public:
    Waves(int count, float fewestCrests, float mostCrests) {
        RandomSource dice(count);
        for (int i = 0; i < count; ++i) {
            const Vec3 direction = DirectionOfHeading(dice.Range(0.f, 360.f));
            // Whole crests along both axes bring a wave back to its start at the tile's edge.
            const Vec2 crests = glm::round(Vec2(direction.x, direction.z) * dice.Range(fewestCrests, mostCrests));
            waves.push_back({crests, dice.Range(0.f, 2 * Pi)});
        }
    }

    /// The height and its two slopes, each mostly within ±1.
    Vec3 At(Vec2 uv) const {
        Vec3 sum;
        for (const Wave& wave : waves) {
            const float phase = 2 * Pi * Dot(wave.Crests, uv) + wave.Phase;
            // The slopes leave out the wave's frequency, so fine waves do not outweigh broad ones.
            sum += Vec3(std::sin(phase), Normalized(wave.Crests) * std::cos(phase));
        }
        // A sum of n sines with random phases is typically sqrt(n / 2) in size, which this brings
        // to about 0.5 for any count.
        return sum * 0.7f / std::sqrt(float(waves.size()));
    }

private:
    struct Wave {
        Vec2 Crests;
        float Phase;
    };
    std::vector<Wave> waves;
};

TexturePtr Generate() {
    const Waves sea(20, 3, 12), weather(9, 1.5f, 4.5f);
    const Heaps big(14), small(37);
    const auto texture = Texture::Generate(Texels, Texels, [&](Vec2 uv) {
        // Moves -1..1 to 0.1..0.9, inside what a colour channel holds.
        const Vec3 water = 0.5f + 0.4f * sea.At(uv);
        const float clouds = 0.3f + 0.3f * weather.At(uv).x + 0.17f * big.At(uv) + 0.07f * small.At(uv);
        return Color{water.x, water.y, water.z, clouds};
    });
    texture->Repeats = true;
    return texture;
}

}  // namespace

TexturePtr SkyNoise() {
    static const TexturePtr texture = Generate();
    return texture;
}

}  // namespace engine::gl
