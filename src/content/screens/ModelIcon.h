#pragma once

#include "core/Game.h"
#include "engine/gui/Graphic.h"
#include "engine/render/Mesh.h"

namespace game::content {

/// The mesh as seen from its right after it is turned, as large as fits, with a light rim round it.
TexturePtr PaintSideView(const Mesh& mesh, Quat turn, int width, int height);

}  // namespace game::content
