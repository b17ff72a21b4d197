#include "engine/scene/Timers.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Callbacks.h"

namespace engine {
namespace {

/// So that a wait of 0.1f seconds ends after six frames of 1/60, not seven.
constexpr double RoundingSlack = 1e-6;

}  // namespace

RunningRoutine::RunningRoutine(Component& component, Routine routine)
    : owner(&component), body(std::move(routine)), stack{body.handle} {
    ++Routines::CountOf(component);
}

void RunningRoutine::Stop() {
    if (IsStopped()) return;
    --Routines::CountOf(*std::exchange(owner, nullptr));
    EndLifetime();
}

bool RunningRoutine::IsDue(Wait::Kind phase) const {
    if (IsStopped()) return false;
    if (phase != Wait::Kind::Frame) return waitingFor == phase;
    if (frameOfWait == Time::FrameCount()) return false;
    switch (waitingFor) {
        case Wait::Kind::GameTime: return Time::Precise() + RoundingSlack >= wakeTime;
        case Wait::Kind::RealTime: return Time::PreciseReal() + RoundingSlack >= wakeTime;
        default: return waitingFor == Wait::Kind::Frame;
    }
}

void RunningRoutine::Resume() {
    const Component& component = *owner;
    while (!stack.empty()) {
        const Routine::Handle innermost = stack.back();
        innermost.resume();
        if (innermost.done()) {
            stack.pop_back();
        } else if (innermost.promise().Waiting.For == Wait::Kind::Routine && !IsStopped()) {
            stack.push_back(innermost.promise().Inner);
        } else {
            return BeginWait(innermost.promise().Waiting);
        }
    }
    Stop();
    Callbacks::Guarded(component, [this] { body.await_resume(); });
}

void RunningRoutine::BeginWait(Wait newWait) {
    waitingFor = newWait.For;
    wakeTime = (waitingFor == Wait::Kind::RealTime ? Time::PreciseReal() : Time::Precise()) + newWait.Duration;
    frameOfWait = Time::FrameCount();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
    if (!owner.Object().IsOnInHierarchy() || (owner.status & Component::Retired)) {
        Log::Warning("a routine cannot start on {}, which is off", owner.Object().Path());
        return {};
    }
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine)));
    running.Resume();
    return running;
}

void Routines::StopAll(const Component& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == &owner) routine->Stop();
    }
}

void Routines::Run(Wait::Kind phase) {
    // Most wait on, and each lies apart from the others: what tells whether one is due is asked for a few turns
    // ahead, so that the fetches overlap.
    constexpr std::size_t FetchedAhead = 8;
    const auto fetch = [&](std::size_t i) {
        const RunningRoutine& ahead = *routines[i];
        __builtin_prefetch(&ahead.owner);
        __builtin_prefetch(&ahead.frameOfWait);
    };
    // Those started on the way are not in this round.
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < std::min(FetchedAhead, count); ++i) fetch(i);
    for (std::size_t i = 0; i < count; ++i) {
        if (i + FetchedAhead < count) fetch(i + FetchedAhead);
        if (routines[i]->IsDue(phase)) routines[i]->Resume();
    }
    std::erase_if(routines, [](const auto& routine) { return routine->IsStopped(); });
}

void DelayedCalls::Add(Component& owner, std::string_view name, float delay, float period,
                       std::function<void()> action) {
    const Turn turn{Time::Precise() + (delay > 0 ? delay : 0), askedCount++};
    calls.emplace(
        turn, Call{owner, std::string(name), period, std::make_unique<const std::function<void()>>(std::move(action))});
    ++owner.pendingCallCount;
}

void DelayedCalls::Cancel(Component& owner, std::optional<std::string_view> name) {
    const auto isCancelled = [&](const Call& call) { return call.Owner == &owner && (!name || call.Name == *name); };
    const auto cancel = [&](Call& call) {
        // A call that cancels itself as it runs goes on running from its action, which waits for the end of the run.
        if (std::ranges::find(running, call.Action.get()) != running.end()) retired.push_back(std::move(call.Action));
        --owner.pendingCallCount;
    };
    for (auto entry = calls.begin(); entry != calls.end();) {
        if (!isCancelled(entry->second)) {
            ++entry;
            continue;
        }
        cancel(entry->second);
        entry = calls.erase(entry);
    }
    std::erase_if(held, [&](auto& entry) {
        if (!isCancelled(entry.second)) return false;
        cancel(entry.second);
        return true;
    });
}

bool DelayedCalls::IsPending(const Component& owner, std::string_view name) const {
    const auto isIt = [&](const auto& entry) { return entry.second.Owner == &owner && entry.second.Name == name; };
    return std::ranges::any_of(calls, isIt) || std::ranges::any_of(held, isIt);
}

bool DelayedCalls::Hold(Component& owner, std::string_view name) {
    const std::size_t heldBefore = held.size();
    for (auto entry = calls.begin(); entry != calls.end();) {
        const Call& call = entry->second;
        if (call.Owner != &owner || call.Name != name || call.Period <= 0) {
            ++entry;
            continue;
        }
        held.emplace_back(entry->first, std::move(entry->second));
        entry = calls.erase(entry);
    }
    return held.size() > heldBefore;
}

void DelayedCalls::Resume(Component& owner, std::string_view name) {
    std::erase_if(held, [&](auto& entry) {
        auto& [turn, call] = entry;
        if (call.Owner != &owner || call.Name != name) return false;
        if (isRunning) CatchUp(turn, call.Period);
        calls.emplace(turn, std::move(call));
        return true;
    });
}

void DelayedCalls::CatchUp(Turn& turn, float period) const {
    // A run takes every call due by its time that was asked for before it began, one turn after another, and a
    // repeat of one comes back a period later, the periods being added one by one. While the run goes on, a held
    // call would have repeated only if it came before the call that now runs; once the run has ended, until it lay
    // past the run's time.
    auto& [time, order] = turn;
    if (order >= pass.AskedBefore) return;
    while (time <= pass.DueBy && (!isRunning || turn < pass.Running)) time += period;
}

void DelayedCalls::RunDue() {
    // What these calls ask for waits for the next frame, even with no delay.
    const std::uint64_t askedBefore = askedCount;
    pass = {.AskedBefore = askedBefore, .DueBy = Time::Precise() + RoundingSlack};
    isRunning = true;
    for (auto next = calls.begin(); next != calls.end() && next->first.first <= pass.DueBy;) {
        const auto [time, order] = next->first;
        if (order >= askedBefore) {
            ++next;
            continue;
        }
        pass.Running = next->first;
        auto entry = calls.extract(next);
        const Call& call = entry.mapped();
        if (call.Owner && call.Period > 0) {
            // Back in the list before it runs, so that it may cancel itself; `Cancel` then keeps the action to the end
            // of the run. A shared count would do the same, at the price of two atomic steps in every repeat.
            const Ref<Component> owner = call.Owner;
            const std::function<void()>* action = call.Action.get();
            entry.key() = Turn{time + call.Period, order};
            calls.insert(std::move(entry));
            running.push_back(action);
            Callbacks::Guarded(*owner, *action);
            running.pop_back();
            if (running.empty()) retired.clear();
        } else if (call.Owner) {
            --call.Owner->pendingCallCount;
            Callbacks::Guarded(*call.Owner, *call.Action);
        }
        next = calls.begin();
    }
    isRunning = false;
    // The held calls keep up with the runs as they end, so that one held for long need not make up every repeat
    // at once when it is resumed.
    for (auto& [turn, call] : held) CatchUp(turn, call.Period);
}

}  // namespace engine
