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

    /// What Advance remembers of an agent from one call to the next. An agent is often asked again before it has
    /// moved: the ground under it is searched for again only once it has, and its corners pulled again only once its
    /// path has changed too. Any carving makes it forget both.
    struct Memory {
        uint64_t Ground = 0;  ///< which state of which mesh the agent was found on; 0 is none
        Vec3 Position{0};
        NavFilter Filter;
        uint32_t Polygon = 0;
        Vec3 OnMesh{0};

        uint64_t CornersGround = 0;  ///< as Ground, for the corners
        std::vector<uint32_t> Corridor;
        Vec3 From{0}, To{0};
        std::vector<Vec3> Corners;
    };

    /// Shortens a path so that it starts at `position`. False, with the path as it was, when the position
    /// has left its corridor or an obstacle has changed the ground under it. The memory, if given, is kept
    /// for the next call.
    bool Advance(NavPath& path, Vec3 position, const NavFilter& filter, Memory* memory = nullptr);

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
