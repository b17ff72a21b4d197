/*
 * Keeps a path for an object and answers where to go next. The queries that steer go through Path,
 * which first trims the path to the object's present position or plans it anew towards the goal.
 * The path, the goal and the mesh's memory are carried from one call to the next.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/Navigation.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool NavAgent::IsOnMesh() const {
    NavMesh* mesh = Navigation::Mesh();
    return IsActive() && mesh && mesh->Nearest(Object().Position(), NavMesh::Reach, Filter.Areas);
}

bool NavAgent::SetDestination(Vec3 destination) {
    path = CalculatePath(destination);
    // Kept even if the path falls short, so that Path can later plan for the place that was asked
    // for.
    goal = destination;
    return HasPath();
}

NavPath NavAgent::CalculatePath(Vec3 destination) const {
    return IsActive() ? Navigation::CalculatePath(Object().Position(), destination, Filter) : NavPath{};
}

void NavAgent::SetPath(NavPath newPath) {
    path = std::move(newPath);
    goal = Destination();
}

void NavAgent::Stop() {
    path.Clear();
}

const NavPath& NavAgent::Path() {
    NavMesh* mesh = HasPath() ? Navigation::Mesh() : nullptr;
    // Advance is false once the object strays from the corridor or one of its remaining polygons
    // is gone.
    if (mesh && !mesh->Advance(path, Object().Position(), Filter, &memory)) {
        // Off the mesh there is no new path, and the old one is still the best guide.
        NavPath fresh = CalculatePath(goal);
        if (!fresh.Corners.empty()) path = std::move(fresh);
    }
    return path;
}

Vec3 NavAgent::Destination() const {
    return HasPath() ? path.Corners.back() : Object().Position();
}

Vec3 NavAgent::SteeringTarget() {
    const std::vector<Vec3>& corners = Path().Corners;
    // Corner 0 is the start of the path, so the search begins at the next. Height is ignored, and
    // a corner within CornerRadius is passed over.
    for (size_t next = 1; next < corners.size(); ++next) {
        if (Length(Flat(corners[next] - Object().Position())) > CornerRadius) return corners[next];
    }
    return Destination();
}

Vec3 NavAgent::DesiredVelocity() {
    return Normalized(Flat(SteeringTarget() - Object().Position())) * Speed;
}

float NavAgent::RemainingDistance() {
    const std::vector<Vec3>& corners = Path().Corners;
    float distance = 0;
    for (size_t next = 1; next < corners.size(); ++next) distance += Distance(corners[next - 1], corners[next]);
    return distance;
}

std::optional<NavHit> NavAgent::SamplePathPosition(NavAreaMask areas, float maxDistance) {
    constexpr float Stride = 1;  ///< metres between samples
    if (!IsOnMesh()) return std::nullopt;
    const std::vector<Vec3>& corners = Path().Corners;
    Vec3 at = corners.empty() ? Object().Position() : corners.front();
    for (size_t next = 1;;) {
        const auto ground = Navigation::Mesh()->Nearest(at);
        if (!ground || !(ground->Mask & areas)) return std::nullopt;
        if (next >= corners.size() || maxDistance <= 0) return ground;
        const float step = std::min(Stride, maxDistance);
        const float toCorner = Distance(at, corners[next]);
        maxDistance -= std::min(step, toCorner);
        // With 2.5 m to the corner and a maxDistance of 2, the ground is tested at 0, 1 and 2 m; a
        // corner closer than a step is tested as well.
        at = toCorner <= step ? corners[next++] : MoveTowards(at, corners[next], step);
    }
}

}  // namespace engine
