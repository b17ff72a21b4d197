#pragma once

// Private to engine/navigation: turns geometry into the packed height layers that the tile cache builds polygons from.

#include "engine/navigation/NavGeometry.h"

#include <recastnavigation/DetourTileCache.h>
#include <recastnavigation/DetourTileCacheBuilder.h>

#include <memory>

namespace engine {

/// Layers are mostly level ground, so run lengths shrink them about thirty times.
struct RunLengthCompressor final : dtTileCacheCompressor {
    int maxCompressedSize(int size) override { return 2 * size; }
    dtStatus compress(const unsigned char* in, int size, unsigned char* out, int capacity, int* written) override;
    dtStatus decompress(const unsigned char* in, int size, unsigned char* out, int capacity, int* written) override;
};

using PackedLayer = std::vector<unsigned char>;

struct BakedTiles {
    dtTileCacheParams Params{};  ///< all but the limits
    std::vector<PackedLayer> Layers;
};

/// Bakes on every core. The layers come back in the same order whatever the threads did.
BakedTiles BakeTiles(const NavGeometry& geometry);

/// Recast keeps area 0 for "not walkable".
constexpr unsigned char RecastAreaOf(NavArea area) {
    return static_cast<unsigned char>(int(area) + 1);
}

}  // namespace engine
