// The brains that people borrow, and the weapons that come with the fighting one.

#include "content/people/Cast.h"
#include "content/sounds/SoundObjects.h"
#include "content/weapons/Explosions.h"
#include "content/weapons/Weapons.h"
#include "core/util/EnumNames.h"
#include "engine/navigation/NavAgent.h"
#include "npc/combat/FighterSensors.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/controllers/PedestrianHumanoidController.h"

namespace game::content {
namespace {

// Makes the templates for the controllers that run a person and for the weapons a fighter holds.
// Each public function captures its arguments by value and returns a name spelled from them, with
// a function that later fits out the object it is given. Walkers and riders share `SetUpWalker`,
// while `BuildFighter` adds sight, aim and obstacle triggers round the fighter and sizes them by
// bearing, since it is told nothing else about the person.
constexpr float SightRadius = 13;

void SetUpWalker(SimpleHumanoidController& walker, Bearing bearing) {
    walker.AnimatorWithController = QuietAnimator(bearing);
    walker.RotateSpeed = 1.5f;
    // A trigger of radius 0.2 centred 0.8 in front, so it covers the stretch from 0.6 to 1.0
    // ahead.
    SceneObject& ahead = walker.Object().AddChild("Ahead", {0, 1, 0.8f}).SetLayer(Layer::TrafficSensor);
    ahead.Add<SphereCollider>(0.2f).SetTrigger();
    walker.ObstacleSensor = ahead.Add<DummyNPCSensor>();
}

void BuildRider(SceneObject& object, HumanoidBehaiviour ride) {
    auto& rider = object.Add<PedestrianHumanoidController>();
    SetUpWalker(rider, Bearing::Plain);
    rider.behaiviour = ride;
    rider.speed = ride == HumanoidBehaiviour::SmallBicycle ? 3.2f : 2.6f;
    // Has to follow `SetUpWalker`, which would put the turning speed back to 1.5.
    rider.RotateSpeed = 2.5f;
    rider.dummyPropObject = LooseRide(ride);
    rider.behvObject = object.AddChild("Ride");
    AddMesh(*rider.behvObject, RideMesh(ride));

    const Quat gripping = Inverse(Skeleton::GripRotation());
    rider.rightHand = rider.behvObject->AddChild("RightHand", HandleOf(ride), gripping);
    // The left hand is the right one mirrored across the ride's middle: a handle at x 0.3 gives
    // -0.3, with the other two coordinates unchanged.
    rider.leftHand = rider.behvObject->AddChild("LeftHand", HandleOf(ride) * Vec3(-1, 1, 1), gripping);
}

void AddFeeler(SmartHumanoidController& fighter, HumanoidSensorType type, Vec3 position) {
    SceneObject& feeler = fighter.Object().AddChild(EnumName(type), position).SetLayer(Layer::ObstacleSensor);
    feeler.Add<SphereCollider>(0.22f).SetTrigger();
    auto& trigger = feeler.Add<SmartHumanoidCollisionTrigger>();
    trigger.SensorType = type;
    trigger.HumanoidController = fighter;
}

void BuildFighter(SceneObject& object, Bearing bearing) {
    // Only the robot's row has this bearing, so it stands for the robot here, and the scale of 2.4
    // is read from that row. Another role given this bearing would get a brain of the robot's
    // size.
    const bool isGiant = bearing == Bearing::Lumbering;
    const float scale = isGiant ? RowOf(Role::Robot).Scale : 1;

    auto& fighter = object.Add<SmartHumanoidController>();
    fighter.AnimatorWithController = FighterAnimator(bearing);
    // Not multiplied by `scale`, which would make it 7.68 for the giant. As it is, a person stops
    // at 1.2 m and the giant at 1.8 m.
    fighter.MeleeAttackDistance = isGiant ? 3.8f : 3.2f;  // he stops 2 m short of this
    fighter.MeleeWeaponDistance *= scale;
    fighter.VehiclesAsTargets = isGiant;
    fighter.agent = object.Add<NavAgent>();

    auto& driver = object.Add<SmartHumanoidAnimationController>();
    driver.GroundLayerMask = Footing;
    driver.StationaryTurnSpeed = 360;
    if (isGiant) driver.SmashPrefab = ExplosionTemplate(Blast::Smash);
    fighter.AnimationController = driver;

    fighter.WeaponController = object.Add<SmartHumanoidWeaponController>();
    fighter.WeaponController->WeaponAudio = AddGameSound(object, 0.7f);

    SceneObject& sight = object.AddChild("Sight").SetLayer(Layer::TrafficSensor);
    // 13 m for a person, 31.2 m for the giant.
    sight.Add<SphereCollider>(SightRadius * scale).SetTrigger();
    sight.Add<NPCSensor>().SmartNpcController = fighter;

    SceneObject& halo = object.AddChild("AutoAim", Vec3(0, 1.1f, 0) * scale).SetLayer(Layer::AimHalo);
    fighter.AutoAimTrigger = halo.Add<SphereCollider>(scale).SetTrigger();

    // The positions grow with the giant, putting his front feeler 2.04 ahead instead of 0.85, but
    // the radius in `AddFeeler` stays 0.22.
    AddFeeler(fighter, HumanoidSensorType::Front, Vec3(0, 0.7f, 0.85f) * scale);
    AddFeeler(fighter, HumanoidSensorType::Right, Vec3(0.6f, 0.7f, 0.4f) * scale);
    AddFeeler(fighter, HumanoidSensorType::Left, Vec3(-0.6f, 0.7f, 0.4f) * scale);
}

}  // namespace

Template QuietController(Bearing bearing, NPCControllerType type) {
    return {EnumName(type) + "Brain" + EnumName(bearing), [=](SceneObject& object) {
                if (type == NPCControllerType::Pedestrian) {
                    SetUpWalker(object.Add<PedestrianHumanoidController>(), bearing);
                } else {
                    // Every type but `Pedestrian` ends up here, `Smart` included.
                    SetUpWalker(object.Add<SimpleHumanoidController>(), bearing);
                }
            }};
}

Template RiderController(HumanoidBehaiviour ride) {
    return {RideName(ride) + "Brain", [ride](SceneObject& object) { BuildRider(object, ride); }};
}

Template FighterController(Bearing bearing) {
    return {"SmartBrain" + EnumName(bearing), [bearing](SceneObject& object) { BuildFighter(object, bearing); }};
}

Template WeaponCase(WeaponNameList melee, WeaponNameList gun, bool shootsFromEyes) {
    return {"WeaponCase" + EnumName(melee) + EnumName(gun) + (shootsFromEyes ? "Eyes" : ""), [=](SceneObject& object) {
                auto& weapons = object.Add<WeaponForSmartHumanoidNPC>();
                SceneObject& right = *(weapons.RightHandWeaponPlaceholder = object.AddChild("RightHand"));
                weapons.LeftHandWeaponPlaceholder = object.AddChild("LeftHand");
                AddNpcWeapon(right, melee, weapons.LeftHandWeaponPlaceholder);
                // Without a gun the case ends with the melee weapon, and `shootsFromEyes` then
                // changes only the name.
                if (gun == WeaponNameList::None) return;
                shootsFromEyes ? AddHeatVision(right, gun) : AddNpcWeapon(right, gun);
            }};
}

}  // namespace game::content
