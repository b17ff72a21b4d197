/*
 * Supplies the pieces from which vehicles are put together: paints, wheels, the status with its
 * smoke, seats, lights, sounds and the wreck. Most functions add children to the object they are
 * given and keep references to them in the fields of the vehicle or its configuration. Paints,
 * trim, glass and the headlight beam are made once and shared, and a vehicle takes twins of paint
 * and trim where it has to differ. Order matters: `AddPoints` reads the collider that `AddStatus`
 * makes, and `AddTwoWheels` reads the mass of the rigid body.
 */
#include "content/vehicles/VehicleParts.h"

#include "content/effects/Effects.h"
#include "content/figures/animators/Animators.h"
#include "content/sounds/SoundObjects.h"
#include "content/weapons/Explosions.h"
#include "engine/physics/Body.h"
#include "engine/physics/Wheel.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/controllers/VehicleController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/kinds/DrivableMotorcycle.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game::content::VehicleParts {
namespace {

constexpr float DrawDistance = 130;
/// Metres; further off, a vehicle's shadow is a few pixels beside it, and yet it costs as many triangles as the body.
constexpr float ShadowDistance = 50;
constexpr float WheelDrawDistance = 80;
/// Metres; a wheel's shadow falls under the body's, and it shows only to a camera near enough to see under the car.
constexpr float WheelShadowDistance = 20;
constexpr float WreckMass = 750;  // whatever the model: the blast's push is always the same
constexpr float LooseWheelMass = 20;
constexpr float LooseWheelSpeed = 6;  // m/s

// The state is the index into both arrays, so they must keep the order of the enum. Low and Medium
// use the same smoke effect in two colours, while Critical has an effect of its own.
Template SmokeOf(SmokeState state) {
    static constexpr const char* Names[] = {"", "ThinEngineSmoke", "ThickEngineSmoke", "EngineFire"};
    // Each stage plainer than the last: the flames stand above the windscreen, so that a fire reads from the wheel.
    static constexpr float Scales[] = {0, 0.6f, 1, 1.6f};
    return {Names[static_cast<int>(state)], [state](SceneObject& object) {
                Particles& effect =
                    state == SmokeState::Critical
                        ? Effects::EngineFire(object)
                        : Effects::EngineSmoke(object, state == SmokeState::Low ? Palette::Smoke : Palette::Soot);
                effect.Object().SetLocalScale(Vec3(Scales[static_cast<int>(state)]));
            }};
}

// A flat trapezium, 1.2 m wide at the lamps and 5.6 m wide at 12 m ahead. Its colour fades along
// that length from a quarter opaque to nothing, so the pool of light has no hard far edge.
MeshPtr BeamMesh() {
    const Color lit = Palette::Headlight.WithAlpha(0.25f);
    MeshBuilder mesh;
    mesh.Paint(lit).Fade(lit.WithAlpha(0), {0, 0, 0}, {0, 0, 12});
    return mesh.Floor({{-0.6f, 0}, {-2.8f, 12}, {2.8f, 12}, {0.6f, 0}}, 0).Build();
}

// The seat goes into the stance and not into the child's position. The bones are posed here once,
// and `AddSeat` can then read from them where the hips have come to be.
Ref<SceneObject> AddPosedFigure(SceneObject& parent, std::string name, Vec3 seat, const Stance& stance) {
    SceneObject& model = parent.AddChild(std::move(name));
    stance.Turned({}, seat).ApplyTo(Skeleton::Add(model));
    return model;
}

}  // namespace

// Like the other helpers of this kind it adds no faces: it sets slot, colour and gloss for those
// that are built next, so it has to be called before them.
MeshBuilder& Bodywork(MeshBuilder& mesh) {
    return mesh.Slot(PaintSlot).Paint(Color::White).Gloss(0.4f);
}

MeshBuilder& Trim(MeshBuilder& mesh, Color color, float gloss) {
    return mesh.Slot(TrimSlot).Paint(color).Gloss(gloss);
}

MeshBuilder& Glass(MeshBuilder& mesh) {
    return mesh.Slot(GlassSlot).Paint(Palette::DarkGlass.WithAlpha(0.5f)).Gloss(0.8f);
}

// A lamp is trim with a glow, so it needs neither a slot nor a material of its own.
MeshBuilder& Headlamp(MeshBuilder& mesh) {
    return Trim(mesh, Palette::Headlight, 0.6f).NightGlow(Palette::Headlight);
}

MeshBuilder& TailLamp(MeshBuilder& mesh) {
    return Trim(mesh, Palette::Taillight.Shaded(0.6f), 0.6f).NightGlow(Palette::Taillight.Shaded(0.6f));
}

MaterialPtr Paint(Color color) {
    static std::vector<MaterialPtr> paints;  // shared, so that like cars are drawn in one call
    // The search compares the colours the materials have now. To change the colour of a shared
    // paint would recolour every vehicle that wears it, and later calls for the old colour would
    // no longer find it.
    const auto known = std::ranges::find(paints, color, &Material::Color);
    if (known != paints.end()) return *known;
    MaterialPtr paint = Materials::Lit(color, "Paint#colored");
    paint->FadesOnlyInTheWay = true;
    return paints.emplace_back(std::move(paint));
}

MaterialPtr OwnPaint(Color color) {
    return Materials::Twin(Paint(color));
}

MaterialPtr TrimMaterial() {
    static const MaterialPtr trim = [] {
        MaterialPtr material = Materials::Lit(Color::White, "Trim");
        material->FadesOnlyInTheWay = true;
        return material;
    }();
    return trim;
}

MaterialPtr OwnTrim() {
    return Materials::Twin(TrimMaterial());
}

MeshRenderer& AddPainted(SceneObject& object, MeshPtr mesh, Color color) {
    static const MaterialPtr glass = Materials::Translucent();
    // The materials stand in the order of the slots' enum: paint, trim, glass. Whoever adds or
    // moves a slot has to change this list too.
    return AddMesh(object, std::move(mesh), {Paint(color), TrimMaterial(), glass});
}

void AddSimpleModel(DrivableVehicle& vehicle, MeshPtr mesh, const std::vector<Color>& colors) {
    vehicle.SimpleModel = vehicle.Object().AddChild("SimpleModel");
    // The list of colours must not be empty: the first one dresses the model, and `at` throws if
    // there is none.
    vehicle.BodyRenderers.push_back(AddPainted(*vehicle.SimpleModel, std::move(mesh), colors.at(0)));
    vehicle.BodyRenderers.back()->DrawDistance = DrawDistance;
    vehicle.BodyRenderers.back()->ShadowDistance = ShadowDistance;
    // One entry for each colour, in the order of `colors`, so an index into the one list fits the
    // other.
    for (const Color color : colors) vehicle.BodyMaterials.push_back(OwnPaint(color));
    vehicle.BodyTrim = OwnTrim();
    // `AddPainted` has put the shared trim into this slot; it is replaced here so that a change to
    // this vehicle's trim leaves the others as they are.
    vehicle.BodyRenderers.back()->Materials.at(TrimSlot) = vehicle.BodyTrim;
}

MeshPtr WheelMesh(float radius, float width, Color hub) {
    constexpr int Sides = 12;
    constexpr int Spokes = 5;
    const float half = width / 2;
    const float rim = radius * 0.64f;
    MeshBuilder mesh;
    // The lathe turns its profile about the upright axis, so the tyre is laid over by 90 degrees
    // to roll about x. The `Pop` below undoes that before the hubs are built, which are given in
    // the wheel's own axes.
    mesh.Push().Turn(Vec3(0, 0, 90)).Paint(Palette::Rubber);
    mesh.Lathe({}, {{radius * 0.86f, -half}, {radius, -half * 0.55f}, {radius, half * 0.55f}, {radius * 0.86f, half}},
               Sides);
    mesh.Pop().Mirrored([&] {
        // The disc lies 6 mm outside the tyre's flank and the dark gaps 6 mm outside the disc. In
        // one plane the surfaces would flicker through each other.
        mesh.Paint(hub).Gloss(0.5f).Disc({half + 0.006f, 0, 0}, rim, Axis::Right, Sides);
        mesh.Paint(Palette::Black);
        for (int gap = 0; gap < Spokes; ++gap) {
            const float x = half + 0.012f;
            mesh.Triangle({x, rim * 0.25f, 0}, {x, rim * 0.8f, -rim * 0.28f}, {x, rim * 0.8f, rim * 0.28f});
            // The turns add up: each gap is built 72 degrees further round the axle than the one
            // before.
            mesh.Turn(Vec3(360.f / Spokes, 0, 0));
        }
    });
    return mesh.Build();
}

// The child stands at the vehicle's origin, so the hull and the smoke point can be given in the
// vehicle's own coordinates.
VehicleStatus& AddStatus(SceneObject& vehicle, const Bounds& hull, float health, Vec3 smokePoint, Template wreck) {
    SceneObject& object = vehicle.AddChild("Status");
    object.Add<VehicleSource>();
    VehicleStatus& status = object.Add<VehicleStatus>();
    status.MainCollider = object.Add<BoxCollider>(hull.Size(), hull.Center());
    status.MainCollider->Material = Coachwork;
    // Chained so that the vehicle starts with full health.
    status.Health.Max = status.Health.Current = health;
    status.NpcShootVectorOffset = hull.Center();
    status.SmokePoint = object.AddChild("SmokePoint", smokePoint);
    for (const SmokeState state : {SmokeState::Low, SmokeState::Medium, SmokeState::Critical}) {
        status.CarSmokes.push_back({state, SmokeOf(state)});
    }
    status.DestroyReplace = std::move(wreck);
    status.ReplacementDestroyTime = 12;
    status.Explosion = ExplosionTemplate(Blast::Vehicle);
    return status;
}

void AddWaterSensor(DrivableVehicle& vehicle) {
    SceneObject& sensor = vehicle.Object().AddChild("WaterSensor", {0, 0.5f, 0}).SetLayer(Layer::IgnoreRaycast);
    // The sphere reaches from 0.3 to 0.7 m above the vehicle's origin, so shallower water does not
    // touch it. As a trigger it pushes nothing.
    sensor.Add<SphereCollider>(0.2f).SetTrigger();
    vehicle.WaterSensor = sensor.Add<WaterSensor>();
}

void AddPoints(DrivableVehicle& vehicle, Vec3 centerOfMass, Vec3 seat, Vec3 door) {
    SceneObject& object = vehicle.Object();
    VehiclePointsContainer& points = vehicle.VehiclePoints;
    points.CenterOfMass = object.AddChild("CenterOfMass", centerOfMass);
    points.DriverPosition = object.AddChild("DriverPosition", seat);
    const BoxCollider& hull = *vehicle.GetVehicleSource()->SourceCollider();
    // A hull 4.4 m long with its middle at z = 0.1 has its nose at 0.1 + 2.2 = 2.3.
    const float nose = hull.Center().z + hull.Size().z / 2;  // a pilot's sensors reach forwards from here
    points.TrafficDriverPosition = object.AddChild("TrafficDriverPosition", {0, 0.2f, nose});
    // Every clip of getting in or out runs between the seat and the left door, so one point serves for them all.
    points.JumpOutPosition = object.AddChild("LeftEntry", door);
    // Fills every entry with the left door, so this has to come before the line that replaces the
    // right one.
    points.EnterFromPositions.assign(EntryPoint::Count, points.JumpOutPosition);
    points.EnterFromPositions[EntryPoint::Right] = object.AddChild("RightEntry", {-door.x, door.y, door.z});
    // The left door has a negative x, hence the sign: a door at x = -1.2 gives a distance of 1.2.
    // The same sign puts the right entry on the other side.
    vehicle.ExitLeftMinDistance = vehicle.ExitRightMinDistance = -door.x;
}

Wheel& AddWheel(SceneObject& parent, Vec3 hub, float travel, float load, MeshPtr model) {
    // The strut starts half the travel above the hub, which leaves the spring half pressed in at
    // rest. With a hub at 0.35 and a travel of 0.3 the strut stands at 0.5 and the wheel can move
    // 0.15 either way.
    SceneObject& strut = parent.AddChild("Wheel", hub + Axis::Up * travel / 2.f);
    Wheel& wheel = strut.Add<Wheel>();
    // The ground is at height 0, so the height of the hub is also the radius of the wheel.
    wheel.Radius = hub.y;
    wheel.SuspensionDistance = travel;
    wheel.TuneFor(load);

    // The tyre is a child of the vehicle and not of the strut, and the controller below ties the
    // two together. The same `hub` places both, so `parent` must lie below a `DrivableVehicle` and
    // share its origin.
    SceneObject& tyre = parent.FindAbove<DrivableVehicle>()->Object().AddChild("Tyre", hub);
    MeshRenderer& renderer = AddMesh(tyre, std::move(model));
    renderer.DrawDistance = WheelDrawDistance;
    renderer.ShadowDistance = WheelShadowDistance;
    strut.Add<SimpleWheelController>().WheelModel = tyre;
    return wheel;
}

void AddTwoWheels(DrivableVehicle& vehicle, Vec3 frontHub, Vec3 rearHub, const MeshPtr& model) {
    constexpr float Travel = 0.3f;
    SceneObject& object = vehicle.Object();
    vehicle.Wheels = object.AddChild("Wheels");
    vehicle.VehicleSubstrateColider = object.AddChild("Stand");
    // The box reaches from the ground up to 0.36 m.
    vehicle.VehicleSubstrateColider->Add<BoxCollider>(Vec3(0.5f, 0.36f, 1.5f), Vec3(0, 0.18f, 0));
    for (const Vec3 hub : {frontHub, rearHub}) {
        const bool isFront = hub.z > 0;
        // The hub nearer to the origin carries more. With hubs at z = 0.8 and z = -0.6 the front
        // takes 1 - 0.8 / 1.4 = 0.43 of the mass and the rear 0.57. The shares add up to 1 as long
        // as the hubs lie on either side of the origin.
        const float share = 1 - std::abs(hub.z) / (frontHub.z - rearHub.z);
        Wheel& wheel = AddWheel(*vehicle.Wheels, hub, Travel, vehicle.MainRigidbody()->Mass() * share, model);
        // The rear holds better sideways than the front, so in a hard turn the front gives way
        // first and the tail stays behind.
        wheel.SideGrip = isFront ? 1.9f : 2.8f;
        wheel.ForwardGrip = 2;
        wheel.ForceHeight = 0.85f;
        wheel.Object().Find<SimpleWheelController>()->IsBikeWheel = true;
        if (isFront) object.Add<SteeringWheels>().Wheels = {wheel};
    }
    // Comes last, when the wheels and the stand are both in place.
    vehicle.ChangeSubstrate(true);
}

BikeTrigger& AddBikeTrigger(SceneObject& vehicle) {
    SceneObject& head = vehicle.AddChild("BikeTrigger", {0, 1.45f, -0.05f}).SetLayer(Layer::RiderSensor);
    head.Add<SphereCollider>(0.15f).SetTrigger();
    BikeTrigger& trigger = head.Add<BikeTrigger>();
    // Switches off the component alone; the object and its collider stay on.
    trigger.SetEnabled(false);
    return trigger;
}

void AddSeat(VehicleSpecific& specific, Vec3 seat, const Stance& seated) {
    SceneObject& object = specific.Object();
    specific.Skeleton = AddPosedFigure(object, "Skeleton", seat, seated);
    specific.SkeletonDead =
        AddPosedFigure(object, "SkeletonDead", seat, seated.Nudged({}, {30, 0, 8}).Head({55, 0, 20}));
    // Replaces the seat that `AddSpecific` stored with the place the hips really have in the
    // finished pose, so the skeleton has to be posed first.
    specific.PlayerDriverStatusPosition =
        specific.Skeleton->FindDescendant(Skeleton::Name(HumanBone::Hips))->LocalPosition();
    specific.forceGetOutAnimationLength = PulledFromCarSeconds;
}

void AddEngineSounds(CarSpecific& specific, Sfx engine, float pitchOffset) {
    specific.EngineSounds = {Clip(engine)};
    specific.PitchOffset = pitchOffset;
    specific.BrakeSound = Clip(Sfx::Skid);
}

void AddLights(CarSpecific& specific, MeshPtr brakeLights, float nose) {
    SceneObject& lamps = specific.Object().AddChild("BrakeLights");
    AddMesh(lamps, std::move(brakeLights)).CastsShadows = false;
    lamps.SetOn(false);
    specific.Taillights = {lamps};

    // Mesh and material are made on the first call and shared by every vehicle with lights, so
    // setting `NightOnly` again changes nothing.
    static const MeshPtr beam = BeamMesh();
    static const MaterialPtr light = Materials::Additive();
    light->NightOnly = true;
    // The mesh lies flat at height 0; raised by 0.2 m it does not sink into the road.
    AddMesh(specific.Object().AddChild("HeadlightBeam", {0, 0.2f, nose}), beam, {light});
}

Template SoundSet() {
    return {"VehicleSounds", [](SceneObject& object) {
                VehicleSound& sounds = object.Add<VehicleSound>();
                sounds.EngineSounds = {Clip(Sfx::CarEngine)};
                sounds.GearShiftSound = Clip(Sfx::GearShift);
            }};
}

void AddEngineSources(VehicleController& controller) {
    controller.EngineAudioSource = AddGameSound(controller.Object().AddChild("Engine"), 0.8f);
    controller.EngineAudioSource->Loop = true;
    controller.BrakeAudioSource = AddGameSound(controller.Object().AddChild("Brakes"), 0.6f);
}

Template Scratches() {
    return {"Scratches", [](SceneObject& object) { Effects::AutoPlay(Effects::Sparks(object)); }};
}

void BuildWreck(SceneObject& wreck, MeshPtr shell, const Bounds& hull, MeshPtr wheel, const std::vector<Vec3>& hubs) {
    static const MaterialPtr charred = Materials::Lit(Palette::Soot);
    wreck.SetLayer(Layer::BigDynamic);
    wreck.Add<Body>(WreckMass).MaxAngularSpeed = 4;
    wreck.Add<BoxCollider>(hull.Size(), hull.Center());
    AddMesh(wreck, std::move(shell), {charred});
    Effects::AutoPlay(Effects::Fire(wreck.AddChild("Flames", hull.Center())));

    DestroyedCar& destroyed = wreck.Add<DestroyedCar>();
    // The force that brings a loose wheel to its speed within one physics step: mass times speed,
    // divided by the step. With a step of 0.02 s, for example, it is 20 * 6 / 0.02 = 6000 N.
    // Whoever changes the wheel's mass or the step keeps the same speed.
    destroyed.WheelPushStrength = LooseWheelMass * LooseWheelSpeed / Time::Step;
    // The wheels are sorted by side, so that each can be pushed outwards. A hub at x = 0, as on a
    // two-wheeler, counts as a right one.
    for (const Vec3 hub : hubs) {
        SceneObject& loose = wreck.AddChild("Tyre", hub).SetLayer(Layer::SmallDynamic);
        AddMesh(loose, wheel);
        loose.Add<BoxCollider>(wheel->LocalBounds().Size() * 0.9f);
        (hub.x < 0 ? destroyed.LeftWheels : destroyed.RightWheels).push_back(loose.Add<Body>(LooseWheelMass));
    }
}

}  // namespace game::content::VehicleParts
