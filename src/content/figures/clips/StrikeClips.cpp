/*
 * Lays out fight and power moves as lists of key stances, which Perform, or Loop for the held
 * ones, turns into clips. Small builders give stances that several moves share; a move then
 * replaces single limbs on its own copy. Keys sit at shares of the clip's length, while events are
 * given in seconds. Both halves of the take-down use the same beats and length, so two figures
 * that start together stay in step.
 */
#include "content/figures/clips/StrikeClips.h"

#include "content/figures/clips/BodyClips.h"

namespace game::content::Clips {
namespace {

/// The take-down's beats, as shares of its length.
namespace Beat {
// At 2.5 s these fall at 0.3, 0.75, 1.3, 1.5 and 1.7 s. Other keys in the two take-down lists are
// fixed numbers, so a beat can only move between its neighbours: Jab has to stay between 0.06 and
// 0.23 to keep the attacker's keys in order.
constexpr float Jab = 0.12f, Uppercut = 0.3f, Top = 0.52f, Hammer = 0.6f, Slam = 0.68f;
}
constexpr float TakeDownSeconds = 2.5f;

/// Stepping in behind the right fist.
Stance Driving(Vec3 fist, float sink) {
    // The left hand drops with the hips, but the fist's place is absolute: the jab sinks 0.22 and
    // still strikes at y 1.1, with the left hand at 1.03.
    return Guard()
        .Hips({0, -sink, 0.2f}, {6, -22, 0})
        .Chest({6, -24, 0})
        .LeftFoot({-0.15f, 0.09f, 0.42f}, 0, 5)
        .RightFoot({0.18f, 0.16f, -0.2f}, 38, 20)
        .LeftHand({-0.32f, 1.25f - sink, 0.15f})
        .RightHand(fist);
}

Stance Wound(float sink) {
    // The yaws oppose Driving's, so going from one to the other swings the right shoulder through.
    // Here the fist sinks too: 0.38 puts it at y 0.72.
    return Guard().Hips({0, -sink, -0.08f}, {14, 40, 0}).Chest({14, 20, 0}).RightHand({0.36f, 1.1f - sink, -0.15f});
}

Stance Tucked() {
    return Stance().LeftFoot({-0.16f, 0.55f, 0.1f}, 45).RightFoot({0.16f, 0.4f, -0.35f}, 70);
}

Stance Sprawled() {
    return Stance()
        .Hands({0.68f, 1.6f, 0}, 1)
        .LeftFoot({-0.34f, 0.14f, 0}, 30, -30)
        .RightFoot({0.28f, 0.26f, 0.04f}, 30, 30);
}

/// A held pose that shakes with the effort.
AnimationClip Straining(std::string name, const Stance& stance) {
    // The nudge is the half-way key and Loop returns to the first, so one shake takes 0.16 s.
    return Loop(std::move(name), 0.16f, {{0, stance}, {0.5f, stance.Nudged({}, {-1.2f, 0, 0.6f})}});
}

}  // namespace

AnimationClip SuperKick() {
    const Stance coiled = Wound(0.3f).LeftHand({-0.1f, 1.1f, 0.6f});
    const Stance chambered = Tucked().RightFoot({0.14f, 0.75f, 0.05f}, 20).Hands({0.5f, 1.35f, 0.05f}, 1);
    // Carried comes last because it moves the hands already given along with the leaning chest.
    const Stance thrust = Stance()
                              .Hips({0, -0.04f, 0.2f}, {-42, -28, 0})
                              .Chest({24, 30, 0})
                              .Head({8, 0, 0})
                              .LeftFoot({-0.1f, 0.5f, 0.2f}, 55, -25)
                              .RightFoot({0.08f, 1.08f, 1.1f}, -75, -5)
                              .LeftHand({-0.55f, 1.5f, 0.2f}, 1)
                              .RightHand({0.6f, 1.15f, -0.2f}, 1)
                              .Carried();
    // Stances blend number by number, so the yaw keeps counting down through a whole turn to the
    // left. Ending at 0 instead of -360 would unwind the spin, though both face the same way. The
    // thrust key at 0.455 of 1.1 s falls at 0.5 s, where "KickLands" is.
    return Perform("SuperKick", 1.1f,
                   {{0, Guard()},
                    {0.17f, coiled},
                    {0.3f, chambered.Turned({0, -190, 0}, {0, 0.42f, 0})},
                    {0.4f, chambered.Turned({0, -325, 0}, {0, 0.45f, 0.1f})},
                    {0.455f, thrust.Turned({0, -360, 0}, {0, 0.34f, 0.25f})},
                    {0.62f, thrust.Turned({0, -368, 0}, {0, 0.22f, 0.25f})},
                    {0.8f, Wound(0.24f).Turned({0, -360, 0})},
                    {1, Guard().Turned({0, -360, 0})}})
        .Event(0.05f, "KickCharge")
        .Event(0.5f, "KickLands");
}

AnimationClip HeatBeam() {
    return Straining(
        "HeatBeam", Stance().Chest({8, 0, 0}).RightHand({0.2f, 1.6f, 0.12f}, 2.5f).LeftHand({-0.52f, 1.05f, -0.2f}, 1));
}

AnimationClip FlameBreath() {
    return Straining("FlameBreath", Stance().Chest({24, 0, 0}).Hands({0.62f, 1.2f, -0.22f}, 1.5f));
}

AnimationClip PowerThrow() {
    const Stance back = Stance().Chest({-10, 48, 0}).RightHand({0.36f, 1.8f, -0.42f}, 2).LeftHand({-0.1f, 1.5f, 0.6f});
    const Stance out = Stance().Chest({16, -34, 0}).RightHand({0.14f, 1.52f, 0.78f}, 1).LeftHand({-0.42f, 1.1f, -0.2f});
    // The arm is fully out at 0.48 of 0.7 s, about 0.336 s; the event comes just before, at 0.32
    // s.
    return Perform(
               "PowerThrow", 0.7f,
               {{0, Stance()}, {0.28f, back}, {0.48f, out}, {0.7f, out.RightHand({-0.15f, 1.1f, 0.6f})}, {1, Stance()}})
        .Event(0.32f, "WebSpawn");
}

AnimationClip TakeDown() {
    const Stance raised = Tucked().Chest({-22, 0, 0}).Head({25, 0, 0}).Hands({0.06f, 2.05f, -0.25f}, 1);
    const Stance hammering = Tucked().Chest({48, 0, 0}).Head({45, 0, 0}).Hands({0.06f, 0.85f, 0.72f});
    const Stance down = Stance()
                            .Hips({0, -0.52f, -0.08f}, {42, -12, 0})
                            .Chest({28, -14, 0})
                            .Head({35, 0, 0})
                            .LeftFoot({-0.26f, 0.09f, 0.2f}, 0, -20)
                            .RightFoot({0.18f, 0.18f, -0.45f}, 65, 8)
                            .RightHand({0.14f, 0.1f, 0.42f})
                            .LeftHand({-0.65f, 0.85f, -0.05f});
    AnimationClip clip = Perform("TakeDown", TakeDownSeconds,
                                 {{0, Guard()},
                                  {0.06f, Wound(0.12f)},
                                  {Beat::Jab, Driving({0.03f, 1.1f, 0.95f}, 0.22f)},
                                  {0.23f, Wound(0.38f)},
                                  {Beat::Uppercut, Driving({0.05f, 1.95f, 0.6f}, 0.02f)},
                                  {0.38f, Wound(0.36f).Head({-35, 0, 0})},
                                  {Beat::Top, raised.Turned({}, {0, 1.5f, 0.3f})},
                                  {Beat::Hammer, hammering.Turned({}, {0, 1.55f, 0.45f})},
                                  {Beat::Slam + 0.02f, down},
                                  {0.85f, down.Head({0, 0, 0})},
                                  {1, Standing(Bearing::Heroic)}});
    // Beats are shares and events want seconds, hence the product.
    for (const auto& [beat, name] :
         {std::pair{Beat::Jab, "Jab"}, {Beat::Uppercut, "Uppercut"}, {Beat::Hammer, "Hammer"}, {Beat::Slam, "Slam"}})
        clip.Event(beat * TakeDownSeconds, name);
    return clip;
}

AnimationClip TakenDown() {
    const Stance winded =
        Stance().Hips({0, -0.16f, -0.18f}, {28, 0, 0}).Chest({34, 0, 0}).Head({40, 0, 0}).Hands({0.1f, 0.95f, 0.12f});
    const Stance arched = Sprawled().Chest({-25, 0, 0}).Head({-45, 0, 0});
    const Stance folded = Stance().Chest({30, 0, 0}).Hands({0.35f, 1.4f, 0.7f}).Feet({0.2f, 0.35f, 0.5f});
    // A pitch of -450 is one whole backward turn and a quarter more, which leaves the body on its
    // back. `height` lifts it off the floor, for the bounce after the slam.
    const auto lying = [](float height) { return Sprawled().Turned({-450, 0, 0}, {0, height - 0.83f, -0.75f}); };
    // Pitch only ever falls, from 0 to -450, so the body keeps tumbling backwards; a last key of
    // -90 would look alike but spin it forwards again.
    return Perform("TakenDown", TakeDownSeconds,
                   {{0, Guard()},
                    {Beat::Jab - 0.01f, Guard()},
                    {Beat::Jab + 0.04f, winded},
                    {Beat::Uppercut - 0.02f, winded},
                    {Beat::Uppercut + 0.05f, arched.Turned({-70, 0, 0}, {0, 0.9f, -0.1f})},
                    {Beat::Top, arched.Turned({-390, 0, 0}, {0, 1.55f, -0.3f})},
                    {Beat::Hammer, arched.Turned({-445, 0, 0}, {0, 1.25f, -0.35f})},
                    {Beat::Hammer + 0.04f, folded.Turned({-450, 0, 0}, {0, 0.4f, -0.55f})},
                    {Beat::Slam, lying(0)},
                    {Beat::Slam + 0.05f, lying(0.22f)},
                    {Beat::Slam + 0.11f, lying(0)}});
}

}  // namespace game::content::Clips
