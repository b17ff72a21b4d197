/*
 * Checks components that switch their object off after a delay, return it to a parent or aim an
 * arm. The timed tests set up their components on an object that is off and then switch it on, so
 * that the countdown starts with the intended values.
 */
#include "core/objects/ObjectHelpers.h"

#include "support/EngineTest.h"
#include "ui/panels/BackToParent.h"

namespace game {
namespace {

using ObjectHelpersTest = testing::EngineTest;

SceneObject& SwitchedOff(std::string name) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.SetOn(false);
    return object;
}

TEST_F(ObjectHelpersTest, ALentObjectGoesHomeUnlessItIsSwitchedOffFirst) {
    SceneObject& home = SceneObject::Create("Home");
    SceneObject& lent = SwitchedOff("Lent");
    lent.Add<BackToParent>().parentTran = home;
    lent.Add<DisableWithTime>().time = 1;
    lent.SetOn(true);
    Wait(0.5f);
    lent.SetOn(false);
    Wait(1);
    // 1.5 s have passed since the first start, longer than the delay of 1, so switching off must
    // have stopped the countdown.
    EXPECT_FALSE(lent.Parent());

    lent.SetOn(true);
    Wait(1.1f);
    EXPECT_FALSE(lent.IsOn());
    EXPECT_EQ(lent.Parent(), &home);
}

TEST_F(ObjectHelpersTest, OnlyTheRealTimeSwitchRunsDuringAPause) {
    SceneObject& real = SwitchedOff("Real");
    SceneObject& scaled = SwitchedOff("Scaled");
    real.Add<ObjectGetFalseWithTime>().disabledTime = 1;
    scaled.Add<TurnOffIn10sec>().timeDelay = 1;
    real.SetOn(true);
    scaled.SetOn(true);
    Time::SetScale(0);
    // 70 frames last longer than the delay of 1 s in real time, while scaled time stands still.
    Frames(70);
    EXPECT_FALSE(real.IsOn());
    EXPECT_TRUE(scaled.IsOn());
    Time::SetScale(1);
    Frames(70);
    EXPECT_FALSE(scaled.IsOn());
}

TEST_F(ObjectHelpersTest, AnAimedArmBringsItsHandToTheTarget) {
    SceneObject& root = SceneObject::Create("Root");
    SceneObject& arm = root.AddChild("Arm");
    RealFixedJoint& joint = arm.Add<RealFixedJoint>();
    joint.RooTransform = root;
    joint.Forearm = arm.AddChild("Forearm", {1, 0, 0});
    joint.Hand = joint.Forearm->AddChild("Hand", {1, 0, 0});
    // About 1.33 from the shoulder and within the reach of 1 + 1, so the elbow has to bend.
    joint.Target = SceneObject::Create("Target", {0.5f, 0.3f, 1.2f});
    joint.OfsetRotation = joint.ForearmOfsetRotation = joint.HandOfsetRotation = {};
    joint.Transition = 1;
    Frames(1);
    EXPECT_TRUE(testing::Near(joint.Hand->Position(), joint.Target->Position(), 0.01f));
}

}  // namespace
}  // namespace game
