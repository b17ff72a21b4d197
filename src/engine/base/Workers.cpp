#include "engine/base/Workers.h"

#include <algorithm>
#include <atomic>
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
    std::atomic<int> Next = 0;
    std::atomic<int> Unfinished;
    std::atomic<int> Guests = 0;  ///< workers inside it
    std::mutex FailureMutex;
    std::exception_ptr Failure;

    void TakePieces() {
        isInsidePiece = true;
        for (int piece = Next++; piece < Pieces; piece = Next++) {
            try {
                Work(piece);
            } catch (...) {
                const std::scoped_lock lock(FailureMutex);
                if (!Failure) Failure = std::current_exception();
            }
            Unfinished.fetch_sub(1, std::memory_order_release);
        }
        isInsidePiece = false;
    }
};

/// Threads that sleep between jobs. One job runs at a time, and its caller takes part in it.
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

    void Run(int count, const std::function<void(int)>& work) {
        Job job{.Work = work, .Pieces = count, .Unfinished = count};
        {
            const std::scoped_lock lock(mutex);
            current = &job;
            ++generation;
        }
        wake.notify_all();
        job.TakePieces();
        // Busy while the last pieces finish: they are short, and a sleep would cost more than it saves.
        while (job.Unfinished.load(std::memory_order_acquire) != 0) std::this_thread::yield();
        {
            const std::scoped_lock lock(mutex);
            current = nullptr;
        }
        while (job.Guests.load(std::memory_order_acquire) != 0) std::this_thread::yield();
        if (job.Failure) std::rethrow_exception(job.Failure);
    }

private:
    void Serve() {
        unsigned seen = 0;
        for (;;) {
            Job* job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return isClosing || (current && generation != seen); });
                if (isClosing) return;
                seen = generation;
                job = current;
                ++job->Guests;
            }
            job->TakePieces();
            job->Guests.fetch_sub(1, std::memory_order_release);
        }
    }

    std::vector<std::thread> threads;
    std::mutex mutex;
    std::condition_variable wake;
    bool isClosing = false;
    unsigned generation = 0;
    Job* current = nullptr;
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

int Workers::Threads() {
    return wantedThreads.load();
}

void Workers::SetThreads(int threads) {
    wantedThreads = std::clamp(threads, 1, MostThreads);
}

}  // namespace engine
