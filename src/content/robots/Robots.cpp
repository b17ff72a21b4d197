/*
 * Makes the robots that fold into cars, both the hostile ones and the hero. A hostile one is a
 * pair of templates, HostileCar and HostileRobot, each of which hands its object the template of
 * the other. The hero is built in place by BuildRobotHero: first the body, then its enlargement,
 * then the transformer. Both kinds pass through AddTransformer and BuildRobotCar with the same car
 * name, so the folding model and the car that is driven share one shape.
 */
#include "content/robots/Robots.h"

#include <algorithm>

#include "camera/collision/IgnoreCollision.h"
#include "content/figures/Looks.h"
#include "content/hero/Hero.h"
#include "content/map/MapMarks.h"
#include "content/people/Cast.h"
#include "content/people/People.h"
#include "content/robots/FoldingModel.h"
#include "content/traffic/Traffic.h"
#include "content/vehicles/VehicleParts.h"
#include "content/weapons/Explosions.h"
#include "core/Layers.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/body/Player.h"
#include "player/motor/AnimationController.h"
#include "player/services/PlayerSetuper.h"
#include "vehicles/robots/RobotCars.h"
#include "vehicles/robots/Transformer.h"
#include "weapons/explosions/Explosion.h"

namespace game::content {
namespace {

struct HostileRow {
    VehicleList Car;
    Armament Arms;
};

/// In the order of the robots' looks.
constexpr HostileRow Hostiles[] = {{VehicleList::SteelSnake, Armament::Melee}, {VehicleList::F80Guard, Armament::Gun}};
constexpr MapMarkLook OnTheMap{{}, Theme::Danger, 16, 3};
constexpr VehicleList HerosCar = VehicleList::RateSpacer;

// The name must have an entry in CarModels(), as the result of the search is dereferenced
// directly.
const CarModel& ModelOf(VehicleList name) {
    return *std::ranges::find(CarModels(), name, &CarModel::Name);
}

Look Giant(Look look) {
    look.Build.Height *= RowOf(Role::Robot).Scale;
    return look;
}

/// What tells a folded robot from the car that he passes for: lit eyes, sills and fins.
MeshPtr TellTales(const CarShape& shape, const Look& look) {
    MeshBuilder mesh;
    // All places are derived from the shape, so the marks fit whichever car is chosen. On a car 2
    // m wide `half` is 1: the eyes run from x = 0.1 to 0.85, and the sills are centred at 1.02,
    // just outside the flank.
    const float half = shape.Width / 2;
    mesh.Mirrored([&] {
        const Vec3 fin(half - 0.2f, shape.Belt - 0.08f, shape.Tail() + 0.55f);
        mesh.Paint(look.Under).Gloss(0.5f).Taper(fin, {0.14f, 0.9f}, fin + Vec3(0.16f, 0.6f, -0.5f), {0.03f, 0.25f});
        mesh.Paint(look.Lamps).Glow(look.Lamps);
        mesh.Beam({0.1f, shape.NoseHeight - 0.13f, shape.Nose() + 0.04f},
                  {half - 0.15f, shape.NoseHeight - 0.03f, shape.Nose() + 0.02f}, Vec2(0.09f));
        mesh.Box({half + 0.02f, shape.Floor + 0.03f, shape.DoorBack() + CarShape::DoorLength / 2},
                 {0.06f, 0.07f, CarShape::DoorLength});
        mesh.Box({0.3f, shape.Floor + 0.2f, shape.Tail() - 0.08f}, {0.24f, 0.12f, 0.1f});
    });
    return mesh.Build();
}

void BuildRobotCar(DrivableCar& car, VehicleList name, const Look& look) {
    BuildCar(car, ModelOf(name));
    // The same look.Top paints the panels of the folding model, so the colour holds from one to
    // the other.
    car.BodyMaterials = {VehicleParts::OwnPaint(look.Top)};
    AddMesh(car.Object().AddChild("TellTales"), TellTales(ModelOf(name).Shape, look));
}

// Takes the look at a man's height and enlarges it here for the folding model. A look that has
// already been through Giant would be scaled twice.
Transformer& AddTransformer(SceneObject& robot, SceneObject& model, const Look& look, VehicleList name, Template car) {
    constexpr float Clearance = 0.35f;  // over kerbs
    const CarShape& shape = ModelOf(name).Shape;
    Transformer& transformer = robot.Add<Transformer>();
    transformer.robotModel = model;
    transformer.transformationModel = AddFoldingModel(robot, Giant(look), ModelOf(name));
    transformer.timeToTPose = 0.1f;
    // This is the length of the clip too; both come from UnfoldSeconds, so the timing follows if
    // that changes.
    transformer.timeToTransformation = UnfoldSeconds;
    transformer.carPrefab = std::move(car);
    transformer.SpaceCheckMask = Layer::Scenery | MaskOf({Layer::BigDynamic});

    SceneObject& room = robot.AddChild("RoomForCar").SetLayer(Layer::IgnoreRaycast);
    // The box reaches from Clearance up to the roof. With a roof at 1.35 m it is 1 m high and
    // centred at 0.85, so it spans 0.35 to 1.35. Its length is twice the distance to the nose,
    // which keeps it centred on the robot.
    room.Add<IgnoreCollision>();
    transformer.transformationCollider = room.Add<BoxCollider>(
        Vec3(shape.Width, shape.Roof - Clearance, 2 * shape.Nose()), Vec3(0, (shape.Roof + Clearance) / 2, 0));
    transformer.transformationCollider->SetEnabled(false);
    return transformer;
}

// Declared ahead because the two templates refer to each other. Each makes the other only inside
// its lambda, when an object is built; made outright, they would call each other without end.
Template HostileCar(int index);

Template HostileRobot(int index) {
    return {fmt::format("Robot {} unfolding", index + 1), [index](SceneObject& object) {
                // The index picks the look, the arms and the car alike, so it must be valid both
                // in Hostiles and in the looks of the role.
                const HumanoidNPC& npc = BuildPerson(object, Role::Robot, index, Hostiles[index].Arms);
                AddTransformer(object, *npc.RootModel, LooksOf(Role::Robot)[index], Hostiles[index].Car,
                               HostileCar(index));
                AddMapMark(object, OnTheMap);
            }};
}

Template HostileCar(int index) {
    return {fmt::format("CarRobot {}", index + 1), [index](SceneObject& object) {
                BuildRobotCar(object.Add<DrivableCar>(), Hostiles[index].Car, LooksOf(Role::Robot)[index]);
                object.Add<CarTransformer>().NPCRobotPrefab = HostileRobot(index);
                AddMapMark(object, OnTheMap);
            }};
}

Template HeroCar() {
    // Unlike a hostile car, this one carries no robot template and no map mark.
    return {"CarRobotHero", [](SceneObject& object) {
                BuildRobotCar(object.Add<DrivableCarForTransformer>(), HerosCar, RobotHeroLook());
            }};
}

/// Gives a hero who was built for a man's size the body, the weight and the stride of a giant.
void Enlarge(SceneObject& hero, float scale) {
    // Radius, height and centre grow together so that the feet stay on the ground: a capsule 1.8
    // high and centred at 0.9, scaled by 2.5, is 4.5 high and centred at 2.25, and its lower end
    // is still at 0. The scaling multiplies what it finds, so it may run only once on a hero.
    CapsuleCollider& capsule = *hero.Find<CapsuleCollider>();
    capsule.SetRadius(capsule.Radius() * scale);
    capsule.SetHeight(capsule.Height() * scale);
    capsule.SetCenter(capsule.Center() * scale);
    hero.Find<Body>()->SetMass(1400);
    hero.Find<Player>()->NpcShootVectorOffset *= scale;

    AnimationController& motor = *hero.Find<AnimationController>();
    motor.jumpPower = 12;
    motor.airSpeed = 9;
    motor.advancedSettings.DefaultSpeedMult = 0.62f;
    motor.advancedSettings.UnderWaterSpeedMult = 0.35f;
    motor.advancedSettings.stationaryTurnSpeed = 260;
    motor.advancedSettings.movingTurnSpeed = 320;
    // The motor and the helper each hold switches for climbing and the rope, so both are cleared.
    motor.EnableClimbWalls = motor.useRope = false;
    PlayerSetuperHelper& helper = *hero.Find<PlayerSetuperHelper>();
    helper.Rope = helper.ClimbWalls = false;
    motor.useSuperheroLandings = true;
    motor.SmashPrefab = ExplosionTemplate(Blast::Landing);
    motor.SmashOffset = Axis::Forward * (0.7f * scale);
}

}  // namespace

std::vector<TemplateOf<DrivableVehicle>> RobotCarTemplates() {
    std::vector<TemplateOf<DrivableVehicle>> cars;
    for (int index = 0; index < std::ssize(Hostiles); ++index) cars.push_back(HostileCar(index));
    return cars;
}

Template RobotAutopilotTemplate() {
    return {"RobotAutopilot", [](SceneObject& object) { BuildAutopilot(object.Add<TransformerAutopilot>()); }};
}

const Look& RobotHeroLook() {
    return Looks::Robots().front();
}

void BuildRobotHero(SceneObject& hero) {
    const Look look = Giant(RobotHeroLook());
    // The body has to come first: Enlarge looks up its collider, motor and player, and
    // AddTransformer needs the player's root model.
    BuildHeroBody(hero, look, HeroRagdoll("RobotHeroRagdoll", look));
    Enlarge(hero, look.Build.Height);

    Player& player = *hero.Find<Player>();
    player.IsTransformer = true;
    player.HitEffect = HitEffectType::Sparks;
    // This passes the plain look, not the enlarged one above, because AddTransformer does the
    // enlarging itself.
    AddTransformer(hero, *player.rootModel, RobotHeroLook(), HerosCar, HeroCar()).isPlayer = true;

    PlayerSetuperHelper& helper = *hero.Find<PlayerSetuperHelper>();
    helper.CameraModeType = Modes::Type::ThirdPersonBig;
    helper.CollisionConfigName = "Transformer";
    helper.TransformationControlsPanels = {ControlsType::Car};
}

}  // namespace game::content
