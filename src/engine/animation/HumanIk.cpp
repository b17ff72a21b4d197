/*
 * Bends an already posed figure towards what the setters asked for: the upper body turns to a
 * look-at point, and hands and feet go to their goals. The setters only record wishes; `Solve`
 * applies them to the bones and then clears them, so they must be given again before each call.
 * Only the eased turns of body and head last from one call to the next.
 */
#include "engine/animation/HumanIk.h"

#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

constexpr float LookLag = 0.07f;  ///< seconds
constexpr float MaxLookPitch = 70;
/// Degrees beyond the allowed turn over which the figure gives up looking.
constexpr float GiveUpAngle = 45;

SceneObject& At(const HumanIk::Bones& bones, HumanBone bone, int further = 0) {
    return *bones[static_cast<int>(bone) + further];
}

void Swing(SceneObject& bone, Vec3 from, Vec3 to) {
    bone.SetRotation(FromToRotation(from, to) * bone.Rotation());
}

}  // namespace

LimbBend BendLimb(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 pole) {
    const Vec3 along = IsZero(target - root) ? Axis::Down : Normalized(target - root);
    const float longest = upperLength + lowerLength;
    // A target out of reach gives a straight limb that ends short of it. The small margin keeps
    // `reach` above zero for equal lengths, as it is divided by next.
    const float reach = Clamp(Distance(root, target), std::abs(upperLength - lowerLength) + 0.01f * longest, longest);
    const float toJoint = (Square(reach) + Square(upperLength) - Square(lowerLength)) / (2 * reach);
    // Rounding can push `toJoint` just past `upperLength` on a straight limb, hence the floor of 0
    // under the root.
    const float aside = std::sqrt(std::max(Square(upperLength) - Square(toJoint), 0.f));
    return {root + along * toJoint + Normalized(ProjectOnPlane(pole, along)) * aside, root + along * reach};
}

void HumanIk::SetLookAtWeight(float weight, float body, float head, float clamp) {
    // A clamp of 0 allows 180 degrees, 0.5 allows 90 and 1 none.
    look = {look.Point, Clamp01(weight), Clamp01(body), Clamp01(head), 180 * (1 - Clamp01(clamp))};
}

void HumanIk::SetPosition(IkGoal goal, Vec3 position, float weight) {
    goals[static_cast<int>(goal)].Position = position;
    goals[static_cast<int>(goal)].PositionWeight = Clamp01(weight);
}

void HumanIk::SetRotation(IkGoal goal, Quat rotation, float weight) {
    goals[static_cast<int>(goal)].Rotation = rotation;
    goals[static_cast<int>(goal)].RotationWeight = Clamp01(weight);
}

// `target` must not be null. Its place is read here and again in `Solve`, so the limb follows a
// target that moves in between.
void HumanIk::Hold(IkGoal goal, Ref<SceneObject> target, float weight) {
    SetPosition(goal, target->Position(), weight);
    SetRotation(goal, target->Rotation(), weight);
    goals[static_cast<int>(goal)].Held = target;
}

void HumanIk::SetHint(IkHint hint, Vec3 position, float weight) {
    // Hints share the slots of the goals, so `IkHint` and `IkGoal` must list the limbs in the same
    // order.
    goals[static_cast<int>(hint)].Hint = position;
    goals[static_cast<int>(hint)].HintWeight = Clamp01(weight);
}

void HumanIk::Solve(const SceneObject& figure, const Bones& bones, float lookShare, float seconds) {
    using enum HumanBone;
    // Comes before the limbs, since turning the spine carries the shoulders along and `Reach`
    // starts from where they end up.
    TurnToLook(figure, bones, lookShare, seconds);

    // In the order of `IkGoal`. The offsets 1 and 2 below rely on `HumanBone` listing each limb's
    // three bones in a row.
    constexpr HumanBone Limbs[] = {LeftUpperArm, RightUpperArm, LeftUpperLeg, RightUpperLeg};
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].PositionWeight <= 0 && goals[i].RotationWeight <= 0) continue;
        if (const Ref<SceneObject> held = goals[i].Held) {
            goals[i].Position = held->Position();
            goals[i].Rotation = held->Rotation();
        }
        SceneObject& upper = At(bones, Limbs[i]);
        const bool isArm = Limbs[i] < LeftUpperLeg;
        Reach(goals[i], upper, At(bones, Limbs[i], 1), At(bones, Limbs[i], 2), upper.Forward() * (isArm ? -1.f : 1.f));
    }
    look = {};
    goals = {};
}

void HumanIk::TurnToLook(const SceneObject& figure, const Bones& bones, float share, float seconds) {
    using enum HumanBone;
    Vec2 wish;
    if (look.Weight > 0) {
        const Vec3 direction = figure.InverseTransformDirection(look.Point - At(bones, Head).Position());
        const float pitch = -std::atan2(direction.y, Length(Flat(direction))) * RadToDeg;
        const float yaw = Heading(direction);
        const float pitchLimit = std::min(look.MaxDegrees, MaxLookPitch);
        // With a limit of 90 degrees, interest is full at 90, half at 112.5 and gone at 135, so a
        // point passing behind the figure doesn't whip the head from one side to the other.
        const float interest = 1 - InverseLerp(look.MaxDegrees, look.MaxDegrees + GiveUpAngle, std::abs(yaw));
        wish = Vec2(Clamp(pitch, -pitchLimit, pitchLimit), Clamp(yaw, -look.MaxDegrees, look.MaxDegrees)) *
               (look.Weight * interest * share);
    }
    // Closes about 63% of the gap in `LookLag` seconds, however that time is split into frames.
    const float catchUp = 1 - std::exp(-seconds / LookLag);
    bodyTurn = Lerp(bodyTurn, wish * look.Body, catchUp);
    // The head's turn includes the body's: with both shares at 0.5 it makes 0.75 of the wish.
    headTurn = Lerp(headTurn, wish * (look.Body + (1 - look.Body) * look.Head), catchUp);
    if (LengthSquared(bodyTurn) + LengthSquared(headTurn) < 0.01f) return;

    // Each bone ends up turned by its share about the figure's own axes, on top of its pose.
    const std::pair<HumanBone, Vec2> turns[] = {{Spine, bodyTurn / 3.f},
                                                {Chest, bodyTurn * (2 / 3.f)},
                                                {UpperChest, bodyTurn},
                                                {Neck, Lerp(bodyTurn, headTurn, 0.4f)},
                                                {Head, headTurn}};
    const Quat facing = figure.Rotation();
    Quat done;
    for (const auto& [bone, angles] : turns) {
        const Quat total = facing * Euler(angles.x, angles.y, 0) * Inverse(facing);
        SceneObject& turned = At(bones, bone);
        // As `SetRotation` of its `Rotation` turned, but without the world pose of a bone that is about to move.
        const Quat above = turned.ParentRotation();
        // `Inverse(done)` takes out what the bones before have already passed down, so the order
        // must run from parent to child. For a body turn of 30 degrees the chest's total is 20, of
        // which it adds only 10 to the spine's.
        turned.SetLocalRotation(Inverse(above) * (total * Inverse(done) * (above * turned.LocalRotation())));
        done = total;
    }
}

void HumanIk::Reach(const Goal& goal, SceneObject& upper, SceneObject& lower, SceneObject& end, Vec3 naturalBend) {
    const Vec3 root = upper.Position();
    // Read before the swings, which would turn the hand or foot along with the limb.
    const Quat endRotation = Slerp(end.Rotation(), goal.Rotation, goal.RotationWeight);
    if (goal.PositionWeight > 0) {
        const Vec3 target = Lerp(end.Position(), goal.Position, goal.PositionWeight);
        // Turns the natural bend along with the limb, so that the elbow or knee keeps its side as
        // the target moves.
        const Vec3 posedBend = FromToRotation(end.Position() - root, target - root) * naturalBend;
        const Vec3 hinted = Normalized(ProjectOnPlane(goal.Hint - root, Normalized(target - root)));
        const LimbBend bend =
            BendLimb(root, target, Distance(root, lower.Position()), Distance(lower.Position(), end.Position()),
                     Lerp(posedBend, hinted, goal.HintWeight));
        Swing(upper, lower.Position() - root, bend.Joint - root);
        // Must follow the upper swing, as it measures from where that has put the joint and the
        // end.
        Swing(lower, end.Position() - lower.Position(), bend.End - lower.Position());
    }
    end.SetRotation(endRotation);
}

}  // namespace engine
