/*
 * Turns a skeleton's bones into jointed rigid bodies that share out one total mass. The hips and
 * chest get boxes; the rest comes from a table of limbs, each given a capsule, a joint and, but
 * for the head, a mirrored twin. A joint connects to a body that must already exist, so the trunk
 * is built first and the table runs from the trunk outwards.
 */
#include "content/figures/Figure.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"

namespace game::content {
namespace {

using enum HumanBone;

struct Limb {
    HumanBone Bone;
    HumanBone JoinedTo;
    float MassShare;
    float Radius;
    float Length;  ///< of the capsule, which hangs from the joint; negative stands on it
    AngleRange Bend;
    float Swing;
    float Twist;
};

// Right limbs stand for both sides.
constexpr Limb Limbs[] = {
    {Head, Chest, 0.08f, 0.115f, -0.26f, {-35, 40}, 25, 45},
    {RightUpperArm, Chest, 0.04f, 0.06f, 0.3f, {-150, 50}, 70, 50},
    {RightLowerArm, RightUpperArm, 0.035f, 0.052f, 0.37f, {-135, 0}, 0, 20},
    {RightUpperLeg, Hips, 0.11f, 0.08f, 0.43f, {-105, 25}, 30, 30},
    {RightLowerLeg, RightUpperLeg, 0.07f, 0.068f, 0.5f, {0, 135}, 0, 5},
};

// Together with the limbs these make a whole: 0.41 for the trunk, 0.08 for the head and twice
// 0.255 for the paired limbs give 1. If one share changes, another has to make up for it.
constexpr float HipsShare = 0.19f;
constexpr float ChestShare = 0.22f;
constexpr float JointFrictionPerKilogram = 0.02f;  ///< N m: limbs settle instead of swinging on

SceneObject& AddBody(SceneObject& bone, int layer, float kilograms) {
    Body& body = bone.SetLayer(layer).Add<Body>(kilograms);
    body.Drag = 0.05f;
    body.AngularDrag = 1.5f;
    body.MaxAngularSpeed = 20;
    return bone;
}

}  // namespace

std::vector<Ref<SceneObject>> MakeRagdoll(const Skeleton::Bones& bones, int layer, float kilograms) {
    const auto join = [&](HumanBone bone, HumanBone to, AngleRange bend, float swing, float twist) {
        auto& joint = bones[bone]->Add<RagdollJoint>(Axis::Down, Axis::Right, bend, swing, twist);
        joint.Friction = JointFrictionPerKilogram * kilograms;
        joint.Connect(*bones[to]->Find<Body>());
    };

    std::vector<Ref<SceneObject>> bodies{bones[Hips], bones[Chest]};
    AddBody(*bones[Hips], layer, HipsShare * kilograms).Add<BoxCollider>(Vec3(0.31f, 0.26f, 0.21f), Vec3(0, 0.03f, 0));
    AddBody(*bones[Chest], layer, ChestShare * kilograms).Add<BoxCollider>(Vec3(0.3f, 0.34f, 0.23f), Vec3(0, 0.15f, 0));
    join(Chest, Hips, {-20, 45}, 18, 25);

    for (const Limb& limb : Limbs) {
        const auto add = [&](HumanBone bone, HumanBone joinedTo) {
            // The sign of the length picks the side of the joint: 0.3 centres an upper arm's
            // capsule at y = -0.15, and the head's -0.26 centres it at +0.13.
            AddBody(*bones[bone], layer, limb.MassShare * kilograms)
                .Add<CapsuleCollider>(limb.Radius, std::abs(limb.Length), Vec3(0, -limb.Length / 2, 0));
            join(bone, joinedTo, limb.Bend, limb.Swing, limb.Twist);
            bodies.push_back(bones[bone]);
        };
        add(limb.Bone, limb.JoinedTo);
        // The head is on the midline and so its own opposite; a second pass would add another body
        // to it. The chest and hips are their own opposites too, which is why both arms end up on
        // the one chest.
        if (limb.Bone != Head) add(Skeleton::Opposite(limb.Bone), Skeleton::Opposite(limb.JoinedTo));
    }
    return bodies;
}

}  // namespace game::content
