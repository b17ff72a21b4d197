/*
 * Records a state machine by name and then turns the names into indices for playback. The chained
 * setters only store what they are given; targets and condition names are not checked until
 * Finish. Finish links one layer after another, which resolves states, parameters and clip tracks,
 * and copies the transitions into flat tables. Parameters must be declared by then, while states
 * may be added in any order.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace engine {

Transition& Transition::When(std::string boolOrTrigger) {
    return WhenNot(std::move(boolOrTrigger), 0);
}

Transition& Transition::Unless(std::string boolean) {
    return WhenIs(std::move(boolean), 0);
}

Transition& Transition::WhenIs(std::string integer, int value) {
    Conditions.push_back({std::move(integer), Test::Equal, static_cast<float>(value)});
    return *this;
}

Transition& Transition::WhenNot(std::string integer, int value) {
    Conditions.push_back({std::move(integer), Test::NotEqual, static_cast<float>(value)});
    return *this;
}

Transition& Transition::WhenBelow(std::string number, float value) {
    Conditions.push_back({std::move(number), Test::Below, value});
    return *this;
}

Transition& Transition::After(float normalizedTime) {
    ExitTime = normalizedTime;
    return *this;
}

Transition& Transition::Fade(float seconds) {
    FadeTime = seconds;
    return *this;
}

Transition& Transition::InStep() {
    KeepsPhase = true;
    return *this;
}

void TransitionTable::Lay(const std::deque<Transition>& transitions) {
    Rows.clear();
    Checks.clear();
    for (const Transition& transition : transitions) {
        const auto first = static_cast<int>(Checks.size());
        for (const Transition::Condition& condition : transition.Conditions)
            Checks.push_back({condition.Parameter, condition.Kind, condition.Value});
        // A row's checks run from FirstCheck up to but not including EndCheck, so transitions with
        // two, no and one conditions get 0 to 2, 2 to 2 and 2 to 3. Minus infinity lets a plain
        // comparison with the exit time pass at once.
        Rows.push_back(
            {transition.ExitTime.value_or(-Infinity), transition.TargetIndex, first, static_cast<int>(Checks.size())});
    }
}

AnimatorState& AnimatorState::Speed(float factor) {
    SpeedFactor = factor;
    return *this;
}

AnimatorState& AnimatorState::SpeedFrom(std::string parameter) {
    SpeedName = std::move(parameter);
    return *this;
}

AnimatorState& AnimatorState::Solo() {
    IsSolo = true;
    return *this;
}

AnimatorState& AnimatorLayer::Add(std::string name, Motion motion) {
    if (Find(name) >= 0) throw std::invalid_argument("Two animator states are named " + name);
    // The returned reference stays valid as more states are added, since a deque does not move its
    // elements when it grows at the end.
    return States.emplace_back(std::move(name), std::move(motion));
}

AnimatorState& AnimatorLayer::operator[](std::string_view name) {
    const int index = Find(name);
    if (index < 0) throw std::invalid_argument("No animator state is named " + std::string(name));
    return States[index];
}

int AnimatorLayer::Find(AnimatorId name) const {
    const auto state = std::ranges::find(States, name, &AnimatorState::Id);
    return state == States.end() ? -1 : static_cast<int>(state - States.begin());
}

AnimatorLayer& StateMachine::AddLayer(std::string maskRoot) {
    Layers.emplace_back().MaskRoot = std::move(maskRoot);
    return Layers.back();
}

int StateMachine::FindParameter(AnimatorId name) const {
    if (parameterSlots.empty()) return -1;
    const size_t last = parameterSlots.size() - 1;  // the size is a power of two
    // Steps on from the name's own slot and wraps round at the end. The search ends because
    // IndexParameters leaves free slots, and reaching a free one means that the name was never
    // declared.
    for (size_t slot = name.Hash() & last;; slot = (slot + 1) & last) {
        const int index = parameterSlots[slot];
        if (index < 0 || Parameters[index].Id == name) return index;
    }
}

void StateMachine::Declare(Names names, float initial, bool isTrigger) {
    for (std::string_view name : names) {
        if (FindParameter(name) >= 0) continue;
        Parameters.push_back({name, initial, isTrigger});
        // Indexed after each new name, so that the lookup above also finds one repeated within the
        // same list. The first declaration keeps its initial value.
        IndexParameters();
    }
}

/// Keeps three slots in four free, so that a name is found in a probe or two.
void StateMachine::IndexParameters() {
    // Five parameters round up to eight and get 32 slots. A power of two lets the mask stand in
    // for a remainder.
    parameterSlots.assign(4 * std::bit_ceil(Parameters.size()), -1);
    const size_t last = parameterSlots.size() - 1;
    for (size_t index = 0; index < Parameters.size(); ++index) {
        size_t slot = Parameters[index].Id.Hash() & last;
        while (parameterSlots[slot] >= 0) slot = (slot + 1) & last;
        parameterSlots[slot] = static_cast<int>(index);
    }
}

int StateMachine::RequireParameter(const std::string& name) const {
    const int index = FindParameter(name);
    if (index < 0) throw std::invalid_argument("No animator parameter is named " + name);
    return index;
}

int StateMachine::ChannelOf(const AnimationClip::Track& track) {
    auto channel =
        std::ranges::find_if(Channels, [&](const Channel& c) { return c.Kind == track.Kind && c.Bone == track.Bone; });
    // Clips that move the same part of the same bone share one channel. A new pair goes at the
    // end, so indices handed out earlier stay right.
    if (channel == Channels.end()) channel = Channels.insert(channel, {track.Bone, track.Kind});
    return static_cast<int>(channel - Channels.begin());
}

void StateMachine::Link(AnimatorLayer& layer) {
    // Gives the layer a state to start in, as the first one is the default.
    if (layer.States.empty()) layer.Add("Empty");
    for (Transition& transition : layer.AnyTransitions) Link(transition, layer);
    // Lay copies the indices, so it must come after the transitions are linked, or the rows would
    // hold -1.
    layer.WaysFromAny.Lay(layer.AnyTransitions);
    for (AnimatorState& state : layer.States) {
        Link(state.Plays);
        if (!state.SpeedName.empty()) state.SpeedParameter = RequireParameter(state.SpeedName);
        for (Transition& transition : state.Transitions) Link(transition, layer);
        state.Ways.Lay(state.Transitions);
    }
}

void StateMachine::Link(Transition& transition, const AnimatorLayer& layer) const {
    transition.TargetIndex = layer.Find(transition.Target);
    if (transition.TargetIndex < 0) throw std::invalid_argument("No animator state is named " + transition.Target);
    for (Transition::Condition& condition : transition.Conditions)
        condition.Parameter = RequireParameter(condition.Name);
}

void StateMachine::Link(Motion& motion) {
    // Channels follow the order of the clip's tracks, and axes that of their names. Clearing first
    // keeps them so if the motion already held some.
    motion.channels.clear();
    motion.axes.clear();
    if (motion.clip) {
        for (const AnimationClip::Track& track : motion.clip->Tracks) motion.channels.push_back(ChannelOf(track));
    }
    for (const std::string& axis : motion.axisNames) motion.axes.push_back(RequireParameter(axis));
    for (Motion& child : motion.children) Link(child);
}

AnimatorController Finish(StateMachine machine) {
    for (AnimatorLayer& layer : machine.Layers) machine.Link(layer);
    return std::make_shared<const StateMachine>(std::move(machine));
}

}  // namespace engine
