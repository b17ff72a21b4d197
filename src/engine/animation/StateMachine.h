#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "engine/animation/Avatar.h"
#include "engine/animation/Motion.h"
#include "engine/animation/StateBehaviour.h"

namespace engine {

/// A way out of a state, taken when all its conditions hold. Triggers among them are used up.
class Transition {
public:
    explicit Transition(std::string target) : Target(std::move(target)) {}

    Transition& When(std::string boolOrTrigger);
    Transition& Unless(std::string boolean);
    Transition& WhenIs(std::string integer, int value);
    Transition& WhenNot(std::string integer, int value);
    Transition& WhenBelow(std::string number, float value);
    /// Not before the state's normalised time has reached this.
    Transition& After(float normalizedTime);
    Transition& Fade(float seconds);
    /// Starts the new state where the old one is in its cycle, so that feet stay in step.
    Transition& InStep();

    enum class Test { Equal, NotEqual, Below };
    struct Condition {
        std::string Name;
        Test Kind;
        float Value;
        int Parameter = -1;
    };

    std::string Target;
    int TargetIndex = -1;
    std::vector<Condition> Conditions;
    std::optional<float> ExitTime;
    float FadeTime = 0.15f;  ///< seconds
    bool KeepsPhase = false;
};

/// A list of transitions laid out flat, as `Playback` reads them at every tick of every figure. `Finish` fills it in.
struct TransitionTable {
    struct Check {
        int Parameter;
        Transition::Test Kind;
        float Value;
    };
    /// One for each transition, in the same order.
    struct Row {
        float ExitTime;  ///< minus infinity for none
        int TargetIndex;
        int FirstCheck;
        int EndCheck;
    };
    std::vector<Row> Rows;
    std::vector<Check> Checks;

    void Lay(const std::deque<Transition>& transitions);
};

class AnimatorState {
public:
    AnimatorState(std::string name, Motion motion) : Name(std::move(name)), Id(Name), Plays(std::move(motion)) {}

    /// Transitions are tried in the order they were added. The target may be added later.
    Transition& To(std::string target) { return Transitions.emplace_back(std::move(target)); }
    AnimatorState& Speed(float factor);
    /// Multiplies the speed by a float parameter. Below zero the state plays backwards, from its end.
    AnimatorState& SpeedFrom(std::string parameter);

    /// While this base-layer state plays, the upper layers and the look-at fade out: blows, swimming, vehicles.
    AnimatorState& Solo();

    /// Gives the state a behaviour, made from these arguments for each animator.
    template <class Behaviour, class... Args>
    AnimatorState& With(Args... args) {
        Behaviours.push_back([=] { return std::make_shared<Behaviour>(args...); });
        return *this;
    }

    std::string Name;
    AnimatorId Id;
    Motion Plays;
    bool IsSolo = false;
    float SpeedFactor = 1;
    std::string SpeedName;
    int SpeedParameter = -1;
    std::deque<Transition> Transitions;
    TransitionTable Ways;  ///< `Transitions`, as they are tried
    std::vector<std::function<std::shared_ptr<StateBehaviour>()>> Behaviours;
};

/// A set of states of which one is current. The first one added is the default.
class AnimatorLayer {
public:
    AnimatorState& Add(std::string name, Motion motion = {});
    /// A state that was added earlier; throws if there is none.
    AnimatorState& operator[](std::string_view name);
    /// A transition from every state but its own target, tried before the current state's.
    Transition& AnyTo(std::string target) { return AnyTransitions.emplace_back(std::move(target)); }
    /// The index of a state, or -1.
    int Find(AnimatorId name) const;

    std::deque<AnimatorState> States;
    std::deque<Transition> AnyTransitions;
    TransitionTable WaysFromAny;  ///< `AnyTransitions`, as they are tried
    /// The layer moves only this bone and those below it; empty for all. The bone keeps the facing that the layer's own
    /// clips give it whatever the layers below do to its parent, so a gun stays on target while the hips swing.
    std::string MaskRoot;
    /// Its rotations are added to those of the layers below instead of replacing them.
    bool Additive = false;
};

/// The states, transitions and parameters that animators play. Built once, then shared.
///
///     StateMachine door;
///     door.Bools({"Open"});
///     door.Base().Add("Shut", ShutClip()).To("Ajar").When("Open").Fade(0.4f);
///     door.Base().Add("Ajar", AjarClip()).To("Shut").Unless("Open");
///     animator->SetController(Finish(std::move(door)));
class StateMachine {
public:
    using Names = std::initializer_list<std::string_view>;

    /// Declaring a parameter again does nothing.
    void Floats(Names names, float initial = 0) { Declare(names, initial, false); }
    void Ints(Names names, int initial = 0) { Declare(names, static_cast<float>(initial), false); }
    void Bools(Names names, bool initial = false) { Declare(names, initial, false); }
    /// A trigger stays set until a transition uses it.
    void Triggers(Names names) { Declare(names, 0, true); }
    /// Blends follow this float with a lag, so that they do not pop when it jumps. Conditions still see it at once.
    void Smooth(const std::string& name, float seconds) { Parameters[RequireParameter(name)].BlendLag = seconds; }

    /// Layer 0, which gives the root motion.
    AnimatorLayer& Base() { return Layers.front(); }
    /// A layer on top of the others, for one bone and those below it.
    AnimatorLayer& AddLayer(std::string maskRoot = {});

    /// The index of a parameter, or -1.
    int FindParameter(AnimatorId name) const;

    struct Parameter {
        AnimatorId Id;
        float Initial;
        bool IsTrigger;
        float BlendLag = 0;
    };
    /// A rotation, position or scale that some clip moves.
    struct Channel {
        std::string Bone;
        Pose::Channel Kind;
    };

    std::deque<AnimatorLayer> Layers{1};
    std::vector<Parameter> Parameters;
    std::vector<Channel> Channels;
    std::optional<Avatar> Humanoid;
    /// Metres from the main camera beyond which the bones are posed only while in view, and less often when far off.
    /// States, events and root motion always run.
    float AlwaysPosedWithin = Infinity;

private:
    friend std::shared_ptr<const StateMachine> Finish(StateMachine machine);

    void Declare(Names names, float initial, bool isTrigger);
    void IndexParameters();
    int RequireParameter(const std::string& name) const;
    int ChannelOf(const AnimationClip::Track& track);
    void Link(AnimatorLayer& layer);
    void Link(Transition& transition, const AnimatorLayer& layer) const;
    void Link(Motion& motion);

    /// Indices into `Parameters` by the hash of their names, at the first free slot from there on; -1 is free.
    /// Animators look their parameters up many times a frame.
    std::vector<int> parameterSlots;
};

/// A finished machine.
using AnimatorController = std::shared_ptr<const StateMachine>;

/// Resolves every name in the machine. Throws on a state or parameter that is used and was never added.
AnimatorController Finish(StateMachine machine);

}  // namespace engine
