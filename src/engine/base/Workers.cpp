#include "engine/base/Workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace engine {
namespace {

thread_local bool isInsidePiece = false;

/// Threads that watch for work for a while after each job, since a frame hands out several in quick succession and
/// waking a sleeping thread takes tens of microseconds, and then sleep. One job runs at a time, and its caller takes
/// part in it. A watching thread joins a job without a lock, as a frame's jobs are short and a lock that all of them
/// reach for at once would put them to sleep in turn.
///
/// A job's pieces are handed out from one word that holds how many there are and which is next, so that taking one
/// is a single step and a thread that comes late, even from an earlier job, takes nothing that is not there. What a
/// thread reads of the job once it holds a piece is the job's own: the job cannot end while one of its pieces is
/// unfinished. So the job's caller waits only for its pieces, never for a thread that is merely looking.
class Pool {
public:
    explicit Pool(int helpers) {
        for (int i = 0; i < helpers; ++i) threads.emplace_back([this] { Serve(); });
    }
    Pool(const Pool&) = delete;
    ~Pool() {
        {
            const std::scoped_lock lock(mutex);
            isClosing = true;
        }
        wake.notify_all();
        for (std::thread& thread : threads) thread.join();
    }

    int Helpers() const { return static_cast<int>(threads.size()); }

    void Run(int count, const std::function<void(int)>& work, const std::function<void()>* own = nullptr) {
        job = &work;
        unfinished.store(count, std::memory_order_relaxed);
        // Whoever takes a piece of it sees the job as written above. Each worker that joins a job with work of the
        // caller's own wakes the next, so that the caller wakes only one.
        const bool wakesInTurn = own != nullptr;
        handout.store(static_cast<std::uint64_t>(count) << 32 | (wakesInTurn ? WakesInTurn : 0),
                      std::memory_order_release);
        generation.fetch_add(1);
        // A thread about to sleep counts itself first and then looks at the generation, so one of the two sees the
        // other. Each wake-up costs the thread that gives it a few microseconds.
        if (sleepers.load() > 0) WakeSleepers(wakesInTurn);
        if (own) DoBeside(*own);
        TakePieces();
        // Busy while the last pieces finish: they are short, and a sleep would cost more than it saves.
        while (unfinished.load(std::memory_order_acquire) != 0) Workers::Pause();
        // No piece is left to fail, and the next job starts with none.
        if (failure) std::rethrow_exception(std::exchange(failure, nullptr));
    }

private:
    static constexpr std::chrono::microseconds WatchFor{1000};

    /// The handout holds the next piece in its low half, the count above it, and this at the top.
    static constexpr std::uint64_t WakesInTurn = std::uint64_t{1} << 63;

    static int NextOf(std::uint64_t handed) { return static_cast<int>(static_cast<std::uint32_t>(handed)); }
    static int CountOf(std::uint64_t handed) { return static_cast<int>((handed & ~WakesInTurn) >> 32); }

    /// The next piece of the job in hand, or -1 once all are taken.
    int TakeOne() {
        // Past the count only by one for each thread that came too late, so it never reaches the count.
        const std::uint64_t handed = handout.fetch_add(1, std::memory_order_acquire);
        return NextOf(handed) < CountOf(handed) ? NextOf(handed) : -1;
    }

    void Fail() {
        const std::scoped_lock lock(failureMutex);
        if (!failure) failure = std::current_exception();
    }

    /// The caller's own work, done while the workers start on the pieces.
    void DoBeside(const std::function<void()>& own) {
        isInsidePiece = true;
        try {
            own();
        } catch (...) {
            Fail();
        }
        isInsidePiece = false;
    }

    /// Once none is left to take, it counts those it did as finished, all at once: until then the job stays, and
    /// with it what the first piece read of it.
    void TakePieces() {
        int piece = TakeOne();
        if (piece < 0) return;
        isInsidePiece = true;
        const std::function<void(int)>& work = *job;
        int done = 0;
        for (; piece >= 0; piece = TakeOne(), ++done) {
            try {
                work(piece);
            } catch (...) {
                Fail();
            }
        }
        unfinished.fetch_sub(done, std::memory_order_release);
        isInsidePiece = false;
    }

    void Serve() {
        unsigned seen = 0;
        while (AwaitJob(seen)) {
            // Before it takes a piece, so that no piece waits for the waking, and only if one is left for the next.
            const std::uint64_t handed = handout.load(std::memory_order_relaxed);
            if ((handed & WakesInTurn) && NextOf(handed) + 1 < CountOf(handed) && sleepers.load() > 0) {
                WakeSleepers(true);
            }
            TakePieces();
        }
    }

    /// Waits for a generation after `seen`, which it then takes as seen; false when the pool closes.
    bool AwaitJob(unsigned& seen) {
        const auto giveUp = std::chrono::steady_clock::now() + WatchFor;
        for (int round = 1; generation.load(std::memory_order_acquire) == seen && !isClosing.load(); ++round) {
            if (round % 64 == 0 && std::chrono::steady_clock::now() > giveUp) {
                std::unique_lock lock(mutex);
                sleepers.fetch_add(1);
                wake.wait(lock, [&] { return isClosing || generation.load() != seen; });
                sleepers.fetch_sub(1);
                break;
            }
            Workers::Pause();
        }
        seen = generation.load(std::memory_order_acquire);
        return !isClosing.load();
    }

    /// Taking the lock waits for a sleeper that has looked at the generation and not yet slept.
    void WakeSleepers(bool one) {
        { const std::scoped_lock lock(mutex); }
        if (one) {
            wake.notify_one();
        } else {
            wake.notify_all();
        }
    }

    std::vector<std::thread> threads;
    std::mutex mutex;  ///< only for sleeping
    std::condition_variable wake;
    std::atomic<bool> isClosing = false;
    std::atomic<int> sleepers = 0;
    // Each apart, as every thread takes pieces from the handout while the caller watches what is unfinished and the
    // watchers the generation.
    alignas(64) std::atomic<std::uint64_t> handout = 0;
    alignas(64) std::atomic<int> unfinished = 0;
    alignas(64) std::atomic<unsigned> generation = 0;           ///< of the latest job
    alignas(64) const std::function<void(int)>* job = nullptr;  ///< written by its caller before it is handed out
    std::mutex failureMutex;
    std::exception_ptr failure;
};

int ThreadsOfMachine() {
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, Workers::MostThreads);
}

std::atomic<int> wantedThreads = ThreadsOfMachine();

Pool& PoolOf(int helpers) {
    static std::unique_ptr<Pool> pool;
    if (!pool || pool->Helpers() != helpers) {
        pool.reset();
        pool = std::make_unique<Pool>(helpers);
    }
    return *pool;
}

}  // namespace

void Workers::ForEach(int count, const std::function<void(int)>& work) {
    const int threads = Threads();
    if (count <= 1 || threads == 1 || isInsidePiece) {
        for (int piece = 0; piece < count; ++piece) work(piece);
        return;
    }
    PoolOf(threads - 1).Run(count, work);
}

void Workers::ForEachBeside(int count, const std::function<void(int)>& work, const std::function<void()>& own) {
    const int threads = Threads();
    if (count < 1 || threads == 1 || isInsidePiece) {
        own();
        for (int piece = 0; piece < count; ++piece) work(piece);
        return;
    }
    PoolOf(threads - 1).Run(count, work, &own);
}

void Workers::ForEachInTurn(int count, const std::function<void(int)>& work, const std::function<void(int)>& take) {
    // The pieces are handed out in order from here rather than by the job, so that this thread, which needs them in
    // order, knows which nobody has started.
    std::atomic<int> started = 0;
    std::atomic<bool> hasFailed = false;
    const auto done = std::make_unique<std::atomic<bool>[]>(std::max(count, 0));
    const auto workNext = [&] {
        const int piece = started.fetch_add(1, std::memory_order_relaxed);
        if (piece >= count) return;
        try {
            work(piece);
        } catch (...) {
            hasFailed = true;
            done[piece].store(true, std::memory_order_release);
            throw;
        }
        done[piece].store(true, std::memory_order_release);
    };
    ForEachBeside(
        count, [&](int) { workNext(); },
        [&] {
            for (int piece = 0; piece < count; ++piece) {
                // Rather than wait for a piece that another thread is at, it does one that nobody is.
                while (!done[piece].load(std::memory_order_acquire)) {
                    if (started.load(std::memory_order_relaxed) < count) {
                        workNext();
                    } else {
                        Workers::Pause();
                    }
                }
                if (hasFailed) return;
                take(piece);
            }
        });
}

int Workers::Threads() {
    return wantedThreads.load();
}

bool Workers::IsAlone() {
    return Threads() == 1 || isInsidePiece;
}

void Workers::Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

void Workers::SetThreads(int threads) {
    wantedThreads = std::clamp(threads, 1, MostThreads);
}

}  // namespace engine
