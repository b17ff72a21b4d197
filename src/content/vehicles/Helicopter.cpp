/*
 * Builds the helicopter out of meshes shaped in code and the templates for its controls, guns,
 * cabin and wreck. The constants at the top are shared by meshes, colliders, seat and gun points,
 * so that what is seen and what is hit move together when one changes. The fuselage comes in two
 * forms: whole, for the simple model and the wreck, and without its left door for the cabin
 * configuration, where the door is a child of its own that an animator swings. `BuildHelicopter`
 * ties the parts together, and the template returned at the end runs it on a new object.
 */
#include "content/Palette.h"
#include "content/figures/clips/BodyClips.h"
#include "content/figures/clips/SeatClips.h"
#include "content/sounds/SoundObjects.h"
#include "content/vehicles/SpecialVehicles.h"
#include "content/vehicles/VehicleParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Body.h"
#include "vehicles/controllers/HelicopterController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/guns/VehicleGunController.h"
#include "vehicles/kinds/DrivableHelicopter.h"

namespace game::content {
namespace {

using namespace VehicleParts;

constexpr Color Livery = Palette::Red;
constexpr float HalfWidth = 0.85f, Floor = 0.36f, Belt = 1.02f, Roof = 1.95f;
constexpr float DoorBack = 0.3f, DoorFront = 1.5f;
constexpr Vec3 Seat{-0.35f, Floor, DoorBack + 0.36f};
// The front edge of the left door. `LeftDoorMesh` takes this offset out of the mesh and the door's
// object puts it back, so both must use the same point.
constexpr Vec3 DoorHinge{-HalfWidth, 0, DoorFront};
constexpr Vec3 Mast{0, 2.75f, -0.2f};
constexpr Vec3 TailHub{0.2f, 2.2f, -5.45f};
constexpr Vec3 Pod{1.55f, 0.85f, 0.1f};  // the mouth of the right one
constexpr Vec3 GunMuzzle{0, 0.36f, 3};
constexpr float RotorRadius = 4.4f;
// Also the controller's `MaximumSideForce`, so a change here alters the handling as well as the
// speed limit.
constexpr float TopSpeed = 32;  // m/s
constexpr float DoorSeconds = 1.9f;
// The cabin only; the boom behind it and the skids below it get boxes of their own in
// `BuildHelicopter`.
const Bounds Hull{{-HalfWidth, Floor, -1.9f}, {HalfWidth, Roof, 2.4f}};

// Meshes

MeshBuilder::Loop Section(float z, float width, float bottom, float top) {
    const float height = top - bottom;
    // The cut corners scale with the smaller side, so they stay in proportion from the cabin to
    // the thin end of the boom: a section 0.7 by 0.7 loses 0.18 at each corner. Below a half, two
    // cuts on one side cannot meet.
    return MeshBuilder::Chamfered({0, bottom + height / 2, z}, {width, height}, 0.26f * std::min(width, height),
                                  Axis::Forward);
}

// Draws the pane twice, the second time with its corners in reverse order, so that it shows from
// inside the cabin as well as from outside. The loop is taken by value because it is reversed in
// place.
void AddPane(MeshBuilder& mesh, MeshBuilder::Loop corners) {
    Glass(mesh).Polygon(corners);
    std::ranges::reverse(corners);
    mesh.Polygon(corners);
}

/// The right one.
void AddDoor(MeshBuilder& mesh) {
    // Puts the panel's outer face flush with the cabin's side and its top at the belt: with a
    // height of 0.56 round 0.74 it runs from 0.46 to 1.02.
    const Vec3 middle(HalfWidth - 0.04f, (Floor + Belt) / 2 + 0.05f, (DoorBack + DoorFront) / 2);
    Bodywork(mesh).Box(middle, {0.08f, Belt - Floor - 0.1f, DoorFront - DoorBack});
    // A little thicker than the panel, so that the stripe stands 1 cm out of it instead of sharing
    // its surface.
    Trim(mesh, Palette::White, 0.4f).Box(WithY(middle, Belt - 0.14f), {0.1f, 0.14f, DoorFront - DoorBack});
    AddPane(mesh, {{HalfWidth, Belt, DoorBack},
                   {0.55f, Roof - 0.05f, DoorBack},
                   {0.5f, Roof - 0.1f, 1.25f},
                   {HalfWidth, Belt, DoorFront}});
}

void AddCockpit(MeshBuilder& mesh) {
    // The brow and the sill are also the front corners of the door's window in `AddDoor`; move
    // them in both places or a gap opens beside the windscreen post.
    const Vec3 brow(0.5f, Roof - 0.1f, 1.25f), sill(HalfWidth, Belt, DoorFront), cheek(0.42f, 0.98f, 2.25f);
    const auto across = [](Vec3 point) { return point * Vec3(-1, 1, 1); };
    Bodywork(mesh).Loft({Section(DoorFront, 2 * HalfWidth, Floor, Belt + 0.04f), Section(2.25f, 1.15f, 0.45f, 1),
                         Section(2.7f, 0.45f, 0.6f, 0.85f)});
    mesh.BevelBox({0, Roof - 0.05f, 0.75f}, {1.14f, 0.12f, 1.1f}, 0.04f)
        .Box({0, Floor + 0.04f, 0.9f}, {1.6f, 0.12f, 1.25f});
    // Spans the middle from side to side, so it is added once, outside the mirrored part.
    AddPane(mesh, {cheek, brow, across(brow), across(cheek)});
    mesh.Mirrored([&] {
        AddPane(mesh, {sill, brow, cheek});
        Bodywork(mesh).Tube({sill, brow, cheek}, 0.04f, 4);
        Trim(mesh, Palette::Leather).Box(Seat + Vec3(0, 0.14f, 0.08f), {0.5f, 0.2f, 0.55f});
        mesh.Box(Seat + Vec3(0, 0.6f, -0.28f), {0.48f, 0.9f, 0.12f});
    });
    Trim(mesh, Palette::Black).Box({0, Belt, DoorFront}, {1.3f, 0.2f, 0.3f});
    Headlamp(mesh).Box({0, 0.73f, 2.7f}, {0.26f, 0.12f, 0.05f});
}

void AddAirframe(MeshBuilder& mesh) {
    // Begins at the back of the doors, while the nose in `AddCockpit` begins at their front:
    // between the two only floor, roof and doors close the cabin, which is open on the left when
    // that door is left out.
    Bodywork(mesh).Loft({Section(DoorBack, 2 * HalfWidth + 0.04f, Floor, Roof), Section(-1, 2 * HalfWidth, Floor, Roof),
                         Section(-2.2f, 0.7f, 1.15f, 1.85f), Section(-5.3f, 0.26f, 1.5f, 1.78f)});
    // The fin's outline, as pairs of z and y; its flat top at 2.9 carries the tail lamp.
    mesh.Extrude({{-4.8f, 1.7f}, {-5.45f, 2.9f}, {-5.9f, 2.9f}, {-5.5f, 1.6f}, {-5.65f, 0.95f}, {-5.3f, 0.95f}}, 0.1f,
                 0.02f);
    Trim(mesh, Palette::White, 0.4f)
        .Loft({Section(0.55f, 0.6f, 1.85f, 2.05f), Section(0, 1, 1.8f, 2.4f), Section(-1.2f, 1, 1.7f, 2.35f),
               Section(-2, 0.45f, 1.7f, 2)});
    mesh.BevelBox({0, 1.66f, -4.2f}, {2, 0.07f, 0.5f}, 0.025f);
    Trim(mesh, Palette::Iron, 0.3f).Cylinder(WithY(Mast, 2.3f), Mast, 0.12f, 0.08f, 6);
    // From the middle of the fin out to the tail rotor's hub: the factor 0 takes away only the
    // sideways part.
    mesh.Cylinder(TailHub * Vec3(0, 1, 1), TailHub, 0.07f, 0.05f, 5);
    mesh.Paint(Palette::Taillight).Glow(Palette::Taillight).Box({0, 2.95f, -5.7f}, Vec3(0.1f));
    mesh.Mirrored([&] {
        Bodywork(mesh).BevelBox({1, 1.68f, -4.22f}, {0.06f, 0.5f, 0.55f}, 0.025f);
        Trim(mesh, Palette::White, 0.4f).Box({HalfWidth - 0.01f, Belt - 0.14f, -0.35f}, {0.08f, 0.14f, 1.3f});
        Trim(mesh, Palette::Iron, 0.3f).Cylinder({0.36f, 2.05f, -1.2f}, {0.48f, 2.1f, -1.9f}, 0.17f, 0.15f, 6);
        // With a radius of 0.06 at a height of 0.06, the skids just touch the ground at y = 0.
        mesh.Tube({{0.9f, 0.06f, -1.4f}, {0.9f, 0.06f, 1.7f}, {0.9f, 0.28f, 2.1f}}, 0.06f);
        for (const float z : {-0.8f, 1.3f})
            mesh.Tube({{0.4f, 0.42f, z}, {0.8f, 0.32f, z}, {0.9f, 0.06f, z}}, 0.045f, 4);
    });
}

void AddArmament(MeshBuilder& mesh) {
    Trim(mesh, Palette::Iron, 0.3f).Ellipsoid(GunMuzzle + Vec3(0, 0.06f, -0.85f), Vec3(0.22f));
    // The barrel ends exactly at `GunMuzzle`, where `MinigunPoint` stands.
    Trim(mesh, Palette::Black, 0.3f).Cylinder(GunMuzzle + Axis::Back * 0.8f, GunMuzzle, 0.08f, 0.07f, 6);
    mesh.Mirrored([&] {
        Bodywork(mesh).Beam({0.7f, 1.25f, -0.55f}, {Pod.x + 0.1f, 1.1f, -0.6f}, {0.7f, 0.1f});
        Trim(mesh, Palette::Iron, 0.3f).Cylinder(Pod + Axis::Back * 1.3f, Pod, 0.22f, 0.26f);
        Trim(mesh, Palette::Yellow);
        // Four rocket tips, 0.1 off the pod's axis each way. They reach 0.16 out of its mouth,
        // short of the rocket points at 0.4.
        for (const Vec2 tube : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
            mesh.Cylinder(Pod + Vec3(tube * 0.1f, 0), Pod + Vec3(tube * 0.1f, 0.16f), 0.07f, 0, 5);
        }
    });
}

MeshPtr Fuselage(bool withLeftDoor) {
    MeshBuilder mesh;
    AddAirframe(mesh);
    AddCockpit(mesh);
    AddArmament(mesh);
    AddDoor(mesh);
    // The mirroring stays on the builder for what is added after it, so the left door has to come
    // last.
    if (withLeftDoor) AddDoor(mesh.Scale({-1, 1, 1}));
    return mesh.Build();
}

MeshPtr LeftDoorMesh() {
    MeshBuilder mesh;
    // Mirrors the right door first and then shifts it by the hinge, which brings its front edge
    // from x = 0.85 to -0.85 and then to 0. The mesh therefore turns about its hinge.
    AddDoor(mesh.Move(-DoorHinge).Scale({-1, 1, 1}));
    return mesh.Build();
}

/// About the y axis.
MeshPtr RotorMesh(float radius, float chord, int blades) {
    MeshBuilder mesh;
    mesh.Paint(Palette::Steel).Lathe({}, {{chord * 0.8f, -0.06f}, {chord * 0.7f, 0.06f}, {0, 0.16f}}, 8);
    for (int blade = 0; blade < blades; ++blade) {
        // The turns add up, so each blade starts from the one before: steps of 90 degrees for four
        // blades, 120 for three.
        mesh.Turn(Vec3(0, 360.f / static_cast<float>(blades), 0));
        mesh.Paint(Palette::Iron).Beam({}, Axis::Forward * radius * 0.88f, {chord, 0.035f});
        mesh.Paint(Palette::Yellow).Beam(Axis::Forward * radius * 0.88f, Axis::Forward * radius, {chord, 0.035f});
    }
    return mesh.Build();
}

// Templates

AnimatorController CabinAnimator() {
    // The poses find the door by its name, which must match the child that `BuildConfiguration`
    // adds to the cabin.
    const Pose shut = Pose().Turn("Door", Vec3()), open = Pose().Turn("Door", Vec3(0, 70, 0));
    StateMachine machine;
    machine.Triggers({"Open"});
    // Only the shut state leads to the swing, so a trigger does not restart a door that is already
    // moving.
    machine.Base().Add("Shut", AnimationClip("Shut", 1).Key(0, shut)).To("Swing").When("Open").Fade(0);
    AnimationClip swing("Swing", DoorSeconds);
    // Open from 0.35 to 1.35 seconds and shut at 1.75, a little before the clip ends.
    swing.Eased().Key(0, shut).Key(0.35f, open).Key(1.35f, open).Key(1.75f, shut);
    machine.Base().Add("Swing", swing).To("Shut").After(1);
    return Finish(std::move(machine));
}

void BuildConfiguration(SceneObject& object) {
    // Static, so that all helicopters share one set of meshes.
    static const MeshPtr fuselage = Fuselage(false), door = LeftDoorMesh();
    static const AnimatorController machine = CabinAnimator();

    // The size is 3.1 wide, from pod to pod, 2.75 high and 8.6 long, from the fin's end at -5.9 to
    // the nose at 2.7; the main rotor reaches beyond it.
    auto& specific = AddSpecific<HelicopterSpecific>(object, VehicleList::Helicopter, {2 * Pod.x, Mast.y, 8.6f}, Seat);
    specific.GetOutAnimationTime = DoorSeconds;
    AddSeat(specific, Seat, Clips::Driving());
    SceneObject& cabin = object.AddChild("Cabin");
    AddPainted(cabin, fuselage, Livery);
    AddPainted(cabin.AddChild("Door", DoorHinge), door, Livery);
    specific.CabinAnimator = cabin.Add<Animator>(machine);
}

void BuildController(SceneObject& object) {
    HelicopterController& controller = object.Add<HelicopterController>();
    controller.ConfigName = "Helicopter";
    controller.GroundLayerMask = Layer::Scenery;
    controller.MaxTiltAngle = 20;
    controller.TiltAngleSpeed = 0.6f;
    controller.VerticalMovementVelocity = 0.4f;
    // Keep it under the `SpeedForImpact` of 15 set in `BuildHelicopter`, or a plain descent would
    // count as fast enough for an impact.
    controller.MaxVerticalVelocity = 14;
    controller.MaximumSideForce = TopSpeed;
    controller.TorqueForce = 40'000;
    controller.RigidbodyAngularDrag = 5;
    // The rotor gains 1 a second: these keep the wait short, and `BladeGearing` makes up for them.
    controller.AvaibleToFlyBladesRotateSpeed = 2;
    // At that rate it can fly after 2 seconds and turns its fastest after 3.
    controller.MaxBladesRotateSpeed = 3;
}

void BuildGuns(SceneObject& object) {
    auto& guns = object.Add<HelicopterGunController>();
    guns.MinigunPrefab = VehicleGunTemplate(VehicleGun::Minigun);
    guns.LauncherPrefab = VehicleGunTemplate(VehicleGun::RocketPod);
    guns.audioSource = AddGameSound(object, 0.8f);
}

void AddRotors(DrivableHelicopter& helicopter) {
    static const MeshPtr big = RotorMesh(RotorRadius, 0.3f, 4), small = RotorMesh(0.8f, 0.15f, 3);
    SceneObject& object = helicopter.Object();
    // The four blades lie at right angles, so 45 degrees parks them diagonally across the
    // fuselage.
    helicopter.BigBlade = object.AddChild("BigBlade", Mast, Euler(0, 45, 0));
    // The rotor mesh turns about y; this roll lays that axis sideways, with the hub's dome facing
    // away from the fin.
    helicopter.SmallBlade = object.AddChild("SmallBlade", TailHub, Euler(0, 0, -90));
    AddMesh(*helicopter.BigBlade, big);
    AddMesh(*helicopter.SmallBlade, small);
    helicopter.BladeGearing = 8;
    helicopter.bladesAudioSource = AddGameSound(*helicopter.BigBlade, 0.9f, 150);
    helicopter.bladesAudioSource->Clip = Clip(Sfx::HelicopterRotor);
    helicopter.bladesAudioSource->Loop = true;
}

void BuildHelicopter(SceneObject& object) {
    static const MeshPtr fuselage = Fuselage(true);

    object.SetLayer(Layer::BigDynamic).Add<Body>(2000);
    DrivableHelicopter& helicopter = object.Add<DrivableHelicopter>();
    helicopter.VehicleControllerPrefab = {"FlyingController", BuildController};
    helicopter.VehicleSpecificPrefab = Template("CopterConfiguration", BuildConfiguration);
    helicopter.GunController = {"CopterGuns", BuildGuns};
    // From m/s to km/h: 32 * 3.6 = 115.2.
    helicopter.MaxSpeed = TopSpeed * 3.6f;
    helicopter.DamagePerSpeed = 6;
    helicopter.SpeedForImpact = 15;  // above its fastest descent
    helicopter.MinigunPoint = object.AddChild("MinigunPoint", GunMuzzle);
    // The left point goes in first, then the right one.
    for (const float side : {-1.f, 1.f}) {
        helicopter.RocketsPoints.push_back(
            object.AddChild("RocketPoint", Pod * Vec3(side, 1, 1) + Axis::Forward * 0.4f));
    }

    // The last two arguments are empty because there are no wheels to leave behind. The lambda can
    // use `fuselage` without capturing it, since that is static.
    const Template wreck("CopterWreck", [](SceneObject& copy) { BuildWreck(copy, fuselage, Hull, {}, {}); });
    SceneObject& solids = AddStatus(object, Hull, 1500, {0, 2.2f, -1.4f}, wreck).Object();
    solids.Add<BoxCollider>(Vec3(1.9f, Floor, 3.2f), Vec3(0, Floor / 2, 0.2f));  // the skids
    // Starts where the hull ends, so the two boxes meet without a gap.
    const Bounds boom{{-0.25f, 1.3f, -5.6f}, {0.25f, 1.9f, Hull.Min.z}};
    solids.Add<BoxCollider>(boom.Size(), boom.Center()).Material = Coachwork;
    // The boom hangs 1.3 above the ground, but its obstacle is centred a metre up and made 2 high,
    // so that it reaches down to where people walk. It starts switched off.
    helicopter.AdditionalObstacles = object.AddChild("TailObstacle", Flat(boom.Center()) + Axis::Up);
    helicopter.AdditionalObstacles->Add<NavObstacle>().Size = WithY(boom.Size(), 2);
    helicopter.AdditionalObstacles->SetOn(false);

    AddSimpleModel(helicopter, fuselage, {Livery});
    AddRotors(helicopter);
    AddWaterSensor(helicopter);
    AddPoints(helicopter, {0, 0.9f, 0}, Seat, Seat - Clips::CarSeatFromDoor);
}

}  // namespace

Template HelicopterTemplate() {
    return {"Helicopter", BuildHelicopter};
}

}  // namespace game::content
