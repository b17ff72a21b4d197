/*
 * Makes the stances for vaulting, climbing, flying, rope work and boards, and bakes them into
 * clips. Single moves run through keyed stances with Perform; steady ones compute a stance from a
 * phase between 0 and 1, and ByTurn or ByStick blend several such loops by motion parameters. The
 * loops sway by sines and cosines of the whole phase, so that the last frame meets the first.
 * Flying poses are built upright and then tipped over as one by Turned.
 */
#include "content/figures/clips/PowerClips.h"

#include "content/figures/clips/BodyClips.h"

namespace game::content::Clips {
namespace {

constexpr float Turn = 2 * Pi;
constexpr float FullStick = 0.8f;
constexpr float SharpTurn = 0.5f;  ///< radians still to turn

/// `clipAt` is given -1 for a left turn, 0 and 1.
Motion ByTurn(const std::function<AnimationClip(float turn)>& clipAt) {
    return Motion::Blend("Turn", {{-SharpTurn, clipAt(-1)}, {0, clipAt(0)}, {SharpTurn, clipAt(1)}});
}

/// `clipAt` is given the stick: at rest, and full to each side.
Motion ByStick(const std::function<AnimationClip(Vec2 stick)>& clipAt) {
    std::vector<Motion::Point2D> points;
    for (const Vec2 stick : {Vec2(0, 0), {0, 1}, {0, -1}, {1, 0}, {-1, 0}}) {
        // The clips are made for a stick of 1 but placed at 0.8, so the full pose is there before
        // the parameter reaches 1. Diagonals have no clip of their own and are blended from these
        // five.
        points.push_back({stick.x * FullStick, stick.y * FullStick, clipAt(stick)});
    }
    return Motion::Blend("StrafeDir", "Forward", std::move(points));
}

Stance Squatting() {
    return Stance()
        .Hips({0, -0.36f, -0.1f}, {28, 0, 0})
        .Chest({16, 0, 0})
        .Head({10, 0, 0})
        .Feet({0.18f, 0.09f, 0}, 0, 12)
        .Hands({0.42f, 0.72f, 0.3f}, 0.6f);
}

/// Knees up to one side, the left hand planted.
Stance Tucked() {
    return Stance()
        .Hips({0.1f, -0.2f, -0.05f}, {22, -20, 28})
        .Chest({18, 10, 6})
        .LeftFoot({0.25f, 0.42f, 0.3f}, 20, 0)
        .RightFoot({0.55f, 0.5f, 0.05f}, 40, 20)
        .LeftHand({-0.35f, 0.55f, 0.3f})
        .RightHand({0.45f, 1.55f, 0.1f}, 0.8f);
}

/// A hand and the opposite foot reach the way of the stick together, while the other two hold.
Stance Clinging(Vec2 stick, float phase) {
    // `effort` is 0 at rest, which stops the steps and leaves the hips rising and falling by 0.012
    // m. The head's pitch comes out as -20 at rest, -45 on the way up and 35 on the way down.
    const float sway = std::sin(phase * Turn), effort = Length(stick);
    Stance stance = Stance()
                        .Hips({0.05f * sway * effort, -0.16f + 0.012f * sway, -0.06f}, {10, 0, 9 * sway * effort})
                        .Chest({-2, 0, -4 * sway * effort})
                        .Head({-20 - 25 * stick.y + (stick.y < 0 ? 30 : 0), 55 * stick.x, 0});
    for (const BodySide side : {BodySide::Left, BodySide::Right}) {
        const float out = side == BodySide::Left ? -1.0f : 1.0f;
        // With the stick up, a quarter into the cycle the right hand is at 1.77 m and the left at
        // 1.13; half a cycle later they have changed places.
        const Vec3 step = Vec3(stick.x * 0.2f, stick.y * 0.32f, 0) * (out * sway);
        // Only at rest: the right hand then holds 0.26 m above the left, and the feet the other
        // way round.
        const Vec3 stagger{0, 0.13f * out * (1 - effort), 0};
        // A limb comes off the wall while it moves along the stick. A positive lift draws the hand
        // back, on the right side at phase 0 from 0.28 to 0.18 m ahead; a negative one draws back
        // the foot.
        const float lift = 0.1f * effort * out * std::cos(phase * Turn);
        stance = stance.Hand(side, Vec3(out * 0.36f, 1.45f, 0.28f - std::max(lift, 0.f)) + step + stagger, 1.2f)
                     .Foot(side, Vec3(out * 0.32f, 0.36f, 0.17f + std::min(lift, 0.f)) - step * 0.8f - stagger, 25,
                           out * 55);
    }
    return stance;
}

/// Legs together and toes pointed, rippling in the wind. To be tipped over.
Stance Streamlined(float phase) {
    const float ripple = 0.035f * std::sin(phase * Turn);
    // The head is bent back by 55 degrees to look ahead once the body is tipped: turned by 72 in a
    // glide, it ends 17 degrees below level.
    return Stance()
        .Chest({-12, 0, 0})
        .Head({-55, 0, 0})
        .LeftFoot({-0.08f, 0.12f, ripple - 0.08f}, 70)
        .RightFoot({0.09f, 0.3f, -ripple - 0.2f}, 80);
}

Stance Aiming() {
    return Guard()
        .Hips({0, -0.12f, 0.08f}, {6, -22, 0})
        .Chest({4, -22, 0})
        .RightHand({0.1f, 1.45f, 0.85f})
        .LeftHand({-0.45f, 1.05f, -0.2f}, 0.7f);
}

Stance WindingUp() {
    return Guard().Chest({-4, 22, 0}).RightHand({0.42f, 1.55f, -0.15f}, 1.2f);
}

}  // namespace

AnimationClip Vault(float height, float seconds) {
    // `Hands` has to follow `Nudged`, which would otherwise carry the hands along with the chest.
    // For a height of 1 m they reach to 1.1 m.
    const Stance reaching = Squatting().Nudged({0, 0.18f, 0.1f}, {}).Hands({0.25f, 0.6f + height / 2, 0.6f});
    // Keys count in fractions of the clip, events in seconds, hence their factor.
    return Perform("Vault", seconds,
                   {{0, reaching},
                    {0.35f, Tucked().Turned({}, {0, 0.3f * height, 0})},
                    {0.72f, Squatting()},
                    {1, Standing(Bearing::Heroic).Nudged({0, -0.12f, 0}, {10, 0, 0})}})
        .Event(0.08f * seconds, "ClimbStart")
        .Event(0.85f * seconds, "ClimbEnd");
}

Motion Climbing() {
    constexpr float Seconds = 0.5f;
    constexpr Vec2 Speed{1.5f, 2.1f};  // m/s, before the motor's boost
    return ByStick([=](Vec2 stick) {
        if (IsZero(stick)) return Cycle("Cling", 1.2f, [](float phase) { return Clinging({}, phase); });
        // The right hand is furthest along the stick at a quarter of the cycle and the left at
        // three quarters. There they take hold, so the events must stay on those two moments.
        return Cycle("Climb", Seconds, [=](float phase) { return Clinging(stick, phase); })
            .Moving(Vec3(stick * Speed, 0))
            .Event(Seconds * 0.25f, "Handhold")
            .Event(Seconds * 0.75f, "Handhold");
    });
}

AnimationClip PullUp() {
    return Perform("PullUp", 0.5f,
                   {{0, Clinging({}, 0).Hands({0.3f, 1.3f, 0.35f}, 1)}, {0.4f, Tucked()}, {1, Squatting()}});
}

Motion Gliding() {
    return ByTurn([](float turn) {
        return Cycle("Glide", 0.45f, [turn](float phase) {
            const float buffet = 0.02f * std::sin(phase * Turn);
            return Streamlined(phase)
                .LeftFoot({-0.26f, 0.24f, buffet - 0.22f}, 70, -15)
                .RightFoot({0.26f, 0.24f, -buffet - 0.22f}, 70, 15)
                .Hands({0.76f, 1.4f + buffet, -0.14f}, 1)
                .Turned({72, -28 * turn, -12 * turn});
        });
    });
}

Motion Hovering() {
    return ByStick([](Vec2 stick) {
        return Cycle("Hover", 2.2f, [stick](float phase) {
            // The body leans 42 degrees into a forward stick but only 14 into a backward one. The
            // head is turned 25 the other way, so that flying forward it ends 17 degrees down.
            // Feet and hands trail against the stick.
            const float bob = std::sin(phase * Turn), trail = -0.1f * stick.y;
            return Stance()
                .Chest({-8, 0, 0})
                .Head({-25 * stick.y, 0, 0})
                .LeftFoot({-0.08f, 0.12f, trail + 0.02f * bob}, 60)
                .RightFoot({0.1f, 0.42f - 0.03f * bob, trail - 0.12f}, 70)
                .Hands({0.44f + 0.02f * bob, 0.98f, 2 * trail}, 0.5f)
                .Turned({stick.y * (stick.y > 0 ? 42 : 14), 0, -18 * stick.x}, {0, 0.3f + 0.06f * bob, 0});
        });
    });
}

Motion Soaring() {
    return ByTurn([](float turn) {
        return Cycle("Soar", 0.5f, [turn](float phase) {
            // The right hand is raised to 2 m over the head; tipping the body by 80 degrees points
            // it the way he flies.
            return Streamlined(phase)
                .RightHand({0.16f, 2, 0.08f})
                .LeftHand({-0.36f, 0.94f, -0.08f})
                .Turned({80, -10 * turn, -16 * turn}, {0, -0.3f, 0});
        });
    });
}

AnimationClip RopeShot() {
    const Stance leaping = Aiming()
                               .Hips({}, {-6, -22, 0})
                               .Head({-20, 0, 0})
                               .RightHand({0.14f, 1.8f, 0.55f})
                               .LeftFoot({-0.12f, 0.55f, 0.2f}, 30)
                               .RightFoot({0.14f, 0.2f, -0.3f}, 60);
    // There is no key at 1: after the last one, at 0.12 s, the leap is held until the clip ends.
    return Perform("RopeShot", 0.3f, {{0, WindingUp()}, {0.4f, leaping}});
}

AnimationClip RopeFlight() {
    return Cycle("RopeFlight", 0.5f, [](float phase) {
        return Streamlined(phase)
            .Chest({-10, -18, 0})
            .LeftFoot({-0.14f, 0.55f, 0.08f}, 55)
            .RightHand({0.15f, 1.96f, 0.2f})
            .LeftHand({-0.66f, 1.15f, -0.22f}, 0.8f)
            .Turned({58, 0, 0});
    });
}

AnimationClip RopeDrag() {
    const Stance gripping = Aiming().LeftHand({-0.02f, 1.32f, 0.55f});
    const Stance heaving = Guard()
                               .Hips({0, -0.24f, -0.22f}, {-14, 40, 0})
                               .Chest({-14, 30, 0})
                               .RightHand({0.45f, 1.1f, -0.5f}, 1)
                               .LeftHand({0.2f, 1.05f, -0.1f});
    // The pull falls between `gripping` at 0.43 s and `heaving` at 0.58 s. A change of the length
    // or of these keys shifts it away from the promised half second.
    return Perform(
        "RopeDrag", 0.85f,
        {{0, WindingUp()}, {0.18f, Aiming()}, {0.5f, gripping}, {0.68f, heaving}, {0.8f, heaving}, {1, Guard()}});
}

AnimationClip RopeMiss() {
    return Perform("RopeMiss", 0.5f, {{0, WindingUp()}, {0.25f, Aiming()}, {0.7f, Aiming()}, {1, Guard()}});
}

AnimationClip Mount() {
    const Stance stand = Standing(Bearing::Heroic);
    const Stance stooping = Squatting().Chest({40, -15, 0}).Head({45, 0, 0}).RightHand({0.15f, 0.3f, 0.55f});
    const Stance stepping = stand.Head({35, 0, 0}).LeftFoot({-0.12f, 0.3f, 0.15f}).Hands({0.5f, 1.05f, 0.1f});
    // Ends on the board and not back in `stand`; the last stance is held from 1.6 s on.
    return Perform("Mount", 2, {{0, stand}, {0.35f, stooping}, {0.5f, stooping}, {0.8f, stepping}, {1, stepping}});
}

Motion Skating() {
    return ByTurn([](float turn) {
        return Cycle("Skate", 1.6f, [turn](float phase) {
            // The feet stay planted while the hips move, and the legs bend to suit. In a full turn
            // to the right the hips shift 0.1 m to the right, the left hand rises by 0.2 m and the
            // right one drops as much.
            const float sway = std::sin(phase * Turn);
            return Stance()
                .Hips({0.1f * turn, -0.15f - 0.025f * sway, -0.05f}, {14, 0, -12 * turn})
                .Chest({6, 5 * sway, -6 * turn})
                .Feet({0.18f, 0.09f, 0})
                .LeftHand({-0.6f, 1.02f + 0.05f * sway + 0.2f * turn, 0.12f}, 0.7f)
                .RightHand({0.6f, 1.02f - 0.05f * sway - 0.2f * turn, 0.12f}, 0.7f);
        });
    });
}

}  // namespace game::content::Clips
