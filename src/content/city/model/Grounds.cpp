// What fills the lots between the buildings: yards, gardens, plazas, the park and the landmarks' forecourts.

#include "content/city/model/Facades.h"
#include "content/city/model/Furniture.h"
#include "content/city/model/Lettering.h"

namespace game::content {
namespace {

using namespace Palette;

constexpr float Level = CityPlan::PavementLevel;
constexpr float Overlay = Level + 0.02f;  ///< what is laid on a lot's ground
constexpr Color Gravel = Lerp(Sand, Pavement, 0.45f);

void AddPaving(CityDraft& city, const Plot& plot, Color color) {
    for (const Plot& piece : city.AroundStairwells(plot)) AddFloorTiles(city, Tile::Paving, piece, Overlay, color);
}

/// The name under which the shapes of low walls or hedges of one colour and section are shared.
std::string ShapeName(std::string_view kind, Color color, Vec2 section) {
    return fmt::format("{} {}x{} {} {} {}", kind, section.x, section.y, color.r, color.g, color.b);
}

/// A wall along one side of a plot, with a gap of that width in its middle. A low one the camera fades, as it does a
/// post, where it stands between the camera and him.
void AddBoundary(CityDraft& city, const Plot& plot, Compass side, Color color, Vec2 section, float gap) {
    constexpr float Low = 2;  ///< metres: higher, it is a wall that keeps the camera out
    Site site(city, plot.Inset(section.x / 2), side, Level);
    const float length = (plot.Length(side) - gap) / 2 - section.x;
    const MeshPtr low =
        section.y > Low ? nullptr : city.SharedShape(ShapeName("Low wall", color, section), [&](MeshBuilder& wall) {
            const Vec3 size(1, section.y, section.x);
            wall.Paint(color).Box(Above({}, size), size, Side::AllButBottom);
        });
    for (float end : {-1.0f, 1.0f}) {
        const Vec3 foot(end * (gap + length) / 2, 0, 0), size(length, section.y, section.x);
        low ? site.LowWall(foot, size, low) : site.BigBox(color, foot, size);
    }
}

/// A clipped hedge along one side of a plot, with a gap of that width in its middle and, at either end, one of `ends`
/// before the corner. Its top rises to a ridge, which sheds whoever lands on it: a hedge is gone round or vaulted, not
/// walked along like a wall. The ridge of its collider zigzags a little about the one that is seen, so that even a walk
/// straight along the middle of the top comes off it.
void AddHedge(CityDraft& city, const Plot& plot, Compass side, Color color, Vec2 section, float gap, float ends = 0) {
    constexpr float Shoulder = 0.5f;   ///< of the height, where the sides start to lean in
    constexpr float Zigzag = 0.08f;    ///< m either side of the middle
    constexpr float ZigzagLength = 3;  ///< m from one turn to the next
    Site site(city, plot.Inset(section.x / 2), side, Level);
    const float length = (plot.Length(side) - gap) / 2 - section.x - ends;
    const float half = section.x / 2, shoulder = section.y * Shoulder;
    const MeshBuilder::Outline profile{{-half, 0}, {-half, shoulder}, {0, section.y}, {half, shoulder}, {half, 0}};
    const int turns = std::max(1, int(std::round(length / ZigzagLength)));
    const MeshPtr shape = city.SharedShape(ShapeName("Hedge", color, section),
                                           [&](MeshBuilder& hedge) { hedge.Paint(color).Extrude(profile, 1); });
    for (float end : {-1.0f, 1.0f}) {
        const float middle = end * (gap + length) / 2, from = middle - length / 2;
        std::vector<std::vector<Vec3>> body;
        for (int turn = 0; turn < turns; ++turn) {
            std::vector<Vec3>& points = body.emplace_back();
            for (int at : {turn, turn + 1}) {
                const float x = from + length * float(at) / float(turns);
                const float ridge = at % 2 == 0 ? -Zigzag : Zigzag;
                for (Vec2 point : profile) points.emplace_back(x, point.y, point.y == section.y ? ridge : point.x);
            }
        }
        site.LowWall({middle, 0, 0}, {length, section.y, section.x}, shape, std::move(body));
    }
}

void AddBays(CityDraft& city, SpotKind kind, Vec2 size, Color color) {
    for (const Spot& spot : city.Plan.Spots(kind)) {
        Site bay(city, spot);
        bay.Decals.Paint(color).Panel({0, 0.04f, -size.y / 2}, {size.x, 0.15f}, Axis::Up);
        for (float side : {-1.0f, 1.0f}) bay.Decals.Panel({side * size.x / 2, 0.04f, 0}, {0.15f, size.y}, Axis::Up);
    }
}

void AddFlag(Site& site, Vec3 foot, Color color) {
    site.Stem(foot, 0.2f, 9,
              [&](MeshBuilder& pole) { pole.Paint(LightGrey).Cylinder(foot, foot + Vec3(0, 9, 0), 0.09f, 0.05f, 5); });
    site.Detail.Paint(color).Beam(foot + Vec3(0, 8.2f, 0), foot + Vec3(1.2f, 8.1f, 0.25f), {0.03f, 1.3f});
    site.Detail.Beam(foot + Vec3(1.2f, 8.1f, 0.25f), foot + Vec3(2.3f, 7.95f, 0), {0.03f, 1.3f});
    site.CameraBox(foot + Vec3(1.15f, 7.4f, 0.12f), {2.4f, 1.45f, 0.45f});
}

void AddBackYard(CityDraft& city, const OpenSpace& yard, Dice& dice) {
    Site site(city, yard.Outline, yard.Front, Level);
    const float half = yard.Outline.Length(yard.Front) / 2;
    const float depth = yard.Outline.Length(Turned(yard.Front, 1));
    // The skips share one shape, with its black lid, drawn in each one's colour.
    constexpr Vec3 SkipSize{1.3f, 1.2f, 2.4f};
    const MeshPtr skip = city.SharedShape("Skip", [&](MeshBuilder& shape) {
        shape.Paint(Color::White).Box(Above({}, Vec3(1)), Vec3(1), Side::AllButBottom);
        shape.Paint(Black).Taper({0, 1, 0}, Vec2(1.4f, 2.5f) / Vec2(SkipSize.x, SkipSize.z),
                                 Vec3(0.3f, 1.36f, 0) / SkipSize, Vec2(0.7f, 2.4f) / Vec2(SkipSize.x, SkipSize.z));
    });
    for (float back : {4.0f, depth * 0.55f})
        site.FadingBox(dice.Pick(std::array{DarkLeaf, Denim, Rust}), {half - 1, 0, -back}, SkipSize, skip);
    AddCrates(site, {2 - half, 0, -depth * 0.4f}, Wood);

    // A basketball court at the far end.
    const Vec3 hoop(0, 0, 2 - depth);
    site.Decals.Paint(Cream).Panel(hoop + Vec3(0, 0.02f, 5), {9.3f, 10.3f}, Axis::Up);
    site.Decals.Paint(Verdigris.Shaded(0.8f)).Panel(hoop + Vec3(0, 0.04f, 5), {9, 10}, Axis::Up);
    site.Decals.Paint(Terracotta)
        .Panel(hoop + Vec3(0, 0.06f, 2.5f), {3.4f, 5}, Axis::Up)
        .Disc(hoop + Vec3(0, 0.06f, 5), 1.7f, Axis::Up);
    site.Stem(hoop, 0.15f, 3.3f, [&](MeshBuilder& post) {
        post.Paint(Iron).Box(Above(hoop, {0.15f, 3.3f, 0.15f}), {0.15f, 3.3f, 0.15f}, Side::AllButBottom);
    });
    site.Detail.Paint(White).Box(hoop + Vec3(0, 3.4f, 0.12f), {1.7f, 1.1f, 0.06f});
    site.Detail.Paint(Orange).Torus(hoop + Vec3(0, 3.05f, 0.42f), Axis::Up, 0.25f, 0.03f, 6, 3);
    site.CameraBox(hoop + Vec3(0, 2.85f, 0.25f), {1.7f, 1.1f, 0.7f});
    site.LightPool({0, 0, -8}, 8, LampLight.Shaded(0.7f));
}

void AddGarden(CityDraft& city, const OpenSpace& garden, Dice& dice) {
    const Plot& plot = garden.Outline;
    city.Cover(plot, Overlay, Grass.Shaded(dice.Between(0.92f, 1.06f)));
    const bool hasHouse = std::ranges::any_of(
        city.Plan.Buildings, [&](const Building& building) { return building.Tiers[0].Outline.Overlaps(plot); });
    if (!hasHouse) {
        AddTree(city, Raised(plot.At(0.3f, 0.35f), Level), dice.Between(9, 12), dice);
        AddPine(city, Raised(plot.At(0.75f, 0.7f), Level), dice.Between(10, 14), dice);
        return;
    }
    if (dice.Chance(0.6f)) {
        AddHedge(city, plot, garden.Front, Lerp(Leaf, DarkLeaf, 0.5f), {0.8f, 1.1f}, 2.6f);
    } else {
        AddBoundary(city, plot, garden.Front, White, {0.25f, 0.7f}, 2.6f);
    }
    Site front(city, plot, garden.Front, Level);
    front.Decals.Paint(Gravel).Panel({0, 0.04f, -3.5f}, {1.6f, 7}, Axis::Up);
    AddFlowerBed(front, {dice.Chance(0.5f) ? 3.0f : -3.0f, 0, -2.4f}, {2.6f, 1}, dice);
    const Vec3 corner = Raised(plot.Inset(1.8f).Corner(Turned(garden.Front, dice.Roll(0, 3))), Level);
    if (dice.Chance(0.55f)) (dice.Chance(0.7f) ? AddTree : AddPine)(city, corner, dice.Between(5.5f, 8), dice);
}

/// Metres from the nearest shop front that faces onto the plaza; infinite when none does.
float FromShopsFacing(const CityPlan& plan, const Plot& plaza, Vec2 point) {
    float nearest = Infinity;
    for (const Building& building : plan.Buildings) {
        const Plot& outline = building.Tiers.front().Outline;
        for (const Compass side : building.Fronts) {
            if (!plaza.Inset(-0.5f).Contains(outline.Middle(side))) continue;
            const Vec2 from = outline.Corner(side), to = outline.Corner(Turned(side, 1));
            const float along = Clamp01(Dot(point - from, to - from) / LengthSquared(to - from));
            nearest = std::min(nearest, Distance(point, from + (to - from) * along));
        }
    }
    return nearest;
}

void AddPlaza(CityDraft& city, const OpenSpace& plaza, Dice& dice) {
    // Beyond where a car in front of the shops, and the camera behind it, ride: a parasol any nearer would fill the
    // view from beside them.
    constexpr float ParasolsFromShops = 13.5f;
    AddPaving(city, plaza.Outline.Inset(-0.2f), Lerp(Limestone, Rose, 0.3f));
    Site terrace(city, plaza.Outline, plaza.Front, Level);
    const float half = plaza.Outline.Length(plaza.Front) / 2;
    for (float back : Spread(plaza.Outline.Length(Turned(plaza.Front, 1)), 7, 5)) {
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 foot = terrace.ToWorld({side * (half - 3.4f), 0, -back});
            AddCafeTable(city, foot, dice, FromShopsFacing(city.Plan, plaza.Outline, OnPlan(foot)) > ParasolsFromShops);
        }
    }
    for (Compass side : AllSides) {
        Site planter(city, Raised(plaza.Outline.Inset(3).Corner(side), Level));
        planter.SmallBox(Concrete, {}, {2.4f, 0.5f, 2.4f});
        planter.Decals.Paint(Grass).Panel({0, 0.52f, 0}, Vec2(2), Axis::Up);
        AddTree(city, planter.ToWorld({0, 0.5f, 0}), dice.Between(5, 6), dice);
    }
}

void AddMetroStation(CityDraft& city, const MetroStation& station) {
    constexpr float Half = MetroStation::Width / 2, Depth = MetroStation::Depth, Run = MetroStation::StairsLength;
    constexpr float End = Run + MetroStation::LandingLength;
    constexpr int Steps = 18;
    constexpr Color Livery = Lerp(Violet, Navy, 0.3f);
    Site site(city, station.Entrance);

    for (float step = 0; step < Steps; ++step) {
        const Vec3 size(2 * Half, Depth / Steps, Run / Steps);
        site.Mass.Paint(Concrete).Box({0, -size.y * (step + 1), size.z * (step + 0.5f)}, size, Side::Top | Side::Front);
    }
    site.Mass.Panel({0, -Depth, (Run + End) / 2}, {2 * Half, End - Run}, Axis::Up);
    site.Mass.Paint(Cream).NightGlow(DarkGrey).Panel({0, -Depth / 2, End}, {2 * Half, Depth}, Axis::Back);
    site.Mass.Mirrored([&] { site.Mass.Panel({Half, -Depth / 2, End / 2}, {End, Depth}, Axis::Left); });
    site.Mass.Paint(Black).Panel({0, 1.2f - Depth, End - 0.03f}, {2.8f, 2.4f}, Axis::Back);

    const Vec3 top(Half, 0, 0), bottom(Half, -Depth, Run), across(-2 * Half, 0, 0), under(Half, -Depth, 0);
    site.Hull({top, bottom, under, top + across, bottom + across, under + across}, Layer::Terrain);
    city.Navigation.AddQuad(site.ToWorld(top), site.ToWorld(bottom), site.ToWorld(bottom + across),
                            site.ToWorld(top + across));
    city.AddGround(station.Stairwell, CityPlan::SeaBedLevel, Level - Depth);

    // The signs hang above the camera that rides behind a car, which would otherwise come to rest under their edge
    // and find them filling the view.
    constexpr float SignBottom = 3.7f;
    constexpr float PostTop = SignBottom + 0.6f;
    // Its low walls fade as a garden's do: the camera that looks over them at him beyond sees them over his legs.
    site.FadingBox(Limestone, {0, 0, End + 0.2f}, {2 * Half + 0.8f, 1, 0.4f});
    for (float side : {-1.0f, 1.0f}) {
        site.FadingBox(Limestone, {side * (Half + 0.2f), 0, End / 2}, {0.4f, 1, End});
        site.Stem({side * (Half + 0.2f), 1, 0.2f}, 0.22f, PostTop - 1, [&](MeshBuilder& post) {
            post.Paint(Livery).Box({side * (Half + 0.2f), (1 + PostTop) / 2, 0.2f}, {0.22f, PostTop - 1, 0.22f});
        });
        site.Detail.Paint(Cream).NightGlow(LampLight).Ellipsoid({side * (Half + 0.2f), PostTop + 1.15f, 0.2f},
                                                                Vec3(0.28f), 6);
        site.Detail.Paint(Steel).Beam({side * (Half - 0.1f), 0.9f, 0}, {side * (Half - 0.1f), 0.9f - Depth, Run},
                                      {0.06f, 0.06f});
    }
    for (float turn : {0.0f, 180.0f}) {
        site.Mass.Push().Move({0, 0, 0.2f}).Turn(Vec3(0, turn, 0));
        AddSignBoard(site.Mass, "Metro", {0, SignBottom + 1, 0.15f}, {2 * Half + 0.9f, 1}, Livery, White);
        AddSignBoard(site.Mass, station.Name, {0, SignBottom + 0.25f, 0.15f}, {2 * Half + 0.1f, 0.5f}, Cream, Livery);
        site.Mass.Pop();
    }
    site.CameraBox({0, SignBottom - 0.05f, 0.2f}, {2 * Half + 1, 2.1f, 0.5f});
    site.LightPool({0, 0, -2}, 5, LampLight);
}

void AddFountain(Site& site) {
    // The column runs on up through the upper bowl, which is drawn on its own.
    site.Mass.Paint(Limestone).Lathe({},
                                     {{6.2f, 0},
                                      {6.2f, 0.7f},
                                      {5.6f, 0.7f},
                                      {5.6f, 0.3f},
                                      {0.9f, 0.3f},
                                      {0.6f, 2},
                                      {0.4f, 2.6f},
                                      {0.3f, 4},
                                      {1.3f, 4.4f},
                                      {0, 4.4f}},
                                     12);
    site.Mass.Paint(Shallows).Gloss(0.9f).NightGlow(Sea).Disc({0, 0.56f, 0}, 5.7f, Axis::Up);
    site.Detail.Paint(Spray).NightGlow(Slate).Lathe({0, 4.4f, 0}, {{0.1f, 0}, {0.28f, 1.2f}, {0, 1.6f}}, 5);
    for (float heading = 0; heading < 360; heading += 60) {
        const Vec3 out = DirectionOfHeading(heading);
        site.Detail.Tube(
            {WithY(out * 2.3f, 2.6f), WithY(out * 3.1f, 2.5f), WithY(out * 3.7f, 1.7f), WithY(out * 4.0f, 0.5f)}, 0.07f,
            3);
    }
    // Six bars, each ending in a face of the drawn rim: together they wall it all round, so that nobody walks into it.
    constexpr float Cos15 = 0.9659f, Tan15 = 0.2679f;
    constexpr float RimRadius = 6.2f, BowlRadius = 2.6f, BowlFoot = 2, BarHeight = 0.6f;
    for (const auto [radius, foot] : {std::pair{RimRadius, 0.0f}, {BowlRadius, BowlFoot}}) {
        const float face = radius * Cos15;  // m from the middle: the drawn corner times cos 15 degrees
        for (float heading = 0; heading < 180; heading += 30) {
            Site basin(site.City, site.ToWorld({}), heading);
            const Vec3 bar(2 * face * Tan15, BarHeight, 2 * face);
            if (radius == RimRadius) {
                basin.Solid({0, foot, 0}, bar, Layer::SimpleStaticObject);
            } else {
                site.City.Navigation.Solids.push_back({basin.ToWorld(Above({0, foot, 0}, bar)), bar, heading});
            }
        }
    }
    // The upper bowl is walled so too, at the height of his head: one who climbed into the basin walked in under it,
    // and the camera at his head looked down on its water, which hid him. The camera passes that wall and fades the
    // bowl: kept out of it, the camera that followed him round the bowl's edge came in over or under it to just behind
    // him, where the bowl hid most of him or his back filled the view.
    std::vector<Vec3> bowl;
    for (float heading = 15; heading < 360; heading += 30) {
        const Vec3 corner = DirectionOfHeading(heading) * BowlRadius;
        bowl.push_back(WithY(corner, BowlFoot));
        bowl.push_back(WithY(corner, BowlFoot + BarHeight));
    }
    site.FadingHull(
        std::move(bowl),
        [&](MeshBuilder& drawn) {
            drawn.Paint(Limestone).Lathe({}, {{0.6f, BowlFoot}, {BowlRadius, 2.6f}, {0.4f, 2.6f}}, 12);
            drawn.Paint(Shallows).Gloss(0.9f).NightGlow(Sea).Disc({0, 2.63f, 0}, 2.3f, Axis::Up);
        },
        Stratum::Mass);
    site.Post({}, 1.2f, 4.4f);
}

void AddBandstand(CityDraft& city, Vec2 centre) {
    Site site(city, Raised(centre, Level));
    site.Mass.Paint(Gravel).Disc({0, 0.04f, 0}, 8, Axis::Up, 16);
    site.Mass.Paint(Verdigris).Lathe({0, 4, 0}, {{6, 0}, {6, 0.3f}, {2.4f, 1.9f}, {0.4f, 3.4f}, {0, 4.6f}}, 8);
    std::vector<Vec3> roof{{0, 7.2f, 0}};
    for (float heading = 0; heading < 360; heading += 45) {
        const Vec3 foot = DirectionOfHeading(heading) * 4.8f;
        // The camera passes its posts and fades them, as it does the posts in the street: solid to it, one just
        // beside the camera, as he crossed under the roof with the camera turned aside, pressed it into his head.
        site.Stem(
            foot, 0.3f, 4,
            [&](MeshBuilder& post) {
                post.Paint(White).Box(foot + Vec3(0, 2, 0), {0.3f, 4, 0.3f}, Side::Walls);
            },
            Stratum::Mass);
        roof.push_back(WithY(foot * 1.2f, 4));
    }
    site.Hull(roof, Layer::Roof);
    site.LightPool({}, 10, LampLight);
}

/// Ankle deep, so that it needs no swimming.
void AddPond(CityDraft& city, Vec2 centre, float radius, Dice& dice) {
    Site site(city, Raised(centre, Level));
    MeshBuilder::Outline bank, water;
    for (float heading = 0; heading < 360; heading += 15) {
        const Vec2 out = OnPlan(DirectionOfHeading(heading));
        const float reach =
            radius * (0.85f + 0.12f * std::sin(heading * DegToRad * 2) + 0.07f * std::cos(heading * DegToRad * 3));
        water.push_back(out * reach);
        bank.push_back(out * (reach + 1.4f));
        if (dice.Chance(0.4f))
            site.Detail.Paint(Rock).Ellipsoid(Raised(out * (reach + 0.4f), 0), {dice.Between(0.5f, 1), 0.4f, 0.7f}, 5);
        if (dice.Chance(0.5f))
            site.Decals.Paint(LightLeaf).Disc(Raised(out * reach * dice.Between(0.6f, 0.9f), 0.11f), 0.5f, Axis::Up, 6);
    }
    site.Mass.Paint(Sand).Floor(bank, 0.04f).Paint(Lerp(Shallows, Sea, 0.5f)).Gloss(1).Floor(water, 0.08f);
}

/// Stripes, as a mower leaves them.
void AddLawnStripes(CityDraft& city, const Plot& lawn) {
    constexpr float Width = 5;
    for (float east = lawn.Min.x; east + Width < lawn.Max.x; east += 2 * Width) {
        city.Cover({{east, lawn.Min.y}, {east + Width, lawn.Max.y}}, (Level + Overlay) / 2, Grass.Shaded(0.95f));
    }
}

void AddPark(CityDraft& city, Dice& dice) {
    constexpr float PathWidth = 6, PondRadius = 22;
    constexpr float ParkCorner = 3;  ///< m of each side left open at a corner, to walk in by
    const Plot& lot = city.Plan.BlockOf(BlockUse::Park).Lot;
    const Vec2 pond = lot.At(0.25f, 0.74f), bandstand = lot.At(0.72f, 0.3f);
    Site centre(city, city.Plan.Fountain());
    centre.Mass.Paint(Gravel).Disc({0, 0.04f, 0}, 15, Axis::Up, 24);
    AddLawnStripes(city, lot);
    AddFountain(centre);
    AddPond(city, pond, PondRadius, dice);
    AddBandstand(city, bandstand);
    for (Compass side : AllSides) {
        const Vec2 across = Towards(Turned(side, 1)) * PathWidth / 2.0f;
        city.Cover(Plot::Between(lot.Centre() - across, lot.Middle(side) + across), Overlay, Gravel);
        AddHedge(city, lot, side, Lerp(Leaf, DarkLeaf, 0.6f), {0.9f, 1.1f}, 10, ParkCorner);
        Site gate(city, lot, side, Level);
        for (float end : {-1.0f, 1.0f}) {
            gate.SmallBox(Limestone, {end * 4.4f, 0, -0.5f}, {1, 4.8f, 1});
            AddFlowerBed(gate, {end * 4.6f, 0, -14}, {1.8f, 12}, dice);
        }
        AddSignBoard(gate.Detail, "Linden Park", {0, 4.3f, -0.5f}, {7.8f, 0.9f}, DarkLeaf, Cream);
        gate.CameraBox({0, 3.85f, -0.5f}, {7.8f, 0.9f, 0.3f});
    }
    for (float east : Spread(lot.Size().x, 7, 11)) {
        for (float north : Spread(lot.Size().y, 7, 11)) {
            const Vec2 point = lot.Min + Vec2(east, north) + dice.Within(Plot::Around({}, Vec2(7)));
            const Vec2 offset = glm::abs(point - lot.Centre());
            const bool isTaken = std::min(offset.x, offset.y) < 7 || Length(offset) < 20 ||
                                 Distance(point, pond) < PondRadius + 3 || Distance(point, bandstand) < 14;
            if (!isTaken && dice.Chance(0.8f))
                (dice.Chance(0.75f) ? AddTree : AddPine)(city, Raised(point, Level), dice.Between(7, 13), dice);
        }
    }
}

void AddHangar(CityDraft& city, Vec2 centre) {
    constexpr float Radius = 9, Length = 20;
    Site site(city, Raised(centre, Level), 180);
    MeshBuilder::Loop front, back;
    for (float angle = 0; angle <= 180; angle += 22.5f) {
        const Vec2 point = Vec2(std::cos(angle * DegToRad), 0.85f * std::sin(angle * DegToRad)) * Radius;
        front.emplace_back(point, Length / 2);
        back.emplace_back(point, -Length / 2);
    }
    site.Mass.Paint(Olive).Loft({back, front});
    Dice dice;
    AddWall(site.Mass.Paint(Khaki), Tile::Corrugated, {0, 0, Length / 2 + 0.1f}, {11, 5}, 1, dice);
    AddLettering(site.Decals.Paint(White), "Keep Clear", {0, 5.9f, Length / 2 + 0.1f}, 0.7f);
    front.insert(front.end(), back.begin(), back.end());
    site.Hull(front, Layer::ComplexStaticObject);
    city.Navigation.Solids.push_back({site.ToWorld({0, 3, 0}), {2 * Radius, 6, Length}});
}

void AddWatchTower(CityDraft& city, Vec2 point) {
    Site site(city, Raised(point, Level));
    site.BigBox(Concrete, {}, {2.4f, 7, 2.4f});
    site.BigBox(Olive, {0, 7, 0}, {3.8f, 2.4f, 3.8f});
    site.Mass.Paint(DarkGlass).Gloss(0.8f).NightGlow(WindowLight).Box({0, 8.6f, 0}, {3.9f, 0.8f, 3.9f}, Side::Walls);
    site.Mass.Paint(Olive.Shaded(0.8f)).Taper({0, 9.4f, 0}, Vec2(4.8f), {0, 10.1f, 0}, Vec2(0.5f));
}

void AddMilitaryYard(CityDraft& city, Dice& dice) {
    constexpr float GateWidth = 12;
    const Plot& lot = city.Plan.BlockOf(BlockUse::MilitaryYard).Lot;
    for (Compass side : AllSides) {
        AddBoundary(city, lot, side, Lerp(Concrete, Olive, 0.55f), {0.5f, 2.8f},
                    side == Compass::South ? GateWidth : 0);
        AddWatchTower(city, lot.Inset(1.1f).Corner(side));
        Site wall(city, lot, side, Level);
        for (float along : Spread(lot.Length(side), 6, 6)) {
            const float x = along - lot.Length(side) / 2;
            if (std::abs(x) > GateWidth / 2)
                wall.Detail.Paint(Olive).Box({x, 1.55f, -0.25f}, {0.5f, 3.1f, 0.7f}, Side::AllButBottom);
        }
    }
    for (float east : {0.12f, 0.28f}) AddHangar(city, lot.At(east, 0.72f));

    Site gate(city, lot, Compass::South, Level);
    for (float end : {-1.0f, 1.0f}) {
        gate.BigBox(Olive, {end * (GateWidth / 2 + 0.5f), 0, -0.25f}, {1, 8, 1});
        AddFloodlight(gate, {end * 10, 0, -20});
        AddCrates(gate, {end * 26 - 2, 0, -27}, Olive);
    }
    AddSignBoard(gate.Mass, "Fort Granite", {0, 7.3f, -0.25f}, {GateWidth, 1.4f}, Olive.Shaded(0.8f), Cream);
    gate.CameraBox({0, 6.6f, -0.25f}, {GateWidth, 1.4f, 0.3f});
    AddFlag(gate, {6, 0, -27}, Gold);
    gate.Mass.Paint(Asphalt.Shaded(1.3f)).Panel({0, 0.02f, -14}, {9, 28}, Axis::Up);
    for (float x : {-26.0f, -29.0f, -32.0f}) AddContainer(gate, {x, 0, -41}, dice.Chance(0.5f) ? Olive : Khaki, dice);
    AddBays(city, SpotKind::ArmourBay, {7, 10}, RoadYellow);
}

void AddFillingStation(CityDraft& city) {
    const Spot& bay = city.Plan.At(Landmark::Garage);
    Site port(city, bay);
    port.Decals.Paint(RoadYellow)
        .Panel({0, 0.02f, 0}, {8.4f, 12.4f}, Axis::Up)
        .Paint(Slate)
        .Panel({0, 0.04f, 0}, {8, 12}, Axis::Up);
    AddFloodlight(port, {6.5f, 0, -6});

    Site site(city, Raised(city.Plan.BlockOf(BlockUse::Garage).Lot.At(0.27f, 0.25f), Level), HeadingOf(Compass::West));
    site.BigBox(White, {0, 5, 0}, {16, 0.9f, 11});
    site.Mass.Paint(Red.Shaded(0.85f)).NightGlow(Red).Box({0, 5.45f, 0}, {16.1f, 0.4f, 11.1f}, Side::Walls);
    // The pumps fade as a crate does: the camera that looks over one at a car stopped beside it saw the car's near
    // side hidden. They share one shape, with its lit dials, in their own colours.
    constexpr Vec3 PumpSize{0.6f, 1.8f, 1};
    const MeshPtr pump = city.SharedShape("Fuel Pump", [&](MeshBuilder& shape) {
        shape.Paint(Red.Shaded(0.85f)).Box(Above({}, Vec3(1)), Vec3(1), Side::AllButBottom);
        shape.Paint(Cream).NightGlow(Cream).Box(Vec3(0, 1.35f, 0) / PumpSize, Vec3(0.64f, 0.5f, 0.7f) / PumpSize,
                                                Side::Left | Side::Right);
    });
    for (float x : {-4.0f, 4.0f}) {
        site.SmallBox(White, {x, 0, 0}, {0.5f, 5, 0.5f});
        for (float z : {-1.6f, 1.6f}) site.FadingBox(White, {x, 0, z}, PumpSize, pump);
    }
    site.SmallBox(Steel, {-9, 0, 11}, {0.4f, 8, 0.4f});
    AddSignBoard(site.Mass, "Fuel", {-9, 8.8f, 11}, {4.4f, 1.9f}, Red.Shaded(0.8f), White);
    site.CameraBox({-9, 7.85f, 11}, {4.4f, 1.9f, 0.3f});
    site.LightPool({}, 13, Headlight);
}

void AddForecourts(CityDraft& city, Dice& dice) {
    for (auto [use, side] : {std::pair(BlockUse::Hospital, Compass::East), {BlockUse::PoliceStation, Compass::West}}) {
        const Plot& lot = city.Plan.BlockOf(use).Lot;
        AddPaving(city, lot, Lerp(Pavement, Limestone, 0.6f));
        Site court(city, lot, side, Level);
        for (float end : {-1.0f, 1.0f}) {
            const Vec3 lawn(end * (lot.Length(side) / 2 - 5.5f), 0.05f, -10);
            court.Mass.Paint(Grass).Panel(lawn, {7, 14}, Axis::Up);
            for (float z : {-4.0f, 4.0f}) AddTree(city, court.ToWorld(lawn + Vec3(0, 0, z)), dice.Between(6, 8), dice);
            AddFlowerBed(court, {end * 6, 0, -7}, {1.4f, 6}, dice);
            // Out by the flower beds, further from the canopy's posts than the longest car: 15 m in, 3 or 4 m from a
            // post, a car backed off a post at a slant met the pole with its tail, and stuck between the two.
            AddFlag(court, {end * 8.5f, 0, -8}, use == BlockUse::Hospital ? Teal : Blue);
        }
    }
    AddBays(city, SpotKind::PoliceBay, {3.6f, 6.5f}, Denim);
    AddBays(city, SpotKind::AmbulanceBay, {4, 8}, RoadYellow);
}

void AddLandingPads(CityDraft& city) {
    for (const Spot& pad : city.Plan.Spots(SpotKind::LandingPad)) AddLandingPad(city, pad, 9);
    Site helipad(city, city.Plan.At(Landmark::Helipad));
    for (float x : {-21.0f, 21.0f}) AddFloodlight(helipad, {x, 0, 14});
    AddPaving(city, Plot::Around(OnPlan(city.Plan.At(Landmark::Helipad).Position), Vec2(28)), Concrete);
    for (float x : {-20.0f, 20.0f}) {
        helipad.Mass.Paint(Grass).Panel({x, 0.02f, 0}, {7, 24}, Axis::Up);
        for (float z : {-7.0f, 0.0f, 7.0f})
            helipad.Detail.Paint(Ochre).NightGlow(Blue).Lathe({x, 0, z}, {{0.2f, 0}, {0.1f, 0.5f}}, 5);
    }
    for (float x : {-10.0f, -14.0f}) {
        helipad.Mass.Paint(White).Gloss(0.3f).Limb({x, 1.5f, -22}, {x, 1.5f, -27}, 1.4f, 1.4f, 8);
        helipad.Solid({x, 0, -24.5f}, {2.6f, 2.9f, 7.4f});
    }
    helipad.SmallBox(LightGrey, {-20, 0, -22}, {0.15f, 6, 0.15f});
    helipad.Detail.Paint(Orange).Cylinder({-20, 5.8f, -22}, {-18, 5.5f, -21.4f}, 0.4f, 0.18f, 6);
}

}  // namespace

void ModelOpenSpaces(CityDraft& city) {
    Dice dice(7);
    for (const OpenSpace& space : city.Plan.OpenSpaces) {
        switch (space.Kind) {
            case OpenSpaceKind::BackYard: AddBackYard(city, space, dice); break;
            case OpenSpaceKind::Plaza: AddPlaza(city, space, dice); break;
            case OpenSpaceKind::Garden: AddGarden(city, space, dice); break;
        }
    }
}

void ModelLandmarks(CityDraft& city) {
    Dice dice(8);
    for (const MetroStation& station : city.Plan.MetroStations) AddMetroStation(city, station);
    AddPark(city, dice);
    AddMilitaryYard(city, dice);
    AddFillingStation(city);
    AddForecourts(city, dice);
    AddLandingPads(city);
}

}  // namespace game::content
