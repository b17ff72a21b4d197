#pragma once

#include "content/figures/clips/Stance.h"
#include "engine/animation/Motion.h"

/// The hero on walls, in the air, on his rope and on boards.
namespace game::content::Clips {

/// Over something `height` metres high. Raises "ClimbStart" and "ClimbEnd".
AnimationClip Vault(float height, float seconds);
/// On a wall 0.35 m ahead, by "StrafeDir" and "Forward". Raises "Handhold".
Motion Climbing();
AnimationClip PullUp();

/// Banking by "Turn".
Motion Gliding();
/// Upright, leaning by "StrafeDir" and "Forward".
Motion Hovering();
/// Flat out, banking by "Turn".
Motion Soaring();

AnimationClip RopeShot();
AnimationClip RopeFlight();
/// Casts, and heaves half a second in.
AnimationClip RopeDrag();
AnimationClip RopeMiss();

/// Reaches for a board, and steps on it after two seconds.
AnimationClip Mount();
/// Balancing, leaning by "Turn".
Motion Skating();

}  // namespace game::content::Clips
