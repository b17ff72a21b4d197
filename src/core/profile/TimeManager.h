#pragma once

#include "engine/base/Time.h"

/// Compares stored moments, which are file times (`Clock::ToFileTime`), with the clock. Cooldowns are seconds.
namespace game::TimeManager {

constexpr int64_t TicksPerSecond = 10'000'000;

inline int64_t Now() {
    return engine::Clock::ToFileTime(engine::Clock::Now());
}

inline bool OnCoolDown(int64_t cdStartTime, int64_t cooldown) {
    return Now() < cdStartTime + cooldown * TicksPerSecond;
}

/// Whole seconds, negative once it is over.
inline int RemainingCooldawn(int64_t cdStartTime, int64_t cooldown) {
    return static_cast<int>((cdStartTime + cooldown * TicksPerSecond - Now()) / TicksPerSecond);
}

/// Whether today is a later local day.
inline bool AnotherDay(int64_t cdStartTime) {
    using std::chrono::days;
    return floor<days>(engine::Clock::Now()) > floor<days>(engine::Clock::FromFileTime(cdStartTime));
}

}  // namespace game::TimeManager
