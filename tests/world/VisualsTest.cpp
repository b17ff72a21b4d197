/*
 * Runs small visual components on scene objects for a set number of frames or seconds, then checks
 * the state they leave behind. The tests cover billboards, water, fading effects and clouds. They
 * share nothing but the engine fixture, and several depend on the order in which objects are
 * created, configured and switched on.
 */
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "world/sky/CloudSpawner.h"
#include "world/visuals/MaterialAnimators.h"
#include "world/visuals/ParticleComponents.h"
#include "world/visuals/Rotators.h"

namespace game {
namespace {

class VisualsTest : public testing::EngineTest {};

TEST_F(VisualsTest, ABillboardFacesTheCameraInAContainerAndFailsCleanlyWithoutOne) {
    SceneObject& parent = SceneObject::Create("Parent");
    SceneObject& early = parent.AddChild("Early");
    early.Add<Billboard>();
    // No camera exists yet, so adding the billboard raises one exception, and the object must keep
    // its old parent.
    ExpectExceptions(1);
    EXPECT_EQ(early.Parent(), &parent);

    SceneObject& camera = SceneObject::Create("Camera", {}, Euler(20, 70, 0));
    camera.Tag = "MainCamera";
    camera.Add<Camera>();
    SceneObject& sign = parent.AddChild("Sign", {1, 2, 3});
    sign.Add<Billboard>();
    Frames(2);
    EXPECT_EQ(sign.Path(), "Parent/Billboard_Sign/Sign");
    EXPECT_TRUE(testing::Near(sign.Position(), {1, 2, 3}));
    // The sign faces against the camera's view direction, not towards its position, so where it
    // stands does not change its rotation.
    EXPECT_TRUE(testing::Near(sign.Forward(), -camera.Forward()));
}

TEST_F(VisualsTest, WaterMovesItsOwnMaterialAndRestartsFromZero) {
    SceneObject& pool = SceneObject::Create("Pool");
    const MeshRenderer& renderer = pool.Add<MeshRenderer>();
    pool.Add<WaterUvAnimation>().Speed = 24;
    Frames(2);
    // Two frames give 0.8, or 0.4 each. A third step would make 1.2, but the offset becomes
    // exactly 0 and the excess is dropped.
    EXPECT_NEAR(renderer.SharedMaterial()->SwellOffset, 0.8f, 1e-3f);
    // The shared standard material must stay untouched, or other objects using it would move too.
    EXPECT_EQ(Materials::Standard()->SwellOffset, 0);
    Frames(1);
    EXPECT_EQ(renderer.SharedMaterial()->SwellOffset, 0);
}

TEST_F(VisualsTest, AnEffectFadesAndHidesEachTimeItIsSwitchedOn) {
    SceneObject& effect = SceneObject::Create("Effect");
    // Off while the components are added, so their delays are set before the first switch-on.
    effect.SetOn(false);
    Particles& particles = effect.Add<Particles>();
    particles.Style = {.Loops = true, .PerSecond = 10};
    effect.Add<FadeOutParticles>().DelayBeforeFade = 0.5f;
    effect.Add<DelayedDisableObject>().Delay = 2;
    // The second round shows that both delays count from the latest switch-on. Checks fall at 1.4,
    // 1.7 and 2.2 seconds: emitting, faded but still on, then hidden by the delay of 2.
    for (int use = 0; use < 2; ++use) {
        effect.SetOn(true);
        Wait(1.4f);
        EXPECT_TRUE(particles.IsEmitting());
        Wait(0.3f);
        EXPECT_TRUE(!particles.IsEmitting() && effect.IsOn());
        Wait(0.5f);
        EXPECT_FALSE(effect.IsOn());
    }
}

TEST_F(VisualsTest, CloudsKeepTheirSizeAndAreUsedAgain) {
    SceneObject& box = SceneObject::Create("Sky", {}, Euler(0, 90, 0));
    box.SetLocalScale({20, 4, 2});
    CloudSpawner& spawner = box.Add<CloudSpawner>();
    spawner.Clouds = {Template("Cloud", [](SceneObject&) {})};
    spawner.poolSize = 3;
    spawner.speed = 10;
    Wait(30);
    // Still three children after 30 seconds, so clouds are reused rather than added.
    ASSERT_EQ(box.ChildCount(), 3);
    EXPECT_GE(std::ranges::count_if(box.Children(), &SceneObject::IsOn), 2);
    for (const SceneObject* cloud : box.Children()) {
        // The box is stretched to 20, 4, 2, and the clouds must not inherit that.
        EXPECT_TRUE(testing::Near(cloud->Scale(), Vec3(1)));
        // At speed 10 a cloud never brought back could drift 300 in this time.
        EXPECT_LT(Length(cloud->Position()), 51);
    }
}

}  // namespace
}  // namespace game
