#include "engine/base/Workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

thread_local bool isInsidePiece = false;

/// One call of `ForEach`: it lives on the caller's stack until every thread that joined it has left.
struct Job {
    const std::function<void(int)>& Work;
    const int Pieces;
    /// Each worker that joins wakes the next, so that the caller, which has its own work, wakes only one.
    const bool WakesInTurn = false;
    const unsigned Generation;  ///< which job of the pool it is
    // Apart, as every thread takes the next piece from one while the caller watches the other.
    alignas(64) std::atomic<int> Next = 0;
    alignas(64) std::atomic<int> Unfinished;
    std::mutex FailureMutex;
    std::exception_ptr Failure;

    void Fail() {
        const std::scoped_lock lock(FailureMutex);
        if (!Failure) Failure = std::current_exception();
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

    /// Once none is left to take, it counts those it did as finished, all at once.
    void TakePieces() {
        isInsidePiece = true;
        int done = 0;
        for (int piece = Next++; piece < Pieces; piece = Next++, ++done) {
            try {
                Work(piece);
            } catch (...) {
                Fail();
            }
        }
        if (done > 0) Unfinished.fetch_sub(done, std::memory_order_release);
        isInsidePiece = false;
    }
};

/// Lets the other thread of the core run while this one watches a flag.
void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#else
    std::this_thread::yield();
#endif
}

/// Threads that watch for work for a while after each job, since a frame hands out several in quick succession and
/// waking a sleeping thread takes tens of microseconds, and then sleep. One job runs at a time, and its caller takes
/// part in it. A watching thread joins a job without a lock, as a frame's jobs are short and a lock that all of them
/// reach for at once would put them to sleep in turn.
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
        Job job{.Work = work,
                .Pieces = count,
                .WakesInTurn = own != nullptr,
                .Generation = generation.load(std::memory_order_relaxed) + 1,
                .Unfinished = count};
        current.store(&job);
        generation.store(job.Generation);
        // A thread about to sleep counts itself first and then looks at the generation, so one of the two sees the
        // other. Each wake-up costs the thread that gives it a few microseconds.
        if (sleepers.load() > 0) WakeSleepers(job.WakesInTurn);
        if (own) job.DoBeside(*own);
        job.TakePieces();
        // Busy while the last pieces finish: they are short, and a sleep would cost more than it saves.
        while (job.Unfinished.load(std::memory_order_acquire) != 0) Pause();
        // A worker counts itself a visitor before it looks for the job: once the job is gone and none is left, none
        // can still reach it.
        current.store(nullptr);
        while (visitors.load() != 0) Pause();
        if (job.Failure) std::rethrow_exception(job.Failure);
    }

private:
    static constexpr std::chrono::microseconds WatchFor{1000};

    void Serve() {
        unsigned seen = 0;
        while (AwaitJob(seen)) {
            visitors.fetch_add(1);
            if (Job* job = current.load()) {
                seen = job->Generation;
                if (job->WakesInTurn && sleepers.load() > 0) WakeSleepers(true);
                job->TakePieces();
            }
            visitors.fetch_sub(1, std::memory_order_release);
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
            Pause();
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
    std::atomic<unsigned> generation = 0;  ///< of the latest job
    std::atomic<Job*> current = nullptr;
    std::atomic<int> visitors = 0;  ///< workers that may be looking at `current`
    std::atomic<int> sleepers = 0;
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
                        Pause();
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

void Workers::SetThreads(int threads) {
    wantedThreads = std::clamp(threads, 1, MostThreads);
}

}  // namespace engine
