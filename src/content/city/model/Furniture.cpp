#include "content/city/model/Furniture.h"

#include "content/city/model/Facades.h"
#include "content/city/model/Lettering.h"

namespace game::content {
namespace {

using namespace Palette;

/// An upright that tapers, with no ends: trunks and posts. 2 triangles a side.
void AddStem(MeshBuilder& mesh, Vec3 from, Vec3 to, float fromRadius, float toRadius, int sides = 4) {
    mesh.Loft({MeshBuilder::Ellipse(from, Vec2(fromRadius), sides), MeshBuilder::Ellipse(to, Vec2(toRadius), sides)},
              false);
}

/// Metres of trunk below its foot.
constexpr float Buried = 0.2f;

/// The turn of a ball of leaves, in degrees about each axis, so that no two crowns look alike.
Vec3 FoliageTurn(Dice& dice) {
    const float x = dice.Between(-25, 25), y = dice.Between(0, 90), z = dice.Between(-25, 25);
    return {x, y, z};
}

/// Metres above the foot from which the camera fades a tree's crown, or from its lowest boughs where they are lower:
/// under the crown it would see nothing but leaves overhead.
constexpr float Skirt = 2.3f;

/// How much darker and lighter than its colour a ball of leaves is at its bottom and at its top.
constexpr float FoliageBottom = 0.78f, FoliageTop = 1.12f;

/// A faceted ball of leaves, darker underneath.
void AddFoliage(MeshBuilder& mesh, Color color, Vec3 centre, float radius, Quat turn) {
    mesh.Push().Move(centre).Paint(color.Shaded(FoliageBottom));
    mesh.Fade(color.Shaded(FoliageTop), {0, -radius, 0}, {0, radius, 0});
    mesh.Turn(turn).Ellipsoid({}, Vec3(1, 0.9f, 1) * radius, 6).Pop();
}

/// The ball of leaves that the crowns and the bushes share, of radius 1, whose colour is that of its material, which is
/// lighter by `FoliageTop` than the colour of the leaves.
MeshPtr BallOfLeaves(CityDraft& city) {
    return city.SharedShape("Ball of leaves", [](MeshBuilder& shape) {
        AddFoliage(shape, Color::White.Shaded(1 / FoliageTop), {}, 1, Quat{});
    });
}

void AddLamp(CityDraft& city, const Spot& spot) {
    Site site(city, spot);
    const bool isLantern =
        spot.District == District::Park || spot.District == District::Suburb || spot.District == District::Seafront;
    const Color light = spot.District == District::RobotQuarter ? Cyan : LampLight;
    const float height = isLantern ? 3.8f : 7;
    site.Stem({}, 0.25f, height, [&](MeshBuilder& stem) {
        stem.Paint(Iron).Smooth();
        AddStem(stem, {}, {0, 1, 0}, 0.17f, 0.1f, 5);
        AddStem(stem, {0, 1, 0}, {0, height, 0}, 0.09f, 0.06f);
    });
    site.Detail.Paint(Iron);
    if (isLantern) {
        site.Detail.Lathe({0, height + 0.5f, 0}, {{0.38f, 0}, {0, 0.28f}}, 4);
        site.Detail.Paint(Cream).NightGlow(light);
        AddStem(site.Detail, {0, height, 0}, {0, height + 0.5f, 0}, 0.15f, 0.29f);
        site.CameraBox({0, height, 0}, {0.8f, 0.85f, 0.8f});
        site.LightPool({}, 6.5f, light);
    } else {
        site.Detail.Beam({0, height - 0.05f, 0}, {0, height + 0.45f, 1.7f}, {0.09f, 0.09f});
        site.Detail.Taper({0, height + 0.42f, 2.1f}, {0.42f, 1}, {0, height + 0.58f, 2.05f}, {0.25f, 0.8f});
        site.Detail.Paint(Cream).NightGlow(light).Box({0, height + 0.37f, 2.15f}, {0.3f, 0.1f, 0.7f},
                                                      Side::Walls | Side::Bottom);
        site.CameraBox({0, height - 0.1f, 1.3f}, {0.5f, 0.75f, 2.6f});
        site.LightPool({0, 0, 2}, 9.5f, light);
    }
}

void AddBusShelter(CityDraft& city, const Spot& spot) {
    // Nearer the kerb than the lamps and trees, so that a car going along the pavement clears its back wall, and the
    // camera turned towards it comes in short of the roof rather than under it.
    constexpr float Kerbward = 0.35f;
    // Metres to the underside of the roof. High enough that the camera behind him, under it, has room over his head:
    // 2.48 m, walking through it along its back wall, the look point over his shoulder lay in the wall's face, the
    // camera could not bring it in to his head for the roof just over that, and it came in to his head instead.
    constexpr float Eaves = 2.83f;
    constexpr float RoofThickness = 0.14f;
    Site site(city, spot.At({0, 0, Kerbward}), spot.Heading);
    site.Detail.Paint(Teal.Shaded(0.8f)).Box({0, Eaves + RoofThickness / 2, 0}, {4, RoofThickness, 1.3f});
    // Glass that is seen through: drawn solid, the back wall of a shelter that the camera passed close by filled a
    // third of the view, and hid the street behind it.
    constexpr float GlassFoot = 0.5f;
    const Vec3 glass(3.6f, Eaves - 0.08f - GlassFoot, 0.05f);
    site.Glass.Paint(PowderBlue.WithAlpha(0.3f)).Gloss(0.8f).Box({0, GlassFoot + glass.y / 2, -0.45f}, glass);
    // The lit advertisement on the back wall fades as a crate does: with his back to the wall in front of it and the
    // camera looking out of the shelter, the camera stands behind the wall, and the back of the advertisement hid all
    // of him but his head.
    const MeshPtr advert = city.SharedShape("Shelter advertisement", [](MeshBuilder& shape) {
        shape.Paint(Orange).NightGlow(Orange.Shaded(0.6f)).Box(Above({}, Vec3(1)), Vec3(1));
    });
    site.FadingBox(Color::White, {1.05f, 0.7f, -0.45f}, {1.2f, 1.6f, 0.1f}, advert);
    site.Decals.Paint(Cream).NightGlow(Cream).Disc({1.05f, 1.75f, -0.38f}, 0.36f, Axis::Forward);
    AddLettering(site.Decals, "Fizzwick", {1.05f, 1.05f, -0.38f}, 0.3f, 1.05f);
    // The posts and the glass's frame fade as the advertisement does: with his back to the wall beside one, the camera
    // stands just behind it, and the post, drawn whole, hid half of him and filled a third of the view.
    site.FadingPost(Iron, {-0.6f, GlassFoot, -0.45f}, {0.06f, glass.y, 0.09f});
    site.Detail.Paint(Wood).Box({0, 0.5f, -0.2f}, {2.6f, 0.07f, 0.4f});
    for (const float end : {-1.85f, 1.85f}) site.FadingPost(Iron, {end, 0, -0.45f}, {0.1f, Eaves, 0.1f});
    AddSignBoard(site.Detail, "Bus", {0, Eaves + RoofThickness + 0.23f, 0.3f}, {1.3f, 0.46f}, Navy, White);
    // The back wall is as thin as the glass and the posts that are drawn there. Reaching 0.2 m out in front of them,
    // it kept him off the glass under the roof and put the camera's look point, over his shoulder, beside the face of
    // it as he walked out from under the roof: the camera, whose way back ran along that face, came in to his head at
    // the wall's end. The paths still keep the old depth, clear of the bench.
    site.Solid({0, 0, -0.45f}, {3.8f, Eaves, 0.1f}, Layer::SimpleStaticObject);
    const Vec3 kept(3.8f, Eaves, 0.3f);
    city.Navigation.Solids.push_back({site.ToWorld(Above({0, 0, -0.35f}, kept)), kept, spot.Heading});
    site.CameraBox({0, Eaves - 0.03f, 0}, {4, 0.7f, 1.3f});
}

/// Waist-high, so that it stops a car's nose and the camera looks over it.
void AddBollard(CityDraft& city, const Spot& spot) {
    constexpr float Height = 0.95f, Radius = 0.14f;
    Site site(city, spot);
    site.Detail.Paint(Iron).Lathe({}, {{Radius, 0}, {Radius, Height - 0.1f}, {0, Height}}, 6);
    site.Detail.Paint(White).Lathe({0, 0.62f, 0}, {{Radius + 0.012f, 0}, {Radius + 0.012f, 0.1f}}, 6);
    site.RowPost({}, 2 * Radius, Height, CityPlan::BollardSpacing);
}

void AddSignalPost(CityDraft& city, const TrafficSignal& signal) {
    Site site(city, signal.Post);
    const Vec3 head = Inverse(signal.Post.Rotation()) * (signal.Head.Position - signal.Post.Position);
    site.Stem({}, 0.28f, head.y, [&](MeshBuilder& stem) {
        AddStem(stem.Paint(Iron).Smooth(), {}, {0, head.y + 0.5f, 0}, 0.14f, 0.09f, 5);
    });
    site.Detail.Paint(Iron).Beam({0, head.y + 0.2f, 0}, {head.x, head.y + 0.2f, 0}, {0.12f, 0.12f});
    site.Detail.Paint(Ochre).Box(head - Vec3(0, 0, 0.18f), {0.52f, 1.42f, 0.3f});
    for (float lamp : {-1.0f, 0.0f, 1.0f}) {
        site.Decals.Paint(Black).Disc(head + Vec3(0, lamp * TrafficSignal::LampSpacing, -0.015f),
                                      TrafficSignal::LampRadius + 0.03f, Axis::Forward, 8);
    }
    std::vector<Vec3> arm;
    for (const Vec3 end : {Vec3(0, head.y + 0.2f, 0), head}) {
        for (const Vec3 corner : {Vec3(-0.3f, -0.75f, -0.35f), Vec3(0.3f, -0.75f, -0.35f), Vec3(-0.3f, 0.75f, 0.05f),
                                  Vec3(0.3f, 0.75f, 0.05f)}) {
            arm.push_back(end + corner);
        }
    }
    site.CameraHull(std::move(arm));
}

/// `trunk` is metres of bare trunk below the crown, on top of what the height gives. The crown is drawn on its own, and
/// the camera passes it and fades it: kept out of it, a car's camera that stopped under a garden tree, or behind a car
/// nose first at a shop front under a kerb tree, came down into the driver's head.
void AddBroadleaf(CityDraft& city, Vec3 foot, float height, Dice& dice, float trunk) {
    Site site(city, foot, dice.Between(0, 360));
    const Color color = dice.Pick(std::array{Leaf, Leaf, Leaf, Leaf, LightLeaf, LightLeaf, LightLeaf,
                                             Lerp(Leaf, DarkLeaf, 0.6f), Lerp(Leaf, LightLeaf, 0.5f), Blossom});
    const float radius = height * 0.27f;
    const Vec3 crown(0, height - radius * 0.9f + trunk, 0);
    const MeshPtr bole = city.SharedShape("Broadleaf trunk", [](MeshBuilder& shape) {
        AddStem(shape.Paint(Bark), {}, {0, 1, 0}, 1, 0.5f);
    });
    const float girth = height * 0.036f;  ///< metres, the radius at the foot
    site.Trunk({}, height * 0.055f, crown.y, bole, {0, -Buried, 0}, {girth, crown.y + Buried, girth});
    // The crown keeps upright: the shapes round which it fades, its skirt among them, turn with it.
    const Quat upright = Euler(0, FoliageTurn(dice).y, 0);
    // The crowns share one ball of leaves.
    CityDraft::Crown leaves{.Middle = {crown, upright, radius},
                            .Shape = BallOfLeaves(city),
                            .Leaves = color.Shaded(FoliageTop),
                            .Skirt = crown.y - Skirt};
    for (const float heading : {0.0f, 160.0f}) {
        const Vec3 offset = DirectionOfHeading(heading) * 0.75f + Vec3(0, dice.Between(-0.55f, -0.15f), 0);
        const float lobe = radius * dice.Between(0.58f, 0.72f);
        leaves.Lobes.push_back({crown + offset * radius, Euler(FoliageTurn(dice)), lobe});
    }
    site.FadingCrown(leaves);
}
}  // namespace

void AddTree(CityDraft& city, Vec3 foot, float height, Dice& dice) {
    AddBroadleaf(city, foot, height, dice, 0);
}

/// How much lighter than a pine's colour its top tier of boughs is; the lower tiers are darker.
constexpr float PineTop = 1.16f;

/// A pine's boughs and trunk are drawn on their own, as a broadleaf's crown and trunk are, so that the camera passes
/// them and fades them: kept out of the boughs, a camera behind him as he stood under them, or behind a car stopped in
/// front of a garden pine, came in to his head or the driver's.
void AddPine(CityDraft& city, Vec3 foot, float height, Dice& dice) {
    Site site(city, foot, dice.Between(0, 360));
    const MeshPtr bole = city.SharedShape("Pine trunk", [](MeshBuilder& shape) {
        AddStem(shape.Paint(Bark), {}, {0, 1, 0}, 1, 0.025f / 0.03f);
    });
    const float bare = height * 0.3f;  ///< metres of trunk drawn below the boughs
    site.Trunk({}, height * 0.05f, height * 0.7f, bole, {0, -Buried, 0},
               {height * 0.03f, bare + Buried, height * 0.03f});
    // The pines share three tiers of boughs, drawn for a height of 1, each a little lighter than the one below.
    const MeshPtr boughs = city.SharedShape("Pine boughs", [](MeshBuilder& shape) {
        for (float tier : {0.0f, 1.0f, 2.0f}) {
            shape.Paint(Color::White.Shaded((1 + tier * 0.08f) / PineTop)).Turn(Vec3(0, 30, 0));
            shape.Lathe({0, 0.22f + 0.21f * tier, 0}, {{0.24f - 0.05f * tier, 0}, {0, 0.38f}}, 6);
        }
    });
    const Color color = DarkLeaf.Shaded(dice.Between(0.9f, 1.15f));
    // The cone round the boughs, down to the lowest of them or to the skirt's height, whichever is lower.
    std::vector<Vec3> hull{{0, height * 1.02f, 0}};
    for (const float bottom : {height * 0.22f, std::min(height * 0.22f, Skirt)}) {
        for (float heading = 0; heading < 360; heading += 60)
            hull.push_back(WithY(DirectionOfHeading(heading) * height * 0.24f, bottom));
    }
    site.FadingCrown(
        {.Middle = {{}, Quat{}, height}, .Shape = boughs, .Leaves = color.Shaded(PineTop), .Boughs = std::move(hull)});
}

/// Each palm's fronds are one of these shapes, each with its fronds tilted and shaded its own way.
constexpr int FrondShapes = 4;
/// Fronds are shades between these; the palms' material is the lightest.
constexpr Color DarkFrond = Leaf, LightFrond = LightLeaf;

/// A palm's fronds are drawn on their own, as a broadleaf's crown is, so that the camera passes them and fades them:
/// kept out of them, a camera that looked down at him, or at a car, under a palm came in towards him.
void AddPalm(CityDraft& city, Vec3 foot, Dice& dice) {
    Site site(city, foot, dice.Between(0, 360));
    Vec3 top(0, dice.Between(6.5f, 8.5f), dice.Between(0.4f, 1));
    // Palms that lean alike share one trunk, drawn as tall as each.
    constexpr float LeanStep = 0.2f;        ///< metres
    constexpr float MiddlingHeight = 7.5f;  ///< metres: its foot is buried as deep as the others' at that height
    top.z = std::round(top.z / LeanStep) * LeanStep;
    const Vec3 bend(0, top.y * 0.55f, top.z * 0.25f);
    const MeshPtr bole = city.SharedShape(fmt::format("Palm trunk {:.1f}", top.z), [&](MeshBuilder& shape) {
        const Vec3 middle = bend / top.y;
        shape.Paint(Lerp(Bark, Sandstone, 0.45f));
        AddStem(shape, {0, -Buried / MiddlingHeight, 0}, middle, 0.26f, 0.17f);
        AddStem(shape, middle, {0, 1, top.z}, 0.17f, 0.14f);
    });
    site.Trunk({}, 0.4f, bend.y, bole, {}, {1, top.y, 1});
    // The palm's throws of the dice, a tilt and a shade for each of its nine fronds, pick the shape of its fronds, so
    // that what is modelled after it is laid out as ever.
    float throws = 0;
    for (int frond = 0; frond < 9; ++frond) throws += dice.Between(-28, 14) + dice.Between(0, 0.6f);
    const int kind = std::abs(FloorToInt(throws)) % FrondShapes;
    const MeshPtr fronds = city.SharedShape(fmt::format("Palm fronds {}", kind), [&](MeshBuilder& shape) {
        Dice shapes(kind);
        for (int frond = 0; frond < 9; ++frond) {
            const Color shade = Lerp(DarkFrond, LightFrond, shapes.Between(0, 0.6f));
            shape.Push()
                .Turn(Vec3(shapes.Between(-28, 14), 40.0f * float(frond), 0))
                .Paint({shade.r / LightFrond.r, shade.g / LightFrond.g, shade.b / LightFrond.b});
            const Vec3 ridge(0, 0.6f, 1.5f), left(-0.55f, 0.3f, 1.5f), right(0.55f, 0.3f, 1.5f), tip(0, -0.55f, 3.1f);
            shape.Triangle({}, left, ridge)
                .Triangle({}, ridge, right)
                .Triangle(left, tip, ridge)
                .Triangle(ridge, tip, right);
            shape.Triangle({}, right, left).Triangle(left, right, tip).Pop();
        }
    });
    std::vector<Vec3> hull{top + Vec3(0, 1.3f, 0)};
    for (float heading = 0; heading < 360; heading += 45) {
        const Vec3 out = DirectionOfHeading(heading);
        for (const auto [reach, lift] : {std::pair{3.1f, -0.9f}, {1.6f, -1.9f}, {2.6f, 0.8f}})
            hull.push_back(top + out * reach + Vec3(0, lift, 0));
    }
    site.FadingCrown({.Middle = {top, Quat{}, 1}, .Shape = fronds, .Leaves = LightFrond, .Boughs = std::move(hull)});
}

void AddFlowerBed(Site& site, Vec3 foot, Vec2 size, Dice& dice) {
    site.Decals.Paint(Limestone).Box(foot + Vec3(0, 0.03f, 0), Raised(size, 0.1f), Side::AllButBottom);
    site.Decals.Paint(Bark).Panel(foot + Vec3(0, 0.09f, 0), size - 0.25f, Axis::Up);
    const Color petals = dice.Pick(std::array{Blossom, Yellow, White, Lerp(Pink, Rose, 0.3f)});
    const Vec3 along = size.x > size.y ? Axis::Right : Axis::Forward;
    const float length = std::max(size.x, size.y);
    const float width = std::min(size.x, size.y);
    for (float distance : Spread(length, width / 2, width * 0.8f)) {
        const float radius = width * dice.Between(0.42f, 0.52f);
        const Vec3 bush = foot + along * (distance - length / 2);
        const Vec3 centre = bush + Vec3(0, radius * 0.3f, 0);
        const Color leaves = Lerp(Leaf, LightLeaf, dice.Between(0, 0.5f));
        site.Bush(leaves.Shaded(FoliageTop), bush, radius, FoliageTurn(dice).y, BallOfLeaves(site.City));
        for (int flower = 0; flower < 6; ++flower) {
            const Vec3 out = Normalized(DirectionOfHeading(dice.Between(0, 360)) + Axis::Up * dice.Between(0.3f, 2));
            site.Decals.Paint(petals).Disc(centre + out * radius * 0.9f, 0.1f, out, 5);
        }
    }
}

void AddParasol(Site& site, Color color) {
    constexpr float Rim = 2.45f;  ///< metres; lower, and a camera that follows the hero under one sees nothing else
    site.Detail.Paint(White).Beam({0, -0.2f, 0}, {0, Rim + 0.4f, 0}, {0.06f, 0.06f});
    // The canopy is drawn on its own, and the camera passes it and fades it, as it does a crown: kept out of it, the
    // camera of a car beside a café table was pressed in under it, and its underside filled the view.
    const MeshPtr canopy =
        site.City.SharedShape(fmt::format("Parasol {} {} {}", color.r, color.g, color.b), [&](MeshBuilder& shape) {
            for (int panel = 0; panel < 8; ++panel) {
                const Vec3 a = WithY(DirectionOfHeading(45.0f * float(panel)) * 1.6f, Rim),
                           b = WithY(DirectionOfHeading(45.0f * float(panel + 1)) * 1.6f, Rim);
                shape.Paint(panel % 2 ? White : color).Triangle(a, b, {0, Rim + 0.6f, 0});
                shape.Triangle(b, a, {0, Rim + 0.55f, 0});
            }
        });
    site.OpenCanopy({0, Rim - 0.05f, 0}, {3.3f, 0.7f, 3.3f}, canopy, Stratum::Mass);
}

void AddCafeTable(CityDraft& city, Vec3 foot, Dice& dice, bool hasParasol) {
    Site site(city, foot, dice.Between(0, 180));
    const Color canvas = dice.Pick(std::array{Brick, Verdigris, Ochre});
    if (hasParasol) AddParasol(site, canvas);
    site.Detail.Paint(White).Lathe({}, {{0.05f, 0.68f}, {0.55f, 0.75f}}, 8);
    site.Detail.Mirrored([&] {
        site.Detail.Paint(Wood)
            .Box({0.95f, 0.22f, 0}, {0.42f, 0.44f, 0.42f}, Side::AllButBottom)
            .Box({1.18f, 0.55f, 0}, {0.05f, 0.7f, 0.42f});
    });
    site.Post({}, 0.8f, 0.75f);
}

void AddCrates(Site& site, Vec3 foot, Color color) {
    site.FadingBox(color, foot + Vec3(-0.65f, 0, 0), Vec3(1.2f));
    site.FadingBox(color.Shaded(0.88f), foot + Vec3(0.65f, 0, 0.15f), Vec3(1.2f));
    site.FadingBox(color.Shaded(1.1f), foot + Vec3(-0.2f, 1.2f, 0.05f), Vec3(0.9f));
}

void AddContainer(Site& site, Vec3 foot, Color color, Dice& dice) {
    for (Compass side : AllSides) {
        const Plot outline = Plot::Around(OnPlan(foot), OnPlan(ContainerSize));
        site.Mass.Push().Move(Raised(outline.Middle(side), foot.y)).Turn(Vec3(0, HeadingOf(side), 0)).Paint(color);
        AddWall(site.Mass, Tile::Corrugated, {}, {outline.Length(side), ContainerSize.y - 0.15f}, 1, dice);
        site.Mass.Pop();
    }
    site.Mass.Paint(color.Shaded(0.8f))
        .Box(foot + Vec3(0, ContainerSize.y - 0.075f, 0), WithY(ContainerSize, 0.15f), Side::AllButBottom);
    site.Solid(foot, ContainerSize);
}

void AddFloodlight(Site& site, Vec3 foot) {
    const Vec3 top = foot + Vec3(0, 12, 0);
    site.Stem(
        foot, 0.4f, 12, [&](MeshBuilder& stem) { AddStem(stem.Paint(Steel), foot, top, 0.25f, 0.12f); }, Stratum::Mass);
    site.Mass.Paint(Iron).Box(top, {2.2f, 0.3f, 0.9f});
    site.Mass.Paint(White).NightGlow(Headlight).Box(top - Vec3(0, 0.3f, 0), {1.9f, 0.3f, 0.7f});
    site.CameraBox(top - Vec3(0, 0.5f, 0), {2.3f, 0.9f, 1});
    site.LightPool(foot, 17, CoolWindowLight);
}

void AddLandingPad(CityDraft& city, const Spot& spot, float radius) {
    Site site(city, spot);
    site.Mass.Paint(RoadYellow).Disc({0, 0.04f, 0}, radius, Axis::Up, 24);
    site.Mass.Paint(Slate.Shaded(0.85f)).Disc({0, 0.06f, 0}, radius - 0.5f, Axis::Up, 24);
    site.Mass.Push().Move({0, 0.09f, 0}).Turn(Vec3(-90, 0, 0)).Paint(RoadWhite).NightGlow(Grey);
    AddLettering(site.Mass, "H", {}, radius);
    site.Mass.Pop();
    for (float heading = 0; heading < 360; heading += 45) {
        site.Detail.Paint(Green).Glow(Green).Lathe(DirectionOfHeading(heading) * (radius + 0.4f),
                                                   {{0.18f, 0}, {0, 0.25f}}, 4);
    }
}

PropModel ModelProp(FixtureKind kind) {
    MeshBuilder mesh;
    switch (kind) {
        case FixtureKind::Hydrant:
            mesh.Paint(Red.Shaded(0.85f))
                .Lathe({}, {{0.2f, 0}, {0.14f, 0.1f}, {0.14f, 0.58f}, {0.19f, 0.6f}, {0.11f, 0.76f}, {0, 0.84f}}, 7);
            mesh.Paint(LightGrey).Cylinder({-0.24f, 0.45f, 0}, {0.24f, 0.45f, 0}, 0.07f, 0.07f, 5);
            return {"Hydrant", mesh.Build(), {0.4f, 0.8f, 0.4f}, 60};
        case FixtureKind::Bin:
            mesh.Paint(DarkLeaf).Lathe({}, {{0.24f, 0}, {0.3f, 0.82f}}, 8);
            mesh.Paint(Iron).Lathe({0, 0.82f, 0}, {{0.33f, 0}, {0.33f, 0.07f}, {0.14f, 0.18f}}, 8);
            return {"Bin", mesh.Build(), {0.56f, 1, 0.56f}, 25};
        case FixtureKind::Bench:
            mesh.Paint(Wood).Box({0, 0.45f, 0.03f}, {1.8f, 0.06f, 0.48f});
            for (float height : {0.63f, 0.81f}) mesh.Box({0, height, -0.24f}, {1.8f, 0.13f, 0.05f});
            mesh.Mirrored([&] {
                mesh.Paint(Iron)
                    .Box({0.75f, 0.44f, -0.28f}, {0.07f, 0.88f, 0.06f})
                    .Box({0.75f, 0.21f, 0}, {0.07f, 0.42f, 0.46f});
            });
            return {"Bench", mesh.Build(), {1.8f, 0.85f, 0.6f}, 50};
        case FixtureKind::LetterBox:
            mesh.Paint(Ochre).Extrude(
                {{-0.25f, 0.3f}, {-0.25f, 1}, {-0.13f, 1.17f}, {0.13f, 1.17f}, {0.25f, 1}, {0.25f, 0.3f}}, 0.52f);
            mesh.Paint(Iron).Box({0, 0.15f, 0}, {0.3f, 0.3f, 0.3f}).Box({0, 0.9f, 0}, {0.36f, 0.06f, 0.52f});
            return {"Letter Box", mesh.Build(), {0.52f, 1.15f, 0.5f}, 40};
        case FixtureKind::Cone:
            mesh.Paint(Orange).Box({0, 0.025f, 0}, {0.44f, 0.05f, 0.44f}).Lathe({}, {{0.17f, 0}, {0.03f, 0.72f}}, 7);
            mesh.Paint(White).Lathe({}, {{0.115f, 0.32f}, {0.085f, 0.47f}}, 7);
            return {"Cone", mesh.Build(), {0.4f, 0.7f, 0.4f}, 8};
        default:
            mesh.Paint(Denim).Lathe({}, {{0.32f, 0}, {0.32f, 0.95f}}, 8);
            for (float height : {0.28f, 0.62f}) mesh.Paint(Navy).Lathe({0, height, 0}, {{0.34f, 0}, {0.34f, 0.05f}}, 8);
            return {"Barrel", mesh.Build(), {0.62f, 0.95f, 0.62f}, 35};
    }
}

void ModelFixtures(CityDraft& city) {
    Dice dice(5);
    for (const auto& [kind, spot] : city.Plan.Fixtures) {
        if (kind == FixtureKind::Lamp) AddLamp(city, spot);
        if (kind == FixtureKind::BusShelter) AddBusShelter(city, spot);
        if (kind == FixtureKind::Bollard) AddBollard(city, spot);
        if (kind == FixtureKind::Palm) AddPalm(city, spot.Position, dice);
        // Their crowns clear the camera behind a car on the pavement, and fade where the camera comes into or under
        // one, instead of keeping it out, which brought a car's camera down onto its roof.
        if (kind == FixtureKind::Tree) AddBroadleaf(city, spot.Position, dice.Between(5.6f, 7), dice, 1.2f);
        if (kind == FixtureKind::Palm || kind == FixtureKind::Tree) {
            Site(city, spot).Decals.Paint(Earth.Shaded(0.75f)).Panel({0, 0.015f, 0}, {1.3f, 0.95f}, Axis::Up);
        }
    }
    for (const TrafficSignal& signal : city.Plan.Signals) AddSignalPost(city, signal);
}

}  // namespace game::content
