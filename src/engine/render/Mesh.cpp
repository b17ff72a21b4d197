/*
 * Brings a mesh's derived data up to date after its vertices or indices change, and offers unit
 * shapes that are built on first use and then shared by all callers.
 */
#include "engine/render/Mesh.h"

#include "engine/render/MeshBuilder.h"

namespace engine {

void Mesh::Commit() {
    if (Parts.empty()) Parts.push_back({0, static_cast<std::uint32_t>(Indices.size())});
    bounds = {};
    for (const Vertex& vertex : Vertices) bounds.Include(vertex.Position);
    // Drops buffers that were made from the earlier vertices.
    buffers.reset();
}

namespace Primitives {

MeshPtr Cube() {
    static const MeshPtr mesh = MeshBuilder().Box(Vec3(0), Vec3(1)).Build();
    return mesh;
}

MeshPtr Sphere() {
    static const MeshPtr mesh = MeshBuilder().Smooth().Ellipsoid(Vec3(0), Vec3(0.5f), 16).Build();
    return mesh;
}

MeshPtr Quad() {
    static const MeshPtr mesh = MeshBuilder().Panel(Vec3(0), Vec2(1), {0, 0, -1}).Build();
    return mesh;
}

}  // namespace Primitives

}  // namespace engine
