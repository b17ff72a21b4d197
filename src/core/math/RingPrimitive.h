#pragma once

#include "core/Game.h"
#include "engine/render/Mesh.h"

/// A flat elliptical ring, as a debugging aid. `radiusA` lies along x, `radiusB` along z.
namespace game::RingPrimitive {

SceneObject& Create(float radiusA, float radiusB, float thickness, int segments, Color color);
/// Reshapes a ring that `Create` made.
void Generate(SceneObject& ring, float radiusA, float radiusB, float thickness, int segments);
MeshPtr GenerateGeometry(float radiusA, float radiusB, float thickness, int segments);

}  // namespace game::RingPrimitive
