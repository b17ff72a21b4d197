#include "player/path/PlayerPath.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "player/services/PlayerInteractionsManager.h"

namespace game {
namespace {

constexpr Vec3 Lift{0, 0.1f, 0};

/// Where the line begins for a hero who may be on a wall, on a roof or in the air: it stays in the street.
Vec3 GroundNear(Vec3 hero) {
    constexpr Vec3 FarReach{40, 500, 40};
    NavMesh* mesh = Navigation::Mesh();
    if (!mesh || mesh->Nearest(hero)) return hero;
    const std::optional<NavHit> ground = mesh->Nearest(hero, FarReach);
    return ground ? ground->Position : hero;
}

}  // namespace

void PlayerPath::OnCreate() {
    Inst = this;
    ShowArrows();
}

void PlayerPath::SetDestination(Ref<SceneObject> destination) {
    dest = destination;
    if (!Inst) return;
    Inst->SetEnabled(static_cast<bool>(dest));
    Inst->lineRenderer->SetEnabled(static_cast<bool>(dest));
}

void PlayerPath::OnPhysicsStep() {
    std::vector<Vec3>& points = lineRenderer->Points;
    points.clear();
    if (!dest || dest->Position() == Vec3()) return;

    // From his car or his ragdoll while he has one: his own object waits at the door while he drives.
    const Vec3 start = PlayerInteractionsManager::Instance()->GetPlayerPosition();
    const Vec3 end = dest->Position();
    path = Navigation::CalculatePath(GroundNear(start), end);
    if (path.Status != NavPathStatus::Complete) {
        points = {start, end};
        return;
    }
    for (const Vec3 corner : path.Corners) points.push_back(corner + Lift);
    points.front() = WithY(start, points.front().y);
}

}  // namespace game
