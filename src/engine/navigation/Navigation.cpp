/*
 * Answers path and nearest-point questions on the mesh of the surface switched on last. Both go
 * through Mesh(), which first has each active obstacle bring its carving up to date, so a moved
 * obstacle is carved anew only when somebody asks. Surfaces and obstacles enter the shared
 * `active` record when switched on and leave it when switched off.
 */
#include "engine/navigation/Navigation.h"

#include <cstring>

#include "engine/base/PerRun.h"
#include "engine/scene/SceneObject.h"

namespace engine {
namespace {

// An obstacle is carved again once it has moved or turned by this much.
constexpr float MoveTolerance = 0.25f;
constexpr float TurnTolerance = 5;

struct ActiveParts {
    NavSurface* Surface = nullptr;
    std::vector<NavObstacle*> Obstacles;
};
PerRun<ActiveParts> active;

bool IsAboutTheSame(const NavGeometry::Box& a, const NavGeometry::Box& b) {
    return Distance(a.Centre, b.Centre) < MoveTolerance && Distance(a.Size, b.Size) < MoveTolerance &&
           std::abs(DeltaAngle(a.Heading, b.Heading)) < TurnTolerance;
}

}  // namespace

NavMesh* Navigation::Mesh() {
    if (!active->Surface || !active->Surface->Mesh) return nullptr;
    for (NavObstacle* obstacle : active->Obstacles) obstacle->CarveInto(active->Surface->Mesh);
    return active->Surface->Mesh.get();
}

NavPath Navigation::CalculatePath(Vec3 from, Vec3 to, const NavFilter& filter) {
    NavMesh* mesh = Mesh();
    return mesh ? mesh->FindPath(from, to, filter) : NavPath{};
}

// The search covers a cube, whose corners lie beyond maxDistance. With 2 m, a hit 1.5 m off on
// both x and z is in the cube but 2.12 m away, so it is dropped.
std::optional<NavHit> Navigation::NearestPoint(Vec3 position, float maxDistance, NavAreaMask areas) {
    NavMesh* mesh = Mesh();
    const auto hit = mesh ? mesh->Nearest(position, Vec3(maxDistance), areas) : std::nullopt;
    return hit && Distance(hit->Position, position) <= maxDistance ? hit : std::nullopt;
}

void NavSurface::OnSwitchedOn() {
    active->Surface = this;
}

void NavSurface::OnSwitchedOff() {
    if (active->Surface == this) active->Surface = nullptr;
}

void NavObstacle::OnSwitchedOn() {
    WatchObject();
    isSettled = false;
    active->Obstacles.push_back(this);
}

void NavObstacle::OnSwitchedOff() {
    std::erase(active->Obstacles, this);
    Restore();
}

void NavObstacle::CarveInto(const std::shared_ptr<NavMesh>& mesh) {
    const auto isSameBits = [](Vec3 a, Vec3 b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    // Center and Size are public and may change without notice, so each call compares them.
    // Comparing bits lets a NaN equal itself.
    if (isSettled && carvedMesh == mesh && isSameBits(Center, settledCenter) && isSameBits(Size, settledSize)) return;
    // The pose is read here, so the object tells of its next move.
    const NavGeometry::Box box{Object().TransformPoint(Center), glm::abs(Size * Object().Scale()),
                               Heading(Object().Forward())};
    settledCenter = Center;
    settledSize = Size;
    // Measured against the box last carved, not the one last seen, so small moves add up: steps of
    // 0.1 m keep the carving at 0.1 and 0.2 and renew it at 0.3.
    isSettled = carvedMesh == mesh && IsAboutTheSame(box, carvedBox);
    if (isSettled) return;
    Restore();
    if (!IsFinite(box.Centre)) return;
    carving = mesh->Carve(box);
    carvedMesh = mesh;
    carvedBox = box;
    isSettled = IsAboutTheSame(box, carvedBox);
}

void NavObstacle::Restore() {
    if (carvedMesh) carvedMesh->Restore(carving);
    // With no mesh on record, a second call does nothing and the next CarveInto carves afresh.
    carvedMesh = nullptr;
}

}  // namespace engine
