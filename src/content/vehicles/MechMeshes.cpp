/*
 * Builds the five meshes of a walking vehicle from simple solids, in the proportions its model
 * gives. Each is drawn about its own bone, and limbs run along +z because PoseLeg turns that axis
 * towards the next joint. A finish set by Metal, Lit, Bodywork or Trim holds for the shapes that
 * follow until another is set, so the order of calls matters. One thigh, shin and foot serve every
 * leg, left and right, so they are symmetrical across x.
 */
#include "content/Palette.h"
#include "content/vehicles/MechModel.h"
#include "content/vehicles/VehicleParts.h"

namespace game::content {
namespace {

using namespace VehicleParts;

MeshBuilder& Metal(MeshBuilder& mesh) {
    return Trim(mesh, Palette::Iron, 0.3f);
}

MeshBuilder& Lit(MeshBuilder& mesh, Color color) {
    return Trim(mesh, color).Glow(color);
}

// The corners are cut by a quarter of the shorter side: a section of 1.9 by 1.4 loses 0.35 at
// each.
MeshBuilder::Loop Section(float z, Vec2 size, float y = 0) {
    return MeshBuilder::Chamfered({0, y, z}, size, 0.25f * std::min(size.x, size.y), Axis::Forward);
}

/// An armoured strut along +z, with the drum of its joint at the origin.
MeshPtr LimbMesh(float length, Vec2 root, Vec2 tip) {
    // Half the drum's width. At 0.62 of the root on each side the drum is 1.24 times as wide as
    // the shell, so its ends show.
    const Vec3 axle = Axis::Right * root.x * 0.62f;
    MeshBuilder mesh;
    Metal(mesh).Cylinder(-axle, axle, root.y * 0.52f, root.y * 0.52f).Beam({}, Axis::Forward * length, tip * 0.6f);
    // The shell covers only 0.1 to 0.82 of the length and leaves the inner beam bare near the next
    // joint. A thigh of 1.45 m is clad from 0.145 to 1.19 m.
    Bodywork(mesh).Loft(
        {Section(0.1f * length, root * 0.85f), Section(0.3f * length, root), Section(0.82f * length, tip)});
    Trim(mesh, Palette::Chrome, 0.7f).Cylinder(-axle * 1.1f, axle * 1.1f, root.y * 0.2f, root.y * 0.2f, 6);
    // Runs on the side away from the bend of the knee, since PoseLeg turns +y towards KneesPoint.
    mesh.Tube({{0, -root.y * 0.6f, 0.25f * length}, {0, -tip.y * 0.4f, 0.95f * length}}, 0.05f);
    return mesh.Build();
}

void AddBeamGuns(MeshBuilder& mesh, Vec3 muzzle, float size) {
    // Distances behind the muzzle scale with the gun, so a smaller one keeps its tip in place and
    // shrinks towards it.
    const auto back = [&](float metres) { return muzzle + Axis::Back * metres * size; };
    mesh.Mirrored([&] {
        Bodywork(mesh).BevelBox(back(1.65f), Vec3(0.55f, 0.62f, 1.3f) * size, 0.12f * size);
        Metal(mesh).Cylinder(back(1.1f), muzzle, 0.19f * size, 0.14f * size);
        // Starts at x = 0, so that it and its mirror image meet in one bar between the guns.
        mesh.Cylinder(back(1.75f) * Vec3(0, 1, 1), back(1.75f), 0.24f * size, 0.24f * size);
        Lit(mesh, Palette::Cyan);
        for (const float at : {0.25f, 0.5f, 0.75f})
            mesh.Cylinder(back(at + 0.07f), back(at), 0.21f * size, 0.21f * size);
    });
}

void AddRocketPod(MeshBuilder& mesh, Vec3 muzzle) {
    Trim(mesh, Palette::White, 0.4f).BevelBox(muzzle + Axis::Back * 0.55f, {0.8f, 0.5f, 1}, 0.07f);
    Metal(mesh).Box(muzzle + Vec3(0, -0.35f, -0.6f), {0.3f, 0.4f, 0.4f});
    Trim(mesh, Palette::Red);
    // Six pointed noses. Their bases lie 0.05 behind the muzzle, flush with the front of the box,
    // whose centre is 0.55 back and whose depth is 1.
    for (const float x : {-0.24f, 0.f, 0.24f}) {
        for (const float y : {-0.11f, 0.11f})
            mesh.Cylinder(muzzle + Vec3(x, y, -0.05f), muzzle + Vec3(x, y, 0.12f), 0.09f, 0, 5);
    }
}

MechMeshes BigfootMeshes(const MechModel& model) {
    MeshBuilder trunk, head, foot;
    Metal(trunk).BevelBox({}, {1.3f, 0.7f, 1}, 0.15f).Cylinder({}, model.Neck, 0.5f, 0.45f);

    Bodywork(head).Loft({Section(-1, {1.5f, 1}), Section(-0.5f, {1.9f, 1.4f}), Section(0.5f, {1.9f, 1.3f}, -0.05f),
                         Section(1.45f, {1, 0.5f}, -0.35f)});
    Trim(head, Palette::DarkGlass, 1)
        .Loft(
            {Section(-0.1f, {0.9f, 0.5f}, 0.5f), Section(0.6f, {1, 0.6f}, 0.45f), Section(1.3f, {0.6f, 0.3f}, -0.05f)});
    Metal(head).BevelBox({0, 0, -1.1f}, {1.2f, 0.9f, 0.5f}, 0.1f);
    head.Mirrored([&] {
        Metal(head).Cylinder({0.75f, -0.3f, -1.05f}, {0.8f, 0.75f, -1.2f}, 0.16f, 0.13f, 6);
        Headlamp(head).Box({0.26f, -0.38f, 1.45f}, {0.24f, 0.12f, 0.05f});
    });
    for (const float y : {-0.22f, 0.f, 0.22f}) Lit(head, Palette::Cyan).Box({0, y, -1.35f}, {0.8f, 0.08f, 0.04f});
    AddBeamGuns(head, model.BeamMuzzle, 1);
    AddRocketPod(head, model.PodMuzzle);

    // Ground level as seen from the ankle, 0.4 m down for Bigfoot. Taking it from the model keeps
    // the sole on the ground if the ankle height changes.
    const float sole = -model.Legs[0].Ankle.y;
    Metal(foot).Cylinder({-0.3f, 0, 0}, {0.3f, 0, 0}, 0.24f, 0.24f);
    Bodywork(foot).Extrude({{-0.6f, sole}, {-0.45f, -0.08f}, {0.35f, -0.05f}, {0.6f, sole}}, 0.85f, 0.06f);
    for (const float x : {-0.3f, 0.f, 0.3f}) {
        // Each toe is moved from the foot's own origin; without the Pop the offsets would add up.
        Metal(foot)
            .Push()
            .Move({x, 0, 0})
            .Extrude({{0.3f, sole}, {0.4f, -0.14f}, {0.8f, -0.22f}, {1.05f, sole}}, 0.24f)
            .Pop();
    }
    // The order must be that of the fields in MechMeshes. They share one type, so a swap would
    // still compile.
    return {trunk.Build(), head.Build(), LimbMesh(model.ThighLength, {0.55f, 0.8f}, {0.42f, 0.5f}),
            LimbMesh(model.ShinLength, {0.48f, 0.6f}, {0.36f, 0.38f}), foot.Build()};
}

MechMeshes SpiderMeshes(const MechModel& model) {
    MeshBuilder trunk, head, foot;
    Metal(trunk).BevelBox({}, {1.5f, 0.55f, 2.3f}, 0.2f).Cylinder({}, model.Neck, 0.55f, 0.45f);
    Bodywork(trunk).Loft({Section(-0.9f, {0.9f, 0.5f}, 0.1f), Section(-1.4f, {1.6f, 1}, 0.15f),
                          Section(-2.2f, {1.4f, 0.9f}, 0.15f), Section(-2.8f, {0.5f, 0.4f}, 0.05f)});
    trunk.Loft({Section(0.6f, {1.3f, 0.6f}, 0.05f), Section(1.6f, {0.7f, 0.3f}, -0.1f)});
    // The back slopes from 0.65 at z = -1.4 to 0.6 at z = -2.2, and the strips reach 0.655, so all
    // three stand proud of it.
    for (const float z : {-1.5f, -1.75f, -2.f}) Lit(trunk, Palette::Cyan).Box({0, 0.63f, z}, {0.75f, 0.05f, 0.1f});
    Lit(trunk, Palette::Cyan).Box({0, 0.05f, -2.8f}, {0.26f, 0.2f, 0.06f});

    Bodywork(head).Loft({Section(-0.75f, {0.9f, 0.5f}), Section(-0.3f, {1.4f, 0.85f}), Section(0.45f, {1.3f, 0.8f}),
                         Section(0.9f, {0.9f, 0.5f}, -0.06f)});
    Metal(head).Box({0, -0.06f, 0.9f}, {0.7f, 0.34f, 0.05f});
    head.Mirrored([&] {
        Lit(head, Palette::Taillight).Ellipsoid({0.13f, -0.02f, 0.92f}, Vec3(0.11f), 6);
        head.Ellipsoid({0.31f, -0.12f, 0.91f}, Vec3(0.06f), 6);
    });
    AddBeamGuns(head, model.BeamMuzzle, 0.7f);
    AddRocketPod(head, model.PodMuzzle);

    // Stands on the ground, an ankle's height below the origin. That height comes from the first
    // pair, so the other pairs need the same one.
    Metal(foot).Lathe(Axis::Down * model.Legs[0].Ankle.y, {{0.24f, 0}, {0.2f, 0.1f}, {0.1f, 0.26f}}, 6);
    return {trunk.Build(), head.Build(), LimbMesh(model.ThighLength, {0.3f, 0.4f}, {0.26f, 0.3f}),
            LimbMesh(model.ShinLength, {0.38f, 0.5f}, {0.16f, 0.18f}), foot.Build()};
}

}  // namespace

MechMeshes MakeMechMeshes(const MechModel& model) {
    return model.IsSpider() ? SpiderMeshes(model) : BigfootMeshes(model);
}

}  // namespace game::content
