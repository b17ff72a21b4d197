/*
 * Reads a stored moment and replaces it when it lies too far in the future.
 */
#include "core/profile/TimeManager.h"

#include "core/Game.h"
#include "core/profile/BaseProfile.h"

namespace game::TimeManager {

int64_t ResolveMoment(const std::string& key, int64_t reach, int64_t replacement) {
    const int64_t stored = BaseProfile::ResolveValue<int64_t>(key, 0);
    const int64_t now = Now();
    // Testing for the past first keeps the subtraction from overflowing on a very negative value;
    // a missing key gives 0 and returns here.
    if (stored <= now || stored - now <= reach) return stored;
    const double seconds = static_cast<double>(stored - now) / TicksPerSecond;
    Log::Warning("BaseProfile: the time stored with key = {}{} lies {:.0f} s ({:.1f} days) ahead of the clock; it is "
                 "taken as now",
                 BaseProfile::SerializationPrefix, key, seconds, seconds / 86400);
    BaseProfile::StoreValue(replacement, key);
    return replacement;
}

}  // namespace game::TimeManager
