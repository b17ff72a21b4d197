/*
 * Keeps the rest pose as one table and builds the bone objects from it. The table gives places in
 * the model's space, while a child object is placed relative to its parent, so the difference is
 * taken when an object is added. Lookups use the bone's enum value as the row number.
 */
#include "content/figures/Skeleton.h"

namespace game::content::Skeleton {
namespace {

using enum HumanBone;

// A parent's row must stand above its children's, because `Add` makes the objects in row order and
// hangs each on one made before.
struct Joint {
    const char* Name;
    HumanBone Parent;
    Vec3 Rest;
};

// In the order of `HumanBone`.
constexpr Joint Joints[HumanBoneCount] = {
    {"Hips", Hips, {0, 0.98f, 0}},
    {"Spine", Hips, {0, 1.08f, 0}},
    {"Spine1", Spine, {0, 1.2f, 0}},
    {"Spine2", Chest, {0, 1.34f, 0}},
    {"Neck", UpperChest, {0, 1.53f, 0}},
    {"Head", Neck, {0, 1.62f, 0}},
    {"LeftShoulder", UpperChest, {-0.06f, 1.46f, 0}},
    {"LeftArm", LeftShoulder, {-0.215f, 1.46f, 0}},
    {"LeftForeArm", LeftUpperArm, {-0.215f, 1.17f, 0}},
    {"LeftHand", LeftLowerArm, {-0.215f, 0.91f, 0}},
    {"RightShoulder", UpperChest, {0.06f, 1.46f, 0}},
    {"RightArm", RightShoulder, {0.215f, 1.46f, 0}},
    {"RightForeArm", RightUpperArm, {0.215f, 1.17f, 0}},
    {"RightHand", RightLowerArm, {0.215f, 0.91f, 0}},
    {"LeftUpLeg", Hips, {-0.095f, 0.93f, 0}},
    {"LeftLeg", LeftUpperLeg, {-0.095f, 0.51f, 0}},
    {"LeftFoot", LeftLowerLeg, {-0.095f, 0.09f, 0}},
    {"LeftToeBase", LeftFoot, {-0.095f, 0.02f, 0.13f}},
    {"RightUpLeg", Hips, {0.095f, 0.93f, 0}},
    {"RightLeg", RightUpperLeg, {0.095f, 0.51f, 0}},
    {"RightFoot", RightLowerLeg, {0.095f, 0.09f, 0}},
    {"RightToeBase", RightFoot, {0.095f, 0.02f, 0.13f}},
};

}  // namespace

const Avatar& Names() {
    // Built on the first call and then kept, so the references that `Name` hands out stay valid.
    static const Avatar names = [] {
        Avatar avatar;
        std::ranges::transform(Joints, avatar.begin(),
                               [](const Joint& joint) { return std::string("mixamorig:") + joint.Name; });
        return avatar;
    }();
    return names;
}

const std::string& Name(HumanBone bone) {
    return Names()[static_cast<int>(bone)];
}

HumanBone Parent(HumanBone bone) {
    return Joints[static_cast<int>(bone)].Parent;
}

Vec3 Rest(HumanBone bone) {
    return Joints[static_cast<int>(bone)].Rest;
}

// Relies on each left limb's four rows being followed directly by the right limb's four.
// `RightUpperArm` is row 11 with x = 0.215, so its twin is row 7, `LeftUpperArm`. A bone with x =
// 0 is returned unchanged.
HumanBone Opposite(HumanBone bone) {
    constexpr int BonesOfALimb = 4;
    const float x = Rest(bone).x;
    return static_cast<HumanBone>(static_cast<int>(bone) + (x < 0 ? BonesOfALimb : x > 0 ? -BonesOfALimb : 0));
}

Quat GripRotation() {
    return Euler(90, 0, 0);
}

Bones Add(SceneObject& model) {
    Bones bones{model.AddChild("metarig")};
    // The hips cannot go through `AddPoint`: they are their own parent, so there would be no
    // object to hang them on.
    bones.All[0] = bones.Metarig->AddChild(Name(Hips), Rest(Hips));
    for (int i = 1; i < HumanBoneCount; ++i)
        bones.All[i] = AddPoint(bones, Joints[i].Parent, Names()[i], Joints[i].Rest);
    return bones;
}

// Subtracting is enough because no bone is turned at rest. The spine, at 1.08 under hips at 0.98,
// gets a local y of 0.1.
Ref<SceneObject> AddPoint(const Bones& bones, HumanBone bone, std::string name, Vec3 restPosition) {
    return bones[bone]->AddChild(std::move(name), restPosition - Rest(bone));
}

Ref<SceneObject> AddGrip(const Bones& bones, HumanBone hand, std::string name) {
    return bones[hand]->AddChild(std::move(name), {0, -0.07f, 0}, GripRotation());
}

}  // namespace game::content::Skeleton
