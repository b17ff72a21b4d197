#pragma once

#include <numeric>
#include <vector>

#include "engine/physics/detail/BodyState.h"

namespace engine::physics {

/// Disjoint sets of the bodies of a step, by their `Index`.
class BodyGroups {
public:
    void Reset(std::size_t count) {
        parents.resize(count);
        std::iota(parents.begin(), parents.end(), 0);
    }
    int Of(int index) {
        while (parents[index] != index) index = parents[index] = parents[parents[index]];
        return index;
    }
    int Of(const BodyState& body) { return Of(body.Index); }
    /// Unless one is kinematic: those pass nothing on.
    void Join(const BodyState& a, const BodyState& b) {
        if (!a.IsKinematic && !b.IsKinematic) JoinAny(a, b);
    }
    /// Kinematic or not.
    void JoinAny(const BodyState& a, const BodyState& b) {
        const int group = Of(a);
        parents[Of(b)] = group;
    }

private:
    std::vector<int> parents;
};

}  // namespace engine::physics
