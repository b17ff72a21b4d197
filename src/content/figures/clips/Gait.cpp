/*
 * Turns the numbers of a Gait into a looping clip. For each phase, Gait::At asks FootfallAt for
 * the path of either foot, half a cycle apart, and places hips, trunk and arms by the same phase
 * so that they stay in step. Gait::Clip samples that over a cycle and states the matching root
 * velocity.
 */
#include "content/figures/clips/Gait.h"

namespace game::content {
namespace {

constexpr float Turn = 2 * Pi;
constexpr float AnkleHeight = 0.09f;
/// Share of a planted foot's travel that lies ahead of the hips.
constexpr float LandsAhead = 0.42f;

struct Footfall {
    float Along;  ///< m ahead of the hips, in the direction of travel
    float Lift;   ///< m
    float Pitch;  ///< degrees
};

float Ease(float from, float to, float value) {
    return glm::smoothstep(from, to, value);
}

/// One foot's path; `phase` 0 is the middle of its time on the ground.
Footfall FootfallAt(const Gait& gait, float phase) {
    const bool runs = gait.Planted < 0.5f;
    // The ground covered while one foot is down. For Walk it is 1.55 * 0.98 * 0.58, about 0.88 m,
    // so the foot lands 0.37 ahead and leaves 0.51 behind.
    const float travel = gait.Speed * gait.Seconds * gait.Planted;
    const float landingPitch = runs ? -4.0f : -16.0f;
    const float leavingPitch = runs ? 52.0f : 40.0f;
    const float sinceLanding = glm::fract(phase + gait.Planted / 2);

    if (sinceLanding < gait.Planted) {
        const float t = sinceLanding / gait.Planted;
        // Linear in t on purpose: the foot must go back at exactly the root's speed, and easing it
        // would make it slide.
        return {travel * (LandsAhead - t), 0,
                landingPitch * (1 - Ease(0, 0.22f, t)) + leavingPitch * Ease(0.5f, 1.05f, t)};
    }
    // The swing starts and ends where the planted part ends and starts, and the follow-through is
    // zero at both ends, so the foot's place does not jump.
    const float t = (sinceLanding - gait.Planted) / (1 - gait.Planted);
    // The foot trails on behind after it leaves the ground, and paws back before it lands.
    const float followThrough = travel * (runs ? 1.3f : 0.7f) * t * (1 - t) * (2 * t - 1);
    const float arc = std::sin(std::pow(t, runs ? 0.85f : 0.9f) * Turn / 2);
    const float heelKick = runs ? 55 * std::sin(std::min(t * 1.5f, 1.0f) * Turn / 2) : 0;
    return {travel * (LandsAhead - 1 + Ease(0, 1, t)) + followThrough, gait.StepHeight * std::max(arc, 0.0f),
            glm::mix(leavingPitch, landingPitch, Ease(0.1f, 0.95f, t)) + heelKick};
}

/// Where the ankle is above a footprint, when the foot rolls over its heel or its ball.
Vec3 AnkleAbove(float pitch) {
    // Rolls over the ball when the heel is up and over the heel when the toes are up. At pitch 0
    // the result is just the ankle height.
    const Vec3 pivot(0, 0, pitch > 0 ? 0.13f : -0.05f);
    return pivot + Euler({std::min(pitch, 55.0f), 0, 0}) * (Vec3(0, AnkleHeight, 0) - pivot);
}

}  // namespace

Stance Gait::At(float phase, float heading, float bank) const {
    const bool backwards = std::abs(heading) > 100;
    // Moving backwards reverses the step instead of turning the legs round: heading 135 becomes
    // -45 and yaws them by about -29 degrees.
    const float legYaw = 0.65f * (backwards ? heading - std::copysign(180.0f, heading) : heading);
    const Quat legs = Euler({0, legYaw, 0});
    const Vec3 travel = Euler({0, heading, 0}) * Vec3(0, 0, 1);
    const float stoop = backwards ? Stoop * 0.5f : Stoop;
    const float rightLegAhead = std::sin(phase * Turn) * (backwards ? -1.0f : 1.0f);
    const float onLeftLeg = std::cos(phase * Turn);

    // The doubled phase bounces the hips once per step, highest at phase 0 if Bounce is positive.
    // Walk then has them 0.013 below standing height.
    const Vec3 hips(bank * 0.014f - onLeftLeg * Sway * 0.006f, Bounce * std::cos(2 * phase * Turn) - Sink,
                    -0.3f * (Sink - 0.06f));
    Stance stance = Stance()
                        .Hips(hips, {stoop * 0.6f, legYaw - Twist * rightLegAhead, -bank - Sway * onLeftLeg})
                        .Chest({stoop * 0.4f, 2.1f * Twist * rightLegAhead - legYaw, 1.2f * Sway * onLeftLeg})
                        .Head({stoop * 0.2f, bank, -bank * 0.4f});

    for (BodySide side : {BodySide::Left, BodySide::Right}) {
        const float out = side == BodySide::Left ? -1.0f : 1.0f;
        Footfall foot = FootfallAt(*this, side == BodySide::Left ? phase : phase + 0.5f);
        if (backwards) foot.Pitch = 18 + foot.Lift * 80;
        const Vec3 ankle = travel * foot.Along + legs * (Vec3(out * Track, foot.Lift, 0) + AnkleAbove(foot.Pitch));
        stance = stance.Foot(side, ankle, foot.Pitch, legYaw + out * 3);

        // Each arm swings against the leg on its own side.
        const float ahead = -out * rightLegAhead;
        const float bentArmLead = (0.54f - ArmReach) * 170 + stoop * 0.3f;
        const Vec3 arm =
            Euler({-(ArmSwing * ahead + bentArmLead), 0, 0}) * Vec3(0, -(ArmReach - 0.03f * ahead * ArmSwing / 40), 0);
        const float inwards = std::max(ahead, 0.0f) * ArmSwing * 0.002f;
        stance = stance.Hand(side, Vec3(out * (0.22f + ArmSpread - inwards), 1.46f, 0) + arm, 0.3f);
    }
    return stance.Carried();
}

AnimationClip Gait::Clip(std::string name, float heading, float bank) const {
    // The lambda refers to the arguments of this call, so it must not outlive it.
    return Cycle(std::move(name), Seconds, [&](float phase) { return At(phase, heading, bank); })
        .Moving(Euler({0, heading, 0}) * Vec3(0, 0, Speed));
}

}  // namespace game::content
