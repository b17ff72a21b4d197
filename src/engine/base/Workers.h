#pragma once

#include <functional>

namespace engine {

/// A few threads kept for the parts of a frame that split into independent pieces: the physics step's islands and the
/// characters' poses. The frame waits for them, so what they do is done when `ForEach` returns, and the game stays as
/// repeatable as on one thread: each piece must touch nothing that another piece touches.
class Workers {
public:
    /// Calls `work(i)` for each `i` below `count`, on this thread and the workers, in no set order, and returns when
    /// all have returned. The calling thread takes pieces too, and keeps busy while it waits, so a frame's processor
    /// time is what it took. From inside a piece, or with one thread, the pieces run here one after another. An
    /// exception from a piece is thrown here once all have finished.
    static void ForEach(int count, const std::function<void(int)>& work);
    /// As `ForEach`, but this thread first does `own` while the workers start on the pieces, and then takes those that
    /// are left: for pieces that this thread would otherwise wait for. While `own` runs, the workers are taken, so a
    /// `ForEach` inside it runs on this thread. An exception from `own` is thrown as one from a piece is.
    static void ForEachBeside(int count, const std::function<void(int)>& work, const std::function<void()>& own);
    /// As `ForEach`, and this thread calls `take(i)` for each `i` in turn as soon as `work(i)` has returned: for what
    /// must be taken in order, which it takes while the workers are at later pieces. It does a piece itself rather
    /// than wait for one that nobody has started. Once a piece has thrown, it takes no more.
    static void ForEachInTurn(int count, const std::function<void(int)>& work, const std::function<void(int)>& take);

    /// Threads that take pieces, this one included: at least 1, at most `MostThreads`.
    static int Threads();
    /// Whether a `ForEach` called here runs every piece on this thread: with one thread, inside a piece, or while the
    /// workers are taken. Work that costs more when shared out can then be done as it is alone.
    static bool IsAlone();
    /// For tests and measurements: 1 runs every piece on the calling thread. Takes effect at the next `ForEach`.
    static void SetThreads(int threads);
    /// A moment's wait for a flag that another thread is about to set: it lets the other thread of the core run.
    static void Pause();

    static constexpr int MostThreads = 8;
};

}  // namespace engine
