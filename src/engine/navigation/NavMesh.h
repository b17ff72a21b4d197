#pragma once

#include "engine/navigation/NavGeometry.h"

#include <memory>
#include <optional>

namespace engine {

/// The walkable ground of a scene as polygons. Bake it once per run and hand it to a NavSurface;
/// the game then asks through Navigation and NavAgent.
class NavMesh {
public:
    /// How far from the mesh a point may lie and still count as on it, in metres.
    static constexpr Vec3 Reach{2.5f, 4, 2.5f};

    explicit NavMesh(const NavGeometry& geometry);
    ~NavMesh();

    NavPath FindPath(Vec3 from, Vec3 to, const NavFilter& filter = {});

    /// Shortens a path so that it starts at `position`. False, with the path as it was, when the position
    /// has left its corridor or an obstacle has changed the ground under it.
    bool Advance(NavPath& path, Vec3 position, const NavFilter& filter);

    /// The nearest point within a box that reaches so far from `position` on each axis.
    std::optional<NavHit> Nearest(Vec3 position, Vec3 reach = Reach, NavAreaMask areas = AllNavAreas);

    using CarvingId = uint32_t;  ///< 0 is none

    /// Cuts a box, widened by the agent's radius, out of the ground. Gives 0 when there are too many.
    /// The tiles are rebuilt at the next query, so a carving that nobody asks about costs nothing.
    CarvingId Carve(NavGeometry::Box box);
    void Restore(CarvingId carving);

private:
    struct Detour;
    std::unique_ptr<Detour> detour;
};

}  // namespace engine
