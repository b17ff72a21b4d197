#pragma once

#include "core/Game.h"

namespace game {

/// What the next rewarded advertisement of the second path pays. A flag stays set until it has been paid.
struct Data_Pendrax {
    static inline PerRun<bool> IsRewardedWatch;  ///< free cash
    static inline PerRun<bool> IsNetThrough;
    static inline PerRun<bool> IsBallonThrough;
    static inline PerRun<bool> IsbubbleThrough;
    static inline PerRun<bool> IsLaserThrough;
    static inline PerRun<bool> IsFlameThrough;

    /// Clears and pays the first flag that is set.
    static void RewardedAdWatched();
};

}  // namespace game
