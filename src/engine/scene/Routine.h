#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

/// What a suspended routine waits for.
struct Wait {
    enum class Kind { Frame, FrameEnd, Step, GameTime, RealTime, Routine };
    Kind For = Kind::Frame;
    float Duration = 0;
};

/// A sequence with waits, started by `Component::StartRoutine`. It may `co_await` one of the waits below, or another
/// routine, which then runs as a part of it.
///
/// Take parameters by value, and never write one as a capturing lambda. GCC 12 destroys a lambda or a braced
/// temporary inside a `co_await` expression twice: make it a named local first.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait Waiting;
        Handle Inner;  ///< the routine that this one waits for
        std::exception_ptr Error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Error = std::current_exception(); }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Handle outer) const {
        outer.promise().Waiting = {Wait::Kind::Routine};
        outer.promise().Inner = handle;
    }
    void await_resume() const {
        if (handle.promise().Error) std::rethrow_exception(handle.promise().Error);
    }

private:
    friend class RunningRoutine;
    explicit Routine(Handle coroutine) : handle(coroutine) {}

    Handle handle;
};

class RunningRoutine;
/// Names a started routine. It tests true while that routine runs.
using RoutineHandle = Ref<RunningRoutine>;

class Awaiter {
public:
    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle routine) const { routine.promise().Waiting = wait; }
    void await_resume() const {}

protected:
    explicit Awaiter(Wait::Kind kind, float duration = 0) : wait{kind, duration} {}

private:
    Wait wait;
};

struct NextFrame : Awaiter {
    NextFrame() : Awaiter(Wait::Kind::Frame) {}
};

/// Until this frame has been drawn.
struct EndOfFrame : Awaiter {
    EndOfFrame() : Awaiter(Wait::Kind::FrameEnd) {}
};

/// Until the end of a physics step.
struct NextPhysicsStep : Awaiter {
    NextPhysicsStep() : Awaiter(Wait::Kind::Step) {}
};

/// Game time, and at least until the next frame.
struct Seconds : Awaiter {
    explicit Seconds(float duration) : Awaiter(Wait::Kind::GameTime, duration) {}
};

/// Goes on during a pause.
struct RealSeconds : Awaiter {
    explicit RealSeconds(float duration) : Awaiter(Wait::Kind::RealTime, duration) {}
};

}  // namespace engine
