/*
 * Turns triangles and solid boxes into compressed height layers, tile by tile. The baker first
 * measures the ground, lays a grid of square tiles over it and files each piece under the tiles it
 * may touch. Worker threads then bake tiles independently: ground is rasterised, solids are cut
 * out, the rest is shrunk by the agent's radius and split into layers, and each layer is packed
 * with the run-length compressor. The baker keeps pointers into the geometry, which must stay
 * unchanged until the bake is over.
 */
#include "engine/navigation/TileBaker.h"

#include <recastnavigation/Recast.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <limits>
#include <span>
#include <thread>

namespace engine {

// Writes pairs of run length and value. A run stops at 255 to fit its byte, so 300 equal bytes
// become 255, v, 45, v. Without any repeats the output is twice the input, which is the room that
// maxCompressedSize asks for.
dtStatus RunLengthCompressor::compress(const unsigned char* in, int size, unsigned char* out, int, int* written) {
    *written = 0;
    for (int at = 0; at < size;) {
        int run = 1;
        while (run < 255 && at + run < size && in[at + run] == in[at]) ++run;
        out[(*written)++] = static_cast<unsigned char>(run);
        out[(*written)++] = in[at];
        at += run;
    }
    return DT_SUCCESS;
}

dtStatus RunLengthCompressor::decompress(const unsigned char* in, int size, unsigned char* out, int capacity,
                                         int* written) {
    *written = 0;
    for (int at = 0; at + 1 < size; at += 2) {
        // Checked before the run is written, so nothing lands beyond the capacity.
        if (*written + in[at] > capacity) return DT_FAILURE | DT_BUFFER_TOO_SMALL;
        std::memset(out + *written, in[at + 1], in[at]);
        *written += in[at];
    }
    return DT_SUCCESS;
}

namespace {

constexpr int TileCells = 64;
constexpr float CellHeight = 0.1f;  ///< metres

/// The pieces of geometry that reach into one tile or its border.
struct TileInput {
    std::vector<const NavGeometry::Triangle*> Ground;
    std::vector<const NavGeometry::Box*> Solids;
};

class TileBaker {
public:
    explicit TileBaker(const NavGeometry& source) : geometry(source) {
        MeasureBounds();
        // Needs the tile count from MeasureBounds. Without ground it is zero, so there are no
        // tiles and File finds nowhere to put the solids.
        inputs.resize(size_t(tileCount.x) * size_t(tileCount.y));
        for (const auto& triangle : geometry.Ground) File(triangle.Corners, &triangle, &TileInput::Ground);
        for (const auto& box : geometry.Solids) File(box.Outline(), &box, &TileInput::Solids);
    }

    size_t TileCount() const { return inputs.size(); }

    dtTileCacheParams Params() const {
        dtTileCacheParams params{};
        // The same origin that Rasterise places the tiles from. The agent's sizes below are in
        // metres, unlike headroom and climb, which are in cells.
        rcVcopy(params.orig, &low.x);
        params.cs = geometry.CellSize;
        params.ch = CellHeight;
        params.width = params.height = TileCells;
        params.walkableHeight = geometry.AgentHeight;
        params.walkableRadius = geometry.AgentRadius;
        params.walkableClimb = geometry.StepHeight;
        params.maxSimplificationError = 1.1f;
        return params;
    }

    std::vector<PackedLayer> Bake(size_t index) const {
        const TileInput& input = inputs[index];
        // Solids only take ground away, so a tile without ground has no layers.
        if (input.Ground.empty()) return {};
        const glm::ivec2 tile(int(index) % tileCount.x, int(index) / tileCount.x);

        rcContext context(false);
        rcHeightfield spans;
        Rasterise(context, tile, input, spans);

        const std::unique_ptr<rcCompactHeightfield, decltype(&rcFreeCompactHeightfield)> open(
            rcAllocCompactHeightfield(), &rcFreeCompactHeightfield);
        rcBuildCompactHeightfield(&context, headroom, climb, spans, *open);
        // Must come before the erosion, which then keeps the agent's radius clear of solids as
        // well as of edges. That is why Block does not widen a box by the radius.
        for (const auto* box : input.Solids) Block(context, *box, *open);
        rcErodeWalkableArea(&context, radius, *open);

        const std::unique_ptr<rcHeightfieldLayerSet, decltype(&rcFreeHeightfieldLayerSet)> set(
            rcAllocHeightfieldLayerSet(), &rcFreeHeightfieldLayerSet);
        // Floors above one another land in separate layers, and the border cells are left off
        // here.
        rcBuildHeightfieldLayers(&context, *open, border, headroom, *set);
        std::vector<PackedLayer> layers;
        for (int level = 0; level < set->nlayers; ++level) layers.push_back(Pack(set->layers[level], tile, level));
        return layers;
    }

private:
    void MeasureBounds() {
        if (geometry.Ground.empty()) return;
        low = high = geometry.Ground.front().Corners[0];
        for (const auto& triangle : geometry.Ground) {
            for (const Vec3& corner : triangle.Corners) {
                low = glm::min(low, corner);
                high = glm::max(high, corner);
            }
        }
        // Recast rounds heights up to the next cell, so level ground must lie just under a cell's top.
        low.y = std::floor(low.y) - 1 + 0.001f;
        high.y += geometry.AgentHeight;
        // TileAt rounds down, so the last tile's index plus one is the count: with 16 m tiles,
        // ground of 40 by 10 m gives 3 by 1.
        tileCount = TileAt(high) + 1;
    }

    glm::ivec2 TileAt(Vec3 point) const { return glm::floor(Vec2(point.x - low.x, point.z - low.z) / tileSize); }

    template <class Piece>
    void File(std::span<const Vec3> corners, const Piece* piece, std::vector<const Piece*> TileInput::*list) {
        // A tile also reads a border of its neighbours' ground, so a piece counts as reaching that
        // much farther. With 16 m tiles and a 1.25 m border, a piece from 15 to 15.5 m goes to
        // tiles 0 and 1. The test uses the bounding rectangle, so a tile may get a piece that
        // misses it.
        const Vec3 margin(float(border) * geometry.CellSize);
        glm::ivec2 first(std::numeric_limits<int>::max());
        glm::ivec2 last(std::numeric_limits<int>::min());
        for (const Vec3& corner : corners) {
            first = glm::min(first, TileAt(corner - margin));
            last = glm::max(last, TileAt(corner + margin));
        }
        for (int z = std::max(first.y, 0); z <= std::min(last.y, tileCount.y - 1); ++z) {
            for (int x = std::max(first.x, 0); x <= std::min(last.x, tileCount.x - 1); ++x) {
                (inputs[size_t(z * tileCount.x + x)].*list).push_back(piece);
            }
        }
    }

    void Rasterise(rcContext& context, glm::ivec2 tile, const TileInput& input, rcHeightfield& spans) const {
        // The field is wider than the tile on each side. Without that border, erosion would take
        // the tile's edge for the end of the ground and open a gap along each seam.
        const int side = TileCells + 2 * border;
        const float margin = float(border) * geometry.CellSize;
        const Vec3 from = low + Vec3(float(tile.x) * tileSize - margin, 0, float(tile.y) * tileSize - margin);
        const Vec3 to(from.x + tileSize + 2 * margin, high.y, from.z + tileSize + 2 * margin);
        rcCreateHeightfield(&context, spans, side, side, &from.x, &to.x, geometry.CellSize, CellHeight);

        const float steepest = std::cos(glm::radians(geometry.MaxSlope));
        for (const auto* triangle : input.Ground) {
            const auto& [a, b, c] = triangle->Corners;
            const Vec3 normal = glm::cross(b - a, c - a);
            // Compares the slope without normalising: the normal's upright share must reach the
            // cosine of the steepest angle. The absolute value makes the winding irrelevant.
            const bool gentle = std::abs(normal.y) >= steepest * glm::length(normal);
            // Steep triangles are still drawn, as unwalkable, so that they take up headroom above
            // lower ground. Where span tops lie within `climb` of each other, Recast keeps the
            // higher area number, which is how the later NavArea wins.
            rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, gentle ? RecastAreaOf(triangle->Area) : RC_NULL_AREA, spans,
                                climb);
        }
        // This filter can make unwalkable spans walkable again, so the headroom filter has to
        // follow it and remove those too low to stand in.
        rcFilterLowHangingWalkableObstacles(&context, climb, spans);
        rcFilterWalkableLowHeightSpans(&context, headroom, spans);
    }

    /// Takes out the ground that a solid stands on or hangs too low over.
    void Block(rcContext& context, NavGeometry::Box box, rcCompactHeightfield& open) const {
        // Cells count by their centres: a post thinner than a cell could slip between them.
        box.Size.x = std::max(box.Size.x, geometry.CellSize * 1.05f);
        box.Size.z = std::max(box.Size.z, geometry.CellSize * 1.05f);
        // Ground goes if it lies less than the agent's height under the box, or more than a step
        // below its top. With a step of 0.4 m, a box 0.3 m high standing on ground at 0 gives a
        // top of -0.1, so that ground stays and is walked over.
        const float bottom = box.Centre.y - box.Size.y / 2 - geometry.AgentHeight;
        const float top = box.Centre.y + box.Size.y / 2 - geometry.StepHeight;
        rcMarkConvexPolyArea(&context, &box.Outline()[0].x, 4, bottom, top, RC_NULL_AREA, open);
    }

    static PackedLayer Pack(const rcHeightfieldLayer& layer, glm::ivec2 tile, int level) {
        dtTileCacheLayerHeader header{};
        header.magic = DT_TILECACHE_MAGIC;
        header.version = DT_TILECACHE_VERSION;
        header.tx = tile.x;
        header.ty = tile.y;
        header.tlayer = level;
        rcVcopy(header.bmin, layer.bmin);
        rcVcopy(header.bmax, layer.bmax);
        header.hmin = uint16_t(layer.hmin);
        header.hmax = uint16_t(layer.hmax);
        header.width = uint8_t(layer.width);
        header.height = uint8_t(layer.height);
        header.minx = uint8_t(layer.minx);
        header.maxx = uint8_t(layer.maxx);
        header.miny = uint8_t(layer.miny);
        header.maxy = uint8_t(layer.maxy);

        RunLengthCompressor compressor;
        unsigned char* data = nullptr;
        int size = 0;
        dtBuildTileCacheLayer(&compressor, &header, layer.heights, layer.areas, layer.cons, &data, &size);
        PackedLayer packed(data, data + size);
        // Detour allocated the buffer, so Detour's own function frees it once the bytes are
        // copied.
        dtFree(data);
        return packed;
    }

    // The initialisers below run in order of declaration: geometry must stay first, and radius
    // before border.
    const NavGeometry& geometry;
    const float tileSize = TileCells * geometry.CellSize;
    // In cells.
    const int radius = int(std::ceil(geometry.AgentRadius / geometry.CellSize));
    // Rounded, so that float error in a quotient such as 1.8 / 0.1 cannot cost or add a cell.
    const int headroom = int(std::round(geometry.AgentHeight / CellHeight));
    const int climb = int(std::round(geometry.StepHeight / CellHeight));
    const int border = radius + 3;

    Vec3 low{0};
    Vec3 high{0};
    glm::ivec2 tileCount{0};
    std::vector<TileInput> inputs;
};

}  // namespace

BakedTiles BakeTiles(const NavGeometry& geometry) {
    const TileBaker baker(geometry);
    std::vector<std::vector<PackedLayer>> tiles(baker.TileCount());
    {
        // Each thread draws the next index from this counter, so no two bake the same tile. Each
        // result goes into its own slot of a vector that is not resized, which needs no lock and
        // keeps the order fixed.
        std::atomic<size_t> next = 0;
        const auto work = [&] {
            for (size_t index = next++; index < tiles.size(); index = next++) tiles[index] = baker.Bake(index);
        };
        std::vector<std::jthread> helpers;
        // Starts at 1 because the calling thread works too. If the core count is unknown it is 0,
        // and the caller bakes alone.
        for (unsigned core = 1; core < std::thread::hardware_concurrency(); ++core) helpers.emplace_back(work);
        work();
    }

    // The block above has ended, which joined the helpers, so all slots are filled.
    BakedTiles baked{baker.Params(), {}};
    for (auto& layers : tiles) std::ranges::move(layers, std::back_inserter(baked.Layers));
    return baked;
}

}  // namespace engine
