#pragma once

#include <array>
#include <string>

namespace engine {

// clang-format off
enum class HumanBone {
    Hips, Spine, Chest, UpperChest, Neck, Head,
    LeftShoulder, LeftUpperArm, LeftLowerArm, LeftHand,
    RightShoulder, RightUpperArm, RightLowerArm, RightHand,
    LeftUpperLeg, LeftLowerLeg, LeftFoot, LeftToes,
    RightUpperLeg, RightLowerLeg, RightFoot, RightToes,
};
// clang-format on
constexpr int HumanBoneCount = 22;

/// The name of each `HumanBone` in a skeleton. Look-at and the hand and foot goals need one.
using Avatar = std::array<std::string, HumanBoneCount>;

enum class IkGoal { LeftHand, RightHand, LeftFoot, RightFoot };
enum class IkHint { LeftElbow, RightElbow, LeftKnee, RightKnee };

}  // namespace engine
