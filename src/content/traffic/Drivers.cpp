/*
 * Builds those who drive when the player does not: seated drivers, the sensor and engine sound of
 * ordinary traffic, and the autopilot of the police. A driver's template joins a seated figure to
 * the person who can leave the car, both made from the same role and look. BuildAutopilot gives an
 * Autopilot its sensors, path agent and default stand-off. The police version also hooks ManTheGun
 * to the autopilot's start, because only then can the vehicle be searched for a gun.
 */
#include "content/figures/animators/Animators.h"
#include "content/sounds/SoundObjects.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/Vehicles.h"
#include "engine/navigation/NavAgent.h"
#include "engine/physics/Collider.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/ai/AutoPilotGunController.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/drivers/DummyDriver.h"
#include "world/traffic/TrafficDriver.h"

namespace game::content {
namespace {

// Metres from the hero at which a pursuer stops. A tank must come within the range of its gun.
constexpr float CarStandOff = 25, TankStandOff = 12;

constexpr float DriverDrawDistance = 60;
/// Far narrower than a car: two that meet in a crossing must not both see the other, or they would wait for ever.
constexpr Vec3 LookAheadBox{0.4f, 1.2f, 2};
constexpr float BerthRadius = 1.15f;
constexpr float BlockingSensorWidth = 0.5f;

AudioSource& AddEngine(SceneObject& object) {
    AudioSource& engine = AddGameSound(object, 0.45f, 45);
    engine.Loop = true;
    return engine;
}

void ManTheGun(Autopilot& autopilot) {
    const auto gunner = autopilot.Vehicle()->Object().Find<AutoPilotGunController>();
    // Set at every start, with or without a gun, so that no distance is left over from an earlier
    // vehicle.
    autopilot.MaxDistanceToDrop = gunner ? TankStandOff : CarStandOff;
    if (!gunner) return;
    gunner->Setup();
    // Undoes Setup when the autopilot stops, and then takes itself off the list. Otherwise each
    // new start would add one more handler, and DeInit would run several times.
    autopilot.m_DeInit.Add(gunner.Get(), [&autopilot, gunner] {
        gunner->DeInit();
        autopilot.m_DeInit.RemoveAll(gunner.Get());
    });
}

}  // namespace

TemplateOf<DummyDriver> DriverTemplate(Role role, int look, Armament armament) {
    const Template person = PersonTemplate(role, look, armament);
    const Template figure("Seated " + person.Name(), [role, look](SceneObject& model) {
        const std::span<const Look> looks = LooksOf(role);
        // Any look number will do, since it wraps round: with four looks, 6 picks the one at index
        // 2. The role must have at least one.
        AddFigure(model, looks[look % looks.size()]).Renderers.at(0)->DrawDistance = DriverDrawDistance;
    });
    return {"Driver " + person.Name(), [person, figure](SceneObject& object) {
                DummyDriver& driver = object.Add<DummyDriver>();
                driver.DriverModel = figure;
                driver.DriverNPC = person;
                driver.DriverVehStatusPrefab = DriverStatusTemplate();
                driver.getOutAnimationLength = LeaveCarSeconds;
            }};
}

Template TrafficDriverTemplate() {
    return {"TrafficDriver", [](SceneObject& object) {
                object.SetLayer(Layer::DriverSensor).Add<BoxCollider>(LookAheadBox).SetTrigger();
                object.Add<TrafficDriver>().EngineAudioSource = AddEngine(object);
            }};
}

void AddWideBerth(SceneObject& person) {
    SceneObject& berth = person.AddChild("WideBerth").SetLayer(Layer::TrafficPseudoObstacles);
    // A trigger, so that it pushes nobody; it only makes the person look wider to whatever senses
    // this layer.
    berth.Add<SphereCollider>(BerthRadius, Vec3(0, 0.8f, 0)).SetTrigger();
}

void BuildAutopilot(Autopilot& autopilot) {
    SceneObject& object = autopilot.Object();
    AddEngine(object);
    autopilot.MaxDistanceToDrop = CarStandOff;
    autopilot.SteeringLock = 28;  // with more, a car that has stopped across a kerb can hardly move
    autopilot.DropPassengersBlockingLayer = MaskOf({Layer::ComplexStaticObject, Layer::BigDynamic});

    autopilot.Triggers = object.AddChild("Triggers").SetLayer(Layer::ObstacleSensor);
    // One sensor for each type. The cast needs the enum to run from 0 without gaps.
    for (int type = 0; type < CollisionTrigger::SensorCount; ++type) {
        SceneObject& sensor = autopilot.Triggers->AddChild("Sensor");
        sensor.Add<BoxCollider>(Vec3(BlockingSensorWidth)).SetTrigger();
        sensor.Add<CollisionTrigger>().SensorType = static_cast<CollisionTrigger::Sensor>(type);
    }

    NavAgent& agent = object.AddChild("Agent").Add<NavAgent>();
    // A metre of pavement costs as much as ten of road, so a short cut of 10 metres across it is
    // taken only if the way by road is longer than 100.
    agent.Filter.Costs = {50, 1, 10};  // water, road, pavement
    agent.CornerRadius = 4;
    agent.Object().SetOn(false);
}

Template PoliceAutopilotTemplate() {
    return {"Autopilot", [](SceneObject& object) {
                Autopilot& autopilot = object.Add<Autopilot>();
                BuildAutopilot(autopilot);
                autopilot.m_OnInit.Add(&autopilot, [&autopilot] { ManTheGun(autopilot); });
            }};
}

}  // namespace game::content
