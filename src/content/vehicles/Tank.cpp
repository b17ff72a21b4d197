/*
 * Builds the tank from code: meshes for hull, turret, barrel and track, and the template that
 * assembles them. The hull and the turret are separate physics bodies joined by a hinge, and each
 * track is a skinned band whose bones lie under its wheels. BuildTank runs in a fixed order: the
 * status and the resting model exist before the turret and the tracks that use them, and the
 * turret comes before the gunner, which copies its references. Controller, configuration and gun
 * are nested templates.
 */
#include "content/effects/Effects.h"
#include "content/figures/clips/BodyClips.h"
#include "content/sounds/SoundObjects.h"
#include "content/vehicles/SpecialVehicles.h"
#include "content/vehicles/VehicleParts.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Wheel.h"
#include "vehicles/ai/AutoPilotGunController.h"
#include "vehicles/controllers/TankController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/guns/VehicleGunController.h"

namespace game::content {
namespace {

using namespace VehicleParts;

constexpr Color Livery = Palette::Olive;
constexpr Color Shade = Palette::Olive.Shaded(0.7f);
constexpr float HullMass = 4400, TurretMass = 600;  // light enough for an autopilot's fixed push

constexpr float TrackX = 1.3f, TrackWidth = 0.62f, TrackThickness = 0.08f, LinkLength = 0.3f;
// This includes the band: the physics wheels have this radius, while the visible rollers are
// smaller by TrackThickness, 0.38, to leave room for it.
constexpr float Reach = 0.46f;  // from a hub to the ground
constexpr float Travel = 0.36f;
// The order matters: TrackMesh gives axle i the bone i + 1, and AddTrack adds its bones in the
// same order.
constexpr float Axles[] = {1.7f, 0.85f, 0, -0.85f, -1.7f};
constexpr Vec2 Gear{2.42f, 0.74f};  // z and y of the front one
constexpr float GearRadius = 0.28f;

constexpr float Deck = 1.5f;
constexpr Vec3 TurretRing{0, Deck, -0.1f};
constexpr Vec3 Trunnion{0, 0.42f, 1.05f};  // in the turret
constexpr float BarrelLength = 3.3f;
constexpr int Recoil = 9;  // m/s
constexpr int TurretTorque = 80'000;
constexpr Vec3 Seat{0, 0.45f, 0};
// Covers the hull only up to the deck; the turret has colliders of its own.
const Bounds Hull{{-1.62f, 0.42f, -2.7f}, {1.62f, Deck, 2.7f}};

// Meshes

MeshPtr HullMesh() {
    MeshBuilder mesh;
    // Profiles are pairs of z and y. The lower hull is 1.95 wide to fit between the tracks, whose
    // inner edges lie at 1.3 - 0.31 = 0.99 on either side.
    Trim(mesh, Shade).Extrude({{2.2f, 0.42f}, {2.7f, 1}, {-2.7f, 1}, {-2.4f, 0.42f}}, 1.95f);
    // The upper hull, 3.2 wide, reaches out over the tracks, whose outer edges lie at 1.61.
    Bodywork(mesh).Extrude({{2.8f, 1}, {2.75f, 1.14f}, {1.5f, Deck}, {-2.5f, Deck}, {-2.75f, 1.2f}, {-2.75f, 1}}, 3.2f,
                           0.1f);
    Trim(mesh, Palette::Iron).Box({0, Deck, -1.95f}, {1.7f, 0.05f, 0.9f});
    for (const float z : {-1.65f, -1.85f, -2.05f, -2.25f})
        Trim(mesh, Shade).Box({0, Deck + 0.03f, z}, {1.6f, 0.05f, 0.08f});
    mesh.Mirrored([&] {
        for (const float z : {-1.8f, -0.6f, 0.6f, 1.8f}) {
            // Comparing floats exactly works here because z takes its values from the same
            // literals. The skirt plates alternate between the two colours.
            Trim(mesh, z == 0.6f || z == -1.8f ? Palette::Khaki : Shade)
                .BevelBox({1.64f, 0.98f, z}, {0.1f, 0.44f, 1.14f}, 0.04f);
        }
        Trim(mesh, Palette::Rust).Cylinder({0.25f, 1.25f, -2.9f}, {1.05f, 1.25f, -2.9f}, 0.24f, 0.24f);
        Trim(mesh, Palette::Iron, 0.3f).Tube({{1.3f, 1.3f, -2.5f}, {1.3f, 1.7f, -2.55f}, {1.3f, 1.8f, -2.75f}}, 0.09f);
        mesh.Torus({0.65f, 0.85f, 2.66f}, Axis::Right, 0.1f, 0.035f, 6, 3);
        Headlamp(mesh).Cylinder({1.2f, 1.32f, 2.2f}, {1.2f, 1.32f, 2.5f}, 0.1f, 0.12f);
        TailLamp(mesh).Box({1.35f, 1.12f, -2.76f}, {0.24f, 0.1f, 0.05f});
    });
    // A stripe down the sloping front. Its ends repeat two points of the upper hull's profile, so
    // they must move together.
    Trim(mesh, Palette::White).Beam({0, 1.14f, 2.75f}, {0, Deck, 1.5f}, {0.5f, 0.02f});
    return mesh.Build();
}

MeshPtr TurretMesh() {
    const auto tier = [](float y, Vec2 size, float z) { return MeshBuilder::Chamfered({0, y, z}, size, 0.5f); };
    MeshBuilder mesh;
    Trim(mesh, Palette::Iron).Cylinder({}, Axis::Up * 0.12f, 0.95f, 0.95f, 12);
    Bodywork(mesh).Loft(
        {tier(0.1f, {2, 2.3f}, -0.05f), tier(0.34f, {2.35f, 2.8f}, -0.15f), tier(0.8f, {1.8f, 2.2f}, -0.28f)});
    Trim(mesh, Palette::White).Box({0, 0.8f, -0.28f}, {0.5f, 0.02f, 2.2f});
    Trim(mesh, Shade).Lathe({-0.52f, 0.8f, -0.45f}, {{0.34f, 0}, {0.32f, 0.16f}, {0.2f, 0.22f}});
    Trim(mesh, Palette::Khaki).BevelBox({0, 0.46f, -1.6f}, {1.4f, 0.4f, 0.45f}, 0.08f);
    Trim(mesh, Palette::Iron)
        .Box({0.52f, 0.9f, 0.2f}, {0.32f, 0.22f, 0.34f})
        .Tube({{0.7f, 0.7f, -1}, {0.72f, 1.6f, -1.15f}}, 0.015f, 3);
    mesh.Mirrored([&] {
        for (const float z : {0.f, 0.2f, 0.4f}) mesh.Cylinder({1, 0.5f, z}, {1.22f, 0.74f, z + 0.12f}, 0.06f, 0.06f, 5);
    });
    mesh.Paint(Palette::Cyan).Glow(Palette::Cyan).Panel({0.52f, 0.92f, 0.375f}, {0.22f, 0.1f}, Axis::Forward);
    return mesh.Build();
}

// The origin is the trunnion, about which the gun tilts, and the barrel runs along +z.
MeshPtr BarrelMesh() {
    const auto along = [](float metres) { return Axis::Forward * metres; };
    MeshBuilder mesh;
    Trim(mesh, Shade).BevelBox(along(0.1f), {0.7f, 0.5f, 0.6f}, 0.1f).Cylinder(along(1.5f), along(2), 0.17f, 0.17f);
    Bodywork(mesh).Cylinder({}, along(BarrelLength - 0.3f), 0.15f, 0.1f);
    // Centred at 3.08 and 0.44 long, the muzzle block ends exactly at BarrelLength, 3.3, where
    // AddTurret puts MainGunOut.
    Trim(mesh, Palette::Iron, 0.3f).BevelBox(along(BarrelLength - 0.22f), {0.36f, 0.26f, 0.44f}, 0.06f);
    return mesh.Build();
}

/// Bone 0 is the hull, and the others lie under the wheels.
MeshPtr TrackMesh() {
    struct Point {
        Vec2 At;
        int Bone = 0;
    };
    // The path follows the middle of the band's thickness: 0.28 + 0.04 = 0.32 from the gear's
    // centre, so the inner face just touches the gear.
    const float rim = GearRadius + TrackThickness / 2;
    // Three points round the front gear, from its top, over the front, to its underside.
    const Vec2 round[] = {Gear + Vec2(0, rim), Gear + Vec2(0.85f, 0.5f) * rim, Gear + Vec2(0.8f, -0.6f) * rim};
    std::vector<Point> path;
    for (const Vec2 at : round) path.push_back({at});
    // Half the thickness above the ground, so that the band's outer face lies at y = 0. The factor
    // spreads the points a little beyond the axles: 1.7 becomes 1.802.
    for (int i = 0; i < std::ssize(Axles); ++i) path.push_back({{Axles[i] * 1.06f, TrackThickness / 2}, i + 1});
    // The rear gear takes the same points mirrored in z and in reverse, so the path keeps going
    // one way round: down the front, back along the ground and up the rear.
    for (int i = 2; i >= 0; --i) path.push_back({round[i] * Vec2(-1, 1)});

    MeshBuilder mesh;
    mesh.Paint(Palette::DarkGrey);
    float v = 0;
    for (size_t i = 0; i < path.size(); ++i) {
        // The modulo joins the last point to the first, which makes the top run of the band.
        const Point &from = path[i], &to = path[(i + 1) % path.size()];
        const Vec3 a(0, from.At.y, from.At.x), b(0, to.At.y, to.At.x);
        // The cross product points out of the loop only because the path runs this way round;
        // along the ground it points down. Reversing the path would turn the band inside out.
        const Vec3 half = Axis::Right * TrackWidth / 2.f, out = Normalized(Cross(b - a, half)) * TrackThickness / 2.f;
        const Vec3 corners[] = {out - half, out + half, half - out, -half - out};
        // One unit of v is one link. Between the first two axles the path is 0.85 * 1.06 = 0.901
        // long, about three links.
        const float next = v - Distance(a, b) / LinkLength;
        // Each segment is shared between the bones at its ends, so the band bends as the wheels
        // move up and down, and the parts round the gears stay with the hull.
        mesh.Bones(from.Bone, to.Bone, a, b);
        for (int face = 0; face < 4; ++face) {
            const Vec3 left = corners[face], right = corners[(face + 1) % 4];
            mesh.Quad(a + left, b + left, b + right, a + right, {0, v}, {1, next});
        }
        v = next;
    }
    return mesh.Build();
}

MaterialPtr TrackMaterial() {
    // One link per repeat: the grey 40 percent marks the joint, and white leaves the band's own
    // paint as it is.
    const auto links = Texture::Generate(4, 16, [](Vec2 uv) { return uv.y < 0.4f ? Palette::Grey : Color::White; });
    // Needed because v runs far beyond 0 to 1 along the band.
    links->Repeats = true;
    const MaterialPtr material = Materials::Lit();
    material->MainTexture = links;
    return material;
}

// Templates

Template Puffs(std::string name, Color color, float scale) {
    return {std::move(name), [color, scale](SceneObject& object) {
                Effects::Smoke(object, color.WithAlpha(0.4f)).Object().SetLocalScale(Vec3(scale));
            }};
}

void BuildTrackDust(SceneObject& object) {
    Particles& dust = Effects::SmokeTrail(object, Palette::Dust);
    dust.Style.PerMetre = 0.7f;
    dust.Object().SetLocalPosition(Axis::Down * Reach);
}

void BuildController(SceneObject& object) {
    TankController& controller = object.Add<TankController>();
    controller.ConfigName = "Tank";
    controller.EngineTorque = 1300;
    controller.BrakeTorque = 2450;
    // Full torque at a standstill, falling to 0.45 at 45, the MaxSpeed set in BuildTank. At 22.5
    // it is 0.725.
    controller.EngineTorqueCurve = [](float speed) { return Lerp(1, 0.45f, speed / 45); };
    controller.SteerTorque = 4;
    controller.TrackOffset = TrackThickness / 2;
    // A wheel turning one degree covers DegToRad * Reach, about 0.008 m, and dividing by
    // LinkLength turns that into repeats of the texture. Both must match the wheels and the mesh.
    controller.TrackScrollSpeedMultipler = 1000 * DegToRad * Reach / LinkLength;  // the band keeps pace with the ground
    controller.NormalExhaustGas = Puffs("IdleExhaust", Palette::Smoke, 0.25f);
    controller.HeavyExhaustGas = Puffs("HeavyExhaust", Palette::Soot, 0.4f);
    controller.WheelSlipPrefab = {"TrackDust", BuildTrackDust};
    controller.EngineRunningAudioClip = Clip(Sfx::TankEngine);
    controller.EngineAudioSource = object.Add<AudioSource>();
    controller.EngineAudioSource->Loop = true;
}

void BuildConfiguration(SceneObject& object) {
    // Hull ends at the deck, so its height is replaced by 2.4 to allow for the turret.
    auto& specific = AddSpecific<VehicleSpecific>(object, VehicleList::HoneyBadger, WithY(Hull.Size(), 2.4f), Seat);
    AddSeat(specific, Seat, Clips::Driving());
}

void BuildGun(SceneObject& object) {
    auto& gun = object.Add<TankGunController>();
    gun.LauncherPrefab = VehicleGunTemplate(VehicleGun::Cannon);
    gun.audioSource = AddGameSound(object, 1, 200);
    gun.FirekickForce = Recoil;
    gun.RotationTorque = TurretTorque;
    gun.MaximumAngularVelocity = 2.4f;
    gun.MainGunSlerpSpeed = 10;
}

void AddTrack(DrivableTank& tank, TankTrack& track, float x) {
    // Built on the first call and shared by both tracks, which differ only in x.
    static const MeshPtr band = TrackMesh(), gear = WheelMesh(GearRadius, 0.5f, Palette::Steel);
    static const MeshPtr roller = WheelMesh(Reach - TrackThickness, 0.5f, Livery);
    static const MaterialPtr links = TrackMaterial();

    // A rigid copy of the band belongs to the resting model; the skinned one below starts switched
    // off.
    AddMesh(tank.SimpleModel->AddChild("Band", Axis::Right * x), band, {links});
    SceneObject& side = tank.Object().AddChild("Track", Axis::Right * x);
    // The side itself is bone 0, the one that TrackMesh uses for the parts that stay with the
    // hull.
    std::vector<Ref<SceneObject>> bones{side};
    for (const float z : Axles) {
        // Raised by half the travel, to 0.64, so that the hub is at Reach in mid-suspension, level
        // with the roller.
        Wheel& wheel = side.AddChild("Wheel", {0, Reach + Travel / 2, z}).Add<Wheel>();
        wheel.Radius = Reach;
        wheel.SuspensionDistance = Travel;
        wheel.Mass = 65;
        wheel.ForwardGrip = 1.5f;
        wheel.SideGrip = 1.3f;
        // Ten wheels carry both bodies: 5000 / 10 = 500 each.
        wheel.TuneFor((HullMass + TurretMass) / (2 * std::size(Axles)));
        track.WheelColliders.push_back(wheel);
        AddMesh(*track.WheelTransforms.emplace_back(side.AddChild("Roller", {0, Reach, z})), roller);
        // At the height of the band's middle line, the same as the ground points in TrackMesh.
        bones.push_back(track.TrackBoneTransforms.emplace_back(side.AddChild("TrackBone", {0, TrackThickness / 2, z})));
    }
    for (const float z : {Gear.x, -Gear.x}) {
        AddMesh(*track.UselessGearTransforms.emplace_back(side.AddChild("Gear", {0, Gear.y, z})), gear);
    }
    SkinnedRenderer& skin = side.Add<SkinnedRenderer>();
    skin.Mesh = band;
    skin.SetMaterial(links);
    skin.Bind(std::move(bones));
    skin.SetEnabled(false);
    track.TrackObject = skin;
}

void AddTurret(DrivableTank& tank, VehicleStatus& status) {
    static const MeshPtr turret = TurretMesh(), barrel = BarrelMesh();
    SceneObject& tower = tank.Object().AddChild("Tower", TurretRing);
    AddPainted(tower, turret, Livery);
    Body& body = tower.Add<Body>(TurretMass);
    body.AngularDrag = 11;
    body.SetInertia(Vec3(1500));
    // The turret has its own body, so the hinge is what holds it to the hull while letting it
    // turn.
    tower.Add<Hinge>().Connect(*tank.MainRigidbody());
    // Collisions of the turret's body arrive at the turret, so they are passed on to the tank.
    tower.Add<OnCollisionEnterRerouting>().Reciever = tank;
    status.AdditionalColliders = {tower.Add<BoxCollider>(Vec3(1.3f, 0.6f, 1.3f), Vec3(0, 0.35f, 0))};
    // Shots must find the status, so that has a box round the turret's own.
    status.Object().Add<BoxCollider>(Vec3(2.1f, 0.8f, 2.3f), TurretRing + Axis::Up * 0.4f);

    tank.Tower = tower;
    tank.MainGun = tower.AddChild("MainGun", Trunnion, Euler(-8, 0, 0));
    AddPainted(*tank.MainGun, barrel, Livery);
    tank.MainGunOut = tank.MainGun->AddChild("MainGunOut", Axis::Forward * BarrelLength);
}

/// For when the army drives it. His turret is slow, so that the hero can run rings round it.
void AddGunner(DrivableTank& tank) {
    // Copies the references that AddTurret sets, so it must run after it. Its turn rate is a
    // quarter of the 2.4 that the player's gun gets.
    auto& gunner = tank.Object().Add<AutoPilotGunController>();
    gunner.Tower = tank.Tower;
    gunner.MainGun = tank.MainGun;
    gunner.MainGunOut = tank.MainGunOut;
    gunner.LauncherPrefab = VehicleGunTemplate(VehicleGun::CrewCannon);
    gunner.FirekickForce = -Recoil;
    gunner.RotationTorque = TurretTorque;
    gunner.MaximumAngularVelocity = 0.6f;
}

void BuildTank(SceneObject& object) {
    // Being static, it can be used in the wreck's lambda below without a capture.
    static const MeshPtr hull = HullMesh();

    Body& body = object.SetLayer(Layer::BigDynamic).Add<Body>(HullMass);
    body.AngularDrag = 1;
    body.MaxAngularSpeed = 1.2f;  // an autopilot would spin it
    DrivableTank& tank = object.Add<DrivableTank>();
    tank.VehicleControllerPrefab = {"TrackController", BuildController};
    tank.VehicleSpecificPrefab = Template("HoneyBadgerConfiguration", BuildConfiguration);
    tank.GunController = {"TurretGun", BuildGun};
    tank.MaxSpeed = 45;
    tank.DamagePerSpeed = 40;
    tank.SpeedForImpact = 3;
    tank.DamagingFromCollision = false;
    tank.MaxAcceptableWaterHigh = Deck;
    tank.ExhaustGasPoint = object.AddChild("ExhaustGasPoint", {1.3f, 1.8f, -2.8f});

    const Template wreck("HoneyBadgerWreck", [](SceneObject& copy) { BuildWreck(copy, hull, Hull, {}, {}); });
    VehicleStatus& status = AddStatus(object, Hull, 5000, {0, Deck, -2}, wreck);
    status.IsArmored = true;
    AddPainted(object.AddChild("Hull"), hull, Livery);
    // AddTrack hangs the resting bands on this, so it must be set first.
    tank.SimpleModel = object.AddChild("TracksAtRest");
    AddTrack(tank, tank.Left, -TrackX);
    AddTrack(tank, tank.Right, TrackX);
    AddTurret(tank, status);
    AddGunner(tank);
    AddWaterSensor(tank);
    AddPoints(tank, {0, 0.6f, 0}, Seat, {-2.4f, 0, 0});
}

}  // namespace

Template TankTemplate() {
    return {"TankHoneyBadger", BuildTank};
}

}  // namespace game::content
