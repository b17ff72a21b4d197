/*
 * Checks what the physics queries around a character report: obstacles by height, walls to climb,
 * and water. Each test builds its surroundings from box colliders, puts the sensor or search in
 * place and reads the answer. Some answers depend on earlier checks or on elapsed time, so the
 * number of calls and the waits are part of what is tested.
 */
#include "engine/physics/Physics.h"
#include "player/damage/HitEntity.h"
#include "player/sensors/CharacterWaterSensor.h"
#include "player/sensors/ClimbingSensors.h"
#include "player/sensors/ObstacleHelper.h"
#include "support/EngineTest.h"

namespace game {
namespace {

using SensorTest = testing::EngineTest;

SceneObject& Block(Vec3 centre, Vec3 size) {
    SceneObject& block = SceneObject::Create("Block", centre);
    block.Add<BoxCollider>(size);
    return block;
}

TEST_F(SensorTest, ObstaclesAreClassedByHeightAndNeedHeadroom) {
    using enum ObstacleType;
    const auto find = [] { return ObstacleHelper::FindObstacle({}, Axis::Forward, 3, 3, AllLayers).Type; };
    // The heights lie close to the borders between the classes: 0.99 is still low and 1.2 already
    // medium, while 3.2 is too high to be an obstacle that can be taken.
    for (const auto& [height, type] :
         {std::pair{0.99f, ObstacleLow}, {1.2f, ObstacleMedium}, {2, ObstacleHigh}, {3.2f, None}, {9, None}}) {
        // Centred at half its height, the wall stands on the ground at 0.
        SceneObject& wall = Block({0, height / 2, 2}, {2, height, 1});
        EXPECT_EQ(find(), type) << height;
        // A wall left on would be found again by the next case.
        wall.SetOn(false);
    }
    // The slab's underside is at 2.8, which leaves 1.8 above a point at height 1, too little to
    // stand there.
    Block({0, 2.9f, 2}, {2, 0.2f, 2});
    EXPECT_EQ(ObstacleHelper::GetType({}, {0, 1, 2}), None);
}

TEST_F(SensorTest, ALostWallCountsForTenMoreChecks) {
    SceneObject& climber = SceneObject::Create("Climber");
    ClimbingSensors& sensors = climber.Add<ClimbingSensors>();
    sensors.playerTransform = climber;
    sensors.TopPoint = climber.AddChild("Top", {0, 1.7f, 0});
    sensors.BottomPoint = climber.AddChild("Bottom", {0, 0.5f, 0});
    sensors.HookLayerMask = AllLayers;
    Block({0, 0, 1}, {2, 4, 1});
    EXPECT_TRUE(sensors.CheckWall().hasWall);

    // The wall ends at height 2. One unit up, the top point is at 2.7 and misses it, while the
    // bottom point at 1.5 still meets it; hence the climb to the top. The loss itself is reported
    // only by the eleventh check.
    climber.Translate(Axis::Up);
    for (int check = 1; check <= 11; ++check) {
        const auto reading = sensors.CheckWall();
        EXPECT_EQ(reading.hasWall, check <= 10);
        EXPECT_TRUE(reading.shouldClimbToTop);
    }
}

TEST_F(SensorTest, TheDeveloperSeesWhereTheSearchesLooked) {
    const auto shown = [](std::string_view name) {
        return SceneObject::FindWhere([name](const SceneObject& o) { return o.Name == name; }).size();
    };
    const auto search = [] { ObstacleHelper::FindObstacle({}, Axis::Forward, 3, 3, AllLayers); };
    Block({0, 0.5f, 2}, {2, 1, 1});
    search();
    EXPECT_EQ(shown("DebugRay"), 0u);

    // The developer option is read when the engine is made, so the engine is built again, and with
    // it the block.
    run.reset();
    EngineOptions options = DefaultOptions();
    options.Developer = true;
    run.emplace(options);
    Block({0, 0.5f, 2}, {2, 1, 1});
    search();
    EXPECT_EQ(shown("DebugRay"), 2u);  // ahead, and down onto the top
    // The rays are temporary and must be gone after about a second.
    Wait(1.1f);
    EXPECT_EQ(shown("DebugRay"), 0u);

    SceneObject& climber = SceneObject::Create("Climber");
    ClimbingSensors& sensors = climber.Add<ClimbingSensors>();
    sensors.TopPoint = climber.AddChild("Top", {0, 1.7f, 0});
    sensors.BottomPoint = climber.AddChild("Bottom", {0, 0.5f, 0});
    sensors.DrawDebug = true;
    Frames(1);
    EXPECT_EQ(shown("Sphere"), 2u);
}

class Swimmer : public HitEntity {
public:
    int Gulps = 0;
    void Drowning(float, float) override { ++Gulps; }
};

TEST_F(SensorTest, ACharacterDrownsOnlyOutOfHisDepthAndIsDryWhenMovedAshoreWhileOff) {
    // The box reaches from -10 to 0, which puts the surface at height 0.
    SceneObject::Create("Sea").SetLayer(Layer::Water).Add<BoxCollider>(Vec3(10), Vec3(0, -5, 0)).SetTrigger();
    SceneObject& person = SceneObject::Create("Person", {0, -1.5f, 0});
    person.Add<SphereCollider>().SetTrigger();
    Swimmer& swimmer = person.Add<Swimmer>();
    CharacterWaterSensor& sensor = person.Add<CharacterWaterSensor>();
    sensor.Init(swimmer);
    Wait(1);
    EXPECT_TRUE(sensor.InWater());
    EXPECT_EQ(swimmer.Gulps, 0);

    // At a depth of 1.5 he could still stand; at 1.7 he is out of his depth and a second brings
    // four gulps.
    person.Translate({0, -0.2f, 0});
    Wait(1);
    EXPECT_EQ(swimmer.Gulps, 4);

    // He leaves the water while switched off, so the sensor cannot rely on having been told of the
    // exit and must find itself dry once it is on again.
    person.SetOn(false);
    person.SetPosition({0, 5, 0});
    person.SetOn(true);
    Steps(2);
    EXPECT_FALSE(sensor.InWater());
}

}  // namespace
}  // namespace game
