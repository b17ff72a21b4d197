#pragma once

#include "engine/navigation/NavPath.h"

namespace engine {

/// What a navigation mesh is baked from, and for whom.
struct NavGeometry {
    struct Triangle {
        std::array<Vec3, 3> Corners;
        NavArea Area;
    };

    /// An upright box, turned about the vertical.
    struct Box {
        Vec3 Centre{0};
        Vec3 Size{1};
        float Heading = 0;  ///< degrees

        /// The corners of its outline, in order round it, at the height of its centre.
        std::array<Vec3, 4> Outline() const;
    };

    std::vector<Triangle> Ground;  ///< either winding; slopes above MaxSlope block the way
    std::vector<Box> Solids;       ///< nothing is walkable inside or on top of these

    float AgentRadius = 0.4f;  ///< metres kept from walls
    float AgentHeight = 1.8f;  ///< metres of headroom
    float StepHeight = 0.4f;   ///< metres
    float MaxSlope = 45;       ///< degrees
    float CellSize = 0.4f;     ///< metres; baking time grows with its inverse square

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area = NavArea::Walkable);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, NavArea area = NavArea::Walkable);
    /// A level rectangle; `size` is along x and z.
    void AddFloor(Vec3 centre, Vec2 size, NavArea area = NavArea::Walkable);
};

}  // namespace engine
