/*
 * Builds a small island scene wholly in code: its meshes are painted here with MeshBuilder, and
 * nothing is placed by hand elsewhere. BuildTestYard lays out the sun, the cameras and the
 * scenery, then calls the functions of the TestYard namespace for what moves and for the screen.
 * Results are handed on between those calls: the circling car goes to the gadgets, and the
 * ragdoll's hips and both cameras go to the screen. So the cameras, the car and the doll must
 * exist before the calls that take them.
 */
#include "content/scenes/TestYard.h"

#include "content/effects/Daylight.h"
#include "content/effects/Effects.h"
#include "core/Layers.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {

namespace {

// Shared by the slab, its collider and the walkable floor, so that all three keep the same edges.
constexpr float YardSize = 36;
constexpr float SeaLevel = -1;

SceneObject& AddCamera(std::string name, Vec3 position, float pitch) {
    SceneObject& camera = SceneObject::Create(std::move(name), position, Euler(pitch, 0, 0));
    camera.Tag = "MainCamera";
    camera.Add<Camera>().FieldOfView = 55;
    return camera;
}

void AddGround() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Pavement).BevelBox({0, -1, 0}, {YardSize, 2, YardSize}, 0.3f);
    mesh.Paint(Palette::Asphalt).Panel({0, 0.01f, 4}, {YardSize - 2, 20}, Axis::Up);
    mesh.Paint(Palette::RoadWhite);
    for (float x = -15; x <= 15; x += 5) mesh.Panel({x, 0.02f, 4}, {2.4f, 0.2f}, Axis::Up);
    SceneObject& ground = SceneObject::Create("Ground").SetLayer(Layer::Terrain);
    AddMesh(ground, mesh.Build()).CastsShadows = false;
    ground.Add<BoxCollider>(Vec3(YardSize, 2, YardSize), Vec3(0, -1, 0));

    NavGeometry floor;
    floor.AddFloor({}, Vec2(YardSize));
    ground.Add<NavSurface>().Mesh = std::make_shared<NavMesh>(floor);
}

void AddSea() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Sea).Panel({0, SeaLevel, 0}, Vec2(1200), Axis::Up);
    AddMesh(SceneObject::Create("Sea"), mesh.Build(), {Materials::Water()});
}

void AddCrates(Vec3 place) {
    MeshBuilder mesh;
    for (const Vec3 crate :
         {Vec3(-0.52f, 0.5f, -0.5f), Vec3(0.52f, 0.5f, -0.45f), Vec3(0.1f, 0.5f, 0.55f), Vec3(0, 1.5f, -0.2f)}) {
        mesh.Paint(Palette::Wood).BevelBox(crate, Vec3(1), 0.05f);
        // The band is 0.02 wider than the crate, so it stands out 0.01 on each side instead of
        // vanishing in the wood.
        mesh.Paint(Palette::Iron).Box(crate, {1.02f, 0.1f, 1.02f}, Side::Walls);
    }
    SceneObject& crates = SceneObject::Create("Crates", place);
    AddMesh(crates, mesh.Build());
    crates.Add<NavObstacle>().Size = Vec3(2.1f);
}

/// Towers that stand farther and farther out to sea, to show the fog.
void AddTowers() {
    MeshBuilder mesh;
    // The wall runs from y -2 to 18, so its foot stays hidden below the sea at -1.
    mesh.Paint(Palette::Limestone).Fade(Palette::Limestone.Shaded(0.75f), {0, 8, 0}, {}).Box({0, 8, 0}, {8, 20, 8});
    mesh.Paint(Palette::Terracotta).Taper({0, 18, 0}, Vec2(9), {0, 21, 0}, Vec2(2));
    for (int side = 0; side < 4; ++side) {
        for (float y = 3; y < 17; y += 3) {
            for (const float x : {-2.4f, 0.f, 2.4f})
                mesh.Paint(Palette::Glass)
                    .Gloss(1)
                    .NightGlow(Palette::WindowLight)
                    .Panel({x, y, -4.05f}, {1.4f, 1.8f}, Axis::Back);
        }
        // The windows are painted at the same place on each pass; the quarter turn brings the next
        // wall there.
        mesh.Turn(Vec3(0, 90, 0));
    }
    const MeshPtr tower = mesh.Build();
    for (const Vec3 place : {Vec3(-22, 0, 24), Vec3(34, 0, 70), Vec3(-30, 0, 150), Vec3(20, 0, 260)})
        AddMesh(SceneObject::Create("Tower", place), tower);
}

void AddTree(Vec3 place) {
    MeshBuilder mesh;
    mesh.Paint(Palette::Bark).Cylinder({}, {0, 2.6f, 0}, 0.25f, 0.15f, 6);
    mesh.Paint(Palette::Leaf).Ellipsoid({0, 3.6f, 0}, {1.7f, 1.5f, 1.7f});
    mesh.Paint(Palette::LightLeaf).Ellipsoid({0.7f, 4.5f, -0.3f}, Vec3(1.1f), 7);
    AddMesh(SceneObject::Create("Tree", place), mesh.Build());
}

void AddBrazier() {
    SceneObject& brazier = SceneObject::Create("Brazier", {7, 0, -4});
    AddMesh(brazier, MeshBuilder()
                         .Paint(Palette::Rust)
                         .Gloss(0.3f)
                         .Smooth()
                         .Lathe({}, {{0.3f, 0}, {0.5f, 0.5f}, {0.55f, 1}})
                         .Build());
    SceneObject& flames = brazier.AddChild("Flames", {0, 1.1f, 0});
    Effects::AutoPlay(Effects::Fire(flames));
    flames.Add<Light>().Color = Palette::Flame;
}

}  // namespace

void BuildTestYard() {
    Daylight::AddSun();
    SceneObject& front = AddCamera("Front view", {0, 4, -16}, 10);
    SceneObject& above = AddCamera("Top view", {0, 30, -14}, 65);
    // Starts off because AddScreen wants the first camera of its list, the front view, to be the
    // one that is on.
    above.SetOn(false);
    AddGround();
    AddSea();
    AddTowers();
    AddTree({-10, 0, -4});
    AddTree({14, 0, 16});
    AddBrazier();
    AddCrates({-1, 0, -7});
    // The crates stand across the straight line between these two points, so the walker has to
    // find a way round.
    TestYard::AddWalker({-6, 0, -7.3f}, {4, 0, -7.3f});
    TestYard::AddGadgets(TestYard::AddCirclingCar({-6, 0.5f, 4}));
    TestYard::AddScreen(TestYard::AddRagdoll({2, 2, -5}), {front, above});
}

}  // namespace game::content
