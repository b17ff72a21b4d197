#include "engine/animation/Playback.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t MaxVisits = 4;

bool Holds(const Transition::Condition& condition, float value) {
    switch (condition.Kind) {
        case Transition::Test::Equal: return value == condition.Value;
        case Transition::Test::NotEqual: return value != condition.Value;
        case Transition::Test::Below: return value < condition.Value;
    }
    return false;
}

}  // namespace

Playback::Playback(const AnimatorLayer& layer) : layer(&layer) {}

/// Blended clips share one phase, which runs at the weighted mean of their rates.
void Playback::Weigh(Visit& visit, Values blendParameters) {
    const AnimatorState& state = *visit.State;
    visit.Speed = state.SpeedFactor * (state.SpeedParameter < 0 ? 1 : blendParameters[state.SpeedParameter]);
    if (!std::isfinite(visit.Speed)) visit.Speed = 1;
    visit.Clips.clear();
    state.Plays.Weigh(blendParameters, 1, visit.Clips);

    float rate = 0, weight = 0;
    visit.Loops = false;
    for (const Motion::WeightedClip& playing : visit.Clips) {
        rate += playing.Weight / playing.Clip->Length;
        weight += playing.Weight;
        visit.Loops |= playing.Clip->Loops;
    }
    visit.Frequency = weight > 0 ? rate / weight : 1;
}

void Playback::Advance(float seconds, Values blendParameters, std::vector<const std::string*>& events) {
    for (Visit& visit : visits) {
        Weigh(visit, blendParameters);
        // A clip that has run out and is turned round starts back from its end at once.
        if (!visit.Loops) visit.Time = visit.Speed < 0 ? std::min(visit.Time, 1.0) : std::max(visit.Time, 0.0);
        const double from = visit.Time;
        visit.Time += seconds * visit.Speed * visit.Frequency;
        visit.Faded = visit.FadeSeconds > 0 ? std::min(visit.Faded + std::abs(seconds) / visit.FadeSeconds, 1.f) : 1;
        if (&visit == &visits.back()) CollectEvents(visit, from, events);
    }
    ShareWeights();
}

/// Only the heaviest clip of a blend speaks, so that blended clips do not repeat each other's events.
void Playback::CollectEvents(const Visit& visit, double from, std::vector<const std::string*>& events) {
    if (visit.Clips.empty()) return;
    const AnimationClip& clip = *std::ranges::max_element(visit.Clips, {}, &Motion::WeightedClip::Weight)->Clip;
    if (clip.Events.empty()) return;

    const double to = visit.Time;
    const size_t before = events.size();
    const double firstPass = clip.Loops ? std::floor(std::min(from, to)) - 1 : 0;
    const double lastPass = clip.Loops ? std::max(from, to) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::TimedEvent& event : clip.Events) {
            const double at = pass + event.Time / clip.Length;
            if ((from <= at && at < to) || (to < at && at <= from)) events.push_back(&event.Name);
        }
    }
    if (to < from) std::reverse(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
}

bool Playback::IsOpen(const Transition& transition, Values parameters) const {
    const Visit& visit = visits.back();
    if (transition.ExitTime && (visit.Speed < 0 ? 1 - visit.Time : visit.Time) < *transition.ExitTime) return false;
    for (const Transition::Condition& condition : transition.Conditions) {
        if (!Holds(condition, parameters[condition.Parameter])) return false;
    }
    return true;
}

const Transition* Playback::TakeTransition(const StateMachine& machine, std::span<float> parameters) const {
    const auto take = [&](const Transition& transition) {
        for (const Transition::Condition& condition : transition.Conditions) {
            if (machine.Parameters[condition.Parameter].IsTrigger) parameters[condition.Parameter] = 0;
        }
        return &transition;
    };
    for (const Transition& transition : layer->AnyTransitions) {
        if (transition.TargetIndex != current && IsOpen(transition, parameters)) return take(transition);
    }
    for (const Transition& transition : visits.back().State->Transitions) {
        if (IsOpen(transition, parameters)) return take(transition);
    }
    return nullptr;
}

void Playback::Enter(int state, float fadeSeconds, double time, Values blendParameters) {
    if (visits.size() == MaxVisits) visits.erase(visits.begin());
    current = state;
    Visit& visit = visits.emplace_back(Visit{&layer->States[state], time, fadeSeconds, fadeSeconds > 0 ? 0.f : 1.f});
    Weigh(visit, blendParameters);
    if (visit.Speed < 0 && time == 0) visit.Time = 1;
    ShareWeights();
}

void Playback::ShareWeights() {
    float left = 1;
    for (size_t i = visits.size(); i-- > 0;) {
        const float faded = i == 0 ? 1 : visits[i].Faded;
        visits[i].Weight = left * faded * faded * (3 - 2 * faded);
        left -= visits[i].Weight;
        if (faded < 1) continue;
        visits.erase(visits.begin(), visits.begin() + static_cast<std::ptrdiff_t>(i));
        return;
    }
}

AnimatorStateInfo Playback::Info() const {
    if (visits.empty()) return {layer->States.front().Id};
    const Visit& visit = visits.back();
    return {visit.State->Id, static_cast<float>(visit.Time), visit.Clips.empty() ? 0 : 1 / visit.Frequency};
}

float Playback::SoloWeight() const {
    float weight = 0;
    for (const Visit& visit : visits) weight += visit.State->IsSolo ? visit.Weight : 0;
    return weight;
}

/// Each clip covers its own distance in one shared pass, which is what keeps blended feet in step with the ground.
Vec4 Playback::RootRate() const {
    Vec4 rate;
    for (const Visit& visit : visits) {
        if (!visit.Loops && (visit.Time < 0 || visit.Time > 1)) continue;
        const float passesPerSecond = visit.Weight * visit.Speed * visit.Frequency;
        for (const auto& [clip, channels, weight] : visit.Clips) {
            rate += Vec4(clip->RootVelocity, clip->RootTurnRate) * (weight * clip->Length * passesPerSecond);
        }
    }
    return rate;
}

}  // namespace engine
