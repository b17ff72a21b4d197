#include "core/math/RingPrimitive.h"

#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace game::RingPrimitive {
namespace {

constexpr float LargestSize = 100;
constexpr int FewestSegments = 3;
constexpr int MostSegments = 100;

}  // namespace

SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, Color color) {
    SceneObject& ring = SceneObject::Create("DebugRing", {}, Euler(180, 0, 0));
    AddMesh(ring, GenerateGeometry(radiusA, radiusB, thickness, segments), {Materials::Overlay(color)});
    return ring;
}

void Generate(SceneObject& ring, float radiusA, float radiusB, float thickness, int segments) {
    ring.Find<MeshRenderer>()->Mesh = GenerateGeometry(radiusA, radiusB, thickness, segments);
}

MeshPtr GenerateGeometry(float radiusA, float radiusB, float thickness, int segments) {
    const Vec3 outer{Clamp(radiusA, 0, LargestSize), 0, Clamp(radiusB, 0, LargestSize)};
    const Vec3 inner = outer - Clamp(thickness, 0, LargestSize);
    segments = std::clamp(segments, FewestSegments, MostSegments);
    const float arc = 360.f / static_cast<float>(segments);

    MeshBuilder ring;
    for (int i = 0; i < segments; ++i) {
        const Vec3 from = DirectionOfHeading(arc * static_cast<float>(i));
        const Vec3 to = DirectionOfHeading(arc * static_cast<float>(i + 1));
        ring.Quad(from * inner, from * outer, to * outer, to * inner);
    }
    return ring.Build();
}

}  // namespace game::RingPrimitive
