#pragma once

#include "core/Game.h"
#include "engine/render/Mesh.h"

/// A flat elliptic ring, which the camera modes show while they are being tuned. Sizes are held to 0..100 m and
/// `segments` to 3..100.
namespace game::RingPrimitive {

SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, Color color);
/// Reshapes a ring made by `Create`.
void Generate(SceneObject& ring, float radiusA, float radiusB, float thickness, int segments);
void GenerateGeometry(Mesh& mesh, float radiusA, float radiusB, float thickness, int segments);

}  // namespace game::RingPrimitive
