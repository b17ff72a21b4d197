#pragma once

#include <functional>

#include "content/figures/Skeleton.h"
#include "engine/animation/AnimationClip.h"

namespace game::content {

enum class BodySide { Left, Right };

/// A pose of the whole body, told by where hips, hands and feet are; knees and elbows follow. Places are metres in the
/// model's space (the shoulders are at y 1.46, an arm reaches 0.55, an ankle on the ground is at y 0.09). Angles are
/// Euler degrees: positive pitch bends forward, positive yaw turns right. Each method returns a changed copy of a
/// relaxed stand:
///
///     Stance().Hips({0, -0.3f, 0}).Chest({20, 0, 0}).RightHand({0.2f, 1.2f, 0.5f})
class Stance {
public:
    /// Moves the hips from their rest place, and turns the pelvis.
    Stance Hips(Vec3 offset, Vec3 angles = {}) const;
    /// Bends the spine, on top of the pelvis.
    Stance Chest(Vec3 angles) const;
    /// Where the face points, whatever the body does.
    Stance Head(Vec3 angles) const;
    /// The wrist's place. `elbow` lifts the elbow outwards: 0 tucked in, 1 half way up.
    Stance LeftHand(Vec3 at, float elbow = 0.3f) const { return Hand(BodySide::Left, at, elbow); }
    Stance RightHand(Vec3 at, float elbow = 0.3f) const { return Hand(BodySide::Right, at, elbow); }
    Stance Hand(BodySide side, Vec3 at, float elbow = 0.3f) const;
    /// The right hand here, and the left as its mirror image.
    Stance Hands(Vec3 at, float elbow = 0.3f) const;
    /// Points what the hand holds: with no angles a barrel points forward and a blade up. Otherwise the wrist is
    /// straight.
    Stance Grip(BodySide side, Vec3 angles) const;
    /// The right hand holds a haft here, and the left holds it just below.
    Stance TwoHanded(Vec3 at, Vec3 angles) const;
    /// The ankle's place. Positive pitch lifts the heel; the knee turns with the yaw.
    Stance LeftFoot(Vec3 at, float pitch = 0, float yaw = 0) const { return Foot(BodySide::Left, at, pitch, yaw); }
    Stance RightFoot(Vec3 at, float pitch = 0, float yaw = 0) const { return Foot(BodySide::Right, at, pitch, yaw); }
    Stance Foot(BodySide side, Vec3 at, float pitch = 0, float yaw = 0) const;
    /// The right foot here, and the left as its mirror image.
    Stance Feet(Vec3 at, float pitch = 0, float yaw = 0) const;
    /// Takes the hands as given for an upright body at rest, and moves them along with the chest.
    Stance Carried() const;
    /// Shifts the hips and bends the chest a little further, hands going along: breathing, recoil.
    Stance Nudged(Vec3 offset, Vec3 chestAngles) const;
    /// Turns the finished pose about the hips and shifts it: swimming, flying, spinning.
    Stance Turned(Vec3 angles, Vec3 shift = {}) const;
    Stance Mirrored() const;

    Pose Solve() const;
    /// Shoulders, arms and hands only, for a layer that leaves the trunk to those below it.
    Pose SolveArms() const;
    /// Puts a skeleton into this stance for good: a seated driver's sample pose, a statue.
    void ApplyTo(const Skeleton::Bones& bones) const;
    /// All that describes it, for blending key stances number by number.
    std::vector<float*> Numbers();

private:
    struct Arm {
        Vec3 At;
        float Elbow = 0.1f;
        Vec3 Grip{0};
        float GripWeight = 0;
    };
    struct Leg {
        Vec3 At;
        float Pitch = 0;
        float Yaw = 0;
    };
    struct Joints;

    Joints SolveTrunk() const;
    void SolveArm(BodySide side, Joints& joints) const;
    void SolveLeg(BodySide side, Joints& joints) const;
    Joints SolveAll() const;

    Vec3 hips{0, -0.004f, 0};
    Vec3 pelvis{0};
    Vec3 chest{0};
    Vec3 head{0};
    std::array<Arm, 2> arms{Arm{{-0.28f, 0.92f, 0.04f}}, Arm{{0.28f, 0.92f, 0.04f}}};
    std::array<Leg, 2> legs{Leg{{-0.13f, 0.09f, 0}, 0, -8}, Leg{{0.13f, 0.09f, 0}, 0, 8}};
    Vec3 turn{0};
    Vec3 shift{0};
};

struct StanceKey {
    float At;  ///< share of the clip's length
    Stance Body;
};

/// A clip that flows through key stances without overshooting them; what two keys agree on (a planted foot) stays put.
AnimationClip Perform(std::string name, float seconds, const std::vector<StanceKey>& keys);
/// The same, running from the last key back to the first, which is at 0.
AnimationClip Loop(std::string name, float seconds, std::vector<StanceKey> keys);
/// One stance, for as long as its state lasts.
AnimationClip Hold(std::string name, const Stance& stance, float seconds = 1);
/// A looping clip from a function of the phase, 0 to 1.
AnimationClip Cycle(std::string name, float seconds, const std::function<Stance(float phase)>& stanceAt);

}  // namespace game::content
