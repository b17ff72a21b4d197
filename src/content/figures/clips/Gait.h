#pragma once

#include "content/figures/clips/Stance.h"

namespace game::content {

/// A way of walking or running. Its clip moves a planted foot at exactly the root's speed, so feet never slide.
/// In every gait the left foot is under the body at phase 0, so any two blend.
struct Gait {
    float Speed;              ///< m/s
    float Seconds;            ///< of two steps
    float Planted;            ///< share of the cycle that a foot is on the ground; below 0.5 it is a run
    float StepHeight;         ///< m
    float Sink;               ///< m by which the hips are lowered
    float Bounce;             ///< m by which they rise at mid-step; negative in a run, which lands there
    float Stoop;              ///< degrees
    float ArmSwing;           ///< degrees either way
    float ArmReach;           ///< m from shoulder to wrist: 0.54 hangs, 0.39 is a right angle
    float ArmSpread = 0.05f;  ///< m
    float Track = 0.085f;     ///< m from the middle to each foot
    float Twist = 7;          ///< degrees by which the hips turn with the legs
    float Sway = 2;           ///< degrees by which they roll

    /// `heading`: degrees from straight ahead to the way it moves. `bank`: degrees it leans to the right.
    Stance At(float phase, float heading = 0, float bank = 0) const;
    AnimationClip Clip(std::string name, float heading = 0, float bank = 0) const;
};

namespace Gaits {
// clang-format off
//                       speed  cycle  planted step   sink    bounce   stoop swing reach
constexpr Gait Walk     {1.55f, 0.98f, 0.58f,  0.08f, 0.035f,  0.022f,  3,   20,   0.525f};
constexpr Gait Jog      {3.0f,  0.68f, 0.36f,  0.18f, 0.07f,  -0.022f,  7,   25,   0.37f};
constexpr Gait Run      {5.2f,  0.66f, 0.26f,  0.36f, 0.065f, -0.035f, 13,   44,   0.38f, 0.04f, 0.07f, 10};
constexpr Gait Chase    {4.4f,  0.68f, 0.3f,   0.3f,  0.07f,  -0.03f,  12,   38,   0.38f};
constexpr Gait Flee     {6.4f,  0.58f, 0.25f,  0.42f, 0.075f, -0.03f,  18,   58,   0.41f, 0.1f,  0.07f, 12};
constexpr Gait Sprint   {8.2f,  0.52f, 0.22f,  0.48f, 0.08f,  -0.03f,  24,   62,   0.39f, 0.04f, 0.06f, 12};
constexpr Gait Sneak    {1.7f,  0.86f, 0.56f,  0.09f, 0.38f,   0.012f, 44,   14,   0.36f, 0.06f, 0.13f};
constexpr Gait Stroll   {1.25f, 1.08f, 0.58f,  0.07f, 0.03f,   0.018f,  1,   15,   0.53f, 0.04f, 0.06f, 8, 4};
constexpr Gait Swagger  {1.3f,  1.12f, 0.58f,  0.08f, 0.045f,  0.026f, -3,   24,   0.5f,  0.12f, 0.12f, 11, 4};
constexpr Gait March    {1.5f,  0.98f, 0.58f,  0.11f, 0.035f,  0.018f,  0,   27,   0.52f, 0.07f, 0.1f,  4, 1};
// clang-format on
}  // namespace Gaits

}  // namespace game::content
