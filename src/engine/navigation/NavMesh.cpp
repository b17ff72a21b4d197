#include "engine/navigation/NavMesh.h"

#include "engine/navigation/TileBaker.h"

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <atomic>
#include <cfloat>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

constexpr int MaxCarvings = 128;
constexpr int MaxSearchNodes = 16384;  ///< enough to cross the island
constexpr int MaxPathPolygons = 1024;
constexpr int MaxCorners = 256;
constexpr int PolygonsPerTile = 512;

/// Detour filters by flags, so each polygon gets the bit of its area as its flags.
struct FlagsFromAreas final : dtTileCacheMeshProcess {
    void process(dtNavMeshCreateParams* params, unsigned char* areas, unsigned short* flags) override {
        for (int polygon = 0; polygon < params->polyCount; ++polygon)
            flags[polygon] = MaskOf(NavArea(areas[polygon] - 1));
    }
};

dtQueryFilter ToDetour(const NavFilter& filter) {
    dtQueryFilter result;
    result.setIncludeFlags(filter.Areas);
    for (int area = 0; area < NavAreaCount; ++area)
        result.setAreaCost(RecastAreaOf(NavArea(area)), filter.Costs[size_t(area)]);
    return result;
}

void Require(dtStatus status) {
    if (dtStatusFailed(status)) throw std::runtime_error("The navigation mesh could not be built");
}

/// A new value for each state of the ground of every mesh, so that what an agent remembers of one never passes for
/// another.
uint64_t NextGround() {
    static std::atomic<uint64_t> last = 0;
    return ++last;
}

bool IsSameBits(const auto& a, const auto& b) {
    static_assert(sizeof a == sizeof b);
    return std::memcmp(&a, &b, sizeof a) == 0;
}

/// A polygon and a point on it.
struct Spot {
    dtPolyRef Polygon = 0;
    Vec3 Position{0};
};

}  // namespace

struct NavMesh::Detour {
    explicit Detour(const NavGeometry& geometry) : Tiles(BakeTiles(geometry)) {
        dtTileCacheParams& params = Tiles.Params;
        params.maxTiles = std::max(1, int(Tiles.Layers.size()));
        params.maxObstacles = MaxCarvings;
        Require(Cache.init(&params, &Allocator, &Compressor, &Flags));

        dtNavMeshParams layout{};
        dtVcopy(layout.orig, params.orig);
        layout.tileWidth = layout.tileHeight = float(params.width) * params.cs;
        layout.maxTiles = params.maxTiles;
        layout.maxPolys = PolygonsPerTile;
        Require(Mesh.init(&layout));
        Require(Query.init(&Mesh, MaxSearchNodes));

        for (PackedLayer& layer : Tiles.Layers) {
            dtCompressedTileRef tile = 0;
            Require(Cache.addTile(layer.data(), int(layer.size()), 0, &tile));
            Require(Cache.buildNavMeshTile(tile, &Mesh));
        }
    }

    void RebuildCarvedTiles() {
        while (!UpToDate) Cache.update(0, &Mesh, &UpToDate);
        PendingRequests = 0;
    }

    /// Call before each change of a carving: the cache silently forgets tiles once 64 are waiting.
    void MakeRoomForRequest() {
        constexpr int MaxPendingRequests = 64 / DT_MAX_TOUCHED_TILES;
        if (PendingRequests == MaxPendingRequests) RebuildCarvedTiles();
        ++PendingRequests;
        UpToDate = false;
        Ground = NextGround();
    }

    Spot Locate(Vec3 position, Vec3 reach, const dtQueryFilter& filter) {
        RebuildCarvedTiles();
        Spot spot;
        Query.findNearestPoly(&position.x, &reach.x, &filter, &spot.Polygon, &spot.Position.x);
        return spot;
    }

    /// As Locate with the full reach, but first asks within a sliver about the point, which lies inside that reach. Of
    /// all the polygons in reach, the search takes the first in its order that lies nearest, and one right under the
    /// point, within a step of it, counts as at no distance at all. Every polygon that could count so reaches into the
    /// sliver, and the sliver's polygons come in the same order as the full reach's, so when the sliver's answer is
    /// right under the point it is the full reach's answer too, found among a few polygons instead of dozens.
    Spot LocateWithinReach(Vec3 position, const dtQueryFilter& filter) {
        RebuildCarvedTiles();
        const float step = Tiles.Params.walkableClimb;
        const Vec3 sliver = glm::min(Vec3(0.05f, step + 0.1f, 0.05f), Reach);
        Spot spot;
        bool isOver = false;
        Query.findNearestPoly(&position.x, &sliver.x, &filter, &spot.Polygon, &spot.Position.x, &isOver);
        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        // The same sum as the search's: within a step, the distance counts as none.
        if (spot.Polygon && isOver && dtStatusSucceed(Mesh.getTileAndPolyByRef(spot.Polygon, &tile, &polygon)) &&
            std::abs(position.y - spot.Position.y) - tile->header->walkableClimb <= 0)
            return spot;
        return Locate(position, Reach, filter);
    }

    /// The nearest spot at the start of the corridor, if it is but a step away. Whoever rounds a corner strays that
    /// far, and a path planned anew from there may well lead back round the other side.
    Spot BesideCorridor(const NavPath& path, Vec3 position) const {
        constexpr size_t PolygonsTried = 4;
        float nearest = 0.5f;  // metres; less than the gap that a wall leaves in the mesh
        Spot best;
        for (size_t i = 0; i < std::min(path.Polygons.size(), PolygonsTried); ++i) {
            Spot spot{path.Polygons[i]};
            if (dtStatusFailed(Query.closestPointOnPoly(spot.Polygon, &position.x, &spot.Position.x, nullptr))) break;
            if (Distance(spot.Position, position) > nearest) continue;
            nearest = Distance(spot.Position, position);
            best = spot;
        }
        return best;
    }

    /// The corridor of the polygons that the straight way from one spot to the other crosses, if it is open and costs
    /// no more than its length, which no path can beat. The search goes from the middle of one polygon's edge to the
    /// next, so along a street that is one long polygon on each side it may well take the pavement across the street.
    bool TakeStraightWay(NavPath& path, const Spot& from, const Spot& to, const dtQueryFilter& filter) const {
        constexpr float Rounding = 1.001f;
        dtPolyRef polygons[MaxPathPolygons];
        dtRaycastHit hit{};
        hit.path = polygons;
        hit.maxPath = MaxPathPolygons;
        const dtStatus status =
            Query.raycast(from.Polygon, &from.Position.x, &to.Position.x, &filter, DT_RAYCAST_USE_COSTS, &hit);
        if (dtStatusFailed(status) || dtStatusDetail(status, DT_BUFFER_TOO_SMALL) || hit.t != FLT_MAX ||
            hit.pathCount == 0 || polygons[hit.pathCount - 1] != to.Polygon ||
            hit.pathCost > Distance(from.Position, to.Position) * Rounding)
            return false;
        path.Polygons.assign(polygons, polygons + hit.pathCount);
        return true;
    }

    /// Pulls a string taut through the path's corridor.
    void FindCorners(NavPath& path, Vec3 from, Vec3 to) const {
        float corners[MaxCorners * 3];
        int count = 0;
        Query.findStraightPath(&from.x, &to.x, path.Polygons.data(), int(path.Polygons.size()), corners, nullptr,
                               nullptr, &count, MaxCorners);
        path.Corners.clear();
        for (int i = 0; i < count; ++i)
            path.Corners.emplace_back(corners[3 * i], corners[3 * i + 1], corners[3 * i + 2]);
    }

    BakedTiles Tiles;
    dtTileCacheAlloc Allocator;
    RunLengthCompressor Compressor;
    FlagsFromAreas Flags;
    dtTileCache Cache;
    dtNavMesh Mesh;
    dtNavMeshQuery Query;
    bool UpToDate = true;
    int PendingRequests = 0;
    uint64_t Ground = NextGround();  ///< changes with every carving
};

NavMesh::NavMesh(const NavGeometry& geometry) : detour(std::make_unique<Detour>(geometry)) {}
NavMesh::~NavMesh() = default;

NavPath NavMesh::FindPath(Vec3 from, Vec3 to, const NavFilter& filter) {
    const dtQueryFilter allowed = ToDetour(filter);
    const Spot start = detour->Locate(from, Reach, allowed);
    Spot end = detour->Locate(to, Reach, allowed);
    if (!start.Polygon || !end.Polygon) return {};

    dtPolyRef polygons[MaxPathPolygons];
    int count = 0;
    detour->Query.findPath(start.Polygon, end.Polygon, &start.Position.x, &end.Position.x, &allowed, polygons, &count,
                           MaxPathPolygons);
    if (count == 0) return {};

    NavPath path;
    path.Polygons.assign(polygons, polygons + count);
    path.Status = path.Polygons.back() == end.Polygon ? NavPathStatus::Complete : NavPathStatus::Partial;
    if (path.Status == NavPathStatus::Partial) {
        detour->Query.closestPointOnPoly(path.Polygons.back(), &to.x, &end.Position.x, nullptr);
    } else {
        detour->TakeStraightWay(path, start, end, allowed);
    }
    detour->FindCorners(path, start.Position, end.Position);
    return path;
}

bool NavMesh::Advance(NavPath& path, Vec3 position, const NavFilter& filter, Memory* memory) {
    Spot here;
    if (memory && memory->Ground == detour->Ground && IsSameBits(memory->Position, position) &&
        memory->Filter.Areas == filter.Areas && IsSameBits(memory->Filter.Costs, filter.Costs)) {
        here = {memory->Polygon, memory->OnMesh};
    } else {
        here = memory ? detour->LocateWithinReach(position, ToDetour(filter))
                      : detour->Locate(position, Reach, ToDetour(filter));
        if (memory) {
            memory->Ground = detour->Ground;
            memory->Position = position;
            memory->Filter = filter;
            memory->Polygon = here.Polygon;
            memory->OnMesh = here.Position;
        }
    }
    if (std::ranges::count(path.Polygons, here.Polygon) == 0) here = detour->BesideCorridor(path, position);
    const auto reached = std::ranges::find(path.Polygons, here.Polygon);
    if (reached == path.Polygons.end() || path.Corners.empty()) return false;
    if (!std::all_of(reached, path.Polygons.end(),
                     [&](dtPolyRef polygon) { return detour->Mesh.isValidPolyRef(polygon); }))
        return false;

    path.Polygons.erase(path.Polygons.begin(), reached);
    const Vec3 to = path.Corners.back();
    if (!memory) {
        detour->FindCorners(path, here.Position, to);
    } else if (memory->CornersGround == detour->Ground && memory->Corridor == path.Polygons &&
               IsSameBits(memory->From, here.Position) && IsSameBits(memory->To, to)) {
        path.Corners = memory->Corners;
    } else {
        detour->FindCorners(path, here.Position, to);
        memory->CornersGround = detour->Ground;
        memory->Corridor = path.Polygons;
        memory->From = here.Position;
        memory->To = to;
        memory->Corners = path.Corners;
    }
    return true;
}

std::optional<NavHit> NavMesh::Nearest(Vec3 position, Vec3 reach, NavAreaMask areas) {
    const Spot spot = detour->Locate(position, reach, ToDetour({.Areas = areas}));
    if (!spot.Polygon) return std::nullopt;
    NavHit hit{spot.Position};
    detour->Mesh.getPolyFlags(spot.Polygon, &hit.Mask);
    return hit;
}

NavMesh::CarvingId NavMesh::Carve(NavGeometry::Box box) {
    // It reaches down by an agent's height, so that a car's body carves the ground under its wheels.
    const dtTileCacheParams& params = detour->Tiles.Params;
    const Vec3 halfSize =
        box.Size / 2.0f + Vec3(params.walkableRadius, params.walkableHeight / 2, params.walkableRadius);
    box.Centre.y -= params.walkableHeight / 2;

    detour->MakeRoomForRequest();
    dtObstacleRef carving = 0;
    detour->Cache.addBoxObstacle(&box.Centre.x, &halfSize.x, glm::radians(box.Heading), &carving);
    return carving;
}

void NavMesh::Restore(CarvingId carving) {
    if (carving == 0) return;
    detour->MakeRoomForRequest();
    detour->Cache.removeObstacle(carving);
}

}  // namespace engine
