/*
 * Builds two meshes in code: the shop's room and a crate. The sets of the room are drawn around
 * their own origins, the shell first, then the podium, then what stands against the wall, and
 * Model shifts them into place along x. A smaller z is nearer to the viewer, so details on a wall
 * sit a few hundredths in front of it to keep faces from sharing a plane. Both meshes are built at
 * the first call and kept for later ones.
 */
#include "content/catalogue/RoomModel.h"

#include "content/weapons/Weapons.h"
#include "engine/render/MeshBuilder.h"

namespace game::content::Room {
namespace {

using namespace Palette;

// The garage is deeper because its podium reaches 2.9 + 0.12 = 3.02 from the middle, past a wall
// at 2.6.
constexpr float WallZ = 2.6f, GarageWallZ = 5, Height = 8;
constexpr Color Night = Color::Hex(0x2c3b63), Floor = Color::Hex(0x39435e);

MeshBuilder& Neon(MeshBuilder& mesh, Color color) {
    return mesh.Paint(color.Shaded(0.4f)).Glow(color);
}

/// A tiled floor and a panelled wall with a strip of light along its foot.
void AddShell(MeshBuilder& mesh, float width, float wallZ, Color light) {
    for (int x = 0; x < width; ++x) {
        const float middle = x + 0.5f - width / 2;
        for (int z = 0; z < 14; ++z)
            mesh.Paint(Floor.Shaded((x + z) % 2 ? 1 : 0.88f)).Panel({middle, 0, wallZ - z - 0.5f}, Vec2(1), Axis::Up);
        mesh.Paint(Night)
            .Fade(Night.Shaded(0.45f), {}, {0, 5, 0})
            .Box({middle, Height / 2, wallZ + 0.05f}, {0.96f, Height, 0.1f});
    }
    // This backs the 0.04 joints between the wall's panels. It lies 0.09 behind the wall's face,
    // inside the panels' depth of 0.1, so from the front it shows through the joints alone.
    mesh.Paint(Black).Panel({0, Height / 2, wallZ + 0.09f}, {width, Height}, Axis::Back);
    Neon(mesh, light).Box({0, 0.1f, wallZ - 0.02f}, {width, 0.035f, 0.04f});
    // The posts stand on the shell's side edges and run from 0.3 in front of the wall to 2.5
    // behind it. Beside the garage this closes the step between the two walls: the wardrobe's post
    // covers z from 2.3 to 5.1 and the garage's from 4.7 to 7.5.
    mesh.Paint(Iron)
        .Box({width / 2, Height / 2, wallZ + 1.1f}, {0.5f, Height, 2.8f})
        .Box({-width / 2, Height / 2, wallZ + 1.1f}, {0.5f, Height, 2.8f});
}

void AddPodium(MeshBuilder& mesh, float radius, float height, Color light) {
    constexpr int Sides = 40;
    mesh.Paint(Iron).Gloss(0.3f).Cylinder({}, {0, height - 0.01f, 0}, radius + 0.12f, radius + 0.06f, Sides);
    mesh.Paint(Steel).Cylinder({}, {0, height, 0}, radius, radius - 0.03f, Sides);
    Neon(mesh, light).Torus({0, height - 0.01f, 0}, Axis::Up, radius + 0.02f, 0.018f, Sides);
}

void AddRack(MeshBuilder& mesh, float x, std::initializer_list<Color> shirts) {
    constexpr float Z = WallZ - 0.45f, Rail = 1.75f;
    mesh.Paint(Wood).Box({x, 2.1f, Z + 0.15f}, {1.7f, 0.06f, 0.6f}).Box({x, 0.3f, Z + 0.15f}, {1.7f, 0.6f, 0.6f});
    mesh.Paint(Chrome).Tube({{x - 0.8f, 0.6f, Z}, {x - 0.8f, Rail, Z}, {x + 0.8f, Rail, Z}, {x + 0.8f, 0.6f, Z}},
                            0.018f);
    // Five shirts fit: they hang from -0.55 to 0.57 around x, and a sixth at 0.85 would miss the
    // rail, which ends at 0.8.
    float along = x - 0.55f;
    for (const Color shirt : shirts) {
        // The turn lets the shirts hang one behind another. Flat to the viewer, outlines 0.66 wide
        // at steps of 0.28 would run into one another.
        mesh.Push().Move({along, Rail - 0.08f, Z}).Turn(Vec3(0, 42, 0)).Paint(shirt);
        mesh.Extrude({{-0.06f, 0},
                      {0.06f, 0},
                      {0.33f, -0.13f},
                      {0.27f, -0.3f},
                      {0.18f, -0.26f},
                      {0.19f, -0.78f},
                      {-0.19f, -0.78f},
                      {-0.18f, -0.26f},
                      {-0.27f, -0.3f},
                      {-0.33f, -0.13f}},
                     0.05f)
            .Pop();
        mesh.Paint(shirt.Shaded(0.8f)).BevelBox({along, 2.21f, Z + 0.1f}, {0.24f, 0.16f, 0.3f}, 0.02f);
        along += 0.28f;
    }
}

void AddWardrobe(MeshBuilder& mesh) {
    AddShell(mesh, 12, WallZ, Cyan);
    AddPodium(mesh, 0.85f, PodiumHeight, Cyan);
    mesh.Paint(Glass).Fade(Night, {0, 0.2f, 0}, {0, 3, 0}).Disc({0, 1.35f, WallZ - 0.03f}, 1.2f, Axis::Back, 40);
    Neon(mesh, Cyan).Torus({0, 1.35f, WallZ - 0.05f}, Axis::Forward, 1.2f, 0.025f, 40);
    AddRack(mesh, -2.3f, {Red, White, Ochre, Teal, Violet});
    AddRack(mesh, 2.3f, {Blue, Orange, Sage, Pink, Cream});
    AddRack(mesh, 4.3f, {Olive, White, Denim, Red, Yellow});
}

void AddWeaponry(MeshBuilder& mesh) {
    using enum WeaponNameList;
    AddShell(mesh, 10, WallZ, Orange);
    AddPodium(mesh, 0.85f, PodiumHeight, Orange);
    const std::pair<float, std::array<WeaponNameList, 4>> boards[] = {{-1.75f, {Ak74, Shotgun, M4A1, RPG}},
                                                                      {1.65f, {PKM, SPAS, Lasergun, Railgun}},
                                                                      {3.5f, {Launcher, FLASH, Minigun, Uzi}}};
    for (const auto& [x, guns] : boards) {
        mesh.Paint(Slate).BevelBox({x, 1.65f, WallZ - 0.04f}, {1.65f, 1.6f, 0.08f}, 0.02f);
        Neon(mesh, Orange).Box({x, 2.48f, WallZ - 0.08f}, {1.65f, 0.03f, 0.04f});
        float y = 2.2f;
        for (const WeaponNameList name : guns) {
            const Mesh& gun = *WeaponMesh(name);
            // The last step written applies to the gun first: it is centred on its own bounds,
            // then turned side-on, then hung on the board. Without the centring it would turn
            // around its mesh's origin and hang off its line.
            mesh.Push()
                .Move({x, y, WallZ - 0.16f})
                .Turn(Vec3(0, x < 0 ? 90 : -90, 0))
                .Move(-gun.LocalBounds().Center())
                .Append(gun)
                .Pop();
            y -= 0.37f;
        }
    }
    // The target fills the gap between the boards, whose inner edges are at -0.925 and 0.825,
    // hence its middle at -0.05. The radii fall from 0.78 to 0.16, and each disc lies 0.01 nearer
    // to the viewer than the one before, so the smaller ones stay visible.
    for (int ring = 0; ring < 5; ++ring) {
        mesh.Paint(ring % 2 ? Night.Shaded(1.5f) : Night.Shaded(0.7f))
            .Disc({-0.05f, 1.65f, WallZ - 0.01f * (ring + 1)}, 0.78f - 0.155f * ring, Axis::Back, 32);
    }
}

void AddVault(MeshBuilder& mesh) {
    AddShell(mesh, 10, WallZ, Gold);
    AddPodium(mesh, 0.5f, PedestalHeight, Gold);
    const Vec3 hub(0, 1.15f, WallZ - 0.1f);
    mesh.Paint(Slate.Shaded(0.75f)).Gloss(0.3f).Cylinder(hub, hub + Vec3(0, 0, 0.1f), 1.05f, 1.1f, 32);
    Neon(mesh, Gold).Torus(hub, Axis::Forward, 1.1f, 0.02f, 40);
    // Twelve bolts: stopping short of 360 keeps the first from being drawn twice.
    for (float angle = 0; angle < 360; angle += 30)
        mesh.Paint(Steel).Ellipsoid(hub + Euler(0, 0, angle) * Vec3(0, 0.93f, 0), Vec3(0.04f), 6);
    mesh.Mirrored([&] {
        for (float x = 1.55f; x < 4; x += 0.52f) {
            for (float y = 0.4f; y < 2.8f; y += 0.36f) {
                mesh.Paint(Slate).BevelBox({x, y, WallZ - 0.03f}, {0.48f, 0.32f, 0.08f}, 0.015f);
                mesh.Paint(Gold).Box({x, y, WallZ - 0.08f}, {0.12f, 0.03f, 0.03f});
            }
        }
    });
}

void AddGarage(MeshBuilder& mesh) {
    constexpr float Z = GarageWallZ;
    AddShell(mesh, 18, Z, Yellow);
    AddPodium(mesh, 2.9f, PodiumHeight, Yellow);
    for (float y = 0.2f; y < 3.4f; y += 0.3f)
        mesh.Paint(Slate).BevelBox({0, y, Z - 0.06f}, {5.2f, 0.28f, 0.12f}, 0.03f);
    mesh.Mirrored([&] {
        // Nine stripes of 0.4 make a post 3.6 high, which starts at x 2.6, just where the shutter
        // ends.
        for (int stripe = 0; stripe < 9; ++stripe)
            mesh.Paint(stripe % 2 ? Black : Yellow).Box({2.75f, 0.2f + 0.4f * stripe, Z - 0.1f}, {0.3f, 0.4f, 0.2f});
        mesh.Paint(Red).Gloss(0.4f).BevelBox({4, 0.6f, Z - 0.45f}, {1.5f, 1.1f, 0.7f}, 0.04f);
        for (float y = 0.3f; y < 1.1f; y += 0.22f) mesh.Paint(Chrome).Box({4, y, Z - 0.81f}, {1.1f, 0.035f, 0.03f});
        for (int tyre = 0; tyre < 4; ++tyre)
            mesh.Paint(Rubber).Torus({5.5f, 0.13f + 0.25f * tyre, Z - 0.8f}, Axis::Up, 0.32f, 0.13f);
        for (const float x : {3.7f, 4.7f, 5.7f}) {
            mesh.Paint(Rubber).Torus({x, 2.2f, Z - 0.15f}, Axis::Forward, 0.3f, 0.1f, 14);
            mesh.Paint(Chrome).Disc({x, 2.2f, Z - 0.18f}, 0.24f, Axis::Back);
        }
    });
}

}  // namespace

MeshPtr Crate() {
    static const MeshPtr crate = [] {
        MeshBuilder mesh;
        constexpr Vec3 Middle(0, 0.22f, 0);
        mesh.Paint(Olive).BevelBox(Middle, {1, 0.44f, 0.55f}, 0.03f);
        mesh.Paint(Yellow).Box(Middle, {0.3f, 0.08f, 0.56f});
        for (const float x : {-0.34f, 0.34f}) mesh.Paint(Iron).Box(Middle + Vec3(x, 0, 0), {0.06f, 0.46f, 0.57f});
        return mesh.Build();
    }();
    return crate;
}

MeshPtr Model() {
    static const MeshPtr model = [] {
        MeshBuilder mesh;
        // The sets meet edge to edge: the garage ends at -15 + 9 = -6, where the wardrobe, 12
        // wide, begins, and the next seams are at 6 and 16. Changing a shell's width means moving
        // its neighbours too.
        for (const auto& [x, add] : {std::pair(GarageX, &AddGarage),
                                     {WardrobeX, &AddWardrobe},
                                     {WeaponryX, &AddWeaponry},
                                     {CounterX, &AddVault}}) {
            // Without the matching Pop the shifts would add up from set to set.
            add(mesh.Push().Move({x, 0, 0}));
            mesh.Pop();
        }
        return mesh.Build();
    }();
    return model;
}

}  // namespace game::content::Room
