#pragma once

#include <memory>
#include <span>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorId.h"

namespace engine {

/// What a state plays: one clip, or a blend of motions steered by parameters. Blended clips run in step, cycle for
/// cycle.
class Motion {
public:
    struct Point1D;
    struct Point2D;

    /// Nothing: on an upper layer, the layers below show through.
    Motion() = default;
    Motion(AnimationClip clip);

    /// Mixes the two points on either side of the parameter; points go in ascending order.
    static Motion Blend(std::string parameter, std::vector<Point1D> points);
    /// Mixes the points that lie round (x, y).
    static Motion Blend(std::string x, std::string y, std::vector<Point2D> points);

    struct WeightedClip {
        const AnimationClip* Clip;
        const int* Channels;  ///< for each track of the clip, its index among the machine's channels
        float Weight;
    };
    /// Appends the clips that play for these parameter values, with weights that sum to `weight`.
    void Weigh(std::span<const float> parameters, float weight, std::vector<WeightedClip>& out) const;

private:
    friend class StateMachine;

    void WeighLine(std::span<const float> parameters, float weight, std::vector<WeightedClip>& out) const;
    void WeighPlane(std::span<const float> parameters, float weight, std::vector<WeightedClip>& out) const;

    std::shared_ptr<const AnimationClip> clip;
    std::vector<int> channels;
    std::vector<std::string> axisNames;
    std::vector<int> axes;
    std::vector<Vec2> places;
    std::vector<Motion> children;
};

struct Motion::Point1D {
    float At;
    Motion Plays;
};

struct Motion::Point2D {
    float X;
    float Y;
    Motion Plays;
};

}  // namespace engine
