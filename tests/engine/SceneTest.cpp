/*
 * Checks an engine's scene handling by driving it frame by frame: loads, object lifetime, frame
 * phases, events, routines, delayed calls, templates, component searches and poses, with a few
 * tests of rotation maths at the end. Many tests share one list, the story: small components
 * append lines to it from their callbacks, and the test takes the list and compares it whole, so
 * order counts as much as content. Setup lines have to be taken away before the part under test,
 * or they join the comparison. Moves are also checked at random against a plain model kept beside
 * the engine's objects.
 */
#include <cstring>
#include <random>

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

// Hands over the lines written since the last take and leaves the list empty, so two comparisons
// in one test never see the same line twice.
std::vector<std::string> TakeStory() {
    return std::exchange(*story, {});
}

// Not derived from Component, so a search by this type has to reach it through the component class
// that implements it.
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
    // The object's name is read when the note is made. Tests with several diarists need different
    // object names to tell their lines apart.
    void Note(std::string what) { story->push_back(Object().Name + " " + what); }
    void Ring() { Note("ring"); }

    // Notes before it waits: 1 is written as soon as the routine starts, and each later number 0.1
    // seconds after the one before. A routine ended shortly after 0.1 seconds has therefore
    // written 1 and 2.
    Routine Count(int upTo) {
        for (int i = 1; i <= upTo; ++i) {
            Note(std::to_string(i));
            co_await Seconds(0.1f);
        }
    }
    // The throw comes after a nested routine has ended, so it leaves a routine that was resumed by
    // a later frame, not the call that started it.
    Routine CountThenThrow() {
        co_await Count(1);
        Note("back");
        throw std::runtime_error("on purpose");
    }
    // Stopping takes hold at the next co_await: the body still runs on to that point and is then
    // not resumed, so the last note must not turn up in a story.
    Routine StopItself() {
        StopRoutines();
        Note("still here");
        co_await NextFrame();
        Note("never");
    }

private:
    // Lower values take their turn first: -1 comes before 0.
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

// Runs one frame so that create, on and start are over, then drops their lines. The take empties
// the whole story, including lines of diarists made earlier, so call this before anything the test
// wants to compare.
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
    // These two lines mark in the story where unloading has ended and where loading is done. Their
    // owner has to outlive both loads for that, hence KeepAcrossLoads above.
    Scenes::Loaded().Add(&kept, [&] { kept.Note("loaded"); });
    Scenes::Unloaded().Add(&kept, [&] { kept.Note("unloaded"); });
    Scenes::Load("Yard");
    Frames(1);
    const Ref<IGreeter> old = SceneObject::FindByName("a/a1")->Find<IGreeter>();
    EXPECT_EQ(old->Greeting(), 7);
    TakeStory();

    // A load only takes effect in the next frame. The reference still holds right after the
    // request and is empty once the frame has run.
    Scenes::Load("Yard");
    EXPECT_TRUE(old);
    Frames(1);
    // Two orders show here. Create and on go down the hierarchy, so a1, a child of the first
    // object, comes before b. Start goes by the order in which the components were added, and the
    // scene gives b its diarist before a1 gets one.
    EXPECT_THAT(TakeStory(), ElementsAre("a1 off", "b off", "a1 destroy", "b destroy", "kept unloaded", "a1 create",
                                         "a1 on", "b create", "b on", "kept loaded", "b start", "a1 start"));
    EXPECT_FALSE(old);
    EXPECT_THROW(old->Greeting(), EmptyRefError);
}

TEST_F(Scene, AGradualLoadWaitsUntilAllowedAndAnAddedSceneUnloadsAlone) {
    Scenes::Register("Yard", [] { SceneObject::Create("yard"); });
    Scenes::Register("Room", [] { SceneObject::Create("room"); });
    const auto load = Scenes::LoadGradually("Yard");
    // Holding the load back keeps it at 0.9 however many frames pass, and no scene is active
    // meanwhile, which the index shows as -1. Once allowed, a single frame completes it.
    load->AllowActivation = false;
    Frames(30);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    EXPECT_EQ(Scenes::ActiveIndex(), -1);
    load->AllowActivation = true;
    Frames(1);
    EXPECT_TRUE(load->IsDone);

    // Add leaves the loaded scene in place, so unloading Room must take its own object and leave
    // yard alone.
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
    const Ref<SceneObject> object = diarist.Object();
    Event<int> bell;
    bell.Add(&diarist, &Diarist::Ring);
    diarist.StartRoutine(diarist.Count(9));
    diarist.CallLater("Ring", 0.5f, &Diarist::Ring);
    // The object is destroyed twice and its component once more, yet off and destroy may appear
    // only once each. The bell rung afterwards must still reach the diarist, which lives until the
    // frame ends.
    diarist.EachFrame = [&] {
        diarist.Object().Destroy();
        diarist.Object().Destroy();
        diarist.Destroy();
        bell(1);
    };
    Wait(1);
    bell(2);
    // The 1 was written as the routine started. Neither the next number, due after 0.1 seconds,
    // nor the delayed ring at 0.5 seconds, nor bell(2) may add a line, since all of them end with
    // the diarist.
    EXPECT_THAT(TakeStory(), ElementsAre("a 1", "a ring", "a off", "a destroy"));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(bell.HasListeners());
    // The next object may be made where the last one was, and is another.
    const SceneObject* const next = &SceneObject::Create("next");
    EXPECT_FALSE(object);
    EXPECT_FALSE(object == next);
}

TEST_F(Scene, PhasesGoByPriorityThenCreationAndSurviveAnException) {
    // Only the first element names its type; the other two braces take theirs from it. Creation
    // order is b, c, a, so a can come first only through its priority of -1.
    for (const auto& [name, order] : {std::pair{"b", 0}, {"c", 0}, {"a", -1}}) {
        const BuildScope building;
        Diarist& diarist = SceneObject::Create(name).Add<Diarist>();
        diarist.Order = order;
        // Capturing the reference by reference binds to the component itself, so the action stays
        // valid after this turn of the loop. The object's name is asked for later instead of
        // capturing the loop's own.
        diarist.EachFrame = [&diarist] {
            diarist.Note("frame");
            if (diarist.Object().Name == "b") throw std::runtime_error("on purpose");
        };
    }
    const Ref<SceneObject> b = SceneObject::FindByName("b");
    // Switching b off and on again before its first frame must not put it behind c, which was
    // created later.
    b->SetOn(false);
    b->SetOn(true);
    TakeStory();
    Frames(1);
    // The exception leaves b after its note, and c must still get its turn in the same frame.
    EXPECT_THAT(TakeStory(), ElementsAre("a start", "b start", "c start", "a frame", "b frame", "c frame"));
    EXPECT_EQ(Logged("exception in b: on purpose"), 1);
    ExpectExceptions(1);
}

TEST_F(Scene, AComponentSwitchedOffDuringAPhaseLeavesItAsItEnds) {
    Diarist& a = StartedDiarist(*run, "a");
    Diarist& b = StartedDiarist(*run, "b");
    Diarist& c = StartedDiarist(*run, "c");
    SceneObject& bObject = b.Object();
    int frame = 0;
    // Off and on at once, with no frame between, so b never misses the end of a phase while off.
    const auto flick = [&] {
        bObject.SetOn(false);
        bObject.SetOn(true);
    };
    a.EachFrame = [&] {
        a.Note("frame");
        if (frame == 2) bObject.SetOn(true);
        if (frame == 3) flick();
    };
    b.EachFrame = [&] { b.Note("frame"); };
    c.EachFrame = [&] {
        c.Note("frame");
        if (frame == 1 || frame == 5) bObject.SetOn(false);
        if (frame == 4) flick();
    };
    // The counter is captured by reference and selects what a and c do to b. As a runs before b
    // and c after it, a's changes come before b's turn and c's after it. In frame 3, b is switched
    // off and on before its turn and still runs; in frame 2 it is switched on after a frame's end
    // found it off, and has to wait for frame 4's predecessor, frame 3.
    for (frame = 1; frame <= 7; ++frame) {
        if (frame == 7) bObject.SetOn(true);
        Frames(1);
    }
    EXPECT_THAT(TakeStory(), ElementsAre(                                           //
                                 "a frame", "b frame", "c frame", "b off",          // off after its turn
                                 "a frame", "b on", "c frame",                      // so on again, it waits a frame
                                 "a frame", "b off", "b on", "b frame", "c frame",  // off and on before its turn
                                 "a frame", "b frame", "c frame", "b off", "b on",  // and after it
                                 "a frame", "b frame", "c frame", "b off",          //
                                 "a frame", "c frame",                              // off all frame
                                 "b on", "a frame", "b frame", "c frame"));         // on between frames
}

TEST_F(Scene, AnEventCallsASnapshotAndKnowsItsListeners) {
    Diarist& a = StartedDiarist(*run, "a");
    Diarist& b = StartedDiarist(*run, "b");
    Event<> bell;
    // The first bell still rings b although a has just removed it, because the listeners to call
    // were fixed when the bell began. The second bell no longer reaches b, which leaves one ring
    // in all.
    bell.Add(&a, [&] { bell.Remove(&b, &Diarist::Ring); });
    bell.Add(&b, &Diarist::Ring);
    EXPECT_TRUE(bell.Contains(&b, &Diarist::Ring));
    // Contains matches object and method together: a does listen, but with a lambda and not with
    // Ring.
    EXPECT_FALSE(bell.Contains(&a, &Diarist::Ring));
    bell();
    bell();
    EXPECT_THAT(TakeStory(), ElementsAre("b ring"));
}

TEST_F(Scene, RoutinesEndWithTheirObjectButNotWithTheirComponent) {
    Diarist& a = StartedDiarist(*run, "a");
    const RoutineHandle counting = a.StartRoutine(a.Count(9));
    // Disabling the component writes off but leaves its routine running, so 2 still follows.
    // Switching the object off ends the routine for good, and switching it on again does not bring
    // it back. No second off is written, as the component is already disabled.
    a.SetEnabled(false);
    Wait(0.1f);
    EXPECT_TRUE(counting);
    a.Object().SetOn(false);
    a.Object().SetOn(true);
    EXPECT_FALSE(counting);
    Wait(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a 1", "a off", "a 2"));

    // The component is still disabled here, and its routines start all the same. StopItself runs
    // up to its first wait before the second routine starts, so its StopRoutines cannot end that
    // one.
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
    // One cancel by name removes both calls named x. What is left runs in the order asked,
    // although the object is switched off.
    a.CancelCall("x");
    int ticks = 0;
    a.CallRepeating("Tick", 0.005f, 0.005f, [&] { ++ticks; });
    Wait(1);
    EXPECT_THAT(TakeStory(), ElementsAre("a off", "a y", "a z"));
    // One second holds 1 / 0.005 = 200 periods. However many of them fall into one frame, each has
    // to be made up for.
    EXPECT_EQ(ticks, 200);

    // With time scaled to zero, frames still go by, but nothing that depends on game time may
    // advance: no ticks, no steps and a delta of 0.
    Time::SetScale(0);
    const int steps = Time::StepCount();
    Wait(1);
    EXPECT_EQ(ticks, 200);
    EXPECT_EQ(Time::StepCount(), steps);
    EXPECT_EQ(Time::Delta(), 0);
}

TEST_F(Scene, ARepeatingCallIsPendingWhileItRunsAndMayCancelItselfThere) {
    Diarist& a = StartedDiarist(*run, "a");
    int runs = 0;
    // Captured by value: the action still runs on after cancelling its own call.
    const std::string word = "a word too long to be kept inside the string";
    a.CallRepeating("Tick", 0.1f, 0.1f, [&a, &runs, word] {
        EXPECT_TRUE(a.IsCallPending("Tick"));
        // The third run cancels the call from inside its own action, so the seven or so further
        // runs that would fit into the second must not come. The note after it reads the captured
        // string once more.
        if (++runs == 3) a.CancelCall("Tick");
        a.Note(word);
    });
    Wait(1);
    EXPECT_EQ(runs, 3);
    EXPECT_FALSE(a.IsCallPending("Tick"));
    EXPECT_THAT(TakeStory(), ElementsAre("a " + word, "a " + word, "a " + word));
}

TEST_F(Scene, AHeldRepeatingCallStaysPendingAndComesBackOnItsOldBeat) {
    Diarist& a = StartedDiarist(*run, "a");
    std::vector<double> steady, held;
    // Both calls have the same delay and period, so Steady records the beat that Held would have
    // kept had it not been held.
    a.CallRepeating("Steady", 0.05f, 0.07f, [&] { steady.push_back(Time::Precise()); });
    a.CallRepeating("Held", 0.05f, 0.07f, [&] { held.push_back(Time::Precise()); });
    a.CallLater("Once", 0.3f, [&] { a.Note("once"); });
    Wait(0.2f);
    // Only a repeating call can be held. The refused hold must leave Once untouched, and it still
    // fires at 0.3 seconds.
    EXPECT_FALSE(a.HoldCall("Once"));
    EXPECT_TRUE(a.HoldCall("Held"));
    EXPECT_TRUE(a.IsCallPending("Held"));
    held.clear();
    Wait(0.5f);
    EXPECT_TRUE(held.empty());
    EXPECT_THAT(TakeStory(), ElementsAre("a once"));

    // The number of steady times so far is also the index of the first one after the resume.
    const auto resumedAt = static_cast<std::ptrdiff_t>(steady.size());
    a.ResumeCall("Held");
    Wait(0.5f);
    // The times are compared exactly. A call that started a new beat on resuming, or made up for
    // the runs it missed, would give other times or more of them.
    EXPECT_EQ(held, std::vector(steady.begin() + resumedAt, steady.end()));

    EXPECT_TRUE(a.HoldCall("Held"));
    a.CancelCall("Held");
    EXPECT_FALSE(a.IsCallPending("Held"));
    // Cancelling wins over holding: a resume finds no call left to bring back.
    a.ResumeCall("Held");
    held.clear();
    Wait(0.2f);
    EXPECT_TRUE(held.empty());
}

TEST_F(Scene, ACallResumedWhileTheCallsRunTakesTheTurnItWouldHaveHad) {
    Diarist& a = StartedDiarist(*run, "a");
    // All three first fall due at the very same moment, in the order asked.
    a.CallRepeating("Early", 0.25f, 0.25f, [&] { a.Note("early"); });
    a.CallLater("Waker", 0.25f, [&] {
        a.Note("waker");
        // Early's turn came before Waker's and has passed, so it waits for 0.5 seconds. Late's
        // turn is still ahead, so it runs at once, in this same round.
        a.ResumeCall("Early");
        a.ResumeCall("Late");
        // Asked for in this run, it is not due before the next, even if held and resumed in between.
        a.CallRepeating("Newcomer", 0, 0.25f, [&] { a.Note("newcomer"); });
        a.HoldCall("Newcomer");
        a.EachFrame = [&] { a.ResumeCall("Newcomer"); };
    });
    a.CallRepeating("Late", 0.25f, 0.25f, [&] { a.Note("late"); });
    a.HoldCall("Early");
    a.HoldCall("Late");
    Wait(0.3f);
    EXPECT_THAT(TakeStory(), ElementsAre("a waker", "a late", "a newcomer"));
    // By 0.55 seconds the beat at 0.5 has come, and Early and Late are back in the order first
    // asked for. Newcomer keeps its own beat, which began a little after 0.25, and so comes last.
    Wait(0.25f);
    EXPECT_THAT(TakeStory(), ElementsAre("a early", "a late", "a newcomer"));
}

TEST_F(Scene, ATemplateIsNeverOnAndItsCopiesAreWiredBeforeTheyWake) {
    const TemplateOf<Diarist> crate("Crate", [](SceneObject& object) {
        object.Add<Diarist>().Order = 3;
        object.AddChild("Lid").Add<Diarist>();
    });
    // Written to the template after it was built. The copy below still has 3, the value the
    // builder gives, so changes like this one do not reach copies.
    crate->Order = 4;
    EXPECT_TRUE(crate.Object().FindChild("Lid")->IsOriginal());
    EXPECT_FALSE(SceneObject::FindInScene<Diarist>(Search::IncludeOff));

    SceneObject& copy = crate.Copy({1, 2, 3}, {});
    // The lines are the copy's alone: building the template wrote neither create nor on. The
    // parent wakes before its child, and only the top object's name gets the suffix.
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
    // Until an event has been sent, the answer errs towards yes. Sending the first one shows that
    // the diarist does not take it, and only then does the answer become no.
    EXPECT_TRUE(Callbacks::IsWanted(object, Callback::AnimationEvent));  // not known yet
    Callbacks::SendAnimationEvent(object, "first");
    EXPECT_FALSE(Callbacks::IsWanted(object, Callback::AnimationEvent));

    // A new component makes the answer open again, and this one does take the event, so it stays
    // yes after the second. Once the listener has gone, it falls back to no.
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
    // The child's local (0, 0, 1) is doubled to (0, 0, 2), turned by the yaw of 90 to (2, 0, 0),
    // then added to the parent's (10, 0, 0).
    EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
    EXPECT_EQ(child.ParentRotation(), parent.Rotation());
    parent.Translate(Axis::Up);
    // Without a parent, the world pose has to move into the child's own values: it keeps its
    // place, its turn and its scale of 2, while the parent rotation becomes the identity.
    child.SetParent({});
    EXPECT_EQ(child.ParentRotation(), Quat());
    EXPECT_TRUE(Near(child.Position(), {12, 1, 0}));
    EXPECT_TRUE(Near(child.Forward(), Axis::Right));
    EXPECT_TRUE(Near(child.Scale(), Vec3(2)));
}

class Numbered : public Component {
public:
    explicit Numbered(int number) : Number(number) {}
    const int Number;
};

/// Its interface lies past the start of the object, so a search must shift the pointer.
class NumberedGreeter : public Numbered, public IGreeter {
public:
    using Numbered::Numbered;
    int Greeting() const override { return Number; }
};

TEST_F(Scene, ASearchFindsComponentsByClassOrInterfaceInOrderAlsoAfterOneHasGone) {
    SceneObject& object = SceneObject::Create("crowded");
    // Two of the three greeters, 9 and 10, are neighbours and the third stands apart, so the
    // search has to skip gaps of different lengths.
    for (int number = 0; number < 12; ++number) {
        if (number == 1 || number == 9 || number == 10) {
            object.Add<NumberedGreeter>(number);
        } else {
            object.Add<Numbered>(number);
        }
    }
    // Searches anew on every call, so the same lambda serves before and after components have
    // gone.
    const auto greetings = [&] {
        std::vector<int> found;
        for (const Ref<IGreeter>& greeter : object.FindAll<IGreeter>()) found.push_back(greeter->Greeting());
        return found;
    };
    const auto numbers = [&] {
        std::vector<int> found;
        for (const Ref<Numbered>& numbered : object.FindAll<Numbered>()) found.push_back(numbered->Number);
        return found;
    };
    EXPECT_EQ(object.Find<IGreeter>()->Greeting(), 1);
    EXPECT_THAT(greetings(), ElementsAre(1, 9, 10));
    EXPECT_EQ(numbers().size(), 12u);
    EXPECT_FALSE(object.Find<Diarist>());

    // Removes number 1, the first greeter, and then number 0, the first of them all. The numbers
    // left are 2 to 11 in their old order.
    object.Find<NumberedGreeter>()->Destroy();
    object.Find<Numbered>()->Destroy();
    Frames(1);
    EXPECT_EQ(object.Find<IGreeter>()->Greeting(), 9);
    EXPECT_EQ(object.Find<NumberedGreeter>()->Number, 9);
    EXPECT_THAT(greetings(), ElementsAre(9, 10));
    EXPECT_THAT(numbers(), ElementsAre(2, 3, 4, 5, 6, 7, 8, 9, 10, 11));
}

/// Counts the moves it hears of.
class PoseWatcher : public Component {
public:
    int Heard = 0;

private:
    void OnCreate() override { WatchObject(); }
    // Adds 1 for a change of pose and 0 for other kinds of change.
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

    // Writing the same values still counts as a move. The second write adds nothing, because the
    // bottom pose has not been read since the first.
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
    // With the top scaled by 2, the offsets (0, 2, 0) and (0, 0, 1) become (0, 4, 0) and (0, 0,
    // 2), added to (1, 0, 0). The later yaw of 90 turns the 2 along z into 2 along x, giving (3,
    // 4, 0).
    EXPECT_TRUE(Near(bottom.Position(), {1, 4, 2}));
    writeAgain(top);
    top.SetRotation(Euler(0, 90, 0));
    EXPECT_EQ(watcher.Heard, 4);
    EXPECT_TRUE(Near(bottom.Position(), {3, 4, 0}));
}

/// Writes the moves it hears of into the story, under its own name, once it listens.
class MoveListener : public Component {
public:
    explicit MoveListener(std::string name) : Name(std::move(name)) {}
    // Separate from creation, so an object can carry listeners that do not listen yet. The flag
    // lets the model know which ones to expect.
    void Listen() {
        WatchObject();
        IsListening = true;
    }

    const std::string Name;
    bool IsListening = false;

private:
    void OnObjectChanged(ObjectChange change) override {
        if (change == ObjectChange::Pose) story->push_back(Name);
    }
};

/// What moving and reading poses promise, kept apart from the engine: a listener hears of a move of its object or of
/// one above it once until that pose is next read, children before their parent and components in their order, and
/// a read gives the local poses composed from the top down.
struct PoseModel {
    // Nodes refer to each other by index, with -1 for no parent, because the vector moves its
    // elements as it grows. Gone nodes stay in place to keep the indexes valid, but their Object
    // must no longer be used.
    struct Node {
        SceneObject* Object;
        int Parent = -1;
        std::vector<int> Children;
        std::vector<MoveListener*> Listeners;
        bool IsUnread = true;
        bool IsGone = false;
    };
    std::vector<Node> Nodes;
    std::vector<std::string> Heard;

    int Add(SceneObject& object, int parent) {
        Nodes.push_back({&object});
        const int node = static_cast<int>(Nodes.size()) - 1;
        Attach(node, parent);
        return node;
    }
    void Attach(int node, int parent) {
        Nodes[node].Parent = parent;
        if (parent >= 0) Nodes[parent].Children.push_back(node);
    }
    // Takes the node out of its parent's list but keeps its own children, so a whole branch moves
    // together.
    void Detach(int node) {
        if (Nodes[node].Parent >= 0) std::erase(Nodes[Nodes[node].Parent].Children, node);
        Nodes[node].Parent = -1;
    }
    void Forget(int node) {
        Nodes[node].IsGone = true;
        for (const int child : Nodes[node].Children) Forget(child);
    }
    // A node counts as under itself, which also rules it out as its own new parent.
    bool IsUnder(int node, int ancestor) const {
        for (; node >= 0; node = Nodes[node].Parent) {
            if (node == ancestor) return true;
        }
        return false;
    }

    // Visits the children first, since they are heard before their parent. A node that was already
    // unread is passed over in silence, and every node below ends up unread.
    void Move(int node) {
        for (const int child : Nodes[node].Children) Move(child);
        if (std::exchange(Nodes[node].IsUnread, true)) return;
        for (const MoveListener* listener : Nodes[node].Listeners) {
            if (listener->IsListening) Heard.push_back(listener->Name);
        }
    }
    // Reading a pose needs those of all ancestors, so they count as read too. Nodes below stay as
    // they were.
    void Read(int node) {
        for (; node >= 0; node = Nodes[node].Parent) Nodes[node].IsUnread = false;
    }
    /// Position, rotation and scale.
    std::tuple<Vec3, Quat, Vec3> Composed(int node) const {
        // Scale is applied to the local position first, then the parent's rotation, then its
        // position, as in a chain worked out from the root down.
        const SceneObject& object = *Nodes[node].Object;
        if (Nodes[node].Parent < 0) return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
        const auto [position, rotation, scale] = Composed(Nodes[node].Parent);
        return {position + rotation * (scale * object.LocalPosition()), rotation * object.LocalRotation(),
                scale * object.LocalScale()};
    }
};

TEST_F(Scene, ListenersHearEachMoveAsPromisedAndReadsSeeTheComposedPoses) {
    constexpr int Rounds = 4000;
    constexpr int MostObjects = 24;
    // A fixed seed, and a plain remainder instead of a library distribution, make a failing round
    // come up again on the next run. The count passed to pick must not be 0.
    std::mt19937 random(7);
    const auto pick = [&](std::size_t count) { return static_cast<int>(random() % count); };
    PoseModel model;
    const auto live = [&] {
        std::vector<int> nodes;
        for (int node = 0; node < static_cast<int>(model.Nodes.size()); ++node) {
            if (!model.Nodes[node].IsGone) nodes.push_back(node);
        }
        return nodes;
    };
    const auto addObject = [&](int parent) {
        const std::string name = "object " + std::to_string(model.Nodes.size());
        SceneObject& object = parent < 0 ? SceneObject::Create(name, {1, 2, 3})
                                         : model.Nodes[parent].Object->AddChild(name, {0, 1, 0.5f}, Euler(0, 90, 0));
        return model.Add(object, parent);
    };
    int listenersMade = 0;
    const auto addListener = [&](int node) {
        const std::string name = "listener " + std::to_string(listenersMade++);
        model.Nodes[node].Listeners.push_back(&model.Nodes[node].Object->Add<MoveListener>(name));
        if (pick(2)) model.Nodes[node].Listeners.back()->Listen();
    };
    for (const int top : {addObject(-1), addObject(-1)}) {
        // Hangs each new object either under the top or under the newest object so far, which
        // gives both wide and deep branches.
        for (int i = 0; i < 6; ++i) addObject(pick(2) ? top : live().back());
    }
    for (const int node : live()) {
        if (pick(2)) addListener(node);
    }

    for (int round = 0; round < Rounds; ++round) {
        const std::vector<int> nodes = live();
        const int node = nodes[pick(nodes.size())];
        // This reference points into the vector of nodes and is void once addObject has made it
        // grow, so it must not be used after that.
        PoseModel::Node& picked = model.Nodes[node];
        SceneObject& object = *picked.Object;
        switch (pick(10)) {
            case 0:
                object.SetLocalPosition(Vec3(pick(5), pick(5), pick(5)) - Vec3(2));
                model.Move(node);
                break;
            case 1:
                object.SetLocalRotation(Euler(30.f * pick(3), 30.f * pick(12), 0));
                model.Move(node);
                break;
            case 2:
                object.SetLocalScale({1.f + pick(2), 1, 0.5f + pick(2)});
                model.Move(node);
                break;
            case 3:  // as it was
                if (pick(2)) {
                    object.SetLocalPose(object.LocalPosition(), object.LocalRotation());
                } else {
                    object.SetLocalRotation(object.LocalRotation());
                }
                model.Move(node);
                break;
            case 4:
            case 5: {
                const auto [position, rotation, scale] = model.Composed(node);
                EXPECT_TRUE(Near(object.Position(), position, 1e-3f)) << object.Path() << " in round " << round;
                // Compared by what the rotations do to a vector, because a quaternion and its
                // negative stand for the same turn.
                EXPECT_TRUE(Near(object.Rotation() * Vec3(1, 2, 3), rotation * Vec3(1, 2, 3), 1e-3f));
                EXPECT_TRUE(Near(object.Scale(), scale));
                model.Read(node);
                break;
            }
            case 6: {
                int parent = nodes[pick(nodes.size())];
                // A new parent below the node itself would close a loop, so the node goes to the
                // top level instead, as it also does in one case out of four.
                if (model.IsUnder(parent, node) || pick(4) == 0) parent = -1;
                if (parent == picked.Parent) break;
                const Keep keep = pick(2) ? Keep::WorldPose : Keep::LocalPose;
                object.SetParent(parent < 0 ? nullptr : model.Nodes[parent].Object, keep);
                // Setting a parent reads the old pose, so this comes before Detach, while the old
                // ancestors can still be reached. As the node then counts as read, the Move below
                // is heard even if an earlier move was still unread.
                model.Read(node);
                model.Detach(node);
                model.Attach(node, parent);
                // Keeping the world pose also needs the new parent's pose, which therefore counts
                // as read.
                if (keep == Keep::WorldPose && parent >= 0) model.Read(parent);
                model.Move(node);
                break;
            }
            case 7:
                if (picked.Parent >= 0) {
                    std::vector<int>& siblings = model.Nodes[picked.Parent].Children;
                    const int index = pick(siblings.size() + 1);
                    object.SetSiblingIndex(index);
                    // Mirrors the engine's reordering: the node leaves the list first, so the
                    // index is cut to what remains. With three siblings, index 3 becomes 2, the
                    // last place. No move is heard, but later moves are heard in the new order.
                    std::erase(siblings, node);
                    siblings.insert(siblings.begin() + std::min<std::size_t>(index, siblings.size()), node);
                }
                break;
            case 8:
                if (pick(2) && nodes.size() < MostObjects) {
                    addObject(node);
                } else if (const auto quiet = std::ranges::find(picked.Listeners, false, &MoveListener::IsListening);
                           quiet != picked.Listeners.end() && pick(2)) {
                    (*quiet)->Listen();
                } else {
                    addListener(node);
                }
                break;
            case 9:
                if (!picked.Listeners.empty() && pick(2)) {
                    const int gone = pick(picked.Listeners.size());
                    picked.Listeners[gone]->Destroy();
                    picked.Listeners.erase(picked.Listeners.begin() + gone);
                } else if (std::ranges::count_if(nodes, [&](int other) { return !model.IsUnder(other, node); }) > 3) {
                    object.Destroy();
                    model.Forget(node);
                    model.Detach(node);
                }
                // Lets destruction finish before the next round, whose comparison must not include
                // listeners that are on their way out.
                Frames(1);
                break;
        }
        // Stops at the first difference, since the model and the engine would drift apart in later
        // rounds.
        ASSERT_EQ(TakeStory(), std::exchange(model.Heard, {})) << "round " << round;
    }
}

TEST(Maths, AnglesFollowTheConventionsAndDegenerateInputsGiveNoNaN) {
    // Positive pitch looks down. Angles read back lie from 0 up to 360, so -20 comes out as 340.
    EXPECT_LT((Euler(30, 0, 0) * Axis::Forward).y, 0);
    EXPECT_TRUE(Near(EulerAngles(Euler(-20, 200, 40)), {340, 200, 40}, 0.01f));
    // Up and down are parallel to the usual up axis, and a turn to the opposite direction has no
    // single axis, so both need a choice that yields no NaN.
    for (const Vec3 direction : {Axis::Up, Axis::Down, Axis::Back, Normalized(Vec3(1, 2, 3))}) {
        EXPECT_TRUE(Near(LookRotation(direction) * Axis::Forward, direction));
        EXPECT_TRUE(Near(FromToRotation(direction, -direction) * direction, -direction));
    }
    EXPECT_EQ(LookRotation({}), Quat());
    float velocity = 0;
    // With no smoothing time and no time passed, the value stays where it is. Halves round to the
    // even neighbour, so 2.5 gives 2.
    EXPECT_EQ(SmoothDamp(1, 5, velocity, 0, 0), 1);
    EXPECT_EQ(RoundToInt(2.5f), 2);
}

// The game repeats itself only if a rotation comes out the same to the bit however it is worked out.
TEST(Maths, ATurnIsTheProductOfItsThreeFactorsToTheBit) {
    // The rightmost factor acts first: roll, then pitch, then yaw.
    const auto product = [](float pitch, float yaw, float roll) {
        return glm::angleAxis(yaw * DegToRad, Axis::Up) * glm::angleAxis(pitch * DegToRad, Axis::Right) *
               glm::angleAxis(roll * DegToRad, Axis::Forward);
    };
    for (const float pitch : {0.f, -0.f, 35.f, -90.f})
        for (const float yaw : {0.f, -0.f, -120.f, 180.f})
            for (const float roll : {0.f, -0.f, 15.f}) {
                const Quat turn = Euler(pitch, yaw, roll);
                const Quat expected = product(pitch, yaw, roll);
                // Bytes are compared because == takes 0 and -0 for equal, and the negative zeros
                // among the inputs are there to bring out just that difference.
                EXPECT_EQ(std::memcmp(&turn, &expected, sizeof turn), 0) << pitch << " " << yaw << " " << roll;
            }
}

}  // namespace
}  // namespace engine
