#include "player/path/PlayerPath.h"

#include "engine/navigation/Navigation.h"
#include "engine/render/LineRenderer.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"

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

/// A car's line keeps this far from the edge of the carriageway: the widest car's half width, and room for the mesh's
/// edge to stray from the kerb.
constexpr float CarsRoom = 2;  // metres
/// A point too near an edge moves away from it in steps this long.
constexpr float PushStep = 0.25f;  // metres

bool IsRoad(NavMesh& mesh, Vec3 point) {
    constexpr Vec3 OnIt{0.05f, 0.5f, 0.05f};
    const std::optional<NavHit> road = mesh.Nearest(point, OnIt, MaskOf(NavArea::Road));
    return road && Length(Flat(road->Position - point)) < OnIt.x;  // the box finds polygons that reach into it
}

/// Where the middle of a car near `point` has the carriageway all round it: moved away from whatever edge is near, or
/// none if there is no such place close by.
std::optional<Vec3> RoomForACar(NavMesh& mesh, Vec3 point) {
    constexpr int Probes = 12;
    constexpr int Steps = 20;
    for (int step = 0; step <= Steps; ++step) {
        Vec3 away{0};
        int blocked = 0;
        for (int i = 0; i < Probes; ++i) {
            const float angle = (i + 0.5f) * 360 / Probes * DegToRad;
            const Vec3 way(std::cos(angle), 0, std::sin(angle));
            if (!IsRoad(mesh, point + way * CarsRoom)) {
                away -= way;
                ++blocked;
            }
        }
        if (blocked == 0 && IsRoad(mesh, point)) return point;
        if (blocked == Probes || Length(away) < 0.5f) return std::nullopt;  // no carriageway here, or edges all round
        point += Normalized(away) * PushStep;
    }
    return std::nullopt;
}

/// Drops the points that are not `fixed` and stand less than `within` off the straight between the points kept either
/// side of them.
void Straighten(std::vector<Vec3>& points, std::vector<bool> fixed, float within) {
    const auto offTheStraight = [&](size_t i, size_t from, size_t to) {
        const Vec2 a(points[from].x, points[from].z), b(points[to].x, points[to].z), p(points[i].x, points[i].z);
        const Vec2 ab = b - a;
        const float t = Dot(ab, ab) > 0 ? std::clamp(Dot(p - a, ab) / Dot(ab, ab), 0.f, 1.f) : 0;
        return Distance(p, a + ab * t);
    };
    fixed.front() = fixed.back() = true;
    std::vector<std::pair<size_t, size_t>> spans;
    for (size_t from = 0, to = 1; to < points.size(); ++to) {
        if (!fixed[to]) continue;
        spans.emplace_back(from, to);
        from = to;
    }
    while (!spans.empty()) {
        const auto [from, to] = spans.back();
        spans.pop_back();
        size_t farthest = from;
        float off = within;
        for (size_t i = from + 1; i < to; ++i) {
            if (const float metres = offTheStraight(i, from, to); metres > off) {
                farthest = i;
                off = metres;
            }
        }
        if (farthest == from) continue;
        fixed[farthest] = true;
        spans.emplace_back(from, farthest);
        spans.emplace_back(farthest, to);
    }
    size_t kept = 0;
    for (size_t i = 0; i < points.size(); ++i)
        if (fixed[i]) points[kept++] = points[i];
    points.resize(kept);
}

/// A line pulled tight along the carriageway runs along the kerb and round the corners as close as it can, and a car
/// that follows it mounts the pavement. So it keeps a car's width off the edges: each point of it that is too near one,
/// and each bend, moves away from it where there is room. Closely where he drives now, more loosely further on.
/// The points moved, each by whole steps and its own way, would make the line zigzag: those that stand less than a
/// step off the straight between their neighbours go.
void KeepOffTheKerbs(NavMesh& mesh, std::vector<Vec3>& points) {
    constexpr float Near = 60, Farthest = 250;  // metres along the line
    const auto spacing = [](float along) { return along < Near ? 1.5f : 4.f; };
    std::vector<Vec3> kept{points.front()};
    std::vector<bool> fixed{true};  // where the line begins and the bends that stay where the mesh puts them
    float along = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec3 from = points[i - 1], leg = points[i] - from;
        const float length = Length(Flat(leg));
        for (float metres = spacing(along); metres < length - spacing(along + metres) / 2 && along + metres < Farthest;
             metres += spacing(along + metres)) {
            const Vec3 point = from + leg * (metres / length);
            const std::optional<Vec3> moved = RoomForACar(mesh, point);
            if (moved && Distance(*moved, point) > 0.01f) {
                kept.push_back(*moved);
                fixed.push_back(false);
            }
        }
        along += length;
        const std::optional<Vec3> corner =
            i + 1 < points.size() && along < Farthest ? RoomForACar(mesh, points[i]) : std::nullopt;
        kept.push_back(corner.value_or(points[i]));
        fixed.push_back(!corner);
    }
    Straighten(kept, std::move(fixed), PushStep);
    points = std::move(kept);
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

std::vector<Vec3> PlayerPath::Line(Vec3 start, Vec3 end, bool forACar, KeptLine* kept) {
    // Over the whole mesh, but a car's line to somewhere in the street keeps off the pavements where it can. One to
    // a yard takes the shortest way in, as the marker before it at the driveway has led him there.
    NavMesh* mesh = Navigation::Mesh();
    const bool alongTheRoad = forACar && mesh && IsRoad(*mesh, end);
    NavFilter filter;
    if (alongTheRoad) filter.Costs[size_t(NavArea::Walkable)] = 20;
    path = Navigation::CalculatePath(GroundNear(start), end, filter);
    if (path.Status != NavPathStatus::Complete) return {start, end};
    std::vector<Vec3> points;
    for (const Vec3 corner : path.Corners) points.push_back(corner + Lift);
    points.front() = WithY(start, points.front().y);
    if (!alongTheRoad) return points;

    // Keeping it off the kerbs takes hundreds of lookups in the mesh: the line made a metre back along the same bends
    // serves, from where he is now.
    constexpr float Moved = 1;  // metres
    if (kept && Distance(Flat(start), Flat(kept->From)) < Moved && kept->Corners.size() == points.size() &&
        std::equal(points.begin() + 1, points.end(), kept->Corners.begin() + 1)) {
        std::vector<Vec3> line = kept->Points;
        line.front() = points.front();
        return line;
    }
    std::vector<Vec3> corners = points;
    KeepOffTheKerbs(*mesh, points);
    if (kept) *kept = {start, std::move(corners), points};
    return points;
}

void PlayerPath::OnPhysicsStep() {
    std::vector<Vec3>& points = lineRenderer->Points;
    points.clear();
    if (!dest || dest->Position() == Vec3()) return;

    // From his car or his ragdoll while he has one: his own object waits at the door while he drives.
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const bool inACar = interactions.IsDrivingAVehicle() &&
                        (interactions.LastDrivableVehicle->GetVehicleType() == VehicleType::Car ||
                         interactions.LastDrivableVehicle->GetVehicleType() == VehicleType::Motorbike);
    points = Line(interactions.GetPlayerPosition(), dest->Position(), inACar, &kept);
}

}  // namespace game
