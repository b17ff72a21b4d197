#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine {

/// The kinds of ground. Where two lie on top of each other, the later one counts.
enum class NavArea : uint8_t { Water, Road, Walkable };
inline constexpr int NavAreaCount = 3;

/// One bit for each NavArea.
using NavAreaMask = uint16_t;
inline constexpr NavAreaMask AllNavAreas = (1 << NavAreaCount) - 1;
constexpr NavAreaMask MaskOf(NavArea area) {
    return NavAreaMask(1 << int(area));
}

/// Which ground a path may use, and which it prefers.
struct NavFilter {
    NavAreaMask Areas = AllNavAreas;
    std::array<float, NavAreaCount> Costs{8, 1, 1};  ///< per metre, by NavArea; none below 1
};

enum class NavPathStatus {
    Complete,
    Partial,  ///< ends as near to the destination as one can get
    Invalid,  ///< the start or the destination is off the mesh
};

struct NavPath {
    NavPathStatus Status = NavPathStatus::Invalid;
    std::vector<Vec3> Corners;       ///< from the start to the end, both included
    std::vector<uint32_t> Polygons;  ///< the corridor that the corners lie in

    void Clear() { *this = {}; }
};

/// A point on the mesh.
struct NavHit {
    Vec3 Position{0};
    NavAreaMask Mask = 0;  ///< the bit of the area there
};

}  // namespace engine
