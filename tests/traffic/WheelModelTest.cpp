#include "engine/physics/Wheel.h"
#include "support/EngineTest.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game {
namespace {

using testing::Near;

/// A wheel on a strut two levels below a car, and its model straight below the car, as the cars are built.
class WheelModel : public testing::EngineTest {
protected:
    WheelModel() {
        const BuildScope scope;
        SceneObject& strut = frame->AddChild("Strut", {1, 0.5f, 2});
        wheel = strut.Add<engine::Wheel>();
        wheel->SuspensionDistance = 0.4f;
        strut.Add<SimpleWheelController>().WheelModel = tyre;
    }

    /// Where the model should stand and how it should be turned, from the wheel as it is now.
    void ExpectOnTheWheel(const char* after) {
        Frames(1);
        EXPECT_TRUE(Near(tyre->Position(), wheel->WorldPosition(), 1e-5f)) << after;
        EXPECT_NEAR(std::abs(glm::dot(tyre->Rotation(), wheel->WorldRotation())), 1, 1e-5f) << after;
    }

    Ref<SceneObject> car = SceneObject::Create("Car");
    Ref<SceneObject> frame = car->AddChild("Wheels");
    Ref<SceneObject> tyre = car->AddChild("Tyre");
    Ref<engine::Wheel> wheel;
};

TEST_F(WheelModel, FollowsWhateverMovesTheWheelOrTheModel) {
    ExpectOnTheWheel("the first frame");
    EXPECT_TRUE(Near(tyre->Position(), {1, 0.3f, 2}, 1e-5f));
    ExpectOnTheWheel("a frame in which nothing moved");

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"the car moved",
         [&] {
             car->SetPose({5, 1, -3}, Euler(0, 30, 0));
         }},
        {"the part between moved",
         [&] {
             frame->SetLocalPosition({0, 0.2f, 0});
         }},
        {"the strut turned", [&] { wheel->Object().SetLocalRotation(Euler(0, 0, 10)); }},
        {"the wheel was steered", [&] { wheel->SteerAngle = 25; }},
        {"the spring was made longer", [&] { wheel->SuspensionDistance = 0.6f; }},
        {"the model was moved away",
         [&] {
             tyre->SetPosition({40, 0, 0});
         }},
        {"the model was put under another parent", [&] { tyre->SetParent(frame, Keep::WorldPose); }},
    };
    for (const auto& [what, change] : changes) {
        change();
        ExpectOnTheWheel(what);
        ExpectOnTheWheel(what);
    }
}

}  // namespace
}  // namespace game
