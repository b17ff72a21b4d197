#include "camera/collision/IgnoreCollision.h"
#include "camera/config/GameConfigs.h"
#include "content/figures/clips/BodyClips.h"
#include "content/figures/clips/SeatClips.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/VehicleParts.h"
#include "core/util/EnumNames.h"
#include "engine/animation/StateMachine.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "vehicles/controllers/CarController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/kinds/DrivableCar.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game::content {
namespace {

using namespace VehicleParts;

constexpr float Travel = 0.4f;     // generous: the car is only pushed while every wheel touches
constexpr float Clearance = 0.3f;  // of the collider, which must pass over kerbs
constexpr float RearGripFactor = 1.35f;
/// Of the load: a car let go of at a crawl, as after a touch of S to back off a kerb, comes to rest within a few metres
/// instead of rolling on across the street; from town speeds it rolls on as before, until it is down to a crawl.
constexpr float IdleHold = 0.25f;
constexpr float IdleHoldFade = 5;            // m/s: one who lets go of W to slow for a turn still coasts into it
constexpr float IdleHoldFadeBackwards = 14;  // m/s: one who lets go of S has backed far enough
constexpr float DoorSeconds = 1.9f;
constexpr float DoorAngle = 62;

constexpr const char* TallCameraMode = "Van";  ///< of the vehicle camera's settings

/// High enough in the roof for the camera of a van.
bool IsTall(const CarShape& shape) {
    return std::max(shape.Roof, shape.CargoRoof) > 1.75f;
}

/// Metres over the car's foot of the eye of the vehicle camera at rest, behind the point that it looks at, as the
/// camera's settings for this kind of car have it.
float CameraEye(bool isTall) {
    CarConfig config;
    config.LoadDefault();
    const char* mode = isTall ? TallCameraMode : Config::DefaultMode;
    return config.GetVector3(mode, "TargetOffset").y +
           config.GetFloat(mode, "Distance") * std::sin(config.GetFloat(mode, "DefaultYRotation") * DegToRad);
}
/// The quest arrow rides this far over the eye of the camera at rest: above the car and clear of the marks of far
/// targets along the horizon, and out of the picture of a camera that comes in towards its look point, as it does
/// behind a car pressed against a wall, rather than in the middle of it.
constexpr float ArrowOverEye = 0.5f;
constexpr float ArrowOverRoof = 0.8f;  ///< at the least

const CarMeshes& Meshes(const CarModel& model) {
    return MeshesOf(model, MakeCarMeshes);
}

Bounds HullOf(const CarShape& shape) {
    return {{-shape.Width / 2, std::max(Clearance, shape.Floor), shape.Tail()},
            {shape.Width / 2, shape.Belt, shape.Nose()}};
}

/// A car that stands between the camera and him, as one does that he has just got out of, hides him from the waist
/// down, while the lines of sight to his head and shoulders pass over its roof: its body keeps the camera out as a
/// wall's does, and it fades by the box round it, from the sills to the roof, which only the camera meets. The parked
/// model has one, and so has the model it is drawn by while a door opens and shuts, which is also the model of the car
/// he drives: there the box is on only once he is out (`CarSpecific::SetFading`), so that from F on the car fades, and
/// the car he drives never fades from its own camera.
BoxCollider& AddFadingShape(SceneObject& model, const CarShape& shape) {
    const Bounds hull = HullOf(shape);
    const Bounds round{hull.Min, {hull.Max.x, std::max({shape.Roof, shape.CargoRoof, hull.Max.y}), hull.Max.z}};
    model.Add<TransparentCollision>();
    return model.SetLayer(Layer::CameraOnly).Add<BoxCollider>(round.Size(), round.Center());
}

AnimationClip Swing(const std::string& door, float angle, float shutFrom, float shutAt) {
    const Pose shut = Pose().Turn(door, Vec3());
    const Pose open = Pose().Turn(door, Vec3(0, angle, 0));
    return AnimationClip(door, shutAt).Eased().Key(0, shut).Key(0.35f, open).Key(shutFrom, open).Key(shutAt, shut);
}

AnimatorController DoorAnimator() {
    static const AnimatorController controller = [] {
        StateMachine machine;
        machine.Bools({"EnterInCar"});
        machine.Triggers({"LeftOpen", "RightOpen"});
        AnimatorLayer& doors = machine.Base();
        doors.Add("Shut", AnimationClip("Shut", 1).Key(0, Pose().Turn("LeftDoor", Vec3()).Turn("RightDoor", Vec3())));
        for (const auto& [side, angle] :
             {std::pair{std::string("Left"), DoorAngle}, std::pair{std::string("Right"), -DoorAngle}}) {
            doors.Add(side + "In", Swing(side + "Door", angle, 1.35f, 1.7f)).To("Shut").After(1);
            doors.Add(side + "Out", Swing(side + "Door", angle, 1.4f, DoorSeconds - 0.1f)).To("Shut").After(1);
            doors.AnyTo(side + "In").When(side + "Open").When("EnterInCar").Fade(0);
            doors.AnyTo(side + "Out").When(side + "Open").Fade(0);
        }
        return Finish(std::move(machine));
    }();
    return controller;
}

void BuildConfiguration(SceneObject& object, const CarModel& model) {
    const CarShape& shape = model.Shape;
    const CarMeshes& meshes = Meshes(model);
    CarSpecific& specific = object.Add<CarSpecific>();
    specific.Name = model.Name;
    specific.MaxLength = 2 * shape.Nose();
    specific.MaxWidth = shape.Width;
    specific.MaxHeight = std::max(shape.Roof, shape.CargoRoof);
    const float eye = CameraEye(IsTall(shape));
    specific.ArrowPosOffset = {0, std::max(specific.MaxHeight + ArrowOverRoof, eye + ArrowOverEye), 0};
    specific.GetOutAnimationTime = DoorSeconds;
    AddSeat(specific, shape.Seat(), Clips::Driving());
    AddEngineSounds(specific, model.Handling.Engine, model.Handling.Pitch);
    AddLights(specific, meshes.BrakeLights, shape.Nose());

    SceneObject& body = object.AddChild("Body");
    const Vec3 hinge = DoorHinge(shape);
    const Color color = model.Colors.at(0);
    specific.BodyRenderers = {AddPainted(body, meshes.WithoutDoors, color),
                              AddPainted(body.AddChild("LeftDoor", hinge), meshes.LeftDoor, color),
                              AddPainted(body.AddChild("RightDoor", hinge * Vec3(-1, 1, 1)), meshes.RightDoor, color)};
    specific.CarAnimator = body.Add<Animator>(DoorAnimator());
    specific.FadingShape = AddFadingShape(body, shape);
    specific.SetFading(false);
}

/// A tall car has a camera that looks over its roof.
Template Controller(const CarShape& shape) {
    const bool isTall = IsTall(shape);
    return {isTall ? "VanDrivingController" : "DrivingController", [isTall](SceneObject& object) {
                CarController& controller = object.Add<CarController>();
                if (isTall) controller.ConfigName = TallCameraMode;
                controller.ScratchParticles = Scratches();
                controller.standartFrictionMaterial = Coachwork;
                AddEngineSources(controller);
            }};
}

/// The windows have no collider, so that the driver can be hit through them.
void AddUpperColliders(SceneObject& object, const CarShape& shape) {
    const auto add = [&](const Bounds& box) { object.Add<BoxCollider>(box.Size(), box.Center()).Material = Coachwork; };
    const float half = shape.Width / 2 - 0.25f;
    if (shape.Style == CarShape::Back::Open) return;
    add({{-half, shape.Roof - 0.08f, shape.DoorBack() - shape.RoofBack}, {half, shape.Roof, shape.ScreenTop()}});
    if (shape.Style == CarShape::Back::Cargo) {
        add({{-half - 0.15f, shape.Belt, shape.Tail() + 0.1f}, {half + 0.15f, shape.CargoRoof, shape.DoorBack()}});
    }
}

void AddWheels(SceneObject& object, const CarModel& model) {
    const CarShape& shape = model.Shape;
    SteeringWheels& steering = object.Add<SteeringWheels>();
    for (const Vec3 hub : shape.Hubs()) {
        const bool isFront = hub.z > 0;
        const float share = (isFront ? -shape.RearAxle() : shape.FrontAxle()) / (shape.FrontAxle() - shape.RearAxle());
        Wheel& wheel = AddWheel(object, hub, Travel, model.Handling.Mass * share / 2, Meshes(model).Wheel);
        wheel.SideGrip = model.Handling.Grip * (isFront ? 1 : RearGripFactor);
        // Backing up, the rear tyres lead: they take the front's slip and the front ones the rear's, so that a car
        // backed up straight keeps straight as it does going forwards.
        const float frontSlip = model.Handling.FrontSlip * DegToRad, rearSlip = wheel.PeakSlip;
        wheel.PeakSlip = isFront ? frontSlip : rearSlip;
        wheel.PeakSlipBackwards = isFront ? rearSlip : frontSlip;
        wheel.ForwardGrip = 0.9f;
        wheel.IdleHold = IdleHold;
        wheel.IdleHoldFade = IdleHoldFade;
        wheel.IdleHoldFadeBackwards = IdleHoldFadeBackwards;
        wheel.ForceHeight = 0.6f;
        if (isFront) steering.Wheels.push_back(wheel);
    }
}

}  // namespace

void BuildCar(DrivableCar& car, const CarModel& model) {
    const CarShape& shape = model.Shape;
    const std::string name = EnumName(model.Name);
    SceneObject& object = car.Object().SetLayer(Layer::BigDynamic);
    Body& body = object.Add<Body>(model.Handling.Mass);
    body.Drag = model.Handling.Drag;  // outweighs the wheels' motors, which stay on at the speed limit
    body.AngularDrag = 0.6f;

    car.VehicleControllerPrefab = Controller(model.Shape);
    car.VehicleSpecificPrefab =
        Template(name + "Configuration", [&model](SceneObject& copy) { BuildConfiguration(copy, model); });
    car.SoundsPrefab = SoundSet();
    car.MaxSpeed = model.Handling.MaxSpeed;
    car.Acceleration = model.Handling.Acceleration;
    car.DamagePerSpeed = 5;

    const Template wreck(name + "Wreck", [&model](SceneObject& copy) {
        BuildWreck(copy, Meshes(model).Wreck, HullOf(model.Shape), Meshes(model).Wheel, model.Shape.Hubs());
    });
    const Vec3 bonnet(0, shape.Belt, shape.FrontAxle());
    AddUpperColliders(AddStatus(object, HullOf(shape), model.Handling.Health, bonnet, wreck).Object(), shape);
    AddSimpleModel(car, Meshes(model).Whole, model.Colors);
    AddFadingShape(*car.SimpleModel, shape);
    AddWheels(object, model);
    AddWaterSensor(car);
    AddPoints(car, {0, shape.WheelRadius + 0.1f, 0}, shape.Seat(), shape.Seat() - Clips::CarSeatFromDoor);
}

Template CarTemplate(const CarModel& model) {
    return {"Car" + EnumName(model.Name), [&model](SceneObject& object) {
                BuildCar(object.Add<DrivableCar>(), model);
                if (model.Has(CarExtra::Siren)) AddSiren(object, model.Shape);
            }};
}

}  // namespace game::content
