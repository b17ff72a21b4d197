#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <numeric>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/base/Workers.h"

namespace engine {
namespace {

/// Puts the machine's own number of threads back afterwards.
class WorkersTest : public testing::Test {
protected:
    ~WorkersTest() override { Workers::SetThreads(threadsBefore); }

    const int threadsBefore = Workers::Threads();
};

TEST_F(WorkersTest, EveryPieceRunsOnceWhateverTheNumberOfThreads) {
    for (const int threads : {1, 2, Workers::MostThreads}) {
        Workers::SetThreads(threads);
        for (const int count : {0, 1, 3, 1000}) {
            std::vector<std::atomic<int>> runs(count);
            Workers::ForEach(count, [&](int piece) { ++runs[piece]; });
            for (int piece = 0; piece < count; ++piece)
                EXPECT_EQ(runs[piece], 1) << threads << " threads, piece " << piece << " of " << count;
        }
    }
}

TEST_F(WorkersTest, TheWorkIsSharedAndAllOfItIsSeenWhenTheCallReturns) {
    Workers::SetThreads(Workers::MostThreads);
    std::vector<long> sums(64);
    std::mutex mutex;
    std::set<std::thread::id> threads;
    // Pieces long enough that the workers wake before the caller has taken them all.
    Workers::ForEach(static_cast<int>(sums.size()), [&](int piece) {
        for (long i = 0; i < 200'000; ++i) sums[piece] += i % (piece + 1);
        const std::scoped_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
    });
    for (int piece = 0; piece < 64; ++piece) {
        long expected = 0;
        for (long i = 0; i < 200'000; ++i) expected += i % (piece + 1);
        EXPECT_EQ(sums[piece], expected) << piece;
    }
    if (std::thread::hardware_concurrency() > 1) {
        EXPECT_GT(threads.size(), 1u);
    }
}

TEST_F(WorkersTest, JobsInQuickSuccessionAndJobsThatWakeSleepingWorkersEachRunEveryPieceOnce) {
    using namespace std::chrono_literals;
    Workers::SetThreads(Workers::MostThreads);
    // Short jobs one after another, where a worker may still be leaving one as the next is handed out; and now and
    // then a pause long enough for the workers to fall asleep, so that the next job has to wake them. Each piece
    // says which job it ran for: a worker late from one job must not run its work for a piece of the next.
    std::vector<std::atomic<int>> runs(16);
    std::vector<std::atomic<int>> ranFor(16);
    for (int job = 0; job < 20000; ++job) {
        if (job % 4000 == 0) std::this_thread::sleep_for(5ms);
        const int count = 2 + job % 15;
        const auto piece = [&, job](int i) {
            ++runs[i];
            ranFor[i] = job;
        };
        if (job % 3 == 0) {
            Workers::ForEachBeside(count, piece, [] {});
        } else {
            Workers::ForEach(count, piece);
        }
        for (int i = 0; i < count; ++i) {
            ASSERT_EQ(runs[i].exchange(0), 1) << "job " << job << ", piece " << i;
            ASSERT_EQ(ranFor[i], job) << "piece " << i;
        }
    }
}

TEST_F(WorkersTest, OneThreadOrAPieceThatSharesItsOwnWorkRunsOnTheCallingThread) {
    Workers::SetThreads(1);
    const auto caller = std::this_thread::get_id();
    Workers::ForEach(10, [&](int) { EXPECT_EQ(std::this_thread::get_id(), caller); });

    Workers::SetThreads(Workers::MostThreads);
    std::atomic<int> inner = 0;
    Workers::ForEach(8, [&](int) {
        const auto outer = std::this_thread::get_id();
        Workers::ForEach(5, [&](int) {
            EXPECT_EQ(std::this_thread::get_id(), outer);
            ++inner;
        });
    });
    EXPECT_EQ(inner, 40);
}

TEST_F(WorkersTest, AFailingPieceIsThrownOnceTheOthersHaveFinished) {
    Workers::SetThreads(Workers::MostThreads);
    std::atomic<int> finished = 0;
    EXPECT_THROW(Workers::ForEach(100,
                                  [&](int piece) {
                                      if (piece == 7) throw std::runtime_error("piece 7");
                                      ++finished;
                                  }),
                 std::runtime_error);
    EXPECT_EQ(finished, 99);
    // And the threads take the next job as before.
    std::atomic<int> runs = 0;
    Workers::ForEach(50, [&](int) { ++runs; });
    EXPECT_EQ(runs, 50);
}

TEST_F(WorkersTest, TheCallersOwnWorkRunsHereWhileThePiecesAreDoneBesideIt) {
    using namespace std::chrono_literals;
    Workers::SetThreads(Workers::MostThreads);
    const auto caller = std::this_thread::get_id();
    std::vector<std::atomic<int>> runs(200);
    std::atomic<int> started = 0;
    int own = 0;
    std::atomic<int> nested = 0;
    Workers::ForEachBeside(
        static_cast<int>(runs.size()),
        [&](int piece) {
            ++started;
            ++runs[piece];
        },
        [&] {
            ++own;
            EXPECT_EQ(std::this_thread::get_id(), caller);
            // The workers are at the pieces meanwhile, and yet a job inside this one stays on this thread.
            while (started == 0) std::this_thread::yield();
            Workers::ForEach(5, [&](int) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                std::this_thread::sleep_for(2ms);
                ++nested;
            });
        });
    EXPECT_EQ(own, 1);
    EXPECT_EQ(nested, 5);
    for (size_t piece = 0; piece < runs.size(); ++piece) EXPECT_EQ(runs[piece], 1) << piece;

    std::atomic<int> finished = 0;
    const auto slowPiece = [&](int) {
        std::this_thread::sleep_for(1ms);
        ++finished;
    };
    EXPECT_THROW(Workers::ForEachBeside(20, slowPiece, [] { throw std::runtime_error("own"); }), std::runtime_error);
    EXPECT_EQ(finished, 20) << "thrown only once the pieces have finished";
}

TEST_F(WorkersTest, PiecesDoneInTurnAreTakenHereInOrderEachAfterItsOwnWork) {
    const auto caller = std::this_thread::get_id();
    for (const int threads : {1, Workers::MostThreads}) {
        Workers::SetThreads(threads);
        constexpr int Pieces = 200;
        std::vector<std::atomic<bool>> worked(Pieces);
        std::vector<int> taken;
        bool isEachWorked = true;
        Workers::ForEachInTurn(
            Pieces,
            [&](int piece) {
                // Some take longer, so that later ones are done first.
                if (piece % 7 == 0) std::this_thread::sleep_for(std::chrono::microseconds(100));
                worked[piece] = true;
            },
            [&](int piece) {
                EXPECT_EQ(std::this_thread::get_id(), caller);
                isEachWorked = isEachWorked && worked[piece];
                taken.push_back(piece);
            });
        std::vector<int> inOrder(Pieces);
        std::iota(inOrder.begin(), inOrder.end(), 0);
        EXPECT_EQ(taken, inOrder) << threads << " threads";
        EXPECT_TRUE(isEachWorked) << threads << " threads";

        // None is taken from the failing one on; as with `ForEach`, the workers finish the others.
        std::atomic<int> finished = 0;
        taken.clear();
        EXPECT_THROW(Workers::ForEachInTurn(
                         Pieces,
                         [&](int piece) {
                             if (piece == 50) throw std::runtime_error("piece 50");
                             ++finished;
                         },
                         [&](int piece) { taken.push_back(piece); }),
                     std::runtime_error);
        if (threads > 1) {
            EXPECT_EQ(finished, Pieces - 1);
        }
        EXPECT_LE(taken.size(), 50u) << threads << " threads";
        for (std::size_t i = 0; i < taken.size(); ++i) EXPECT_EQ(taken[i], static_cast<int>(i));
    }
}

}  // namespace
}  // namespace engine
