// The shore and the sea, the docks, and the beach with its pier and lighthouse.

#include "content/city/model/Facades.h"
#include "content/city/model/Furniture.h"
#include "content/city/model/Lettering.h"

namespace game::content {
namespace {

using namespace Palette;
using ShoreLine = CityPlan::ShoreLine;

constexpr float Level = CityPlan::PavementLevel;
constexpr float SeaLevel = CityPlan::SeaLevel;
constexpr float GrassLevel = Level - 0.02f;  ///< just under the quay and the pier, which lie over it

/// One ring round the island: so far out on each shore line, at one height.
struct Contour {
    float GrassShare;
    float SandShare;
    float Metres;
    float Height;
    Color Paint;

    // With 20 m of grass and 40 m of sand, the shares 1 and 0.82 give 20 + 32.8 = 52.8 m from the
    // line's start.
    Vec3 On(const ShoreLine& line) const {
        return Raised(line.At(line.Grass * GrassShare + line.Sand * SandShare + Metres), Height);
    }
};

// Ordered from the land outwards, as SkinOver joins each ring to the next. The positions matter
// elsewhere: OnSand reads rings 2 and 3, Waterline is an index into this list, and ModelShore
// leaves the last ring out of the collider.
constexpr Contour LandContours[] = {
    {0, 0, 0, GrassLevel, Grass},
    {1, 0, 0, GrassLevel, Lerp(Grass, LightLeaf, 0.5f)},
    {1, 0, 1.5f, -0.15f, Lerp(Sand, Sandstone, 0.25f)},
    {1, 0.82f, 0, SeaLevel + 0.6f, Lerp(Sand, Sandstone, 0.5f).Shaded(0.95f)},
    {1, 1, 0, SeaLevel, Sand.Shaded(0.78f)},
    {1, 1, 6, SeaLevel - 1.5f, Lerp(Sand, Shallows, 0.4f)},
    {1, 1, 26, CityPlan::SeaBedLevel, Lerp(Sand, Sea, 0.7f)},
    {1, 1, 90, CityPlan::SeaBedLevel, Sea},
};
constexpr size_t Waterline = 4;  ///< the index of that contour

// The first ring lies a metre inland of the waterline, where the sand is above the sea, so the
// water's edge is tucked under the beach and no gap shows.
constexpr Contour SeaContours[] = {
    {1, 1, -1, SeaLevel, Lerp(Shallows, Sand, 0.3f).WithAlpha(0.1f)},
    {1, 1, 5, SeaLevel, Shallows},
    {1, 1, 45, SeaLevel, Sea},
    {1, 1, 2500, SeaLevel, Sea},
};

/// The surface between the contours, as one mesh of shared vertices, ring after ring.
std::shared_ptr<Mesh> SkinOver(const std::vector<ShoreLine>& shore, std::span<const Contour> contours) {
    auto mesh = std::make_shared<Mesh>();
    for (const Contour& contour : contours) {
        for (const ShoreLine& line : shore)
            mesh->Vertices.push_back({.Position = contour.On(line), .Albedo = Pack(contour.Paint)});
    }
    const auto count = uint32_t(shore.size());
    // Stops before the last ring, which has none outside it. With an empty shore there are no
    // vertices, so the body never runs and never divides by a count of 0.
    for (uint32_t inner = 0; inner + count < mesh->Vertices.size(); ++inner) {
        // The next vertex on the same ring, wrapping at its end. With 10 lines, 13 leads to 13 - 3
        // + 4 = 14, and 19 to 19 - 9 + 0 = 10.
        const uint32_t next = inner - inner % count + (inner + 1) % count;
        // Six indices for each shore line and band, band after band. ModelShore counts on this
        // layout to tell land from water.
        mesh->Indices.insert(mesh->Indices.end(), {inner, inner + count, next + count, inner, next + count, next});
    }
    mesh->Commit();
    return mesh;
}

/// The height of the sand so far down it, from 0 at the grass to 1 at the water.
Vec3 OnSand(const ShoreLine& line, float share) {
    // Interpolates between two land contours, the foot of the grass bank and the ring at 82% of
    // the sand, and carries the same slope on beyond the second. With 40 m of sand a share of 0.3
    // is 12 m down, which is (12 - 1.5) / (32.8 - 1.5) = 0.335 of the drop.
    const Vec3 top = LandContours[2].On(line), bottom = LandContours[3].On(line);
    const Vec2 point = line.At(line.Grass + line.Sand * share);
    return Raised(point,
                  top.y + (bottom.y - top.y) * Distance(point, OnPlan(top)) / Distance(OnPlan(bottom), OnPlan(top)));
}

void AddRock(CityDraft& city, Vec3 position, Dice& dice) {
    Site site(city, position, dice.Between(0, 360));
    const Vec3 radii = Vec3(1, dice.Between(0.5f, 0.9f), dice.Between(0.7f, 1)) * dice.Between(1.2f, 3);
    site.Mass.Paint(Rock.Shaded(dice.Between(0.9f, 1.2f)))
        .Turn(Vec3(dice.Between(-20, 20), 0, 15))
        .Ellipsoid({}, radii, 5);
    // The box covers only 70% of each radius, from 0.7 below the middle to 0.7 above, so that its
    // corners don't stand far out of the rounded rock.
    site.Solid({0, -radii.y * 0.7f, 0}, radii * 1.4f, Layer::SimpleStaticObject);
}

void AddSunbed(CityDraft& city, Vec3 foot, Dice& dice) {
    Site site(city, foot, dice.Between(-25, 25));
    const Color color = dice.Pick(std::array{Red, Teal, Orange, Blue, Yellow, Pink});
    AddParasol(site, color);
    // Moved after the parasol is added, so that the bed stands beside the pole and not around it.
    site.Detail.Move({0.7f, 0, 0});
    site.Detail.Paint(Lerp(color, White, 0.3f))
        .Extrude({{-1, -0.1f}, {-1, 0.28f}, {0.4f, 0.28f}, {0.95f, 0.7f}, {1, 0.62f}, {0.5f, -0.1f}}, 0.7f);
}

void AddBeachHut(CityDraft& city, Vec3 foot, Color color, Dice& dice) {
    // Sunk by 0.2 m, since the floor is level and the sand slopes away under it.
    Site site(city, foot - Vec3(0, 0.2f, 0), 180);
    site.BigBox(color, {}, {2.8f, 2.6f, 2.8f});
    // The box's front is at 1.4, so the planks at 1.44 stand just clear of it.
    AddWall(site.Mass.Paint(White), Tile::Planks, {0, 0, 1.44f}, {1.1f, 2.2f}, 1, dice);
    // The top is 0.05 wide but as deep as the base, which makes a ridge and not a point.
    site.Mass.Paint(White).Taper({0, 2.6f, 0}, Vec2(3.3f), {0, 3.6f, 0}, {0.05f, 3.3f});
}

void AddLighthouse(CityDraft& city) {
    constexpr float BandHeight = 4.5f;
    constexpr int Bands = 5;
    Site site(city, city.Plan.At(Landmark::Lighthouse).At({0, 0, 8}));
    // Each band ends with the radius at which the next begins. After five bands it is 3.4 - 1.2 =
    // 2.2, the radius at which the gallery's underside starts.
    const auto radiusAt = [](int band) { return 3.4f - 0.24f * float(band); };
    for (int band = 0; band < Bands; ++band) {
        site.Mass.Paint(band % 2 ? Red.Shaded(0.85f) : White)
            .Lathe({0, BandHeight * float(band) - 0.2f, 0}, {{radiusAt(band), 0}, {radiusAt(band + 1), BandHeight}},
                   12);
    }
    // The bands start 0.2 below the ground, so their top is at 22.5 - 0.2 = 22.3.
    const Vec3 gallery(0, BandHeight * Bands - 0.2f, 0);
    site.Mass.Paint(Iron).Lathe(gallery, {{2.2f, -0.7f}, {3.5f, 0}, {3.5f, 0.3f}}, 12);
    site.Mass.Paint(Cream).Gloss(0.8f).NightGlow(Headlight).Lathe(gallery, {{1.5f, 0.3f}, {1.5f, 2.8f}}, 8);
    site.Mass.Paint(Red.Shaded(0.85f)).Lathe(gallery, {{2, 2.8f}, {0.3f, 4.3f}, {0, 5.4f}}, 8);
    site.Detail.Paint(Iron).Torus(gallery + Vec3(0, 1.2f, 0), Axis::Up, 3.4f, 0.05f, 12, 3);
    site.Detail.Paint(Navy).Box({0, 1.1f, -3.1f}, {1.3f, 2.4f, 0.7f});
    // One upright box stands in for the tapering tower and ends at the gallery's upper rim; the
    // lantern gets its own box above.
    site.Solid({}, {5.2f, gallery.y + 0.3f, 5.2f});
    site.Solid(gallery, {2.6f, 4, 2.6f});
    site.LightPool({}, 14, LampLight);

    const Vec3 gate = Raised(city.Plan.Promenade.Min, Level);
    // This point is 6 m from the tower's middle, inside the paved disc of radius 9, so the path
    // runs into the disc.
    const Vec3 door = site.ToWorld({0, 0, -6});
    site.Mass.Paint(Pavement).Disc({0, 0.02f, 0}, 9, Axis::Up, 16);
    // Placed half-way and turned along the line from door to gate, so that the path and its flower
    // beds can be laid out along local z.
    Site path(city, (gate + door) / 2.0f, Heading(gate - door));
    path.Mass.Paint(Pavement).Panel({0, -0.005f, 0}, {3, Distance(gate, door) + 3}, Axis::Up);
    // A seed of its own keeps these beds from shifting what ModelSeafront draws after them.
    Dice dice(12);
    for (float along : Spread(Distance(gate, door), 8, 11)) {
        for (float side : {-1.0f, 1.0f})
            AddFlowerBed(path, {side * 2.8f, 0, along - Distance(gate, door) / 2}, {1.6f, 4}, dice);
    }
}

/// A railing along the site's x, with the piles under it.
void AddRailing(Site& site, float from, float to) {
    const float length = to - from, middle = (from + to) / 2, z = -0.2f;
    site.Mass.Paint(White).Box({middle, 1, z}, {length, 0.1f, 0.12f}).Box({middle, 0.55f, z}, {length, 0.06f, 0.06f});
    // A single box for the whole run, so that nothing slips between the rails.
    site.Solid({middle, 0, z}, {length, 1.05f, 0.2f}, Layer::SimpleStaticObject);
    for (float along : Spread(length, 0.2f, 4))
        site.Mass.Paint(White).Box({from + along, 0.5f, z}, {0.12f, 1, 0.12f}, Side::Walls);
    for (float along : Spread(length, 0.5f, 10)) {
        site.Mass.Paint(Bark).Box({from + along, -5.3f, -0.6f}, {0.55f, 10, 0.55f}, Side::Walls);
        // A pile is a post to climb, from the water up past the railing, whose top he pulls himself over: out at
        // the pier's end, no beach is within a short swim. Under the deck its body reaches out to the deck's edge,
        // so that he climbs clear of the deck, and over it, no further in than the railing's.
        constexpr float Under = 0.9f, Over = 0.3f, DeckBottom = -0.5f, RailingTop = 1.05f;
        // Local heights count from the deck, hence SeaBedLevel - Level for the foot. This lower
        // part fills z from -0.9 to 0 and encloses the drawn pile, which spans -0.875 to -0.325.
        site.Solid({from + along, CityPlan::SeaBedLevel - Level, -Under / 2},
                   {0.55f, DeckBottom - (CityPlan::SeaBedLevel - Level), Under});
        // The upper part is 1.55 m high, from -0.5 to 1.05, and shares its outer face at z = 0
        // with the part below, so the climb meets no ledge.
        site.Solid({from + along, DeckBottom, -Over / 2}, {0.55f, RailingTop - DeckBottom, Over});
    }
}

void AddBigWheel(CityDraft& city, Vec2 point) {
    // The step is 360 / 16, so the 16 spokes below close the circle. Change the two together.
    constexpr float Radius = 17, Step = 22.5f;
    // The rim's lowest point is 5 m above the deck. A cabin hangs 2.5 m below its pivot, so the
    // lowest one clears the deck by 2.5 m.
    constexpr Vec3 Hub(0, Radius + 5, 0);
    constexpr Color Cabins[] = {Red, Yellow, Teal, Blue};
    Site site(city, Raised(point, Level));
    const auto onRim = [&](float angle, float share) {
        return Hub + Vec3(std::cos(angle * DegToRad), std::sin(angle * DegToRad), 0) * Radius * share;
    };
    for (float side : {-1.0f, 1.0f}) {
        for (float x : {-8.0f, 8.0f}) {
            site.Mass.Paint(White).Beam({x, 0, 4 * side}, Hub + Vec3(0, 0, 1.8f * side), {0.7f, 0.7f});
            site.SmallBox(Concrete, {x, 0, 4 * side}, {1.6f, 2, 1.6f});
            // The camera comes in before a foot and its leg, as before a wall: looking over the foot at a car beyond
            // it, the camera saw the leg across the car.
            site.CameraBox({x - std::copysign(0.6f, x), 0, 4 * side}, {3, 4.5f, 3});
        }
        site.Mass.Paint(White).NightGlow(Pink).Torus(Hub + Vec3(0, 0, 1.3f * side), Axis::Forward, Radius, 0.25f, 16,
                                                     3);
    }
    site.Mass.Paint(White).NightGlow(Cyan).Torus(Hub, Axis::Forward, Radius * 0.6f, 0.2f, 16, 3);
    site.Mass.Paint(Red).Cylinder(Hub - Vec3(0, 0, 2.3f), Hub + Vec3(0, 0, 2.3f), 1.3f, 1.3f);
    for (int spoke = 0; spoke < 16; ++spoke) {
        const Vec3 pivot = onRim(Step * float(spoke), 1);
        site.Mass.Paint(White).NightGlow(LampLight).Beam(Hub, pivot, {0.22f, 0.22f});
        // Body, glass and roof meet without gaps: below the pivot they span 2.5 to 1.5, 1.5 to 0.7
        // and 0.7 to 0.
        site.BigBox(Cabins[spoke % 4], pivot - Vec3(0, 2.5f, 0), {2, 1, 2});
        // Sets no paint, so it takes whatever the lines above leave on Mass.
        site.Mass.Taper(pivot - Vec3(0, 0.7f, 0), Vec2(2.3f), pivot, Vec2(0.2f));
        site.Mass.Paint(Glass)
            .Gloss(0.8f)
            .NightGlow(WindowLight)
            .Box(pivot - Vec3(0, 1.1f, 0), {1.8f, 0.8f, 1.8f}, Side::Walls);
    }
    site.LightPool({0, 0, 4}, 12, Pink);
}

void AddPier(CityDraft& city) {
    const Plot& walk = city.Plan.Pier;
    const Plot& head = city.Plan.PierHead;
    for (const Plot& deck : {walk, head}) {
        // The deck's underside is at -0.5, the height that AddRailing holds as DeckBottom. Keep
        // them equal, or the piles no longer meet the deck.
        city.AddGround(deck, Level - 0.5f, Level);
        AddFloorTiles(city, Tile::Planks, deck, Level + 0.01f, Lerp(Wood, Sandstone, 0.4f));
        // Only walls and underside: the planks above serve as the top, and this box ends 0.01
        // below the deck's level.
        Site(city, Raised(deck.Centre(), Level))
            .Mass.Paint(Bark)
            .Box({0, -0.26f, 0}, Raised(deck.Size(), 0.5f), Side::Walls | Side::Bottom);
    }
    const float halfWalk = walk.Size().x / 2;
    for (Compass side : AllSides) {
        Site edge(city, head, side, Level);
        const float half = head.Length(side) / 2;
        // The walk meets the head on its north side, so the railing there leaves an opening as
        // wide as the walk. With a half of 12 and a halfWalk of 4 the two runs are 4 to 12 and -12
        // to -4.
        AddRailing(edge, side == Compass::North ? halfWalk : -half, half);
        if (side == Compass::North) AddRailing(edge, -half, -halfWalk);
    }
    // The walk's ends stay open, one towards the land and one towards the head.
    for (Compass side : {Compass::East, Compass::West}) {
        Site edge(city, walk, side, Level);
        AddRailing(edge, -walk.Size().y / 2, walk.Size().y / 2);
    }
    Site gate(city, walk, Compass::North, Level);
    for (float side : {-1.0f, 1.0f}) gate.BigBox(White, {side * (halfWalk - 0.2f), 0, -1}, {0.6f, 6, 0.6f});
    // Wider than the two posts together and in line with their front faces, it is read from the
    // north, as one walks onto the pier.
    AddSignBoard(gate.Mass, "Sunset Pier", {0, 5.6f, -0.7f}, {2 * halfWalk + 1, 1.5f}, Teal.Shaded(0.8f), Cream);
    AddBigWheel(city, head.At(0.5f, 0.35f));
}

/// It stands astride the quay's edge and reaches over the water along +z.
void AddCrane(CityDraft& city, Vec2 point, Color color) {
    constexpr float Height = 24, Half = 7;
    // Turned east, so local z points out over the water and local x runs along the quay.
    Site site(city, Raised(point, Level), HeadingOf(Compass::East));
    for (float x : {-Half, Half}) {
        for (float z : {-Half, Half}) {
            site.BigBox(color, {x, 0, z}, {1.2f, Height, 1.2f});
            site.Detail.Paint(Iron).Box({x, 0.6f, z}, {3, 1.2f, 1.5f});
        }
        site.Mass.Paint(color)
            .Beam({x, 10, -Half}, {x, 10, Half}, {0.9f, 1})
            .Beam({x, 10, -Half}, {x, Height - 1, Half}, {0.6f, 0.6f});
        site.Mass.Beam({x, Height - 0.6f, -Half}, {x, Height - 0.6f, Half}, {1, 1.1f})
            .Beam({x, Height, Half}, {0, Height + 13, 3}, {0.6f, 0.6f});
        // Here x serves as a z: the legs stand on a square, so the same two values give the beams
        // across.
        site.Mass.Beam({-Half, Height - 0.6f, x}, {Half, Height - 0.6f, x}, {1, 1.1f});
    }
    // Reaches from z = -18 to 36. The stays below end on its top face, at -15, 20 and 34, so
    // shortening it would leave them in the air.
    site.BigBox(color, {0, Height, 9}, {3.4f, 1.6f, 54});
    site.BigBox(White, {0, Height + 1.6f, -11}, {6, 3.6f, 9});
    site.Mass.Paint(LightGrey);
    for (float z : {-15.0f, 20.0f, 34.0f}) site.Mass.Beam({0, Height + 13, 3}, {0, Height + 1.6f, z}, {0.25f, 0.25f});
    site.Mass.Paint(Red).Glow(Taillight).Ellipsoid({0, Height + 13.5f, 3}, Vec3(0.45f), 4);
    site.Mass.Paint(Glass).Gloss(0.8f).NightGlow(WindowLight).Box({0, Height - 1.2f, 14}, {2.4f, 2.4f, 2.8f});
    site.Mass.Paint(Iron).Box({0, 14, 21}, {9, 0.5f, 2.4f});
    // The ropes draw together from 3.5 at the load to 1.05 at the boom, within its half width of
    // 1.7.
    for (float x : {-3.5f, 3.5f}) site.Mass.Beam({x, 14, 21}, {x * 0.3f, Height, 21}, {0.1f, 0.1f});
}

void AddContainerStacks(Site& site, Vec3 first, int rows, int tallest, Dice& dice) {
    constexpr Color Colors[] = {
        Rust, Brick, Denim, Verdigris, Ochre, Terracotta, LightGrey, Lerp(Blue, Denim, 0.5f), Lerp(Red, Brick, 0.5f)};
    for (int row = 0; row < rows; ++row) {
        // Counts down to the ground: a roll of 3 places levels 2, 1 and 0.
        for (int level = dice.Roll(1, tallest); level-- > 0;) {
            AddContainer(site, first + Vec3((ContainerSize.x + 0.1f) * float(row), ContainerSize.y * float(level), 0),
                         dice.Pick(Colors), dice);
        }
    }
}

void AddFreighter(CityDraft& city, Vec2 centre, Dice& dice) {
    constexpr float Deck = 6, Half = 8;
    Site ship(city, Raised(centre, SeaLevel));
    // Each section lists its nine points in the same order, so that Loft can join one to the next
    // point by point. Only the bow moves between them, from 46 at the keel to 53 at the deck,
    // which gives the ship its rake; the stern stays at -48.
    const auto section = [](float height, float width, float bow) {
        return MeshBuilder::Loop{{0, height, bow},
                                 {width * 0.7f, height, bow - 9},
                                 {width, height, 30},
                                 {width, height, -42},
                                 {width * 0.7f, height, -48},
                                 {-width * 0.7f, height, -48},
                                 {-width, height, -42},
                                 {-width, height, 30},
                                 {-width * 0.7f, height, bow - 9}};
    };
    const MeshBuilder::Loop keel = section(-4, Half - 2, 46), waterline = section(1.2f, Half - 0.6f, 49),
                            deck = section(Deck, Half, 53);
    ship.Mass.Paint(Brick).Loft({keel, waterline}).Paint(Navy).Loft({waterline, deck}, false);
    ship.Mass.Paint(Verdigris.Shaded(0.75f)).Polygon(deck);
    // The middle section is left out of the body. At its height a straight side from keel to deck
    // is 7.04 from the middle, against 7.4 as drawn.
    MeshBuilder::Loop hull = keel;
    hull.insert(hull.end(), deck.begin(), deck.end());
    ship.Hull(hull, Layer::ComplexStaticObject);

    ship.BigBox(White, {0, Deck, -37}, {12, 11, 9});
    ship.BigBox(White, {0, Deck + 11, -36}, {16, 2.8f, 6});
    ship.Mass.Paint(DarkGlass)
        .Gloss(0.8f)
        .NightGlow(WindowLight)
        .Box({0, Deck + 12.7f, -36}, {16.1f, 1, 6.1f}, Side::Walls);
    // Each row of windows is two boxes that show only one pair of walls, each 0.05 outside the
    // white house: front and back at 4.55 from its middle, the sides at 6.05. They use the glass
    // paint set just above.
    for (float height : {3.0f, 6.0f, 9.0f})
        ship.Mass.Box({0, Deck + height, -37}, {9, 0.7f, 9.1f}, Side::Front | Side::Back)
            .Box({0, Deck + height, -37}, {12.1f, 0.7f, 6}, Side::Left | Side::Right);
    ship.BigBox(Orange, {0, Deck, -44}, {3.5f, 16, 3.5f});
    for (float z = -24; z < 30; z += ContainerSize.z + 1) AddContainerStacks(ship, {-5.4f, Deck, z}, 5, 3, dice);
}

void AddSailingBoat(CityDraft& city, Vec2 point, Dice& dice) {
    Site boat(city, Raised(point, SeaLevel), dice.Between(40, 120));
    const MeshBuilder::Loop keel{
        {0, -0.5f, 3}, {0.8f, -0.5f, 0}, {0.7f, -0.5f, -3}, {-0.7f, -0.5f, -3}, {-0.8f, -0.5f, 0}};
    const MeshBuilder::Loop deck{
        {0, 0.8f, 4.6f}, {1.5f, 0.8f, 0.8f}, {1.2f, 0.8f, -3.6f}, {-1.2f, 0.8f, -3.6f}, {-1.5f, 0.8f, 0.8f}};
    boat.Mass.Paint(dice.Pick(std::array{White, Navy, Brick})).Loft({keel, deck});
    // The mast spans 0.7 to 10.3, so its foot is just inside the deck at 0.8.
    boat.Mass.Paint(Wood).Box({0, 1.05f, -0.4f}, {1.6f, 0.5f, 2.6f}).Box({0, 5.5f, 1}, {0.12f, 9.6f, 0.12f});
    // The profile's first number runs along the boat. This sail lies behind the mast at 1, and the
    // next one lies ahead of it, towards the bow at 4.6.
    boat.Mass.Paint(White).Extrude({{0.9f, 1.8f}, {-3.4f, 1.8f}, {0.9f, 10}}, 0.04f);
    boat.Mass.Paint(dice.Pick(std::array{Orange, Teal, Cream})).Extrude({{1.2f, 1.4f}, {1.2f, 9}, {4.4f, 1.2f}}, 0.04f);
    // Ends at 0.8, level with the deck, so the cabin, mast and sails have no body.
    boat.Solid({0, -0.5f, 0}, {2.4f, 1.3f, 7}, Layer::SimpleStaticObject);
}

}  // namespace

void ModelShore(CityDraft& city) {
    const std::vector<ShoreLine>& shore = city.Plan.Shore;
    city.Sea = SkinOver(shore, SeaContours);
    // A flat floor under the whole world; its middle is 2 below SeaBedLevel and it is 4 high, so
    // its top is exactly at that level.
    city.Solids.push_back(
        {{{0, CityPlan::SeaBedLevel - 2, 0}, {CityPlan::WorldSize, 4, CityPlan::WorldSize}}, Layer::Terrain});

    const auto land = SkinOver(shore, LandContours);
    city.MeshAt(Stratum::Ground, Vec2(CityPlan::WorldSize))
        .Append(*land);  // a square of its own, since it goes all round

    // The last ring is dropped because the band out to it is flat at SeaBedLevel, where the floor
    // above already does the work.
    const auto slope = SkinOver(shore, std::span(LandContours).first(std::size(LandContours) - 1));
    CityDraft::Shape collider{.Indices = slope->Indices};
    // Points keep the order of the vertices, so the copied indices still fit.
    for (const Vertex& vertex : slope->Vertices) collider.Points.push_back(vertex.Position);
    // Each band takes 6 * shore.size() indices. With 100 lines that is 600: triangles below 2400,
    // the four bands down to the waterline, are walkable, and those from 2400 to 2999 are water.
    // The band beyond has a collider but no navigation.
    for (size_t first = 0; first < 6 * shore.size() * (Waterline + 1); first += 3) {
        const auto corner = [&](size_t i) { return collider.Points[collider.Indices[first + i]]; };
        city.Navigation.AddTriangle(corner(0), corner(1), corner(2),
                                    first < 6 * shore.size() * Waterline ? NavArea::Walkable : NavArea::Water);
    }
    // Has to come last, since `corner` reads the collider's points and indices up to here.
    city.Shapes.push_back(std::move(collider));
}

void ModelDocks(CityDraft& city) {
    const Plot& quay = city.Plan.Quay;
    // One sequence serves the walls, the freighter and the stacks in turn, so an extra draw
    // anywhere changes everything after it.
    Dice dice(9);
    city.AddGround(quay, CityPlan::SeaBedLevel, Level);
    city.Navigation.Solids.push_back({Raised(quay.Centre(), -5.5f), Raised(quay.Size(), 9)});
    city.Cover(quay, Level, Concrete.Shaded(0.88f));
    // The west side has no wall: it faces the town, and the gate stands there.
    for (Compass side : {Compass::North, Compass::East, Compass::South}) {
        Site wall(city, quay, side, Level);
        const float length = quay.Length(side);
        AddWall(wall.Mass.Paint(Concrete.Shaded(0.85f)), Tile::Paving, {0, CityPlan::SeaBedLevel - Level, 0},
                {length, Level - CityPlan::SeaBedLevel}, 2, dice, 8);
        wall.Mass.Paint(RoadYellow).Panel({0, 0.02f, -0.25f}, {length, 0.5f}, Axis::Up);
        // The quay's face is a wall to climb, as a building's is: a swimmer beside it takes hold and pulls himself
        // up onto the quay, where no beach runs up out of the water for a long swim either way.
        constexpr float Skin = 0.3f;
        // Lies within the quay with its outer face flush with the edge, from the sea bed up to the
        // quay's level.
        wall.Solid({0, CityPlan::SeaBedLevel - Level, -Skin / 2}, {length, Level - CityPlan::SeaBedLevel, Skin});
        for (float along : Spread(length, 6, 14)) {
            Site bollard(city, wall.ToWorld({along - length / 2, 0, -1.1f}));
            bollard.Detail.Paint(Iron).Lathe({}, {{0.25f, 0}, {0.2f, 0.45f}, {0.36f, 0.55f}, {0, 0.7f}}, 6);
            bollard.Solid({}, {0.5f, 0.7f, 0.5f}, Layer::SimpleStaticObject);  // a post's body, as a street bollard's
        }
    }

    // The cranes' legs stand 7 m to either side of this line, so the rails below run under them
    // and the outer one is 3 m from the edge.
    const float craneLine = quay.Max.x - 10;
    for (float rail : {-7.0f, 7.0f})
        city.Cover(Plot::Around({craneLine + rail, quay.Centre().y}, {0.5f, quay.Size().y - 8}), Level + 0.02f, Iron);
    for (auto [north, color] :
         {std::pair(-130.0f, Orange.Shaded(0.92f)), {-92.0f, Orange.Shaded(0.92f)}, {10.0f, Lerp(Blue, Denim, 0.5f)}})
        AddCrane(city, {craneLine, north}, color);
    // The hull is 8 m to each side, which leaves 1.5 m between ship and quay. The booms reach 36 -
    // 10 = 26 m past the edge, beyond the far side at 17.5, and the two cranes at -130 and -92
    // stand alongside.
    AddFreighter(city, {quay.Max.x + 9.5f, -110}, dice);

    // The wider gaps in this list leave room for the floodlights and crates placed below, for
    // example -178 between -188 and -150.
    for (float north : {-210.0f, -199.0f, -188.0f, -150.0f, -139.0f, -121.0f, -110.0f, -68.0f, -57.0f, -39.0f, -28.0f,
                        52.0f, 63.0f}) {
        Site row(city, {quay.Min.x + 8, Level, north});
        AddContainerStacks(row, {}, 4, 2, dice);
        AddContainerStacks(row, {18, 0, 0}, 5, 3, dice);
    }
    for (float north : {-178.0f, -80.0f, -12.0f, 42.0f}) {
        Site yard(city, {quay.Min.x + 38, Level, north});
        AddFloodlight(yard, {});
        AddCrates(yard, {-25, 0, 0}, Wood);
    }

    Site gate(city, {quay.Min.x + 2, Level, 0}, HeadingOf(Compass::West));
    for (float end : {-8.0f, 8.0f}) gate.BigBox(Navy, {end, 0, 0}, {0.8f, 9, 0.8f});
    // Its 15.2 m just fill the space between the posts, whose inner faces are at 7.6 on either
    // side.
    AddSignBoard(gate.Mass, "East Harbour", {0, 8, 0}, {15.2f, 2}, Navy, White);
}

void ModelSeafront(CityDraft& city) {
    const CityPlan& plan = city.Plan;
    // The whole walk along the shore draws from this one sequence, so a draw added for one line
    // changes all lines after it.
    Dice dice(10);
    AddPier(city);
    AddLighthouse(city);
    const Vec2 lighthouse = OnPlan(plan.At(Landmark::Lighthouse).Position);
    for (const ShoreLine& line : plan.Shore) {
        // Negative insets widen the plots, which keeps 12 m round the quay and 9 m round the pier
        // free of scenery.
        if (plan.Quay.Inset(-12).Contains(line.Start) || plan.Pier.Inset(-9).Contains(line.Start)) continue;
        // A wide strip of sand is a beach and gets beds, huts and boats. The `continue` at its end
        // keeps rocks and trees off it.
        if (line.Sand > 38) {
            for (float share : {0.3f, 0.6f}) {
                // The shares fall in 0.3 to 0.48 and 0.6 to 0.78, so the two rows never mix, and
                // both stay above the steeper last stretch of sand.
                if (dice.Chance(0.7f)) AddSunbed(city, OnSand(line, share + dice.Between(0, 0.18f)), dice);
            }
            // Huts stand only where x is between 40 and 130.
            if (std::abs(line.Start.x - 85) < 45)
                AddBeachHut(city, OnSand(line, 0.14f), dice.Pick(std::array{Teal, Rose, Ochre, PowderBlue}), dice);
            if (dice.Chance(0.1f)) AddSailingBoat(city, line.At(line.Sand + dice.Between(50, 120)), dice);
            continue;
        }
        // A share above 1 is past the waterline, so some of the rocks stand in the sea.
        if (dice.Chance(0.4f)) AddRock(city, OnSand(line, dice.Between(0.6f, 1.1f)), dice);
        // Between 30% and 90% of the grass, so that no trunk stands at its edges. It is drawn even
        // if no tree follows, whereas the chance below is drawn only once the width and the 20 m
        // from the lighthouse are met.
        const Vec2 point = line.At(line.Grass * dice.Between(0.3f, 0.9f));
        if (line.Grass > 12 && Distance(point, lighthouse) > 20 && dice.Chance(0.75f)) {
            (dice.Chance(0.5f) ? AddTree : AddPine)(city, Raised(point, GrassLevel), dice.Between(7, 12), dice);
        }
    }
}

}  // namespace game::content
