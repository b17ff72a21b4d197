// Every weapon is modelled round the fist that holds it, a little larger than life so that it reads from behind the
// hero. Outlines are (z, y).

#include "content/weapons/WeaponModels.h"

#include "content/Palette.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {
namespace {

using namespace Palette;

constexpr Color Gunmetal = Color::Hex(0x59616e);
constexpr Color Walnut = Color::Hex(0x8a5230);
constexpr float Bore = 0.085f;  ///< the height of a barrel above the grip

// Sets the look for the parts added next and returns the builder, so it can stand inside another
// call. Parts that follow without a new colour keep this one: in Revolver the frame and both pipes
// are chrome from a single call.
MeshBuilder& Metal(MeshBuilder& mesh, Color color) {
    return mesh.Paint(color).Gloss(0.35f);
}

MeshBuilder& Shining(MeshBuilder& mesh, Color color) {
    return mesh.Paint(color).Glow(color);
}

/// A round part along the barrel.
void Pipe(MeshBuilder& mesh, float from, float to, float radius, float y = Bore) {
    mesh.Cylinder({0, y, from}, {0, y, to}, radius, radius, 8);
}

/// A block between two corners of the side view.
void Slab(MeshBuilder& mesh, Vec2 from, Vec2 to, float width) {
    // Corners are (z, y), so the size's x is a length along the barrel and its y a height; the
    // next line reorders them to (width, height, length). The corners {-0.03, 0.042} and {0.16,
    // 0.07} give a centre at y 0.056, z 0.065 and a part 0.028 high and 0.19 long. `from` must be
    // the lower corner on both axes, or a side turns negative.
    const Vec2 middle = (from + to) / 2.f, size = to - from;
    const Vec3 center(0, middle.y, middle.x), sides(width, size.y, size.x);
    // Parts no thicker than 0.035 stay plain boxes, as a Post of 0.012 does. Thicker ones lose 18%
    // of their thinnest side to the bevel: the rubber of a stock, 0.022 thick, stays plain, while
    // a receiver 0.054 wide gets about 0.01.
    const float thinnest = std::min({width, size.x, size.y});
    thinnest > 0.035f ? mesh.BevelBox(center, sides, thinnest * 0.18f) : mesh.Box(center, sides);
}

// The fist closes round the origin, so every other part of a gun is placed from here. It leaves
// the builder in iron, and callers choose their own colour before the next part.
void PistolGrip(MeshBuilder& mesh, Color color) {
    mesh.Paint(color).Extrude({{-0.022f, 0.055f}, {0.036f, 0.055f}, {0.008f, -0.075f}, {-0.056f, -0.068f}}, 0.042f);
    Metal(mesh, Iron).Tube({{0, 0.055f, 0.095f}, {0, 0.008f, 0.085f}, {0, 0.004f, 0.025f}}, 0.006f, 4);
}

// Leaves its colour set, which RocketTube uses to paint the sleeve round its tube.
void ForeGrip(MeshBuilder& mesh, float z, Color color) {
    Slab(mesh.Paint(color), {z - 0.022f, -0.05f}, {z + 0.022f, 0.06f}, 0.04f);
}

void Stock(MeshBuilder& mesh, Color color) {
    mesh.Paint(color).Extrude({{-0.05f, 0.11f}, {-0.05f, 0.05f}, {-0.28f, -0.025f}, {-0.28f, 0.1f}}, 0.046f);
    // The pad starts 0.002 inside the wood and is 0.006 wider, so no gap shows and its faces do
    // not coincide with the stock's.
    Slab(mesh.Paint(Rubber), {-0.3f, -0.03f}, {-0.278f, 0.105f}, 0.052f);
}

// Rises from the height of the bore, inside the body, up to `top`, which is measured from the grip
// and not from the body. It must exceed Bore, and the post takes whatever colour is set.
void Post(MeshBuilder& mesh, float z, float top) {
    Slab(mesh, {z - 0.009f, Bore}, {z + 0.009f, top}, 0.012f);
}

void Scope(MeshBuilder& mesh, float from, float to, Color lens) {
    constexpr float Height = 0.17f;
    Metal(mesh, Black).Cylinder({0, Height, from}, {0, Height, to}, 0.02f, 0.028f);
    Post(mesh, (from + to) / 2, Height);
    // One thin pipe through the whole scope serves as both lenses: it sticks out 0.003 at either
    // end and is hidden by the tube between.
    Pipe(Shining(mesh, lens), from - 0.003f, to + 0.003f, 0.015f, Height);
}

// Each ring fills 0.4 of its step and leaves the rest open. From 0.38 with a step of 0.04 and a
// count of 5, the first spans 0.38 to 0.396 and the last 0.54 to 0.556.
void Rings(MeshBuilder& mesh, float from, float step, int count, float radius) {
    for (int i = 0; i < count; ++i) Pipe(mesh, from + i * step, from + (i + 0.4f) * step, radius);
}

// Guns

void Automatic(MeshBuilder& mesh, float length, float depth, Color slide) {
    PistolGrip(mesh, Black);
    Slab(Metal(mesh, Iron), {-0.03f, 0.042f}, {length - 0.03f, 0.07f}, 0.036f);
    // The slide begins at 0.065, below the frame's top at 0.07, so the two overlap. Its top is set
    // by `depth`, and the sights follow it: a depth of 0.025 puts the top at 0.11 and the sights
    // at 0.122.
    Slab(Metal(mesh, slide), {-0.045f, Bore - 0.02f}, {length, Bore + depth}, 0.046f);
    Pipe(Metal(mesh, Black), length, length + 0.015f, 0.012f);
    Post(mesh, length - 0.02f, Bore + depth + 0.012f);
    Post(mesh, -0.03f, Bore + depth + 0.012f);
}

void Revolver(MeshBuilder& mesh) {
    PistolGrip(mesh, Walnut);
    Slab(Metal(mesh, Chrome), {-0.025f, 0.04f}, {0.11f, 0.118f}, 0.03f);
    Pipe(mesh, 0.1f, 0.3f, 0.018f, Bore + 0.01f);
    Pipe(mesh, 0.1f, 0.23f, 0.011f, Bore - 0.02f);
    Post(mesh, 0.285f, 0.128f);
    // The drum is 0.07 across and the frame only 0.03 wide, so it bulges from both sides while
    // staying within the frame's height.
    Pipe(Metal(mesh, Gunmetal), 0.02f, 0.09f, 0.035f, Bore - 0.006f);
    mesh.Beam({0, 0.1f, -0.015f}, {0, 0.13f, -0.05f}, {0.012f, 0.014f});
}

void MachinePistol(MeshBuilder& mesh) {
    PistolGrip(mesh, Black);
    Slab(Metal(mesh, Gunmetal), {-0.12f, 0.05f}, {0.17f, 0.125f}, 0.056f);
    Slab(mesh.Paint(Black), {0.08f, 0.04f}, {0.175f, 0.09f}, 0.062f);
    // The magazine starts at -0.06, inside the grip that ends at about -0.075, and leans back with
    // it, so it seems to pass through the hand.
    Metal(mesh, Steel).Beam({0, -0.06f, -0.022f}, {0, -0.18f, -0.04f}, {0.028f, 0.042f});
    Pipe(Metal(mesh, Iron), 0.17f, 0.26f, 0.014f);
    Post(mesh, 0.15f, 0.148f);
    Post(mesh, -0.1f, 0.148f);
}

void WoodenRifle(MeshBuilder& mesh) {
    PistolGrip(mesh, Walnut);
    Stock(mesh, Walnut);
    Slab(mesh.Paint(Walnut), {0.22f, 0.04f}, {0.42f, 0.12f}, 0.058f);
    Slab(Metal(mesh, Gunmetal), {-0.06f, 0.045f}, {0.22f, 0.122f}, 0.054f);
    Pipe(Metal(mesh, Iron), 0.42f, 0.66f, 0.013f);
    Pipe(mesh, 0.42f, 0.52f, 0.011f, 0.11f);
    Post(mesh, 0.61f, 0.14f);
    // The outline bends forward on its way down, which gives the curved magazine; its corners go
    // round in order, as an Extrude outline needs.
    mesh.Paint(Rust).Extrude(
        {{0.115f, 0.05f}, {0.185f, 0.05f}, {0.2f, -0.03f}, {0.25f, -0.1f}, {0.19f, -0.14f}, {0.135f, -0.055f}}, 0.034f);
}

void Carbine(MeshBuilder& mesh) {
    PistolGrip(mesh, Khaki);
    Stock(mesh, Khaki);
    Slab(mesh.Paint(Khaki), {0.2f, 0.048f}, {0.44f, 0.118f}, 0.06f);
    Slab(Metal(mesh, Iron), {-0.08f, 0.042f}, {0.2f, 0.122f}, 0.054f);
    Pipe(mesh, 0.44f, 0.58f, 0.012f);
    // Starts 0.01 before the barrel ends, so that the wider muzzle piece and the barrel stay
    // joined.
    Pipe(mesh, 0.57f, 0.63f, 0.019f);
    Post(mesh, 0.47f, 0.15f);
    Metal(mesh, Steel).Extrude({{0.115f, 0.05f}, {0.185f, 0.05f}, {0.21f, -0.09f}, {0.14f, -0.105f}}, 0.032f);
    Scope(mesh, 0, 0.15f, Red);
}

void MachineGun(MeshBuilder& mesh) {
    PistolGrip(mesh, Black);
    Stock(mesh, Walnut);
    Slab(Metal(mesh, Gunmetal), {-0.07f, 0.04f}, {0.36f, 0.138f}, 0.075f);
    // Drawn before the change to iron, so the rings keep the receiver's gunmetal and stand out
    // from the barrel that runs through them.
    Rings(mesh, 0.38f, 0.04f, 5, 0.028f);
    Pipe(Metal(mesh, Iron), 0.36f, 0.72f, 0.017f);
    mesh.Cylinder({0, Bore, 0.71f}, {0, Bore, 0.79f}, 0.018f, 0.03f);
    mesh.Tube({{0, 0.13f, 0.32f}, {0, 0.19f, 0.3f}, {0, 0.19f, 0.18f}}, 0.011f, 4);
    // Only the leg at +x is written; Mirrored adds its twin on the other side.
    mesh.Mirrored([&] { mesh.Beam({0.01f, 0.07f, 0.6f}, {0.05f, -0.06f, 0.68f}, Vec2(0.012f)); });
    Slab(mesh.Paint(Olive), {0.11f, -0.085f}, {0.24f, 0.045f}, 0.13f);
}

// Has no stock of its own, because its two users differ: the Shotgun case in Model puts a wooden
// one on first, and CombatShotgun adds a bent steel one afterwards.
void PumpGun(MeshBuilder& mesh, Color furniture, Color receiver) {
    PistolGrip(mesh, furniture);
    // The handle is centred on the tube under the barrel, at 0.045 like the thinner pipe below,
    // and so wraps round it.
    Pipe(mesh.Paint(furniture), 0.25f, 0.43f, 0.033f, 0.045f);
    Slab(Metal(mesh, receiver), {-0.06f, 0.04f}, {0.19f, 0.118f}, 0.054f);
    Pipe(Metal(mesh, Iron), 0.19f, 0.66f, 0.02f);
    Pipe(mesh, 0.19f, 0.58f, 0.015f, 0.045f);
    Post(Metal(mesh, Gold), 0.64f, 0.116f);
}

void CombatShotgun(MeshBuilder& mesh) {
    PumpGun(mesh, Black, Gunmetal);
    Slab(Metal(mesh, Gunmetal), {0.19f, 0.07f}, {0.5f, 0.122f}, 0.052f);
    Metal(mesh, Steel).Tube({{0, 0.1f, -0.05f}, {0, 0.1f, -0.29f}, {0, -0.02f, -0.3f}, {0, 0.055f, -0.05f}}, 0.012f, 4);
    mesh.Paint(Red);
    // Shells 0.022 long sit 0.035 apart, from 0.01 to 0.137, all within the receiver's length. At
    // 0.075 wide they pass right through its 0.054 and show on both sides.
    for (int i = 0; i < 4; ++i) Slab(mesh, {0.01f + i * 0.035f, 0.052f}, {0.032f + i * 0.035f, 0.108f}, 0.075f);
}

void SawnOff(MeshBuilder& mesh) {
    PistolGrip(mesh, Walnut);
    Slab(mesh.Paint(Walnut), {0.13f, 0.03f}, {0.33f, 0.08f}, 0.07f);
    mesh.Extrude({{0, 0.1f}, {0, 0.05f}, {-0.12f, 0}, {-0.13f, 0.06f}}, 0.046f);
    Slab(Metal(mesh, Chrome), {-0.01f, 0.045f}, {0.13f, 0.114f}, 0.07f);
    // Each barrel's centre is 0.021 from the middle and its radius 0.022, so the pair just
    // overlaps and leaves no slit.
    Metal(mesh, Gunmetal).Mirrored([&] {
        mesh.Cylinder({0.021f, Bore, 0.13f}, {0.021f, Bore, 0.43f}, 0.022f, 0.022f);
    });
}

void GrenadeLauncher(MeshBuilder& mesh) {
    PistolGrip(mesh, Black);
    Stock(mesh, Olive);
    ForeGrip(mesh, 0.32f, Black);
    Slab(Metal(mesh, Iron), {-0.06f, 0.045f}, {0.3f, 0.135f}, 0.05f);
    // Comes before the olive is set, so that the muzzle ring stays iron.
    Pipe(mesh, 0.5f, 0.55f, 0.045f);
    Pipe(Metal(mesh, Olive), 0.26f, 0.5f, 0.038f);
    for (int chamber = 0; chamber < 6; ++chamber) {
        // Chambers stand every 60 degrees on a circle of 0.052 about y 0.04: the first is on top
        // at 0.092, the fourth at the bottom at -0.012. Neighbours are 0.052 apart but 0.064
        // thick, so they merge into one fluted drum.
        const Vec3 axis = Vec3(0, 0.04f, 0) + Euler(0, 0, 60.f * chamber) * Vec3(0, 0.052f, 0);
        mesh.Cylinder(axis + Vec3(0, 0, 0.11f), axis + Vec3(0, 0, 0.26f), 0.032f, 0.032f, 6);
    }
    Scope(mesh, 0.02f, 0.1f, Orange);
}

void RocketTube(MeshBuilder& mesh) {
    constexpr float Axis = 0.11f;
    PistolGrip(mesh, Walnut);
    ForeGrip(mesh, 0.22f, Walnut);
    Pipe(mesh, -0.3f, -0.04f, 0.052f, Axis);
    Pipe(Metal(mesh, Gunmetal), -0.45f, 0.36f, 0.04f, Axis);
    mesh.Cylinder({0, Axis, -0.45f}, {0, Axis, -0.6f}, 0.04f, 0.08f);
    Post(mesh, 0.12f, 0.2f);
    // The rocket reaches 0.2 either way from its middle, so here it spans 0.24 to 0.64. The tube
    // ends at 0.36, just where the rocket starts to widen: the thin tail is inside and the warhead
    // outside. Push and Pop keep the move to this part.
    mesh.Push().Move({0, Axis, 0.44f}).Append(*RocketMesh(Olive)).Pop();
}

void RocketBox(MeshBuilder& mesh) {
    constexpr float Axis = 0.15f;
    PistolGrip(mesh, Black);
    ForeGrip(mesh, 0.22f, Black);
    Slab(Metal(mesh, Olive), {-0.42f, 0.055f}, {0.42f, 0.245f}, 0.19f);
    // The collars are wider and taller than the box, so they wrap its ends; the front one ends at
    // 0.44, where the four noses begin.
    for (const float z : {-0.44f, 0.36f}) Slab(mesh.Paint(Iron), {z, 0.047f}, {z + 0.08f, 0.253f}, 0.206f);
    Slab(mesh.Paint(Orange), {0.22f, 0.052f}, {0.3f, 0.248f}, 0.196f);
    mesh.Paint(Red).Mirrored([&] {
        for (const float y : {Axis - 0.045f, Axis + 0.045f})
            mesh.Cylinder({0.045f, y, 0.44f}, {0.045f, y, 0.51f}, 0.036f, 0.012f);
    });
}

// The housing ends at 0.36, where MinigunBarrelsMesh starts its barrels. Both meshes count z from
// the grip, so they fit with nothing but a lift to MinigunAxisHeight; change one length and the
// other must follow.
void MinigunBody(MeshBuilder& mesh) {
    PistolGrip(mesh, Black);
    Pipe(Metal(mesh, Gunmetal), 0.06f, 0.36f, 0.075f, MinigunAxisHeight);
    Slab(mesh, {-0.04f, 0.05f}, {0.12f, 0.09f}, 0.05f);
    Pipe(mesh.Paint(Yellow), 0.29f, 0.32f, 0.079f, MinigunAxisHeight);
    mesh.Paint(Black).Tube({{0, 0.08f, 0.16f}, {0, 0.16f, 0.19f}, {0, 0.16f, 0.32f}, {0, 0.08f, 0.35f}}, 0.015f, 4);
    Slab(mesh.Paint(Olive), {0.1f, -0.18f}, {0.28f, -0.04f}, 0.15f);
}

void Blaster(MeshBuilder& mesh) {
    PistolGrip(mesh, Navy);
    Metal(mesh, White).Ellipsoid({0, Bore, 0.04f}, {0.042f, 0.048f, 0.11f});
    Metal(mesh, Red).Extrude({{0.07f, 0.12f}, {-0.03f, 0.11f}, {-0.09f, 0.175f}}, 0.012f);
    Pipe(Metal(mesh, Steel), 0.12f, 0.24f, 0.013f);
    // The glow stays on for the tip below, so rings and tip match.
    Rings(Shining(mesh, Cyan), 0.15f, 0.03f, 3, 0.03f);
    mesh.Ellipsoid({0, Bore, 0.25f}, Vec3(0.018f), 6);
}

void LaserRifle(MeshBuilder& mesh) {
    PistolGrip(mesh, Navy);
    Stock(mesh, White);
    Metal(mesh, White)
        .Extrude({{-0.07f, 0.13f}, {0.3f, 0.14f}, {0.5f, 0.1f}, {0.46f, 0.05f}, {0.2f, 0.02f}, {-0.07f, 0.05f}}, 0.066f,
                 0.01f);
    Pipe(Metal(mesh, Navy), 0.46f, 0.58f, 0.022f);
    Slab(mesh, {0.12f, -0.03f}, {0.19f, 0.04f}, 0.045f);
    // Slightly wider than the 0.066 body, so this one slab shows as a glowing stripe on both
    // flanks.
    Slab(Shining(mesh, Cyan), {0.02f, 0.08f}, {0.4f, 0.098f}, 0.07f);
    Pipe(mesh, 0.58f, 0.6f, 0.016f);
    Scope(mesh, 0.03f, 0.17f, Cyan);
}

void Railgun(MeshBuilder& mesh) {
    PistolGrip(mesh, Black);
    Stock(mesh, Navy);
    Slab(Metal(mesh, Navy), {-0.08f, 0.035f}, {0.34f, 0.135f}, 0.075f);
    // The two rails mirror each other about the bore: each pair of heights adds up to 0.17, twice
    // 0.085. That leaves a gap from 0.065 to 0.105 for the glowing pipe, so move both outlines
    // together.
    Metal(mesh, Chrome).Extrude({{0.34f, 0.105f}, {0.34f, 0.135f}, {0.72f, 0.125f}, {0.82f, 0.105f}}, 0.04f);
    mesh.Extrude({{0.34f, 0.065f}, {0.34f, 0.035f}, {0.72f, 0.045f}, {0.82f, 0.065f}}, 0.04f);
    Pipe(Shining(mesh, Violet), 0.34f, 0.74f, 0.011f);
    Rings(mesh, 0.13f, 0.06f, 3, 0.062f);
    Scope(mesh, -0.06f, 0.11f, Violet);
}

// Clubs and blades

void Shaft(MeshBuilder& mesh, float from, float to, float radius) {
    mesh.Cylinder({0, from, 0}, {0, to, 0}, radius, radius, 6);
}

void Baton(MeshBuilder& mesh) {
    Metal(mesh, Iron).Limb({0, -0.1f, 0}, {0, 0.56f, 0}, 0.02f, 0.024f);
    Shaft(mesh.Paint(Rubber), -0.09f, 0.08f, 0.025f);
    mesh.Limb({0, 0.1f, 0}, {0, 0.1f, 0.12f}, 0.018f, 0.02f);
    Shaft(Metal(mesh, Chrome), 0.48f, 0.51f, 0.027f);
}

void Bat(MeshBuilder& mesh) {
    // The profile is (radius, height), from the knob at -0.2 up to the tip. Smooth shading is
    // meant for this turned wood alone, and Flat ends it before the grip is added.
    mesh.Paint(Wood).Smooth().Lathe({},
                                    {{0.03f, -0.2f},
                                     {0.03f, -0.18f},
                                     {0.018f, -0.17f},
                                     {0.021f, 0.15f},
                                     {0.044f, 0.48f},
                                     {0.046f, 0.72f},
                                     {0.025f, 0.76f}},
                                    8);
    Shaft(mesh.Flat().Paint(White), -0.16f, 0.08f, 0.025f);
    mesh.Paint(Red).Cylinder({0, 0.5f, 0}, {0, 0.56f, 0}, 0.048f, 0.048f);
}

// `length` is measured from the fist, not from the guard at 0.075, so a length of 0.38 shows about
// 0.305 of blade. Guard and blade scale with `width`. The length must keep 0.72 of itself above
// 0.075, or the outline folds over.
void Dagger(MeshBuilder& mesh, float length, float width, Color handle) {
    Slab(mesh.Paint(handle), {-0.02f, -0.07f}, {0.02f, 0.06f}, 0.036f);
    Slab(Metal(mesh, Gold), {-width * 0.8f, 0.06f}, {width * 0.9f, 0.075f}, 0.03f);
    mesh.Paint(Chrome).Gloss(0.6f).Extrude({{-width / 2, 0.075f},
                                            {width / 2, 0.075f},
                                            {width * 0.6f, length * 0.72f},
                                            {-width * 0.2f, length},
                                            {-width / 2, length * 0.78f}},
                                           0.008f);
}

void Crowbar(MeshBuilder& mesh) {
    Metal(mesh, Red).Tube({{0, -0.2f, 0}, {0, 0.56f, 0}, {0, 0.63f, 0.025f}, {0, 0.65f, 0.08f}}, 0.017f, 6);
    Metal(mesh, Steel).Cylinder({0, 0.65f, 0.075f}, {0, 0.6f, 0.16f}, 0.018f, 0.005f, 4);
    mesh.Cylinder({0, -0.2f, 0}, {0, -0.29f, -0.025f}, 0.018f, 0.005f, 4);
}

void GolfClub(MeshBuilder& mesh) {
    Shaft(mesh.Paint(Navy), -0.18f, 0.1f, 0.02f);
    Shaft(Metal(mesh, Chrome), 0.1f, 0.82f, 0.011f);
    mesh.Extrude({{-0.014f, 0.8f}, {0.03f, 0.81f}, {0.11f, 0.83f}, {0.13f, 0.89f}, {0.08f, 0.91f}, {-0.014f, 0.86f}},
                 0.035f);
}

void FireAxe(MeshBuilder& mesh) {
    Shaft(mesh.Paint(Wood), -0.22f, 0.72f, 0.022f);
    Shaft(mesh.Paint(Rubber), -0.23f, 0.06f, 0.026f);
    Metal(mesh, Red).Extrude(
        {{-0.15f, 0.64f}, {-0.03f, 0.6f}, {0.05f, 0.6f}, {0.14f, 0.54f}, {0.14f, 0.73f}, {0.04f, 0.7f}, {-0.03f, 0.7f}},
        0.05f);
    // The edge shares the points (0.14, 0.54) and (0.14, 0.73) with the red head, so the two meet
    // without a gap; alter them in both outlines.
    Metal(mesh, Chrome)
        .Extrude({{0.14f, 0.54f}, {0.18f, 0.51f}, {0.205f, 0.63f}, {0.185f, 0.755f}, {0.14f, 0.73f}}, 0.022f);
}

void PlasmaBlades(MeshBuilder& mesh) {
    Shaft(Metal(mesh, Navy), -0.08f, 0.07f, 0.024f);
    Metal(mesh, White)
        .Extrude({{-0.03f, 0.06f}, {0.03f, 0.06f}, {0.085f, 0.14f}, {0, 0.105f}, {-0.085f, 0.14f}}, 0.04f);
    // The blades lie fore and aft, so the sign flips z; Mirrored would copy across the width
    // instead.
    for (const float side : {1.f, -1.f}) {
        Shining(mesh, Pink)
            .Extrude({{side * 0.012f, 0.11f}, {side * 0.07f, 0.13f}, {side * 0.06f, 0.45f}, {side * 0.012f, 0.68f}},
                     0.012f);
        // The white core is thicker than the pink blade, 0.016 against 0.012, so it shows on both
        // faces.
        Shining(mesh, White).Extrude({{side * 0.025f, 0.12f}, {side * 0.05f, 0.125f}, {side * 0.028f, 0.52f}}, 0.016f);
    }
}

// Picks the builder for a weapon. A name without a case, Fists among them, throws, so callers must
// deal with bare hands first, as WeaponIcon does.
void Model(MeshBuilder& mesh, WeaponNameList name) {
    using Name = WeaponNameList;
    switch (name) {
        case Name::Baton: return Baton(mesh);
        case Name::Bat: return Bat(mesh);
        case Name::SmallKnife: return Dagger(mesh, 0.23f, 0.032f, Red);
        case Name::Crowbar: return Crowbar(mesh);
        case Name::GolfClub: return GolfClub(mesh);
        case Name::Knife: return Dagger(mesh, 0.38f, 0.055f, Leather);
        case Name::Axe: return FireAxe(mesh);
        case Name::PlasmaBlades: return PlasmaBlades(mesh);
        case Name::Glock: return Automatic(mesh, 0.19f, 0.025f, Gunmetal);
        case Name::Magnum: return Revolver(mesh);
        case Name::DesertEagle: return Automatic(mesh, 0.26f, 0.038f, Gold);
        case Name::Uzi: return MachinePistol(mesh);
        case Name::Ak74: return WoodenRifle(mesh);
        case Name::M4A1: return Carbine(mesh);
        case Name::PKM: return MachineGun(mesh);
        case Name::Shotgun: Stock(mesh, Wood); return PumpGun(mesh, Wood, Steel);
        case Name::ShortShotgun: return SawnOff(mesh);
        case Name::SPAS: return CombatShotgun(mesh);
        case Name::Launcher: return GrenadeLauncher(mesh);
        case Name::RPG: return RocketTube(mesh);
        case Name::FLASH: return RocketBox(mesh);
        case Name::Minigun: return MinigunBody(mesh);
        case Name::Blaster: return Blaster(mesh);
        case Name::Lasergun: return LaserRifle(mesh);
        case Name::Railgun: return Railgun(mesh);
        default: throw std::invalid_argument("That weapon has no model");
    }
}

// Ammunition

struct AmmoLook {
    AmmoTypes Type;
    Color Band;  ///< on the box, and the rounds' tips
    Color Casing;
    int Rounds;    ///< shown standing in the box
    float Height;  ///< of each
};

// AmmoMesh searches these rows by type, so a new kind of ammunition needs a row here or its mesh
// throws. Rounds must be above zero, because AmmoBox divides by it.
constexpr AmmoLook AmmoLooks[] = {
    {AmmoTypes::mm9, Yellow, Gold, 6, 0.08f},
    {AmmoTypes::Magnum357, White, Gold, 4, 0.11f},
    {AmmoTypes::NATO556mm, Green, Gold, 6, 0.16f},
    {AmmoTypes::mm762, Orange, Gold, 5, 0.18f},
    {AmmoTypes::cal12, Red, Red, 4, 0.12f},
    {AmmoTypes::Rocket, Red, Gunmetal, 2, 0.3f},
    {AmmoTypes::HomingRocket, Orange, White, 3, 0.28f},
    {AmmoTypes::Grenade, Yellow, Olive, 3, 0.14f},
    {AmmoTypes::Battery, Cyan, Navy, 4, 0.15f},
    {AmmoTypes::HVBattery, Violet, Navy, 2, 0.2f},
};

MeshPtr AmmoBox(const AmmoLook& look) {
    constexpr float Length = 0.4f, Top = 0.18f;
    MeshBuilder mesh;
    Slab(mesh.Paint(Olive), {-Length / 2, 0}, {Length / 2, Top}, 0.2f);
    // Reaches 0.004 beyond the box on each side, which keeps the faces from coinciding.
    Slab(mesh.Paint(look.Band), {-Length / 2 - 0.004f, 0.075f}, {Length / 2 + 0.004f, 0.11f}, 0.208f);
    // The rounds share 90% of the length. Six give a pitch of 0.06 and a radius of 0.0252; two
    // give a pitch of 0.18, and the radius of 0.0756 is cut to 0.06 so that it stays well inside
    // the box.
    const float pitch = Length * 0.9f / look.Rounds, radius = std::min(pitch * 0.42f, 0.06f);
    for (int i = 0; i < look.Rounds; ++i) {
        // Centres the row on z 0: six rounds run from -0.15 to 0.15. The casing takes the lower
        // 65% of the height and the tapering tip the rest.
        const Vec3 foot(0, Top, (i - (look.Rounds - 1) / 2.f) * pitch), neck = foot + Axis::Up * look.Height * 0.65f;
        Metal(mesh, look.Casing).Cylinder(foot, neck, radius, radius, 6);
        Metal(mesh, look.Band).Cylinder(neck, foot + Axis::Up * look.Height, radius * 0.9f, radius * 0.3f, 6);
    }
    return mesh.Build();
}

}  // namespace

MeshPtr WeaponBodyMesh(WeaponNameList name) {
    return MadeOnce(name, [name]() -> MeshPtr {
        MeshBuilder mesh;
        Model(mesh, name);
        return mesh.Build();
    });
}

// Only the minigun has a separate moving part, so for every other weapon the body is the whole
// model.
MeshPtr WeaponMesh(WeaponNameList name) {
    if (name != WeaponNameList::Minigun) return WeaponBodyMesh(name);
    static const MeshPtr whole = MeshBuilder()
                                     .Append(*WeaponBodyMesh(name))
                                     .Move({0, MinigunAxisHeight, 0})
                                     .Append(*MinigunBarrelsMesh())
                                     .Build();
    return whole;
}

MeshPtr MinigunBarrelsMesh() {
    static const MeshPtr barrels = [] {
        MeshBuilder mesh;
        Metal(mesh, Steel);
        for (int barrel = 0; barrel < 6; ++barrel) {
            // The centres lie 0.042 from the axis, so the outermost metal is at 0.056 and the
            // bands of 0.064 enclose it.
            const Vec3 axis = Euler(0, 0, 60.f * barrel) * Vec3(0, 0.042f, 0);
            mesh.Cylinder(axis + Vec3(0, 0, 0.36f), axis + Vec3(0, 0, 0.9f), 0.014f, 0.014f, 5);
        }
        // The height of 0 replaces the default Bore; the bands must be centred on the axis the
        // barrels turn about.
        for (const float z : {0.55f, 0.82f}) Pipe(Metal(mesh, Iron), z, z + 0.035f, 0.064f, 0);
        return mesh.Build();
    }();
    return barrels;
}

MeshPtr RocketMesh(Color warhead) {
    // The colour is all that varies, so its three channels make the key.
    return MadeOnce(std::tuple(warhead.r, warhead.g, warhead.b), [warhead]() -> MeshPtr {
        MeshBuilder mesh;
        // The profile is written upright along y, and this quarter turn lays it along +z. It must
        // be set before the parts are added.
        Metal(mesh, warhead).Turn(Vec3(90, 0, 0));
        mesh.Lathe({}, {{0.028f, -0.2f}, {0.028f, -0.08f}, {0.066f, 0}, {0.066f, 0.05f}, {0.012f, 0.2f}}, 8);
        mesh.Paint(Yellow).Cylinder({0, 0.01f, 0}, {0, 0.035f, 0}, 0.068f, 0.068f);
        return mesh.Build();
    });
}

MeshPtr GrenadeMesh() {
    static const MeshPtr grenade = [] {
        MeshBuilder mesh;
        Metal(mesh, Olive).Limb({0, 0, -0.03f}, {0, 0, 0.03f}, 0.055f, 0.05f);
        Pipe(Shining(mesh, Orange), -0.01f, 0.01f, 0.058f, 0);
        return mesh.Build();
    }();
    return grenade;
}

MeshPtr AmmoMesh(AmmoTypes type) {
    // Yields a pointer into the constant table, which lives as long as the program, so the lambda
    // below can keep it by value.
    const auto look = std::ranges::find(AmmoLooks, type, &AmmoLook::Type);
    if (look == std::end(AmmoLooks)) throw std::invalid_argument("That ammunition has no model");
    return MadeOnce(type, [look] { return AmmoBox(*look); });
}

}  // namespace game::content
