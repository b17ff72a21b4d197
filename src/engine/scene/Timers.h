#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

// The engine's side of `Component::StartRoutine` and `Component::CallLater`.
namespace engine {

class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& component, Routine routine);

    /// Empties its handles at once; the coroutine's frame goes when nothing can be executing it.
    void Stop();

private:
    friend class Routines;

    bool IsStopped() const { return owner == nullptr; }
    bool IsDue(Wait::Kind phase) const;
    /// Runs it up to its next wait.
    void Resume();
    void BeginWait(Wait newWait);

    Component* owner;
    Routine body;
    std::vector<Routine::Handle> stack;  ///< the body, and the routines that it is inside
    Wait::Kind waitingFor = Wait::Kind::Frame;
    double wakeTime = 0;
    int frameOfWait = 0;
};

class Routines {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    /// Resumes those that wait for this moment: `Frame` (which also serves the timed waits), `FrameEnd` or `Step`.
    void Run(Wait::Kind phase);

private:
    friend class RunningRoutine;
    static int& CountOf(Component& owner) { return owner.routineCount; }

    std::vector<std::unique_ptr<RunningRoutine>> routines;
};

class DelayedCalls {
public:
    /// A period of 0 calls once.
    void Add(Component& owner, std::string_view name, float delay, float period, std::function<void()> action);
    /// Without a name, all of the owner's.
    void Cancel(Component& owner, std::optional<std::string_view> name);
    bool IsPending(const Component& owner, std::string_view name) const;
    /// A repeating call that is held stays pending but is not run until `Resume`: each run of the calls only moves its
    /// time on. It then
    /// comes back at the first of its own repeats that no run of the calls has passed yet, in its place among the
    /// others, as if it had been repeating to no effect meanwhile. Either does nothing where there is nothing to do;
    /// `Hold` tells whether it held any.
    bool Hold(Component& owner, std::string_view name);
    void Resume(Component& owner, std::string_view name);
    void RunDue();

private:
    struct Call {
        Ref<Component> Owner;
        std::string Name;
        float Period;
        /// Apart, so that a call that repeats keeps its place in the list, and the list may change, while it runs.
        std::unique_ptr<const std::function<void()>> Action;
    };
    /// When it is due, then its place in the order asked.
    using Turn = std::pair<double, std::uint64_t>;

    /// Where the latest run of the calls stood, or stands while it runs: those asked for before it, up to when
    /// it takes those due, and the turn of the call that it runs.
    struct Pass {
        std::uint64_t AskedBefore = 0;
        double DueBy = -1;
        Turn Running{-1, 0};
    };

    /// Moves a held call's turn past the repeats that the latest run would have made of it.
    void CatchUp(Turn& turn, float period) const;

    std::map<Turn, Call> calls;
    std::vector<std::pair<Turn, Call>> held;  ///< each caught up with the runs that have ended
    std::uint64_t askedCount = 0;
    Pass pass;
    bool isRunning = false;
    std::vector<const std::function<void()>*> running;  ///< the actions of the repeating calls that run, innermost last
    std::vector<std::unique_ptr<const std::function<void()>>> retired;  ///< cancelled while they run
};

}  // namespace engine
