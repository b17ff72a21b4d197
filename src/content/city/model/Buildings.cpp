// Dresses the plan's stacked boxes: walls, cornices, shop fronts, roofs and what stands on them.

#include "content/city/model/Facades.h"
#include "content/city/model/Furniture.h"
#include "content/city/model/Lettering.h"

namespace game::content {
namespace {

using namespace Palette;

constexpr Color Untinted{1, 1, 1};
constexpr float GroundStoreyHeight = Building::GroundStoreyHeight;
constexpr float ShopWindowHeight = 3.4f;

struct Look {
    Tile Windows;
    Color Wall;
    Color Trim;
    Color Light = WindowLight;
    float LitShare = 0.38f;
};

constexpr Look TowerLooks[] = {
    {Tile::StonePiers, Limestone, Cream},
    {Tile::StonePiers, Sandstone, Limestone},
    {Tile::StonePiers, Lerp(Terracotta, Rose, 0.5f), Cream},
    {Tile::BlueGlass, Untinted, LightGrey, CoolWindowLight, 0.3f},
    {Tile::BlueGlass, Untinted, White, WindowLight, 0.3f},
    {Tile::TealRibbon, White, White, CoolWindowLight, 0.3f},
    {Tile::DarkGrid, Limestone, Slate, WindowLight, 0.3f},
    {Tile::OfficeBand, Cream, Sandstone},
    {Tile::OfficeBand, PowderBlue, White, CoolWindowLight},
};

constexpr Look TenementLooks[] = {
    {Tile::RedBrick, Untinted, Limestone},
    {Tile::RedBrick, {1, 0.92f, 0.86f}, Cream},
    {Tile::RedBrick, {0.9f, 0.9f, 0.9f}, Slate},
    {Tile::BrownBrick, Untinted, Sandstone},
    {Tile::BrownBrick, Untinted, Verdigris},
    {Tile::Shutters, Cream, Terracotta},
    {Tile::Shutters, Ochre, Cream},
    {Tile::Shutters, Rose, White},
    {Tile::Plaster, Sage, Cream},
    {Tile::Plaster, PowderBlue, White},
    {Tile::Plaster, Limestone, White},
    {Tile::Plaster, Terracotta, Cream},
    {Tile::Plaster, Sandstone, Cream},
};

constexpr Color HouseColors[] = {Cream, White, PowderBlue, Sage, Rose, Ochre, Limestone};
constexpr Color RoofColors[] = {RoofTile, RoofTile, Terracotta, Slate, Slate, DarkBrick};
constexpr Color ShopColors[] = {Lerp(Red, Brick, 0.5f),
                                Lerp(Green, DarkLeaf, 0.65f),
                                Lerp(Blue, Denim, 0.6f),
                                Lerp(Teal, Slate, 0.2f),
                                Lerp(Orange, Rust, 0.4f),
                                Lerp(Violet, Slate, 0.55f),
                                Denim,
                                Verdigris.Shaded(0.85f),
                                Lerp(Pink, Brick, 0.5f)};

constexpr std::string_view Shops[] = {"Books",    "Grocer",  "Flowers", "Records", "Shoes",    "Toys",  "Market",
                                      "Hardware", "Chemist", "Tailor",  "Optics",  "Antiques", "Radio", "Sports",
                                      "Hats",     "Cycles",  "Comics",  "Laundry", "Fruit",    "24-7"};
constexpr std::string_view Eateries[] = {"Cafe",  "Noodles", "Pizza",     "Bakery",   "Diner",
                                         "Tacos", "Deli",    "Ice Cream", "Tea Room", "Grill"};
constexpr std::string_view BladeSigns[] = {"Hotel", "Jazz", "Cinema", "Bar", "Arcade", "Dance"};
constexpr std::string_view Firms[] = {"Halcyon",   "Norvane", "Kestrel", "Altamar", "Brightwell", "Oriel",
                                      "Tidewater", "Quillon", "Marlowe", "Vesper",  "Ashgrove"};
constexpr std::pair<std::string_view, std::string_view> Adverts[] = {
    {"Fizzwick", "ice cold"}, {"Gull FM", "all day long"}, {"Fly High", "island air"}, {"Sunnyside", "fresh juice"}};

class BuildingModeller {
public:
    BuildingModeller(CityDraft& draft, const Building& planned) : city(draft), building(planned), dice(planned.Seed) {}

    void Model() {
        switch (building.Kind) {
            case BuildingKind::Tower: return Tower();
            case BuildingKind::Tenement: return Tenement();
            case BuildingKind::House: return House();
            case BuildingKind::Warehouse: return Warehouse();
            case BuildingKind::Factory: return Factory();
            case BuildingKind::Barracks: return Civic({Tile::OfficeBand, Khaki, Olive}, "Command", Olive);
            case BuildingKind::Hospital: return Hospital();
            case BuildingKind::PoliceStation: return PoliceStation();
            case BuildingKind::Workshop: return Workshop();
            case BuildingKind::HarbourOffice: return Civic({Tile::RedBrick, Untinted, Cream}, "Port", Navy);
            case BuildingKind::Terminal: return Civic({Tile::TealRibbon, White, Orange}, "Heliport", Slate);
        }
    }

private:
    using Tier = Building::Tier;

    // The parts that all kinds share.

    /// Goes through the looks in strides, so that neighbours never match.
    const Look& InTurn(std::span<const Look> looks) const { return looks[building.Seed * 5 % looks.size()]; }
    bool IsFront(Compass side) const { return std::ranges::count(building.Fronts, side) > 0; }
    MeshBuilder& Glazed(MeshBuilder& mesh, Color wall, float litShare) const {
        return mesh.Paint(wall.WithAlpha(litShare)).Gloss(0.8f).NightGlow(look.Light);
    }

    /// A moulding round an outline: each step is (metres outwards, height), from the bottom up and then inwards.
    void Moulding(const Plot& outline, Color color, const std::vector<Vec2>& steps, Stratum stratum = Stratum::Mass) {
        MeshBuilder& mesh = city.MeshAt(stratum, outline.Centre()).Paint(color);
        const auto corner = [&](Compass side, Vec2 step) {
            return Raised(outline.Inset(-step.x).Corner(side), step.y);
        };
        for (Compass side : AllSides) {
            const Compass next = Turned(side, 1);
            for (size_t i = 1; i < steps.size(); ++i) {
                mesh.Quad(corner(next, steps[i - 1]), corner(next, steps[i]), corner(side, steps[i]),
                          corner(side, steps[i - 1]));
            }
        }
    }

    void AddCollider(const Tier& tier) {
        if (&tier == &base && canopy) return AddColliderUnderCanopy();
        Site(city, Raised(tier.Outline.Centre(), tier.Bottom))
            .Solid({}, Raised(tier.Outline.Size(), tier.Top - tier.Bottom));
    }

    /// Under a canopy the front of the building, as deep as the hero's hands reach, is of a layer that he cannot take
    /// hold of, as its posts are: climbing there he would come up against its roof and hang. Beside it and above it he
    /// climbs as anywhere, and everything else meets the wall as before.
    void AddColliderUnderCanopy() {
        constexpr float Reach = 1;            // the climbing sensors look this far ahead of his middle
        constexpr float ShoulderRoom = 0.6f;  // beyond each end of the canopy, more than he is broad
        const Compass front = building.Fronts.front();
        const float length = base.Outline.Length(front);
        const float depth = base.Outline.Length(Turned(front, 1));
        const float height = base.Top - base.Bottom;
        const float width = std::min(length, canopy->Width + 2 * ShoulderRoom);
        Site wall(city, base.Outline, front, base.Bottom);
        wall.Solid({0, 0, -(depth + Reach) / 2}, {length, height, depth - Reach});
        for (float side : {-1.0f, 1.0f}) {
            wall.Solid({side * (length + width) / 4, 0, -Reach / 2}, {(length - width) / 2, height, Reach});
        }
        wall.Solid({0, canopy->Top, -Reach / 2}, {width, height - canopy->Top, Reach});
        wall.Solid({0, 0, -Reach / 2}, {width, canopy->Top, Reach}, Layer::SimpleStaticObject);
    }

    /// The collider, the flat roof and the cornice. Sizes vary so that two neighbours' cornices never lie in one plane.
    void Cap(const Tier& tier) {
        AddCollider(tier);
        const Color felt = dice.Pick(std::array{RoofFelt, RoofFelt, Lerp(RoofFelt, Concrete, 0.6f),
                                                Lerp(RoofFelt, Slate, 0.6f), Lerp(RoofFelt, Terracotta, 0.3f)});
        city.MeshAt(Stratum::Mass, tier.Outline.Centre())
            .Paint(felt)
            .Panel(Raised(tier.Outline.Centre(), tier.Top), tier.Outline.Size(), Axis::Up);
        const float reach = dice.Between(0.25f, 0.5f);
        const float rim = tier.Top + dice.Between(0.2f, 0.4f);
        Moulding(tier.Outline, look.Trim,
                 {{0, tier.Top - 0.55f}, {reach, tier.Top - 0.2f}, {reach, rim}, {-0.4f, rim}, {-0.4f, tier.Top}});
    }

    void Storeys(const Tier& tier, float from, int storeys) {
        for (Compass side : AllSides) {
            Site wall(city, tier.Outline, side, from);
            AddWall(Glazed(wall.Mass, look.Wall, look.LitShare), look.Windows, {},
                    {tier.Outline.Length(side), tier.Top - from}, storeys, dice);
        }
    }

    /// Every tier of a building with a tall ground storey, which is glazed as shops or as a lobby on the street sides.
    void Body(bool hasShops) {
        for (Compass side : AllSides) {
            Site wall(city, base.Outline, side, base.Bottom);
            const float width = base.Outline.Length(side);
            if (!IsFront(side)) {
                AddWall(Glazed(wall.Mass, look.Wall, 0.2f), look.Windows, {}, {width, GroundStoreyHeight}, 1, dice);
            } else if (hasShops) {
                ShopRow(wall, width);
            } else {
                AddWall(Glazed(wall.Mass, Lerp(look.Trim, Limestone, 0.6f), 0.9f), Tile::Lobby, {},
                        {width, GroundStoreyHeight}, 1, dice, 3.8f);
            }
        }
        const float ledge = base.Bottom + GroundStoreyHeight + dice.Between(0, 0.08f);
        const float reach = dice.Between(0.18f, 0.28f);
        Moulding(base.Outline, look.Trim,
                 {{0, ledge - 0.3f}, {reach, ledge - 0.15f}, {reach, ledge + 0.1f}, {0, ledge + 0.12f}},
                 Stratum::Detail);
        Storeys(base, base.Bottom + GroundStoreyHeight, base.Storeys - 1);
        for (const Tier& tier : building.Tiers) {
            if (&tier != &base) Storeys(tier, tier.Bottom, tier.Storeys);
            Cap(tier);
        }
    }

    void ShopRow(Site& wall, float width) {
        constexpr float PierWidth = 0.6f;
        constexpr float Proud = 0.13f;  ///< metres that the piers stand out of the wall
        const int count = std::max(1, RoundToInt(width / 10));
        const float pitch = (width - PierWidth) / float(count);
        wall.Mass.Paint(look.Trim.Shaded(0.9f))
            .Panel({0, (GroundStoreyHeight + ShopWindowHeight) / 2, 0}, {width, GroundStoreyHeight - ShopWindowHeight},
                   Axis::Forward);
        for (int i = 0; i <= count; ++i) {
            const float x = (float(i) - float(count) / 2) * pitch;
            wall.Mass.Paint(look.Trim.Shaded(0.9f))
                .Panel({x, ShopWindowHeight / 2, 0}, {PierWidth, ShopWindowHeight}, Axis::Forward);
            wall.Detail.Paint(look.Trim).Box({x, GroundStoreyHeight / 2 - 0.1f, 0.06f},
                                             {PierWidth - 0.06f, GroundStoreyHeight - 0.2f, 0.14f},
                                             Side::Front | Side::Left | Side::Right);
            // Each pier is solid as far as it stands proud of the wall: with only the wall solid, he stood with his
            // shoulder in the pier at the end of the row, and what stopped at the wall's corner went into the pier's.
            wall.Solid({x, 0, Proud / 2}, {PierWidth - 0.06f, GroundStoreyHeight - 0.2f, Proud});
            if (i < count) Shop(wall, x + pitch / 2, pitch - PierWidth);
        }
    }

    void Shop(Site& wall, float x, float width) {
        constexpr float DoorWidth = 2.9f;
        const bool isEatery = dice.Chance(0.35f);
        const Color color = dice.Pick(ShopColors);
        const float doorSide = dice.Chance(0.5f) ? 1 : -1;
        wall.Mass.Paint(color.Shaded(1.15f)).Gloss(0.6f).NightGlow(WindowLight);
        AddWall(wall.Mass, Tile::ShopDoor, {x + doorSide * (width - DoorWidth) / 2, 0, 0},
                {DoorWidth, ShopWindowHeight}, 1, dice);
        AddWall(wall.Mass, isEatery ? Tile::CafeWindow : Tile::ShopWindow, {x - doorSide * DoorWidth / 2, 0, 0},
                {width - DoorWidth, ShopWindowHeight}, 1, dice);

        const Vec3 fascia(x, ShopWindowHeight + 0.43f, 0.08f);
        wall.Mass.Paint(color).Panel(fascia, {width, 0.86f}, Axis::Forward);
        const Color letters = dice.Pick(std::array{White, Cream, Lerp(Yellow, Cream, 0.4f)});
        AddLettering(wall.Decals.Paint(letters).Glow(letters.Shaded(0.7f)),
                     isEatery ? dice.Pick(Eateries) : dice.Pick(Shops), fascia + Vec3(0, 0, 0.03f), 0.56f, width - 1);
        if (isEatery || dice.Chance(0.4f))
            Awning(wall, x, width - 0.3f, Lerp(color, dice.Pick(std::array{Red, Teal, color}), 0.3f).Shaded(1.2f));
        wall.LightPool({x, 0, 1}, 5, WindowLight.Shaded(0.7f));
    }

    void Awning(Site& wall, float x, float width, Color color) {
        const int stripes = dice.Chance(0.6f) ? int(width / 1.3f) * 2 + 1 : 1;
        // High enough that a camera under it, behind the hero, sees it as a strip along the top of the view. No deeper
        // than the middle of a car that runs along the shop fronts, over which its camera stands: 1.5 m deep, it
        // kept that camera under it, and its underside filled the top third of the view.
        const Vec3 root(0, ShopWindowHeight - 0.05f, 0.05f), edge(0, 3.15f, 0.9f), hem(0, 2.95f, 0.9f);
        const auto across = [&](int stripe) {
            return Vec3(x + width / 2 - width * float(stripe) / float(stripes), 0, 0);
        };
        for (int stripe = 0; stripe < stripes; ++stripe) {
            const Vec3 left = across(stripe), right = across(stripe + 1);
            wall.Detail.Paint(stripe % 2 ? Cream : color).Quad(left + edge, left + root, right + root, right + edge);
            wall.Detail.Quad(left + hem, left + edge, right + edge, right + hem);
        }
        const Vec3 left = across(0), right = across(stripes), heel = WithY(root, hem.y);
        wall.Detail.Paint(color)
            .Quad(left + heel, left + root, left + edge, left + hem)
            .Quad(right + hem, right + edge, right + root, right + heel);
        wall.Detail.Paint(color.Shaded(0.7f)).Quad(left + heel, left + hem, right + hem, right + heel);
        // The camera keeps clear of it above, below and at its ends, and not only out of it: pressed in by the awning
        // over him as he looked down, it stood a hand's breadth over the next one along or beside its end, whose edge
        // then filled half the view. Out past its edge it keeps only out of it, since a car's camera over the middle
        // of a car that runs along the shop fronts passes just beyond it.
        constexpr float Clearance = 0.3f;  ///< metres
        const Vec3 above(0, Clearance, 0), past(Clearance, 0, 0);
        wall.CameraHull({left + past + root + above, left + past + edge + above, left + past + hem - above,
                         left + past + heel - above, right - past + root + above, right - past + edge + above,
                         right - past + hem - above, right - past + heel - above});
    }

    // Roofs. Their middle stays free.

    void RoofClutter(const Tier& tier, bool hasWaterTank) {
        Site roof(city, Raised(tier.Outline.Centre(), tier.Top));
        const Plot usable = Plot::Around({}, tier.Outline.Size() - 5.4f);
        const Compass first = dice.Pick(AllSides);
        const auto corner = [&](int quarters) { return Raised(usable.Corner(Turned(first, quarters)), 0); };

        roof.BigBox(Lerp(look.Trim, Concrete, 0.6f), corner(0), {3, 2.6f, 3});
        roof.Detail.Paint(Slate)
            .Box(corner(0) + Vec3(0, 2.68f, 0), {3.4f, 0.16f, 3.4f})
            .Box(corner(0) + Vec3(0, 1, 0), {1, 2, 3.08f}, Side::Front | Side::Back);
        for (float shift : {-0.9f, 0.9f}) {
            const Vec3 foot = corner(1) + Vec3(shift, 0, 0);
            roof.SmallBox(LightGrey, foot, {1.4f, 1, 1.9f});
            roof.Decals.Paint(DarkGrey).Disc(foot + Vec3(0, 1.02f, 0), 0.55f, Axis::Up, 8);
        }
        if (hasWaterTank) {
            roof.Detail.Paint(Iron).Taper(corner(2), Vec2(2), corner(2) + Vec3(0, 1.2f, 0), Vec2(1.5f));
            roof.Mass.Paint(Wood.Shaded(0.9f)).Lathe(corner(2), {{1.35f, 1.2f}, {1.3f, 3.7f}}, 7);
            roof.Mass.Paint(Slate).Lathe(corner(2), {{1.55f, 3.7f}, {0, 4.6f}}, 7);
            roof.Solid(corner(2), {2.2f, 3.9f, 2.2f});
        } else {
            roof.Detail.Paint(Glass).Gloss(0.8f).Taper(corner(2), {2.4f, 3}, corner(2) + Vec3(0, 0.6f, 0),
                                                       {0.1f, 1.8f});
        }
        roof.Detail.Paint(Steel).Lathe(corner(3), {{0.2f, 0}, {0.2f, 0.9f}, {0.4f, 0.95f}, {0, 1.3f}}, 5);
    }

    void Mast(const Tier& tier, float height) {
        Site roof(city, Raised(tier.Outline.Inset(2.2f).Middle(Compass::North), tier.Top));
        roof.Mass.Paint(LightGrey).Lathe({}, {{height * 0.05f, 0}, {height * 0.018f, height * 0.3f}, {0.08f, height}},
                                         4);
        roof.Mass.Paint(Red).Glow(Taillight).Ellipsoid({0, height, 0}, Vec3(0.4f), 4);
        roof.Post({}, height * 0.07f, height * 0.15f);
        roof.Post({}, height * 0.025f, height);
    }

    void Billboard(const Tier& tier) {
        Site roof(city, tier.Outline.Inset(0.9f), building.Fronts.front(), tier.Top);
        const auto [brand, slogan] = dice.Pick(Adverts);
        const Color color = dice.Pick(std::array{Teal, Orange, Blue, Pink}).Shaded(0.85f);
        roof.Mass.Mirrored([&] { roof.Mass.Paint(Iron).Box({3, 1, 0}, {0.2f, 2, 0.2f}, Side::Walls); });
        roof.BigBox(White, {0, 1.8f, 0}, {9, 3.8f, 0.3f});
        roof.Mass.Paint(color).NightGlow(color.Shaded(0.6f)).Panel({0, 3.7f, 0.2f}, {8.6f, 3.4f}, Axis::Forward);
        AddLettering(roof.Mass.Paint(White).NightGlow(White), brand, {0, 4.2f, 0.26f}, 1.4f, 7.8f);
        AddLettering(roof.Decals.Paint(Yellow).NightGlow(Yellow), slogan, {0, 2.75f, 0.26f}, 0.6f);
    }

    // The kinds.

    void Tower() {
        const Tier& top = building.Tiers.back();
        const bool isTallest = top.Top == city.Plan.At(Landmark::TowerTop).Position.y;
        look = isTallest ? TowerLooks[0] : InTurn(TowerLooks);
        Body(dice.Chance(0.65f));
        for (const Tier& tier : std::span(building.Tiers).subspan(1)) CornerPiers(tier);
        RoofClutter(top, false);
        if (look.Windows == Tile::StonePiers) Pinnacles(top);
        if (isTallest || dice.Chance(0.45f)) Mast(top, isTallest ? 34 : dice.Between(9, 18));
        if (isTallest || dice.Chance(0.4f)) {
            const Color light = isTallest ? Gold : dice.Pick(std::array{Cyan, White, Pink});
            Site crown(city, Raised(top.Outline.Centre(), top.Top - 0.8f));
            crown.Mass.Paint(look.Trim).NightGlow(light).Box({}, Raised(top.Outline.Size() + 0.5f, 0.5f), Side::Walls);
        }
        if (!isTallest && dice.Chance(0.3f)) {
            Site wall(city, top.Outline, building.Fronts.front(), top.Top);
            wall.FadingBoard(Firms[building.Seed % std::size(Firms)], {0, -2.3f, 0.2f},
                             {top.Outline.Length(building.Fronts.front()) - 2, 3.2f}, Navy,
                             dice.Pick(std::array{White, Cyan, Gold}), Stratum::Mass);
        }
    }

    void CornerPiers(const Tier& tier) {
        Site site(city, Raised(tier.Outline.Centre(), (tier.Bottom + tier.Top) / 2));
        const Plot corners = Plot::Around({}, tier.Outline.Size() - 0.5f);
        const Vec3 size(0.9f, tier.Top - tier.Bottom, 0.9f);
        for (Compass side : AllSides) {
            site.Mass.Paint(look.Trim).Box(Raised(corners.Corner(side), 0), size, Side::Walls);
            // Solid where they stand out of the tier's walls, so that on the roof below he stops at them, as a bullet
            // does, rather than walking into them up to the tier's corner.
            site.Solid(Raised(corners.Corner(side), -size.y / 2), size);
        }
    }

    void Pinnacles(const Tier& tier) {
        Site roof(city, Raised(tier.Outline.Centre(), tier.Top));
        for (Compass side : AllSides) {
            const Vec3 foot = Raised(Plot::Around({}, tier.Outline.Size() - 0.6f).Corner(side), 0);
            roof.Mass.Paint(look.Trim).Box(foot + Vec3(0, 0.5f, 0), {1.7f, 3, 1.7f}, Side::Walls | Side::Bottom);
            roof.Mass.Paint(Verdigris).Taper(foot + Vec3(0, 2, 0), Vec2(1.9f), foot + Vec3(0, 5.5f, 0), Vec2(0.1f));
        }
    }

    void Tenement() {
        look = InTurn(TenementLooks);
        Body(true);
        RoofClutter(building.Tiers.back(), dice.Chance(0.45f));
        const bool isBrick = look.Windows == Tile::RedBrick || look.Windows == Tile::BrownBrick;
        if (dice.Chance(0.65f)) Balconies(building.Fronts.back(), isBrick);
        if (building.Fronts.size() > 1 && base.Storeys > 3 && dice.Chance(0.45f)) BladeSign();
        if (building.Tiers.size() == 1 && dice.Chance(0.15f)) Billboard(base);
    }

    /// Two columns of balconies, or one of iron landings joined by ladders.
    void Balconies(Compass side, bool asFireEscape) {
        Site wall(city, base.Outline, side, base.Bottom + GroundStoreyHeight);
        const float width = base.Outline.Length(side);
        const float bay = width / Round(width / BayWidth);
        MeshBuilder& mesh = wall.Detail;
        const auto landing = [&](Vec3 at, float length, Color color) {
            mesh.Paint(color).Box(at + Vec3(0, 0, 0.45f), {length, 0.14f, 0.9f}, Side::All & ~Side::Back);
            wall.CameraBox(at + Vec3(0, -0.07f, 0.45f), {length, 1, 0.9f});
            mesh.Paint(Iron).Box(at + Vec3(0, 0.9f, 0.86f), {length, 0.06f, 0.06f},
                                 Side::Front | Side::Top | Side::Bottom);
            for (float along : Spread(length, 0.04f, 0.45f))
                wall.Decals.Paint(Iron).Panel(at + Vec3(along - length / 2, 0.47f, 0.88f), {0.06f, 0.85f},
                                              Axis::Forward);
        };
        for (int storey = 0; storey < base.Storeys - 1; ++storey) {
            const float y = Building::StoreyHeight * float(storey) + 0.6f;
            if (!asFireEscape) {
                for (float end : {-1.0f, 1.0f}) landing({end * (width / 2 - 1.5f * bay), y, 0}, 2.2f, look.Trim);
                continue;
            }
            const float x = width / 2 - 2 * bay;
            landing({x, y, 0}, 1.6f * bay, Iron);
            if (storey > 0)
                mesh.Paint(Iron).Beam({x - 1.3f, y - Building::StoreyHeight, 0.45f}, {x + 1.3f, y, 0.45f},
                                      {0.6f, 0.12f});
        }
    }

    /// An upright neon sign that sticks out over the pavement.
    void BladeSign() {
        const Compass side = building.Fronts.front();
        const std::string_view text = dice.Pick(BladeSigns);
        const Color neon = dice.Pick(std::array{Pink, Cyan, Yellow, Orange});
        Site sign(city, Raised(base.Outline.Inset(1).Corner(side) + Towards(side) * 1.9f, 6),
                  HeadingOf(Turned(side, 1)));
        const float height = 1.1f * float(text.size()) + 0.4f;
        sign.Mass.Paint(Navy).Box({0, height / 2, 0}, {1.3f, height, 0.3f});
        sign.CameraBox({}, {1.3f, height, 0.3f});
        for (float turn : {0.0f, 180.0f}) {
            sign.Decals.Push().Turn(Vec3(0, turn, 0)).Paint(neon).Glow(neon.Shaded(0.75f));
            for (size_t i = 0; i < text.size(); ++i)
                AddLettering(sign.Decals, text.substr(i, 1), {0, height - 0.75f - 1.1f * float(i), 0.18f}, 0.9f);
            sign.Decals.Pop();
        }
    }

    /// A roof whose ridge runs along the site's z, with its gables and its collider.
    void PitchedRoof(Site& site, Vec2 size, float rise, Tile tile, Color color, Color gable) {
        constexpr float Eaves = 0.5f;
        const float half = size.x / 2;
        const float end = size.y / 2 + Eaves;
        const Vec3 eave(half + Eaves, -Eaves * rise / half + 0.1f, 0), ridge(0, rise + 0.1f, 0), along(0, 0, end);
        for (float turn : {0.0f, 180.0f}) {
            site.Mass.Push().Turn(Vec3(0, turn, 0)).Paint(color);
            const int rows = tile == Tile::Shingles ? 2 : 1;
            for (int row = 0; row < rows; ++row) {
                const Vec3 low = Lerp(eave, ridge, float(row) / float(rows)),
                           high = Lerp(eave, ridge, float(row + 1) / float(rows));
                AddTiles(site.Mass, tile, {low - along, high - along, high + along, low + along}, end / 1.6f, dice);
            }
            site.Mass.Paint(gable).Triangle({half, 0, size.y / 2}, {0, rise, size.y / 2}, {-half, 0, size.y / 2}).Pop();
            site.Detail.Push()
                .Turn(Vec3(0, turn, 0))
                .Paint(look.Trim)
                .Quad(eave + along, ridge + along, ridge - along, eave - along);
            for (const Vec3& verge : {along, -along}) site.Detail.Beam(eave + verge, ridge + verge, {0.14f, 0.26f});
            site.Detail.Pop();
        }
        const float z = size.y / 2;
        site.Hull({{half, 0, z}, {-half, 0, z}, {0, rise, z}, {half, 0, -z}, {-half, 0, -z}, {0, rise, -z}},
                  Layer::Roof);
        // The eaves reach out past the walls and the gables, where the collider does not: a car's camera that swung
        // round by the house came in under them, and the tiles filled half the view.
        constexpr float Under = 0.15f;  ///< metres below the eaves' edge, for the sphere the camera casts
        const Vec3 low = eave - Vec3(0, Under, 0), high = ridge + Vec3(0, Under, 0);
        std::vector<Vec3> eaves;
        for (const Vec3& verge : {along, -along}) {
            for (const Vec3& corner : {low, low * Vec3(-1, 1, 1), high}) eaves.push_back(corner + verge);
        }
        site.CameraHull(std::move(eaves));
    }

    void House() {
        look = {dice.Chance(0.65f) ? Tile::Siding : Tile::Shutters, dice.Pick(HouseColors), White, WindowLight, 0.5f};
        const Compass front = building.Fronts.front();
        const Compass gable = Turned(front, dice.Roll(0, 1));
        const Color roofColor = dice.Pick(RoofColors);
        AddCollider(base);
        Storeys(base, base.Bottom, base.Storeys);
        constexpr float Plinth = 0.08f, PlinthHeight = 0.4f;  ///< metres out of the walls, and up
        Moulding(base.Outline, Concrete,
                 {{Plinth, base.Bottom}, {Plinth, base.Bottom + PlinthHeight}, {0, base.Bottom + PlinthHeight + 0.02f}},
                 Stratum::Detail);
        // The plinth is solid round the walls, so that his feet stop at it and do not sink into it.
        for (Compass side : AllSides) {
            Site wall(city, base.Outline, side, base.Bottom);
            wall.Solid({0, 0, Plinth / 2}, {base.Outline.Length(side) + 2 * Plinth, PlinthHeight, Plinth});
        }

        Site roof(city, Raised(base.Outline.Centre(), base.Top), HeadingOf(gable));
        const Vec2 size(base.Outline.Length(gable), base.Outline.Length(Turned(gable, 1)));
        PitchedRoof(roof, size, size.x * 0.3f, Tile::Shingles, roofColor, look.Wall.Shaded(0.92f));
        roof.Mass.Paint(Brick).Box({1.8f, 2.5f, -2}, {0.8f, 2.4f, 0.8f}, Side::AllButBottom);
        // A round window in each gable, framed in the trim and glazed as the windows of the walls are, paler upwards
        // and barred: a bare disc of dark glass on the plain gable, of the darkness of the screen's own plates, was
        // taken for a hole, or for a dark thing hanging in front of the house.
        for (float end : {-1.0f, 1.0f}) {
            constexpr float Pane = 0.42f, Frame = 0.56f, Bar = 0.07f;  ///< metres: radii, and the bars' width
            const Vec3 out(0, 0, end), middle(0, 1.1f, end * size.y / 2), half(0, Pane, 0);
            roof.Decals.Paint(look.Trim).Disc(middle + out * 0.03f, Frame, out, 8);
            roof.Decals.Paint(DarkGlass)
                .Fade(Lerp(DarkGlass, PowderBlue, 0.35f), middle - half, middle + half)
                .Disc(middle + out * 0.05f, Pane, out, 8);
            const float across = 2 * Pane * std::cos(Pi / 8);  // from side to side of the octagon
            roof.Decals.Paint(look.Trim)
                .Panel(middle + out * 0.07f, {Bar, across}, out)
                .Panel(middle + out * 0.07f, {across, Bar}, out);
        }

        Site porch(city, base.Outline, front, base.Bottom);
        porch.Detail.Paint(White).Box({0, 1.25f, 0.03f}, {1.9f, 2.5f, 0.08f}, Side::AllButBottom);
        porch.Solid({0, 0, 0.045f}, {1.9f, 2.5f, 0.09f});  // the frame and the door in it
        porch.Decals.Paint(dice.Pick(ShopColors)).Panel({0, 1.1f, 0.09f}, {1.1f, 2.2f}, Axis::Forward);
        porch.Decals.Paint(Cream).NightGlow(LampLight).Panel({0, 1.8f, 0.11f}, {0.6f, 0.4f}, Axis::Forward);
        porch.Detail.Paint(roofColor).Taper({0, 2.55f, 0.85f}, {3.2f, 1.7f}, {0, 3.05f, 0.05f}, {2.2f, 0.1f});
        // The porch's roof hangs over the path as an awning does, and the camera keeps out of it as it does of those:
        // one that came in under it while backing a car up to the house saw nothing else.
        porch.CameraBox({0, 2.4f, 0.9f}, {3.3f, 0.7f, 1.8f});
        // The posts under the porch's roof are solid, as the posts in the street are: with only a mesh, a car went
        // through them.
        for (float side : {-1.0f, 1.0f}) {
            const Vec3 foot(side * 1.35f, 0, 1.5f), size(0.14f, 2.55f, 0.14f);
            porch.Stem(foot, size.x, size.y,
                       [&](MeshBuilder& post) { post.Paint(White).Box(Above(foot, size), size, Side::Walls); });
        }
    }

    void RollerDoors(Compass side, Color color, float width, float height) {
        Site wall(city, base.Outline, side, base.Bottom);
        const float length = base.Outline.Length(side);
        for (float along : Spread(length, width + 2, width * 2.4f)) {
            const Vec3 foot(along - length / 2, 0, 0.06f);
            wall.Mass.Paint(look.Trim).Panel(foot + Vec3(0, height / 2 + 0.15f, 0), {width + 0.6f, height + 0.3f},
                                             Axis::Forward);
            AddWall(wall.Mass.Paint(color), Tile::Planks, foot + Vec3(0, 0, 0.06f), {width, height}, 1, dice, width);
            // The frame and the door stand out of the wall, and are solid as far as they do.
            wall.Solid(foot - Vec3(0, 0, 0.03f), {width + 0.6f, height + 0.3f, 0.06f});
            wall.Solid(foot + Vec3(0, 0, 0.03f), {width, height, 0.06f});
            wall.Decals.Paint(Cream).NightGlow(LampLight).Box(foot + Vec3(0, height + 0.6f, 0.15f), {0.7f, 0.2f, 0.3f});
            wall.LightPool(foot + Vec3(0, 0, 2), 5, LampLight);
        }
    }

    /// Blind below, with a row of windows above.
    void Shed(Tile lower) {
        const float half = (base.Top - base.Bottom) / 2;
        for (Compass side : AllSides) {
            Site wall(city, base.Outline, side, base.Bottom);
            AddWall(wall.Mass.Paint(look.Wall.Shaded(0.9f)), lower, {}, {base.Outline.Length(side), half}, 1, dice);
        }
        Storeys(base, base.Bottom + half, std::max(1, RoundToInt(half / 4)));
    }

    void Warehouse() {
        look = {Tile::Clerestory, dice.Pick(std::array{Rust, Denim, Verdigris, Khaki, Steel, Brick}).Shaded(1.1f),
                LightGrey};
        AddCollider(base);
        Shed(Tile::Corrugated);
        for (Compass side : {Compass::North, Compass::South}) RollerDoors(side, Concrete, 5, 4.2f);
        Site roof(city, Raised(base.Outline.Centre(), base.Top), HeadingOf(Compass::East));
        PitchedRoof(roof, {base.Outline.Size().y, base.Outline.Size().x}, 3.4f, Tile::Corrugated,
                    Lerp(Steel, look.Wall, 0.2f), look.Wall.Shaded(0.88f));
        for (Compass side : {Compass::East, Compass::West}) {
            Site wall(city, base.Outline, side, base.Top);
            wall.FadingBoard(dice.Pick(std::array{"Cold Store", "Freight", "Fish Co", "Timber", "Imports"}),
                             {0, 0.5f, 0.1f}, {8, 1.5f}, Cream, Navy);
        }
    }

    void Factory() {
        const Color neon = dice.Pick(std::array{Cyan, Cyan, Pink, Orange});
        look = {Tile::FactoryWindow, dice.Pick(std::array{Slate, DarkGrey.Shaded(1.25f), Lerp(Slate, Violet, 0.15f)}),
                Iron, Cyan, 0.5f};
        const Tier& upper = building.Tiers.back();
        Shed(Tile::Corrugated);
        Storeys(upper, upper.Bottom, upper.Storeys);
        for (Compass side : {Compass::North, Compass::South}) RollerDoors(side, Ochre, 4.5f, 3.4f);
        for (const Tier& tier : building.Tiers) {
            Cap(tier);
            Site strip(city, Raised(tier.Outline.Centre(), tier.Top - 0.8f));
            strip.Mass.Paint(neon)
                .Glow(neon.Shaded(0.8f))
                .Box({}, Raised(tier.Outline.Size() + 0.2f, 0.22f), Side::Walls);
        }
        Site wall(city, upper.Outline, building.Fronts.front(), upper.Top);
        wall.FadingBoard(dice.Pick(std::array{"Robotics", "Servo", "Cogworks", "Unit 7", "Foundry"}), {0, -2.4f, 0.15f},
                         {10, 2.2f}, Black, neon, Stratum::Mass);

        Site roof(city, Raised(base.Outline.Inset(4).Middle(Compass::East), base.Top));
        const float height = dice.Between(12, 22);
        roof.Mass.Paint(Concrete).Lathe({}, {{1.7f, 0}, {1.1f, height}}, 8);
        for (float share : {0.72f, 0.9f})
            roof.Mass.Paint(Brick).Lathe({0, height * share, 0},
                                         {{1.76f - 0.6f * share, 0}, {1.72f - 0.6f * share, 1.2f}}, 8);
        roof.Solid({}, {2.3f, height, 2.3f});
        for (float x : {-7.0f, -14.0f}) {
            roof.Mass.Paint(Steel).Gloss(0.3f).Lathe({x, 0, 0}, {{2.5f, 0}, {2.5f, 4}, {1.5f, 5}, {0, 5.3f}}, 10);
            roof.Solid({x, 0, 0}, {4, 5, 4});
        }
        roof.Detail.Paint(Ochre).Tube({{-1, 2, 0}, {-3, 2, 3.4f}, {-18, 2, 3.4f}, {-19, 0, 3.4f}}, 0.35f);
    }

    /// A public building: a lobby, a canopy over the door and its name above that.
    void Civic(const Look& civicLook, std::string_view name, Color board) {
        constexpr float Underside = 3.7f;
        constexpr float Thickness = 0.45f;
        look = civicLook;
        const float width = std::min(14.0f, base.Outline.Length(building.Fronts.front()) * 0.45f);
        canopy = Canopy{width, Underside + Thickness};
        Body(false);
        if (building.Kind != BuildingKind::Hospital) RoofClutter(building.Tiers.back(), false);
        Site door(city, base.Outline, building.Fronts.front(), base.Bottom);
        door.BigBox(White, {0, Underside, 2}, {width, Thickness, 4});
        // Its posts are solid to him and to cars, and the camera passes them and fades them, as it does the posts in
        // the street: solid to it, one just behind him, as he walked along under the canopy with the camera turned to
        // the doors, pressed the camera into his head.
        for (float end : {-1.0f, 1.0f}) {
            const Vec3 foot(end * (width / 2 - 0.5f), 0, 3.5f), size(0.5f, Underside, 0.5f);
            door.Stem(foot, size.x, size.y,
                      [&](MeshBuilder& post) { post.Paint(White).Box(Above(foot, size), size, Side::Walls); });
        }
        // The name stands on the front of the canopy as high as a man, and he can stand on the canopy behind it: the
        // camera keeps out of it, as of an awning, rather than losing all of him below the head behind the board.
        constexpr Vec3 NameCentre{0, 5.05f, 3.8f};
        constexpr float NameHeight = 1.8f;
        AddSignBoard(door.Mass, name, NameCentre, {width, NameHeight}, board, White);
        door.CameraBox(NameCentre - Vec3(0, NameHeight / 2, 0), {width, NameHeight, SignBoardThickness});
        AddWall(Glazed(door.Mass, board, 1), Tile::ShopDoor, {0, 0, 0.12f}, {8, 3.7f}, 1, dice, 4);
        // The doors stand out of the lobby's glass, and are solid as far as they do, of the layer that he cannot take
        // hold of, as the front under the canopy is.
        door.Solid({0, 0, 0.06f}, {8, 3.7f, 0.12f}, Layer::SimpleStaticObject);
        door.Decals.Paint(board).Panel({0, 0.05f, 2.6f}, {5, 5}, Axis::Up);
        door.LightPool({0, 0, 4}, 9, LampLight);
    }

    void Hospital() {
        Civic({Tile::TealRibbon, White, White, CoolWindowLight, 0.7f}, "Hospital", Teal.Shaded(0.8f));
        const Tier& top = building.Tiers.back();
        for (Compass side : AllSides) {
            Site wall(city, top.Outline, side, top.Top - 3.6f);
            wall.FadingBoard("+", {0, 0, 0.2f}, {5.4f, 5.4f}, Green.Shaded(0.85f), White, Stratum::Mass);
        }
    }

    void PoliceStation() {
        Civic({Tile::StonePiers, Limestone, Denim, CoolWindowLight, 0.6f}, "Police", Navy);
        Mast(building.Tiers.back(), 14);
        Site door(city, base.Outline, building.Fronts.front(), base.Bottom);
        door.Detail.Mirrored([&] { door.Detail.Paint(Blue).Glow(Blue).Ellipsoid({6.5f, 3.2f, 4}, Vec3(0.35f), 6); });
    }

    void Workshop() {
        look = {Tile::Clerestory, Cream, Red.Shaded(0.8f)};
        Shed(Tile::Corrugated);
        Cap(base);
        RoofClutter(base, false);
        RollerDoors(building.Fronts.front(), Steel, 4.5f, 3.4f);
        Site wall(city, base.Outline, building.Fronts.front(), base.Top);
        wall.FadingBoard("Garage", {0, 1.7f, 0}, {15, 3}, look.Trim, White, Stratum::Mass);
    }

    CityDraft& city;
    const Building& building;
    const Tier& base = building.Tiers.front();
    Dice dice;
    Look look{};
    struct Canopy {
        float Width;
        float Top;  ///< above the street
    };
    std::optional<Canopy> canopy;  ///< over the entrance
};

}  // namespace

void ModelBuildings(CityDraft& city) {
    for (const Building& building : city.Plan.Buildings) BuildingModeller(city, building).Model();
}

}  // namespace game::content
