/*
 * Turns a tree of clips and blends into a flat list of weighted clips. Weigh walks down the tree,
 * each blend splitting its weight among its children until clips are reached. Blend records its
 * parameters by name only; axes must hold their indices before a blend is weighed, as their number
 * picks WeighLine or WeighPlane.
 */
#include "engine/animation/Motion.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace engine {
namespace {

constexpr float NegligibleWeight = 1e-3f;
constexpr size_t MaxPlanePoints = 16;

}  // namespace

Motion::Motion(AnimationClip clip) : clip(std::make_shared<const AnimationClip>(std::move(clip))) {}

Motion Motion::Blend(std::string parameter, std::vector<Point1D> points) {
    Motion blend;
    blend.axisNames = {std::move(parameter)};
    for (Point1D& point : points) {
        blend.places.emplace_back(point.At, 0);
        blend.children.push_back(std::move(point.Plays));
    }
    return blend;
}

Motion Motion::Blend(std::string x, std::string y, std::vector<Point2D> points) {
    // WeighPlane keeps its influences in an array of this fixed size.
    if (points.size() > MaxPlanePoints)
        throw std::invalid_argument("Too many points in the blend of " + x + " and " + y);
    Motion blend;
    blend.axisNames = {std::move(x), std::move(y)};
    for (Point2D& point : points) {
        blend.places.emplace_back(point.X, point.Y);
        blend.children.push_back(std::move(point.Plays));
    }
    return blend;
}

void Motion::Weigh(std::span<const float> parameters, float weight, std::vector<WeightedClip>& out) const {
    // Negated so that a NaN weight is dropped too. Dropped shares go to no other clip, so the sum
    // may fall slightly short.
    if (!(weight > NegligibleWeight)) return;
    if (clip) out.push_back({clip.get(), channels.data(), weight});
    if (children.empty()) return;
    if (axes.size() == 1) {
        WeighLine(parameters, weight, out);
    } else {
        WeighPlane(parameters, weight, out);
    }
}

void Motion::WeighLine(std::span<const float> parameters, float weight, std::vector<WeightedClip>& out) const {
    const float value = parameters[axes[0]];
    size_t next = 0;
    while (next < places.size() && places[next].x <= value) ++next;
    if (next == 0) return children.front().Weigh(parameters, weight, out);
    if (next == places.size()) return children.back().Weigh(parameters, weight, out);

    // The search stopped at the first place beyond the value, so the divisor is above zero. Places
    // 2 and 6 with value 3 give t = 1/4, hence weights 0.75 and 0.25.
    const float t = (value - places[next - 1].x) / (places[next].x - places[next - 1].x);
    children[next - 1].Weigh(parameters, weight * (1 - t), out);
    children[next].Weigh(parameters, weight * t, out);
}

/// Gradient bands: a point's influence falls from 1 at itself to 0 at whichever other point cuts it off first.
void Motion::WeighPlane(std::span<const float> parameters, float weight, std::vector<WeightedClip>& out) const {
    const Vec2 value(parameters[axes[0]], parameters[axes[1]]);
    std::array<float, MaxPlanePoints> influences;
    float total = 0;
    for (size_t i = 0; i < places.size(); ++i) {
        float influence = 1;
        for (size_t j = 0; j < places.size() && influence > 0; ++j) {
            if (j == i) continue;
            const Vec2 band = places[j] - places[i];
            // For points (0, 0) and (4, 0) and value (1, 0), the first gets 1 - 4/16 = 0.75, the
            // second 1 - 12/16 = 0.25.
            influence = std::min(influence, 1 - glm::dot(value - places[i], band) / glm::dot(band, band));
        }
        total += influences[i] = std::max(influence, 0.0f);
    }
    // Influences of several points need not sum to 1, hence the division.
    for (size_t i = 0; i < places.size(); ++i) children[i].Weigh(parameters, weight * influences[i] / total, out);
}

}  // namespace engine
