/*
 * Runs one layer through its states as a stack of visits, the newest last. Enter adds a visit,
 * Advance moves them all on and gathers the newest one's events, and TakeTransition picks the way
 * out of the newest, which the caller then has to enter. ShareWeights divides the layer among the
 * visits and drops those that are fully covered. TakeTransition needs a visit to exist, and after
 * CopyToAdvance the clips are empty until Advance has run.
 */
#include "engine/animation/Playback.h"

#include <algorithm>

namespace engine {
namespace {

constexpr size_t MaxVisits = 4;

bool Holds(const TransitionTable::Check& check, float value) {
    switch (check.Kind) {
        case Transition::Test::Equal: return value == check.Value;
        case Transition::Test::NotEqual: return value != check.Value;
        case Transition::Test::Below: return value < check.Value;
    }
    return false;
}

/// The first of the table's transitions that is open, or -1. `played`: how far the current state has played, from
/// whichever end it started. Those to `passedOver` are not tried. Every figure asks this of its layers in every tick.
int FirstOpen(const TransitionTable& table, double played, std::span<const float> parameters, int passedOver) {
    const TransitionTable::Row* const rows = table.Rows.data();
    const TransitionTable::Check* const checks = table.Checks.data();
    const float* const values = parameters.data();
    const auto count = static_cast<int>(table.Rows.size());
    for (int row = 0; row < count; ++row) {
        const TransitionTable::Row& way = rows[row];
        if (way.TargetIndex == passedOver || played < way.ExitTime) continue;
        // A row owns the checks from FirstCheck up to EndCheck, and all must hold. A row without
        // checks opens on its exit time alone.
        int check = way.FirstCheck;
        while (check < way.EndCheck && Holds(checks[check], values[checks[check].Parameter])) ++check;
        if (check == way.EndCheck) return row;
    }
    return -1;
}

}  // namespace

Playback::Playback(const AnimatorLayer& layer) : layer(&layer) {}

/// Blended clips share one phase, which runs at the weighted mean of their rates.
void Playback::Weigh(Visit& visit, Values blendParameters) {
    const AnimatorState& state = *visit.State;
    visit.Speed = state.SpeedFactor * (state.SpeedParameter < 0 ? 1 : blendParameters[state.SpeedParameter]);
    // A NaN or infinite parameter would otherwise spoil the visit's time for good.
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
    // Clips of 1 s and 2 s at equal weight give (1 + 0.5) / 2 = 0.75 passes a second. Dividing by
    // the weight makes up for shares that Motion::Weigh dropped. Without clips, a pass takes one
    // second.
    visit.Frequency = weight > 0 ? rate / weight : 1;
}

void Playback::CopyToAdvance(const Playback& other) {
    layer = other.layer;
    current = other.current;
    visits.resize(other.visits.size());
    for (size_t i = 0; i < visits.size(); ++i) {
        // Assigns the Progress part alone, so the other's clip list is not copied.
        static_cast<Progress&>(visits[i]) = other.visits[i];
        visits[i].Clips.clear();
    }
}

void Playback::Advance(float seconds, Values blendParameters, std::vector<const std::string*>& events) {
    for (Visit& visit : visits) {
        Weigh(visit, blendParameters);
        // A clip that has run out and is turned round starts back from its end at once.
        if (!visit.Loops) visit.Time = visit.Speed < 0 ? std::min(visit.Time, 1.0) : std::max(visit.Time, 0.0);
        const double from = visit.Time;
        visit.Time += seconds * visit.Speed * visit.Frequency;
        // Fades run in plain seconds, whatever the state's speed, and go forward even if time runs
        // backwards.
        visit.Faded = visit.FadeSeconds > 0 ? std::min(visit.Faded + std::abs(seconds) / visit.FadeSeconds, 1.f) : 1;
        if (&visit == &visits.back()) CollectEvents(visit, from, events);
    }
    // Has to wait until the loop is over, as it may erase visits.
    ShareWeights();
}

/// Only the heaviest clip of a blend speaks, so that blended clips do not repeat each other's events.
void Playback::CollectEvents(const Visit& visit, double from, std::vector<const std::string*>& events) {
    if (visit.Clips.empty()) return;
    const AnimationClip& clip = *std::ranges::max_element(visit.Clips, {}, &Motion::WeightedClip::Weight)->Clip;
    if (clip.Events.empty()) return;

    const double to = visit.Time;
    const size_t before = events.size();
    // Starts a pass early for events at the very end of a clip: going from 2.0 to 2.1, such an
    // event lies at 1 + 1 = 2.0 and belongs to pass 1.
    const double firstPass = clip.Loops ? std::floor(std::min(from, to)) - 1 : 0;
    const double lastPass = clip.Loops ? std::max(from, to) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const AnimationClip::TimedEvent& event : clip.Events) {
            const double at = pass + event.Time / clip.Length;
            // The start of the step counts and its end does not, so an event exactly between two
            // ticks is reported once, by the later one.
            if ((from <= at && at < to) || (to < at && at <= from)) events.push_back(&event.Name);
        }
    }
    // Turns round only what this call added, leaving earlier names in place.
    if (to < from) std::reverse(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
}

const Transition* Playback::TakeTransition(const StateMachine& machine, std::span<float> parameters) const {
    const auto take = [&](const Transition& transition) {
        // Only the triggers of the transition taken are used up; others stay set for later.
        for (const Transition::Condition& condition : transition.Conditions) {
            if (machine.Parameters[condition.Parameter].IsTrigger) parameters[condition.Parameter] = 0;
        }
        return &transition;
    };
    const Visit& visit = visits.back();
    // A state played backwards starts at 1, so at time 0.25 it has played 0.75.
    const double played = visit.Speed < 0 ? 1 - visit.Time : visit.Time;
    // These come before the state's own transitions, and skip the current state so that it is not
    // entered again and again while the conditions hold.
    if (const int row = FirstOpen(layer->WaysFromAny, played, parameters, current); row >= 0) {
        return take(layer->AnyTransitions[row]);
    }
    // With -1 nothing is passed over, so a state's own transition may lead back to itself.
    if (const int row = FirstOpen(visit.State->Ways, played, parameters, -1); row >= 0) {
        return take(visit.State->Transitions[row]);
    }
    return nullptr;
}

void Playback::Enter(int state, float fadeSeconds, double time, Values blendParameters) {
    if (visits.size() == MaxVisits) visits.erase(visits.begin());
    current = state;
    Visit& visit = visits.emplace_back(Visit{{&layer->States[state], time, fadeSeconds, fadeSeconds > 0 ? 0.f : 1.f}});
    Weigh(visit, blendParameters);
    // The speed is known only once Weigh has run. A backward state entered at 0 starts from its
    // end; any other start time is kept.
    if (visit.Speed < 0 && time == 0) visit.Time = 1;
    ShareWeights();
}

// Goes from newest to oldest, each visit taking an eased share of what is left and the oldest the
// rest, so the weights sum to 1. With three visits, the newer two half faded in, the shares are
// 0.5, 0.25 and 0.25.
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
        // A clip that does not loop moves the figure only while it is within its single pass.
        if (!visit.Loops && (visit.Time < 0 || visit.Time > 1)) continue;
        const float passesPerSecond = visit.Weight * visit.Speed * visit.Frequency;
        for (const auto& [clip, channels, weight] : visit.Clips) {
            // Velocity times length is the distance of one pass. At equal weight, 2 m/s over 1 s
            // and 1 m/s over 2 s both cover 2 m, and 0.75 passes a second make 1.5 m/s.
            rate += Vec4(clip->RootVelocity, clip->RootTurnRate) * (weight * clip->Length * passesPerSecond);
        }
    }
    return rate;
}

}  // namespace engine
