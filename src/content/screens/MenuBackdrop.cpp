/*
 * Builds the scene behind the menu: a lit city seen from a roof, with the hero in front.
 * `BuildMenuBackdrop` adds the sun, the swaying camera, one mesh with the whole scenery, and the
 * hero. The camera stands at negative z and looks along positive z, so the roof's low wall, the
 * towers and the sea follow each other with growing z. The towers draw from one random source in
 * turn, so an extra draw anywhere changes the towers after it.
 */
#include "content/Palette.h"
#include "content/effects/Daylight.h"
#include "content/figures/Figure.h"
#include "content/figures/Looks.h"
#include "content/figures/animators/Animators.h"
#include "content/hero/Powers.h"
#include "content/screens/MenuScreens.h"
#include "core/Game.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "ui/menu/UIMenu.h"

namespace game::content {
namespace {

constexpr float StreetLevel = -52;  ///< the hero's roof is at 0
constexpr float Storey = 3.6f;
constexpr float GoldenHour = 0.55f;  ///< of the way from day to dusk

constexpr Color Walls[] = {Palette::Limestone, Palette::Sandstone, Palette::Brick, Palette::Concrete,
                           Palette::Cream,     Palette::Slate,     Palette::Rose,  Palette::PowderBlue};

/// On the side that faces the camera and the one that faces the middle of the view.
void AddWindows(MeshBuilder& mesh, RandomSource& random, Vec3 foot, Vec3 size) {
    constexpr float Bay = 3.4f;
    for (const Vec3 facing : {Axis::Back, foot.x > 0 ? Axis::Left : Axis::Right}) {
        const Vec3 along = Cross(facing, Axis::Up);
        // Whole bays only: a wall 15 wide gets 4 windows in a row and one 22 wide gets 6. The
        // width serves both sides, so a tower must be square in plan.
        const int bays = static_cast<int>(size.x / Bay);
        // Rows are counted from the top down, and what is left over ends up at the foot: a wall 20
        // high has rows at 17.48, 13.88, 10.28, 6.68 and 3.08.
        for (float y = size.y - Storey * 0.7f; y > 1; y -= Storey) {
            for (int bay = 0; bay < bays; ++bay) {
                mesh.Paint(Palette::Glass).Gloss(0.8f);
                if (random.Chance(0.45f))
                    mesh.NightGlow(random.Chance(0.8f) ? Palette::WindowLight : Palette::CoolWindowLight);
                // The row is centred on the wall, five bays lying at -6.8 to 6.8, and the panes
                // stand 0.15 in front so that they do not coincide with it.
                mesh.Panel(
                    foot + facing * (size.x / 2 + 0.15f) + along * ((bay - (bays - 1) / 2.f) * Bay) + Axis::Up * y,
                    {2.2f, 2.1f}, facing);
            }
        }
    }
}

void AddTower(MeshBuilder& mesh, RandomSource& random, Vec3 foot, float height) {
    const Color wall = random.Pick(Walls);
    float width = random.Range(15.f, 22.f);
    // A tower above 55 is built in two tiers, the upper 0.7 times as wide: a height of 100 gives
    // 72 and 28.
    for (const float share : height > 55 ? std::vector{0.72f, 0.28f} : std::vector{1.f}) {
        const Vec3 size(width, height * share, width);
        mesh.Paint(wall).Box(foot + Axis::Up * size.y / 2.f, size, Side::Walls);
        AddWindows(mesh, random, foot, size);
        // `foot` is a copy that climbs with the tiers; after the loop it marks the roof, where the
        // mast and the hut go.
        foot.y += size.y;
        mesh.Paint(wall.Shaded(1.1f)).Box(foot, {width + 1, 0.9f, width + 1});
        mesh.Paint(Palette::RoofFelt).Panel(foot + Axis::Up * 0.55f, Vec2(width - 1), Axis::Up);
        width *= 0.7f;
    }
    if (height > 75) mesh.Paint(Palette::Steel).Cylinder(foot, foot + Axis::Up * 16.f, 0.7f, 0.1f, 5);
    mesh.Paint(Palette::Concrete).Box(foot + Vec3(random.Range(-2.f, 2.f), 1.6f, 0), {5, 2.6f, 4});
}

void AddSkyline(MeshBuilder& mesh) {
    constexpr float Block = 34;
    // A constant seed, so that the city looks the same on every run.
    RandomSource random(11);
    mesh.Paint(Palette::Asphalt).Panel({0, StreetLevel, 150}, {900, 400}, Axis::Up);
    mesh.Paint(Palette::Sea).Gloss(0.5f).Panel({0, StreetLevel, 750}, {2000, 800}, Axis::Up);
    for (float z = 60; z < 280; z += Block) {
        // The rows widen with distance as the view does, from -51 to 51 at z 60.
        for (float x = -z * 0.85f; x < z * 0.85f; x += Block) {
            // Extra height peaks around x 35 and grows with depth; it is zero in the first row, at
            // z 60, so the near towers do not hide the tall ones.
            const float downtown = std::exp(-Square((x - 35) / 90)) * InverseLerp(60, 190, z);
            AddTower(mesh, random, {x, StreetLevel, z + random.Range(-4.f, 4.f)},
                     random.Range(20.f, 42.f) + downtown * random.Range(10.f, 75.f));
        }
    }
}

void AddRoof(MeshBuilder& mesh) {
    mesh.Paint(Palette::RoofFelt).Box({0, -1, -4}, {24, 2, 12});
    for (float x = -12; x < 12; x += 1.5f) {
        mesh.Paint(Palette::Brick).Box({x, 0.14f, 2}, {1.5f, 0.28f, 0.4f});
        mesh.Paint(Palette::Limestone).BevelBox({x, 0.34f, 2}, {1.48f, 0.14f, 0.56f}, 0.03f);
    }
    mesh.Paint(Palette::Steel).BevelBox({3.5f, 0.4f, 1}, {1.1f, 0.8f, 0.8f}, 0.05f);
    mesh.Paint(Palette::Iron);
    // The slats stand out 0.005 from the face of the box at z 0.6, on the camera's side.
    for (float y = 0.2f; y < 0.7f; y += 0.11f) mesh.Box({3.5f, y, 0.59f}, {0.85f, 0.05f, 0.03f});
}

// Built on the first call and kept, so that opening the menu again reuses the mesh.
MeshPtr SceneryMesh() {
    static const MeshPtr scenery = [] {
        MeshBuilder mesh;
        AddSkyline(mesh);
        AddRoof(mesh);
        return mesh.Build();
    }();
    return scenery;
}

/// Lets the camera sway, so that the picture lives.
class Drift : public Component {
    void OnStart() override { home = Object().Position(); }
    void OnFrame() override {
        // Set from `home` and not added to the last position, so the sway cannot wander off. The
        // two rhythms repeat together about every 42 seconds.
        Object().SetPosition(home +
                             Vec3(0.18f * std::sin(Time::Real() * 0.3f), 0.05f * std::sin(Time::Real() * 0.45f), 0));
    }

    Vec3 home;
};

void SetLighting(Light& sun, bool byDay) {
    using namespace Daylight;
    Set(sun, byDay ? TimeOfDay{Lerp(Day.Lighting, Dusk.Lighting, GoldenHour),
                               Lerp(Day.SunColor, Dusk.SunColor, GoldenHour), 0}
                   : Night);
    if (!byDay) sun.Color = sun.Color.Shaded(1.6f);  // a full moon, for the hero's sake
    // Comes after `Set` and applies by day and by night, so the light falls from the same side in
    // both.
    sun.Object().SetRotation(Euler(30, -40, 0));
}

}  // namespace

void BuildMenuBackdrop() {
    Light& sun = Daylight::AddSun();
    sun.Object().Add<MainMenuSwitcher>().SwitchLighting = {&sun, [&sun](bool byDay) { SetLighting(sun, byDay); }};

    SceneObject& camera = SceneObject::Create("MenuCamera", {0, 1.25f, -3.9f}, Euler(1, 0, 0));
    camera.Tag = "MainCamera";
    Camera& lens = camera.Add<Camera>();
    lens.FieldOfView = 42;
    lens.FarClip = 700;
    camera.Add<Drift>();

    AddMesh(SceneObject::Create("Skyline"), SceneryMesh());
    SceneObject& hero = SceneObject::Create("MenuHero", {1.15f, 0, 0}, Euler(0, 212, 0));
    const Look& look = Looks::Hero();
    AddCape(AddFigure(hero, look).Bones, look.Accent, look.Lamps);
    hero.Add<Animator>().SetController(QuietAnimator(Bearing::Heroic));
}

}  // namespace game::content
