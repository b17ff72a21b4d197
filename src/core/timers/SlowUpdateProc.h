#pragma once

#include <functional>

#include "engine/base/Time.h"

namespace game {

/// A timer that its owner advances: it fires at the first advance, then once per period.
///
///     SlowUpdateProc slowUpdate{[this] { Think(); }, 0.5f};
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    float UpdateTime = 0;  ///< the period in seconds; set inside the callback, it holds from that call on

    SlowUpdateProc() = default;
    SlowUpdateProc(SlowUpdateDelegate callback, float updateTime)
        : UpdateTime(updateTime), slowUpdate(std::move(callback)) {}

    void ProceedOnFixedUpdate() {
        if (updateCurrentTime <= 0 && slowUpdate) {
            slowUpdate();
            updateCurrentTime += UpdateTime;
        }
        updateCurrentTime -= engine::Time::Delta();
    }

    /// Seconds since the last call.
    float DeltaTime() const { return UpdateTime - updateCurrentTime; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateCurrentTime = 0;
};

/// Tells code that may run in several physics steps of one frame whether it has run in this frame.
class OneFrameFixedUpdate {
public:
    bool IsSameFrame() {
        if (engine::Time::FrameCount() == prevFrame) return true;
        prevFrame = engine::Time::FrameCount();
        fixedCounts = 1;
        return false;
    }

    /// The same, and counts the times asked.
    bool IsSameFrameCountFrame() {
        const bool isSame = IsSameFrame();
        if (isSame) ++fixedCounts;
        return isSame;
    }

    int FixedCounts() const { return fixedCounts; }

private:
    int prevFrame = 0;
    int fixedCounts = 1;
};

}  // namespace game
