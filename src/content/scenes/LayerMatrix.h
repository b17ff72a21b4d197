#pragma once

namespace game::content {

/// Tells the physics which layers meet. Once per run, before any scene.
void SetUpLayerMatrix();

}  // namespace game::content
