#include "engine/base/Event.h"
#include "engine/base/PerRun.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::Near;
using Scene = testing::EngineTest;

PerRun<std::vector<std::string>> story;

std::vector<std::string> TakeStory() {
    return std::exchange(*story, {});
}

struct IGreeter {
    virtual ~IGreeter() = default;
    virtual int Greeting() const = 0;
};

/// Writes its life into the story.
class Diarist : public Component, public IGreeter {
public:
    std::function<void()> EachFrame;
    int Order = 0;

    int Greeting() const override { return 7; }
    void Note(std::string what) { story->push_back(Object().Name + " " + what); }
    void Ring() { Note("ring"); }

    Routine Count(int upTo) {
        for (int i = 1; i <= upTo; ++i) {
            Note(std::to_string(i));
            co_await Seconds(0.1f);
        }
    }
    Routine CountThenThrow() {
        co_await Count(1);
        Note("back");
        throw std::runtime_error("on purpose");
    }
    Routine StopItself() {
        StopRoutines();
        Note("still here");
        co_await NextFrame();
        Note("never");
    }

private:
    int Priority() const override { return Order; }
    void OnCreate() override { Note("create"); }
    void OnSwitchedOn() override { Note("on"); }
    void OnStart() override { Note("start"); }
    void OnSwitchedOff() override { Note("off"); }
    void OnDestroy() override { Note("destroy"); }
    void OnFrame() override {
        if (EachFrame) EachFrame();
    }
};

Diarist& StartedDiarist(Engine& run, std::string name) {
    Diarist& diarist = SceneObject::Create(std::move(name)).Add<Diarist>();
    run.Frame();
    TakeStory();
    return diarist;
}

TEST_F(Scene, ALoadRunsInOrderAndEmptiesRefsToTheOldScene) {
    Scenes::Register("Yard", [] {
        SceneObject& a = SceneObject::Create("a");
        SceneObject::Create("b").Add<Diarist>();
        a.AddChild("a1").Add<Diarist>();
    });
    Diarist& kept = StartedDiarist(*run, "kept");
    kept.Object().KeepAcrossLoads();
    Scenes::Loaded().Add(&kept, [&] { kept.Note("loaded"); });
    Scenes::Unloaded().Add(&kept, [&] { kept.Note("unloaded"); });
    Scenes::Load("Yard");
    Frames(1);
    const Ref<IGreeter> old = SceneObject::FindByName("a/a1")->Find<IGreeter>();
    EXPECT_EQ(old->Greeting(), 7);
    TakeStory();

    Scenes::Load("Yard");
    EXPECT_TRUE(old);
    Frames(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a1 off", "b off", "a1 destroy", "b destroy", "kept unloaded", "a1 create",
                                         "a1 on", "b create", "b on", "kept loaded", "b start", "a1 start"));
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Greeting(), EmptyRefError);
}

TEST_F(Scene, AGradualLoadWaitsUntilAllowedAndAnAddedSceneUnloadsAlone) {
    Scenes::Register("Yard", [] { SceneObject::Create("yard"); });
    Scenes::Register("Room", [] { SceneObject::Create("room"); });
    const auto load = Scenes::LoadGradually("Yard");
    load->AllowActivation = false;
    Frames(30);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveIndex(), -1);
    load->AllowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->IsDone);

    Scenes::Add("Room");
    Frames(1);
    EXPECT_TRUE(SceneObject::FindByName("room"));
    Scenes::Unload("Room");
    Frames(1);
    EXPECT_FALSE(SceneObject::FindByName("room"));
    EXPECT_TRUE(SceneObject::FindByName("yard"));
}

TEST_F(Scene, AnObjectDestroyedInItsOwnCallbackLivesToTheEndOfTheFrame) {
    Diarist& diarist = StartedDiarist(*run, "a");
    const Ref<Diarist> ref = diarist;
    Event<int> bell;
    bell.Add(&diarist, &Diarist::Ring);
    diarist.StartRoutine(diarist.Count(9));
    diarist.CallLater("Ring", 0.5f, &Diarist::Ring);
    diarist.EachFrame = [&] {
        diarist.Object().Destroy();
        diarist.Object().Destroy();
        diarist.Destroy();
        bell(1);
    };
    Wait(1);
    bell(2);
    EXPECT_THAT(TakeStory(), ElementsAre("a 1", "a ring", "a off", "a destroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(bell.HasListeners());
}

TEST_F(Scene, PhasesGoByPriorityThenCreationAndSurviveAnException) {
    for (const auto& [name, order] : {std::pair{"b", 0}, {"c", 0}, {"a", -1}}) {
        const BuildScope building;
        Diarist& diarist = SceneObject::Create(name).Add<Diarist>();
        diarist.Order = order;
        diarist.EachFrame = [&diarist] {
            diarist.Note("frame");
            if (diarist.Object().Name == "b") throw std::runtime_error("on purpose");
        };
    }
    const Ref<SceneObject> b = SceneObject::FindByName("b");
    b->SetOn(false);
    b->SetOn(true);
    TakeStory();
    Frames(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a start", "b start", "c start", "a frame", "b frame", "c frame"));
    EXPECT_EQ(Logged("exception in b: on purpose"), 1);
    ExpectExceptions(1);
}

TEST_F(Scene, AnEventCallsASnapshotAndKnowsItsListeners) {
    Diarist& a = StartedDiarist(*run, "a");
    Diarist& b = StartedDiarist(*run, "b");
    Event<> bell;
    bell.Add(&a, [&] { bell.Remove(&b, &Diarist::Ring); });
    bell.Add(&b, &Diarist::Ring);
    EXPECT_TRUE(bell.Contains(&b, &Diarist::Ring));
    EXPECT_FALSE(bell.Contains(&a, &Diarist::Ring));
    bell();
    bell();
    EXPECT_THAT(TakeStory(), ElementsAre("b ring"));
}

TEST_F(Scene, RoutinesEndWithTheirObjectButNotWithTheirComponent) {
    Diarist& a = StartedDiarist(*run, "a");
    const RoutineHandle counting = a.StartRoutine(a.Count(9));
    a.SetEnabled(false);
    Wait(0.1f);
    EXPECT_TRUE(counting);
    a.Object().SetOn(false);
    a.Object().SetOn(true);
    EXPECT_FALSE(counting);
    Wait(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a 1", "a off", "a 2"));

    a.StartRoutine(a.StopItself());
    a.StartRoutine(a.CountThenThrow());
    Wait(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a still here", "a 1", "a back"));
    ExpectExceptions(1);
}

TEST_F(Scene, DelayedCallsKeepTheirOrderFireWhenOffAndCatchUp) {
    Diarist& a = StartedDiarist(*run, "a");
    a.Object().SetOn(false);
    for (const char* name : {"x", "y", "x", "z"}) a.CallLater(name, 0.5f, [&a, name] { a.Note(name); });
    a.CancelCall("x");
    int ticks = 0;
    a.CallRepeating("Tick", 0.005f, 0.005f, [&] { ++ticks; });
    Wait(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a off", "a y", "a z"));
    EXPECT_EQ(ticks, 200);

    Time::SetScale(0);
    const int steps = Time::StepCount();
    Wait(1);
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(Time::StepCount(), steps);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(Scene, ATemplateIsNeverOnAndItsCopiesAreWiredBeforeTheyWake) {
    const TemplateOf<Diarist> crate("Crate", [](SceneObject& object) {
        object.Add<Diarist>().Order = 3;
        object.AddChild("Lid").Add<Diarist>();
    });
    crate->Order = 4;
    EXPECT_TRUE(crate.Object().FindChild("Lid")->IsOriginal());
    EXPECT_FALSE(SceneObject::FindInScene<Diarist>(Search::IncludeOff));

    SceneObject& copy = crate.Copy({1, 2, 3}, {});
    EXPECT_THAT(TakeStory(), ElementsAre("Crate(Clone) create", "Crate(Clone) on", "Lid create", "Lid on"));
    EXPECT_EQ(copy.Find<Diarist>()->Order, 3);
    EXPECT_TRUE(copy.Source() == crate);
}

/// Hears animation events, which a diarist leaves alone.
class Listener : public Component {
    void OnAnimationEvent(std::string_view name) override { story->push_back(std::string(name)); }
};

TEST_F(Scene, AnObjectWantsACallbackWhileAnyOfItsComponentsMayTakeIt) {
    SceneObject& object = StartedDiarist(*run, "a").Object();
    EXPECT_FALSE(Callbacks::IsWanted(SceneObject::Create("bare"), Callback::AnimationEvent));
    EXPECT_TRUE(Callbacks::IsWanted(object, Callback::AnimationEvent));  // not known yet
    Callbacks::SendAnimationEvent(object, "first");
    EXPECT_FALSE(Callbacks::IsWanted(object, Callback::AnimationEvent));

    Listener& listener = object.Add<Listener>();
    EXPECT_TRUE(Callbacks::IsWanted(object, Callback::AnimationEvent));
    Callbacks::SendAnimationEvent(object, "second");
    EXPECT_TRUE(Callbacks::IsWanted(object, Callback::AnimationEvent));
    EXPECT_THAT(TakeStory(), ElementsAre("second"));

    listener.Destroy();
    Frames(1);
    EXPECT_FALSE(Callbacks::IsWanted(object, Callback::AnimationEvent));
    EXPECT_TRUE(Callbacks::IsWanted(object, Callback::Frame));
}

TEST_F(Scene, TransformsComposeAndReparentingKeepsThePose) {
    SceneObject& parent = SceneObject::Create("parent", {10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    SceneObject& child = parent.AddChild("child", {0, 0, 1});
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    parent.Translate(Axis::Up);
    child.SetParent({});
    EXPECT_TRUE(Near(child.Position(), {12, 1, 0}));
    EXPECT_TRUE(Near(child.Forward(), Axis::Right));
    EXPECT_TRUE(Near(child.Scale(), Vec3(2)));
}

/// Counts the moves it hears of.
class PoseWatcher : public Component {
public:
    int Heard = 0;

private:
    void OnCreate() override { WatchObject(); }
    void OnObjectChanged(ObjectChange change) override { Heard += change == ObjectChange::Pose; }
};

TEST_F(Scene, APoseWrittenAgainIsHeardAsAMoveAndWhatMovesAfterItIsFollowedBelow) {
    SceneObject& top = SceneObject::Create("top", {1, 0, 0});
    SceneObject& middle = top.AddChild("middle", {0, 1, 0});
    SceneObject& bottom = middle.AddChild("bottom", {0, 0, 1});
    const PoseWatcher& watcher = bottom.Add<PoseWatcher>();
    const auto writeAgain = [](SceneObject& object) {
        object.SetLocalPose(object.LocalPosition(), object.LocalRotation());
    };
    EXPECT_TRUE(Near(bottom.Position(), {1, 1, 1}));

    writeAgain(top);
    writeAgain(middle);
    EXPECT_EQ(watcher.Heard, 1);  // once until its pose is read, as for a move
    EXPECT_TRUE(Near(bottom.Position(), {1, 1, 1}));
    writeAgain(middle);
    EXPECT_EQ(watcher.Heard, 2);
    middle.SetLocalPosition({0, 2, 0});
    EXPECT_EQ(watcher.Heard, 2);
    EXPECT_TRUE(Near(bottom.Position(), {1, 2, 1}));

    top.SetLocalScale(Vec3(2));
    top.SetLocalScale(Vec3(2));
    EXPECT_EQ(watcher.Heard, 3);
    EXPECT_TRUE(Near(bottom.Position(), {1, 4, 2}));
    writeAgain(top);
    top.SetRotation(Euler(0, 90, 0));
    EXPECT_EQ(watcher.Heard, 4);
    EXPECT_TRUE(Near(bottom.Position(), {3, 4, 0}));
}

TEST(Maths, AnglesFollowTheConventionsAndDegenerateInputsGiveNoNaN) {
    EXPECT_LT((Euler(30, 0, 0) * Axis::Forward).y, 0);
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 200, 40)), {340, 200, 40}, 0.01f));
    for (const Vec3 direction : {Axis::Up, Axis::Down, Axis::Back, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::Forward, direction));
        EXPECT_TRUE(Near(FromToRotation(direction, -direction) * direction, -direction));
    }
    EXPECT_EQ(LookRotation({}), Quat());
    float velocity = 0;
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 0, 0), 1);
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

}  // namespace
}  // namespace engine
