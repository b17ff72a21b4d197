#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

namespace engine {

/// Questions about the scene's navigation mesh. In a scene without one, every point is off the mesh.
namespace Navigation {

NavPath CalculatePath(Vec3 from, Vec3 to, const NavFilter& filter = {});
std::optional<NavHit> NearestPoint(Vec3 position, float maxDistance, NavAreaMask areas = AllNavAreas);

/// The scene's mesh with its obstacles carved where they stand now, or null.
NavMesh* Mesh();

}  // namespace Navigation

/// Makes a mesh the scene's while it is active.
class NavSurface : public Component {
public:
    std::shared_ptr<NavMesh> Mesh;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

/// A box that paths go round while it is active. It may move: it is carved anew when a path is next asked for.
class NavObstacle : public Component {
public:
    Vec3 Center{0};  ///< in its object's space
    Vec3 Size{1};

private:
    friend NavMesh* Navigation::Mesh();

    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnObjectChanged(ObjectChange) override { isSettled = false; }

    void CarveInto(const std::shared_ptr<NavMesh>& mesh);
    void Restore();

    std::shared_ptr<NavMesh> carvedMesh;
    NavMesh::CarvingId carving = 0;
    NavGeometry::Box carvedBox;
    // Every path asks after every obstacle, and most of them stand still: one whose object has not moved, and whose
    // box is the one last looked at, would be left as it is, so it is not worked out again.
    bool isSettled = false;  ///< nothing has moved it since the last look, which left its carving standing
    Vec3 settledCenter{0};
    Vec3 settledSize{0};
};

}  // namespace engine
