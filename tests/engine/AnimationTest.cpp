/*
 * Runs small state machines on a figure with one animated bone and reads the results from the
 * bone's position, the figure's position or a journal of callbacks. States and parameters are
 * declared on the machine first, then it is finished and given to an animator, and only then do
 * frames or physics steps advance it. Expected values follow from 60 frames or 50 physics steps to
 * a second.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Near;
using Journal = std::vector<std::string>;

// One looping key holds the bone at x, so a blend of two such clips shows its weights directly in
// the position.
AnimationClip At(float x, std::string bone = "Bone") {
    return AnimationClip("At", 1).Key(0, Pose().Place(bone, {x, 0, 0})).Looping();
}

// The bone's x equals the clip's time in seconds, and stays at 1 after the end because the clip
// does not loop.
AnimationClip Slide() {
    return AnimationClip("Slide", 1).Key(0, Pose().Place("Bone", {})).Key(1, Pose().Place("Bone", {1, 0, 0}));
}

struct Ear : Component {
    Journal Heard;
    std::function<void()> React;

    void OnAnimationEvent(std::string_view name) override {
        Heard.emplace_back(name);
        // Runs inside the animator's own event dispatch, after the name is recorded, so a test can
        // change the animator midway.
        if (React) React();
    }
};

struct Scribe : StateBehaviour {
    Scribe(Journal* journal, std::string name) : journal(journal), name(std::move(name)) {}

    void OnStateEnter(Animator&, const AnimatorStateInfo&) override { journal->push_back("enter " + name); }
    void OnStateExit(Animator&, const AnimatorStateInfo&) override { journal->push_back("exit " + name); }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override {
        // The flag is exchanged only once the time has passed 2, so the line is written a single
        // time however many updates follow.
        if (state.NormalizedTime > 2 && !std::exchange(hasLooped, true)) journal->push_back("looped " + name);
    }

    Journal* journal;
    std::string name;
    bool hasLooped = false;
};

class Animation : public testing::EngineTest {
protected:
    // Finishes the machine as it stands, so states and parameters must be declared before this
    // call.
    Animator& Start() { return root.Add<Animator>(Finish(machine)); }
    float X() const { return bone.LocalPosition().x; }

    StateMachine machine;
    // Refers into the machine, so it must be declared after it.
    AnimatorLayer& base = machine.Base();
    SceneObject& root = SceneObject::Create("Figure");
    SceneObject& bone = root.AddChild("Rig").AddChild("Bone");
};

TEST_F(Animation, ClipsInterpolateHoldAndWrapTheShortWayRound) {
    base.Add("Slide", Slide());
    base.Add("Spin", AnimationClip("Spin", 1)
                         .Key(0.25f, Pose().Turn("Bone", {0, 350, 0}))
                         .Key(0.75f, Pose().Turn("Bone", {0, 30, 0}))
                         .Looping());
    Animator& animator = Start();
    Frames(15);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
    Wait(2);
    EXPECT_EQ(X(), 1);

    animator.Play("Spin");
    // After 1 s the looping clip is halfway from the key at 0.75 (30 degrees) to the one at 0.25
    // of the next pass (350). The short way is 40 degrees back, which gives 10; the long way would
    // give 190.
    Frames(60);
    EXPECT_NEAR(bone.LocalEulerAngles().y, 10, 0.1f);
    EXPECT_EQ(X(), 0) << "what no clip moves goes back to rest";
}

TEST_F(Animation, EachBoneRunsBetweenItsOwnKeys) {
    SceneObject& leg = root.AddChild("Leg");
    base.Add("Kick", AnimationClip("Kick", 1)
                         .Key(0, Pose().Place("Bone", {}).Place("Leg", {}))
                         .Key(0.5f, Pose().Place("Leg", {4, 0, 0}))
                         .Key(0.75f, Pose().Place("Bone", {3, 0, 0}))
                         .Key(1, Pose().Place("Bone", {4, 0, 0}).Place("Leg", {0, 0, 0})));
    Start();
    // At 0.25 s the bone is a third of the way to its key at 0.75, x = 1, though the key at 0.5
    // names only the leg. The leg is halfway to that one, x = 2.
    Frames(15);
    EXPECT_NEAR(X(), 1, 1e-3f);
    EXPECT_NEAR(leg.LocalPosition().x, 2, 1e-3f);
    Frames(30);
    EXPECT_NEAR(X(), 3, 1e-3f);
    EXPECT_NEAR(leg.LocalPosition().x, 2, 1e-3f);
}

TEST_F(Animation, EventsFireOncePerPassAtAnySpeedAndInBlends) {
    // The events are added out of order on purpose; they must still be heard by their times.
    const auto clip = AnimationClip("Step", 0.5f).Event(0.25f, "middle").Event(0, "start").Looping();
    machine.Floats({"Mix"}, 0.5f);
    // Both sides of the blend carry the same clip at equal weight, and each event must still be
    // heard once, not twice.
    base.Add("Walk", Motion::Blend("Mix", {{0, clip}, {1, clip}}));
    base.Add("Once", AnimationClip("Once", 0.1f).Event(0.1f, "end"));
    Animator& animator = Start();
    Journal& heard = root.Add<Ear>().Heard;

    // 55 frames are 0.92 s, which holds the events at 0, 0.25, 0.5 and 0.75.
    Frames(55);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "middle", "start", "middle"));
    // One frame now covers a whole second, two passes of the clip: from 0.92 to 1.92 it crosses 1,
    // 1.25, 1.5 and 1.75.
    animator.Speed = 60;
    Frames(1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("start", "middle", "start", "middle"));
    animator.Play("Once");
    Frames(10);
    EXPECT_THAT(heard, ElementsAre("end"));
}

TEST_F(Animation, ATriggerWaitsForItsTransitionAndIsUsedUpByIt) {
    Journal journal;
    machine.Triggers({"Go"});
    machine.Bools({"Hurt"});
    // The trigger is set at the start but has to stay set until A has played 2.5 times its length,
    // here 2.5 s.
    base.Add("A", At(0)).With<Scribe>(&journal, "A").To("B").When("Go").After(2.5f).Fade(1);
    base.Add("B", At(1)).With<Scribe>(&journal, "B");
    base.Add("C", At(5)).With<Scribe>(&journal, "C");
    base.AnyTo("C").When("Hurt");
    Animator& animator = Start();

    animator.SetTrigger("Go");
    animator.SetBool("NoSuchParameter", true);
    Wait(2.4f);
    EXPECT_TRUE(animator.CurrentState().IsName("A"));
    // At 3 s the one-second fade that began at 2.5 s is half done, so x is 0.5 between A at 0 and
    // B at 1. The trigger was used up when the fade began.
    Wait(0.6f);
    EXPECT_FALSE(animator.GetBool("Go"));
    EXPECT_FALSE(animator.GetBool("NoSuchParameter"));
    EXPECT_NEAR(X(), 0.5f, 0.05f);

    animator.SetBool("Hurt", true);
    Frames(2);
    EXPECT_NEAR(X(), 0.6f, 0.2f) << "an interrupted fade goes on from where it was";
    Wait(1);
    EXPECT_EQ(X(), 5);
    // B is left before its fade has ended, yet it gets its enter and its exit, and A is not exited
    // a second time.
    EXPECT_THAT(journal, ElementsAre("enter A", "looped A", "exit A", "enter B", "exit B", "enter C"));
}

TEST_F(Animation, TheFirstOpenTransitionIsTakenInTheOrderTheyWereAdded) {
    machine.Bools({"Go", "Back"});
    machine.Ints({"Pick"});
    machine.Floats({"Level"}, 1);
    machine.Floats({"Rate"}, 1);
    AnimatorState& from = base.Add("From", Slide()).SpeedFrom("Rate");
    // With pick 1 and level 0.2 the first two and the last are all open, and A wins by coming
    // first. With pick 2 and level 1 only C and D remain, and D wins until C's 0.5 has passed.
    from.To("A").When("Go").WhenIs("Pick", 1).Fade(0);
    from.To("B").When("Go").WhenBelow("Level", 0.5f).Fade(0);
    from.To("C").When("Go").WhenNot("Pick", 3).After(0.5f).Fade(0);
    from.To("D").When("Go").Fade(0);
    for (const char* state : {"A", "B", "C", "D"}) base.Add(state);
    // Passed over while it is in "From", which would otherwise start again at every tick and never reach 0.5.
    base.AnyTo("From").When("Back").Fade(0);
    Animator& animator = Start();

    struct Row {
        int Pick;
        float Level;
        float Rate;
        float Before;  ///< seconds in "From" before "Go"
        const char* Taken;
    };
    for (const Row row :
         {Row{1, 0.2f, 1, 0, "A"}, Row{2, 0.2f, 1, 0, "B"}, Row{2, 1, 1, 0.2f, "D"}, Row{2, 1, 1, 0.6f, "C"},
          Row{3, 1, 1, 0.6f, "D"}, Row{2, 1, -1, 0.2f, "D"}, Row{2, 1, -1, 0.6f, "C"}}) {
        // Go is cleared before the return to From, or a transition would leave it again before the
        // wait is over.
        animator.SetBool("Go", false);
        animator.SetBool("Back", true);
        animator.SetInteger("Pick", row.Pick);
        animator.SetFloat("Level", row.Level);
        animator.SetFloat("Rate", row.Rate);
        Frames(1);  // the state's speed follows the rate from the next tick
        animator.Play("From");
        Wait(row.Before);
        animator.SetBool("Go", true);
        animator.SetBool("Back", false);
        Frames(1);
        EXPECT_TRUE(animator.CurrentState().IsName(row.Taken))
            << "pick " << row.Pick << ", level " << row.Level << ", rate " << row.Rate << ", after " << row.Before;
    }
}

TEST_F(Animation, EachOfManyParametersKeepsItsOwnValue) {
    constexpr int Count = 40;
    const auto name = [](int i) { return "P" + std::to_string(i); };
    for (int i = 0; i < Count; ++i) machine.Ints({name(i)}, -1);
    machine.Ints({"P7"}, 5);
    Animator& animator = Start();
    EXPECT_EQ(animator.GetInteger("P7"), -1) << "declared again, it keeps its first initial value";
    for (int i = 0; i < Count; ++i) animator.SetInteger(name(i), i);
    for (int i = 0; i < Count; ++i) EXPECT_EQ(animator.GetInteger(name(i)), i);
    EXPECT_EQ(animator.GetInteger("P40"), 0);
}

TEST_F(Animation, BlendsFollowTheirParameters) {
    machine.Floats({"X", "Y"});
    base.Add("Plane", Motion::Blend("X", "Y", {{0, 0, At(0)}, {1, 0, At(10)}, {0, 1, At(20)}, {-1, 0, At(-10)}}));
    Animator& animator = Start();
    // The third number is the expected x. (1, 1) lies outside the samples and gets the middle of
    // the edge between 10 and 20, and -7 is held at the sample at -1.
    for (const Vec3 row : {Vec3(0, 0, 0), Vec3(0.5f, 0, 5), Vec3(0, 0.25f, 5), Vec3(1, 1, 15), Vec3(-7, 0, -10)}) {
        animator.SetFloat("X", row.x);
        animator.SetFloat("Y", row.y);
        Frames(1);
        EXPECT_NEAR(X(), row.z, 1e-3f) << row.x << ", " << row.y;
    }

    // Damped over 0.1 s for a step of 0.1 s, the value goes 1 - 1/e = 0.632 of the way from 0 to
    // 1.
    animator.SetFloat("Y", 1, 0.1f, 0.1f);
    EXPECT_NEAR(animator.GetFloat("Y"), 0.632f, 1e-3f);
}

TEST_F(Animation, ANegativeSpeedPlaysFromTheEnd) {
    machine.Floats({"Rate"}, -2);
    base.Add("Slide", Slide()).SpeedFrom("Rate");
    Animator& animator = Start();
    Frames(15);
    EXPECT_NEAR(X(), 0.5f, 1e-3f);
    // Long past the start the clip rests at 0. Playing forward must begin there at once, without
    // first working off the extra time.
    Wait(3);
    animator.SetFloat("Rate", 1);
    Frames(15);
    EXPECT_NEAR(X(), 0.25f, 1e-3f);
}

TEST_F(Animation, AMaskedLayerKeepsItsFacingAndGivesWayToSoloStates) {
    SceneObject& leg = bone.Parent()->AddChild("Leg");
    const auto hold = [](float rigYaw, float boneYaw, float legX) {
        return AnimationClip("Hold", 1).Key(
            0, Pose().Turn("Rig", {0, rigYaw, 0}).Turn("Bone", {0, boneYaw, 0}).Place("Leg", {legX, 0, 0}));
    };
    base.Add("Run", hold(40, 0, 1));
    base.Add("Swim", hold(40, 0, 1)).Solo();
    // The layer is masked to Bone, so the leg keeps the base layer's x of 1 although the layer's
    // clip says 2.
    machine.AddLayer("Bone").Add("Aim", hold(0, 10, 2));
    Animator& animator = Start();
    Frames(1);
    // The base turns the rig by 40, but the bone faces 10 as in the layer's own clip, not 40 + 10
    // = 50.
    EXPECT_NEAR(bone.EulerAngles().y, 10, 0.01f);
    EXPECT_EQ(leg.LocalPosition().x, 1);

    animator.Play("Swim");
    Frames(1);
    EXPECT_NEAR(bone.EulerAngles().y, 40, 0.01f);
}

TEST_F(Animation, RootMotionMovesTheObjectUnlessAChildsComponentTakesIt) {
    struct Motor : Component {
        int Calls = 0;
        void OnRootMotion() override { ++Calls; }
    };
    base.Add("Walk", At(0).Moving({0, 0, 2}));
    Animator& animator = Start();
    animator.ApplyRootMotion = true;
    animator.Clock = AnimatorClock::PhysicsStep;
    root.SetEulerAngles({0, 90, 0});
    // 50 steps make one second, so the walk covers 2 along its own z, which the turn by 90 degrees
    // makes the world's x.
    Steps(50);
    EXPECT_TRUE(Near(root.Position(), {2, 0, 0}, 1e-3f));

    const Motor& motor = root.AddChild("Controller").Add<Motor>();
    Steps(50);
    // The motor is told of each step and moves nothing itself, so the figure stays where it was
    // while the velocity is still reported.
    EXPECT_EQ(motor.Calls, 50);
    EXPECT_TRUE(Near(root.Position(), {2, 0, 0}, 1e-3f));
    EXPECT_TRUE(Near(animator.Velocity(), {2, 0, 0}, 1e-3f));
}

TEST_F(Animation, RootMotionFollowsTheChildrenAsItsReceiversChangeThem) {
    struct Motor : Component {
        Journal* Heard = nullptr;
        std::function<void()> React;
        void OnRootMotion() override {
            Heard->push_back(Object().Name);
            // Emptied before it is called, so a reaction happens in one tick only.
            if (React) std::exchange(React, {})();
        }
    };
    struct Bystander : Component {};  // takes no root motion
    Journal heard;
    const auto addMotor = [&](SceneObject& object) -> Motor& {
        Motor& motor = object.Add<Motor>();
        motor.Heard = &heard;
        return motor;
    };
    base.Add("Walk", At(0).Moving({0, 0, 2}));
    Animator& animator = Start();
    animator.ApplyRootMotion = true;
    animator.Clock = AnimatorClock::PhysicsStep;
    Motor& first = addMotor(root.AddChild("First"));
    SceneObject& second = root.AddChild("Second");
    addMotor(second);
    SceneObject& rider = root.AddChild("Rider");
    rider.Add<Animator>();
    addMotor(rider);  // it has an animator of its own
    root.AddChild("Bare").Add<Bystander>();
    // Added last but heard first: the object's own receivers come before those of its children.
    Motor& own = addMotor(root);
    Steps(2);
    EXPECT_THAT(heard, ElementsAre("Figure", "First", "Second", "Figure", "First", "Second"));

    heard.clear();
    // Within one tick: a receiver after it and a child before the new one are gone, and a child comes.
    first.React = [&] {
        second.SetParent({});
        addMotor(root.AddChild("Late"));
    };
    Steps(1);
    EXPECT_THAT(heard, ElementsAre("Figure", "First", "Late"));
    heard.clear();
    own.React = [&] { addMotor(root); };
    Steps(1);
    EXPECT_THAT(heard, ElementsAre("Figure", "Figure", "First", "Late"));
    heard.clear();
    // First is disabled before its turn in the same tick, so it must be skipped although it was a
    // receiver when the tick began.
    own.React = [&] { first.SetEnabled(false); };
    Steps(1);
    EXPECT_THAT(heard, ElementsAre("Figure", "Figure", "Late"));
    EXPECT_EQ(root.Position(), Vec3()) << "the motion was taken";
}

TEST_F(Animation, DisablingFreezesItAndSwitchingTheObjectOffStartsItAfresh) {
    machine.Bools({"Flag"});
    base.Add("Slide", Slide());
    Animator& animator = Start();
    animator.SetBool("Flag", true);
    Frames(30);
    animator.SetEnabled(false);
    // A disabled animator writes no pose, so the 7 stays. Enabled again, it goes on from 0.5 s and
    // reaches 0.6 after six frames.
    bone.SetLocalPosition({7, 0, 0});
    Frames(30);
    EXPECT_EQ(X(), 7);
    animator.SetEnabled(true);
    Frames(6);
    EXPECT_NEAR(X(), 0.6f, 1e-3f);
    EXPECT_TRUE(animator.GetBool("Flag"));

    // Switching the object off, unlike disabling the animator, loses both the clip's time and the
    // parameters.
    root.SetOn(false);
    root.SetOn(true);
    Frames(6);
    EXPECT_NEAR(X(), 0.1f, 1e-3f);
    EXPECT_FALSE(animator.GetBool("Flag"));
}

TEST_F(Animation, ACallbackMaySwapTheMachineOrSwitchTheObjectOff) {
    // Both events fall at the same moment, so whatever the first one's callback does must keep the
    // second from being heard.
    base.Add("A", At(1).Event(0.1f, "first").Event(0.1f, "second"));
    Animator& animator = Start();
    Ear& ear = root.Add<Ear>();
    ear.React = [&] { root.SetOn(false); };
    Wait(0.5f);

    StateMachine other;
    other.Base().Add("B", At(3));
    ear.React = [&] { animator.SetController(Finish(other)); };
    root.SetOn(true);
    // The event comes 0.1 s after the restart, which leaves about 0.1 s of fading from x = 1
    // towards 3.
    Wait(0.2f);
    EXPECT_NEAR(X(), 2, 0.4f) << "it fades over";
    Wait(0.5f);
    EXPECT_EQ(X(), 3);
    EXPECT_THAT(ear.Heard, ElementsAre("first", "first"));
}

TEST_F(Animation, OutOfViewItIsNotPosedButStillWalks) {
    // Turned by 180 degrees, the camera looks away from the figure, and at a distance of 20 it is
    // well outside the 5 within which a pose is always made.
    SceneObject& eye = SceneObject::Create("Camera", {0, 0, -20}, Euler(0, 180, 0));
    eye.Tag = "MainCamera";
    eye.Add<Camera>();
    machine.AlwaysPosedWithin = 5;
    base.Add("Slide", Slide().Moving({0, 0, 1}));
    Start().ApplyRootMotion = true;
    Frames(30);
    EXPECT_LT(X(), 0.05f);
    EXPECT_NEAR(root.Position().z, 0.5f, 1e-3f);

    eye.SetRotation({});
    // The clip's time ran on unseen: 30 + 6 frames give 0.6, not 0.1.
    Frames(6);
    EXPECT_NEAR(X(), 0.6f, 1e-3f);
}

TEST_F(Animation, AMistypedNameIsRefusedWhenTheMachineIsFinished) {
    // Each copy gets one mistake, so that neither can throw on account of the other's.
    StateMachine noParameter = machine, noState = machine;
    noParameter.Base().Add("A").To("A").When("Typo");
    noState.Base().Add("A").To("Typo");
    EXPECT_THROW(Finish(noParameter), std::invalid_argument);
    EXPECT_THROW(Finish(noState), std::invalid_argument);
}

}  // namespace
}  // namespace engine
