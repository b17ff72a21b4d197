/*
 * Holds the measurements of two walking vehicles and assembles either as a drivable object.
 * MechTemplate picks the model, and BuildMech adds the body, the controller and gun templates, the
 * damage status with its colliders, the bones and the animator. Meshes, clips and bones all read
 * the same model, so a changed leg length reaches each of them. The builders hold the model by
 * reference, which works because both models are constants at file scope.
 */
#include <fmt/format.h>

#include "content/effects/Effects.h"
#include "content/sounds/SoundObjects.h"
#include "content/vehicles/MechModel.h"
#include "content/vehicles/SpecialVehicles.h"
#include "content/vehicles/VehicleParts.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Body.h"
#include "vehicles/controllers/MechController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/guns/VehicleGunController.h"
#include "vehicles/kinds/DrivableMech.h"

namespace game::content {
namespace {

using namespace VehicleParts;

constexpr float Clearance = 0.5f;  // of the hull; it stands on balls of this radius, which ride over kerbs

// Speed and CycleSeconds together set the length of a step, which the legs must be able to reach.
// At full speed a foot lands 1.8 m ahead, about 2.8 m from the hip, within the 2.97 m that PoseLeg
// allows for bones of 1.45 and 1.55.
const MechModel BigfootModel{
    .Name = VehicleList::Bigfoot,
    .Livery = Palette::Yellow,
    .Hull = {{-1.2f, Clearance, -1.1f}, {1.2f, 4.2f, 1.1f}},
    .Health = 4000,
    .CameraSet = "BigFoot",
    .TrunkHeight = 2.7f,
    .Crouch = 1.1f,
    .Legs = {{{0.85f, 0, 0}, {0.9f, 0.4f, 0}, 0}},
    .ThighLength = 1.45f,
    .ShinLength = 1.55f,
    .KneesPoint = Axis::Back,
    .Speed = 8,
    .BackSpeed = 2.5f,
    .TurnRate = 75,
    .CycleSeconds = 0.9f,
    .StepHeight = 0.7f,
    .Neck = {0, 1, 0.1f},
    .BeamMuzzle = {1.45f, -0.1f, 1.9f},
    .PodMuzzle = {0.55f, 1.05f, 0.1f},
};

// With the left legs half a cycle behind, the phases 0, 0.5 and 0 make two sets of three: front
// right, middle left and rear right step together, then the other three. One set is always planted
// while the other swings.
const MechModel SpiderModel{
    .Name = VehicleList::Spider,
    .Livery = Palette::Violet,
    .Hull = {{-1.5f, Clearance, -2}, {1.5f, 2.7f, 1.7f}},
    .Health = 3000,
    .CameraSet = "MechSpider",
    .TrunkHeight = 1.55f,
    .Crouch = 0.8f,
    .Legs = {{{0.75f, 0, 0.85f}, {2.1f, 0.2f, 2.1f}, 0},
             {{0.8f, 0, 0}, {2.7f, 0.2f, 0}, 0.5f},
             {{0.75f, 0, -0.85f}, {2.2f, 0.2f, -2.1f}, 0}},
    .ThighLength = 1.4f,
    .ShinLength = 2.1f,
    .KneesPoint = Axis::Up,
    .Speed = 10,
    .BackSpeed = 6,
    .TurnRate = 95,
    .CycleSeconds = 0.48f,
    .StepHeight = 0.55f,
    .Neck = {0, 0.85f, 0.2f},
    .BeamMuzzle = {0.95f, 0.05f, 1.4f},
    .PodMuzzle = {0, 0.7f, 0.4f},
};

/// Raises dust under the foot that the animator names.
class StepDust : public Component {
    // Each event name must be that of a bone with dust below it. The clips raise "Foot0" and
    // "Foot1", the two that AddBones fits with it.
    void OnAnimationEvent(std::string_view foot) override { Object().FindChild(foot)->FindBelow<Particles>()->Play(); }
};

const MechMeshes& Meshes(const MechModel& model) {
    return MeshesOf(model, MakeMechMeshes);
}

// Adds the controller that suits the legs and sets what only that kind has; BuildController fills
// in the shared settings through the returned base reference.
MechController& AddGait(SceneObject& object, const MechModel& model) {
    if (model.IsSpider()) {
        auto& spider = object.Add<MechSpiderController>();
        spider.GroundMask = Layer::Scenery;
        spider.maxMovePitch = 2;
        return spider;
    }
    auto& bigfoot = object.Add<MechBigfootController>();
    bigfoot.toSideRotation = bigfoot.toBackRotation = Clip(Sfx::MechStep);
    return bigfoot;
}

void BuildController(SceneObject& object, const MechModel& model) {
    MechController& controller = AddGait(object, model);
    controller.CameraModeType = Modes::Type::ThirdPerson;
    controller.ConfigName = model.CameraSet;
    controller.FootStepsClip = Clip(Sfx::MechStep);
    controller.IdleClip = Clip(Sfx::MechHum);
    controller.StadUp = controller.SitDown = Clip(Sfx::Transform);
    controller.EngineAudioSource = AddGameSound(object, 0.7f);
}

void BuildGuns(SceneObject& object, const MechModel& model) {
    auto& guns = object.Add<MechGunController>();
    guns.RangedWeaponPrefab = VehicleGunTemplate(VehicleGun::Beam);
    guns.LauncherPrefab = VehicleGunTemplate(VehicleGun::HomingPod);
    guns.audioSource = AddGameSound(object, 0.8f);
    // The angle below is set for both models, but only Bigfoot has its directions limited; it is
    // also the one whose animator has turns on the spot.
    guns.LimitedShotDirections = !model.IsSpider();
    guns.PermittedAngleForShooting = 70;
}

// Creates the objects that the clips move, so their names must match those in the poses. Leg bones
// hang from the mech and not from the trunk, because PoseLeg works out their places in the mech's
// own space. The head is not keyed: it rides on the trunk and is left free as the rotated part.
void AddBones(DrivableMech& mech, const MechModel& model) {
    const MechMeshes& meshes = Meshes(model);
    SceneObject& object = mech.Object();
    SceneObject& trunk = object.AddChild("Trunk");
    SceneObject& head = trunk.AddChild("Head", model.Neck);
    AddPainted(trunk, meshes.Trunk, model.Livery);
    AddPainted(head, meshes.Head, model.Livery);
    mech.rotatedPart = head;
    // The model gives the right muzzle, so point 1 is its mirror image on the left.
    mech.LasergunPoint1 = head.AddChild("LasergunPoint1", model.BeamMuzzle * Vec3(-1, 1, 1));
    mech.LasergunPoint2 = head.AddChild("LasergunPoint2", model.BeamMuzzle);
    mech.LauncherPoint1 = head.AddChild("LauncherPoint1", model.PodMuzzle);

    for (int leg = 0; leg < model.LegCount(); ++leg) {
        AddPainted(object.AddChild(fmt::format("Thigh{}", leg)), meshes.Thigh, model.Livery);
        AddPainted(object.AddChild(fmt::format("Shin{}", leg)), meshes.Shin, model.Livery);
        SceneObject& foot = object.AddChild(fmt::format("Foot{}", leg));
        AddPainted(foot, meshes.Foot, model.Livery);
        if (leg < 2) Effects::Dust(foot);
    }
    // Every bone must exist by now, as each entry is looked up by name. The animator starts
    // disabled, and without this step the bones would lie unposed until it runs.
    const Pose parked = ParkedPose(model);
    for (const auto& [name, kind, value] : parked.Entries()) {
        SceneObject& bone = *object.FindChild(name);
        if (kind == Pose::Channel::Position) bone.SetLocalPosition(Vec3(value));
        // The pose stores x, y, z, w, while the rotation is built with w first.
        if (kind == Pose::Channel::Rotation) bone.SetLocalRotation({value.w, value.x, value.y, value.z});
    }
}

void AddAnimator(DrivableMech& mech, const MechModel& model) {
    SceneObject& object = mech.Object();
    Animator& animator = object.Add<Animator>(MeshesOf(model, MechAnimator));
    animator.Clock = AnimatorClock::PhysicsStep;
    animator.SetEnabled(false);
    mech.AnimationController = object.Add<MechAnimationController>();
    mech.AnimationController->isSpider = model.IsSpider();
    mech.AnimationController->groundLayerMask = Layer::Scenery;
    object.Add<StepDust>();
}

void BuildMech(SceneObject& object, const MechModel& model) {
    const std::string name = EnumName(model.Name);
    const Vec3 seat = Axis::Up * model.TrunkHeight;
    object.SetLayer(Layer::BigDynamic).Add<Body>(7000).AngularDrag = 2;
    DrivableMech& mech = object.Add<DrivableMech>();
    mech.VehicleControllerPrefab = {name + "Controller", [&model](SceneObject& copy) { BuildController(copy, model); }};
    mech.GunController = {name + "Guns", [&model](SceneObject& copy) { BuildGuns(copy, model); }};
    // The seat is copied into the builder because it is a local, while the model outlives this
    // call. The height passed is the top of the hull above the ground, not the hull's own: 4.2 for
    // Bigfoot, not 3.7.
    mech.VehicleSpecificPrefab = Template(name + "Configuration", [&model, seat](SceneObject& copy) {
        AddSpecific<VehicleSpecific>(copy, model.Name, WithY(model.Hull.Size(), model.Hull.Max.y), seat);
    });
    // From m/s to km/h: 8 becomes 28.8.
    mech.MaxSpeed = model.Speed * 3.6f;
    mech.DamagePerSpeed = 30;
    mech.SpeedForImpact = 5;
    mech.DamagingFromCollision = false;
    mech.MaxAcceptableWaterHigh = model.TrunkHeight;

    // The wreck is the head alone, so the offset set below is the head's standing place: 2.7 + 1 =
    // 3.7 m up for Bigfoot.
    const Template wreck(name + "Wreck", [&model](SceneObject& copy) {
        BuildWreck(copy, Meshes(model).Head, Meshes(model).Head->LocalBounds(), {}, {});
    });
    VehicleStatus& status = AddStatus(object, model.Hull, model.Health, seat + model.Neck, wreck);
    status.IsArmored = true;
    status.DestroyOffset = seat + model.Neck;
    // One ball in each lower corner, drawn in by its radius to stay flush with the sides.
    // Bigfoot's centres are at x = ±0.7 and z = ±0.6, and a height equal to the radius makes them
    // touch the ground.
    for (const float x : {model.Hull.Min.x + Clearance, model.Hull.Max.x - Clearance}) {
        for (const float z : {model.Hull.Min.z + Clearance, model.Hull.Max.z - Clearance}) {
            status.Object().Add<SphereCollider>(Clearance, Vec3(x, Clearance, z)).Material = Coachwork;
        }
    }
    AddBones(mech, model);
    AddAnimator(mech, model);
    AddWaterSensor(mech);
    AddPoints(mech, {0, 0.6f, 0}, seat, {model.Hull.Min.x - 1, 0, 0});
    mech.ExitUpMinDistance = model.Hull.Max.y + 0.2f;
}

}  // namespace

// Any name other than Spider gets the Bigfoot model. The reference is to a constant of this file,
// so the builder may keep it after the call returns.
Template MechTemplate(VehicleList name) {
    const MechModel& model = name == VehicleList::Spider ? SpiderModel : BigfootModel;
    return {"Mech" + EnumName(name), [&model](SceneObject& object) { BuildMech(object, model); }};
}

}  // namespace game::content
