// What citizens ride along the pavements. The ground is 0.15 m below the rider's feet, and 0.18 m below a skater's.

#include "camera/collision/IgnoreCollision.h"
#include "content/people/Cast.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshBuilder.h"

namespace game::content {
namespace {

using namespace Palette;

// The half vector lies along x, so the axle runs sideways. The chrome hub is a tenth longer than
// the tyre and so shows on both faces: at a width of 0.05 the tyre reaches 0.025 from the centre
// and the hub 0.0275.
void AddWheel(MeshBuilder& mesh, Vec3 center, float radius, float width) {
    const Vec3 half{width / 2, 0, 0};
    mesh.Paint(Rubber).Cylinder(center - half, center + half, radius, radius, 12);
    mesh.Paint(Chrome).Cylinder(center - half * 1.1f, center + half * 1.1f, radius * 0.55f, radius * 0.55f, 8);
}

// The origin is at the rider's feet, so the deck is modelled just below zero. The tilted beams at
// both ends lift nose and tail from -0.025 to 0.02.
void ModelSkateBoard(MeshBuilder& mesh) {
    mesh.Paint(Orange).BevelBox({0, -0.025f, 0}, {0.26f, 0.04f, 0.7f}, 0.015f);
    for (const float end : {-1.f, 1.f}) {
        mesh.Paint(Orange).Beam({0, -0.025f, 0.33f * end}, {0, 0.02f, 0.47f * end}, {0.22f, 0.035f});
        mesh.Paint(Steel).Box({0, -0.085f, 0.26f * end}, {0.2f, 0.08f, 0.04f});
        // A wheel centre at -0.125 with a radius of 0.055 touches the ground at -0.18. Change one
        // of the two figures and the board floats or sinks.
        mesh.Mirrored([&] { AddWheel(mesh, {0.12f, -0.125f, 0.26f * end}, 0.055f, 0.05f); });
    }
}

void ModelTwoWheeler(MeshBuilder& mesh, Color color, float wheelRadius) {
    mesh.Paint(color).Gloss(0.4f).BevelBox({0, -0.045f, 0.03f}, {0.56f, 0.09f, 0.3f}, 0.03f);
    mesh.Paint(White).Glow(Cyan).Box({0, -0.045f, 0.18f}, {0.36f, 0.025f, 0.02f});
    // The height follows from the radius, so that a wheel of whatever size rests on the ground at
    // -0.15: a radius of 0.11 puts the centre at -0.04, and 0.22 puts it at 0.07.
    mesh.Mirrored([&] { AddWheel(mesh, {0.33f, wheelRadius - 0.15f, 0.03f}, wheelRadius, 0.09f); });
}

// `hand` is the hand on the positive x side. The crossbar gets its other end by flipping x, and
// the column meets it in the middle, at x = 0.
void AddHandlebar(MeshBuilder& mesh, Vec3 foot, Vec3 hand) {
    const Vec3 grip = hand + Vec3(0.06f, 0, 0.08f);
    mesh.Paint(Steel).Tube({foot, {0, grip.y, grip.z}}, 0.022f);
    mesh.Paint(Black).Tube({grip, grip * Vec3(-1, 1, 1)}, 0.02f);
}

void ModelBicycle(MeshBuilder& mesh) {
    // The hubs stand at 0.15 because the tyre reaches 0.27 + 0.03 = 0.3 from them, which brings it
    // down to the ground at -0.15.
    constexpr Vec3 Rear{0, 0.15f, -0.52f}, Front{0, 0.15f, 0.56f}, Crank{0, 0.3f, -0.02f};
    constexpr Vec3 Saddle{0, 0.82f, -0.24f}, Headset{0, 0.74f, 0.47f};
    for (const Vec3 hub : {Rear, Front}) {
        mesh.Paint(Rubber).Torus(hub, Axis::Right, 0.27f, 0.03f, 14, 4);
        // Half-spokes, each drawn through the hub to both sides: three tubes make six spokes, 60
        // degrees apart and 0.26 long.
        for (const Vec3 spoke : {Vec3(0, 0.26f, 0), Vec3(0, 0.13f, 0.225f), Vec3(0, -0.13f, 0.225f)})
            mesh.Paint(Chrome).Tube({hub - spoke, hub + spoke}, 0.008f, 3);
    }
    const Vec3 seatJoint = Lerp(Crank, Saddle, 0.7f);
    for (const auto& [from, to] : {std::pair{Crank, Saddle},
                                   {Crank, Headset},
                                   {seatJoint, Headset},
                                   {Rear, Crank},
                                   {Rear, seatJoint},
                                   {Front, Headset}})
        mesh.Paint(Teal).Tube({from, to}, 0.022f);
    mesh.Paint(Leather).BevelBox(Saddle, {0.15f, 0.06f, 0.26f}, 0.02f);
    AddHandlebar(mesh, Headset, HandleOf(HumanoidBehaiviour::SmallBicycle));
}

}  // namespace

// One hand's place, in the rider's axes. The models here build their bars from it, so moving a
// value moves the bar too.
Vec3 HandleOf(HumanoidBehaiviour ride) {
    return ride == HumanoidBehaiviour::SmallBicycle ? Vec3(0.25f, 1.05f, 0.36f) : Vec3(0.2f, 1.1f, 0.28f);
}

std::string RideName(HumanoidBehaiviour ride) {
    return ride == HumanoidBehaiviour::SmallBicycle ? "SmallBike" : EnumName(ride);
}

// Builds a ride's mesh at the first request and hands out the same one afterwards. Whatever is not
// one of the three boards comes out as a bicycle, `Walk` included.
MeshPtr RideMesh(HumanoidBehaiviour ride) {
    static PerRun<std::map<HumanoidBehaiviour, MeshPtr>> made;
    // Asking for a missing key inserts a null mesh, which is what the next line tests. The
    // reference stays good for the assignment at the end, since a map does not move its entries.
    MeshPtr& built = (*made)[ride];
    if (built) return built;

    MeshBuilder mesh;
    if (ride == HumanoidBehaiviour::SkateBoard) {
        ModelSkateBoard(mesh);
    } else if (ride == HumanoidBehaiviour::HoverBoard) {
        ModelTwoWheeler(mesh, Pink, 0.11f);
    } else if (ride == HumanoidBehaiviour::Gyro) {
        ModelTwoWheeler(mesh, White, 0.22f);
        AddHandlebar(mesh, {0, -0.03f, 0.16f}, HandleOf(ride));
    } else {
        ModelBicycle(mesh);
    }
    return built = mesh.Build();
}

Template LooseRide(HumanoidBehaiviour ride) {
    return {"Loose" + RideName(ride), [ride](SceneObject& object) {
                const Bounds bounds = RideMesh(ride)->LocalBounds();
                AddMesh(object.SetLayer(Layer::SmallDynamic), RideMesh(ride));
                Body& body = object.Add<Body>(6.f);
                if (ride == HumanoidBehaiviour::SmallBicycle)
                    body.SetCenterOfMass({0.2f, 0.5f, 0});  // so that it topples
                // Only half as wide as the model, but of its full height and length: a skateboard
                // about 0.295 across gets a box of about 0.15.
                object.Add<BoxCollider>(bounds.Size() * Vec3(0.5f, 1, 1), bounds.Center());
                object.Add<IgnoreCollision>();
            }};
}

}  // namespace game::content
