#pragma once

#include "engine/render/Texture.h"

namespace engine::gl {

/// A tile of noise for water and clouds: r is the height of waves, g and b are its slopes (all
/// about 0.5), and a is the density of clouds.
TexturePtr SkyNoise();

}  // namespace engine::gl
