/*
 * Makes the bicycle out of four meshes, a rider's animation and the components that drive it.
 * `BicycleTemplate` hands out `BuildBicycle`, which builds the meshes and the state machine on its
 * first call and shares them with later bicycles. The hubs, `Head`, `Axle`, `Saddle` and `Grip`
 * place the metal as well as the rider's hands, hips and feet, so moving one moves both. Poses
 * from `Pedalling` are keyed into clips by `Ride`, and `BicycleAnimator` strings these together
 * from standing beside the bicycle to riding it.
 */
#include "content/Palette.h"
#include "content/sounds/SoundObjects.h"
#include "content/vehicles/SpecialVehicles.h"
#include "content/vehicles/VehicleParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "vehicles/controllers/BikeController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/kinds/DrivableBike.h"
#include "vehicles/kinds/DrivableMotorcycle.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game::content {
namespace {

using namespace VehicleParts;

constexpr Color Livery = Palette::Orange;
constexpr float WheelRadius = 0.35f;
// Metres, with the ground at 0: a hub as high as the wheel's radius puts the tyre just on it. The
// wheelbase is 0.64 + 0.54 = 1.18.
constexpr Vec3 FrontHub{0, WheelRadius, 0.64f}, RearHub{0, WheelRadius, -0.54f};
// The line from here to `FrontHub` is the steering axis. The fork and the rider's hands both turn
// about it.
constexpr Vec3 Head{0, 0.92f, 0.43f};
constexpr Vec3 Axle{0, 0.3f, 0};  // of the pedals
constexpr Vec3 Saddle{0, 0.85f, -0.24f};
constexpr Vec3 Grip{0.27f, 1.08f, 0.33f};  // the right wrist
constexpr Vec3 Beside{-0.75f, 0, -0.15f};  // where he stands before mounting
// At its lowest a pedal's centre is 0.3 - 0.16 = 0.14 above the ground.
constexpr float CrankLength = 0.16f;
/// Degrees that the bar and the front wheel turn at full lock, which a key gives at once: more sends it across the
/// pier in half a second. At a walk it turns round in 9 m, a little tighter than a car.
constexpr float HelmAngle = 17;
/// Radians of slip at which the front tyre grips its most. So soft a tyre widens the curve for the same lock the
/// faster it goes, so that a tap at full pedal turns it no further than one at town speeds.
constexpr float FrontTyreSlip = 0.6f;
// Both the length of the mounting clip and the controller's `TimeToSit`, which must agree.
constexpr float MountSeconds = 0.6f;
const Bounds Hull{{-0.2f, 0.4f, -0.85f}, {0.2f, 0.9f, 0.95f}};

// Meshes

MeshPtr FrameMesh() {
    // Where the frame's tubes meet under the saddle, at a height of 0.3 + 0.78 * 0.55 = 0.73. The
    // thin chrome post goes on from there.
    const Vec3 cluster = Lerp(Axle, Saddle, 0.78f);
    MeshBuilder mesh;
    Bodywork(mesh).Tube({Axle, cluster}, 0.028f).Tube({cluster, Head - Axis::Up * 0.04f}, 0.028f);
    // The head tube stops at 28% of the way to the hub, which is where `ForkMesh` begins, so the
    // turning part takes over without a gap.
    mesh.Tube({Axle, Lerp(Head, FrontHub, 0.22f)}, 0.038f).Tube({Head, Lerp(Head, FrontHub, 0.28f)}, 0.036f);
    mesh.Mirrored([&] { mesh.Tube({cluster, RearHub + Axis::Right * 0.06f, Axle + Axis::Right * 0.04f}, 0.018f, 4); });
    Trim(mesh, Palette::Chrome, 0.7f).Tube({cluster, Saddle}, 0.018f);
    Trim(mesh, Palette::Black)
        .Extrude({{-0.36f, 0.84f}, {-0.37f, 0.9f}, {-0.08f, 0.88f}, {-0.1f, 0.85f}}, 0.16f, 0.02f);
    // The two runs of the chain close in from 0.1 off the pedals' axle to 0.04 off the hub. They
    // belong to the frame, so they stay put while the crank turns.
    for (const float up : {1.f, -1.f}) {
        mesh.Beam(Axle + Vec3(0.07f, up * 0.1f, 0), RearHub + Vec3(0.07f, up * 0.04f, 0), Vec2(0.015f));
    }
    Trim(mesh, Palette::Teal, 0.4f).Cylinder({0, 0.48f, 0.13f}, {0, 0.62f, 0.26f}, 0.04f, 0.04f, 6);
    TailLamp(mesh).Box(Saddle + Vec3(0, -0.07f, -0.04f), {0.06f, 0.05f, 0.04f});
    return mesh.Build();
}

/// About the steering head.
MeshPtr ForkMesh() {
    const Vec3 grip = Grip + Vec3(0, -0.02f, 0.07f);
    MeshBuilder mesh;
    // The parts are written in the bicycle's coordinates and shifted so that `Head` becomes the
    // origin. `BuildBicycle` hangs the fork at `Head`, which undoes the shift.
    mesh.Move(-Head).Mirrored([&] {
        // Each blade stands 6 cm aside, which clears a tyre that is 3.5 cm to either side.
        const Vec3 aside = Axis::Right * 0.06f;
        Bodywork(mesh).Tube({Lerp(Head, FrontHub, 0.28f), Lerp(Head, FrontHub, 0.34f) + aside, FrontHub + aside},
                            0.022f, 4);
        Trim(mesh, Palette::Chrome, 0.7f).Tube({Head, {0, 1, 0.43f}, {0.14f, grip.y, 0.42f}, grip}, 0.017f, 4);
        Trim(mesh, Palette::Rubber).Cylinder(grip - aside, grip + aside, 0.025f, 0.025f, 5);
    });
    Headlamp(mesh).Cylinder(Head + Vec3(0, 0.04f, 0.02f), Head + Vec3(0, 0.04f, 0.12f), 0.03f, 0.05f);
    return mesh.Build();
}

/// The left pedal is up.
MeshPtr CrankMesh() {
    MeshBuilder mesh;
    mesh.Paint(Palette::Steel).Gloss(0.5f).Cylinder({0.06f, 0, 0}, {0.075f, 0, 0}, 0.11f, 0.11f, 10);
    for (const float side : {-1.f, 1.f}) {
        // For the left, `side` is -1, so y is +0.16. `Pedalling` at phase 0 has the left foot up
        // too, and the two must stay matched.
        const Vec3 end(side * 0.09f, -side * CrankLength, 0);
        mesh.Paint(Palette::Iron).Tube({{}, WithY(end, 0), end}, 0.016f, 4);
        mesh.Paint(Palette::Black).Box(end + Axis::Right * side * 0.05f, {0.1f, 0.04f, 0.06f});
    }
    return mesh.Build();
}

MeshPtr SpokedWheel() {
    MeshBuilder mesh;
    // The ring's radius of 0.315 and the tube's of 0.035 add up to `WheelRadius`.
    mesh.Paint(Palette::Rubber).Torus({}, Axis::Right, WheelRadius - 0.035f, 0.035f, 16, 4);
    mesh.Paint(Palette::Chrome).Torus({}, Axis::Right, WheelRadius - 0.07f, 0.016f, 16, 3);
    mesh.Cylinder({-0.06f, 0, 0}, {0.06f, 0, 0}, 0.03f, 0.03f, 5);
    // The turns add up, and each bar runs through the hub from rim to rim, so four bars 45 degrees
    // apart make eight spokes.
    for (int spoke = 0; spoke < 4; ++spoke) mesh.Turn(Vec3(45, 0, 0)).Box({}, {0.01f, 0.56f, 0.01f}, Side::Walls);
    return mesh.Build();
}

// The rider

/// `steer` is from -1 to 1, and `phase` the turn of the pedals.
Stance Pedalling(float steer, float phase) {
    // From the axle to the left pedal. The right foot gets the same vector negated, half a turn
    // away.
    const Vec3 crank = Euler(360 * phase, 0, 0) * Axis::Up * CrankLength;
    const Vec3 ankle = Axle + Vec3(0, 0.1f, -0.08f);
    // Turns a wrist about the steering axis by the fork's own angle, so that the hands stay on the
    // bar at any lock.
    const auto held = [&](Vec3 grip) { return Head + AngleAxis(steer * HelmAngle, Head - FrontHub) * (grip - Head); };
    const float sway = 4 * std::sin(2 * Pi * phase);
    return Stance()
        .Hips({0, -0.02f, -0.23f}, {20, 0, -8 * steer})
        .Chest({20, 8 * steer, sway - 10 * steer})
        .Head({4, 15 * steer, 0})
        .LeftFoot(ankle + Axis::Left * 0.14f + crank, 15)
        .RightFoot(ankle + Axis::Right * 0.14f - crank, 15)
        .LeftHand(held(Grip * Vec3(-1, 1, 1)), 0.6f)
        .RightHand(held(Grip), 0.6f);
}

// One looping clip each for full left, straight and full right, blended by "Steer". That parameter
// runs from 0 to 1, not from -1: steer 0 lands at (0 + 1) / 2 = 0.5.
Motion Ride() {
    constexpr int Keys = 12;
    constexpr float Seconds = 2.2f;  // for one turn, at a quarter of the top speed
    std::vector<Motion::Point1D> points;
    for (const float steer : {-1.f, 0.f, 1.f}) {
        AnimationClip clip("Pedal", Seconds);
        // Keys are 30 degrees apart and end at 330, since phase 1 would repeat the pose of phase
        // 0.
        for (int key = 0; key < Keys; ++key) {
            const float phase = static_cast<float>(key) / Keys;
            Pose pose = Pedalling(steer, phase).Solve();
            // The names must match the children of "Model" in `BuildBicycle`. The angles are those
            // `Pedalling` used for the feet and hands.
            pose.Turn("Crank", Vec3(360 * phase, 0, 0)).Turn("Fork", AngleAxis(steer * HelmAngle, Head - FrontHub));
            clip.Key(phase * Seconds, pose);
        }
        points.push_back({(steer + 1) / 2, clip.Looping()});
    }
    return Motion::Blend("Steer", std::move(points));
}

AnimatorController BicycleAnimator() {
    const Stance standing = Stance().Turned({}, Beside);
    // Halfway through mounting. The hands keep their riding place, while the right foot passes
    // behind at a height of 1.05, over the saddle's 0.85.
    const Stance legOver = Pedalling(0, 0)
                               .Hips({-0.25f, 0.02f, -0.2f}, {45, 0, 18})
                               .LeftFoot({-0.35f, 0.12f, -0.1f}, 15, -10)
                               .RightFoot({0.05f, 1.05f, -0.85f}, 70, 30);
    StateMachine machine;
    machine.Floats({"Steer", "Speed"});
    machine.Ints({"Direction"});
    machine.Bools({"Revers", "Sit", "Enter"});
    machine.Smooth("Steer", 0.12f);
    AnimatorLayer& base = machine.Base();
    // Needs no fade, as "Mount" begins in the very pose of "Stand".
    base.Add("Stand", Hold("Stand", standing)).To("Mount").When("Enter").Fade(0);
    base.Add("Mount", Perform("Mount", MountSeconds, {{0, standing}, {0.5f, legOver}, {1, Pedalling(0, 0)}}))
        .To("Coast")
        .When("Sit");
    const Motion ride = Ride();
    // Coasting is the riding motion at speed 0: the pedals rest, yet the rider still leans and
    // steers.
    base.Add("Coast", ride).Speed(0).To("Pedal").WhenIs("Direction", 1).InStep();
    base["Coast"].To("Pedal").When("Revers").InStep();
    // `Unless` is needed because "Revers" alone leads from "Coast" to "Pedal". Without it,
    // reversing with another "Direction" than 1 would throw the rider back and forth between the
    // two.
    base.Add("Pedal", ride).SpeedFrom("Speed").To("Coast").WhenNot("Direction", 1).Unless("Revers").InStep();
    return Finish(std::move(machine));
}

// Templates

void BuildController(SceneObject& object) {
    BikeController& controller = object.Add<BikeController>();
    controller.ConfigName = "Bike";
    controller.EngineTorque = 950;
    controller.SteerAngle = HelmAngle;
    controller.ChainSound = Clip(Sfx::BicycleChain);
    controller.EngineAudioSource = AddGameSound(object, 0.5f);
    controller.EngineAudioSource->Loop = true;
    object.Add<BikeAnimatorController>().TimeToSit = MountSeconds;
}

void BuildConfiguration(SceneObject& object) {
    AddSpecific<VehicleSpecific>(object, VehicleList::Bike, {0.6f, 1.7f, Hull.Size().z}, Saddle).HasRadio = false;
}

void BuildBicycle(SceneObject& object) {
    // Static, so that they are built once, and so that the wreck's lambda below can use them
    // without a capture after this function has returned.
    static const MeshPtr frame = FrameMesh(), fork = ForkMesh(), crank = CrankMesh(), wheel = SpokedWheel();
    static const AnimatorController machine = BicycleAnimator();

    object.SetLayer(Layer::BigDynamic).Add<Body>(BikeController::BikeMass).AngularDrag = 1;
    DrivableBike& bike = object.Add<DrivableBike>();
    bike.VehicleControllerPrefab = {"PedallingController", BuildController};
    bike.VehicleSpecificPrefab = Template("BikeConfiguration", BuildConfiguration);
    bike.MaxSpeed = 56;

    SceneObject& model = object.AddChild("Model");
    AddPainted(model, frame, Livery);
    AddPainted(model.AddChild("Fork", Head), fork, Livery);
    AddMesh(model.AddChild("Crank", Axle), crank);
    bike.metarig = Skeleton::Add(model).Metarig;
    bike.animator = model.Add<Animator>(machine);
    bike.animator->SetEnabled(false);

    const Template wreck("BikeWreck", [](SceneObject& copy) {
        BuildWreck(copy, frame, Hull, wheel, {FrontHub, RearHub});
    });
    AddStatus(object, Hull, 250, Saddle, wreck);
    AddTwoWheels(bike, FrontHub, RearHub, wheel);
    // Must follow `AddTwoWheels`, which is given the front hub first. Only the front tyre is
    // softened.
    object.Find<SteeringWheels>()->Wheels.at(0)->PeakSlip = FrontTyreSlip;
    AddWaterSensor(bike);
    // `Beside` is also where the "Stand" pose puts the figure, so change them together.
    AddPoints(bike, {0, 0.45f, 0}, {}, Beside);
    bike.ExitLeftMinDistance = bike.ExitRightMinDistance = 1;
    bike.BikeTrigger = AddBikeTrigger(object);
}

}  // namespace

// Costs nothing by itself: only the name and the function are handed over, and the meshes wait
// until a bicycle is built.
Template BicycleTemplate() {
    return {"Bicycle", BuildBicycle};
}

}  // namespace game::content
