#pragma once

#include "core/Game.h"
#include "engine/animation/Avatar.h"

/// The one skeleton of every person and robot: "metarig/mixamorig:Hips/..." under a model object whose origin is
/// between the feet. At rest it stands 1.86 m tall facing +z, arms hanging, and no bone is turned.
namespace game::content::Skeleton {

const Avatar& Names();
const std::string& Name(HumanBone bone);
/// The hips are their own parent.
HumanBone Parent(HumanBone bone);
/// Where a joint is at rest, in the model's space.
Vec3 Rest(HumanBone bone);
/// The left twin of a right bone and the other way round.
HumanBone Opposite(HumanBone bone);

/// How a thing sits in a hand: its +z runs on along the fingers (a barrel), its +y comes out by the thumb (a blade).
Quat GripRotation();

/// The objects of one skeleton.
struct Bones {
    Ref<SceneObject> Metarig;
    std::array<Ref<SceneObject>, HumanBoneCount> All;

    Ref<SceneObject> operator[](HumanBone bone) const { return All[static_cast<int>(bone)]; }
};

Bones Add(SceneObject& model);
/// An empty child of a bone, placed by where it is in the model's space at rest.
Ref<SceneObject> AddPoint(const Bones& bones, HumanBone bone, std::string name, Vec3 restPosition);
/// An empty child in the fist of `LeftHand` or `RightHand`, turned by `GripRotation`.
Ref<SceneObject> AddGrip(const Bones& bones, HumanBone hand, std::string name);

}  // namespace game::content::Skeleton
