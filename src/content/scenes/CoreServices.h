#pragma once

namespace game::content {

/// What every scene has: the player's values, the pools, the point sounds and the main-thread queue.
void BuildCoreServices();

/// What the game scene has besides: its switches, the sector grid and the stash.
void BuildWorldServices();

/// The conversion of an older version's progress. There is no older version, so it is idle.
void BuildProgressConversion();

}  // namespace game::content
