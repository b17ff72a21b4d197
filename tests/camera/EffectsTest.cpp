/*
 * Checks the effects that shake or tilt the view, and the trigger volumes that change the camera's
 * configuration while the figure is inside them. Effects are taken from EffectManager, set up and
 * played while frames run, and the view is compared with its rest. For the volumes the figure is
 * put in and out of a box, and the tests follow the parameter, mode or message that its
 * CameraEvent changes or sends, and how it is undone.
 */
#include "CameraTest.h"
#include "camera/effects/EffectManager.h"
#include "camera/events/CameraEvent.h"

namespace game {
namespace {

class EffectsTest : public CameraTest {
protected:
    EffectsTest() { BuildRig(); }

    // Asking again for the same type must give the same effect: the tests set its fields in one
    // call and play it in the next.
    template <class T>
    static T& Effect() {
        return *EffectManager::Instance()->Create<T>();
    }
};

TEST_F(EffectsTest, PauseHoldsAFallDipAndABlendStill) {
    // Compares exactly, since in 30 frames without game time even a small step would add up. It
    // sets the time going again at the end, so that the dip and the blend can run on.
    const auto expectHeldWhilePaused = [&] {
        Time::SetScale(0);
        const Vec3 position = View().Position();
        const Quat rotation = View().Rotation();
        const float fov = Fov();
        Frames(30);
        EXPECT_EQ(View().Position(), position);
        EXPECT_EQ(View().Rotation(), rotation);
        EXPECT_EQ(Fov(), fov);
        Time::SetScale(1);
    };
    const Vec3 rest = View().Position();
    Effect<Fall>().ImpactVelocity = 15;
    Effect<Fall>().Play();
    Frames(6);
    EXPECT_LT(View().Position().y, rest.y - 0.15f);
    {
        SCOPED_TRACE("in the dip");
        expectHeldWhilePaused();
    }

    // Six frames after the impact the dip is not over, so the blend to Fly begins on top of it and
    // both are held at once.
    manager->SetMode(Modes::Type::Fly);
    Frames(1);
    {
        SCOPED_TRACE("in the dip and a blend");
        expectHeldWhilePaused();
    }

    manager->ResetCameraMode();
    Wait(Settle);
    EXPECT_TRUE(Near(View().Position(), rest, 0.01f));
}

TEST_F(EffectsTest, EveryEffectMovesTheViewAndLeavesItAsItWas) {
    const Vec3 position = View().Position();
    const Quat rotation = View().Rotation();
    Effect<FireKick>().KickAngle = 3;
    using enum CameraEffects::Type;
    for (const auto type : {Explosion, Stomp, Earthquake, Yes, No, FireKick, SprintShake}) {
        SCOPED_TRACE(static_cast<int>(type));
        const auto effect = EffectManager::Instance()->Create(type);
        float moved = 0;
        // Runs until the effect stops by itself, so one that never ends would hang the test. The
        // largest shift in metres or turn in degrees is kept, as some effects move the view and
        // others turn it.
        for (effect->Play(); effect->Playing();) {
            Frames(1);
            moved = std::max({moved, Distance(View().Position(), position), Angle(View().Rotation(), rotation)});
        }
        Frames(30);
        EXPECT_GT(moved, 0.05f);
        EXPECT_TRUE(Near(View().Position(), position, 0.01f));
        EXPECT_LT(Angle(View().Rotation(), rotation), 0.05f);
    }
}

TEST_F(EffectsTest, FireKickTiltsUpAndNeverOvershootsItsEnd) {
    const float rest = Pitch();
    auto& kick = Effect<FireKick>();
    kick.KickAngle = 5;
    // The first kick time is far shorter than the single frame of 0.3 s below, which must not
    // carry the view past its rest. The second is far longer than the whole test, and yet the view
    // must be back after that frame and 0.3 s more.
    for (const float kickTime : {0.04f, 9.f}) {
        kick.KickTime = kickTime;
        kick.Play();
        Frames(3);
        EXPECT_LT(Pitch(), rest - 1);
        run->Frame(0.3);
        Wait(0.3f);
        EXPECT_NEAR(Pitch(), rest, 0.01f);
    }
}

// The same impact of 15 lowers the view by over 0.15 m within six frames in the test of the pause.
// Without mass it must not stir at all.
TEST_F(EffectsTest, SpringWithoutMassDoesNothing) {
    const Vec3 rest = View().Position();
    Effect<Fall>().Mass = 0;
    Effect<Fall>().ImpactVelocity = 15;
    Effect<Fall>().Play();
    Frames(5);
    EXPECT_TRUE(Near(View().Position(), rest, 0.001f));
}

class CameraEventTest : public EffectsTest {
protected:
    CameraEventTest() {
        figure->Add<BoxCollider>(Vec3(1));
        // Kinematic, as GoTo() places the figure by hand and no force should move it.
        figure->Add<Body>().SetKinematic(true);
        figure->Add<CameraTrigger>();
        SceneObject& volume = Box(Inside, Vec3(4));
        volume.Find<Collider>()->SetTrigger(true);
        event = volume.Add<CameraEvent>();
    }

    // The time runs from the jump, so it covers both the entry or exit and whatever change that
    // starts.
    void GoTo(Vec3 place, float seconds) {
        figure->SetPosition(place);
        Wait(seconds);
    }

    /// Inside, the field of view goes to 90 over 2 s, and back on the way out.
    void AskForAGradualFov() {
        event->Type = CameraEvent::EventType::ConfigParam;
        event->ConfigParamValueType = ConfigValue::Range;
        event->StringParam0 = "FOV";
        event->ConfigParamFloat = 90;
        event->SmoothFloatParams = event->RestoreOnExit = true;
        event->SmoothTimeout = 2;
    }

    // The box is 4 m wide and reaches from 18 to 22 m along x, so the origin, where the figure
    // starts and returns to, is well outside.
    static constexpr Vec3 Inside{20, 0, 0};
    Ref<CameraEvent> event;
};

TEST_F(CameraEventTest, GradualChangeIsUndoneInTheConfigurationThatItChanged) {
    AskForAGradualFov();
    // Held by reference, because Tuning() gives another configuration once the mode changes.
    const Config& onFoot = Tuning();
    const float original = Fov();

    GoTo(Inside, 1);
    EXPECT_NEAR(Fov(), (original + 90) / 2, 2);
    // With the first second this makes 2.2 s, past the 2 s of the change, so the goal is met
    // exactly.
    Wait(1.2f);
    EXPECT_EQ(Fov(), 90);

    // Going back in after 0.5 s interrupts the return. The half-restored value met there must not
    // be taken for the original, which the last exit has to bring back exactly, and in the
    // configuration on foot though he is driving by then.
    GoTo({}, 0.5f);
    GoTo(Inside, 0.5f);
    manager->SetMode(Modes::Type::ThirdPersonVehicle);
    const float driving = Tuning().GetFloat("Default", "FOV");
    GoTo({}, 2.5f);
    EXPECT_EQ(onFoot.GetFloat("Default", "FOV"), original);
    EXPECT_EQ(Tuning().GetFloat("Default", "FOV"), driving);
}

TEST_F(CameraEventTest, RestoreDuringAGradualChangeNeverFlashesItsGoal) {
    AskForAGradualFov();
    const float original = Tuning().GetFloat("Default", "FOV");

    GoTo(Inside, 0.5f);
    GoTo({}, 0.1f);
    float highest = Tuning().GetFloat("Default", "FOV");
    // Leaving after 0.5 of the 2 s turns the change round about a quarter of the way. The highest
    // value over the whole return shows a jump to 90 even if it lasts a single frame.
    for (int frame = 0; frame < 200; ++frame) {
        Frames(1);
        highest = std::max(highest, Tuning().GetFloat("Default", "FOV"));
    }
    EXPECT_LT(highest, 80);
    EXPECT_EQ(Tuning().GetFloat("Default", "FOV"), original);
}

TEST_F(CameraEventTest, VectorParameterChangesAndReturnsGradually) {
    const Vec3 original = Tuning().GetVector3("Default", "TargetOffset");
    const Vec3 raised = original + Vec3(0, 1, 0);
    event->Type = CameraEvent::EventType::ConfigParam;
    event->ConfigParamValueType = ConfigValue::Vector3;
    event->StringParam0 = "TargetOffset";
    event->ConfigParamVector3 = raised;
    // SmoothFloatParams makes vectors gradual too, despite its name.
    event->SmoothFloatParams = event->RestoreOnExit = true;
    event->SmoothTimeout = 1;
    const auto height = [&] { return Tuning().GetVector3("Default", "TargetOffset").y; };

    GoTo(Inside, 0.5f);
    EXPECT_GT(height(), original.y + 0.1f);
    EXPECT_LT(height(), raised.y - 0.1f);
    Wait(1);
    EXPECT_EQ(height(), raised.y);
    GoTo({}, 1.5f);
    EXPECT_EQ(Tuning().GetVector3("Default", "TargetOffset"), original);
}

// The second counts from the entry: after 0.2 + 0.5 s Aim still holds although he has left, and
// after 1.2 s it is undone.
TEST_F(CameraEventTest, TimedRestoreOutlastsTheExit) {
    event->Type = CameraEvent::EventType::ConfigMode;
    event->StringParam0 = "Aim";
    event->RestoreOnTimeout = true;
    event->RestoreTimeout = 1;
    GoTo(Inside, 0.2f);
    GoTo({}, 0.5f);
    EXPECT_EQ(Tuning().GetCurrentMode(), "Aim");
    Wait(0.5f);
    EXPECT_EQ(Tuning().GetCurrentMode(), "Default");
}

TEST_F(CameraEventTest, SendsOneMessageOnEntryAndOneOnExit) {
    struct Inbox : Component, ICameraMessageReceiver {
        std::string Received;
        // Appends, so that a message sent twice would show, as in InInOut.
        void OnCameraMessage(std::string_view message) override { Received += message; }
    };
    event->Type = CameraEvent::EventType::CustomMessage;
    event->CustomObject = SceneObject::Create("Inbox");
    event->StringParam0 = "In";
    event->StringParam1 = "Out";
    event->RestoreOnExit = true;
    const Inbox& inbox = event->CustomObject->Add<Inbox>();
    GoTo(Inside, 0.2f);
    GoTo({}, 0.2f);
    EXPECT_EQ(inbox.Received, "InOut");
}

}  // namespace
}  // namespace game
