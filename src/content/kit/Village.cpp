/*
 * Builds a small island with a paved square, houses, trees, crates and a pond, and lights it with
 * a sun. One builder object walks through the tables of places and gathers three things side by
 * side: visible shapes in a common mesh, box colliders under the root object, and the matching
 * navigation geometry. The mesh and the navigation mesh are made at the end, once everything has
 * been added. The builder itself is a temporary; what remains is the "Village" object in the
 * scene.
 */
#include "camera/collision/IgnoreCollision.h"
#include "content/effects/Daylight.h"
#include "content/kit/KitModels.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace game::content {
namespace {

// The island and the square are centred on the origin, so they reach 36 and 13 metres from it. The
// ground lies at height 0, well above the sea.
constexpr float IslandSize = 72;
constexpr float SquareSize = 26;
constexpr float SeaLevel = -1.2f;

// `Foot` is the middle of the ground plan. A heading of 0 turns the door towards +z and the angle
// is in degrees, so the houses in the table face inwards.
struct House {
    Vec3 Foot;
    float Heading;  ///< of its door
    int Storeys;
    Color Wall, Roof;
};

constexpr House Houses[] = {
    {{-19, 0, 8}, 90, 2, Palette::Cream, Palette::RoofTile},
    {{-19, 0, -8}, 90, 1, Palette::Rose, Palette::Slate},
    {{19, 0, 8}, -90, 1, Palette::Ochre, Palette::RoofTile},
    {{19, 0, -8}, -90, 2, Palette::PowderBlue, Palette::Slate},
    {{-9, 0, -20}, 0, 1, Palette::Sage, Palette::Terracotta},
    {{9, 0, -20}, 0, 1, Palette::Brick, Palette::Slate},
    {{-13, 0, 22}, 180, 1, Palette::Brick, Palette::Slate},
    {{13, 0, 22}, 180, 3, Palette::Limestone, Palette::Verdigris},
};

constexpr Vec2 Trees[] = {{-10, 10}, {10, 10}, {-10, -10}, {10, -10},  {-27, 20}, {-23, 28},
                          {25, 26},  {29, 17}, {-29, -19}, {-21, -27}, {22, -25}, {29, -18},
                          {-6, 31},  {5, 30},  {-31, 5},   {31, -5},   {-4, -31}};

constexpr Vec3 CrateStacks[] = {{6, 0, 5}, {-7, 0, 3}, {4, 0, -8}};

/// Gathers the one mesh, the colliders and the navigation geometry.
class Village {
public:
    // The order matters twice. Shapes or solids added after the last two lines would be missing
    // from the meshes, and the ground draws from `dice` before the trees do, so a change in the
    // number of its slabs also changes the trees.
    void Build() {
        AddGround();
        AddPond();
        for (const House& house : Houses) AddHouse(house);
        for (const Vec2 place : Trees) AddTree({place.x, 0, place.y});
        for (const Vec3 foot : CrateStacks) AddCrates(foot);
        AddMesh(root, mesh.Build());
        root.Add<NavSurface>().Mesh = std::make_shared<NavMesh>(navigation);
    }

private:
    // Adds an invisible obstacle that stands on `foot`. The collider and the navigation get the
    // same box, so that agents walk round just what bodies bump into; what is seen has to be drawn
    // separately.
    SceneObject& AddSolid(Vec3 foot, Vec3 size, float heading = 0) {
        const Vec3 centre = foot + Axis::Up * (size.y / 2);
        SceneObject& solid = root.AddChild("Solid", centre, Euler(0, heading, 0)).SetLayer(Layer::ComplexStaticObject);
        solid.Add<BoxCollider>(size);
        navigation.Solids.push_back({centre, size, heading});
        return solid;
    }

    void AddGround() {
        MeshBuilder ground;
        // The sand slopes from 88 metres wide at -2 to 74 at -0.3, so the sea at -1.2 cuts across
        // it and makes a beach.
        ground.Paint(Palette::Sand).Taper({0, -2, 0}, Vec2(IslandSize + 16), {0, -0.3f, 0}, Vec2(IslandSize + 2));
        ground.Paint(Palette::Grass).BevelBox({0, -1, 0}, {IslandSize + 1, 2, IslandSize + 1}, 0.3f);
        // The paths lie 0.01 above the grass and the slabs 0.03, as surfaces at one height would
        // flicker. The second path runs from z = -36 to 18 and so ends beneath the pond, whose
        // near edge is at 16.
        ground.Paint(Palette::Earth).Panel({0, 0.01f, 0}, {IslandSize, 4}, Axis::Up);
        ground.Panel({0, 0.01f, -9}, {4, IslandSize - 18}, Axis::Up);
        constexpr float Slab = 2;
        // Starts half a slab inside the edge: centres run from -12 to 12, which makes 13 rows of
        // 13 and covers the square exactly.
        for (float x = (Slab - SquareSize) / 2; x < SquareSize / 2; x += Slab) {
            for (float z = (Slab - SquareSize) / 2; z < SquareSize / 2; z += Slab) {
                ground.Paint(Palette::Pavement.Shaded(dice.Range(0.88f, 1.02f)))
                    .Panel({x, 0.03f, z}, Vec2(Slab), Axis::Up);
            }
        }
        SceneObject& floor = root.AddChild("Ground").SetLayer(Layer::Terrain);
        AddMesh(floor, ground.Build()).CastsShadows = false;
        // The top of this box is at height 0, level with the navigation floor. Paths and paving
        // are too thin to matter and exist in the picture only.
        floor.Add<BoxCollider>(Vec3(IslandSize, 2, IslandSize), Vec3(0, -1, 0));
        navigation.AddFloor({}, Vec2(IslandSize));
    }

    // The water needs a material of its own and so a separate object, while the stone rim joins
    // the common mesh. The pond adds no solid, so it can be walked across.
    void AddPond() {
        MeshBuilder water;
        water.Paint(Palette::Sea).Panel({0, SeaLevel, 0}, Vec2(1200), Axis::Up);
        water.Paint(Palette::Shallows).Disc(WithY(VillagePond, 0.05f), 4, Axis::Up, 18);
        AddMesh(root.AddChild("Water"), water.Build(), {Materials::Water()});
        mesh.Paint(Palette::Rock).Torus(VillagePond, Axis::Up, 4, 0.2f, 18);
    }

    void AddHouse(const House& house) {
        constexpr float StoreyHeight = 3;
        const Vec3 size(9, 0.5f + StoreyHeight * house.Storeys, 7);
        AddSolid(house.Foot, size, house.Heading);
        // From here to `Pop`, shapes are given in the house's own space, with the door on +z.
        // Without the `Pop`, later houses, trees and crates would be shifted and turned along with
        // this one.
        mesh.Push().Move(house.Foot).Turn(Euler(0, house.Heading, 0));
        // The ends of the box are left out, as the plinth and the roof cover them.
        mesh.Paint(house.Wall).Box({0, size.y / 2, 0}, size, Side::Walls);
        mesh.Paint(Palette::Rock).Box({0, 0.25f, 0}, {size.x + 0.2f, 0.5f, size.z + 0.2f});
        mesh.Paint(house.Roof).Taper({0, size.y, 0}, {size.x + 1, size.z + 1}, {0, size.y + 2.4f, 0}, {4, 0.2f});
        mesh.Paint(Palette::DarkBrick).Box({2.6f, size.y + 1.8f, -1}, {0.7f, 2, 0.7f});
        mesh.Paint(Palette::Leather).Box({0, 1.15f, size.z / 2}, {1.3f, 2.3f, 0.3f});
        for (int storey = 0; storey < house.Storeys; ++storey) {
            // Window centres are at 1.9, 4.9 and 7.9 for the three storeys of the tallest house.
            const float y = 1.9f + StoreyHeight * storey;
            for (const float x : {-2.8f, 2.8f}) AddWindows({x, y, 0}, {1.3f, 1.4f, size.z});
            AddWindows({0, y, 0}, {size.x, 1.4f, 1.3f});
        }
        mesh.Pop();
    }

    /// A box right through the house, which shows as a window on either side.
    void AddWindows(Vec3 centre, Vec3 size) {
        // The longer horizontal side is the one that pierces the house: 9 against 1.3 goes
        // sideways, 7 against 1.3 from front to back.
        const Vec3 through = size.x > size.z ? Axis::Right : Axis::Forward;
        // The frame ends up 0.1 longer than the house and the glass 0.16, so they stand out of
        // each wall by 0.05 and 0.08, glass foremost. This holds only if `size` matches the house
        // exactly in that direction.
        mesh.Paint(Palette::White).Box(centre, size + 0.25f - through * 0.15f);
        mesh.Paint(Palette::DarkGlass).Gloss(1).Box(centre, size + through * 0.16f);
    }

    void AddTree(Vec3 foot) {
        const float height = dice.Range(3.2f, 4.4f);
        // The solid covers the trunk alone, so one can walk under the leaves.
        AddSolid(foot, {0.5f, height, 0.5f}).Add<IgnoreCollision>();
        mesh.Paint(Palette::Bark).Cylinder(foot, foot + Axis::Up * height, 0.28f, 0.16f, 6);
        for (const Color leaf : {Palette::DarkLeaf, Palette::Leaf, Palette::LightLeaf}) {
            // The crown's height ignores `foot.y`, which works because the trees stand at height
            // 0.
            mesh.Paint(leaf).Ellipsoid(WithY(foot, height + 0.6f) + dice.OnUnitSphere() * 0.8f, {1.6f, 1.3f, 1.6f}, 7);
        }
    }

    void AddCrates(Vec3 foot) {
        // One box stands for the whole stack, including the empty corners beside the upper crate.
        AddSolid(foot, {2.1f, 2, 1});
        for (const Vec3 place : {Vec3(-0.53f, 0.5f, 0), Vec3(0.53f, 0.5f, 0), Vec3(0.1f, 1.5f, 0)}) {
            mesh.Paint(Palette::Wood).BevelBox(foot + place, Vec3(1), 0.05f);
            mesh.Paint(Palette::Iron).Box(foot + place, {1.02f, 0.1f, 1.02f}, Side::Walls);
        }
    }

    SceneObject& root = SceneObject::Create("Village");
    MeshBuilder mesh;
    NavGeometry navigation;
    // A fixed seed, so that the village comes out the same each time.
    RandomSource dice{7};
};

}  // namespace

void BuildVillage() {
    Daylight::AddSun();
    Village().Build();
}

}  // namespace game::content
