#pragma once

#include <deque>
#include <mutex>

#include "core/Game.h"

namespace game {

/// Runs callbacks from any thread on the main thread, a few in each frame. It outlives scene loads.
class MainThreadExecuter : public Component {
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;

    /// Null until one has been created. Not a `Ref`, since other threads ask for it.
    static MainThreadExecuter* Instance();
    void Run(Runnable runnable);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;
    /// Empty when nothing waits.
    Runnable TakeNext();

    std::mutex queueLock;
    std::deque<Runnable> runnables;
};

}  // namespace game
