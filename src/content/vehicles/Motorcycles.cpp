/*
 * Turns a fixed table of models into templates for rideable motorcycles. Building one gives an
 * object its physics body, status, whole-bike model, wheels and sensors, and hands the drivable
 * component two nested templates, one for the controller and one for the detailed configuration.
 * The configuration makes the steerable fork first and then the hands, which need the helm and the
 * fork's grips. Templates keep references to their model, so the models must outlive them.
 */
#include "content/Palette.h"
#include "content/figures/clips/SeatClips.h"
#include "content/vehicles/MotorcycleModel.h"
#include "content/vehicles/VehicleParts.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Body.h"
#include "vehicles/controllers/MotorcicleHandsPositionController.h"
#include "vehicles/controllers/MotorcycleController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/kinds/DrivableMotorcycle.h"

namespace game::content {
namespace {

using namespace VehicleParts;
using Hands = MotorcicleHandsPositionController;

// The helm, the hands controller and the recorded poses all take this one value, so that the
// rider's hands reach full lock together with the handlebar.
constexpr float HelmAngle = 22;

const MotorcycleMeshes& Meshes(const MotorcycleModel& model) {
    return MeshesOf(model, MakeMotorcycleMeshes);
}

// Reaches from the back of the rear tyre to the front of the front one. For MotoCrosser z runs
// from -0.72 - 0.36 = -1.08 to 0.78 + 0.36 = 1.14, so its length is 2.22. The status, the wreck
// and MaxLength all use it.
Bounds HullOf(const MotorcycleModel& model) {
    return {{-0.22f, 0.36f, MotorcycleModel::RearAxle - model.WheelRadius},
            {0.22f, 0.9f, model.FrontAxle + model.WheelRadius}};
}

/// The handlebar turns about its own z, which runs up the fork. Returns what is below it in the motorcycle's own space.
SceneObject& AddHelm(MotorcycleSpecific& specific, const MotorcycleModel& model) {
    const Vec3 head = MotorcycleModel::SteeringHead;
    const Quat upTheFork = LookRotation(head - model.FrontHub());
    // The outer object holds the tilt and the inner one starts unrotated, so steering is a plain
    // turn about the inner one's z.
    specific.Helm = specific.Object().AddChild("SteeringHead", head, upTheFork).AddChild("Helm");
    specific.HelmAngle = HelmAngle;
    // Undoes the offset and tilt of the steering head. While the helm is straight, a point p under
    // the fork ends up at head + (p - head) = p, so the hub, the grips and the fork's mesh can all
    // be given in the motorcycle's coordinates.
    SceneObject& fork = specific.Helm->AddChild("Fork", Inverse(upTheFork) * -head, Inverse(upTheFork));
    specific.FrontWheelPoint = fork.AddChild("FrontWheelPoint", model.FrontHub());
    return fork;
}

void AddHands(MotorcycleSpecific& specific, SceneObject& fork, const MotorcycleModel& model) {
    Hands& hands = specific.Object().Add<Hands>();
    specific.HandsController = hands;
    hands.SteeringWheel = specific.Helm;
    hands.MaxSteeringAngle = HelmAngle;
    // The shared grip position is the right hand's; negating x gives the left one.
    hands.leftIkPoint = fork.AddChild("LeftGrip", Clips::HandlebarGrip * Vec3(-1, 1, 1));
    hands.rightIkPoint = fork.AddChild("RightGrip", Clips::HandlebarGrip);

    using enum HumanBone;
    for (const HumanBone bone : {Spine, Chest, LeftUpperArm, LeftLowerArm, RightUpperArm, RightLowerArm}) {
        hands.Bones.push_back({Skeleton::Name(bone)});
    }
    // A spare skeleton, posed once for each steering state, from which the hands controller
    // records the bones listed above.
    SceneObject& sample = specific.Object().AddChild("SteeringSample");
    const Skeleton::Bones bones = Skeleton::Add(sample);
    const Vec3 head = MotorcycleModel::SteeringHead;
    // Poses the sample for one steering angle and stores the result in the chosen field of the
    // bone handlers. The bones must already be in the list by then.
    const auto record = [&](Quat Hands::BoneHandler::*state, float angle) {
        // Turns a grip about the line from the front hub through the steering head: the head is
        // subtracted, the rest rotated, and the head added back. This is the axis the helm itself
        // turns about.
        const auto turned = [&](Vec3 grip) { return head + AngleAxis(angle, head - model.FrontHub()) * (grip - head); };
        // The torso follows by a third of the steering, about 7.3 degrees at full lock, while the
        // hands stay on the turned grips.
        Clips::Riding()
            .Nudged({}, {0, angle / 3, 0})
            .LeftHand(turned(hands.leftIkPoint->LocalPosition()), Clips::RidingElbow)
            .RightHand(turned(hands.rightIkPoint->LocalPosition()), Clips::RidingElbow)
            .ApplyTo(bones);
        hands.Record(state, sample);
    };
    // The straight pose has to come last, because the grips below copy their rotations from the
    // hands as the sample is left.
    record(&Hands::BoneHandler::TurnLeftState, -HelmAngle);
    record(&Hands::BoneHandler::TurnRightState, HelmAngle);
    record(&Hands::BoneHandler::MiddleState, 0);
    hands.leftIkPoint->SetRotation(bones[LeftHand]->Rotation());
    hands.rightIkPoint->SetRotation(bones[RightHand]->Rotation());
}

void BuildConfiguration(SceneObject& object, const MotorcycleModel& model) {
    const MotorcycleMeshes& meshes = Meshes(model);
    MotorcycleSpecific& specific = object.Add<MotorcycleSpecific>();
    specific.Name = model.Name;
    specific.MaxLength = HullOf(model).Size().z;
    specific.MaxWidth = 0.8f;
    specific.MaxHeight = 1.7f;
    specific.ArrowPosOffset = {0, 2.5f, 0};
    specific.HasRadio = false;
    specific.GetOutAnimationTime = Clips::MountSeconds;
    specific.MaxLeanAngle = model.MaxLean;
    specific.PullForce /= 3;  // for a third of a car's weight
    AddSeat(specific, {}, Clips::Riding());
    AddEngineSounds(specific, Sfx::MotorbikeEngine, model.Pitch);
    AddLights(specific, meshes.BrakeLight, model.FrontAxle);

    SceneObject& fork = AddHelm(specific, model);
    AddHands(specific, fork, model);
    // Throws if a model has no colours, so each row of the table needs at least one.
    const Color color = model.Colors.at(0);
    specific.BodyRenderers = {AddPainted(object.AddChild("Frame"), meshes.Frame, color),
                              AddPainted(fork, meshes.Fork, color)};
}

// Nothing here depends on the model; top speed and extra acceleration are set on the drivable
// component instead.
Template Controller() {
    return {"RidingController", [](SceneObject& object) {
                MotorcycleController& controller = object.Add<MotorcycleController>();
                controller.VehicleType = VehicleType::Motorbike;
                controller.EngineTorque = 1000;
                controller.SteerAngle = 18;  // a tap of a key at town speeds turns it about as far as a car
                controller.ScratchParticles = Scratches();
                controller.standartFrictionMaterial = Coachwork;
                AddEngineSources(controller);
            }};
}

void BuildMotorcycle(SceneObject& object, const MotorcycleModel& model) {
    const std::string name = EnumName(model.Name);
    object.SetLayer(Layer::BigDynamic);
    Body& body = object.Add<Body>(MotorcycleController::BikeMass);
    body.Drag = 0.05f;
    body.AngularDrag = 1;

    DrivableMotorcycle& motorcycle = object.Add<DrivableMotorcycle>();
    motorcycle.VehicleControllerPrefab = Controller();
    // Captures the model by reference, as the wreck's template does, and runs only when the
    // configuration is instantiated.
    motorcycle.VehicleSpecificPrefab =
        Template(name + "Configuration", [&model](SceneObject& copy) { BuildConfiguration(copy, model); });
    motorcycle.SoundsPrefab = SoundSet();
    motorcycle.MaxSpeed = model.MaxSpeed;
    motorcycle.Acceleration = model.Acceleration;
    motorcycle.DamagePerSpeed = 3;

    const Template wreck(name + "Wreck", [&model](SceneObject& copy) {
        BuildWreck(copy, Meshes(model).Wreck, HullOf(model), Meshes(model).Wheel, {model.FrontHub(), model.RearHub()});
    });
    AddStatus(object, HullOf(model), model.Health, {0, 0.6f, 0.2f}, wreck);
    AddSimpleModel(motorcycle, Meshes(model).Whole, model.Colors);
    AddTwoWheels(motorcycle, model.FrontHub(), model.RearHub(), Meshes(model).Wheel);
    AddWaterSensor(motorcycle);
    AddPoints(motorcycle, {0, 0.45f, 0}, {}, -Clips::SaddleFromLeft);
    motorcycle.BikeTrigger = AddBikeTrigger(object);
}

}  // namespace

// The table is static, so references to its rows stay valid for the templates that capture them.
// Axle is the z of the front hub; the rear one is the same for all models.
std::span<const MotorcycleModel> MotorcycleModels() {
    using enum VehicleList;
    using enum MotorcycleModel::Body;
    using namespace Palette;
    // clang-format off
    static const std::vector<MotorcycleModel> models{
        //                       wheel  tyre   axle   km/h accel lean health pitch
        {MotoCrosser,   Dirt,    0.36f, 0.13f, 0.78f, 115, 8,    30,  300,   0.3f,  {LightLeaf}},
        {ShadowFighter, Sport,   0.32f, 0.18f, 0.74f, 170, 16,   38,  300,   0.4f,  {Red}},
        {Skull,         Chopper, 0.33f, 0.2f,  1.05f, 130, 7,    24,  400,   0,     {Violet}},
        {NimbusOver9K,  Scooter, 0.27f, 0.14f, 0.74f, 90,  0,    24,  250,   0.5f,  {Cyan}},
    };
    // clang-format on
    return models;
}

Template MotorcycleTemplate(const MotorcycleModel& model) {
    return {"Motorcycle" + EnumName(model.Name), [&model](SceneObject& object) { BuildMotorcycle(object, model); }};
}

}  // namespace game::content
