#pragma once

#include <string>

#include "engine/base/Time.h"

/// Compares stored moments, which are file times (`Clock::ToFileTime`), with the clock. Cooldowns are seconds.
namespace game::TimeManager {

constexpr int64_t TicksPerSecond = 10'000'000;
constexpr int64_t TicksPerDay = 24 * 3600 * TicksPerSecond;

inline int64_t Now() {
    return engine::Clock::ToFileTime(engine::Clock::Now());
}

/// Today's local midnight.
inline int64_t Today() {
    return engine::Clock::ToFileTime(floor<std::chrono::days>(engine::Clock::Now()));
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

/// The moment stored under `key`, 0 when there is none. One that lies more than `reach` ticks ahead of now was written
/// under a clock that was far wrong, or is rubbish from a damaged file: left alone it would hold its feature shut for
/// as long as it is ahead, for good if it is far enough. It is logged, and `replacement` is stored and read in its
/// place.
int64_t ResolveMoment(const std::string& key, int64_t reach, int64_t replacement);

}  // namespace game::TimeManager
