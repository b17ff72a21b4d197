#pragma once

namespace game::content {

/// What every scene has: the pools, the point sounds and the main-thread queue.
void BuildCoreServices();

/// What the game scene has besides: its switches, the sector grid and the stash.
void BuildWorldServices();

}  // namespace game::content
