/*
 * Plays the test yard scene through the driver and checks how things move and what is drawn. The
 * fixture's constructor loads the scene, so each test starts with it already two frames old. The
 * tests then wait or click, and read scene objects, the main camera or captured pixels.
 */
#include "engine/physics/Wheel.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "support/PlayTest.h"

namespace game {
namespace {

class TestYard : public testing::PlayTest {
protected:
    TestYard() { Enter(); }

    void Enter() {
        Scenes::Load("TestYard");
        driver->Frames(2);
    }
};

TEST_F(TestYard, TheWalkerGoesRoundTheCratesWhileTheCarCircles) {
    const Ref<SceneObject> walker = SceneObject::FindByName("Walker"), car = SceneObject::FindByName("Car");
    const Vec3 crates = SceneObject::FindByName("Crates")->Position();
    float walked = 0, nearest = Infinity, carTurned = 0, carHeading = Heading(car->Forward());
    const Vec3 start = walker->Position();
    Vec3 last = start;
    const auto hasPassed = [&] {
        // Every poll adds one step and moves last on, so last ends as the final position that the
        // detour limit is measured against.
        walked += Distance(std::exchange(last, walker->Position()), walker->Position());
        nearest = std::min(nearest, Distance(walker->Position(), crates));
        carTurned += DeltaAngle(carHeading, Heading(car->Forward()));
        carHeading = Heading(car->Forward());
        return walker->Position().x > crates.x + 4;
    };

    EXPECT_TRUE(driver->WaitUntil(hasPassed, 12));
    EXPECT_GT(nearest, 1.1f);
    // With 16 between start and end, the path must stay under 20.
    EXPECT_LT(walked, 1.25f * Distance(start, last)) << "he changed his mind about the side";
    EXPECT_GT(carTurned, 90);
    for (const Ref<Wheel>& wheel : car->FindAllBelow<Wheel>()) EXPECT_TRUE(wheel->IsGrounded());
}

TEST_F(TestYard, TheRagdollFallsAndTheButtonTossesIt) {
    const Ref<SceneObject> hips = driver->Find("Hips").back();
    driver->Wait(3);
    EXPECT_NEAR(hips->Position().y, 0.2f, 0.2f);
    EXPECT_TRUE(driver->Sees("Test yard"));
    driver->Click("Toss the doll");
    driver->Wait(0.5f);
    EXPECT_GT(hips->Position().y, 1.5f);
}

TEST_F(TestYard, TheCameraButtonNamesEachViewAndWrapsRound) {
    driver->Click("Front view");
    // The button's caption is the view being left, not the one it brings.
    EXPECT_EQ(Camera::Main()->Object().Name, "Top view");
    driver->Click("Top view");
    EXPECT_EQ(Camera::Main()->Object().Name, "Front view");
}

TEST_F(TestYard, TheSameSeedGivesTheSamePicture) {
    const auto play = [&] {
        driver->Wait(2);
        return Graphics::Capture().Pixels();
    };
    const std::vector<Rgba> first = play();
    Restart();
    // The constructor has already run for this test, so the scene is loaded again by hand.
    Enter();
    EXPECT_TRUE(play() == first);
    // Two seconds further on without a restart, the picture must differ, which shows the match
    // above isn't just a still scene.
    EXPECT_FALSE(play() == first);
}

}  // namespace
}  // namespace game
