/*
 * Paints the city plan as a square picture seen from above. Shapes are given in metres and turned
 * into pixels by the painter, which blends their edges into what is already there. Later shapes
 * cover earlier ones, so the order of the calls is the order of the layers: water and shore, town,
 * avenues, blocks, park paths, then buildings. The finished texture is kept and handed out again
 * on later calls.
 */
#include "content/Palette.h"
#include "content/city/City.h"

namespace game::content {
namespace {

using namespace Palette;

constexpr int MapPixels = 1024;
constexpr float PixelsPerMetre = MapPixels / CityPlan::WorldSize;

/// Paints shapes given in the plan's metres, with soft edges.
class MapPainter {
public:
    // Row by row, beginning with the plan's lowest y; whatever no shape covers stays sea.
    std::vector<Rgba> Pixels = std::vector<Rgba>(MapPixels * MapPixels, Pack(Sea));

    // Each row is as strong as the share of it that the plot covers: from 10.25 to 12.5, rows 10,
    // 11 and 12 get 0.75, 1 and 0.5. Only columns are clipped, in Span, so a plot must lie within
    // the map's height.
    void Fill(const Plot& plot, Color color) {
        const Vec2 low = ToPixels(plot.Min), high = ToPixels(plot.Max);
        for (int y = FloorToInt(low.y); float(y) < high.y; ++y)
            Span(y, low.x, high.x, color, Overlap(y, low.y, high.y));
    }

    void Fill(const std::vector<Vec2>& outline, Color color) {
        for (int y = 0; y < MapPixels; ++y) {
            const float middle = float(y) + 0.5f;
            std::vector<float> crossings;
            for (size_t i = 0; i < outline.size(); ++i) {
                const Vec2 a = ToPixels(outline[i]), b = ToPixels(outline[(i + 1) % outline.size()]);
                // An edge counts if its ends lie on different sides of the row's middle. A corner
                // exactly on the middle is thus not counted twice, level edges never reach the
                // division, and a closed outline gives an even number of crossings, which are
                // filled in pairs.
                if ((a.y < middle) != (b.y < middle))
                    crossings.push_back(Lerp(a.x, b.x, InverseLerp(a.y, b.y, middle)));
            }
            std::ranges::sort(crossings);
            for (size_t i = 0; i + 1 < crossings.size(); i += 2) Span(y, crossings[i], crossings[i + 1], color, 1);
        }
    }

private:
    static Vec2 ToPixels(Vec2 point) { return (point + CityPlan::WorldSize / 2) * PixelsPerMetre; }
    // Goes negative where the range misses the pixel, so the loops visit only pixels that it
    // touches.
    static float Overlap(int pixel, float from, float to) {
        return std::min(float(pixel + 1), to) - std::max(float(pixel), from);
    }

    void Span(int y, float from, float to, Color color, float strength) {
        const Rgba solid = Pack(color);
        for (int x = std::max(0, FloorToInt(from)); x < MapPixels && float(x) < to; ++x) {
            Rgba& pixel = Pixels.at(y * MapPixels + x);
            // Shares multiply: a corner pixel covered 0.75 across and 0.5 down takes 0.375 of the
            // new colour.
            const float cover = strength * Overlap(x, from, to);
            pixel = cover >= 1 ? solid : Pack(Lerp(Unpack(pixel), color, cover));
        }
    }
};

struct DistrictColors {
    Color Ground;
    Color Buildings;
};

DistrictColors ColorsOf(District district) {
    switch (district) {
        case District::Downtown: return {LightGrey, Lerp(Glass, PowderBlue, 0.45f)};
        case District::Suburb: return {Lerp(Grass, Cream, 0.35f), Terracotta};
        case District::Park: return {Grass, Verdigris};
        case District::Docks: return {Concrete, Lerp(Rust, Concrete, 0.35f)};
        case District::MilitaryYard: return {Khaki, Olive};
        case District::RobotQuarter: return {Grey, Lerp(Slate, Violet, 0.25f)};
        default: return {Limestone, Sandstone};
    }
}

void PaintShore(MapPainter& map, const CityPlan& plan) {
    const auto fillOutTo = [&](float sandShare, float metres, Color color) {
        std::vector<Vec2> outline;
        for (const auto& line : plan.Shore) outline.push_back(line.At(line.Grass + line.Sand * sandShare + metres));
        map.Fill(outline, color);
    };
    // From the widest outline to the narrowest, as each covers the middle of the one before.
    fillOutTo(1, 24, Lerp(Sea, Shallows, 0.3f));
    fillOutTo(1, 9, Lerp(Sea, Shallows, 0.75f));
    fillOutTo(1, 0, Sand);
    fillOutTo(0, 0, Grass);
    map.Fill(plan.Quay, Concrete);
    map.Fill(plan.Pier, Wood);
    map.Fill(plan.PierHead, Wood);
}

TexturePtr PaintMap(const CityPlan& plan) {
    MapPainter map;
    PaintShore(map, plan);
    map.Fill(plan.Promenade, Kerb);
    map.Fill(plan.Town, Asphalt);
    for (const Street& street : plan.Streets) {
        const Vec2 half = Towards(street.Direction) * street.Surface.Size() / 2.0f + 0.6f;
        if (street.IsAvenue) map.Fill(Plot::Around(street.Surface.Centre(), 2.0f * half), RoadYellow);
    }
    for (const Block& block : plan.Blocks) {
        map.Fill(block.Kerb, Kerb);
        map.Fill(block.Lot, ColorsOf(block.District).Ground);
    }
    const Plot& park = plan.BlockOf(BlockUse::Park).Lot;
    for (Vec2 path : {Vec2(park.Size().x, 6), Vec2(6, park.Size().y), Vec2(22)})
        map.Fill(Plot::Around(park.Centre(), path), Sand);
    for (const Building& building : plan.Buildings) {
        Color color = ColorsOf(plan.DistrictAt(building.Tiers.front().Outline.Centre())).Buildings;
        for (const Building::Tier& tier : building.Tiers) {
            // The darker fill stays visible as a rim 0.9 m wide. Each further tier is drawn over
            // the last and a little lighter, so height can be read from above.
            map.Fill(tier.Outline, color.Shaded(0.8f));
            map.Fill(tier.Outline.Inset(0.9f), color);
            color = color.Shaded(1.07f);
        }
    }
    return std::make_shared<Texture>(MapPixels, MapPixels, std::move(map.Pixels));
}

}  // namespace

TexturePtr CityMapPicture() {
    static PerRun<TexturePtr> picture;
    if (!*picture) picture = PaintMap(CityPlan::Get());
    return *picture;
}

}  // namespace game::content
