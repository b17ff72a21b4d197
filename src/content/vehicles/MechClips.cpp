/*
 * Works out the movement of a walking vehicle from its measurements, with no authored keyframes.
 * Posed sets the trunk and has PoseLeg solve each leg, Stride and Sway string such poses into
 * looping clips, and MechAnimator joins the clips into a state machine. Feet are aimed at points
 * that do not follow the trunk, so the knees take up the difference when it sinks or tilts.
 */
#include <fmt/format.h>

#include "content/vehicles/MechModel.h"
#include "engine/animation/StateMachine.h"

namespace game::content {
namespace {

constexpr int KeysPerCycle = 12;

// Even indices give the right leg of a pair as stored, odd ones its mirror image. The phase is not
// wrapped here: the left leg of a pair with phase 0.5 gets 1.0, which Stride brings back to 0.
MechModel::Leg LegOf(const MechModel& model, int index) {
    const MechModel::Leg right = model.Legs[index / 2];
    const Vec3 mirror(-1, 1, 1);
    return index % 2 == 0 ? right : MechModel::Leg{right.Hip * mirror, right.Ankle * mirror, right.Phase + 0.5f};
}

// Finds the knee by the cosine rule. Bigfoot standing has 2.30 m from hip to ankle, a thigh of
// 1.45 and a shin of 1.55, so the knee lies 1.09 m along that line and 0.96 m off it, towards
// KneesPoint. Hip and ankle must not coincide, nor KneesPoint run along the leg, or there is no
// direction to normalise.
void PoseLeg(Pose& pose, const MechModel& model, int index, Vec3 hip, Vec3 ankle) {
    const float span = std::min(Distance(hip, ankle), 0.99f * (model.ThighLength + model.ShinLength));
    const Vec3 along = Normalized(ankle - hip);
    const Vec3 axis = Normalized(Cross(along, model.KneesPoint));
    const float toKnee = (Square(span) + Square(model.ThighLength) - Square(model.ShinLength)) / (2 * span);
    const float bend = std::sqrt(std::max(Square(model.ThighLength) - Square(toKnee), 0.f));
    const Vec3 knee = hip + along * toKnee + Cross(axis, along) * bend;
    const auto lay = [&](std::string_view bone, Vec3 from, Vec3 to) {
        const std::string name = fmt::format("{}{}", bone, index);
        pose.Place(name, from).Turn(name, LookRotation(to - from, Cross(axis, to - from)));
    };
    lay("Thigh", hip, knee);
    lay("Shin", knee, ankle);
    // Uses the limited span, so a foot whose target is out of reach stays on the leg. No rotation
    // is keyed, so the swing of the leg does not tilt the sole.
    pose.Place(fmt::format("Foot{}", index), hip + along * span);
}

/// `ankleOf` places each foot; without it they stay where they stand.
Pose Posed(const MechModel& model, float sink, Vec3 tilt,
           const std::function<Vec3(const MechModel::Leg&)>& ankleOf = &MechModel::Leg::Ankle) {
    const Vec3 trunk = Axis::Up * (model.TrunkHeight - sink);
    Pose pose;
    pose.Place("Trunk", trunk).Turn("Trunk", tilt);
    for (int i = 0; i < model.LegCount(); ++i) {
        const MechModel::Leg leg = LegOf(model, i);
        PoseLeg(pose, model, i, trunk + Euler(tilt) * leg.Hip, ankleOf(leg));
    }
    return pose;
}

/// One cycle of steps in which the planted feet keep pace with the root motion.
AnimationClip Stride(const MechModel& model, float speed, float turnRate) {
    const float seconds = model.CycleSeconds;
    AnimationClip clip("Stride", seconds);
    for (int key = 0; key < KeysPerCycle; ++key) {
        const float phase = static_cast<float>(key) / KeysPerCycle;
        const auto ankleOf = [&](const MechModel::Leg& leg) {
            const float own = Repeat(phase + leg.Phase, 1);  // on the ground for the first half
            // Seconds of travel by which the foot leads its resting place. While planted it falls
            // from a quarter cycle to minus a quarter: at 8 m/s and 0.9 s the foot goes from 1.8 m
            // ahead to 1.8 m behind in 0.45 s, which cancels the root motion.
            const float lead = (std::abs(own - 0.5f) - 0.25f) * seconds;
            const float lift = std::max(-std::sin(2 * Pi * own), 0.f) * model.StepHeight;
            return Euler(0, turnRate * lead, 0) * leg.Ankle + Vec3(0, lift, speed * lead);
        };
        const float weight = model.IsSpider() ? 0.3f : 1;
        // Two dips a cycle, deepest at phases 0 and 0.5, as legs 0 and 1 land.
        const float sink = weight * (0.12f + 0.1f * std::cos(4 * Pi * phase));
        const Vec3 tilt(0.7f * speed, 4 * std::cos(2 * Pi * phase), -3 * std::sin(2 * Pi * phase));
        clip.Key(phase * seconds, Posed(model, sink, tilt * weight, ankleOf));
    }
    // Only legs 0 and 1 are announced, even on six legs; AddBones puts dust under the same two.
    clip.Event(0.01f, "Foot0").Event(seconds / 2, "Foot1");
    return clip.Looping().Moving(Axis::Forward * speed, turnRate);
}

AnimationClip Sway(const MechModel& model, std::string name, float seconds, float sink, Vec3 tilt) {
    return AnimationClip(std::move(name), seconds)
        .Looping()
        .Eased()
        .Key(0, Posed(model, sink, {}))
        .Key(seconds / 2, Posed(model, sink + 0.05f, tilt));
}

Motion Walking(const MechModel& model) {
    std::vector<Motion::Point2D> points;
    for (const float turn : {-1.f, 0.f, 1.f}) {
        for (const float forward : {-1.f, 0.f, 1.f}) {
            const float speed = forward * (forward > 0 ? model.Speed : model.BackSpeed);
            // A stride with no speed and no turn would still lift its feet, so the centre of the
            // grid is an idle sway.
            const bool stands = turn == 0 && forward == 0;
            points.push_back(
                {turn, forward,
                 stands ? Sway(model, "Idle", 1.2f, 0, {1, 0, 0}) : Stride(model, speed, turn * model.TurnRate)});
        }
    }
    return Motion::Blend("Turn", "Forward", std::move(points));
}

void AddStepTurns(StateMachine& machine, const MechModel& model) {
    machine.Triggers({"Right90", "Left90", "Turn180"});
    machine.Bools({"MakeShoot"});
    AnimatorLayer& base = machine.Base();
    base["Walk"].To("Brace").When("MakeShoot");
    base.Add("Brace", Sway(model, "Brace", 0.16f, 0.25f, {-1.5f, 0, 0})).To("Walk").Unless("MakeShoot");
    for (const auto& [name, degrees] : {std::pair{"Right90", 90.f}, {"Left90", -90.f}, {"Turn180", 180.f}}) {
        const float haste = degrees == 180 ? 1 : 1.5f;
        // One cycle turns by exactly the named angle: 90 degrees in 0.9 s is 100 degrees a second.
        // Playing it 1.5 times as fast shortens the quarter turn to 0.6 s.
        base.Add(name, Stride(model, 0, degrees / model.CycleSeconds)).Speed(haste).To("Walk").After(1);
        base["Walk"].To(name).When(name);
        base["Brace"].To(name).When(name);
    }
}

}  // namespace

Pose ParkedPose(const MechModel& model) {
    return Posed(model, model.Crouch, {model.IsSpider() ? 0 : 10, 0, 0});
}

AnimatorController MechAnimator(const MechModel& model) {
    const Pose parked = ParkedPose(model), standing = Posed(model, 0, {});
    StateMachine machine;
    machine.Floats({"Forward", "Turn"});
    machine.Triggers({"Up", "Down"});
    machine.Smooth("Forward", 0.2f);
    machine.Smooth("Turn", 0.1f);
    AnimatorLayer& base = machine.Base();
    base.Add("Parked", AnimationClip("Parked", 1).Key(0, parked)).To("Rise").When("Up");
    // Starts from the parked pose so that nothing jumps, rises 0.15 m above standing height, then
    // settles.
    base.Add("Rise", AnimationClip("Rise", 1)
                         .Eased()
                         .Key(0, parked)
                         .Key(0.7f, Posed(model, -0.15f, {-4, 0, 0}))
                         .Key(1, standing))
        .To("Walk")
        .After(1);
    base.Add("Walk", Walking(model));
    // Sitting down has no clip of its own: the fade into the parked pose is the movement.
    base.AnyTo("Parked").When("Down").Fade(0.8f);
    if (!model.IsSpider()) AddStepTurns(machine, model);
    return Finish(std::move(machine));
}

}  // namespace game::content
