/*
 * Builds the meshes of a motorcycle in one of four styles, as a whole and in separate parts. All
 * of it is drawn in the motorcycle's own space, with +z ahead, so the same fork can be added to
 * several builders without moving it. MakeMotorcycleMeshes copies the unfinished frame at chosen
 * moments, and the order of its steps decides which mesh has lamps and which a fork. Grips and
 * footrests are placed from the seat clips, so that they follow the rider's pose.
 */
#include "content/Palette.h"
#include "content/figures/clips/SeatClips.h"
#include "content/vehicles/MotorcycleModel.h"
#include "content/vehicles/VehicleParts.h"

namespace game::content {
namespace {

using namespace VehicleParts;
using enum MotorcycleModel::Body;

constexpr Vec3 Head = MotorcycleModel::SteeringHead;
// Shared by the tail lamp, its bracket and the brake light, which have to coincide.
constexpr Vec3 TailLampPlace{0, 0.82f, -0.95f};

/// An arc over a wheel; 0 degrees is ahead of the hub and 90 above it.
void AddMudguard(MeshBuilder& mesh, const MotorcycleModel& model, Vec3 hub, float from, float to) {
    constexpr int Pieces = 4;
    // Goes out along the outer arc and back along the inner one, so the edge never crosses itself.
    // With 4 pieces there are 10 points: step 0 fills 0 and 9, step 4 fills 4 and 5. Points are
    // (z, y), and the guard is 0.05 thick, starting 0.05 clear of the tyre.
    MeshBuilder::Outline outline(2 * Pieces + 2);
    for (int i = 0; i <= Pieces; ++i) {
        const float angle = Lerp(from, to, static_cast<float>(i) / Pieces) * DegToRad;
        const Vec2 around(std::cos(angle), std::sin(angle));
        outline[i] = Vec2(hub.z, hub.y) + around * (model.WheelRadius + 0.1f);
        outline[outline.size() - 1 - i] = Vec2(hub.z, hub.y) + around * (model.WheelRadius + 0.05f);
    }
    Bodywork(mesh).Extrude(outline, model.TyreWidth + 0.04f);
}

void AddEngine(MeshBuilder& mesh, const MotorcycleModel& model) {
    Trim(mesh, Palette::Iron, 0.3f).BevelBox({0, 0.4f, 0}, {0.32f, 0.26f, 0.52f}, 0.05f);
    mesh.Mirrored([&] {
        // Ends beside the rear wheel, 0.03 beyond the side of the tyre, so the arms pass it on
        // either side.
        mesh.Beam({0.11f, 0.42f, -0.15f}, model.RearHub() + Axis::Right * (model.TyreWidth / 2 + 0.03f),
                  {0.04f, 0.08f});
        mesh.Tube({Head, {0.1f, 0.45f, 0.3f}, {0.1f, 0.3f, 0.2f}}, 0.025f, 4);
        mesh.Box(Clips::Footrest - Vec3(0.03f, 0.1f, -0.06f), {0.16f, 0.03f, 0.08f});
    });
    Trim(mesh, Palette::Steel, 0.5f);
    // The pair spreads upwards: 0.14 apart at the bottom and 0.28 at the top.
    for (const float lean : {-0.14f, 0.14f}) mesh.Cylinder({0, 0.48f, lean * 0.5f}, {0, 0.7f, lean}, 0.1f, 0.11f, 6);
    const float lift = model.Style == Chopper ? 0.36f : 0.6f;
    // The exhaust is on the right only, hence outside the mirrored part. The silencer begins where
    // the pipe ends, and rises less on a chopper.
    Trim(mesh, Palette::Chrome, 0.7f).Tube({{0.1f, 0.6f, 0.2f}, {0.18f, 0.34f, 0.2f}, {0.19f, 0.32f, -0.3f}}, 0.03f);
    mesh.Cylinder({0.19f, 0.32f, -0.3f}, {0.2f, lift, -0.92f}, 0.04f, 0.065f, 6);
}

// Outlines are (z, y) points in side view, extruded across the width given after them. The switch
// has no default, so a new style gets no coachwork until it has a case here.
void AddCoachwork(MeshBuilder& mesh, const MotorcycleModel& model) {
    Bodywork(mesh);
    switch (model.Style) {
        case Dirt:
            mesh.Extrude({{0.4f, 0.98f}, {0.42f, 0.72f}, {0.15f, 0.6f}, {-0.1f, 0.72f}, {-0.05f, 0.84f}}, 0.32f, 0.04f);
            mesh.Extrude({{-0.1f, 0.76f}, {-0.35f, 0.6f}, {-0.65f, 0.78f}, {-1.08f, 0.94f}, {-0.6f, 0.86f}}, 0.25f,
                         0.02f);
            break;
        case Sport:
            mesh.Extrude({{0.05f, 1.0f}, {0.36f, 0.98f}, {0.36f, 0.7f}, {-0.15f, 0.7f}, {-0.12f, 0.84f}}, 0.38f, 0.07f);
            mesh.Extrude(
                {{0.45f, 1.04f}, {0.86f, 0.84f}, {0.42f, 0.68f}, {0.34f, 0.26f}, {-0.12f, 0.26f}, {0.16f, 0.7f}}, 0.44f,
                0.06f);
            mesh.Extrude(
                {{-0.2f, 0.68f}, {-0.55f, 0.72f}, {-1.0f, 0.9f}, {-0.98f, 1.0f}, {-0.55f, 0.94f}, {-0.5f, 0.8f}}, 0.28f,
                0.04f);
            break;
        case Chopper:
            // Flat ends the smooth shading, so that later shapes keep their facets.
            mesh.Smooth().Ellipsoid({0, 0.87f, 0.12f}, {0.19f, 0.14f, 0.33f}).Flat();
            AddMudguard(mesh, model, model.RearHub(), 40, 175);
            // One tube goes up the right side, across and down the left, so it needs no mirroring.
            Trim(mesh, Palette::Chrome, 0.7f)
                .Tube({{0.12f, 0.7f, -0.6f}, {0.08f, 1.25f, -0.78f}, {-0.08f, 1.25f, -0.78f}, {-0.12f, 0.7f, -0.6f}},
                      0.018f, 4);
            break;
        case Scooter:
            mesh.Extrude({{-0.05f, 0.3f}, {-0.08f, 0.76f}, {-0.8f, 0.78f}, {-1.02f, 0.6f}, {-1.0f, 0.36f}}, 0.46f,
                         0.1f);
            // Floor and leg shield are one outline: flat at 0.3 back to z = -0.1, and rising to
            // 0.96 in front.
            mesh.Extrude({{-0.1f, 0.22f},
                          {-0.1f, 0.3f},
                          {0.28f, 0.3f},
                          {0.36f, 0.96f},
                          {0.5f, 0.96f},
                          {0.46f, 0.4f},
                          {0.34f, 0.22f}},
                         0.52f, 0.03f);
            break;
    }
}

void AddFrame(MeshBuilder& mesh, const MotorcycleModel& model) {
    // A scooter goes without the footrests, rear arms and exhaust too, since AddEngine draws them.
    if (model.Style != Scooter) AddEngine(mesh, model);
    AddCoachwork(mesh, model);
    Trim(mesh, model.Style == Chopper || model.Style == Scooter ? Palette::Leather : Palette::Black)
        .BevelBox({0, 0.79f, -0.35f}, {0.29f, 0.11f, 0.6f}, 0.04f);
}

void AddFork(MeshBuilder& mesh, const MotorcycleModel& model) {
    const Vec3 grip = Clips::HandlebarGrip + Vec3(0, -0.02f, 0.07f);
    mesh.Mirrored([&] {
        // Half the tyre's width and 0.035 more leaves 5 mm between the tyre and a fork leg of
        // radius 0.03.
        const Vec3 aside = Axis::Right * (model.TyreWidth / 2 + 0.035f);
        Trim(mesh, Palette::Chrome, 0.7f).Cylinder(model.FrontHub() + aside, Head + aside, 0.03f, 0.026f, 5);
        mesh.Tube({Head, {0.12f, grip.y, grip.z + 0.05f}, grip}, 0.018f, 4);
        Trim(mesh, Palette::Rubber).Cylinder(grip - Axis::Right * 0.06f, grip + Axis::Right * 0.08f, 0.026f, 0.026f, 5);
    });
    // Belongs to the fork, so it steers with the wheel. It starts higher in front on a dirt bike,
    // at 55 degrees.
    AddMudguard(mesh, model, model.FrontHub(), model.Style == Dirt ? 55 : 35, 135);
}

// Lamps go on the frame and not the fork, so the headlamp does not turn with the handlebar.
void AddLamps(MeshBuilder& mesh, const MotorcycleModel& model) {
    TailLamp(mesh).Box(TailLampPlace, {0.16f, 0.07f, 0.08f});
    Trim(mesh, Palette::Iron).Beam({0, 0.76f, -0.6f}, TailLampPlace, {0.08f, 0.04f});
    if (model.Style == Sport) {
        Headlamp(mesh).Box({0, 0.86f, 0.79f}, {0.24f, 0.06f, 0.12f});
        Trim(mesh, Palette::DarkGlass, 1).Beam({0, 0.95f, 0.66f}, {0, 1.17f, 0.47f}, {0.27f, 0.02f});
    } else {
        Headlamp(mesh).Cylinder(Head + Vec3(0, -0.02f, 0.04f), Head + Vec3(0, -0.02f, 0.2f), 0.06f, 0.1f);
    }
}

}  // namespace

MotorcycleMeshes MakeMotorcycleMeshes(const MotorcycleModel& model) {
    MeshBuilder frame, fork, brakeLight;
    AddFrame(frame, model);
    // Copied before the lamps are added, so the wreck has none.
    MeshBuilder wreck = frame;
    AddLamps(frame, model);
    // Copied with the lamps but before any fork. The frame itself never gets one, which leaves the
    // separate fork free to turn.
    MeshBuilder whole = frame;
    for (MeshBuilder* mesh : {&fork, &whole, &wreck}) AddFork(*mesh, model);
    // Larger than the tail lamp by 0.01 on every side, so it encloses the lamp instead of sharing
    // its faces.
    brakeLight.Paint(Palette::Taillight).Glow(Palette::Taillight).Box(TailLampPlace, {0.18f, 0.09f, 0.1f});
    // No wheel is part of the whole or the wreck; a single wheel mesh is returned for both ends.
    return {whole.Build(),
            frame.Build(),
            fork.Build(),
            brakeLight.Build(),
            WheelMesh(model.WheelRadius, model.TyreWidth, Palette::Steel),
            wreck.Build()};
}

}  // namespace game::content
