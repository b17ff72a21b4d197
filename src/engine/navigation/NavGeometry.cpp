/*
 * Adds ground to the input of a bake, breaking quads and floors down into triangles.
 */
#include "engine/navigation/NavGeometry.h"

namespace engine {

std::array<Vec3, 4> NavGeometry::Box::Outline() const {
    // Heading + 90 is the box's right: at heading 0 this points along +x.
    const Vec3 right = DirectionOfHeading(Heading + 90) * (Size.x / 2);
    const Vec3 forward = DirectionOfHeading(Heading) * (Size.z / 2);
    return {Centre - right - forward, Centre - right + forward, Centre + right + forward, Centre + right - forward};
}

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area) {
    Ground.push_back({{a, b, c}, area});
}

void NavGeometry::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, NavArea area) {
    AddTriangle(a, b, c, area);
    // The quad is cut along a to c, so its corners must come in order round it.
    AddTriangle(a, c, d, area);
}

void NavGeometry::AddFloor(Vec3 centre, Vec2 size, NavArea area) {
    const auto [a, b, c, d] = Box{centre, {size.x, 0, size.y}}.Outline();
    AddQuad(a, b, c, d, area);
}

}  // namespace engine
