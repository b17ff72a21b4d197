#pragma once

#include "content/figures/clips/Stance.h"

/// The super kick, the beams, the throw and the take-down. Their events are named for what should be seen and heard.
namespace game::content::Clips {

/// "KickCharge", and "KickLands" half a second in.
AnimationClip SuperKick();
AnimationClip HeatBeam();
AnimationClip FlameBreath();
/// "WebSpawn" as the hand lets go.
AnimationClip PowerThrow();

/// Metres between the two, who face each other.
constexpr float TakeDownGap = 1.05f;
/// "Jab", "Uppercut", "Hammer" and "Slam".
AnimationClip TakeDown();
AnimationClip TakenDown();

}  // namespace game::content::Clips
