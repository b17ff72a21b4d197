/*
 * Builds whole-body poses and the clips and blends made from them. Private functions give poses
 * that several clips share; the public ones key such poses over time, compute them from a phase,
 * or join clips under an animator parameter such as Turn or Jump. A setter called on a const
 * Stance yields a changed one, so a clip can take a shared pose and replace just its hips or
 * hands. Lengths are in metres and angles in degrees, with +x to the right, +z ahead and positive
 * pitch leaning forward.
 */
#include "content/figures/clips/BodyClips.h"

namespace game::content::Clips {
namespace {

// One full circle in radians. The cycles below use whole multiples of it per phase, so phase 1
// gives the same pose as phase 0 and the loop has no jump.
constexpr float Turn = 2 * Pi;

Stance Crouching() {
    return Stance()
        .Hips({0, -0.46f, -0.13f}, {28, 10, 0})
        .Chest({18, -8, 0})
        .Head({8, 0, 0})
        .LeftFoot({-0.17f, 0.09f, 0.14f}, 0, -8)
        .RightFoot({0.17f, 0.16f, -0.2f}, 38, 20)
        .LeftHand({-0.2f, 0.66f, 0.42f}, 0.5f)
        .RightHand({0.28f, 0.58f, 0.28f}, 0.5f);
}

// The feet lie 0.85 and 0.78 ahead of the origin. Die moves this pose back by 0.7, which leaves
// them at about 0.15 and 0.08, near where the figure stood.
Stance OnBack() {
    return Stance()
        .Hips({0, -0.86f, 0}, {-90, 0, 0})
        .Head({-85, 0, 0})
        .LeftFoot({-0.18f, 0.08f, 0.85f}, -60, -10)
        .RightFoot({0.18f, 0.08f, 0.78f}, -50, 10)
        .Hands({0.45f, 0.06f, -0.05f}, 2);
}

// GetUpFromChest starts here and derives its push-up from this pose, so moving the feet here moves
// them there as well.
Stance OnChest() {
    return Stance()
        .Hips({0, -0.85f, 0}, {90, 0, 0})
        .Head({70, 0, 0})
        .Feet({0.15f, 0.12f, -0.87f}, 130, 5)
        .Hands({0.36f, 0.06f, 0.5f}, 0.8f);
}

/// The last effort of getting up: one foot planted, a hand on its knee.
Stance Rising() {
    return Stance()
        .Hips({0, -0.3f, -0.08f}, {25, 0, 0})
        .Chest({18, 0, 0})
        .Head({18, 0, 0})
        .LeftFoot({-0.13f, 0.09f, 0}, 0, -8)
        .RightFoot({0.13f, 0.15f, -0.15f}, 25, 8)
        .LeftHand({-0.17f, 0.62f, 0.27f}, 0.8f)
        .RightHand({0.32f, 0.66f, 0.2f});
}

Stance Leaping(float lead, float rise) {
    // `lead` 1 strides out with the right leg, -1 with the left, 0 hops on both. `rise` runs from 1 at take-off to -1
    // in the fall.
    const float tuck = 1 - std::abs(rise);
    // The arms stay low at take-off and go up later: 0 at rise 1, 0.22 at the apex, 0.25 at rise
    // -1.
    const float armLift = 0.22f * tuck + 0.25f * std::max(-rise, 0.0f);
    Stance stance = Stance()
                        .Hips({0, 0, 0}, {4 + 8 * tuck, -10 * lead, 0})
                        .Chest({10 * tuck - 6 * rise, 20 * lead, 0})
                        .Head({-8 * rise, 0, 0});
    for (BodySide side : {BodySide::Left, BodySide::Right}) {
        const float out = side == BodySide::Left ? -1.0f : 1.0f;
        // Positive for the leading foot and negative for the trailing one. A hop has no leading
        // leg, so 0.2 keeps the feet slightly apart, the right one in front.
        const float ahead = out * (lead == 0 ? 0.2f : lead);
        // With lead 1 and rise 1 the right foot gets 0.3 of lift and the left 0.16. At rise -1 the
        // right gets none, reaching down for the ground, while the left keeps its 0.16.
        const float lift = 0.3f * tuck + (ahead > 0 ? 0.3f * std::max(rise, 0.0f) : -0.16f) * ahead;
        stance =
            stance
                .Foot(side, {out * 0.12f, 0.14f + lift, ahead * (ahead > 0 ? 0.3f : 0.45f) - 0.04f}, 38 - 30 * ahead,
                      out * 6)
                .Hand(side, {out * (0.36f + armLift * 0.9f), 1.12f + armLift - 0.08f * ahead, 0.08f - 0.28f * ahead},
                      0.4f);
    }
    return stance.Carried();
}

// Picks the phase of the leap by vertical speed: striding up at 6, tucked near 0, reaching down at
// -6, and at -13 the flailing fall, which no longer depends on the leading leg.
Motion LeapOf(float lead) {
    return Motion::Blend("Jump", {{-13, Falling()},
                                  {-6, Hold("Drop", Leaping(lead, -1))},
                                  {0.5f, Hold("Apex", Leaping(lead, 0))},
                                  {6, Hold("TakeOff", Leaping(lead, 1))}});
}

// A direction of 1 turns right and -1 left. The head looks into the turn, and each foot is lifted
// in its own half of the cycle with both down in between, so the figure seems to step round. There
// is no key at 1 because the loop runs back to the first.
AnimationClip Shuffle(Bearing bearing, float direction) {
    const Stance stand = Standing(bearing).Head({0, 25 * direction, 0});
    return Loop("Shuffle", 0.6f,
                {{0, stand},
                 {0.25f, stand.RightFoot({0.15f, 0.17f, -0.04f * direction}, 10, 8 + 20 * direction)},
                 {0.5f, stand},
                 {0.75f, stand.LeftFoot({-0.15f, 0.17f, 0.04f * direction}, 10, 20 * direction - 8)}});
}

// The starting point of LeaveCar and PulledFromCar: the driving pose moved 1 m to the right and
// 0.25 up. The rotation is zero, so the figure still faces ahead.
Stance SeatedBeside() {
    return Driving().Turned({0, 0, 0}, {1, 0.25f, 0});
}

}  // namespace

Stance Standing(Bearing bearing) {
    switch (bearing) {
        case Bearing::Graceful:
            // The weight rests on the right leg: the hips shift 0.035 towards it and roll by 5,
            // and the chest rolls 8 the other way to stay balanced over them.
            return Stance()
                .Hips({0.035f, -0.012f, 0}, {0, 0, 5})
                .Chest({-2, 0, -8})
                .Head({0, 0, 3})
                .LeftFoot({-0.1f, 0.09f, 0.1f}, 0, -18)
                .RightFoot({0.07f, 0.09f, -0.02f}, 0, 8)
                .LeftHand({-0.24f, 0.93f, 0.04f})
                .RightHand({0.24f, 1.07f, 0.04f}, 2);
        case Bearing::Swaggering:
            return Stance()
                .Hips({-0.02f, -0.03f, 0.03f}, {-5, 10, -2})
                .Chest({8, -6, 4})
                .Head({-6, 0, -5})
                .Feet({0.2f, 0.09f, 0}, 0, 18)
                .Hands({0.29f, 0.97f, 0.1f}, 0.9f);
        case Bearing::Upright:
            return Stance()
                .Hips({0, -0.015f, 0})
                .Chest({-3, 0, 0})
                .Feet({0.18f, 0.09f, 0}, 0, 12)
                .Hands({0.29f, 0.93f, 0}, 0.4f);
        case Bearing::Heroic:
        case Bearing::Lumbering:
            return Stance()
                .Hips({0, -0.018f, 0.01f}, {2, 8, 0})
                .Chest({-6, -6, 0})
                .Head({2, 0, 0})
                .LeftFoot({-0.19f, 0.09f, 0.06f}, 0, -10)
                .RightFoot({0.19f, 0.09f, -0.05f}, 0, 20)
                .Hands({0.34f, 0.94f, 0.04f}, 0.6f);
        case Bearing::Plain: break;
    }
    // Plain ends up here, with the default stance. Die and the climbs to the feet use the same
    // Stance(), so they join it without a change of pose.
    return Stance();
}

// The hips turn 26 degrees to the right, which brings the left side forward, and the left foot and
// hand are set ahead of the right ones to match.
Stance Guard() {
    return Stance()
        .Hips({0, -0.08f, 0}, {4, 26, 0})
        .Chest({6, -6, 0})
        .Head({6, 0, 0})
        .LeftFoot({-0.15f, 0.09f, 0.2f}, 0, 8)
        .RightFoot({0.18f, 0.09f, -0.2f}, 0, 40)
        .LeftHand({-0.12f, 1.34f, 0.42f})
        .RightHand({0.16f, 1.32f, 0.24f});
}

Stance Driving() {
    return Stance()
        .Hips({0, -0.66f, 0}, {-16, 0, 0})
        .Chest({10, 0, 0})
        .Feet({0.14f, 0.12f, 0.72f}, -35, 8)
        .Hands({0.16f, 0.7f, 0.38f});
}

// The quarter keys fall at 1.5 s and 4.5 s of the six. Bearings other than Heroic look 24 degrees
// right at the first and 16 left at the second; Head replaces the bearing's own head angles there,
// whereas Heroic keeps them and merely breathes.
AnimationClip Idle(Bearing bearing) {
    const Stance stand = Standing(bearing);
    const Stance breath = stand.Nudged({0.008f, -0.008f, 0}, {-2.5f, 0, 0});
    const bool looksAbout = bearing != Bearing::Heroic;
    return Loop("Idle", 6,
                {{0, stand},
                 {0.25f, looksAbout ? breath.Head({2, 24, 0}) : breath},
                 {0.5f, stand.Nudged({-0.012f, 0, 0}, {0, 2, 0})},
                 {0.75f, looksAbout ? breath.Head({-2, -16, 0}) : breath}});
}

// Plain and Heroic take the default walk. The reference is to a constant in Gaits, so callers may
// keep it.
const Gait& WalkOf(Bearing bearing) {
    switch (bearing) {
        case Bearing::Graceful: return Gaits::Stroll;
        case Bearing::Lumbering:
        case Bearing::Swaggering: return Gaits::Swagger;
        case Bearing::Upright: return Gaits::March;
        default: return Gaits::Walk;
    }
}

// Turn is in radians, and the full lean is reached at 0.6, about 34 degrees still to turn. The
// sign of the lean follows the sign of Turn, so a right turn leans right. The three clips come
// from one gait and share its speed and length, so blending them does not disturb the steps.
Motion Banking(const std::string& name, const Gait& gait, float degrees) {
    constexpr float SharpTurn = 0.6f;  // radians still to turn
    return Motion::Blend(
        "Turn",
        {{-SharpTurn, gait.Clip(name, 0, -degrees)}, {0, gait.Clip(name)}, {SharpTurn, gait.Clip(name, 0, degrees)}});
}

// The full shuffle is reached at 0.25 radians, about 14 degrees; closer to zero it mixes with the
// idle, so small corrections move the feet less.
Motion TurningIdle(Bearing bearing) {
    return Motion::Blend("Turn", {{-0.25f, Shuffle(bearing, -1)}, {0, Idle(bearing)}, {0.25f, Shuffle(bearing, 1)}});
}

AnimationClip Poised(const Stance& guard) {
    return Loop("Poised", 0.9f, {{0, guard}, {0.5f, guard.Nudged({0, -0.018f, 0}, {2, 0, 0})}});
}

// Puts the still clip at the centre and eight headings on a circle of radius fullStick around it.
// With fullStick 1, heading 45 lands at about (0.71, 0.71). The radius must match what the
// parameters reach at full speed, or the still clip stays mixed into the run.
Motion Strafing(AnimationClip still, const Gait& gait, float fullStick) {
    std::vector<Motion::Point2D> points{{0, 0, std::move(still)}};
    for (float heading : {0.0f, 45.0f, 90.0f, 135.0f, 180.0f, -135.0f, -90.0f, -45.0f}) {
        const Vec3 stick = Euler({0, heading, 0}) * Vec3(0, 0, fullStick);
        points.push_back({stick.x, stick.z, gait.Clip("Strafe", heading)});
    }
    return Motion::Blend("StrafeDir", "Forward", std::move(points));
}

AnimationClip CrouchIdle() {
    return Loop("CrouchIdle", 3, {{0, Crouching()}, {0.5f, Crouching().Nudged({0, -0.012f, 0}, {2, 0, 0})}});
}

// A blend of blends: JumpLeg chooses between left lead, hop and right lead, and Jump then chooses
// the height phase within each. The full stride is reached at 0.7 either way.
Motion Airborne() {
    return Motion::Blend("JumpLeg", {{-0.7f, LeapOf(-1)}, {0, LeapOf(0)}, {0.7f, LeapOf(1)}});
}

AnimationClip Falling() {
    return Cycle("Fall", 0.9f, [](float phase) {
        const float s = std::sin(phase * Turn), c = std::cos(phase * Turn);
        return Stance()
            .Hips({0, 0, 0}, {14, 6 * s, 0})
            .Chest({-6, -8 * s, 0})
            .Head({22, 0, 0})
            .LeftFoot({-0.18f, 0.3f + 0.12f * c, 0.2f * s - 0.1f}, 45, -10)
            .RightFoot({0.18f, 0.3f - 0.12f * c, -0.2f * s - 0.1f}, 45, 10)
            .LeftHand({-0.66f, 1.6f + 0.14f * s, 0.12f + 0.14f * c})
            .RightHand({0.66f, 1.6f - 0.14f * s, 0.12f - 0.14f * c});
    });
}

// Starts already 0.1 low, as the feet have just struck, sinks to its deepest after a quarter of
// the clip, 0.09 s, and spends the rest rising.
AnimationClip Land() {
    const Stance stand = Standing(Bearing::Heroic);
    const Stance deep = stand.Hips({0, -0.3f, -0.09f}, {22, 8, 0})
                            .Chest({14, -6, 0})
                            .Head({14, 0, 0})
                            .Hands({0.42f, 0.78f, 0.3f}, 0.6f);
    return Perform("Land", 0.36f, {{0, stand.Nudged({0, -0.1f, 0}, {8, 0, 0})}, {0.25f, deep}, {1, stand}});
}

AnimationClip HeroLanding() {
    const Stance down = Stance()
                            .Hips({0, -0.52f, -0.08f}, {42, -12, 0})
                            .Chest({28, -14, 0})
                            .Head({45, 0, 0})
                            .LeftFoot({-0.26f, 0.09f, 0.2f}, 0, -20)
                            .RightFoot({0.18f, 0.18f, -0.45f}, 65, 8)
                            .RightHand({0.14f, 0.1f, 0.42f})
                            .LeftHand({-0.65f, 0.85f, -0.05f});
    // The same pose at 0 and 0.3 holds the impact for about 0.29 s. The head then lifts on its own
    // before the body starts to rise.
    return Perform("HeroLanding", 0.95f,
                   {{0, down}, {0.3f, down}, {0.55f, down.Head({0, 0, 0})}, {1, Standing(Bearing::Heroic)}});
}

// The legs circle half a cycle apart while both hands sweep together. The final shift bobs the
// whole body by 0.025 either side of 0.17, to suit the water level promised in the header.
AnimationClip TreadWater() {
    return Cycle("TreadWater", 1.6f, [](float phase) {
        const float s = std::sin(phase * Turn), c = std::cos(phase * Turn);
        return Stance()
            .Head({-12, 0, 0})
            .Hands({0.45f + 0.16f * s, 1.32f + 0.03f * c, 0.32f - 0.08f * s}, 1)
            .LeftFoot({-0.18f, 0.3f + 0.13f * s, 0.14f * c}, 50, -15)
            .RightFoot({0.18f, 0.3f - 0.13f * s, -0.14f * c}, 50, 15)
            .Turned({12, 0, 0}, {0, 0.17f + 0.025f * c, 0});
    });
}

// The two sides work half a cycle apart, the trunk rolls once per cycle and the legs kick twice.
// Moving states the root's forward speed; it does not change the stroke, whose length is set by
// the seconds.
AnimationClip Swim(float speed, float seconds) {
    // A crawl, described upright and then tipped over.
    const auto stanceAt = [](float phase) {
        const float roll = std::sin(phase * Turn), kick = std::sin(phase * 2 * Turn);
        Stance stance =
            Stance().Hips({0, 0, 0}, {0, -14 * roll, 0}).Chest({-10, -16 * roll, 0}).Head({-45, -14 * roll, 0});
        for (BodySide side : {BodySide::Left, BodySide::Right}) {
            const float out = side == BodySide::Left ? -1.0f : 1.0f;
            // Heights here become distances ahead once the body is tipped. The right hand starts
            // overhead at 1.99, is in front of the chest at phase 0.25 with z 0.38, reaches the
            // hip at 0.95 by phase 0.5, and comes back behind the body.
            const float pull = out * roll, ahead = out * std::cos(phase * Turn);
            // Just the returning arm swings out, by up to 0.26, so that it passes round the
            // shoulder instead of through it.
            const float wide = 0.26f * std::max(-pull, 0.0f);
            stance =
                stance
                    .Hand(side, {out * (0.22f + wide), 1.47f + 0.52f * ahead, pull * (pull > 0 ? 0.42f : 0.3f) - 0.04f},
                          1.5f)
                    .Foot(side, {out * 0.1f, 0.14f, out * 0.17f * kick - 0.05f}, 65);
        }
        // Pitching by 78 degrees turns overhead into ahead and the front of the chest into down,
        // which puts the pulling hand under water.
        return stance.Turned({78, 0, 0}, {0, 0.5f, -0.2f});
    };
    return Cycle("Swim", seconds, stanceAt).Moving({0, 0, speed});
}

// The torso is thrown back at 0.22 s, the knees give way at about 0.6 s and the figure is on its
// back by about 0.94 s. The buckling hips are already 0.35 behind, which leads into the backward
// fall.
AnimationClip Die() {
    const Stance struck = Stance()
                              .Hips({0, -0.06f, -0.08f}, {-8, 0, 0})
                              .Chest({-20, 12, 0})
                              .Head({-35, 10, 0})
                              .Hands({0.42f, 1.25f, 0.15f}, 1);
    const Stance buckling =
        Stance().Hips({0, -0.52f, -0.35f}, {-25, 0, 0}).Chest({24, 0, 0}).Head({20, 0, 0}).Hands({0.4f, 0.7f, 0}, 1);
    return Perform("Die", 1.1f,
                   {{0, Stance()}, {0.2f, struck}, {0.55f, buckling}, {0.85f, OnBack().Turned({}, {0, 0, -0.7f})}});
}

// Shares GetUpSeconds, the Rising key at 0.78 and the last pose with GetUpFromChest, so the two
// end alike from there on. The right hand props the body from behind while it sits up.
AnimationClip GetUpFromBack() {
    const Stance sitting = Stance()
                               .Hips({0, -0.84f, -0.1f}, {-35, 0, 0})
                               .Chest({32, 12, 0})
                               .Head({10, 0, 0})
                               .LeftFoot({-0.15f, 0.09f, 0.35f}, 0, -8)
                               .RightFoot({0.14f, 0.09f, 0.45f}, -10, 25)
                               .LeftHand({-0.25f, 0.5f, 0.2f})
                               .RightHand({0.36f, 0.08f, -0.36f});
    // The left foot is placed exactly as in Rising, so it stays planted between the two keys and
    // the body rises over it.
    const Stance squatting = Stance()
                                 .Hips({0.03f, -0.64f, -0.2f}, {15, 10, -6})
                                 .Chest({30, 8, -10})
                                 .Head({22, 0, 0})
                                 .LeftFoot({-0.13f, 0.09f, 0}, 0, -8)
                                 .RightFoot({0.16f, 0.14f, -0.1f}, 25, 25)
                                 .LeftHand({-0.22f, 0.6f, 0.42f})
                                 .RightHand({0.42f, 0.15f, -0.05f});
    return Perform("GetUpFromBack", GetUpSeconds,
                   {{0.1f, OnBack()}, {0.36f, sitting}, {0.6f, squatting}, {0.78f, Rising()}, {1, Stance()}});
}

AnimationClip GetUpFromChest() {
    // Taking OnChest as the base leaves the feet where they lay, so the body pivots on them as the
    // arms push it up.
    const Stance pushing = OnChest()
                               .Hips({0, -0.72f, -0.05f}, {70, 0, 0})
                               .Chest({-10, 0, 0})
                               .Head({45, 0, 0})
                               .Hands({0.3f, 0.06f, 0.42f}, 0.5f);
    const Stance kneeling = Stance()
                                .Hips({0, -0.46f, -0.22f}, {58, 0, 0})
                                .Chest({20, 0, 0})
                                .Head({40, 0, 0})
                                .LeftFoot({-0.15f, 0.09f, 0}, 0, -8)
                                .RightFoot({0.13f, 0.17f, -0.62f}, 75, 5)
                                .Hands({0.3f, 0.08f, 0.36f}, 0.5f);
    // The key at 0.45 brings the left foot through at z -0.45, raised to 0.2, on its way from
    // -0.87 to 0. Without it the foot would be drawn straight along the ground to the kneeling
    // position.
    return Perform("GetUpFromChest", GetUpSeconds,
                   {{0.1f, OnChest()},
                    {0.3f, pushing},
                    {0.45f, pushing.Hips({0, -0.48f, -0.15f}, {80, 0, 0}).LeftFoot({-0.2f, 0.2f, -0.45f}, 70, -25)},
                    {0.58f, kneeling},
                    {0.78f, Rising()},
                    {1, Stance()}});
}

// Starts and ends with zero turns, so an additive layer adds nothing at either end and the flinch
// leaves no step in the motion beneath. The key at 0.24 swings a fifth of the way past rest, the
// head 3.2 degrees forward. Key times here are in seconds, unlike the fractions given to Perform.
AnimationClip Flinch() {
    const auto jolt = [](float amount) {
        return Pose()
            .Turn(Skeleton::Name(HumanBone::Spine), Vec3(-7, 5, 0) * amount)
            .Turn(Skeleton::Name(HumanBone::Chest), Vec3(-8, 7, 3) * amount)
            .Turn(Skeleton::Name(HumanBone::Head), Vec3(-16, 10, 6) * amount);
    };
    return AnimationClip("Flinch", 0.36f)
        .Eased()
        .Key(0, jolt(0))
        .Key(0.07f, jolt(1))
        .Key(0.24f, jolt(-0.2f))
        .Key(0.36f, jolt(0));
}

AnimationClip LeaveCar(float seconds) {
    // The feet are at -0.16 because the shift raises the whole pose by 0.25: together they make
    // 0.09, the ankle height of a foot flat on the ground, while the hips are still on the seat.
    const Stance swungOut = Driving()
                                .Chest({30, 0, 0})
                                .Feet({0.16f, -0.16f, 0.42f})
                                .Hands({0.3f, 0.55f, 0.3f})
                                .Turned({0, -80, 0}, {0.75f, 0.25f, 0});
    // The body faces about 80 degrees left to get out and turns ahead again while x runs from 1 to
    // 0. Times are fractions of the given seconds, so a longer clip stretches each stage alike.
    return Perform("LeaveCar", seconds,
                   {{0.15f, SeatedBeside()},
                    {0.42f, swungOut},
                    {0.64f, Rising().Turned({0, -70, 0}, {0.25f, 0, 0})},
                    {0.9f, Stance()}});
}

// Chest and head twist to the left before the body leaves the seat, as if dragged by the arm. The
// stumble then covers most of the way to the origin, and the cowering pose is already there.
AnimationClip PulledFromCar(float seconds) {
    const Stance grabbed = Driving()
                               .Chest({10, -35, 18})
                               .Head({0, -60, 0})
                               .Hands({0.12f, 0.92f, 0.22f}, 1)
                               .Turned({0, -15, 0}, {0.9f, 0.25f, 0});
    const Stance stumbling = Rising().Hands({0.55f, 0.95f, 0.35f}).Turned({12, -80, 0}, {0.35f, 0, 0});
    const Stance cowering = Rising().Hands({0.12f, 1.22f, 0.48f}, 0.8f).Turned({0, -30, 0});
    return Perform("PulledFromCar", seconds,
                   {{0.15f, SeatedBeside()}, {0.35f, grabbed}, {0.55f, stumbling}, {0.75f, cowering}, {1, Stance()}});
}

// Unlike the other two exits, this ends lying on the side: the slumped pose rolls left from 0
// through 45 to 88 degrees while it slides off the seat and down to the ground.
AnimationClip FallFromCar(float seconds) {
    const Stance slumped = Driving().Chest({38, 0, 10}).Head({50, 0, 20}).Hands({0.25f, 0.35f, 0.25f});
    return Perform("FallFromCar", seconds,
                   {{0.3f, slumped.Turned({}, {1, 0.25f, 0})},
                    {0.7f, slumped.Turned({0, 0, 45}, {0.65f, 0.25f, 0})},
                    {1, slumped.Turned({0, 0, 88}, {0.1f, -0.08f, 0})}});
}

AnimationClip Pedal() {
    return Cycle("Pedal", 0.9f, [](float phase) {
        // The pedals go round a circle of radius 0.15. Adding it for one foot and subtracting it
        // for the other keeps them opposite: at phase 0 the left is at the top, 0.51, and the
        // right at the bottom, 0.21.
        const Vec3 crank = Vec3(0, std::cos(phase * Turn), std::sin(phase * Turn)) * 0.15f;
        return Stance()
            .Hips({0, -0.05f, -0.2f}, {16, 0, 0})
            .Chest({16, 0, 0})
            .LeftFoot(Vec3(-0.13f, 0.36f, -0.04f) + crank, 15)
            .RightFoot(Vec3(0.13f, 0.36f, -0.04f) - crank, 15)
            .Hands({0.25f, 1.05f, 0.36f});
    });
}

}  // namespace game::content::Clips
