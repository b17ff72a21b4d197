/*
 * Hands work from other threads to the frame loop: Run appends a callback under a lock, and
 * OnFrame takes callbacks from the front in order of arrival.
 */
#include "core/events/MainThreadExecuter.h"

#include <atomic>

namespace game {
namespace {

std::atomic<MainThreadExecuter*> instance;

}  // namespace

MainThreadExecuter* MainThreadExecuter::Instance() {
    return instance;
}

void MainThreadExecuter::OnCreate() {
    if (instance) return Object().Destroy();
    Object().KeepAcrossLoads();
    instance = this;
}

void MainThreadExecuter::OnDestroy() {
    // A surplus component is destroyed too, and must not clear the pointer to the registered one.
    if (instance == this) instance = nullptr;
}

void MainThreadExecuter::Run(Runnable runnable) {
    const std::lock_guard lock(queueLock);
    if (runnable) runnables.push_back(std::move(runnable));
}

MainThreadExecuter::Runnable MainThreadExecuter::TakeNext() {
    const std::lock_guard lock(queueLock);
    if (runnables.empty()) return {};
    Runnable next = std::move(runnables.front());
    runnables.pop_front();
    return next;
}

void MainThreadExecuter::OnFrame() {
    for (int run = 0; run < RunsPerFrame; ++run) {
        const Runnable next = TakeNext();
        if (!next) return;
        // TakeNext has released the lock by now, so a callback may itself call Run without a
        // deadlock.
        next();
    }
}

}  // namespace game
