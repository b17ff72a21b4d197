/*
 * Builds the clips for unarmed, knife and two-handed blows out of a few key stances. Small
 * functions give the trunk and feet for winding up, striking and kicking; the move lists add hands
 * and grips, and Blow or SweepingKick turn the stances into a baked clip with its attack state,
 * weapon and striking bone. Hand and foot targets are points in the model's space, in metres, so
 * moving the hips or chest does not take them along.
 */
#include "content/figures/clips/MeleeClips.h"

#include "content/figures/clips/BodyClips.h"

namespace game::content::Clips {
namespace {

using enum MeleeAttackState;
using enum MeleeWeaponType;
constexpr BodySide Right = BodySide::Right;

/// Weight back and the trunk wound up by `twist` degrees.
Stance Coiled(float twist, float sink = 0.11f) {
    // Hips and chest share the twist on top of the hips' own 26 degrees: a twist of 45 gives 44 at
    // the hips and 27 more in the chest, about 71 at the shoulders.
    return Guard().Hips({0, -sink, -0.06f}, {0, 26 + twist * 0.4f, 0}).Chest({2, twist * 0.6f, 0});
}

/// Stepping in behind a blow, the shoulders turned to `facing`.
Stance Lunging(float facing, float stoop = 12, float sink = 0.15f) {
    // Stoop and facing are split evenly between hips and chest. The hands do not follow the hips
    // down, so their height takes off `sink` as well: 1.42 less 0.15 is 1.27 m.
    return Guard()
        .Hips({0, -sink, 0.24f}, {stoop * 0.5f, facing * 0.5f, 0})
        .Chest({stoop * 0.5f, facing * 0.5f, 0})
        .LeftFoot({-0.15f, 0.09f, 0.5f}, 0, 5)
        .RightFoot({0.18f, 0.16f, -0.15f}, 38, 20)
        .LeftHand({-0.2f, 1.42f - sink, 0.5f})
        .RightHand({0.2f, 1.42f - sink, 0.48f});
}

MeleeMove Blow(MeleeAttackState state, std::string name, MeleeWeaponType weapon, HumanBone striker, float seconds,
               const Stance& windUp, const Stance& strike, const Stance& followThrough) {
    // A blow leaves the weapon's guard and comes back to it, so that one can follow another
    // without a jump. Key times are fractions of the length: a punch of 0.42 s strikes at about
    // 0.18 s.
    const Stance guard = GuardWith(weapon);
    return {state, weapon, striker,
            Perform(std::move(name), seconds,
                    {{0, guard}, {0.22f, windUp}, {0.42f, strike}, {0.58f, followThrough}, {1, guard}})};
}

/// The fist goes from `from` through `through` to `to`, as the shoulders swing round to `facing`.
MeleeMove Punch(MeleeAttackState state, std::string name, BodySide side, float seconds, float facing, float elbow,
                Vec3 from, Vec3 through, Vec3 to, float sink = 0.15f) {
    const HumanBone fist = side == Right ? HumanBone::RightHand : HumanBone::LeftHand;
    // The wind-up turns against the blow: a `facing` of 48 gives `Coiled` a twist of about -29,
    // then the shoulders go through 48 to 55. `Hand` as an argument is the weapon type; the member
    // of that name places the striking fist and leaves the other hand where the stance had it.
    return Blow(state, std::move(name), Hand, fist, seconds, Coiled(-facing * 0.6f).Hand(side, from, elbow),
                Lunging(facing, 12, sink).Hand(side, through, elbow),
                Lunging(facing * 1.15f, 12, sink).Hand(side, to, elbow));
}

/// Standing on the left leg, leaning back by `lean`, with the right foot at `foot`.
Stance Kicking(Vec3 foot, float pitch, float lean) {
    // `Carried` has to come after the hips, chest and hands: it reads the finished trunk and moves
    // the hands from their places on an upright one to where the leaning one takes them.
    return Stance()
        .Hips({-0.05f, -0.06f, 0.2f}, {-lean, -20, 0})
        .Chest({lean * 0.55f, 28, 0})
        .Head({8, 0, 0})
        .LeftFoot({-0.13f, 0.09f, 0.2f}, 0, -30)
        .RightFoot(foot, pitch, -5)
        .LeftHand({-0.14f, 1.4f, 0.32f})
        .RightHand({0.42f, 1.08f, -0.08f})
        .Carried();
}

MeleeMove Kick(MeleeAttackState state, std::string name, BodySide side, float seconds, Vec3 foot, float pitch,
               float lean) {
    // Kicks are written for the right leg and mirrored for the left. The guard at both ends is not
    // mirrored, so left and right kicks start and finish alike.
    const auto sided = [&](const Stance& stance) { return side == Right ? stance : stance.Mirrored(); };
    // The foot is drawn up first, higher for a higher kick: one bound for 1.32 m goes through 0.61
    // m.
    const Stance chambered = sided(Kicking({0.1f, 0.28f + foot.y * 0.25f, 0.22f}, 50, lean * 0.3f));
    const HumanBone striker = side == Right ? HumanBone::RightFoot : HumanBone::LeftFoot;
    return Blow(state, std::move(name), Hand, striker, seconds, chambered, sided(Kicking(foot, pitch, lean)),
                sided(Kicking(foot * Vec3(0.5f, 0.96f, 0.96f), pitch, lean)));
}

MeleeMove SweepingKick(MeleeAttackState state, std::string name, float seconds, float spin, float leap) {
    const Stance out = Kicking({0.1f, 1.3f, 1}, -20, 34);
    // In a leap the standing leg has to leave the ground too; with `leap` 0 it stays planted.
    const Stance tucked = leap > 0 ? out.LeftFoot({-0.1f, 0.4f, 0.05f}, 45, -20) : out;
    // Angles are blended as plain numbers, so a `spin` of 360 runs through 0, -215, -385, -375 and
    // -360 and goes once round; a last key of 0 would unwind it instead. At -360 the body looks
    // just as it did in the first guard.
    return {state, Hand, HumanBone::RightFoot,
            Perform(std::move(name), seconds,
                    {{0, Guard()},
                     {0.16f, Coiled(25, 0.16f + leap * 0.4f)},
                     {0.34f, tucked.Turned({0, 55 - spin * 0.75f, 0}, {0, leap, 0})},
                     {0.5f, tucked.Turned({0, -25 - spin, 0}, {0, leap * 0.9f, 0.1f})},
                     {0.74f, Coiled(-30, 0.14f).Turned({0, -15 - spin, 0})},
                     {1, Guard().Turned({0, -spin, 0})}})};
}

MeleeMove Cut(MeleeAttackState state, std::string name, const Stance& windUp, const Stance& strike,
              const Stance& followThrough) {
    return Blow(state, std::move(name), Knife, HumanBone::RightHand, 0.55f, windUp, strike, followThrough);
}

MeleeMove Swing(MeleeAttackState state, std::string name, MeleeWeaponType weapon, const Stance& windUp,
                const Stance& strike, const Stance& followThrough) {
    return Blow(state, std::move(name), weapon, HumanBone::RightHand, weapon == BattleAxe ? 1.0f : 0.8f, windUp, strike,
                followThrough);
}

void AddFists(std::vector<MeleeMove>& moves) {
    constexpr BodySide Left = BodySide::Left;
    // A large elbow number turns the elbow out to the side, a small one lets it hang below the
    // arm: 2.5 gives the wide, curving punches, 0.1 to 0.6 the straight and rising ones.
    moves.push_back(Punch(PunchLeft1, "PunchLeft1", Left, 0.42f, 48, 0.5f, {-0.16f, 1.32f, 0.28f},
                          {-0.02f, 1.4f, 1.05f}, {-0.02f, 1.38f, 0.95f}));
    moves.push_back(Punch(PunchLeft2, "PunchLeft2", Left, 0.52f, 52, 2.5f, {-0.48f, 1.28f, 0.2f}, {-0.1f, 1.4f, 0.92f},
                          {0.25f, 1.38f, 0.76f}));
    moves.push_back(Punch(PunchLeft3, "PunchLeft3", Left, 0.52f, 45, 0.2f, {-0.28f, 1, 0.15f}, {-0.02f, 1.1f, 0.92f},
                          {0, 1.22f, 0.88f}, 0.24f));
    moves.push_back(Punch(PunchRight1, "PunchRight1", Right, 0.48f, -45, 0.6f, {0.26f, 1.32f, 0.02f},
                          {0.02f, 1.4f, 1.05f}, {0, 1.38f, 0.97f}));
    moves.push_back(Punch(PunchRight2, "PunchRight2", Right, 0.56f, -50, 2.5f, {0.5f, 1.3f, -0.12f},
                          {0.1f, 1.4f, 0.92f}, {-0.27f, 1.36f, 0.74f}));
    moves.push_back(Punch(PunchRight3, "PunchRight3", Right, 0.58f, -42, 0.1f, {0.3f, 0.92f, -0.05f},
                          {0.04f, 1.34f, 0.86f}, {0, 1.78f, 0.7f}, 0.1f));
    moves.push_back(Punch(PunchRight4, "PunchRight4", Right, 0.62f, -55, 1.6f, {0.4f, 1.62f, -0.25f},
                          {0.04f, 1.3f, 1.02f}, {-0.14f, 1, 0.85f}, 0.22f));
    moves.push_back(Kick(LowKickLeft1, "LowKickLeft1", Left, 0.58f, {0.05f, 0.58f, 1.02f}, 10, 14));
    moves.push_back(Kick(LowKickRight1, "LowKickRight1", Right, 0.58f, {0.05f, 0.58f, 1.02f}, 10, 14));
    moves.push_back(Kick(HighKickLeft1, "HighKickLeft1", Left, 0.68f, {0.03f, 1.32f, 0.98f}, -60, 32));
    moves.push_back(Kick(HighKickRight1, "HighKickRight1", Right, 0.68f, {0.03f, 1.12f, 1.05f}, -80, 28));
    moves.push_back(SweepingKick(HighKickRight2, "HighKickRight2", 0.75f, 0, 0));
    moves.push_back(SweepingKick(HighKick360Right1, "HighKick360Right1", 0.9f, 360, 0.28f));
}

void AddKnife(std::vector<MeleeMove>& moves) {
    moves.push_back(Cut(StabRight1, "StabRight1", Coiled(28).RightHand({0.3f, 1.05f, -0.12f}).Grip(Right, {75, 0, 0}),
                        Lunging(-45).RightHand({0.04f, 1.2f, 1}).Grip(Right, {72, 0, 0}),
                        Lunging(-48).RightHand({0.04f, 1.2f, 0.92f}).Grip(Right, {68, 0, 0})));
    // Grip angles are in the model's space, not the forearm's, so the blade has to be turned along
    // with the blow: its yaw goes 50, -55, -135 as the hand crosses to the left.
    moves.push_back(Cut(StabRight2, "StabRight2",
                        Coiled(32).RightHand({0.52f, 1.45f, -0.08f}, 1).Grip(Right, {0, 50, -65}),
                        Lunging(-30).RightHand({0.08f, 1.28f, 0.95f}, 1).Grip(Right, {0, -55, -85}),
                        Lunging(-60).RightHand({-0.36f, 1.12f, 0.68f}, 1).Grip(Right, {0, -135, -95})));
    moves.push_back(Cut(StabRight3, "StabRight3",
                        Coiled(22).RightHand({0.3f, 1.76f, -0.05f}, 1).Grip(Right, {-50, 0, 0}),
                        Lunging(-35).RightHand({0.06f, 1.36f, 0.95f}).Grip(Right, {55, 0, 0}),
                        Lunging(-45, 26).RightHand({-0.05f, 0.92f, 0.8f}).Grip(Right, {115, 0, 0})));
}

void AddTwoHanded(std::vector<MeleeMove>& moves) {
    const Stance overShoulder = Coiled(45).TwoHanded({0.32f, 1.42f, -0.02f}, {0, 85, -55});
    const Stance across = Lunging(-10).TwoHanded({0.02f, 1.24f, 0.8f}, {0, -75, -85});
    // From 85 through -75 to -190 the yaw keeps turning one way. The same direction written as 170
    // would make the weapon swing back on its way from `across`.
    const Stance swungLeft = Lunging(-70).TwoHanded({-0.4f, 1.24f, 0.48f}, {0, -190, -75});
    // `Chest` replaces the angles that `Coiled` set and does not add to them.
    const Stance overHead = Coiled(0).Chest({-16, -10, 0}).TwoHanded({0.1f, 1.92f, 0.1f}, {-85, 0, 0});
    const Stance chopping = Lunging(-5, 16).TwoHanded({0.02f, 1.3f, 0.82f}, {62, 0, 0});
    const Stance buried = Lunging(-8, 42, 0.25f).TwoHanded({0, 0.74f, 0.8f}, {112, 0, 0});

    moves.push_back(Swing(DoubleArmHit1, "DoubleArmHit1", DoubleHand, overShoulder, across, swungLeft));
    moves.push_back(Swing(DoubleArmHit2, "DoubleArmHit2", DoubleHand,
                          Coiled(-75).TwoHanded({-0.28f, 1.38f, 0.12f}, {0, -85, 55}),
                          Lunging(5).TwoHanded({0, 1.24f, 0.8f}, {0, 75, 85}),
                          Lunging(65).TwoHanded({0.42f, 1.22f, 0.48f}, {0, 185, 75})));
    moves.push_back(Swing(DoubleArmHit3, "DoubleArmHit3", DoubleHand, overHead, chopping, buried));
    moves.push_back(Swing(BattleAxeHit1, "BattleAxeHit1", BattleAxe, overHead, chopping, buried));
    moves.push_back(Swing(BattleAxeHit2, "BattleAxeHit2", BattleAxe, overShoulder, across, swungLeft));
}

}  // namespace

Stance GuardWith(MeleeWeaponType weapon) {
    if (weapon == Hand) return Guard();
    if (weapon == Knife) return Guard().RightHand({0.26f, 1.14f, 0.28f}).Grip(Right, {35, 0, 0});
    // Whatever is neither bare hands nor a knife ends here, a newly added kind included.
    return Guard().TwoHanded({0.17f, 1.24f, 0.3f}, {-8, 0, -18});
}

const std::vector<MeleeMove>& MeleeMoves() {
    // Built on the first call and kept until the program ends, so references to the list and its
    // moves stay good.
    static const std::vector<MeleeMove> all = [] {
        std::vector<MeleeMove> moves;
        AddFists(moves);
        AddKnife(moves);
        AddTwoHanded(moves);
        return moves;
    }();
    return all;
}

AnimationClip GroundSmash() {
    const Stance wide = Stance().Feet({0.26f, 0.09f, 0}, 0, 20);
    const Stance raised = wide.Hips({0, -0.04f, -0.03f}, {-6, 0, 0})
                              .Chest({-16, 0, 0})
                              .Head({-12, 0, 0})
                              .Hands({0.14f, 2.02f, 0.05f}, 0.8f);
    const Stance down =
        wide.Hips({0, -0.48f, -0.12f}, {48, 0, 0}).Chest({30, 0, 0}).Head({40, 0, 0}).Hands({0.1f, 0.14f, 0.6f}, 0.6f);
    // `down` stands twice to keep the fists on the ground from 0.54 to 0.74 s. The event's time is
    // in seconds, not a fraction: 0.45 of 1.2 s is 0.54, when they land. If the length or that key
    // changes, the event must move too.
    return Perform("GroundSmash", 1.2f, {{0, Guard()}, {0.3f, raised}, {0.45f, down}, {0.62f, down}, {1, Guard()}})
        .Event(0.54f, "Smash");
}

}  // namespace game::content::Clips
