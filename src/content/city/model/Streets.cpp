// Carriageways with their markings, pavements, and the ground of each lot.

#include "content/city/model/Facades.h"
#include "content/city/model/Furniture.h"

namespace game::content {
namespace {

using namespace Palette;

constexpr float Level = CityPlan::PavementLevel;
// Above the asphalt, which is at 0, so that the two surfaces don't share a plane.
constexpr float MarkingLevel = 0.02f;
constexpr float CornerCut = CityPlan::CornerCut;
constexpr float KerbWidth = 0.45f;  ///< its collider is a ramp this long, which feet and wheels roll over
constexpr float ZebraEnd = 4;       ///< metres from the crossing

/// A street in its own axes: x to the right of its direction, z along it from its middle.
class StreetPainter {
public:
    StreetPainter(CityDraft& draft, const Street& planned) : city(draft), street(planned) {}

    void Paint() {
        city.Cover(street.Surface, 0, Asphalt);
        // Each pass serves one end of the street and one side of it: `way` is the sign of z for
        // the end and of x for the lines along the road.
        for (float way : {1.0f, -1.0f}) {
            PaintEnd(way, city.Plan.Crossings[way > 0 ? street.To : street.From]);
            Mark(RoadWhite.Shaded(0.8f), {way * (street.Spacer + CityPlan::LaneWidth + 0.2f), 0}, {0.12f, length - 24});
            Mark(Asphalt.Shaded(0.86f), {way * (halfWidth - 0.2f), 0}, {0.4f, length});
        }
        if (street.IsAvenue) {
            AddMedian();
        } else {
            // Spread counts from one end of the street but Mark's axes start in the middle, hence
            // the shift by half the length.
            for (float along : Spread(length, 10, 6)) Mark(RoadYellow, {0, along - length / 2}, {0.18f, 3});
        }
        AddWear();
    }

private:
    Vec2 At(Vec2 local) const {
        return street.Surface.Centre() + Towards(Turned(street.Direction, 1)) * local.x +
               Towards(street.Direction) * local.y;
    }
    // Two opposite corners are enough, since a street runs along a compass direction and the
    // rectangle stays square to the plan. For a street heading south the first corner comes out
    // with the larger coordinates.
    Plot Area(Vec2 centre, Vec2 size) const {
        return Plot::Between(At(centre - size / 2.0f), At(centre + size / 2.0f));
    }
    void Mark(Color color, Vec2 centre, Vec2 size) { city.Cover(Area(centre, size), MarkingLevel, color); }

    /// `way` is 1 for the end that the street's direction leads to.
    void PaintEnd(float way, const Crossing& crossing) {
        // Where fewer than three arms meet there is nothing to give way to, so a bend or a dead
        // end gets no zebra, stop line or arrow.
        if (std::ranges::count(crossing.Arms, true) < 3) return;
        // The bars are centred 2.6 m from the street's end and are 2.8 m long, so they reach from
        // 1.2 to 4 m, which is ZebraEnd.
        for (float across : Spread(2 * halfWidth, 1.1f, 1.2f))
            Mark(RoadWhite, {across - halfWidth, way * (length / 2 - ZebraEnd + 1.4f)}, {0.6f, 2.8f});
        const float lane = street.Spacer + CityPlan::LaneWidth / 2;
        // Both coordinates carry `way`: traffic keeps to the right, so the lane that leads to the
        // far end is at +x and the one that leads to the near end at -x. The line lies 2 m before
        // the zebra.
        Mark(RoadWhite, {way * lane, way * (length / 2 - ZebraEnd - 2)}, {CityPlan::LaneWidth, 0.4f});
        if (!crossing.HasLights) return;

        // Turned by half a turn at the near end, so that the arrow points at its own crossing in
        // both cases.
        Site arrow(city, Raised(At({way * lane, way * (length / 2 - 12)}), MarkingLevel),
                   HeadingOf(Turned(street.Direction, way > 0 ? 0 : 2)));
        arrow.Decals.Paint(RoadWhite)
            .Panel({0, 0, -1}, {0.25f, 2}, Axis::Up)
            .Triangle({-0.5f, 0, 0}, {0, 0, 1.4f}, {0.5f, 0, 0});
    }

    void AddMedian() {
        const Vec2 size(2.4f, length - 26);
        for (float way : {1.0f, -1.0f}) Mark(RoadYellow, {way * (street.Spacer - 0.2f), 0}, {0.15f, length - 12});
        Site median(city, Raised(street.Surface.Centre(), 0), HeadingOf(street.Direction));
        median.Mass.Paint(Kerb).Loft(
            {MeshBuilder::Chamfered({}, size, 0.8f), MeshBuilder::Chamfered({0, Level, 0}, size - 0.2f, 0.75f)});
        median.Mass.Paint(Grass).Panel({0, Level + 0.02f, 0}, size - Vec2(0.7f, 1.6f), Axis::Up);
        // The collider has the drawn base, but its top is drawn in by KerbWidth on each side, to
        // 1.5 m of the 2.4 m. That makes a ramp like the pavement's, where the drawn kerb is
        // steep.
        MeshBuilder::Loop hull = MeshBuilder::Chamfered({}, size, 0.8f);
        std::ranges::copy(MeshBuilder::Chamfered({0, Level, 0}, size - 2 * KerbWidth, 0.5f), std::back_inserter(hull));
        median.Hull(hull, Layer::Terrain);
        // Walkers may cross it, and a car's line goes round it as round a pavement.
        const Plot top = Area({}, size);
        city.Navigation.AddFloor(Raised(top.Centre(), Level), top.Size());
        // A palm takes a point of the world, so At converts it, while a flower bed goes into the
        // median's site, whose axes are the street's already.
        for (float along : Spread(size.y, 3, 16)) AddPalm(city, Raised(At({0, along - size.y / 2}), Level), dice);
        for (float along : Spread(size.y, 11, 16)) AddFlowerBed(median, {0, Level, along - size.y / 2}, {1, 5}, dice);
    }

    /// Manholes and mended patches.
    void AddWear() {
        // Half the marking level puts the wear over the asphalt but under the painted lines.
        Site site(city, Raised(street.Surface.Centre(), MarkingLevel / 2), HeadingOf(street.Direction));
        for (float along : Spread(length, 16, 14)) {
            const Vec3 at((dice.Chance(0.5f) ? 1.0f : -1.0f) * (street.Spacer + dice.Between(1.2f, 2)), 0,
                          along - length / 2 + dice.Between(-3, 3));
            if (dice.Chance(0.4f)) {
                site.Decals.Paint(Asphalt.Shaded(0.72f)).Disc(at, 0.45f, Axis::Up, 10);
            } else {
                site.Decals.Paint(Asphalt.Shaded(dice.Between(0.9f, 1.08f)))
                    .Panel(at, {dice.Between(1, 1.8f), dice.Between(2, 6)}, Axis::Up);
            }
        }
    }

    CityDraft& city;
    // Keep this above the fields below: they are initialised in the order of declaration, and all
    // three read it.
    const Street& street;
    // Length measures the side that faces the given way, so the street's right-hand side gives its
    // length and its end gives its width.
    const float length = street.Surface.Length(Turned(street.Direction, 1));
    const float halfWidth = street.Surface.Length(street.Direction) / 2;
    // Seeded by the two crossings, so a street looks the same on every run: from 3 to 4 it is 304.
    // AddMedian draws before AddWear, so a change to an avenue's planting also moves its manholes
    // and patches.
    Dice dice{street.From * 100 + street.To};
};

/// The three points of a kerb's outline that belong to one side: across the cut corner, then along the side.
std::array<Vec3, 3> KerbLine(const Plot& kerb, Compass side, float inset, float height) {
    const Plot plot = kerb.Inset(inset);
    // Moving the diagonal in by the inset d shifts it by d * sqrt(2), while the corner moves by d
    // on both axes, so the cut shrinks by (2 - sqrt(2)) * d = 0.586 * d. An inset of 0.45 takes
    // off 0.264.
    const float cut = CornerCut - inset * 0.586f;  // keeps the cut parallel
    const Vec2 along = Towards(Turned(side, 1)) * cut;
    // The last point is also the first point of the next side, so four calls close the ring, each
    // with the cut at its own first corner.
    return {Raised(plot.Corner(side) - Towards(side) * cut, height), Raised(plot.Corner(side) + along, height),
            Raised(plot.Corner(Turned(side, 1)) - along, height)};
}

void AddPavement(CityDraft& city, const Block& block, Compass side) {
    const auto foot = KerbLine(block.Kerb, side, 0, 0);
    const auto lip = KerbLine(block.Kerb, side, 0.1f, Level);
    const auto back = KerbLine(block.Kerb, side, KerbWidth, Level);
    const Vec2 corner = block.Lot.Corner(side);
    const Vec2 nextCorner = block.Lot.Corner(Turned(side, 1));
    const float depth = CityPlan::PavementWidth - KerbWidth;

    MeshBuilder& mesh = city.MeshAt(Stratum::Ground, block.Kerb.Middle(side));
    // The tip that the cut takes off the kerb's rectangle belongs to the carriageway.
    mesh.Paint(Asphalt).Triangle(foot[0], Raised(block.Kerb.Corner(side), 0), foot[1]);
    mesh.Paint(Kerb);
    // Piece 0 is the cut corner and piece 1 the straight side. Each gets the steep face from foot
    // to lip, then the flat top from lip to back.
    for (size_t i : {0, 1})
        mesh.Quad(lip[i], foot[i], foot[i + 1], lip[i + 1]).Quad(back[i], lip[i], lip[i + 1], back[i + 1]);
    // The tiles below cover only the rectangle along the lot, so this five-sided patch fills the
    // corner between one side's tiles and the next.
    mesh.Paint(Pavement.Shaded(0.9f))
        .Floor({corner, corner + Towards(Turned(side, -1)) * depth, OnPlan(back[0]), OnPlan(back[1]),
                corner + Towards(side) * depth},
               Level);
    AddFloorTiles(city, Tile::Paving, Plot::Between(corner, nextCorner + Towards(side) * depth), Level, Pavement);

    // The lip is left out on purpose: from foot straight to back the body is the ramp of
    // KerbWidth, not the steep face that is drawn.
    city.Shapes.push_back({{foot[0], foot[1], foot[2], back[0], back[1], back[2], Raised(corner, Level),
                            Raised(nextCorner, Level), Raised(corner, -1), Raised(nextCorner, -1)}});
    city.Navigation.AddQuad(back[1], back[2], Raised(nextCorner, Level), Raised(corner, Level));
    // Its edge from back[0] to the lot's corner is also the end of the previous side's quad, so
    // the walkable ring round the block has no gap.
    city.Navigation.AddTriangle(back[0], back[1], Raised(corner, Level));
}

Color GroundOf(BlockUse use) {
    switch (use) {
        case BlockUse::Houses:
        case BlockUse::Park: return Grass;
        case BlockUse::MilitaryYard: return Lerp(Khaki, Concrete, 0.55f).Shaded(0.9f);
        case BlockUse::Works: return DarkGrey.Shaded(1.15f);
        default: return Lerp(Concrete, Asphalt, 0.35f);
    }
}

void AddPromenade(CityDraft& city, Compass side) {
    const CityPlan& plan = city.Plan;
    const Compass next = Turned(side, 1);
    // A negative inset grows the plot: here the kerb faces the town and the ramp rises outwards,
    // the reverse of a block's.
    const Plot back = plan.Town.Inset(-KerbWidth);
    const Vec3 foot[] = {Raised(plan.Town.Corner(side), 0), Raised(plan.Town.Corner(next), 0)};
    const Vec3 top[] = {Raised(back.Corner(side), Level), Raised(back.Corner(next), Level)};
    const Vec3 edge[] = {Raised(plan.Promenade.Corner(side), Level), Raised(plan.Promenade.Corner(next), Level)};

    city.MeshAt(Stratum::Ground, back.Middle(side)).Paint(Kerb).Quad(foot[0], top[0], top[1], foot[1]);
    AddFloorTiles(city, Tile::Paving, Plot::Between(back.Corner(side), plan.Promenade.Corner(next)), Level,
                  Lerp(Pavement, Sandstone, 0.4f));
    const Vec3 intoCorner = Raised(Towards(next), 0) * KerbWidth;  // the four sides overlap, or rays slip between them
    city.Shapes.push_back({{foot[0], foot[1], top[0] - intoCorner, top[1] + intoCorner, edge[0], edge[1],
                            WithY(edge[0], -1), WithY(edge[1], -1)}});
    city.Navigation.AddQuad(top[0], top[1], edge[1], edge[0]);
}

}  // namespace

void ModelStreets(CityDraft& city) {
    for (const Plot& piece : city.AroundStairwells(city.Plan.Promenade))
        city.AddGround(piece, CityPlan::SeaBedLevel, 0, NavArea::Road);
    for (const Street& street : city.Plan.Streets) StreetPainter(city, street).Paint();
    for (const Crossing& crossing : city.Plan.Crossings) city.Cover(crossing.Surface, 0, Asphalt);
    for (Compass side : AllSides) AddPromenade(city, side);
    for (const Block& block : city.Plan.Blocks) {
        for (Compass side : AllSides) AddPavement(city, block, side);
        for (const Plot& piece : city.AroundStairwells(block.Lot)) {
            // Starts at -1, as deep as the pavement bodies around it.
            city.AddGround(piece, -1, Level);
            city.Cover(piece, Level, GroundOf(block.Use));
        }
    }
}

}  // namespace game::content
