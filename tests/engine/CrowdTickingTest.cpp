#include <bit>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/Workers.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

/// Everything that leaves the animators, in the order in which it leaves: notices, events and root motion.
using Journal = std::vector<std::string>;

std::string Bits(float value) {
    return std::to_string(std::bit_cast<std::uint32_t>(value));
}

std::string Bits(Vec3 value) {
    return Bits(value.x) + "," + Bits(value.y) + "," + Bits(value.z);
}

/// Writes down each notice. In its updates it now and then changes another figure, whose tick the workers may have
/// worked out already: a trigger, a speed, a state, a swapped machine, or its object switched off and on.
struct Meddler : StateBehaviour {
    Meddler(Journal* journal, std::string state) : journal(journal), state(std::move(state)) {}

    void Note(const Animator& animator, const char* what, const AnimatorStateInfo& info) {
        journal->push_back(animator.Object().Name + " " + what + " " + state + " " + Bits(info.NormalizedTime));
    }
    /// A stagger is now and then cut short before the figure is moved by it.
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& info) override {
        Note(animator, "enter", info);
        if (state == "Stagger" && ++entries % 2 == 0) animator.Play("Rest");
    }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& info) override { Note(animator, "exit", info); }
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) override;

    Journal* journal;
    std::string state;
    int entries = 0;
    int updates = 0;
};

/// Who meddles with whom, and the machine that a meddler may swap in.
struct Cast {
    std::vector<Animator*> Crowd;
    AnimatorController Another;
};
Cast* cast = nullptr;

void Meddler::OnStateUpdate(Animator& animator, const AnimatorStateInfo& info) {
    Note(animator, "update", info);
    const auto& crowd = cast->Crowd;
    const size_t own = std::ranges::find(crowd, &animator) - crowd.begin();
    if (own == crowd.size()) return;
    Animator& next = *crowd[(own + 1) % crowd.size()];
    Animator& far = *crowd[(own + crowd.size() / 2) % crowd.size()];
    switch (++updates % 23) {
        case 3: next.SetTrigger("Hit"); break;
        case 7: next.Speed = next.Speed == 1 ? 1.5f : 1; break;
        case 11: far.Play("Rest", 0.1f); break;
        case 13: next.SetFloat("Pace", next.GetFloat("Pace") + 0.4f); break;
        case 17: far.SetController(far.Controller() == cast->Another ? animator.Controller() : cast->Another); break;
        case 19:
            next.Object().SetOn(false);
            next.Object().SetOn(true);
            break;
        default: break;
    }
}

/// Takes the root motion of every other figure and writes it down; the rest move by it themselves.
struct Walker : Component {
    Journal* Written = nullptr;
    bool TakesMotion = false;

    void OnRootMotion() override {
        if (!TakesMotion) return;
        const Animator& animator = *Object().Find<Animator>();
        Written->push_back(Object().Name + " moves " + Bits(animator.DeltaPosition()));
        Object().Translate(animator.DeltaPosition());
    }
    void OnAnimationEvent(std::string_view name) override {
        Written->push_back(Object().Name + " hears " + std::string(name));
    }
};

/// A walk blended by pace with footfalls, a stagger on a trigger, a rest that is rarely entered, so that its
/// behaviour is first made in the middle of the crowd's ticks, and a waving upper layer.
AnimatorController Machine(Journal* journal, float walkSpeed) {
    StateMachine machine;
    machine.Floats({"Pace"});
    machine.Triggers({"Hit"});
    machine.Bools({"Wave"});
    AnimatorLayer& legs = machine.Base();
    legs.Add("Walk", Motion::Blend("Pace", {{0, AnimationClip("Stand", 1.5f).Looping()},
                                            {1, AnimationClip("Walk", 0.9f)
                                                    .Event(0.2f, "left")
                                                    .Event(0.65f, "right")
                                                    .Moving({0, 0, walkSpeed}, 10)
                                                    .Looping()}}))
        .With<Meddler>(journal, "Walk")
        .To("Stagger")
        .When("Hit")
        .Fade(0.1f);
    legs.Add("Stagger", AnimationClip("Stagger", 0.5f).Event(0.3f, "ouch").Moving({0, 0, -1}))
        .SpeedFrom("Pace")
        .With<Meddler>(journal, "Stagger")
        .To("Walk")
        .After(1)
        .Fade(0.2f);
    legs.Add("Rest", AnimationClip("Rest", 0.7f)).With<Meddler>(journal, "Rest").To("Walk").After(1);
    AnimatorLayer& arms = machine.AddLayer();
    arms.Add("Still").To("Waving").When("Wave").Fade(0.2f);
    arms.Add("Waving", AnimationClip("Waving", 0.4f).Event(0.1f, "wave").Looping())
        .With<Meddler>(journal, "Waving")
        .To("Still")
        .Unless("Wave");
    return Finish(std::move(machine));
}

class CrowdTicking : public testing::ThreadsTest {
protected:
    ~CrowdTicking() override { cast = nullptr; }

    Journal Play(int threads) {
        Workers::SetThreads(threads);
        Journal journal;
        Cast crowd{{}, Machine(&journal, 1.6f)};
        cast = &crowd;
        const AnimatorController machine = Machine(&journal, 1.2f);
        constexpr int Count = 16;
        for (int i = 0; i < Count; ++i) {
            SceneObject& figure = SceneObject::Create("Figure" + std::to_string(i), {i * 2.f, 0, 0});
            Animator& animator = figure.Add<Animator>(machine);
            animator.Clock = i % 5 == 4 ? AnimatorClock::Frame : AnimatorClock::PhysicsStep;
            animator.ApplyRootMotion = true;
            Walker& walker = figure.Add<Walker>();
            walker.Written = &journal;
            walker.TakesMotion = i % 2 == 0;
            crowd.Crowd.push_back(&animator);
        }
        for (int frame = 0; frame < 150; ++frame) {
            for (int i = 0; i < Count; ++i) {
                crowd.Crowd[i]->SetFloat("Pace", static_cast<float>((frame + 11 * i) % 70) / 35, 0.3f, 1 / 60.f);
                crowd.Crowd[i]->SetBool("Wave", (frame / 30 + i) % 3 == 0);
                if ((frame + 3 * i) % 37 == 0) crowd.Crowd[i]->SetTrigger("Hit");
            }
            Frames(1);
            for (const Animator* animator : crowd.Crowd) {
                journal.push_back(animator->Object().Name + " at " + Bits(animator->Object().Position()) + " " +
                                  Bits(animator->Object().EulerAngles().y));
            }
        }
        return journal;
    }
};

TEST_F(CrowdTicking, ACrowdTicksTheSameOnOneThreadAsOnSeveral) {
    const Journal alone = Play(1);
    Restart();
    const Journal shared = Play(Workers::MostThreads);

    const auto count = [&](std::string_view word) {
        return std::ranges::count_if(alone, [&](const std::string& line) { return line.find(word) != line.npos; });
    };
    for (const char* word : {"enter Stagger", "enter Rest", "hears ouch", "hears wave", "moves"})
        EXPECT_GT(count(word), 0) << word;
    const auto [first, _] = std::ranges::mismatch(alone, shared);
    EXPECT_TRUE(first == alone.end()) << "they part at \"" << *first << "\", line " << first - alone.begin();
    EXPECT_EQ(alone.size(), shared.size());
}

}  // namespace
}  // namespace engine
