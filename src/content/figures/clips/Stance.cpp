/*
 * Turns a stance, a small set of offsets, angles and targets for hands and feet, into bone
 * rotations, and runs of stances into clips. Solving goes from the hips outwards: first the trunk,
 * then the arms and legs bent to reach their targets, and last the turn and shift of the whole
 * body. Joints are worked out in the model's space and made relative to their parents on the way
 * out. Clips blend the stances' plain numbers first and solve each sampled frame afterwards, so
 * hands and feet follow their targets between keys too.
 */
#include "content/figures/clips/Stance.h"

#include "engine/animation/HumanIk.h"

namespace game::content {
namespace {

using enum HumanBone;
using Skeleton::Rest;

// Sets how densely clips are sampled: 0.42 s gives 16 steps, while from 1.2 s on the limit of 48
// holds and longer clips get sparser keys.
constexpr float KeysPerSecond = 40;
constexpr int MaxKeys = 48;

int Index(BodySide side) {
    return static_cast<int>(side);
}
int Index(HumanBone bone) {
    return static_cast<int>(bone);
}
float Outwards(BodySide side) {
    return side == BodySide::Left ? -1.0f : 1.0f;
}
HumanBone On(BodySide side, HumanBone rightBone) {
    return side == BodySide::Left ? Skeleton::Opposite(rightBone) : rightBone;
}
Vec3 MirrorPlace(Vec3 place) {
    return {-place.x, place.y, place.z};
}
Vec3 MirrorAngles(Vec3 angles) {
    return {angles.x, -angles.y, -angles.z};
}

/// The slope at a key between two others: none where the curve turns back or rests, so that it never overshoots.
float KeySlope(float before, float after) {
    // The harmonic mean leans to the flatter side: slopes of 1 and 3 give 1.5. The test also keeps
    // the sum from being zero when dividing.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

/// Runs through the keys on a cubic curve for each number of a stance.
std::function<Stance(float)> Flow(std::vector<StanceKey> keys, bool loops) {
    // For each key, the slopes on the way into it; one more row for the way out of the last.
    std::vector<std::vector<float>> slopes(keys.size() + 1, std::vector<float>(Stance().Numbers().size()));
    // Needs at least two keys with strictly rising times, or the division fails. The first and
    // last rows stay zero unless the keys loop, which makes a single move start and end at rest.
    for (size_t key = 1; key < keys.size(); ++key) {
        const std::vector<float*> from = keys[key - 1].Body.Numbers(), to = keys[key].Body.Numbers();
        for (size_t i = 0; i < from.size(); ++i)
            slopes[key][i] = (*to[i] - *from[i]) / (keys[key].At - keys[key - 1].At);
    }
    if (loops) {
        // The last key repeats the first, so the way into the first is the last stretch, and the
        // way out of the last is the first stretch. Without this the loop would halt at its seam.
        slopes.front() = slopes[keys.size() - 1];
        slopes.back() = slopes[1];
    }

    return [keys, slopes](float at) {
        // Finds the stretch that holds `at`. Beyond the last key the clamp below keeps the last
        // stance, so keys may stop short of 1.
        size_t to = 1;
        while (to + 1 < keys.size() && keys[to].At < at) ++to;
        const float span = keys[to].At - keys[to - 1].At;
        const float t = Clamp01((at - keys[to - 1].At) / span);

        Stance stance = keys[to - 1].Body;
        // These point into the copy made above, which is thus changed in place from the earlier
        // key towards the later one.
        const std::vector<float*> numbers = stance.Numbers();
        for (size_t i = 0; i < numbers.size(); ++i) {
            const float mean = slopes[to][i];
            const float start = KeySlope(slopes[to - 1][i], mean), end = KeySlope(mean, slopes[to + 1][i]);
            *numbers[i] += span * t * (mean * t * (3 - 2 * t) + start * Square(1 - t) - end * t * (1 - t));
        }
        return stance;
    };
}

AnimationClip Bake(std::string name, float seconds, const std::function<Stance(float)>& stanceAt) {
    AnimationClip clip(std::move(name), seconds);
    const int steps = std::clamp(static_cast<int>(seconds * KeysPerSecond), 8, MaxKeys);
    // Samples both ends, phase 0 and phase 1.
    for (int step = 0; step <= steps; ++step) {
        const float phase = static_cast<float>(step) / static_cast<float>(steps);
        clip.Key(phase * seconds, stanceAt(phase).Solve());
    }
    return clip;
}

}  // namespace

/// Every joint in the model's space, before the whole body is turned.
struct Stance::Joints {
    std::array<Vec3, HumanBoneCount> Position;
    std::array<Quat, HumanBoneCount> Rotation;

    Vec3 PlaceOf(HumanBone bone) const {
        const HumanBone parent = Skeleton::Parent(bone);
        // The parent must have been set already, so bones have to be set from the hips outwards.
        return Position[Index(parent)] + Rotation[Index(parent)] * (Rest(bone) - Rest(parent));
    }

    void Set(HumanBone bone, Quat rotation) {
        Position[Index(bone)] = PlaceOf(bone);
        Rotation[Index(bone)] = rotation;
    }

    /// Bends a limb, whose lower bone and end follow `upper` in `HumanBone`, to reach a point. Knees bend with
    /// `front` 1, elbows with -1.
    void Reach(HumanBone upper, Vec3 target, Vec3 pole, float front) {
        const auto lower = static_cast<HumanBone>(Index(upper) + 1), end = static_cast<HumanBone>(Index(upper) + 2);
        const Vec3 root = PlaceOf(upper);
        const LimbBend bend =
            BendLimb(root, target, Distance(Rest(upper), Rest(lower)), Distance(Rest(lower), Rest(end)), pole);
        // `front` turns the pole to the same side for knees and elbows, so a limb hanging straight
        // down comes out unrotated either way. In `along`, a bone's up axis runs from its far end
        // back to its near end.
        const Vec3 hinge = Cross(root - bend.End, pole * front);
        const auto along = [&](Vec3 from, Vec3 to) {
            return LookRotation(Normalized(Cross(hinge, from - to)), Normalized(from - to));
        };
        // Upper before lower, since the lower bone's place follows from the upper one's rotation.
        Set(upper, along(root, bend.Joint));
        Set(lower, along(bend.Joint, bend.End));
    }

    Quat Local(HumanBone bone) const {
        if (bone == HumanBone::Hips) return Rotation[Index(bone)];
        return Inverse(Rotation[Index(Skeleton::Parent(bone))]) * Rotation[Index(bone)];
    }
};

Stance Stance::Hips(Vec3 offset, Vec3 angles) const {
    Stance changed = *this;
    changed.hips = offset;
    changed.pelvis = angles;
    return changed;
}

Stance Stance::Chest(Vec3 angles) const {
    Stance changed = *this;
    changed.chest = angles;
    return changed;
}

Stance Stance::Head(Vec3 angles) const {
    Stance changed = *this;
    changed.head = angles;
    return changed;
}

Stance Stance::Hand(BodySide side, Vec3 at, float elbow) const {
    Stance changed = *this;
    changed.arms[Index(side)].At = at;
    changed.arms[Index(side)].Elbow = elbow;
    return changed;
}

Stance Stance::Hands(Vec3 at, float elbow) const {
    return RightHand(at, elbow).LeftHand(MirrorPlace(at), elbow);
}

Stance Stance::Grip(BodySide side, Vec3 angles) const {
    Stance changed = *this;
    changed.arms[Index(side)].Grip = angles;
    changed.arms[Index(side)].GripWeight = 1;
    return changed;
}

Stance Stance::TwoHanded(Vec3 at, Vec3 angles) const {
    // The left hand sits 0.1 m below the right along the weapon's own axis: under it when the
    // weapon is upright, behind it when tipped forward by 90 degrees.
    const Vec3 below = at + Euler(angles) * Vec3(0, -0.1f, 0);
    return RightHand(at, 0.5f).LeftHand(below, 0.5f).Grip(BodySide::Right, angles).Grip(BodySide::Left, angles);
}

Stance Stance::Foot(BodySide side, Vec3 at, float pitch, float yaw) const {
    Stance changed = *this;
    changed.legs[Index(side)] = {at, pitch, yaw};
    return changed;
}

Stance Stance::Feet(Vec3 at, float pitch, float yaw) const {
    return RightFoot(at, pitch, yaw).LeftFoot(MirrorPlace(at), pitch, -yaw);
}

Stance Stance::Carried() const {
    const Joints trunk = SolveTrunk();
    Stance changed = *this;
    for (Arm& arm : changed.arms) {
        // Reads the hand's place as one beside an untilted chest at rest and moves it with the
        // real one. Calling this twice would move the hands twice.
        arm.At = trunk.Position[Index(UpperChest)] + trunk.Rotation[Index(UpperChest)] * (arm.At - Rest(UpperChest));
    }
    return changed;
}

Stance Stance::Nudged(Vec3 offset, Vec3 chestAngles) const {
    const Joints trunk = SolveTrunk();
    Stance changed = Hips(hips + offset, pelvis).Chest(chest + chestAngles);
    for (Arm& arm : changed.arms) {
        // Undoes the old trunk, so that `Carried` can apply the new one: the hands keep their
        // place against the chest, while head and feet stay where they were.
        arm.At = Rest(UpperChest) +
                 Inverse(trunk.Rotation[Index(UpperChest)]) * (arm.At - trunk.Position[Index(UpperChest)]);
    }
    return changed.Carried();
}

Stance Stance::Turned(Vec3 angles, Vec3 offset) const {
    Stance changed = *this;
    changed.turn = angles;
    changed.shift = offset;
    return changed;
}

Stance Stance::Mirrored() const {
    Stance image = Hips(MirrorPlace(hips), MirrorAngles(pelvis)).Chest(MirrorAngles(chest)).Head(MirrorAngles(head));
    // Left and right trade places, which relies on `BodySide` being 0 and 1. Elbow and pitch keep
    // their sign, as they mean the same on both sides.
    for (int side : {0, 1}) {
        const Arm& arm = arms[1 - side];
        const Leg& leg = legs[1 - side];
        image.arms[side] = {MirrorPlace(arm.At), arm.Elbow, MirrorAngles(arm.Grip), arm.GripWeight};
        image.legs[side] = {MirrorPlace(leg.At), leg.Pitch, -leg.Yaw};
    }
    return image.Turned(MirrorAngles(turn), MirrorPlace(shift));
}

std::vector<float*> Stance::Numbers() {
    std::vector<float*> numbers;
    // `Flow` pairs the numbers of two stances by their order here, 44 in all. A field left out
    // would not blend but jump from key to key. The pointers are good only as long as this stance
    // lives.
    for (Vec3* v : {&hips, &pelvis, &chest, &head, &turn, &shift, &arms[0].At, &arms[0].Grip, &arms[1].At,
                    &arms[1].Grip, &legs[0].At, &legs[1].At}) {
        numbers.insert(numbers.end(), {&v->x, &v->y, &v->z});
    }
    for (Arm& arm : arms) numbers.insert(numbers.end(), {&arm.Elbow, &arm.GripWeight});
    for (Leg& leg : legs) numbers.insert(numbers.end(), {&leg.Pitch, &leg.Yaw});
    return numbers;
}

Stance::Joints Stance::SolveTrunk() const {
    Joints joints{};
    const Quat base = Euler(pelvis);
    joints.Position[Index(HumanBone::Hips)] = Rest(HumanBone::Hips) + hips;
    joints.Rotation[Index(HumanBone::Hips)] = base;
    // The spine bones take growing shares of the chest's angles, each counted from the pelvis: a
    // bend of 20 degrees gives 7, 14 and 20. The head's angles do not build on the trunk, so he
    // keeps looking the same way however it leans.
    joints.Set(Spine, base * Euler(chest * 0.35f));
    joints.Set(HumanBone::Chest, base * Euler(chest * 0.7f));
    joints.Set(UpperChest, base * Euler(chest));
    joints.Set(Neck, Slerp(base * Euler(chest), Euler(head), 0.45f));
    joints.Set(HumanBone::Head, Euler(head));
    return joints;
}

void Stance::SolveArm(BodySide side, Joints& joints) const {
    const Arm& arm = arms[Index(side)];
    const Quat trunk = joints.Rotation[Index(UpperChest)];
    const Quat intoTrunk = Inverse(trunk);
    const HumanBone shoulder = On(side, RightShoulder), upper = On(side, RightUpperArm);

    // The shoulder goes a little way with a hand that reaches up or forward.
    joints.Set(shoulder, trunk);
    // Measured with the shoulder at rest, which is why it is set twice. A hand 0.55 m ahead or
    // more swings it forward by about 12 degrees; a low hand does not pull it down.
    const Vec3 reach = intoTrunk * (arm.At - joints.PlaceOf(upper));
    joints.Set(shoulder, trunk * Euler(Vec3(0, -22 * std::min(reach.z, 0.55f), 30 * std::clamp(reach.y, 0.0f, 0.55f)) *
                                       Outwards(side)));

    const Vec3 direction = Normalized(reach);
    // For a hand held ahead the elbow points down, and `Elbow` moves it outwards. With the arm
    // straight out to the side the first two terms give no direction across it, so the last pulls
    // the elbow down and back.
    const Vec3 pole = Cross(Vec3(1, 0, 0), direction) + Vec3(arm.Elbow * Outwards(side), 0, 0) +
                      Vec3(0, -0.4f, -0.4f) * std::abs(direction.x);
    joints.Reach(upper, arm.At, trunk * pole, -1);

    const Quat straight = joints.Rotation[Index(On(side, RightLowerArm))];
    // The grip tells how the held thing lies in the model's space, whatever the forearm does. At
    // weight 0 the hand simply carries on the line of the forearm.
    const Quat gripping = Euler(arm.Grip) * Inverse(Skeleton::GripRotation());
    joints.Set(On(side, HumanBone::RightHand), Slerp(straight, gripping, arm.GripWeight));
}

void Stance::SolveLeg(BodySide side, Joints& joints) const {
    const Leg& leg = legs[Index(side)];
    const HumanBone upper = On(side, RightUpperLeg);
    // The knee bends towards where the toes point.
    const Vec3 kneeAxis = Euler({0, leg.Yaw, 0}) * Vec3(1, 0, 0);
    joints.Reach(upper, leg.At, Cross(leg.At - joints.PlaceOf(upper), kneeAxis), 1);
    joints.Set(On(side, HumanBone::RightFoot), Euler({leg.Pitch, leg.Yaw, 0}));

    // Toes near the ground stay flat on it while the heel lifts.
    const float grounded = std::clamp((0.3f - leg.At.y) / 0.1f, 0.0f, 1.0f);
    joints.Set(On(side, RightToes), Euler({leg.Pitch - grounded * std::clamp(leg.Pitch, 0.0f, 55.0f), leg.Yaw, 0}));
}

Stance::Joints Stance::SolveAll() const {
    Joints joints = SolveTrunk();
    for (BodySide side : {BodySide::Left, BodySide::Right}) {
        SolveArm(side, joints);
        SolveLeg(side, joints);
    }
    // Turning each bone alike leaves their rotations against their parents as they were, so only
    // the hips really change and the body pivots about them. The other positions are not turned
    // and should not be read after this.
    const Quat whole = Euler(turn);
    for (Quat& rotation : joints.Rotation) rotation = whole * rotation;
    joints.Position[Index(HumanBone::Hips)] += shift;
    return joints;
}

Pose Stance::Solve() const {
    const Joints joints = SolveAll();
    Pose pose;
    for (int i = 0; i < HumanBoneCount; ++i) pose.Turn(Skeleton::Names()[i], joints.Local(static_cast<HumanBone>(i)));
    pose.Place(Skeleton::Name(HumanBone::Hips), joints.Position[Index(HumanBone::Hips)]);
    return pose;
}

Pose Stance::SolveArms() const {
    const Joints joints = SolveAll();
    Pose pose;
    // Relies on both arms lying in one unbroken run of `HumanBone`, from the left shoulder to the
    // right hand.
    for (int i = Index(LeftShoulder); i <= Index(HumanBone::RightHand); ++i)
        pose.Turn(Skeleton::Names()[i], joints.Local(static_cast<HumanBone>(i)));
    return pose;
}

void Stance::ApplyTo(const Skeleton::Bones& bones) const {
    const Joints joints = SolveAll();
    for (int i = 0; i < HumanBoneCount; ++i) bones.All[i]->SetLocalRotation(joints.Local(static_cast<HumanBone>(i)));
    bones[HumanBone::Hips]->SetLocalPosition(joints.Position[Index(HumanBone::Hips)]);
}

AnimationClip Perform(std::string name, float seconds, const std::vector<StanceKey>& keys) {
    return Bake(std::move(name), seconds, Flow(keys, false));
}

AnimationClip Loop(std::string name, float seconds, std::vector<StanceKey> keys) {
    // Closes the circle, so the keys given should begin at 0 and end before 1.
    keys.push_back({1, keys.front().Body});
    return Cycle(std::move(name), seconds, Flow(std::move(keys), true));
}

AnimationClip Hold(std::string name, const Stance& stance, float seconds) {
    return AnimationClip(std::move(name), seconds).Key(0, stance.Solve()).Looping();
}

AnimationClip Cycle(std::string name, float seconds, const std::function<Stance(float)>& stanceAt) {
    // `stanceAt` must give the same stance at 0 and 1, or the loop jumps.
    return Bake(std::move(name), seconds, stanceAt).Looping();
}

}  // namespace game::content
