/*
 * Builds the ring as pairs of outer and inner vertices around the y axis, joined by two triangles
 * per segment; Create and Generate both get their mesh from GenerateGeometry.
 */
#include "core/math/RingPrimitive.h"

#include "engine/render/Renderer.h"

namespace game::RingPrimitive {

SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    SceneObject& ring = SceneObject::Create("DebugRing", {}, Euler(180, 0, 0));
    // The mesh is null for now, but the renderer must exist before Generate looks it up.
    AddMesh(ring, nullptr, {Materials::Lit(color)});
    Generate(ring, radiusA, radiusB, thickness, segments);
    return ring;
}

void Generate(SceneObject& ring, float radiusA, float radiusB, float thickness, int segments) {
    ring.Find<MeshRenderer>()->Mesh = GenerateGeometry(radiusA, radiusB, thickness, segments);
}

MeshPtr GenerateGeometry(float radiusA, float radiusB, float thickness, int segments) {
    constexpr float Largest = 100;
    const Vec2 outer(Clamp(radiusA, 0, Largest), Clamp(radiusB, 0, Largest));
    const Vec2 inner = outer - Clamp(thickness, 0, Largest);
    // Fewer than three segments would enclose no area.
    const uint32_t count = std::clamp(segments, 3, 100);

    const auto mesh = std::make_shared<Mesh>();
    for (uint32_t i = 0; i < count; ++i) {
        const float angle = 2 * Pi * i / count;
        const Vec2 around(std::sin(angle), std::cos(angle));
        const auto addVertex = [&](Vec2 radii, float uvRadius) {
            mesh->Vertices.push_back(
                {.Position = {radii.x * around.x, 0, radii.y * around.y}, .Uv = 0.5f + uvRadius * around});
        };
        addVertex(outer, 0.5f * outer.x / outer.y);
        addVertex(inner, 0.5f);
        // Each step adds two vertices, so even indices are outer and odd ones inner.
        const uint32_t here = 2 * i;
        // The last segment closes the ring: with a count of 3, i = 2 joins vertices 4 and 5 to 0
        // and 1. Before that, `next` names vertices that the following pass adds.
        const uint32_t next = 2 * ((i + 1) % count);
        mesh->Indices.insert(mesh->Indices.end(), {here, here + 1, next + 1, next, here, next + 1});
    }
    mesh->Commit();
    return mesh;
}

}  // namespace game::RingPrimitive
