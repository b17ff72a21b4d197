#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/math/Math.h"

namespace engine {

/// Triangles prepared for collision. Preparing is the slow part: make one per run and share it between colliders.
/// A triangle (a, b, c) faces along cross(b - a, c - a); rays pass through it from behind.
class CollisionMesh {
public:
    /// Three indices per triangle. A mesh that is only used as a convex hull needs none.
    explicit CollisionMesh(std::span<const Vec3> vertices, std::span<const uint32_t> indices = {});
    ~CollisionMesh();

    std::span<const Vec3> Vertices() const;
    std::span<const uint32_t> Indices() const;

    struct Data;
    Data& Prepared() const { return *data; }

private:
    std::unique_ptr<Data> data;
};

}  // namespace engine
