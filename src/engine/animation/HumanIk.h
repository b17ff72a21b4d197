#pragma once

#include <optional>

#include "engine/animation/Avatar.h"
#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace engine {

class SceneObject;

/// Bends a posed figure to look at a point and to reach points with its hands and feet. Everything is in world space,
/// holds for one pose, and has weights that are clamped to 0..1.
class HumanIk {
public:
    using Bones = std::array<Ref<SceneObject>, HumanBoneCount>;

    void SetLookAtPosition(Vec3 point) { look.Point = point; }
    /// `body` is the share of the turn that the spine makes, and `head` the share of the rest that the head makes.
    /// `clamp` 0 allows any turn, 0.5 a right angle, 1 none.
    void SetLookAtWeight(float weight, float body = 0, float head = 1, float clamp = 0.5f);

    void SetPosition(IkGoal goal, Vec3 position, float weight = 1);
    /// Of the hand or foot bone itself.
    void SetRotation(IkGoal goal, Quat rotation, float weight = 1);
    /// Position and rotation of an object, read once the figure has turned to look: it may be carried by the figure.
    void Hold(IkGoal goal, Ref<SceneObject> target, float weight = 1);
    /// Where the elbow or knee should point.
    void SetHint(IkHint hint, Vec3 position, float weight = 1);

private:
    friend class Animator;

    struct Look {
        Vec3 Point;
        float Weight = 0;
        float Body = 0;
        float Head = 0;
        float MaxDegrees = 0;
    };
    struct Goal {
        Vec3 Position;
        Quat Rotation;
        Vec3 Hint;
        Ref<SceneObject> Held;
        float PositionWeight = 0;
        float RotationWeight = 0;
        float HintWeight = 0;
    };

    /// Applies what has been set, and forgets it.
    void Solve(const SceneObject& figure, const Bones& bones, float lookShare, float seconds);
    void TurnToLook(const SceneObject& figure, const Bones& bones, float share, float seconds);
    static void Reach(const Goal& goal, SceneObject& upper, SceneObject& lower, SceneObject& end, Vec3 naturalBend);

    Look look;
    std::array<Goal, 4> goals;
    // Pitch and yaw follow the wish with a short lag, so that a new target does not snap the neck.
    Vec2 bodyTurn;
    Vec2 headTurn;
};

struct LimbBend {
    Vec3 Joint;
    Vec3 End;
};

/// Where the middle and the end of a two-bone limb go to reach for a target, the middle bending towards `pole`.
LimbBend BendLimb(Vec3 root, Vec3 target, float upperLength, float lowerLength, Vec3 pole);

}  // namespace engine
