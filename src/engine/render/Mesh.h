#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Geometry.h"
#include "engine/render/Rgba.h"

namespace engine {

namespace gl {
struct MeshBuffers;
}

struct Vertex {
    Vec3 Position;
    Vec3 Normal{0, 1, 0};
    Vec2 Uv;
    Rgba Albedo{255, 255, 255, 255};
    Rgba Glow{};  ///< light of its own; alpha 255 shines always, alpha 0 only at night
    std::array<std::uint8_t, 2> Bones{};
    std::uint8_t SecondBoneWeight = 0;
    std::uint8_t Gloss = 0;
};

/// Triangles in a few parts, one for each material of the renderer. Make one with `MeshBuilder`.
/// A triangle's front is the side from which its corners run clockwise.
class Mesh {
public:
    /// A run of `Indices`.
    struct Part {
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
    };

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    std::vector<Part> Parts;

    /// Call after writing the lists by hand: measures the mesh and has it sent to the graphics card
    /// again. A mesh without parts gets one that holds every triangle.
    void Commit();

    const Bounds& LocalBounds() const { return bounds; }

private:
    friend struct gl::MeshBuffers;

    Bounds bounds;
    mutable std::shared_ptr<gl::MeshBuffers> buffers;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// White meshes, shared by everybody.
namespace Primitives {
MeshPtr Cube();    ///< 1 m a side
MeshPtr Sphere();  ///< 1 m across
MeshPtr Quad();    ///< 1 m square in x and y, seen from -z
}  // namespace Primitives

}  // namespace engine
