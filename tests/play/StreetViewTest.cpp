#include "camera/CameraManager.h"
#include "camera/collision/CameraCollision.h"
#include "camera/collision/IgnoreCollision.h"
#include "camera/config/Config.h"
#include "camera/config/GameConfigs.h"
#include "camera/modes/CameraMode.h"
#include "content/people/People.h"
#include "content/story/Script.h"
#include "content/vehicles/CarModel.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "core/util/EnumNames.h"
#include "engine/animation/Animator.h"
#include "engine/input/Devices.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "npc/BaseNPC.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/powers/WallClimbing.h"
#include "player/services/PlayerInteractionsManager.h"
#include "player/stats/CharacterStatDisplay.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "quests/dialogs/DialogManager.h"
#include "support/HeroTest.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"
#include "world/metro/Metro.h"
#include "world/traffic/TrafficManager.h"

#include <unordered_map>

namespace game::content {
namespace {

/// The depth at which a ray from the eye along `direction` (z 1) meets the triangle, whose corners are seen from the
/// eye, and where on it: (depth, weight of the second corner, weight of the third).
std::optional<Vec3> MeetTriangle(const std::array<Vec3, 3>& corners, Vec3 direction) {
    const Vec3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
    const Vec3 across = Cross(direction, edge2);
    const float determinant = Dot(edge1, across);
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    const Vec3 fromCorner = -corners[0];
    const float u = Dot(fromCorner, across) / determinant;
    if (u < 0 || u > 1) return std::nullopt;
    const Vec3 turned = Cross(fromCorner, edge1);
    const float v = Dot(direction, turned) / determinant;
    if (v < 0 || u + v > 1) return std::nullopt;
    return Vec3(Dot(edge2, turned) / determinant, u, v);
}

/// What the camera shows at one moment, worked out from the triangles that are drawn: whether the followed target
/// can be seen, and how much of the view the largest patch of something nearer than the target fills.
class ViewSurvey {
public:
    /// Whether what is faded all over counts as filling the view it fills: at half its strength, a poster case just
    /// in front of the camera is still most of the picture.
    bool CountsFaded = false;

    struct Frame {
        float CoveredShare = 0;  ///< of the view: the largest joined patch nearer than the target, ground aside
        float HiddenShare = 0;   ///< of the points on the target that something drawn stands in front of
        struct Hider {
            std::string By;  ///< none if nothing stands in front of the point
            Vec3 At{0};
        };
        std::vector<Hider> PointsHidden;  ///< for each of those points, in their order: what stands in front of it
        float InViewShare = 0;            ///< of the points on the target that are in the picture at all
        float WatchedShare =
            0;  ///< of the view: what the watched object, or a part of it, shows in, wherever it stands
        float WatchedNearShare = 0;  ///< of the view: what it shows in nearer than the target
        std::string CoveredBy;       ///< the renderer that most of that patch belongs to
        Vec3 CoverPoint{0};          ///< the middle of that patch, in the world
        std::string HiddenBy;        ///< what stands in front of the target, and where
        Vec3 HiddenAt{0};
    };

    Frame Measure(const Camera& camera, const SceneObject& target, const std::vector<Vec3>& targetPoints,
                  const SceneObject* watched = nullptr) {
        const SceneObject& eye = camera.Object();
        toView = Inverse(eye.Rotation());
        origin = eye.Position();
        tanY = std::tan(camera.FieldOfView * DegToRad / 2);
        tanX = tanY * camera.Aspect();
        near = std::max(camera.NearClip, 0.07f);
        floor = target.Position().y + GroundHeight;

        // In front of the target is nearer than the nearest of its points: what lies beside a car, as deep as its
        // middle, stands in front of nothing. Its points behind the camera, as a car's tail is when the camera has
        // come in over the roof, stand behind nothing.
        targetDepth = Infinity;
        for (const Vec3& point : targetPoints) {
            if (const float depth = ToView(point).z; depth > near) targetDepth = std::min(targetDepth, depth);
        }
        reach = 0;
        for (const Vec3& point : targetPoints) reach = std::max(reach, Distance(origin, point));

        hits.assign(Columns * Rows, {});
        pointRays.clear();
        int inView = 0;
        for (const Vec3& point : targetPoints) {
            const Vec3 view = ToView(point);
            if (view.z > near && InView(view)) ++inView;
            // A point out of the picture is not hidden by anything: the camera may stand at his shoulder.
            pointRays.push_back({view.z > near ? view / view.z : Vec3(0), view.z, view.z <= near});
        }
        for (const Renderer* renderer : Renderer::All()) {
            const auto* mesh = dynamic_cast<const MeshRenderer*>(renderer);
            if (mesh && IsDrawnOpaque(*mesh, camera, target)) Survey(*mesh);
        }
        Frame frame = Summarise(static_cast<float>(targetPoints.size()));
        frame.InViewShare = static_cast<float>(inView) / static_cast<float>(targetPoints.size());
        if (watched) {
            const auto isWatched = [&](const Hit& hit) {
                if (!hit.Renderer) return false;
                const SceneObject& object = hit.Renderer->Object();
                return &object == watched || object.IsUnder(*watched);
            };
            const auto share = [&](const auto& counts) {
                return float(std::ranges::count_if(hits, counts)) / float(hits.size());
            };
            frame.WatchedShare = share(isWatched);
            frame.WatchedNearShare = share([&](const Hit& hit) { return isWatched(hit) && hit.Depth < targetDepth; });
        }
        return frame;
    }

private:
    static constexpr int Columns = 48, Rows = 27;
    static constexpr float GroundHeight = 0.6f;  ///< metres above the target's feet: what faces up below it is ground
    static constexpr float CellSize = 4;         ///< metres, of the grids that big meshes are sorted into

    struct Hit {
        float Depth = Infinity;
        bool IsGround = false;
        const MeshRenderer* Renderer = nullptr;
        Vec3 Point{0};
        Vec3 Normal{0};  ///< of the side that faces the camera
    };
    struct PointRay {
        Vec3 Direction;  ///< in the camera's axes, with z 1
        float Depth;
        bool IsHidden;
        const MeshRenderer* HiddenBy = nullptr;
        Vec3 HiddenAt{0};
    };
    /// The triangles of a big mesh by the square of its plan that they touch.
    struct Grid {
        Vec2 Min{0};
        int Width = 0, Depth = 0;
        std::vector<std::vector<uint32_t>> Cells;
        std::vector<uint32_t> Stamps;
        uint32_t Stamp = 0;
    };

    Vec3 ToView(Vec3 world) const { return toView * (world - origin); }
    bool InView(Vec3 view) const { return std::abs(view.x) <= view.z * tanX && std::abs(view.y) <= view.z * tanY; }

    bool IsDrawnOpaque(const MeshRenderer& renderer, const Camera& camera, const SceneObject& target) const {
        const SceneObject& object = renderer.Object();
        if (!renderer.Mesh || !renderer.IsEnabled() || renderer.Tint.a < 1) return false;
        if (!HasLayer(camera.CullingMask, object.Layer())) return false;
        if (&object == &target || object.IsUnder(target)) return false;
        const Bounds bounds = renderer.WorldBounds();
        const float distance = Distance(bounds.ClosestPoint(origin), origin);
        return distance <= reach && distance <= renderer.DrawDistance;
    }

    static bool IsSeeThrough(const Material& material) {
        return material.Blending != Blending::Opaque || material.Color.a < 1 || material.NightOnly ||
               material.Shading == Shading::Water;
    }
    /// Faded, it is see-through in front of the target and drawn whole round it: so it fills the view as much as it
    /// ever did, and hides nothing of the target.
    static bool IsWholeRoundTheTarget(const Material& material) {
        return material.FadesOnlyInTheWay && material.Blending == Blending::Opaque && !material.NightOnly;
    }
    /// Faded by the camera, and see-through wherever it stands.
    static bool IsFadedAllOver(const Material& material) {
        return material.Blending == Blending::Opaque && material.Color.a < 1 && !material.FadesOnlyInTheWay &&
               !material.NightOnly && material.Shading != Shading::Water;
    }
    /// Metres from the eye within which such a thing, faded, is more than half gone.
    static float ClearWithin(const Material& material) {
        const bool isFaded = IsWholeRoundTheTarget(material) && material.Color.a < 1;
        return isFaded ? (Material::ClearNearEye + Material::WholeFromEye) / 2 : 0;
    }

    void Survey(const MeshRenderer& renderer) {
        const Mesh& mesh = *renderer.Mesh;
        const Mat4 placement = renderer.Object().Matrix();
        for (size_t part = 0; part < mesh.Parts.size(); ++part) {
            const Material& material = *renderer.Materials.at(std::min(part, renderer.Materials.size() - 1));
            const bool canHide = !IsSeeThrough(material);
            if (!canHide && !IsWholeRoundTheTarget(material) && !(CountsFaded && IsFadedAllOver(material))) continue;
            const auto [first, count] = mesh.Parts[part];
            const auto survey = [&](uint32_t index) {
                std::array<Vec3, 3> corners;
                Vec3 normal{0};
                for (int k = 0; k < 3; ++k) {
                    const Vertex& vertex = mesh.Vertices[mesh.Indices[index + k]];
                    corners[k] = ToView(Vec3(placement * Vec4(vertex.Position, 1)));
                    normal += toView * Vec3(placement * Vec4(vertex.Normal, 0));
                }
                Triangle(renderer, corners, normal, material.TwoSided, canHide, ClearWithin(material));
            };
            if (count > 3000) {
                Grid& grid = GridOf(mesh);
                const Vec3 local = renderer.Object().InverseTransformPoint(origin);
                if (++grid.Stamp == 0) std::ranges::fill(grid.Stamps, grid.Stamp = 1);
                const auto cellOf = [&](float at, float min) { return FloorToInt((at - min) / CellSize); };
                for (int x = cellOf(local.x - reach, grid.Min.x); x <= cellOf(local.x + reach, grid.Min.x); ++x) {
                    for (int z = cellOf(local.z - reach, grid.Min.y); z <= cellOf(local.z + reach, grid.Min.y); ++z) {
                        if (x < 0 || z < 0 || x >= grid.Width || z >= grid.Depth) continue;
                        for (const uint32_t triangle : grid.Cells[size_t(z * grid.Width + x)]) {
                            if (triangle < first / 3 || triangle >= (first + count) / 3) continue;
                            if (std::exchange(grid.Stamps[triangle], grid.Stamp) == grid.Stamp) continue;
                            survey(triangle * 3);
                        }
                    }
                }
            } else {
                for (uint32_t index = first; index + 2 < first + count; index += 3) survey(index);
            }
        }
    }

    Grid& GridOf(const Mesh& mesh) {
        auto [place, isNew] = grids.try_emplace(&mesh);
        Grid& grid = place->second;
        if (!isNew) return grid;
        const Bounds& bounds = mesh.LocalBounds();
        grid.Min = {bounds.Min.x, bounds.Min.z};
        grid.Width = FloorToInt((bounds.Max.x - bounds.Min.x) / CellSize) + 1;
        grid.Depth = FloorToInt((bounds.Max.z - bounds.Min.z) / CellSize) + 1;
        grid.Cells.resize(size_t(grid.Width * grid.Depth));
        grid.Stamps.assign(mesh.Indices.size() / 3, 0);
        for (uint32_t triangle = 0; triangle < mesh.Indices.size() / 3; ++triangle) {
            Vec2 low(Infinity), high(-Infinity);
            for (int k = 0; k < 3; ++k) {
                const Vec3 point = mesh.Vertices[mesh.Indices[triangle * 3 + k]].Position;
                low = glm::min(low, Vec2(point.x, point.z));
                high = glm::max(high, Vec2(point.x, point.z));
            }
            const auto cell = [&](float at, float min, int size) {
                return std::clamp(FloorToInt((at - min) / CellSize), 0, size - 1);
            };
            for (int x = cell(low.x, grid.Min.x, grid.Width); x <= cell(high.x, grid.Min.x, grid.Width); ++x) {
                for (int z = cell(low.y, grid.Min.y, grid.Depth); z <= cell(high.y, grid.Min.y, grid.Depth); ++z)
                    grid.Cells[size_t(z * grid.Width + x)].push_back(triangle);
            }
        }
        return grid;
    }

    /// The depth at which a ray from the eye along `direction` (z 1) meets the triangle, if it meets its front.
    static std::optional<float> Meet(const std::array<Vec3, 3>& corners, Vec3 facing, bool isTwoSided, Vec3 direction) {
        if (!isTwoSided && Dot(facing, direction) >= 0) return std::nullopt;
        const auto met = MeetTriangle(corners, direction);
        return met ? std::optional(met->x) : std::nullopt;
    }

    void Triangle(const MeshRenderer& renderer, const std::array<Vec3, 3>& corners, Vec3 normal, bool isTwoSided,
                  bool canHide, float clearWithin) {
        Vec3 facing = Cross(corners[1] - corners[0], corners[2] - corners[0]);
        if (Dot(facing, normal) < 0) facing = -facing;
        const float nearest = std::min({corners[0].z, corners[1].z, corners[2].z});
        const float farthest = std::max({corners[0].z, corners[1].z, corners[2].z});
        if (farthest <= near || nearest > reach) return;

        for (PointRay& ray : pointRays) {
            if (ray.IsHidden || !canHide) continue;
            const auto depth = Meet(corners, facing, isTwoSided, ray.Direction);
            ray.IsHidden = depth && *depth > near && *depth < ray.Depth - 0.05f;
            if (ray.IsHidden)
                std::tie(ray.HiddenBy, ray.HiddenAt) =
                    std::pair(&renderer, Inverse(toView) * (ray.Direction * *depth) + origin);
        }

        int left = 0, right = Columns - 1, bottom = 0, top = Rows - 1;
        if (nearest > near) {
            Vec2 low(Infinity), high(-Infinity);
            for (const Vec3& corner : corners) {
                const Vec2 screen(corner.x / (corner.z * tanX), corner.y / (corner.z * tanY));
                low = glm::min(low, screen);
                high = glm::max(high, screen);
            }
            const auto column = [](float x) { return (x + 1) / 2 * Columns - 0.5f; };
            const auto row = [](float y) { return (y + 1) / 2 * Rows - 0.5f; };
            left = std::max(left, CeilToInt(column(low.x)));
            right = std::min(right, FloorToInt(column(high.x)));
            bottom = std::max(bottom, CeilToInt(row(low.y)));
            top = std::min(top, FloorToInt(row(high.y)));
        }
        const Vec3 up = Normalized(facing);
        for (int y = bottom; y <= top; ++y) {
            for (int x = left; x <= right; ++x) {
                const Vec3 direction(((float(x) + 0.5f) / Columns * 2 - 1) * tanX,
                                     ((float(y) + 0.5f) / Rows * 2 - 1) * tanY, 1);
                const auto depth = Meet(corners, facing, isTwoSided, direction);
                Hit& hit = hits[size_t(y * Columns + x)];
                if (!depth || *depth <= near || *depth >= hit.Depth) continue;
                if (Length(direction) * *depth < clearWithin) continue;
                const Vec3 world = origin + Inverse(toView) * (direction * *depth);
                const Vec3 worldUp = Inverse(toView) * up;
                hit = {*depth, std::abs(worldUp.y) > 0.7f && world.y < floor, &renderer, world, worldUp};
            }
        }
    }

    /// Neighbouring rays see one thing when what they meet turns the same way and lies at about the same depth: so
    /// a wall alongside is told apart from an awning overhead.
    static bool AreOneSurface(const Hit& a, const Hit& b) {
        constexpr float SameWay = 0.45f, DepthStep = 0.25f;  // the facets of a crown join; a wall and an awning do not
        return Dot(a.Normal, b.Normal) > SameWay &&
               std::abs(a.Depth - b.Depth) < DepthStep * std::min(a.Depth, b.Depth);
    }

    /// A wall that runs the way the camera looks, beside it, stands between it and nothing.
    bool IsAlongside(const Hit& hit) const {
        constexpr float Upright = 0.3f, Across = 0.26f;  // within about 15 degrees
        const Vec3 ahead = Normalized(Flat(Inverse(toView) * Axis::Forward));
        return std::abs(hit.Normal.y) < Upright && std::abs(Dot(hit.Normal, ahead)) < Across;
    }

    Frame Summarise(float pointCount) const {
        Frame frame;
        frame.HiddenShare =
            float(std::ranges::count_if(pointRays, [](const PointRay& ray) { return ray.HiddenBy; })) / pointCount;
        for (const PointRay& ray : pointRays) {
            frame.PointsHidden.push_back({ray.HiddenBy ? ray.HiddenBy->Object().Path() : "", ray.HiddenAt});
            if (ray.HiddenBy)
                std::tie(frame.HiddenBy, frame.HiddenAt) = std::pair(ray.HiddenBy->Object().Path(), ray.HiddenAt);
        }
        const auto isNear = [&](size_t at) {
            return !hits[at].IsGround && !IsAlongside(hits[at]) && hits[at].Depth < targetDepth;
        };
        std::vector<bool> seen(hits.size());
        for (size_t start = 0; start < hits.size(); ++start) {
            if (seen[start] || !isNear(start)) continue;
            std::vector<size_t> patch{start}, open{start};
            seen[start] = true;
            while (!open.empty()) {
                const size_t at = open.back();
                open.pop_back();
                const int x = int(at) % Columns, y = int(at) / Columns;
                for (const auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                    if (x + dx < 0 || x + dx >= Columns || y + dy < 0 || y + dy >= Rows) continue;
                    const size_t next = size_t((y + dy) * Columns + x + dx);
                    if (seen[next] || !isNear(next) || !AreOneSurface(hits[at], hits[next])) continue;
                    seen[next] = true;
                    patch.push_back(next);
                    open.push_back(next);
                }
            }
            const float share = float(patch.size()) / float(hits.size());
            if (share <= frame.CoveredShare) continue;
            frame.CoveredShare = share;
            std::map<const MeshRenderer*, int> owners;
            Vec3 sum{0};
            for (const size_t at : patch) {
                ++owners[hits[at].Renderer];
                sum += hits[at].Point;
            }
            const auto owner = std::ranges::max_element(owners, {}, &std::pair<const MeshRenderer* const, int>::second);
            frame.CoveredBy = owner->first->Object().Path();
            frame.CoverPoint = sum / float(patch.size());
        }
        return frame;
    }

    Quat toView;
    Vec3 origin{0};
    float tanX = 1, tanY = 1, near = 0.1f, floor = 0, targetDepth = 0, reach = 0;
    std::vector<Hit> hits;
    std::vector<PointRay> pointRays;
    std::unordered_map<const Mesh*, Grid> grids;
};

/// How much of the view the see-through light below an object covers at least half opaque, nearer than the target:
/// a quest marker's walls and beam, which seen from within lie over each other.
class LightSurvey {
public:
    static float SolidShare(const Camera& camera, const SceneObject& lights, const std::vector<Vec3>& targetPoints) {
        constexpr int Columns = 48, Rows = 27;
        constexpr float Solid = 0.5f;  ///< of the light behind it that still shows through
        const Quat toView = Inverse(camera.Object().Rotation());
        const Vec3 origin = camera.Object().Position();
        const float tanY = std::tan(camera.FieldOfView * DegToRad / 2), tanX = tanY * camera.Aspect();
        const float near = std::max(camera.NearClip, 0.07f);
        float targetDepth = Infinity;
        for (const Vec3& point : targetPoints) {
            if (const float depth = (toView * (point - origin)).z; depth > near)
                targetDepth = std::min(targetDepth, depth);
        }
        std::vector<float> through(Columns * Rows, 1.f);
        for (const Ref<MeshRenderer>& renderer : lights.FindAllBelow<MeshRenderer>()) {
            const Material& material = *renderer->SharedMaterial();
            if (!renderer->Mesh || !renderer->IsActive() || material.Blending == Blending::Opaque) continue;
            const Mesh& mesh = *renderer->Mesh;
            const Mat4 placement = renderer->Object().Matrix();
            for (size_t index = 0; index + 2 < mesh.Indices.size(); index += 3) {
                std::array<Vec3, 3> corners;
                std::array<float, 3> alphas;
                for (int k = 0; k < 3; ++k) {
                    const Vertex& vertex = mesh.Vertices[mesh.Indices[index + k]];
                    corners[k] = toView * (Vec3(placement * Vec4(vertex.Position, 1)) - origin);
                    alphas[k] = vertex.Albedo.a / 255.f * material.Color.a * renderer->Tint.a;
                }
                for (int y = 0; y < Rows; ++y) {
                    for (int x = 0; x < Columns; ++x) {
                        const Vec3 direction(((float(x) + 0.5f) / Columns * 2 - 1) * tanX,
                                             ((float(y) + 0.5f) / Rows * 2 - 1) * tanY, 1);
                        const auto met = MeetTriangle(corners, direction);
                        if (!met || met->x <= near || met->x >= targetDepth) continue;
                        const float alpha = alphas[0] * (1 - met->y - met->z) + alphas[1] * met->y + alphas[2] * met->z;
                        through[size_t(y * Columns + x)] *= 1 - Clamp01(alpha);
                    }
                }
            }
        }
        return float(std::ranges::count_if(through, [](float left) { return left < 1 - Solid; })) /
               float(through.size());
    }
};

/// A line along the shop fronts of one side of a building, a little way out from them.
struct Stretch {
    Vec3 From, To;

    Vec3 Direction() const { return Normalized(To - From); }
    float Length() const { return Distance(From, To); }
};

/// A line along that side of a building's ground floor, `out` metres from it.
Stretch AlongTheSide(const Building& building, Compass side, float out) {
    constexpr float EndMargin = 2;  ///< metres kept from each corner
    const Building::Tier& base = building.Tiers.front();
    const Vec2 outward = Towards(side) * out;
    const Vec2 along = Towards(Turned(side, 1)) * EndMargin;
    const Vec2 from = base.Outline.Corner(side) + outward + along;
    const Vec2 to = base.Outline.Corner(Turned(side, 1)) + outward - along;
    return {Raised(from, base.Bottom + CityPlan::PavementLevel), Raised(to, base.Bottom + CityPlan::PavementLevel)};
}

std::vector<Stretch> ShopFronts(float out) {
    std::vector<Stretch> stretches;
    for (const Building& building : CityPlan::Get().Buildings) {
        if (building.Kind != BuildingKind::Tower && building.Kind != BuildingKind::Tenement) continue;
        for (const Compass side : building.Fronts) stretches.push_back(AlongTheSide(building, side, out));
    }
    return stretches;
}

/// Lines along the fronts of the houses' gardens, `in` metres in from the edge of the lot, where the low walls and
/// hedges stand: on the lawns inside them, or, outside them, on the pavement.
std::vector<Stretch> GardenFronts(float in) {
    constexpr float EndMargin = 1;  ///< metres kept from each corner of the lot
    std::vector<Stretch> stretches;
    for (const OpenSpace& garden : CityPlan::Get().OpenSpaces) {
        const Plot& lot = garden.Outline;
        const bool hasHouse = std::ranges::any_of(CityPlan::Get().Buildings, [&](const Building& building) {
            return building.Kind == BuildingKind::House && building.Tiers.front().Outline.Overlaps(lot);
        });
        if (garden.Kind != OpenSpaceKind::Garden || !hasHouse) continue;
        const Vec2 inward = -Towards(garden.Front) * in, along = Towards(Turned(garden.Front, 1)) * EndMargin;
        stretches.push_back({Raised(lot.Corner(garden.Front) + inward + along, CityPlan::PavementLevel),
                             Raised(lot.Corner(Turned(garden.Front, 1)) + inward - along, CityPlan::PavementLevel)});
    }
    return stretches;
}

/// Lines down the middle of the gaps between neighbouring houses, from a little before the gap to a little past it.
std::vector<Stretch> GapsBetweenHouses() {
    constexpr float Widest = 9;  ///< metres between the walls: wider, it is no gap
    constexpr float Beyond = 1.5f;
    std::vector<Plot> houses;
    for (const Building& building : CityPlan::Get().Buildings) {
        if (building.Kind == BuildingKind::House) houses.push_back(building.Tiers.front().Outline);
    }
    std::vector<Stretch> gaps;
    for (const Plot& one : houses) {
        for (const Plot& next : houses) {
            for (const int across : {0, 1}) {
                const int way = 1 - across;
                const float from = std::max(one.Min[way], next.Min[way]), to = std::min(one.Max[way], next.Max[way]);
                const float gap = next.Min[across] - one.Max[across];
                if (gap <= 0 || gap > Widest || to <= from) continue;
                Vec2 start(0), end(0);
                start[across] = end[across] = (one.Max[across] + next.Min[across]) / 2;
                start[way] = from - Beyond;
                end[way] = to + Beyond;
                gaps.push_back({Raised(start, CityPlan::PavementLevel), Raised(end, CityPlan::PavementLevel)});
            }
        }
    }
    return gaps;
}

/// Which way the camera looks, in degrees from the way along the stretch, and the key that then leads along it.
struct Look {
    std::string_view Name;
    float Turn;
    engine::Key Leads;
};
constexpr Look Looks[] = {{"Ahead", 0, Key::W}, {"Right", 90, Key::A}, {"Behind", 180, Key::S}, {"Left", 270, Key::D}};

/// A line he walks along the shop fronts, and how the camera is held there.
struct WalkingLine {
    float Out;                   ///< metres from the fronts
    std::optional<float> Pitch;  ///< degrees down, held; none for as it rests
};
// Under the awnings, with the camera as it rests: turned to face the shops, it stands out among the lamps and trees by
// the kerb. And closer, looking down at him, as a player does who looks for the way: the camera, pressed in by the
// awning over him, stood just beside the next one along, or just over it, and its edge filled half the view.
constexpr WalkingLine WalkingLines[] = {{1.2f, {}}, {0.7f, 30}};
// On the pavement, as a new player drives, and in the lane beyond the parking strip.
constexpr float PavementLine = 2.4f, LaneLine = 8.7f;

class StreetViewTest : public testing::HeroTest, public ::testing::WithParamInterface<Look> {
protected:
    static constexpr float MousePixelsPerDegree = 5;
    static constexpr float MousePixelsPerPitchDegree = 6.2f;  ///< down the screen looks further down
    static constexpr float MeasuredEvery = 6;                 ///< frames
    static constexpr float Settle = 1.3f;                     ///< seconds for the camera to take its place after a jump
    static constexpr float MostCovered = 1 / 3.f;
    static constexpr float MostHidden = 2 / 3.f;
    static constexpr size_t ShinPoints = 2;

    static Camera& ViewCamera() { return *CameraManager::Instance()->ViewCamera; }

    /// Keeps the camera looking `turn` degrees from the way, and a little towards the line when he strays; and, when
    /// given, `pitch` degrees down, as a player holds it. Let go for a moment, a car's camera starts turning back
    /// behind the car, over the top when it looks back, so that holding the heading alone leaves it looking down from
    /// on high.
    void SteerCamera(const Stretch& stretch, Vec3 at, float turn, std::optional<float> pitch = {}) {
        const Vec3 way = stretch.Direction();
        const Vec3 forward = ViewCamera().Object().Forward();
        const float astray = Dot(at - stretch.From, Cross(Axis::Up, way));
        const float wanted = Heading(way) + turn - Clamp(astray * 12, -25.f, 25.f);
        const float delta = DeltaAngle(Heading(forward), wanted);
        const float down = pitch ? *pitch - std::asin(-forward.y) * RadToDeg : 0;
        if (std::abs(delta) > 0.2f || std::abs(down) > 0.2f) {
            driver->MoveMouse({Clamp(delta * MousePixelsPerDegree, -200.f, 200.f),
                               Clamp(down * MousePixelsPerPitchDegree, -200.f, 200.f)});
        }
    }

    void Expect(const ViewSurvey::Frame& frame, const std::string& where) {
        worstCover = std::max(worstCover, frame.CoveredShare);
        worstHidden = std::max(worstHidden, frame.HiddenShare);
        if (frame.CoveredShare > MostCovered && faults++ < 12) {
            ADD_FAILURE() << where << ": " << RoundToInt(frame.CoveredShare * 100) << "% of the view is "
                          << frame.CoveredBy
                          << fmt::format(" about [{:.1f}, {:.1f}, {:.1f}]", frame.CoverPoint.x, frame.CoverPoint.y,
                                         frame.CoverPoint.z);
        }
        if (frame.HiddenShare > MostHidden && faults++ < 12) {
            ADD_FAILURE() << where << ": " << RoundToInt(frame.HiddenShare * 100) << "% of the target is hidden by "
                          << frame.HiddenBy
                          << fmt::format(" at [{:.1f}, {:.1f}, {:.1f}], camera at [{:.1f}, {:.1f}, {:.1f}]",
                                         frame.HiddenAt.x, frame.HiddenAt.y, frame.HiddenAt.z,
                                         ViewCamera().Object().Position().x, ViewCamera().Object().Position().y,
                                         ViewCamera().Object().Position().z);
        }
    }

    /// From his shins up: the first `ShinPoints` are his shins.
    static std::vector<Vec3> HeroPoints() {
        const SceneObject& hero = Hero().Object();
        const Vec3 right = ViewCamera().Object().Right();
        std::vector<Vec3> points;
        for (const float height : {0.4f, 0.9f, 1.4f, 1.7f}) {
            for (const float side : {-0.18f, 0.18f})
                points.push_back(hero.Position() + Vec3(0, height, 0) + right * side);
        }
        points.push_back(hero.Position() + Vec3(0, 1.1f, 0));
        return points;
    }

    static std::vector<Vec3> CarPoints(const SceneObject& car) {
        std::vector<Vec3> points{car.TransformPoint({0, 0.9f, 0})};
        for (const float length : {-1.6f, 1.6f}) {
            for (const float side : {-0.7f, 0.7f}) {
                for (const float height : {0.5f, 1.2f}) points.push_back(car.TransformPoint({side, height, length}));
            }
        }
        return points;
    }

    static std::string Where(const Stretch& stretch, Vec3 at) {
        return fmt::format("from [{:.1f}, {:.1f}] at [{:.1f}, {:.1f}, {:.1f}], looking {:.0f}", stretch.From.x,
                           stretch.From.z, at.x, at.y, at.z, Heading(ViewCamera().Object().Forward()));
    }

    /// Judges what the camera shows every few frames, by `judge` if given, which is told where he is.
    void WalkAlong(const Stretch& stretch, Look look, std::optional<float> pitch = {},
                   const std::function<void(const ViewSurvey::Frame&, const std::string&)>& judge = {}) {
        driver->Go(stretch.From, Heading(stretch.Direction()) + look.Turn);
        driver->Wait(Settle);
        driver->KeyDown(look.Leads);
        float best = 0, bestTime = 0, time = 0;
        for (int frame = 0; best < stretch.Length() && time < stretch.Length() + 8; ++frame, time += 1 / 60.f) {
            const Vec3 at = Hero().Object().Position();
            SteerCamera(stretch, at, look.Turn, pitch);
            driver->Frames(1);
            const float progress = Dot(at - stretch.From, stretch.Direction());
            if (progress > best + 0.3f) std::tie(best, bestTime) = std::pair(progress, time);
            if (time - bestTime > 1) {  // held up by something on the way: past it
                Hero().Object().SetPosition(stretch.From + stretch.Direction() * (best + 2.5f));
                std::tie(best, bestTime) = std::pair(best + 2.5f, time);
                continue;
            }
            if (frame % int(MeasuredEvery) || time <= 0.5f) continue;
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
            judge ? judge(seen, Where(stretch, at)) : Expect(seen, Where(stretch, at));
        }
        driver->KeyUp(look.Leads);
    }

    /// Judges what the camera shows every few frames, by `judge` if given, which is told how far along it the car is.
    void DriveAlong(DrivableVehicle& car, const Stretch& stretch, Look look,
                    const std::function<void(float)>& judge = {}) {
        constexpr float Speed = 11;  ///< m/s
        Body& body = *car.MainRigidbody();
        const Quat facing = LookRotation(stretch.Direction());
        SceneObject& object = car.Object();
        const float pitch =
            CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetFloat("DefaultYRotation");
        constexpr float RunUp =
            2;  ///< seconds at speed before the stretch, for the camera to settle as it would on the road
        float progress = -Speed * RunUp;
        for (int frame = 0; progress < stretch.Length(); ++frame) {
            progress += Speed / 60;
            object.SetPose(stretch.From + stretch.Direction() * progress, facing);
            body.SetVelocity(stretch.Direction() * Speed);
            body.SetAngularVelocity({});
            SteerCamera(stretch, object.Position(), look.Turn, pitch);
            driver->Frames(1);
            if (frame % int(MeasuredEvery) || progress <= 0) continue;
            if (judge)
                judge(progress);
            else
                Expect(survey.Measure(ViewCamera(), object, CarPoints(object)), Where(stretch, object.Position()));
        }
    }

    DrivableVehicle& GetIntoACar(VehicleList model = VehicleList::Pregunta) {
        const Vec3 bay = ShopFronts(PavementLine).front().From;
        driver->Go(ShopFronts(PavementLine + 3).front().From, 0);
        driver->Wait(1);
        DrivableVehicle& car = *PoolManager::Instance().GetFromPool(content::VehicleTemplate(model), bay);
        PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 6));
        driver->TapKey(Key::F);
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 8));
        EXPECT_TRUE(interactions.inVehicle);
        return car;
    }

    /// Out of the building, level.
    static Vec3 Outward(const Stretch& stretch) {
        const Vec3 side = Cross(stretch.Direction(), Axis::Up);
        const Vec3 middle = (stretch.From + stretch.To) / 2.f + Axis::Up;
        return Physics::Raycast(middle + side * 0.5f, -side, 1) ? side : -side;
    }

    /// With a target, and so the quest arrow over him.
    void TakeTheFirstJob() {
        GameEventManager& quests = *GameEventManager::Instance();
        const auto first = std::ranges::find(quests.AllQwests(), std::string("A clean bill of health"), &Qwest::Name);
        driver->Go((*first)->StartPosition + Axis::Up * 0.1f);
        driver->Wait(1);
        for (int tap = 0; tap < 50 && DialogManager::Instance().IsPlaying(); ++tap) driver->TapKey(Key::Space);
        EXPECT_TRUE(quests.MarkedTarget());
    }

    void WalkTheLengthOfTheShops(const WalkingLine& line) {
        for (const Stretch& stretch : ShopFronts(line.Out)) WalkAlong(stretch, GetParam(), line.Pitch);
        std::cout << "worst cover " << worstCover << ", worst hidden " << worstHidden << "\n";
    }

    ViewSurvey survey;
    float worstCover = 0, worstHidden = 0;
    int faults = 0;
};

// Each line along the shops is a test of its own, so that the longest walks of the city run side by side.
TEST_P(StreetViewTest, WalkingUnderTheAwningsNothingHidesHimOrFillsTheView) {
    WalkTheLengthOfTheShops(WalkingLines[0]);
}

TEST_P(StreetViewTest, WalkingCloseToTheShopsLookingDownNothingHidesHimOrFillsTheView) {
    WalkTheLengthOfTheShops(WalkingLines[1]);
}

// On the lawn just inside a garden's low wall or hedge, with the camera on the pavement looking over it, the wall hid
// him from the knees down: the camera's lines of sight to his head, shoulders and middle all pass over it, and it stood
// drawn whole. Along the front of every house's garden, on the lawn and on the pavement outside, and down every gap
// between two houses, from the street to the back.
TEST_P(StreetViewTest, WalkingThroughTheGardensNothingHidesHisLegsOrFillsTheView) {
    constexpr float OnTheLawn = 1.2f, OnThePavement = -1.2f;  ///< metres in from the edge of the lot
    const auto judge = [&](const ViewSurvey::Frame& seen, const std::string& where) {
        Expect(seen, where);
        const auto shins = std::span(seen.PointsHidden).first(ShinPoints);
        const Vec3 eye = ViewCamera().Object().Position();
        if (std::ranges::none_of(shins, [](const auto& shin) { return shin.By.empty(); }) && faults++ < 12) {
            ADD_FAILURE() << where << ": his legs are hidden by " << shins.front().By
                          << fmt::format(" at [{:.1f}, {:.1f}, {:.1f}], camera at [{:.1f}, {:.1f}, {:.1f}]",
                                         shins.front().At.x, shins.front().At.y, shins.front().At.z, eye.x, eye.y,
                                         eye.z);
        }
    };
    TrafficManager::Instance().MaxCountVehicles = 0;
    for (const float in : {OnTheLawn, OnThePavement}) {
        for (const Stretch& stretch : GardenFronts(in)) WalkAlong(stretch, GetParam(), {}, judge);
    }
    for (const Stretch& gap : GapsBetweenHouses()) WalkAlong(gap, GetParam());
    std::cout << "worst cover " << worstCover << ", worst hidden " << worstHidden << "\n";
}

class StreetViewDrivingTest : public StreetViewTest {
protected:
    /// Into a car that goes through everything, alone in the streets.
    DrivableVehicle& TakeACarThroughEverything() {
        DrivableVehicle& car = GetIntoACar();
        // It is carried along the line, through whatever stands on the pavement, as no driver could keep to it.
        car.MainRigidbody()->SetKinematic(true);
        car.GetVehicleStatus()->Immortal = true;
        // Nor could it pass through the traffic: a van it drove into would stand round the camera's look point.
        TrafficManager& traffic = TrafficManager::Instance();
        traffic.MaxCountVehicles = 0;
        for (const auto& vehicle : std::vector(traffic.SpawnedVehicles())) {
            if (vehicle.Get() != &car) PoolManager::Instance().ReturnToPool(vehicle);
        }
        return car;
    }

    void DriveTheLengthOfTheShops(float out) {
        DrivableVehicle& car = TakeACarThroughEverything();
        ASSERT_FALSE(HasFailure());
        for (const Stretch& stretch : ShopFronts(out)) DriveAlong(car, stretch, GetParam());
        std::cout << "worst cover " << worstCover << ", worst hidden " << worstHidden << "\n";
    }
};

TEST_P(StreetViewDrivingTest, OnThePavementNothingHidesTheCarOrFillsTheView) {
    DriveTheLengthOfTheShops(PavementLine);
}

TEST_P(StreetViewDrivingTest, InTheLaneNothingHidesTheCarOrFillsTheView) {
    DriveTheLengthOfTheShops(LaneLine);
}

// On the pavement as close to the shop fronts as a car goes, the camera behind it, over its middle, came in under
// the awnings, whose undersides then filled the top quarter to third of the view. Along rows where most shops have
// one, each found by where its line starts on the plan.
TEST_F(StreetViewDrivingTest, AsCloseToTheShopsAsACarGoesTheAwningsKeepOutOfTheView) {
    constexpr float Closest = 1.1f;     ///< metres from the fronts to the car's middle
    constexpr float PastTheCorner = 3;  ///< metres along: before it, the block's end fills the side of the view
    constexpr float Overhead = 2.5f;    ///< metres above the car's foot
    constexpr float MostOverhead = 1 / 8.f;
    const Vec2 rows[] = {{-14.5f, -80.6f}, {14.5f, -99.4f}, {-11.4f, -50.7f}};
    DrivableVehicle& car = TakeACarThroughEverything();
    ASSERT_FALSE(HasFailure());
    int driven = 0;
    for (const Stretch& stretch : ShopFronts(Closest)) {
        if (std::ranges::none_of(rows, [&](Vec2 row) { return Distance(OnPlan(stretch.From), row) < 0.5f; })) continue;
        ++driven;
        DriveAlong(car, stretch, Looks[0], [&](float progress) {
            if (progress < PastTheCorner) return;
            const SceneObject& object = car.Object();
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), object, CarPoints(object));
            if (seen.CoverPoint.y > object.Position().y + Overhead && seen.CoveredShare > MostOverhead &&
                faults++ < 12) {
                ADD_FAILURE() << Where(stretch, object.Position()) << ": " << RoundToInt(seen.CoveredShare * 100)
                              << "% of the view is overhead, " << seen.CoveredBy
                              << fmt::format(" about [{:.1f}, {:.1f}, {:.1f}]", seen.CoverPoint.x, seen.CoverPoint.y,
                                             seen.CoverPoint.z);
            }
        });
    }
    EXPECT_EQ(driven, std::size(rows));
}

/// Where a new player met the camera at its worst, and what he did there. He holds one key, and leaves the mouse alone.
struct Moment {
    std::string_view Name;
    std::optional<Vec2> From;  ///< on the plan; none for where the hero starts
    float Heading = 0;         ///< the way he and the camera face there, degrees
    Key Holds{};
    float Seconds = 0;
    /// Nothing presses the camera against him there, so he must stay in the picture throughout. Where something
    /// does, as the corner of a block that he backs round, the camera comes in to its least distance behind his head
    /// and shows little more of him than that: how much of him is in the picture is not judged there.
    bool IsOpen = false;
    float Above = 0;  ///< metres over the pavement that he stands on
    /// Metres from him to the middle of a car that stands across the way behind him, as one does that he has just got
    /// out of; none if 0.
    float CarBehind = 0;
    /// Degrees that he turns the view to the right, steadily, over the first second.
    float TurnsRight = 0;
    /// Turning round the corner of a block that he brushes, the view turns into its front, which then fills the side
    /// of it beside him as the corner of any block does: how much of the view it fills is not judged there.
    bool TurnsIntoTheFront = false;
    /// The most of the view that one thing nearer than him may fill there, where that is less than anywhere else.
    float MostCovered = 0;
    /// The camera goes by something close beside it in a few frames: each of them is measured.
    bool EveryFrame = false;
};

const Moment Moments[] = {
    // S walks him towards the camera. Along the front of the Grill, south of the start, and round the corner of its
    // block: the corner hid nearly half of him and filled two fifths of the view.
    {"backing round the corner past the Grill", Vec2(-17.9f, -177.5f), 300, Key::S, 2, false},
    // Across the road from the hospital, between the shops and the lamps by the kerb, with the camera turned to the
    // shops: a lamp post a metre behind him pressed the camera into the back of his head.
    {"walking north past a lamp post with the camera turned to the shops", Vec2(9.9f, -131), 90, Key::A, 2.5f, true},
    // A little further south on that pavement, with the camera turned to the shops: a kerb tree's trunk a metre behind
    // him pressed the camera into his head.
    {"walking north from a kerb tree with the camera turned to the shops", Vec2(9.95f, -133.57f), 90, Key::A, 2.5f,
     true},
    // Along the front of the 24-7, across the road from the hospital, brushing the shop fronts, with the camera looking
    // along them: the wall beside him, which stands between the camera and nothing, brought the camera into his head.
    {"walking north along the shop fronts brushing them", Vec2(12.15f, -155), 0, Key::W, 3, true},
    // West along the front of the 24-7, brushing it, and on past the block's corner towards the hospital: the look
    // point over his right shoulder came out past the wall's end into the line of its front, and the camera behind it
    // came in to his head, with none of him in the picture for half a second.
    {"walking west past the end of the 24-7's front brushing it", Vec2(17, -159.85f), 270, Key::W, 2.5f, true},
    // The same, turning right round the corner on a curve: the look point, which trails him a little, lay past the
    // block's end with the side of the block behind it, and the camera came in to his head: his hair for a quarter of
    // a second.
    {"walking west round the end of the 24-7's front on a curve", Vec2(13.1f, -159.85f), 270, Key::W, 2.5f, true, 0, 0,
     90, true},
    // On the seafront promenade, setting off along it from a palm that stands just behind him, so near that the
    // camera's look point is inside the shape that fades it.
    {"walking east along the seafront from a palm just behind him", Vec2(10.96f, 246.35f), 180, Key::A, 2.5f, true},
    // Up on the hospital's canopy, walking along it with the camera turned to the doors: the hospital's name, which
    // stands on the canopy's front, hid all of him below the head.
    {"walking along the top of the hospital's canopy facing the building", Vec2(-32.5f, -135.5f), 270, Key::D, 1.5f,
     false, 4.2f},
    // Along a pavement past a cash machine, as tall as he is, at his elbow: coming in past it, the camera was pressed
    // into his head and he left the picture. One in each way he walks along it.
    {"walking south past a cash machine on his right", Vec2(160.9f, -220.5f), 180, Key::W, 2.5f, true},
    {"walking east past a cash machine on his right", Vec2(-151.5f, -11.1f), 90, Key::W, 2.5f, true},
    {"walking west past a cash machine on his right", Vec2(221.5f, 11.1f), 270, Key::W, 2.5f, true},
    // Walking off from the side of a car left across the pavement across the road from the hospital: the camera,
    // which looks at him over its roof, came in past the roof to his back, 0.6 m from his head, with none of him in
    // the picture. With his head point lowered to the back of his head, the line to his shoulders met the car's side
    // and held the camera at his head, his hair at the foot of the picture, for as long as he stood beside it.
    {"walking off from the side of a car he has left on the pavement", Vec2(10.5f, -150), 0, Key::W, 2.5f, true, 0,
     1.6f},
    // West under the roof of the bus shelter across the road from the hospital's forecourt, and out past its end:
    // the camera came in to his head there and showed none of him for half a second.
    {"walking west out from under a bus shelter", Vec2(57, -83.75f), 270, Key::W, 2.5f, true},
    // North across the plaza by the Central station and out past the west end of the bus shelter by the road: its
    // glass, drawn solid, filled a third of the view.
    {"walking north past the end of the bus shelter by the Central station", Vec2(-26.8f, -9.6f), 0, Key::W, 1.5f, true,
     0, 0, 0, false, 1 / 4.f},
    // East over the park's lawn from a pine just behind him: its trunk, solid to the camera, pressed the camera into
    // his head, with a fifth of him in the picture.
    {"walking east over the park's lawn past a pine", Vec2(-122, 98), 90, Key::W, 2.5f, true},
    // North over the hospital's forecourt towards the Noodles, past the kerb tree just to his right: the camera, over
    // his right shoulder, came through its trunk, drawn whole round him, which filled nearly half the view.
    {"walking north over the forecourt past a kerb tree on his right", Vec2(-9.3f, -118), 0, Key::W, 2.5f, true, 0, 0,
     0, false, 0, true},
    // North from the start and over the first crossing, whose signal post stood at his shoulder: it pulled the
    // camera into his head, and then filled the side of the view as the camera came out past it. Last, since it ends
    // where the first job starts, in its dialog.
    {"walking north from the start over the first crossing", std::nullopt, 0, Key::W, 10, true},
};

class StreetMomentsTest : public StreetViewTest {
protected:
    static constexpr float LeastInView = 1 / 2.f;
    static constexpr float StandingBesideTheCar = 1;  ///< seconds measured before he walks off from a car behind him

    void Live(const Moment& moment) {
        const Vec3 from = moment.From ? Raised(*moment.From, CityPlan::PavementLevel + moment.Above) : start;
        driver->Go(from, moment.Heading);
        Ref<DrivableVehicle> car;
        if (moment.CarBehind > 0) {
            driver->Wait(1);  // once he is there: a car put down as he was moved went back to the pool
            const Vec3 behind = from - DirectionOfHeading(moment.Heading) * moment.CarBehind + Axis::Up * 0.3f;
            car = PoolManager::Instance().GetFromPool(content::VehicleTemplate(VehicleList::Pregunta), behind);
            car->Object().SetPose(behind, Euler(0, moment.Heading + 90, 0));
        }
        driver->Wait(Settle);
        // Standing beside the car, with the view turned across it, before he walks off: whatever is measured while he
        // walks holds for as long as he stands there too.
        const int standing = car ? RoundToInt(StandingBesideTheCar * 60) : 0;
        for (int frame = -standing; frame < RoundToInt(moment.Seconds * 60); ++frame) {
            if (frame == 0) driver->KeyDown(moment.Holds);
            if (moment.TurnsRight != 0 && frame >= 0 && frame < 60)
                driver->MoveMouse({moment.TurnsRight / 60 * MousePixelsPerDegree, 0});
            driver->Frames(1);
            if (frame % int(MeasuredEvery) && !moment.EveryFrame) continue;
            ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
            const Vec3 at = Hero().Object().Position();
            const std::string where =
                frame < 0 ? fmt::format("{}, standing at [{:.1f}, {:.1f}, {:.1f}] {:.1f} s before he sets off",
                                        moment.Name, at.x, at.y, at.z, float(-frame) / 60)
                          : fmt::format("{}, at [{:.1f}, {:.1f}, {:.1f}] after {:.1f} s", moment.Name, at.x, at.y, at.z,
                                        float(frame) / 60);
            if (moment.TurnsIntoTheFront) seen.CoveredShare = 0;
            Expect(seen, where);
            if (moment.MostCovered > 0 && seen.CoveredShare > moment.MostCovered && seen.CoveredShare <= MostCovered &&
                faults++ < 12)
                ADD_FAILURE() << where << ": " << RoundToInt(seen.CoveredShare * 100) << "% of the view is "
                              << seen.CoveredBy;
            if (moment.IsOpen && seen.InViewShare < LeastInView && faults++ < 12)
                ADD_FAILURE() << where << ": " << RoundToInt(seen.InViewShare * 100) << "% of him is in the picture";
        }
        driver->KeyUp(moment.Holds);
        if (car) PoolManager::Instance().ReturnToPool(car);
        driver->Wait(Settle);  // at rest, so that the next place is taken facing its way
    }

    const Vec3 start = Position();
};

TEST_F(StreetMomentsTest, BackingAndWalkingPastCornersAndPostsHeStaysInSight) {
    for (const Moment& moment : Moments) Live(moment);
}

// Driven a little way up the street from the start and left where it stops, a car stands beside him with its tail
// across the lower right of the view, over his right shoulder: the whole way out, as the camera comes round from
// behind the car to behind him, and in the seconds after it, no car of any model fills more than a third of the view
// or hides him. Most fill a sixth of it, a van or a truck a quarter.
TEST_F(StreetMomentsTest, GettingOutOfACarTheCarKeepsOutOfTheView) {
    driver->Go("Car");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 2));
    const Ref<DrivableVehicle> first = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    const Vec3 parked = first->Object().Position();
    const float heading = Heading(first->Object().Forward());
    const Vec3 door = parked - first->Object().Right() * 2.5f + Axis::Up * 0.1f;
    PoolManager::Instance().ReturnToPool(first);
    for (const VehicleList model : content::ModelsOf(VehicleType::Car)) {
        if (model == VehicleList::Ambulance) continue;  // its job starts as he gets in, and keeps him in it
        driver->Go(door, heading);
        driver->Wait(1);
        Ref<DrivableVehicle> car =
            PoolManager::Instance().GetFromPool(content::VehicleTemplate(model), parked + Axis::Up * 0.3f);
        car->Object().SetPose(parked + Axis::Up * 0.3f, Euler(0, heading, 0));
        const std::string name = car->Object().Name;
        PlayerInteractionsManager::Instance()->LastDrivableVehicle = car;
        if (!driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 3)) {
            ADD_FAILURE() << name << " is not offered";
            continue;
        }
        driver->TapKey(Key::F);
        EXPECT_TRUE(driver->WaitUntil([&] { return PlayerInteractionsManager::Instance()->inVehicle; }, 8)) << name;
        driver->KeyDown(Key::W);
        driver->Wait(1.5f);
        driver->KeyUp(Key::W);
        driver->Wait(3);
        // Out of whatever the game has put up meanwhile, such as an offer of money.
        EXPECT_TRUE(driver->BackToPlay(5)) << name;
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 2)) << name;
        driver->TapKey(Key::F);
        float worstCar = 0;
        for (int frame = 0; frame < 3 * 60; frame += 3, driver->Frames(3)) {
            const Vec3 at = Hero().Object().Position();
            const std::string where = fmt::format("out of {} at [{:.1f}, {:.1f}, {:.1f}] after {:.2f} s", name, at.x,
                                                  at.y, at.z, float(frame) / 60);
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints(), &car->Object());
            Expect(seen, where);
            worstCar = std::max(worstCar, seen.WatchedNearShare);
            if (seen.WatchedNearShare > MostCovered && faults++ < 12)
                ADD_FAILURE() << where << ": " << RoundToInt(seen.WatchedNearShare * 100) << "% of the view is the car";
        }
        std::cout << name << ": at worst " << worstCar << " of the view\n";
        PoolManager::Instance().ReturnToPool(car);
    }
}

// Out of a car, with the camera turned to look across it at him, the car hid all of him but his head and a shoulder,
// drawn whole: the lines of sight to those pass over its roof, so that it neither brought the camera in nor faded.
// Straight across it and turned a little either way, from F on, while its door opens and shuts and after, it hides no
// more than his shins; and getting in, the car he drives never fades from its own camera.
TEST_F(StreetMomentsTest, LookedAtAcrossTheCarHeHasJustLeftHeIsNotHidden) {
    constexpr float MostHiddenThere = 2.5f / 9;  ///< of the points: his shins, behind the sills and wheel arches
    constexpr float Watched = 2.5f;              ///< seconds from F: the door opens and shuts, and a second more
    TrafficManager::Instance().MaxCountVehicles = 0;
    driver->Go("Car");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 2));
    const Ref<DrivableVehicle> car = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    const MaterialPtr paint = car->GetBodyMaterial();
    for (const float turn : {0.f, 40.f, -40.f}) {
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 4)) << turn;
        driver->TapKey(Key::F);
        float faded = 1;
        ASSERT_TRUE(driver->WaitUntil(
            [&] {
                faded = std::min(faded, paint->Color.a);
                return driver->CanClick("GetOutButton");
            },
            8))
            << turn;
        for (int frame = 0; frame < 60; ++frame) {
            driver->Frames(1);
            faded = std::min(faded, paint->Color.a);
        }
        EXPECT_EQ(faded, 1) << "getting in, turned " << turn << ": the car he drives fades from its own camera";
        driver->TapKey(Key::F);
        // He gets out on the left: the camera looks from the right, over the car.
        const Vec3 way = AngleAxis(turn, Axis::Up) * -car->Object().Right();
        for (int frame = 0; frame < RoundToInt(Watched * 60); ++frame) {
            SteerCamera({Position(), Position() + way}, Position(), 0);
            driver->Frames(1);
            if (frame % 3) continue;
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
            if (seen.HiddenShare > MostHiddenThere && faults++ < 12) {
                ADD_FAILURE() << fmt::format("looking across the car turned {:.0f}, {:.2f} s after F: ", turn,
                                             float(frame) / 60)
                              << RoundToInt(seen.HiddenShare * 100) << "% of him is hidden by " << seen.HiddenBy;
            }
        }
        driver->Go(car->Object().Position() - car->Object().Right() * 2.5f + Axis::Up * 0.1f,
                   Heading(car->Object().Forward()));
        driver->Wait(1);
    }
}

// Beside the ambulance parked at the hospital, with the view turned round him across it, the camera passed the box
// round it and faded its paint, but its seats, dashboard and steering wheel, drawn in the trim, which did not fade,
// hid up to a third of him, and at its nose its bumper hid his legs. At its nose and by its cab, turned round him both
// ways, what of the car is drawn whole hides no more of him than a shin while it is faded, and once the camera has left
// it every material of the car is whole again.
TEST_F(StreetMomentsTest, TurnedRoundHimAcrossTheAmbulanceTheCarHidesNoMoreThanAShin) {
    constexpr float MostHiddenThere = 1.5f / 9;  ///< of the points: a shin behind a wheel
    constexpr int Turns = 8;                     ///< once round him, each of 45 degrees at a flick of the mouse
    constexpr float Held = 1.2f;                 ///< seconds that the view is held after each
    TrafficManager::Instance().MaxCountVehicles = 0;
    const Spot bay = CityPlan::Get().Spots(SpotKind::AmbulanceBay).front();
    driver->Go(bay.Position + Axis::Up * 0.1f, 0);
    driver->Wait(1);
    const auto cars = SceneObject::FindAllInScene<DrivableVehicle>();
    const auto nearest = std::ranges::min_element(
        cars, {}, [&](const Ref<DrivableVehicle>& car) { return Distance(car->Object().Position(), bay.Position); });
    ASSERT_TRUE(nearest != cars.end() && Distance((*nearest)->Object().Position(), bay.Position) < 2)
        << "no ambulance in its bay";
    const Ref<DrivableVehicle> car = *nearest;
    const SceneObject& body = car->Object();
    const std::string carPath = body.Path() + "/";
    const MaterialPtr paint = car->GetBodyMaterial();
    std::vector<MaterialPtr> materials;
    for (const Ref<Renderer>& renderer : body.FindAllBelow<Renderer>()) {
        for (const MaterialPtr& material : renderer->Materials)
            if (std::ranges::find(materials, material) == materials.end()) materials.push_back(material);
    }
    const auto alphas = [&] {
        std::vector<float> values;
        for (const MaterialPtr& material : materials) values.push_back(material->Color.a);
        return values;
    };
    const std::vector<float> whole(materials.size(), 1.f);

    struct Stand {
        std::string_view Name;
        Vec3 From;  ///< in the car's axes
    };
    const Stand stands[] = {{"at its nose", {0, 0, 3.3f}}, {"by its cab", {-1.9f, 0, 1.2f}}};
    for (const Stand& stand : stands) {
        for (const float way : {1.f, -1.f}) {
            const Vec3 at = WithY(body.TransformPoint(stand.From), body.Position().y + 0.1f);
            // Facing the car, with the camera behind him: turning round him takes it across the car.
            driver->Go(at, Heading(body.Position() - at));
            driver->Wait(Settle);
            bool faded = false;
            float worst = 0;
            for (int frame = 0; frame < RoundToInt(Turns * Held * 60); ++frame) {
                if (frame % RoundToInt(Held * 60) == 0)
                    driver->MoveMouse({way * 360 / Turns * MousePixelsPerDegree, 0});
                driver->Frames(1);
                if (frame % 3 || paint->Color.a >= 1) continue;
                faded = true;
                const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
                const auto byTheCar = std::ranges::count_if(
                    seen.PointsHidden,
                    [&](const ViewSurvey::Frame::Hider& hider) { return hider.By.starts_with(carPath); });
                const float share = float(byTheCar) / float(seen.PointsHidden.size());
                worst = std::max(worst, share);
                if (share > MostHiddenThere && faults++ < 12) {
                    const auto by = std::ranges::find_if(
                        seen.PointsHidden, [&](const auto& hider) { return hider.By.starts_with(carPath); });
                    ADD_FAILURE() << fmt::format("{}, turned {} for {:.2f} s: ", stand.Name, way > 0 ? "right" : "left",
                                                 float(frame) / 60)
                                  << RoundToInt(share * 100) << "% of him is hidden by " << by->By
                                  << fmt::format(" at [{:.1f}, {:.1f}, {:.1f}]", by->At.x, by->At.y, by->At.z);
                }
            }
            EXPECT_TRUE(faded) << stand.Name << ": turned round him, the camera never passed the car";
            std::cout << stand.Name << " " << way << ": at worst " << worst << " of him hidden by the car\n";
            // Looking at him from the side away from the car, the camera has left it.
            driver->Go(at, Heading(body.Position() - at));
            driver->Wait(Settle);
            EXPECT_EQ(alphas(), whole) << stand.Name << ": the car is not whole again once the camera has left it";
        }
    }
}

// Walking up to Bex across the street, a new player had her job's car put down at the kerb just beside the camera as
// her words began, drawn whole over the lower left of the view and half of him until they ended: her words stop the
// game's time, and with it the camera's looks and the fading of what they find in the way. Walked up to her from the
// kerb where the car stands, through her words and after them, its paint fades where it stands in front of him, and
// it hides no more of him than the frame of its screen and its seats do, which do not fade, as they do until the camera
// comes in after her words.
TEST_F(StreetMomentsTest, WhileBexSpeaksTheCarPutDownForHerJobDoesNotHideHim) {
    constexpr float MostHiddenHere = 2.5f / 9;  ///< of the points: two at his chest, behind the frame and a seat
    constexpr float Approach = 7;               ///< metres to her marker, from the kerb
    TrafficManager::Instance().MaxCountVehicles = 0;
    GameEventManager& quests = *GameEventManager::Instance();
    Qwest& wheels = **std::ranges::find(quests.AllQwests(), std::string("Borrowed wheels"), &Qwest::Name);
    const Vec3 marker = wheels.StartPosition;
    const Vec3 kerb = content::Kerb(-25, -85).Position;
    const Vec3 way = Normalized(WithY(marker - kerb, 0));
    driver->Go(marker - way * Approach + Axis::Up * 0.1f, Heading(way));
    driver->Wait(Settle);
    quests.PlaceQuestOnMap(wheels);
    driver->KeyDown(Key::W);
    const bool speaks = driver->WaitUntil([] { return DialogManager::Instance().IsPlaying(); }, 6);
    driver->KeyUp(Key::W);
    ASSERT_TRUE(speaks) << "her words did not begin";
    const auto judge = [&](std::string_view when) {
        const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
        if (seen.HiddenShare > MostHiddenHere && faults++ < 12)
            ADD_FAILURE() << when << ": " << RoundToInt(seen.HiddenShare * 100) << "% of him is hidden by "
                          << seen.HiddenBy;
    };
    for (int frame = 0; frame < 60; frame += 3, driver->Frames(3)) judge(fmt::format("as she speaks, frame {}", frame));
    for (int tap = 0; tap < 50 && DialogManager::Instance().IsPlaying(); ++tap) {
        driver->TapKey(Key::Space);
        judge(fmt::format("after {} taps of her words", tap + 1));
    }
    ASSERT_FALSE(DialogManager::Instance().IsPlaying());
    for (int frame = 0; frame < 60; frame += 3, driver->Frames(3))
        judge(fmt::format("after her words, frame {}", frame));
}

/// A new player drives onto the pavement and nose first into a shop front, on a job, with the quest arrow over the car.
class ShopFrontTest : public StreetViewTest {
protected:
    ShopFrontTest() {
        TakeTheFirstJob();
        DrivableVehicle& car = GetIntoACar();
        car.GetVehicleStatus()->Immortal = true;
        TrafficManager::Instance().MaxCountVehicles = 0;
        this->car = &car;
    }

    /// Stands the car nose first at the front at `along` it, `gap` metres from it, holds W there, and looks along
    /// it, as its camera does once it has followed the car in.
    void NoseInto(const Stretch& stretch, float along, float gap = 0.3f) {
        const Vec3 outward = Outward(stretch);
        const float half = car->VehicleSpecificPrefab->MaxLength / 2;
        const Vec3 foot = stretch.From + stretch.Direction() * along + outward * (half + gap);
        car->Object().SetPose(foot + Axis::Up * 0.2f, LookRotation(-outward));
        car->MainRigidbody()->SetVelocity({});
        car->MainRigidbody()->SetAngularVelocity({});
        const float pitch =
            CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetFloat("DefaultYRotation");
        driver->KeyDown(Key::W);
        for (int frame = 0; frame < 120; ++frame) {
            SteerCamera({foot, foot - outward}, foot, 0, pitch);
            driver->Frames(1);
        }
        driver->KeyUp(Key::W);
        driver->Wait(0.5f);
    }

    /// The place nearest `along` the front where the car nosed into it has none of the loose things by the kerb
    /// (bins, benches, letter boxes) under it: stood there, it sat on one, tipped nose down.
    float ClearOfLooseThings(const Stretch& stretch, float along) const {
        const Vec3 outward = Outward(stretch);
        const float reach = car->VehicleSpecificPrefab->MaxLength + 1;
        const float half = car->VehicleSpecificPrefab->MaxWidth / 2 + 0.5f;
        const auto isClear = [&](float at) {
            return std::ranges::none_of(CityPlan::Get().Fixtures, [&](const Fixture& fixture) {
                const Vec3 offset = fixture.Where.Position - stretch.From;
                return fixture.IsLoose() && std::abs(Dot(offset, stretch.Direction()) - at) < half &&
                       Dot(offset, outward) < reach;
            });
        };
        for (float shift = 0; shift < stretch.Length() / 2; shift += 0.5f) {
            for (const float at : {along - shift, along + shift})
                if (at > half && at < stretch.Length() - half && isClear(at)) return at;
        }
        return along;
    }

    float CameraDistance() const {
        const Vec3 look =
            car->Object().Position() +
            CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetVector3("TargetOffset");
        return Distance(ViewCamera().Object().Position(), look);
    }

    ViewSurvey::Frame Look() {
        return survey.Measure(ViewCamera(), car->Object(), CarPoints(car->Object()),
                              driver->Find("DirectionArrow").front().Get());
    }

    DrivableVehicle* car = nullptr;
};

// Under something low behind the car, such as the underside of a crown, a sign or a passage, the camera has no room
// and comes in to its look point over the roof. The quest arrow keeps out of that view, and shows over the car, above
// the horizon, where the camera has room.
TEST_F(ShopFrontTest, TheQuestArrowKeepsOutOfTheViewOfACameraPressedIn) {
    constexpr float MostArrow = 0.02f;       ///< of the view
    constexpr float RestingDistance = 6.1f;  ///< metres
    int open = 0;
    const std::vector<Stretch> fronts = ShopFronts(0);
    for (size_t i = 0; i < fronts.size(); i += fronts.size() / 6) {
        const Stretch& stretch = fronts[i];
        NoseInto(stretch, ClearOfLooseThings(stretch, stretch.Length() / 2));
        const std::string where = Where(stretch, car->Object().Position());
        SceneObject& overhang = SceneObject::Create("Overhang", car->Object().TransformPoint({0, 2.3f, -0.3f}));
        overhang.SetRotation(car->Object().Rotation());
        overhang.Add<BoxCollider>(Vec3(6, 0.2f, 8), Vec3(0, 0.1f, -4));
        driver->Wait(1);
        EXPECT_LT(CameraDistance(), 1.5f) << where << ": the overhang should press the camera in";
        float most = 0;
        for (int frame = 0; frame < 60; frame += 6, driver->Frames(6)) most = std::max(most, Look().WatchedShare);
        EXPECT_LT(most, MostArrow) << where;

        overhang.Destroy();
        NoseInto(stretch, stretch.Length() / 2, 11);       // out in the road
        if (CameraDistance() < RestingDistance) continue;  // a lamp is in its way there
        ++open;
        const SceneObject& arrow = *driver->Find("DirectionArrow").front();
        const Vec3 seen = ViewCamera().WorldToViewportPoint(arrow.Position());
        EXPECT_TRUE(seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0.5f && seen.y < 1)
            << where << fmt::format(": at [{:.2f}, {:.2f}, {:.2f}] of the view", seen.x, seen.y, seen.z);
        EXPECT_GT(arrow.Position().y, ViewCamera().Object().Position().y) << where << ": above the horizon";
    }
    EXPECT_GE(open, 3);
}

// Pressed nose first against a shop front with a kerb tree behind it, the car keeps its camera back where it rests,
// and the crown over the camera fades, rather than bringing the camera down onto the roof, where the view was roof and
// shop front.
TEST_F(ShopFrontTest, ACameraBehindACarAtAShopFrontStaysBackUnderAKerbTree) {
    constexpr float LeastDistance = 5;  ///< metres; it rests at 6.2
    struct Placement {
        Stretch Front;
        float Along;
    };
    std::vector<Placement> placements;  // with a kerb tree straight behind the car
    for (const Stretch& stretch : ShopFronts(0)) {
        const Vec3 outward = Outward(stretch);
        for (const Fixture& fixture : CityPlan::Get().Fixtures) {
            const Vec3 tree = fixture.Where.Position - stretch.From;
            const float along = Dot(tree, stretch.Direction()), out = Dot(tree, outward);
            if (fixture.Kind == FixtureKind::Tree && along > 2 && along < stretch.Length() - 2 && out > 0 &&
                out < CityPlan::PavementWidth + 1) {
                placements.push_back({stretch, along});
            }
        }
    }
    // 189 when two trees stood in every four places along a kerb, 89 since they stand two places apart from anything
    // else that stands there: the least is lowered in proportion.
    ASSERT_GT(placements.size(), 47u);
    for (size_t i = 0; i < placements.size(); i += placements.size() / 8) {
        const auto& [front, along] = placements[i];
        NoseInto(front, along);
        const std::string where = Where(front, car->Object().Position());
        EXPECT_GT(CameraDistance(), LeastDistance) << where;
        Expect(Look(), where);
    }
}

/// On foot, on a job, with the quest arrow over him.
class ArrowOnFootTest : public StreetViewTest {
protected:
    ArrowOnFootTest() { TakeTheFirstJob(); }

    /// The most of the view that the arrow fills in a second, with him standing `out` metres from the middle of the
    /// front, facing `turn` degrees from straight out, and the camera held `pitch` degrees further down.
    float ArrowShare(const Stretch& stretch, float out, float turn, float pitch) {
        const Vec3 outward = Outward(stretch);
        driver->Go((stretch.From + stretch.To) / 2.f + outward * out + Axis::Up * 0.05f, Heading(outward) + turn);
        driver->Wait(Settle);
        driver->MoveMouse({0, pitch * MousePixelsPerPitchDegree});
        driver->Wait(Settle);
        const SceneObject* arrow = driver->Find("DirectionArrow").front().Get();
        float most = 0;
        for (int frame = 0; frame < 60; frame += 6, driver->Frames(6))
            most = std::max(most, survey.Measure(ViewCamera(), Hero().Object(), HeroPoints(), arrow).WatchedShare);
        return most;
    }
};

// With his back to a shop front the camera stands close behind his head, and 1.2 m out it comes in under an awning
// where the shop has one. The arrow floats well over his head, out of the way of a camera that comes in, whichever way
// it is held.
TEST_F(ArrowOnFootTest, TheQuestArrowKeepsOutOfTheViewOfACameraPressedInAgainstHim) {
    constexpr float MostArrow = 1 / 6.f;  ///< of the view; level with the camera's eye it filled a half
    struct Place {
        std::string_view Name;
        float Out, Turn;
    };
    constexpr Place Places[] = {{"back to the front", 0.45f, 0},
                                {"under the awnings, facing the shop", 1.2f, 180},
                                {"under the awnings, back to the shop", 1.2f, 0}};
    const std::vector<Stretch> fronts = ShopFronts(0);
    for (size_t i = 0; i < fronts.size(); i += fronts.size() / 3) {
        for (const Place& place : Places) {
            for (const float pitch : {-25.0f, 0.0f, 50.0f}) {
                const float most = ArrowShare(fronts[i], place.Out, place.Turn, pitch);
                EXPECT_LT(most, MostArrow) << fmt::format("{} by [{:.1f}, {:.1f}], the camera {:.0f} degrees down",
                                                          place.Name, fronts[i].From.x, fronts[i].From.z, pitch);
            }
        }
    }
}

/// On foot, on the first job, whose first ring stands on the pavement by the hospital.
class QuestRingTest : public StreetViewTest {
protected:
    QuestRingTest() { TakeTheFirstJob(); }
};

// Stepping sideways past a job's ring, a new player had the camera come into it, since the ring is wider than the
// reach at which he walks in: the emblem hovering in its middle at the height of his head filled half the view as a
// flat block with only his head beside it, and the walls on either side lay over each other into a solid band. From
// each side, with the camera as it rests and held level, it runs through the ring and out of it: the emblem neither
// fills the view nor hides him, and nearly all of the light stays see-through.
TEST_F(QuestRingTest, ACameraThatPassesThroughARingSeesThroughItsLight) {
    constexpr float Ahead = 3.6f;  ///< metres from the ring's middle to the line he runs along: just out of its reach
    constexpr float Across = 5;    ///< metres from the middle of that line to each of its ends
    constexpr float MostSolidLight = 0.03f;  ///< of the view; from outside, 1%, and from within 5-11% before
    constexpr Look Sideways = Looks[3];
    const Ref<SceneObject> marker = GameEventManager::Instance()->MarkedTarget();
    ASSERT_TRUE(marker && marker->FindChild("Ring"));
    const Vec3 centre = marker->Position();
    for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
        for (const std::optional<float> pitch : {std::optional<float>(), std::optional(0.f)}) {
            const Vec3 ahead = DirectionOfHeading(heading), right = Cross(Axis::Up, ahead);
            const Stretch line{centre + ahead * Ahead - right * Across, centre + ahead * Ahead + right * Across};
            driver->Go(line.From, heading);
            driver->Wait(Settle);
            driver->KeyDown(Sideways.Leads);
            for (int frame = 0; frame < 180 && Dot(Position() - line.From, right) < 2 * Across; ++frame) {
                SteerCamera(line, Position(), Sideways.Turn, pitch);
                driver->Frames(1);
                if (frame % 3) continue;
                const std::string where = fmt::format("facing {:.0f}, the camera {}, {:.1f} m from the ring's middle",
                                                      heading, pitch ? "level" : "as it rests",
                                                      Distance(Flat(ViewCamera().Object().Position()), Flat(centre)));
                Expect(survey.Measure(ViewCamera(), Hero().Object(), HeroPoints()), where);
                const float light = LightSurvey::SolidShare(ViewCamera(), *marker, HeroPoints());
                if (light >= MostSolidLight && faults++ < 12)
                    ADD_FAILURE() << where << ": " << RoundToInt(light * 100) << "% of the view is solid light";
            }
            driver->KeyUp(Sideways.Leads);
            ASSERT_EQ(GameEventManager::Instance()->MarkedTarget(), marker) << "he walked into the ring";
        }
    }
}

/// A new player in the level's cabriolet, on a pavement of the shops, with nothing coming.
class BackingOutTest : public StreetViewTest {
protected:
    BackingOutTest() : car(GetIntoACar(VehicleList::ZBird)), object(car.Object()) {
        car.GetVehicleStatus()->Immortal = true;
        TrafficManager::Instance().MaxCountVehicles = 0;
    }

    /// Puts the car there, at rest, with its camera behind it.
    void StandAt(Vec3 foot, Vec3 ahead) {
        object.SetPose(foot + Axis::Up * 0.2f, LookRotation(ahead));
        car.MainRigidbody()->SetVelocity({});
        car.MainRigidbody()->SetAngularVelocity({});
        CameraManager::Instance()->GetCurrentCameraMode()->Reset();
    }

    /// Degrees from the car's heading to the way the camera looks.
    float CameraTurn() const { return DeltaAngle(Heading(object.Forward()), Heading(ViewCamera().Object().Forward())); }

    /// Holds the keys for so many seconds, calling `each` after every frame.
    void Hold(std::initializer_list<Key> keys, float seconds, const std::function<void(int frame)>& each) {
        for (const Key key : keys) driver->KeyDown(key);
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            driver->Frames(1);
            each(frame);
        }
        for (const Key key : keys) driver->KeyUp(key);
    }

    DrivableVehicle& car;
    SceneObject& object;
};

// Nose first against a shop front, a lamp post or a kerb tree, a new player frees the car with S, with or without a
// steer key, in about a second, and drives on. The camera swung round to the car's side or its front during the
// reverse and stayed there while the car crept along, so that the next W drove towards the camera or across it. A short
// reverse now leaves it behind the car, turned only as far as the car has turned under it.
TEST_F(BackingOutTest, BackedOutOfANoseInAndDrivenOnTheCameraStaysBehindTheCar) {
    struct Place {
        std::string Name;
        Vec3 Foot, Ahead;
    };
    std::vector<Place> places;
    const std::vector<Stretch> fronts = ShopFronts(0);
    const float half = car.VehicleSpecificPrefab->MaxLength / 2;
    const Stretch& shop = fronts[fronts.size() / 3];
    places.push_back({"a shop front", (shop.From + shop.To) / 2.f + Outward(shop) * (half + 1), -Outward(shop)});
    for (const FixtureKind kind : {FixtureKind::Lamp, FixtureKind::Tree}) {
        const auto found = [&]() -> std::optional<Place> {
            for (const Stretch& stretch : fronts) {
                const Vec3 out = Outward(stretch);
                for (const Fixture& fixture : CityPlan::Get().Fixtures) {
                    const Vec3 from = fixture.Where.Position - stretch.From;
                    const float along = Dot(from, stretch.Direction()), away = Dot(from, out);
                    if (fixture.Kind == kind && along > 6 && along < stretch.Length() - 6 && away > 1 &&
                        away < CityPlan::PavementWidth + 1)
                        return Place{kind == FixtureKind::Lamp ? "a lamp post" : "a kerb tree",
                                     WithY(fixture.Where.Position, stretch.From.y) + out * (half + 1.5f), -out};
                }
            }
            return {};
        }();
        ASSERT_TRUE(found) << "no lamp post or kerb tree before a shop front";
        places.push_back(*found);
    }

    struct Backing {
        float Seconds;
        Key Steer;
        float MostTurn;  ///< degrees from the car's heading: past 90 the camera sees the car's side
    };
    // A reverse of a second or less stays under the speed at which the camera turns to look along it; one of 1.2 s
    // goes a little over it, and the camera starts to turn before it comes back behind the car. With a steer key
    // the car turns under the camera, which keeps its heading until the car is under way forwards again.
    constexpr Backing Backings[] = {
        {0.6f, Key::None, 45}, {0.6f, Key::A, 45}, {0.9f, Key::None, 45}, {0.9f, Key::D, 45}, {1.2f, Key::None, 75}};
    for (const Place& place : places) {
        for (const auto& [seconds, steer, most] : Backings) {
            StandAt(place.Foot, place.Ahead);
            Hold({Key::W}, 2, [](int) {});  // into it, as far as it goes
            driver->Wait(1.5f);
            float turned = 0;
            const auto track = [&](int) { turned = std::max(turned, std::abs(CameraTurn())); };
            if (steer == Key::None) {
                Hold({Key::S}, seconds, track);
            } else {
                Hold({Key::S, steer}, seconds, track);
            }
            Hold({Key::W}, 2, track);
            EXPECT_LT(turned, most) << fmt::format("{}, backed off with S{} for {:.1f} s, then W for 2 s", place.Name,
                                                   steer == Key::None ? "" : fmt::format(" and {}", Keys::Name(steer)),
                                                   seconds);
        }
    }
}

// Reversing along a shop front under its awning, the camera swung round to look along the reverse by the side of the
// shop front, where it had no room: pressed against the front over the cockpit and looking away from the car, it showed
// the road with none of the car, or the shop's window over his shoulder. It swings round by the road's side instead,
// and the car stays in the picture throughout, and as it drives off again.
TEST_F(BackingOutTest, ReversingAlongAShopFrontUnderAnAwningTheCarStaysInView) {
    constexpr float LeastInView =
        0.4f;  ///< of the car's points; under the awning, behind it, 5 of 9 are in the picture
    const float halfWidth = car.VehicleSpecificPrefab->MaxWidth / 2;
    int tried = 0;
    const std::vector<Stretch> fronts = ShopFronts(0);
    for (size_t i = 0; i < fronts.size() && tried < 2; i += 3) {
        const Stretch& stretch = fronts[i];
        if (stretch.Length() < 20) continue;
        // Facing the start of the front, close beside it, with room to back along it.
        StandAt(stretch.From + stretch.Direction() * 4.f + Outward(stretch) * (halfWidth + 0.35f),
                -stretch.Direction());
        driver->Wait(2);  // for the awnings' shapes round the camera
        int covered = 0;
        for (float along = 4; along < 14; ++along) {
            covered +=
                Physics::Raycast(stretch.From + stretch.Direction() * along + Outward(stretch) * 0.5f + Axis::Up * 2.f,
                                 Axis::Up, 3, MaskOf({Layer::CameraOnly}))
                    .has_value();
        }
        if (covered < 6) continue;  // under awnings most of the way
        ++tried;
        const auto look = [&](int frame) {
            if (frame % int(MeasuredEvery)) return;
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), object, CarPoints(object));
            const std::string where = Where(stretch, object.Position());
            Expect(seen, where);
            if (seen.InViewShare < LeastInView && faults++ < 12) {
                ADD_FAILURE() << where << ": " << RoundToInt(seen.InViewShare * 100)
                              << "% of the car is in the picture, the camera turned " << RoundToInt(CameraTurn())
                              << " degrees from its heading";
            }
        };
        Hold({Key::S}, 2, look);
        Hold({Key::W, Key::A}, 1.5f, look);
    }
    EXPECT_EQ(tried, 2) << "too few shop fronts with awnings along them";
}

// Nose against a kerb, a new player backs off with S, with or without a steer key, and drives on with W. Backing for a
// second or more swung the camera round to the car's side or its front, once into the cockpit, and driven on the view
// came back only slowly. A short reverse now keeps the camera behind the car, looking the way it drives on; a long one
// turns to look along the reverse, never from inside the car or a wall, and comes back behind as the car drives on.
TEST_F(BackingOutTest, BackedOffAKerbTheCameraLooksAheadAndOnlyALongReverseIsLookedAlong) {
    const BoxCollider& hull = *car.GetVehicleSource()->SourceCollider();
    const CameraCollision& collision = *CameraCollision::Instance();
    std::string fault;
    const auto judge = [&](const std::string& what, float most) {
        return [&, what, most](int frame) {
            const Vec3 eye = ViewCamera().Object().Position();
            const Vec3 inHull = glm::abs(hull.Object().InverseTransformPoint(eye) - hull.Center()) - hull.Size() / 2.f;
            const auto solid = Physics::OverlapSphere(eye, 0.05f, Layer::Tangible, Triggers::Ignore);
            const bool inWall = std::ranges::any_of(solid, [&](const Ref<Collider>& collider) {
                return collision.GetCollisionClass(*collider) == ViewCollision::CollisionClass::Collision;
            });
            const float turn = std::abs(CameraTurn());
            if (!fault.empty()) return;
            if (std::max({inHull.x, inHull.y, inHull.z}) < 0) {
                fault = "inside the car";
            } else if (inWall) {
                fault = "inside " + solid.front()->Object().Name;
            } else if (turn > most) {
                fault = fmt::format("turned {:.0f} degrees from the car's heading", turn);
            }
            if (!fault.empty()) fault += fmt::format(", {} at {:.2f} s", what, frame / 60.f);
        };
    };

    struct Backing {
        float Seconds;
        Key Steer;
    };
    constexpr Backing Backings[] = {{1, Key::None}, {1, Key::A}, {2, Key::None}, {2, Key::D}};
    constexpr float MostTurn = 30;  ///< degrees from the car's heading: a steered car turns a little under the camera
    const std::vector<Stretch> fronts = ShopFronts(0);
    const float half = car.VehicleSpecificPrefab->MaxLength / 2;
    for (const size_t at : {fronts.size() / 3, fronts.size() / 2}) {
        const Stretch& shop = fronts[at];
        const Vec3 kerb = (shop.From + shop.To) / 2.f + Outward(shop) * CityPlan::PavementWidth;
        for (const auto& [seconds, steer] : Backings) {
            StandAt(kerb + Outward(shop) * (half + 1), -Outward(shop));
            Hold({Key::W}, 1.5f, [](int) {});  // onto the kerb, as far as it goes
            driver->Wait(1);
            fault.clear();
            const std::string backed =
                fmt::format("from [{:.0f}, {:.0f}] backed with S{} for {:.0f} s", kerb.x, kerb.z,
                            steer == Key::None ? "" : fmt::format(" and {}", Keys::Name(steer)), seconds);
            if (steer == Key::None) {
                Hold({Key::S}, seconds, judge(backed, MostTurn));
            } else {
                Hold({Key::S, steer}, seconds, judge(backed, MostTurn));
            }
            Hold({Key::W}, 2, judge(backed + ", then W", MostTurn));
            EXPECT_EQ(fault, "");
        }
    }

    // A long reverse, down the lane along a block, is looked along, and then the car is driven on.
    const std::vector<Stretch> lanes = ShopFronts(LaneLine);
    const Stretch& street = *std::ranges::max_element(lanes, {}, [](const Stretch& lane) { return lane.Length(); });
    StandAt(street.From + street.Direction() * (half + 2), -street.Direction());
    driver->Wait(1);
    fault.clear();
    Hold({Key::S}, 4, judge("backed down the street for 4 s", 180));
    EXPECT_GT(std::abs(CameraTurn()), 90) << "a long reverse is looked along";
    car.MainRigidbody()->SetVelocity({});  // stopped there, and backed on
    driver->Wait(0.5f);
    float least = 180;
    Hold({Key::S}, 1.5f, [&](int) { least = std::min(least, std::abs(CameraTurn())); });
    EXPECT_GT(least, 90) << "backed on after a stop, the camera keeps looking along the reverse";
    Hold({Key::W}, 3, judge("then W", 180));  // braked to a stop, and away again
    Hold({Key::W}, 0.5f, judge("then W for 3 s", MostTurn));
    EXPECT_EQ(fault, "");
}

// Backed up a house's path towards its door, the car's camera, behind it, came in under the eaves of the house or the
// roof of its porch, which then filled half the view. One after another along a street of houses.
TEST_F(StreetViewDrivingTest, BackingUpToAHouseTheRoofsKeepOutOfTheView) {
    constexpr float Out = 7;      ///< metres from the door to the car's middle, its nose to the street
    constexpr float Backing = 5;  ///< seconds of S: past the moment the camera turns to look along the reverse
    constexpr int HousesTried = 4;
    DrivableVehicle& car = GetIntoACar();
    car.GetVehicleStatus()->Immortal = true;
    TrafficManager::Instance().MaxCountVehicles = 0;
    int tried = 0;
    for (const Building& building : CityPlan::Get().Buildings) {
        if (building.Kind != BuildingKind::House || tried++ == HousesTried) continue;
        const Building::Tier& base = building.Tiers.front();
        const Compass front = building.Fronts.front();
        const Vec2 door = base.Outline.Middle(front);
        car.Object().SetPose(Raised(door + Towards(front) * Out, base.Bottom + 0.3f), Euler(0, HeadingOf(front), 0));
        car.MainRigidbody()->SetVelocity({});
        driver->Wait(Settle);
        driver->KeyDown(Key::S);
        for (int frame = 0; frame < RoundToInt(Backing * 60); ++frame) {
            driver->Frames(1);
            if (frame % (2 * int(MeasuredEvery)) || frame < 30) continue;  // a survey here takes long
            Expect(survey.Measure(ViewCamera(), car.Object(), CarPoints(car.Object())),
                   fmt::format("backing up to the house at [{:.1f}, {:.1f}] after {:.1f} s", door.x, door.y,
                               float(frame) / 60));
        }
        driver->KeyUp(Key::S);
    }
    EXPECT_GT(tried, HousesTried);
}

/// A van, an ambulance or a tank, whose body reaches above the height of a head; and a car beside them.
class TallVehicleTest : public StreetViewTest {
protected:
    static constexpr float LeastInView = 0.2f;  ///< of the points on the vehicle

    /// The camera is outside the vehicle, which keeps to its share of the picture, and in it.
    void Judge(const DrivableVehicle& vehicle, VehicleList model, const std::string& where) {
        const SceneObject& object = vehicle.Object();
        const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), object, CarPoints(object));
        Expect(seen, where);
        // Measured as a target, it would be left out of what the camera sees.
        const float filled = survey.Measure(ViewCamera(), *nothing, CarPoints(object), &object).WatchedShare;
        const Vec3 eye = object.InverseTransformPoint(ViewCamera().Object().Position());
        const std::string camera =
            fmt::format(", the camera {:.1f} m over its foot, {:.1f} m behind its middle", eye.y, -eye.z);
        // A tank by the bounds of what is drawn of it.
        const auto car = std::ranges::find(CarModels(), model, &CarModel::Name);
        Bounds body =
            car == CarModels().end()
                ? Bounds()
                : Bounds{{-car->Shape.Width / 2, 0, car->Shape.Tail()},
                         {car->Shape.Width / 2, std::max(car->Shape.Roof, car->Shape.CargoRoof), car->Shape.Nose()}};
        if (car == CarModels().end()) {
            for (const Ref<MeshRenderer>& part : object.FindAllBelow<MeshRenderer>()) {
                if (!part->Mesh || !part->IsActive()) continue;
                const Bounds local = part->Mesh->LocalBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vec3 at(corner & 1 ? local.Max.x : local.Min.x, corner & 2 ? local.Max.y : local.Min.y,
                                  corner & 4 ? local.Max.z : local.Min.z);
                    body.Include(object.InverseTransformPoint(part->Object().TransformPoint(at)));
                }
            }
        }
        const bool isInside = body.Contains(eye);
        if (isInside && faults++ < 12) ADD_FAILURE() << where << ": inside the vehicle" << camera;
        if (filled > MostCovered && faults++ < 12)
            ADD_FAILURE() << where << ": the vehicle fills " << RoundToInt(filled * 100) << "% of the view" << camera;
        // The points are a car's: over a tank's tail the camera looks over its hull.
        if (car != CarModels().end() && seen.InViewShare < LeastInView && faults++ < 12)
            ADD_FAILURE() << where << ": " << RoundToInt(seen.InViewShare * 100) << "% of the vehicle is in the picture"
                          << camera;
    }

    /// Holds S for so many seconds, judging the view every few frames once it is under way.
    void BackUp(const DrivableVehicle& vehicle, VehicleList model, float seconds, const std::string& where) {
        driver->KeyDown(Key::S);
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            driver->Frames(1);
            if (frame >= 30 && frame % int(MeasuredEvery) == 0)
                Judge(vehicle, model, fmt::format("{}, backed for {:.1f} s", where, frame / 60.f));
        }
        driver->KeyUp(Key::S);
    }

    SceneObject* nothing = &SceneObject::Create("Nothing");  ///< in place of a target, which the view leaves out
};

// Backed against a shop front, under its awning, the camera of a van or an ambulance, pressed in, slid down from over
// its roof to the height of a head, which is that of a van's roof and lies inside an ambulance's box: it stood on the
// roof, which filled 44-51% of the view, or in the box; so too backing the ambulance out of its bay at the hospital.
// A tank's camera stood inside the tank. A car's camera is the control: its look point is at the height of a head.
TEST_F(TallVehicleTest, BackedAgainstAWallItsCameraStaysOverTheRoof) {
    TrafficManager::Instance().MaxCountVehicles = 0;
    const std::vector<Spot> bays = CityPlan::Get().Spots(SpotKind::AmbulanceBay);
    EXPECT_FALSE(bays.empty());
    for (const Spot& bay : bays) {
        // Walked up to it from the nearest free ground beside it, as a player does.
        driver->Go(bay.Position + Axis::Up * 0.1f, 0);
        driver->Go("CarAmbulance");
        driver->Wait(1);
        PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        ASSERT_TRUE(driver->CanClick("GetInButton"));
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 8));
        DrivableVehicle& ambulance = *interactions.LastDrivableVehicle;
        const std::string where =
            fmt::format("in the ambulance's bay at [{:.1f}, {:.1f}]", bay.Position.x, bay.Position.z);
        driver->Wait(Settle);
        for (int frame = 0; frame < 60; frame += int(MeasuredEvery)) {
            driver->Frames(int(MeasuredEvery));
            Judge(ambulance, VehicleList::Ambulance, where);
        }
        BackUp(ambulance, VehicleList::Ambulance, 3, where);
        interactions.InstantExitVehicle(false);
        driver->Wait(1);
    }

    const std::vector<Stretch> fronts = ShopFronts(0);
    const Stretch& shop = fronts[fronts.size() / 3];
    driver->Go(ShopFronts(PavementLine + 3).front().From, 0);
    driver->Wait(1);
    for (const VehicleList model :
         {VehicleList::Van, VehicleList::Ambulance, VehicleList::HoneyBadger, VehicleList::Pregunta}) {
        DrivableVehicle& vehicle =
            *PoolManager::Instance().GetFromPool(VehicleTemplate(model), Position() + Vec3(3, 0, 0));
        PlayerInteractionsManager::Instance()->InstantEnterVehicle(vehicle, false);
        vehicle.GetVehicleStatus()->Immortal = true;
        const float half = vehicle.VehicleSpecificPrefab->MaxLength / 2;
        vehicle.Object().SetPose((shop.From + shop.To) / 2.f + Outward(shop) * (half + 2.5f) + Axis::Up * 0.2f,
                                 LookRotation(Outward(shop)));
        vehicle.MainRigidbody()->SetVelocity({});
        CameraManager::Instance()->GetCurrentCameraMode()->Reset();
        driver->Wait(Settle);
        BackUp(vehicle, model, 3,
               fmt::format("{} with its tail to the shop front at [{:.1f}, {:.1f}]", EnumName(model), shop.From.x,
                           shop.From.z));
        PlayerInteractionsManager::Instance()->InstantExitVehicle(false)->DestroyVehicle();
        driver->Wait(1);
    }
}

/// He stands still with something close behind him, between him and the camera, but off the line from the look point
/// over his shoulder back to the camera, along which the camera looks for what to fade.
class InTheWayOnFootTest : public StreetViewTest {
protected:
    static constexpr float Heading = 90;
    static constexpr float Faded = 0.9f;  ///< of the alpha: less is faded

    /// Puts him `ahead` metres in front of `behind` and `aside` to its right, facing the way, with the camera settled.
    void StandInFrontOf(Vec3 behind, float ahead, float aside) {
        driver->Go(
            behind + DirectionOfHeading(Heading) * ahead + DirectionOfHeading(Heading + 90) * aside + Axis::Up * 0.1f,
            Heading);
        driver->Wait(Settle);
    }

    /// Stands him beside the trunk at `foot` on each of its four sides and turns the camera all the way round him, at
    /// each of `pitches` degrees down, held (none: as it rests); the camera keeps `nearest` metres from his head, he is
    /// in the picture, and nothing hides him or fills the view.
    void TurnTheCameraRoundHimBeside(Vec3 foot, std::initializer_list<std::optional<float>> pitches, float nearest) {
        constexpr float FromTheTrunk = 0.7f;  ///< metres from its middle to his
        constexpr float DegreesAFrame = 1;
        constexpr int Steady = 30;           ///< frames, turning, for a held pitch to be taken up
        constexpr float LeastInView = 0.6f;  ///< of the points on him
        // Nor is he knocked down by a car going by at the kerb.
        TrafficManager& traffic = TrafficManager::Instance();
        traffic.MaxCountVehicles = 0;
        for (const auto& vehicle : std::vector(traffic.SpawnedVehicles()))
            PoolManager::Instance().ReturnToPool(vehicle);
        for (const std::optional<float> pitch : pitches) {
            for (const float side : {0.0f, 90.0f, 180.0f, 270.0f}) {
                const Vec3 at = foot + DirectionOfHeading(side) * FromTheTrunk + Axis::Up * 0.1f;
                driver->Go(at, 0);
                driver->Wait(Settle);
                float closest = Infinity, leastSeen = 1;
                for (int frame = 0; frame < Steady + RoundToInt(360 / DegreesAFrame); ++frame) {
                    const float down = pitch ? *pitch - std::asin(-ViewCamera().Object().Forward().y) * RadToDeg : 0;
                    driver->MoveMouse(
                        {DegreesAFrame * MousePixelsPerDegree, Clamp(down * MousePixelsPerPitchDegree, -200.f, 200.f)});
                    driver->Frames(1);
                    if (frame < Steady || frame % int(MeasuredEvery)) continue;
                    const Vec3 head = Position() + Axis::Up * 1.6f;
                    closest = std::min(closest, Distance(ViewCamera().Object().Position(), head));
                    const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
                    leastSeen = std::min(leastSeen, seen.InViewShare);
                    Expect(seen, fmt::format("{:.0f} degrees round the tree at [{:.1f}, {:.1f}], looking {:.0f}", side,
                                             foot.x, foot.z, game::Heading(ViewCamera().Object().Forward())));
                }
                const std::string where =
                    fmt::format("{:.0f} degrees round the tree at [{:.1f}, {:.1f}], {}", side, foot.x, foot.z,
                                pitch ? fmt::format("{:.0f} degrees down", *pitch) : "as it rests");
                EXPECT_GT(closest, nearest) << where;
                EXPECT_GT(leastSeen, LeastInView) << where;
            }
        }
    }

    /// The lowest alpha that `material` shows over `seconds`.
    float LeastAlpha(const Material& material, float seconds) {
        float least = material.Color.a;
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            driver->Frames(1);
            least = std::min(least, material.Color.a);
        }
        return least;
    }
};

// Across the road from the hospital, a lamp post by the kerb just behind him and to his left hid his side and middle
// unfaded: it stood between the camera and him, but further from the line back from his right shoulder than the shape
// that fades it reaches.
TEST_F(InTheWayOnFootTest, ALampPostBehindHisOtherSideFades) {
    const Vec3 near = Raised(Vec2(9, -126.4f), CityPlan::PavementLevel + 1);
    Ref<SceneObject> post;
    for (const Ref<Collider>& found : Physics::OverlapSphere(near, 1, MaskOf({Layer::SimpleStaticObject}))) {
        const SceneObject& object = found->Object();
        if (object.Find<TransparentCollision>() && object.Find<BoxCollider>()->Size().y > 6)
            post = object.FindBelow<MeshRenderer>()->Object();
    }
    ASSERT_TRUE(post);
    const Vec3 foot = Flat(post->Position()) + Axis::Up * near.y - Axis::Up;
    StandInFrontOf(foot, 1.2f, 0.45f);
    const Material& paint = *post->Find<MeshRenderer>()->SharedMaterial();
    EXPECT_LT(LeastAlpha(paint, 0.5f), Faded) << "the post at " << foot.x << ", " << foot.z;
    const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
    EXPECT_EQ(seen.HiddenShare, 0) << seen.HiddenBy;
}

// A passer-by who stood between the camera and him hid him almost wholly: the camera passed through people unfaded.
TEST_F(InTheWayOnFootTest, APasserByBetweenHimAndTheCameraFades) {
    const Vec3 spot = Raised(Vec2(12.15f, -150), CityPlan::PavementLevel);
    StandInFrontOf(spot, 1.4f, 0);
    const Ref<HumanoidNPC> person = PoolManager::Instance().GetFromPool(content::PersonTemplate(content::Role::Citizen),
                                                                        spot, Euler(0, Heading, 0));
    ASSERT_TRUE(person);
    const Material& skin = *person->Object().FindBelow<SkinnedRenderer>()->SharedMaterial();
    EXPECT_LT(LeastAlpha(skin, 0.5f), Faded);
    EXPECT_GT(Distance(ViewCamera().Object().Position(), Position()), 2.5f) << "he does not push the camera in";
    PoolManager::Instance().ReturnToPool(person->Object());
}

// Stopped on a lawn with a garden tree behind it, the car's camera came in under the crown, which kept it out, as far
// as the driver's head: the bonnet and the engine's smoke filled the view and he was hidden but for his hair. So it did
// under a pine's boughs, and, looked down at, under a palm's fronds on the pavement of the front. By the broadleaf and
// the pine of each garden that has no house, and by palms along the front, with the tree behind the car.
TEST_F(StreetViewDrivingTest, StoppedWithATreeBehindItTheCameraStaysBackBehindTheCar) {
    constexpr float FromTheTrunk = 3.5f;  ///< metres to the car's middle: the camera behind it is under the crown
    constexpr float Back = 0.8f;          ///< of the configured distance, at least, from the look point to the camera
    constexpr float LookingDown = 40;     ///< degrees: the camera comes up into the fronds
    constexpr int GardensTried = 6, PalmsTried = 6;
    DrivableVehicle& car = GetIntoACar();
    car.GetVehicleStatus()->Immortal = true;
    TrafficManager::Instance().MaxCountVehicles = 0;
    const Config& view = *CameraManager::Instance()->GetCurrentCameraMode()->Configuration();
    const float distance = view.GetFloat("Distance");
    const auto stopInFrontOf = [&](Vec3 tree, Vec3 away, std::optional<float> pitch = {}) {
        car.Object().SetPose(tree + Axis::Up * 0.4f + away * FromTheTrunk, LookRotation(away));
        car.MainRigidbody()->SetVelocity(away * 2.f);                // rolling to a stop
        CameraManager::Instance()->GetCurrentCameraMode()->Reset();  // behind it
        for (int frame = 0; frame < 3 * 60; ++frame) {
            const float down = pitch ? *pitch - std::asin(-ViewCamera().Object().Forward().y) * RadToDeg : 0;
            if (pitch) driver->MoveMouse({0, Clamp(down * MousePixelsPerPitchDegree, -200.f, 200.f)});
            driver->Frames(1);
        }
        const std::string where = fmt::format("stopped in front of the tree at [{:.1f}, {:.1f}]", tree.x, tree.z);
        const Vec3 look = car.Object().TransformPoint(view.GetVector3("TargetOffset"));
        EXPECT_GT(Distance(ViewCamera().Object().Position(), look), Back * distance) << where;
        Expect(survey.Measure(ViewCamera(), car.Object(), CarPoints(car.Object())), where);
    };
    int gardens = 0, palms = 0;
    for (const OpenSpace& garden : CityPlan::Get().OpenSpaces) {
        const Plot& lawn = garden.Outline;
        if (garden.Kind != OpenSpaceKind::Garden || std::ranges::any_of(CityPlan::Get().Buildings, [&](const auto& b) {
                return b.Tiers.front().Outline.Overlaps(lawn);
            }))
            continue;
        if (gardens++ == GardensTried) break;
        for (const Vec2 tree : {lawn.At(0.3f, 0.35f), lawn.At(0.75f, 0.7f)})  // the broadleaf, the pine
            stopInFrontOf(Raised(tree, 0), Normalized(Raised(lawn.Centre() - tree, 0)));
    }
    for (const Fixture& palm : CityPlan::Get().Fixtures) {
        if (palm.Kind != FixtureKind::Palm || palm.Where.District != District::Seafront) continue;
        if (palms++ == PalmsTried) break;
        // Along the middle of the pavement, the kerb on its left.
        const Vec3 street = DirectionOfHeading(palm.Where.Heading);
        stopInFrontOf(palm.Where.Position - street * 1.2f, Cross(street, Axis::Up), LookingDown);
    }
    EXPECT_GT(gardens, GardensTried);
    EXPECT_GT(palms, PalmsTried);
}

// On the pavement across the road from the Grill, a new player stood by a kerb tree and turned the camera round him:
// it came in to his head, his hair filled the lower third of the view and the trunk stood unfaded beside it. Turned all
// the way round him on each side of the tree, with nothing but the tree and the pavement near, the camera keeps back
// from his head, and neither the trunk nor the crown hides him or fills the view.
TEST_F(InTheWayOnFootTest, TurnedRoundHimBesideAKerbTreeTheCameraKeepsBack) {
    constexpr float Nearest = 1.5f;      ///< metres from the camera to his head; the shop front behind him allows 2.3
    const Vec2 across(126.4f, -176.9f);  // where the kerb tree across the road from the Grill stood
    const auto tree = std::ranges::min_element(CityPlan::Get().Fixtures, {}, [&](const Fixture& fixture) {
        return fixture.Kind == FixtureKind::Tree ? Distance(OnPlan(fixture.Where.Position), across) : Infinity;
    });
    ASSERT_LT(Distance(OnPlan(tree->Where.Position), across), 8.f) << "a place or so along the same kerb";
    TurnTheCameraRoundHimBeside(tree->Where.Position, {std::nullopt}, Nearest);
}

// In the park, by the first pine beside the path from the south gate, and turned to face the fountain, the camera
// came in to his head and he was not in the picture at all: the pine's boughs kept the camera out, and the look point
// over his shoulder stood among them. Under a palm on the front, whose fronds a camera that looks down at him comes
// into, it came in a metre. Turned all the way round him on each side of either tree, looking up, as it rests and
// steeply down.
TEST_F(InTheWayOnFootTest, TurnedRoundHimBesideAPineOrAPalmTheCameraKeepsBack) {
    constexpr float Back = 0.85f;  ///< of the configured distance, at least, from the camera to his head
    const float distance = CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetFloat("Distance");
    const Vec3 pine = Raised(Vec2(-176.3f, 33.5f), CityPlan::PavementLevel);  // the first beside the path
    const Vec2 front(-208.3f, 247);                                           // a palm on the front
    const auto palm = std::ranges::min_element(CityPlan::Get().Fixtures, {}, [&](const Fixture& fixture) {
        return fixture.Kind == FixtureKind::Palm ? Distance(OnPlan(fixture.Where.Position), front) : Infinity;
    });
    ASSERT_LT(Distance(OnPlan(palm->Where.Position), front), 4.f) << "where it stood before the kerbs were spaced out";
    for (const Vec3 foot : {pine, palm->Where.Position}) {
        const bool isATrunk = std::ranges::any_of(
            Physics::OverlapSphere(foot + Axis::Up, 0.5f, MaskOf({Layer::SimpleStaticObject})),
            [](const Ref<Collider>& found) { return found->Object().Find<TransparentCollision>() != nullptr; });
        ASSERT_TRUE(isATrunk) << "no trunk at " << foot.x << ", " << foot.z;
        TurnTheCameraRoundHimBeside(foot, {-10.f, std::nullopt, 65.f}, Back * distance);
    }
}

/// Of the points, the share that a figure's bones, fleshed out, stand in front of as the eye sees them; the survey of
/// the view counts only meshes, and a man is a skin.
float ShareHiddenByFigure(const SceneObject& figure, Vec3 eye, const std::vector<Vec3>& points) {
    constexpr float Flesh = 0.1f;  ///< metres round a bone
    std::vector<std::pair<Vec3, Vec3>> bones;
    for (const Ref<SkinnedRenderer>& skin : figure.FindAllBelow<SkinnedRenderer>()) {
        for (const Ref<SceneObject>& bone : skin->Bones) {
            const Ref<SceneObject> parent = bone->Parent();
            const bool isJoined = std::ranges::find(skin->Bones, parent) != skin->Bones.end();
            bones.emplace_back(bone->Position(), isJoined ? parent->Position() : bone->Position());
        }
    }
    const auto isBehindABone = [&](Vec3 point) {
        for (float along = 0; along < 0.95f; along += 0.01f) {
            const Vec3 on = Lerp(eye, point, along);
            for (const auto& [from, to] : bones) {
                const float share = from == to ? 0 : Clamp01(Dot(on - from, to - from) / LengthSquared(to - from));
                if (Distance(on, Lerp(from, to, share)) < Flesh) return true;
            }
        }
        return false;
    };
    return float(std::ranges::count_if(points, isBehindABone)) / float(points.size());
}

/// An officer who fights him, standing close behind him with the camera turned to look past him at the hero.
class FightInTheWayTest : public InTheWayOnFootTest {
protected:
    static constexpr float Turn = 150;     ///< degrees, of the camera from the way he faced at first
    static constexpr float Hiding = 0.2f;  ///< of his points, that the officer must not hide drawn whole
    static constexpr float Whole = 0.9f;   ///< of the alpha: more is drawn as good as whole

    FightInTheWayTest() {
        spot = Raised(Vec2(12.15f, -150), CityPlan::PavementLevel);
        StandInFrontOf(spot, 0, 0);
        officer =
            PoolManager::Instance().GetFromPool(content::PersonTemplate(content::Role::Policeman),
                                                spot + DirectionOfHeading(Heading) * 1.2f, Euler(0, Heading + 180, 0));
        status = officer->StatusNpc.As<HumanoidStatusNPC>();
    }
    ~FightInTheWayTest() override { PoolManager::Instance().ReturnToPool(officer->Object()); }

    /// Keeps the camera turned, as a player holds it with the mouse.
    void HoldTheCamera() {
        const float delta = DeltaAngle(engine::Heading(ViewCamera().Object().Forward()), Heading + Turn);
        if (std::abs(delta) > 0.5f) driver->MoveMouse({Clamp(delta * MousePixelsPerDegree, -200.f, 200.f), 0});
    }

    /// Whether in this frame the officer, standing or fallen, hides him drawn whole.
    bool HidesHimWhole() const {
        const Ref<SceneObject> body = status->CurrentRagdoll() ? status->CurrentRagdoll() : officer->Object();
        const Material& skin = *body->FindBelow<SkinnedRenderer>()->SharedMaterial();
        return skin.Color.a > Whole &&
               ShareHiddenByFigure(*body, ViewCamera().Object().Position(), HeroPoints()) > Hiding;
    }

    Vec3 spot{0};
    Ref<HumanoidNPC> officer;
    Ref<HumanoidStatusNPC> status;
};

// Beside him and a little behind, in a fist fight, a policeman hid his chest and legs drawn whole: the camera, pressed
// in by the shop front and looking down, sees those past the officer, below the lines from his head and shoulders.
TEST_F(FightInTheWayTest, AnOfficerWhoFightsHimBetweenHimAndTheCameraFades) {
    FactionsManager::Instance().CommitedACrime();  // the police want him, as a blow at the officer would leave them
    officer->TurnOn(Hero());
    int hiddenFrames = 0, hits = 0;
    for (int frame = 0; frame < 60 * 8; ++frame) {
        if (Hero().Health.Current < Hero().Health.Max / 2) Hero().Health.Setup();
        HoldTheCamera();
        if (frame % 50 == 0) driver->KeyDown(Key::MouseLeft);
        if (frame % 50 == 25) driver->KeyUp(Key::MouseLeft);
        const float health = Hero().Health.Current;
        driver->Frames(1);
        hits += Hero().Health.Current < health;
        if (frame > 90 && frame % 3 == 0 && HidesHimWhole()) ++hiddenFrames;
    }
    driver->KeyUp(Key::MouseLeft);
    EXPECT_GT(hits, 0) << "the officer fought him";
    EXPECT_EQ(hiddenFrames, 0) << "frames of 130";
}

// Knocked down between the camera and him, a policeman who got up stood drawn whole until he was on his feet again: the
// camera passed through a fallen man without fading him.
TEST_F(FightInTheWayTest, AnOfficerKnockedDownBetweenHimAndTheCameraGetsUpFaded) {
    driver->Go(spot + DirectionOfHeading(Heading) * 1.2f + Axis::Up * 0.1f, Heading);
    officer->Object().SetPose(spot, Euler(0, Heading, 0));
    driver->Wait(Settle);
    ASSERT_TRUE(status->ReplaceOnRagdoll(true, DamageType::MeleeHit));
    int hiddenFrames = 0;
    bool gotUp = false;
    for (int frame = 0; frame < 60 * 6 && !gotUp; ++frame) {
        driver->Frames(1);
        gotUp = !status->CurrentRagdoll();
        if (!gotUp && HidesHimWhole()) ++hiddenFrames;
    }
    EXPECT_TRUE(gotUp);
    EXPECT_EQ(hiddenFrames, 0);
}

// Hurt, a policeman between the camera and him faded, but his health bar was drawn whole across the hero's head, a
// third of the view wide. It goes while he stands in the way, and is back once he has stepped aside.
TEST_F(FightInTheWayTest, AHurtOfficersBarGoesWhileHeStandsInTheWay) {
    constexpr int Held = 2 * 60, Taken = 60;  ///< frames with the camera turned, and of those, to take its place
    const Ref<WorldStatBar> bar = officer->Object().FindBelow<WorldStatBar>();
    ASSERT_TRUE(bar);
    const auto isShown = [&] { return bar->SpriteFrontTrf->IsOn(); };
    const Material& skin = *officer->Object().FindBelow<SkinnedRenderer>()->SharedMaterial();
    status->Health.SetAmount(-status->Health.Max / 2);
    driver->Wait(0.5f);
    EXPECT_TRUE(isShown()) << "beyond him, with the camera behind him";

    float least = 1;
    int shownFrames = 0;
    for (int frame = 0; frame < Held; ++frame) {
        HoldTheCamera();
        driver->Frames(1);
        least = std::min(least, skin.Color.a);
        if (frame >= Taken) shownFrames += isShown();
    }
    EXPECT_LT(least, Faded) << "he stood in the way";
    EXPECT_EQ(shownFrames, 0) << "frames of " << Held - Taken;

    officer->Object().SetPose(spot + DirectionOfHeading(Heading + 90) * 4.f, Euler(0, Heading, 0));
    for (int frame = 0; frame < Taken; ++frame) {
        HoldTheCamera();
        driver->Frames(1);
    }
    EXPECT_TRUE(isShown()) << "stepped aside";
}

/// Something that stands in the streets, found where the plan puts it: its foot, and a way from it along which there
/// is room for him or a car, with the camera looking that way over it.
struct StreetThing {
    std::string Name;
    Vec3 Foot;
    Vec3 Way;
    bool IsLoose = false;  ///< one that can be knocked over, which the camera passes
    float Depth = 0;       ///< metres from its foot to its face on that way
    bool OnSand = false;   ///< on the beach's slope, where he and the car stand on the sand wherever they are
    /// Metres to the right of its way that he is stood, where that is not in line with it and a little to either side.
    std::vector<float> Asides{};
    /// Metres that the camera keeps from his head there, if it has room to: none, where it may come in before it.
    float KeepsBack = 0;
};

/// The middle of a flower bed where the grounds put one, by a path, on a median and by the promenade, and a way across
/// it to the path or the road beside it.
std::vector<StreetThing> FlowerBeds() {
    const CityPlan& plan = CityPlan::Get();
    std::vector<StreetThing> beds;
    const auto bed = [&](std::string name, const Spot& site, Vec3 middle, Vec3 beside) {
        beds.push_back({std::move(name), site.At(middle), Normalized(Flat(site.At(beside) - site.At(middle)))});
    };
    // Those along the walk in from the east gate of the park, which a new player saw hide his legs.
    const Plot& park = plan.BlockOf(BlockUse::Park).Lot;
    const Spot gate{Raised(park.Middle(Compass::East), CityPlan::PavementLevel), HeadingOf(Compass::East)};
    bed("flower bed by the park's gate", gate, {4.6f, 0, -14}, {0, 0, -14});
    // The first bed on an avenue's median, between its first two palms, and the lane beside it.
    for (const Street& street : plan.Streets) {
        if (!street.IsAvenue) continue;
        const float length = street.Surface.Length(Turned(street.Direction, 1)) - 26;
        const Spot median{Raised(street.Surface.Centre(), CityPlan::PavementLevel), HeadingOf(street.Direction)};
        bed("flower bed on an avenue's median", median, {0, 0, 11 - length / 2}, {1, 0, 11 - length / 2});
        break;
    }
    // The last of the beds along the path from the promenade to the lighthouse's door, on its left.
    const Vec3 promenade = Raised(plan.Promenade.Min, CityPlan::PavementLevel);
    const Vec3 door = plan.At(Landmark::Lighthouse).At({0, 0, 8}) + Vec3(0, 0, -6);
    const Spot path{(promenade + door) / 2.0f, Heading(promenade - door)};
    const float last = Distance(promenade, door) / 2 - 8;
    bed("flower bed by the lighthouse's path", path, {2.8f, 0, last}, {0, 0, last});
    return beds;
}

/// The height of the ground under the point: the sand under a hut or a rock.
float GroundUnder(Vec2 point) {
    for (const RaycastHit& hit :
         Physics::RaycastAll(Raised(point, 40), -Axis::Up, 80, Layer::Scenery, Triggers::Ignore)) {
        if (hit.Object->Layer() == Layer::Terrain) return hit.Point.y;
    }
    return CityPlan::PavementLevel;
}

/// Metres from the foot of what stands there to its face along `way`, at knee height.
float DepthAlong(Vec3 foot, Vec3 way) {
    constexpr float From = 8;
    const auto hit =
        Physics::Raycast(foot + way * From + Axis::Up * 0.5f, -way, From, Layer::Scenery, Triggers::Ignore);
    return hit ? From - hit->Distance : 0;
}

/// One of each kind of thing that the plan stands in the streets, the yards, the quay and the park, with room beside
/// it.
std::vector<StreetThing> StreetThings(const std::vector<Ref<SceneObject>>& posterCases) {
    const CityPlan& plan = CityPlan::Get();
    std::vector<StreetThing> things;
    const auto fixture = [&](FixtureKind kind, std::string name, std::optional<District> district = {}) {
        // In the district if there is one there; along the pavement, the street on his left.
        for (const bool anywhere : {false, true}) {
            for (const Fixture& found : plan.Fixtures) {
                if (found.Kind != kind || (!anywhere && district && found.Where.District != *district)) continue;
                things.push_back({std::move(name), found.Where.Position, DirectionOfHeading(found.Where.Heading + 90),
                                  found.IsLoose()});
                return;
            }
        }
        ADD_FAILURE() << "no " << name;
    };
    fixture(FixtureKind::Tree, "kerb tree", District::Midtown);
    fixture(FixtureKind::Lamp, "lamp post", District::Midtown);
    fixture(FixtureKind::Palm, "palm", District::Seafront);
    fixture(FixtureKind::Bollard, "bollard", District::Midtown);
    fixture(FixtureKind::BusShelter, "bus shelter", District::Midtown);
    fixture(FixtureKind::Bin, "bin", District::Midtown);
    fixture(FixtureKind::Bench, "bench", District::Midtown);
    fixture(FixtureKind::LetterBox, "letter box", District::Midtown);
    fixture(FixtureKind::Barrel, "barrel", District::Midtown);
    // A back yard's crates stand by its side, 0.4 of the way in from the alley, and its first skip 4 m in by the
    // other side; in from the alley there is room beside them.
    for (const OpenSpace& yard : plan.OpenSpaces) {
        if (yard.Kind != OpenSpaceKind::BackYard) continue;
        const Spot mouth{Raised(yard.Outline.Middle(yard.Front), CityPlan::PavementLevel), HeadingOf(yard.Front)};
        const float half = yard.Outline.Length(yard.Front) / 2, depth = yard.Outline.Length(Turned(yard.Front, 1));
        const Vec3 in = -DirectionOfHeading(mouth.Heading);
        things.push_back({"stacked crates in a back yard", mouth.At({2 - half, 0, -depth * 0.4f}), in});
        things.push_back({"skip in a back yard", mouth.At({half - 1, 0, -4}), in});
        break;
    }
    // The crates by a floodlight on the quay.
    things.push_back(
        {"stacked crates on the quay", {plan.Quay.Min.x + 13, CityPlan::PavementLevel, -178}, Axis::Forward});
    // A pump at the filling station, and a planter and a cafe table on a plaza.
    const Spot pumps{Raised(plan.BlockOf(BlockUse::Garage).Lot.At(0.27f, 0.25f), CityPlan::PavementLevel),
                     HeadingOf(Compass::West)};
    things.push_back({"fuel pump", pumps.At({4, 0, 1.6f}), DirectionOfHeading(pumps.Heading)});
    for (const OpenSpace& plaza : plan.OpenSpaces) {
        if (plaza.Kind != OpenSpaceKind::Plaza) continue;
        const Vec3 planter = Raised(plaza.Outline.Inset(3).Corner(Compass::North), CityPlan::PavementLevel);
        things.push_back(
            {"planter on a plaza", planter, Normalized(Flat(Raised(plaza.Outline.Centre(), 0) - planter))});
        break;
    }
    // The other pumps of the station, from the forecourt's other end and from across the island, where the cars that
    // stopped against them stood.
    things.push_back({"fuel pump, from the other end", pumps.At({-4, 0, -1.6f}), -DirectionOfHeading(pumps.Heading)});
    things.push_back(
        {"fuel pump, from across the island", pumps.At({4, 0, -1.6f}), pumps.Rotation() * Axis::Right, false, 0.3f});
    fixture(FixtureKind::Hydrant, "hydrant");
    fixture(FixtureKind::Cone, "cone");
    fixture(FixtureKind::Bollard, "bollard on the seafront", District::Seafront);
    // A container at the end of a row on the quay, and one of the three in the military yard.
    things.push_back({"container on the quay",
                      {plan.Quay.Min.x + 8, CityPlan::PavementLevel, -139},
                      Axis::Forward,
                      false,
                      4.5f});  // half a container's length
    const Plot& yard = plan.BlockOf(BlockUse::MilitaryYard).Lot;
    const Spot yardGate{Raised(yard.Middle(Compass::South), CityPlan::PavementLevel), HeadingOf(Compass::South)};
    things.push_back({"container in the military yard", yardGate.At({-29, 0, -41}),
                      -DirectionOfHeading(yardGate.Heading), false, 4.5f});  // half a container's length
    const Vec3 tower = Raised(yard.Inset(1.1f).Corner(Compass::East), CityPlan::PavementLevel);
    things.push_back({"watch tower", tower, Normalized(Flat(Raised(yard.Centre(), 0) - tower)), false, 1.7f});
    // The beach's huts and rocks stand where the plan's shore lines have sand enough, and not by the quay or the pier.
    const auto isOpenBeach = [&](const CityPlan::ShoreLine& line) {
        return !plan.Quay.Inset(-12).Contains(line.Start) && !plan.Pier.Inset(-9).Contains(line.Start);
    };
    for (const CityPlan::ShoreLine& line : plan.Shore) {
        if (!isOpenBeach(line) || line.Sand <= 38 || std::abs(line.Start.x - 85) >= 45) continue;
        const Vec2 hut = line.At(line.Grass + line.Sand * 0.14f);
        things.push_back({"beach hut", Raised(hut, GroundUnder(hut)), Raised(line.Outward, 0), false, 1.4f, true});
        break;
    }
    [&] {
        for (const CityPlan::ShoreLine& line : plan.Shore) {
            if (!isOpenBeach(line) || line.Sand > 38) continue;
            for (float share = 0.6f; share < 1.1f; share += 0.05f) {
                const Vec2 point = line.At(line.Grass + line.Sand * share);
                const auto hit = Physics::Raycast(Raised(point, 40), -Axis::Up, 80, MaskOf({Layer::SimpleStaticObject}),
                                                  Triggers::Ignore);
                if (!hit) continue;
                // Stand him by the middle of the rock that the ray met, not by its edge.
                const Bounds rock = hit->Collider->WorldBounds();
                if (std::max(rock.Size().x, rock.Size().z) > 8) continue;
                const Vec2 middle = OnPlan(rock.Center());
                const Vec3 foot = Raised(middle, GroundUnder(middle)), along = Cross(Axis::Up, Raised(line.Outward, 0));
                things.push_back({"rock on the shore", foot, along, false, DepthAlong(foot, along), true});
                return;
            }
        }
        ADD_FAILURE() << "no rock on the shore";
    }();
    // The pier's railing from over the water, and a foot of the big wheel at its head.
    const Vec2 east = Towards(Compass::East);
    things.push_back({"railing along the pier",
                      Raised(plan.Pier.Middle(Compass::East) - east * 0.2f, CityPlan::PavementLevel), -Raised(east, 0),
                      false, 0.1f});
    things.push_back({"foot of the big wheel",
                      Raised(plan.PierHead.At(0.5f, 0.35f), CityPlan::PavementLevel) + Vec3(8, 0, 4), Axis::Forward,
                      false, 0.8f});
    // A post of the bandstand from outside; the fountain's rim from over its
    // water, and its middle from the basin.
    const Plot& park = plan.BlockOf(BlockUse::Park).Lot;
    const Vec3 bandstand = Raised(park.At(0.72f, 0.3f), CityPlan::PavementLevel);
    things.push_back(
        {"bandstand post", bandstand + DirectionOfHeading(0) * 4.8f, -DirectionOfHeading(0), false, 0.15f});
    const Vec3 fountain = plan.Fountain();
    things.push_back({"fountain rim", fountain + DirectionOfHeading(90) * 5.9f, DirectionOfHeading(90), false, 0.3f});
    things.push_back({"fountain's middle", fountain, DirectionOfHeading(90), false, 0.6f});
    // In the basin just outside the upper bowl's edge, facing out: kept out of the bowl's body, the camera came in
    // under its edge to just behind him, and his back filled the view.
    things.push_back({.Name = "fountain's upper bowl, from the basin",
                      .Foot = fountain,
                      .Way = DirectionOfHeading(90),
                      .Depth = 0.6f,
                      .Asides = {-1.8f, 1.8f},
                      .KeepsBack = 1.5f});
    const MetroStation& metro = plan.MetroStations.front();
    things.push_back({"wall round a metro's stairs",
                      metro.Entrance.At({0, 0, MetroStation::StairsLength + MetroStation::LandingLength + 0.2f}),
                      DirectionOfHeading(metro.Entrance.Heading)});
    // The poster case on the right of the way in, the nearer of the two that stand on that side of a stairwell, at the
    // far corner of its balustrade: with him walking along the outside of the balustrade past its outer edge, a metre
    // and then a metre and a half beyond it, towards the back and then back towards the street, as a player does who
    // walks round the stairs. The camera that followed him past one by its edge came by its face so close that it
    // filled more than a third of the view, drawn whole, since no line to him passed through it.
    const Vec3 inward = DirectionOfHeading(metro.Entrance.Heading), right = Cross(Axis::Up, inward);
    const auto outOfTheMiddle = [&](const Ref<SceneObject>& poster) {
        return Dot(poster->Position() - metro.Entrance.Position, right);
    };
    const auto posterCase = std::ranges::min_element(posterCases, {}, [&](const Ref<SceneObject>& poster) {
        return outOfTheMiddle(poster) > 0 ? Distance(poster->Position(), metro.Entrance.Position) : Infinity;
    });
    if (posterCase != posterCases.end() && outOfTheMiddle(*posterCase) > 0) {
        constexpr float HalfThickness = 0.15f, ByAnEdge = 1.9f, FurtherOut = 2.4f;  // metres from its middle
        things.push_back({.Name = "poster case at the back of a metro's stairs, as he walks round them",
                          .Foot = (*posterCase)->Position(),
                          .Way = inward,
                          .Depth = HalfThickness,
                          .Asides = {ByAnEdge, FurtherOut}});
        things.push_back({.Name = "poster case at the back of a metro's stairs, as he walks back to the street",
                          .Foot = (*posterCase)->Position(),
                          .Way = -inward,
                          .Depth = HalfThickness,
                          .Asides = {-ByAnEdge, -FurtherOut}});
    } else {
        ADD_FAILURE() << "no poster case by a metro's stairs";
    }
    std::ranges::move(FlowerBeds(), std::back_inserter(things));
    return things;
}

/// The first of each kind of ride left lying about the pavements for him, of those found in the scene, with a way
/// across it.
std::vector<StreetThing> FreeRides(const app::Driver& driver) {
    std::vector<StreetThing> rides;
    for (const std::string_view kind : {"FreeSmallBike", "FreeGyro"}) {
        const std::vector<Ref<SceneObject>> found = driver.Find(kind);
        if (found.empty()) {
            ADD_FAILURE() << "no " << kind << " lies about";
            continue;
        }
        const SceneObject& ride = *found.front();
        rides.push_back({std::string(kind), ride.Position(), Normalized(Flat(ride.Right())), true});
    }
    return rides;
}

/// A tree of each kind that the plan stands about: by the kerb, on an avenue's median and on the front, along the
/// pavement; on the hospital's and the police station's lawns, in a garden with no house (its broadleaf and its pine)
/// and in a house's garden, in the park and on the shore's grass, with a way from it across the grass. `trunks` are
/// the trunks drawn in the scene.
std::vector<StreetThing> Trees(const std::vector<Ref<SceneObject>>& trunks) {
    const CityPlan& plan = CityPlan::Get();
    std::vector<StreetThing> trees;
    for (const auto [kind, district, name] : {std::tuple(FixtureKind::Tree, District::Midtown, "kerb tree"),
                                              {FixtureKind::Palm, District::Seafront, "palm on the front"}}) {
        const auto found = std::ranges::find_if(plan.Fixtures, [&](const Fixture& fixture) {
            return fixture.Kind == kind && fixture.Where.District == district;
        });
        if (found == plan.Fixtures.end()) {
            ADD_FAILURE() << "no " << name;
            continue;
        }
        trees.push_back({name, found->Where.Position, DirectionOfHeading(found->Where.Heading + 90)});
    }
    for (const Street& street : plan.Streets) {
        if (!street.IsAvenue) continue;
        // The first palm on its median, which they stand along in the middle of the road, and the lane beside it.
        const Spot median{Raised(street.Surface.Centre(), CityPlan::PavementLevel), HeadingOf(street.Direction)};
        const float first = -(street.Surface.Length(Turned(street.Direction, 1)) - 26) / 2 + 3;
        const auto palm = std::ranges::min_element(trunks, {}, [&](const Ref<SceneObject>& trunk) {
            return Distance(OnPlan(trunk->Position()), OnPlan(median.At({0, 0, first})));
        });
        trees.push_back({"palm on an avenue's median", Raised(OnPlan((*palm)->Position()), CityPlan::PavementLevel),
                         median.Rotation() * Axis::Forward});
        break;
    }
    // The foot of the trunk nearest the point, and whether there is one within `within` metres of it.
    const auto tree = [&](std::string name, Vec2 near, float within, Vec3 way) {
        const auto found = std::ranges::min_element(
            trunks, {}, [&](const Ref<SceneObject>& trunk) { return Distance(OnPlan(trunk->Position()), near); });
        if (found == trunks.end() || Distance(OnPlan((*found)->Position()), near) > within) {
            ADD_FAILURE() << "no " << name << " near " << near.x << ", " << near.y;
            return;
        }
        trees.push_back({std::move(name), Raised(OnPlan((*found)->Position()), CityPlan::PavementLevel), way});
    };
    for (auto [use, side, name] : {std::tuple(BlockUse::Hospital, Compass::East, "tree on the hospital's lawn"),
                                   {BlockUse::PoliceStation, Compass::West, "tree on the police station's lawn"}}) {
        const Plot& lot = plan.BlockOf(use).Lot;
        const Spot court{Raised(lot.Middle(side), CityPlan::PavementLevel), HeadingOf(side)};
        const Vec3 lawn = court.At({lot.Length(side) / 2 - 5.5f, 0, -6});
        // Along the lawn, towards the street that runs past the forecourt's end.
        tree(name, OnPlan(lawn), 0.5f, court.Rotation() * Axis::Right);
    }
    const auto hasHouse = [&](const Plot& plot) {
        return std::ranges::any_of(plan.Buildings,
                                   [&](const Building& building) { return building.Tiers[0].Outline.Overlaps(plot); });
    };
    const auto garden = std::ranges::find_if(plan.OpenSpaces, [&](const OpenSpace& space) {
        return space.Kind == OpenSpaceKind::Garden && !hasHouse(space.Outline);
    });
    if (garden != plan.OpenSpaces.end()) {
        const Plot& lawn = garden->Outline;
        for (auto [share, name] : {std::pair(Vec2(0.3f, 0.35f), "garden tree"), {Vec2(0.75f, 0.7f), "garden pine"}}) {
            const Vec2 at = lawn.At(share.x, share.y);
            tree(name, at, 0.5f, Normalized(Raised(lawn.Centre() - at, 0)));
        }
    }
    // The tree in the corner of the first house's garden that has one, looked at from the middle of the garden.
    [&] {
        for (const OpenSpace& space : plan.OpenSpaces) {
            if (space.Kind != OpenSpaceKind::Garden || !hasHouse(space.Outline)) continue;
            for (const Compass corner : AllSides) {
                const Vec2 at = space.Outline.Inset(1.8f).Corner(corner);
                if (std::ranges::none_of(trunks,
                                         [&](const auto& t) { return Distance(OnPlan(t->Position()), at) < 0.3f; }))
                    continue;
                tree("tree in a house's garden", at, 0.3f, Normalized(Raised(at - space.Outline.Centre(), 0)));
                return;
            }
        }
        ADD_FAILURE() << "no tree in a house's garden";
    }();
    // A pine in the park beside the path from the south gate, and the broadleaf nearest the pond's west, looked at
    // from the path.
    tree("pine in the park", {-176.3f, 33.5f}, 0.5f, Axis::Forward);
    // The first broadleaf in the park, whose trunk is as much taller than it is thick as a broadleaf's with no bare
    // trunk below the crown is, looked at eastwards; and the first tree on the shore's grass, which stands a little
    // lower than the pavement, along the shore.
    const Plot& park = plan.BlockOf(BlockUse::Park).Lot;
    const auto shape = [](const SceneObject& trunk) {
        const Vec3 size = trunk.Parent()->Find<BoxCollider>()->Size();
        return size.y / size.x;
    };
    const auto broadleaf = std::ranges::find_if(trunks, [&](const Ref<SceneObject>& trunk) {
        return park.Contains(OnPlan(trunk->Position())) && std::abs(shape(*trunk) - 0.757f / 0.055f) < 0.05f;
    });
    if (broadleaf != trunks.end()) {
        tree("broadleaf in the park", OnPlan((*broadleaf)->Position()), 0.1f, Axis::Right);
    } else {
        ADD_FAILURE() << "no broadleaf in the park";
    }
    const auto onShore = std::ranges::find_if(trunks, [&](const Ref<SceneObject>& trunk) {
        return std::abs(trunk->Position().y - (CityPlan::PavementLevel - 0.22f)) < 0.01f;
    });
    if (onShore != trunks.end()) {
        const Vec2 at = OnPlan((*onShore)->Position());
        const CityPlan::ShoreLine& line = *std::ranges::min_element(
            plan.Shore, {}, [&](const CityPlan::ShoreLine& line) { return Distance(line.Start, at); });
        trees.push_back({"tree on the shore's grass", Raised(at, GroundUnder(at)),
                         Cross(Axis::Up, Raised(line.Outward, 0)), false, 0, true});
    } else {
        ADD_FAILURE() << "no tree on the shore's grass";
    }
    return trees;
}

/// The camera looks over something in the street at him, or at a car, beyond it.
class StreetThingsInTheWayTest : public StreetViewTest {
protected:
    static constexpr float Settled = 1.5f;  ///< seconds at a place before the view is judged
    static constexpr float Judged = 0.5f;   ///< seconds over which it is

    /// Where he or a car stands `beyond` metres past the thing's face, and `aside` from its way.
    static Vec3 StandingPlace(const StreetThing& thing, float beyond, Vec3 aside) {
        const Vec3 place = thing.Foot + thing.Way * (thing.Depth + beyond) + aside;
        return thing.OnSand ? Raised(OnPlan(place), GroundUnder(OnPlan(place))) : place;
    }

    /// The most of the target's points hidden over the judged time, with the camera held looking along `way`, in
    /// frames of `frameSeconds`.
    ViewSurvey::Frame WorstView(const SceneObject& target, Vec3 way, std::optional<float> pitch,
                                const std::function<std::vector<Vec3>()>& points,
                                double frameSeconds = Engine::FrameSeconds) {
        constexpr double MeasuredEverySeconds = 0.05;
        const int every = std::max(1, RoundToInt(MeasuredEverySeconds / frameSeconds));
        ViewSurvey::Frame worst;
        const Vec3 at = target.Position();
        for (int frame = 0; frame < RoundToInt((Settled + Judged) / frameSeconds); ++frame) {
            SteerCamera({at, at + way}, at, 0, pitch);
            driver->Frames(1, frameSeconds);
            if (frame < Settled / frameSeconds || frame % every) continue;
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), target, points());
            if (seen.HiddenShare >= worst.HiddenShare) worst = seen;
        }
        return worst;
    }
};

// Driving out of an alley, a new player had stacked crates between the camera and the car fill a quarter of the view
// and hide the car's tail, drawn whole: the camera's lines of sight to the car and to his head pass over them, and
// they neither brought the camera in nor faded. Each kind of thing that stands about in the streets, the yards, the
// quay and the plazas, found where the plan puts it, with him and then a car just beyond it and the camera looking
// over it, beside it on either hand or straight over it: it fades or the camera comes in before it, and it hides no
// more than one of the points on him or the car, nor fills the view.
TEST_F(StreetThingsInTheWayTest, WhatStandsBetweenTheCameraAndHimOrACarFadesOrBringsTheCameraIn) {
    constexpr float MostHiddenHere = 1.5f / 9;  ///< of the points: one, a shin behind a bench or a wheel behind a bin
    TrafficManager::Instance().MaxCountVehicles = 0;
    const std::vector<StreetThing> things = StreetThings(driver->Find("PosterCase"));
    const auto judge = [&](const StreetThing& thing, std::string_view who, float aside, const ViewSurvey::Frame& seen) {
        const std::string where = fmt::format("{} before {}, {:+.1f} m aside", thing.Name, who, aside);
        Expect(seen, where);
        if (seen.HiddenShare > MostHiddenHere && faults++ < 12) {
            ADD_FAILURE() << where << ": " << RoundToInt(seen.HiddenShare * 100) << "% hidden by " << seen.HiddenBy
                          << fmt::format(" at [{:.1f}, {:.1f}, {:.1f}]", seen.HiddenAt.x, seen.HiddenAt.y,
                                         seen.HiddenAt.z);
        }
    };
    for (const StreetThing& thing : things) {
        EXPECT_TRUE(thing.IsLoose ||
                    !Physics::OverlapSphere(thing.Foot + Axis::Up * 0.5f, 0.3f, Physics::DefaultMask).empty())
            << "nothing stands where the plan puts the " << thing.Name;
        const Vec3 right = Cross(Axis::Up, thing.Way);
        for (const float aside : thing.Asides.empty() ? std::vector{-0.9f, 0.0f, 0.9f} : thing.Asides) {
            driver->Go(StandingPlace(thing, 1.4f, right * aside) + Axis::Up * 0.1f, Heading(thing.Way));
            judge(thing, "him", aside, WorstView(Hero().Object(), thing.Way, {}, HeroPoints));
            EXPECT_GE(Distance(ViewCamera().Object().Position(), Position() + Axis::Up * 1.6f), thing.KeepsBack)
                << thing.Name << fmt::format(", {:+.1f} m aside: the camera comes in to his head", aside);
        }
        // Just past a bin on the pavement, the lines of sight to his head and shoulders pass over it, and the
        // camera, which passes what can be knocked over, had it hide his legs drawn whole.
        if (thing.IsLoose) {
            driver->Go(StandingPlace(thing, 0.3f, {}) + Axis::Up * 0.1f, Heading(thing.Way));
            judge(thing, "him close", 0, WorstView(Hero().Object(), thing.Way, {}, HeroPoints));
        }
    }
    DrivableVehicle& car = GetIntoACar();
    car.GetVehicleStatus()->Immortal = true;
    const float pitch =
        CameraManager::Instance()->GetCurrentCameraMode()->Configuration()->GetFloat("DefaultYRotation");
    for (const StreetThing& thing : things) {
        const Vec3 right = Cross(Axis::Up, thing.Way);
        for (const float aside : {-1.2f, 0.0f, 1.2f}) {
            car.Object().SetPose(StandingPlace(thing, 3.5f, right * aside) + Axis::Up * 0.3f, LookRotation(thing.Way));
            car.MainRigidbody()->SetVelocity({});
            car.MainRigidbody()->SetAngularVelocity({});
            CameraManager::Instance()->GetCurrentCameraMode()->Reset();
            judge(thing, "the car", aside,
                  WorstView(car.Object(), thing.Way, pitch, [&] { return CarPoints(car.Object()); }));
        }
    }
}

// In a real window on a busy machine, walking over the hospital's lawn past one of its trees, its trunk, just in front
// of the camera, filled a third of the view and hid half of him drawn whole: the game ran at fewer than ten frames a
// second, and at that pace nothing that the camera looked through faded. By a tree of each kind that the plan stands
// about, by the kerb, on the medians and the front, in the grounds, the gardens, the park and on the shore, with him
// one and a half and then three metres beyond its trunk, in line with it and to either side, and the camera looking
// past it at him, at 60 frames a second and at 8: the trunk fades, and hides no more of him than one of his points.
TEST_F(StreetThingsInTheWayTest, WhateverTheFrameRateATreesTrunkBetweenTheCameraAndHimFades) {
    constexpr float MostHiddenHere = 1.5f / 9;  ///< of the points
    TrafficManager::Instance().MaxCountVehicles = 0;
    for (const StreetThing& tree : Trees(driver->Find("Trunk"))) {
        const Vec3 right = Cross(Axis::Up, tree.Way);
        for (const double frame : {1 / 60.0, 1 / 8.0}) {
            for (const float beyond : {1.5f, 3.0f}) {
                for (const float aside : {-0.9f, 0.0f, 0.9f}) {
                    driver->Go(StandingPlace(tree, beyond, right * aside) + Axis::Up * 0.1f, Heading(tree.Way));
                    const ViewSurvey::Frame seen = WorstView(Hero().Object(), tree.Way, {}, HeroPoints, frame);
                    const std::string where =
                        fmt::format("{} at [{:.1f}, {:.1f}], him {:.1f} m beyond, {:+.1f} m aside, "
                                    "at {} frames a second",
                                    tree.Name, tree.Foot.x, tree.Foot.z, beyond, aside, RoundToInt(1 / frame));
                    Expect(seen, where);
                    EXPECT_LE(seen.HiddenShare, MostHiddenHere) << where << ": hidden by " << seen.HiddenBy;
                }
            }
        }
    }
}

// Just past a bicycle left lying on the pavement for him, with the view turned up at the shop fronts, the camera
// stood low behind him with the bicycle drawn whole between them, and it hid more than half of him: nothing kept the
// camera out of a ride that lies about, nor faded it. Just past one of each kind, across it, in line with it and to
// either side, with the camera looking a little and then well up at him: it fades, and hides no more of him than one
// of his points.
TEST_F(StreetThingsInTheWayTest, ARideLyingBetweenTheCameraAndHimFades) {
    constexpr float MostHiddenHere = 1.5f / 9;  ///< of the points
    TrafficManager::Instance().MaxCountVehicles = 0;
    for (const StreetThing& ride : FreeRides(*driver)) {
        const Vec3 right = Cross(Axis::Up, ride.Way);
        for (const float pitch : {-10.f, -25.f}) {
            for (const float beyond : {0.3f, 1.4f}) {
                for (const float aside : {-0.4f, 0.0f, 0.4f}) {
                    driver->Go(StandingPlace(ride, beyond, right * aside) + Axis::Up * 0.1f, Heading(ride.Way));
                    const ViewSurvey::Frame seen = WorstView(Hero().Object(), ride.Way, pitch, HeroPoints);
                    EXPECT_LE(seen.HiddenShare, MostHiddenHere)
                        << fmt::format("{} at [{:.1f}, {:.1f}], him {:.1f} m beyond, {:+.1f} m aside, looking {:.0f} "
                                       "degrees up: hidden by ",
                                       ride.Name, ride.Foot.x, ride.Foot.z, beyond, aside, -pitch)
                        << seen.HiddenBy;
                }
            }
        }
    }
}

/// A way that he walks under something overhead. Each runs with what he walks beside, if anything, on his right.
struct Roofed {
    std::string Name;
    Stretch Way;
    /// A wall, a house or a shelter's back, so close on his right that the camera turned to look away from it stands
    /// its least distance behind his head and shows little more of him than his hair: how much of him is in the
    /// picture is not judged then.
    bool IsBacked = false;
};

/// Under the canopy of each public building's entrance, along its middle from past one end to past the other; under
/// each house's porch; under the filling station's canopy, beside the pumps and between them; along each bus
/// shelter's back wall; across the bandstand; into each metro entrance and down its stairs; through the pier's gate.
std::vector<Roofed> RoofedWays() {
    constexpr float CanopyDepth = 4, WidestCanopy = 14, CanopyShare = 0.45f;  ///< metres, and of the front
    constexpr float PastTheEnds = 1.5f;
    const CityPlan& plan = CityPlan::Get();
    std::vector<Roofed> ways;
    const auto add = [&](std::string name, const Spot& site, Vec3 from, Vec3 to, bool isBacked = false) {
        ways.push_back({std::move(name), {site.At(from), site.At(to)}, isBacked});
    };
    for (const Building& building : plan.Buildings) {
        const Building::Tier& base = building.Tiers.front();
        const Compass front = building.Fronts.front();
        const Spot door{Raised(base.Outline.Middle(front), base.Bottom + CityPlan::PavementLevel), HeadingOf(front)};
        switch (building.Kind) {
            case BuildingKind::Barracks:
            case BuildingKind::Hospital:
            case BuildingKind::PoliceStation:
            case BuildingKind::HarbourOffice:
            case BuildingKind::Terminal: {
                const float half = std::min(WidestCanopy, base.Outline.Length(front) * CanopyShare) / 2 + PastTheEnds;
                add("a public building's canopy", door, {-half, 0, CanopyDepth / 2}, {half, 0, CanopyDepth / 2});
                break;
            }
            case BuildingKind::House: add("a porch", door, {-2.5f, 0, 1}, {2.5f, 0, 1}, true); break;
            default: break;
        }
    }
    const Spot station{Raised(plan.BlockOf(BlockUse::Garage).Lot.At(0.27f, 0.25f), CityPlan::PavementLevel),
                       HeadingOf(Compass::West)};
    add("the filling station, beside the pumps", station, {-9, 0, 4.3f}, {9, 0, 4.3f});
    add("the filling station, between the pumps", station, {0, 0, -7}, {0, 0, 7});
    for (const Fixture& fixture : plan.Fixtures) {
        if (fixture.Kind == FixtureKind::BusShelter)
            add("a bus shelter", fixture.Where, {-3, 0, 0.4f}, {3, 0, 0.4f}, true);
    }
    const Spot bandstand{Raised(plan.BlockOf(BlockUse::Park).Lot.At(0.72f, 0.3f), CityPlan::PavementLevel), 22.5f};
    add("the bandstand", bandstand, {0, 0, -7}, {0, 0, 7});
    for (const MetroStation& metro : plan.MetroStations)
        add("a metro entrance", metro.Entrance, {0, 0, -4}, {0, -1.3f, 3});
    const Spot pier{Raised(plan.Pier.Middle(Compass::North), CityPlan::PavementLevel), HeadingOf(Compass::South)};
    add("the pier's gate", pier, {0, 0, -4}, {0, 0, 6});
    return ways;
}

// Under the police station's canopy, with the camera turned to the doors, the canopy's post just behind him pressed
// the camera into his head, whose hair then filled the view; so did the bandstand's posts, and walking along a bus
// shelter's back wall the camera, with its roof just over his head, came in to his head as he left it. Under each
// roof that a pavement, a forecourt or a path runs under, with the camera turned each way, he stays in the picture
// and nothing nearer than him fills more than a third of the view.
TEST_F(StreetMomentsTest, UnderTheCanopiesAndRoofsOverTheWayHeStaysInSight) {
    constexpr float LeastInViewUnderARoof = 1 / 3.f;
    TrafficManager::Instance().MaxCountVehicles = 0;
    Hero().Immortal = true;  // the walks pass soldiers who shoot at whoever comes by, and a death would end them
    for (const Roofed& way : RoofedWays()) {
        for (const Look& look : Looks) {
            const bool isBacked = way.IsBacked && look.Turn == 270;
            WalkAlong(way.Way, look, {}, [&](const ViewSurvey::Frame& seen, const std::string& where) {
                Expect(seen, way.Name + " " + where);
                if (!isBacked && seen.InViewShare < LeastInViewUnderARoof && faults++ < 12)
                    ADD_FAILURE() << way.Name << " " << where << ": " << RoundToInt(seen.InViewShare * 100)
                                  << "% of him is in the picture";
            });
        }
    }
    std::cout << "worst cover " << worstCover << ", worst hidden " << worstHidden << "\n";
}

/// A way that he walks into a metro entrance from where its button is offered, in a station's axes.
struct WayIn {
    std::string_view Name;
    Vec3 From, To;
};
// Down the top of its stairs by the middle and by either side, short of where his sensor meets the way down; across
// its mouth from either side; and slantwise to its top step.
constexpr WayIn WaysIntoTheMetro[] = {
    {"down the middle", {0, 0, -5}, {0, -1.9f, 4.5f}},
    {"down the left side", {-1.5f, 0, -5}, {-1.5f, -1.9f, 4.5f}},
    {"down the right side", {1.5f, 0, -5}, {1.5f, -1.9f, 4.5f}},
    {"across the mouth from the left", {-6, 0, -1.2f}, {0, 0, -1.2f}},
    {"across the mouth from the right", {6, 0, -1.2f}, {0, 0, -1.2f}},
    {"slantwise from the left", {-4.5f, 0, -4.5f}, {-0.4f, 0, 0.3f}},
    {"slantwise from the right", {4.5f, 0, -4.5f}, {0.4f, 0, 0.3f}},
};

// Walking up to the nearest metro entrance to the start, off the middle of its mouth, a tester had the camera that
// followed him in to the top step come by the face of the poster case beside it, which, faded, filled half the
// picture. Into every entrance each way he may walk in where the button is offered, with the camera turned each way,
// nothing nearer than him fills more than a third of the view, faded or not, and nothing hides him.
TEST_F(StreetMomentsTest, WalkingIntoAMetroNothingBesideTheWayFillsTheView) {
    TrafficManager::Instance().MaxCountVehicles = 0;
    survey.CountsFaded = true;
    for (const MetroStation& metro : CityPlan::Get().MetroStations) {
        for (const WayIn& way : WaysIntoTheMetro) {
            for (const Look& look : Looks) {
                WalkAlong({metro.Entrance.At(way.From), metro.Entrance.At(way.To)}, look, {},
                          [&](const ViewSurvey::Frame& seen, const std::string& where) {
                              Expect(seen, fmt::format("{} {}, {} {}", metro.Name, way.Name, look.Name, where));
                          });
                ASSERT_FALSE(MetroManager::Instance().InMetro) << metro.Name << " " << way.Name << ": he went down";
            }
        }
    }
    std::cout << "worst cover " << worstCover << ", worst hidden " << worstHidden << "\n";
}

// Hugging a row of shop fronts with the view turned a little into them, as a player does who walks along them, the
// camera stood off the front at its full distance, and the front, between it and him, filled the side of the picture up
// to him: two fifths of it where the front was on his left, half of it on his right, over whose shoulder the camera
// looks; and so along the hospital's glass walls. Along rows spread over the plan and along the hospital, each way, so
// that the wall is on each side of him in turn.
class HuggingTheFrontsTest : public StreetViewTest {};

TEST_F(HuggingTheFrontsTest, WithTheViewTurnedIntoTheFrontBesideHimItKeepsToTheSideOfThePicture) {
    constexpr float Out = 0.5f;       ///< metres from the fronts to him
    constexpr float Turn = 25;        ///< degrees that the view is turned into the front
    constexpr size_t RowsApart = 42;  ///< in the plan's list of fronts
    constexpr int Frames = 200;       ///< along each
    constexpr float WarmUp = 0.5f;    ///< seconds before the first measure
    // On his right the look point comes in to his head, and a camera no nearer than still shows half of him sees the
    // front two fifths of the way in.
    constexpr float MostOverHisShoulder = 0.43f;
    const std::vector<Stretch> fronts = ShopFronts(Out);
    std::vector<Stretch> walked;
    for (size_t row = 0; row < fronts.size(); row += RowsApart) walked.push_back(fronts[row]);
    const Building& hospital = *std::ranges::find(CityPlan::Get().Buildings, BuildingKind::Hospital, &Building::Kind);
    for (const Compass side : {Compass::North, Compass::East, Compass::South, Compass::West})
        walked.push_back(AlongTheSide(hospital, side, Out));
    for (const Stretch& wall : walked) {
        for (const Stretch& stretch : {wall, Stretch{wall.To, wall.From}}) {
            const Vec3 side = Cross(stretch.Direction(), Axis::Up);
            const Vec3 middle = (stretch.From + stretch.To) / 2.f + Axis::Up;
            const Vec3 towardsTheFront = Physics::Raycast(middle, side, 1 + 2 * Out) ? side : -side;
            const bool isOnHisRight = DeltaAngle(Heading(stretch.Direction()), Heading(towardsTheFront)) > 0;
            const float turn = isOnHisRight ? Turn : -Turn;
            driver->Go(stretch.From, Heading(stretch.Direction()) + turn);
            driver->Wait(Settle);
            driver->KeyDown(Key::W);
            for (int frame = 0; frame < Frames; ++frame) {
                const Vec3 at = Hero().Object().Position();
                const float along = Dot(at - stretch.From, stretch.Direction());
                if (along > stretch.Length()) break;
                // He walks the way the camera looks, into the front: he is kept on the line along it.
                const Vec3 on = stretch.From + stretch.Direction() * std::max(along, 0.f);
                Hero().Object().SetPosition({on.x, at.y, on.z});
                SteerCamera(stretch, on, turn);
                driver->Frames(1);
                if (frame % int(MeasuredEvery) || float(frame) / 60 < WarmUp) continue;
                const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
                const float most = isOnHisRight ? MostOverHisShoulder : MostCovered;
                if (seen.CoveredShare > most && faults++ < 12) {
                    ADD_FAILURE() << Where(stretch, on) << ", the front on his " << (isOnHisRight ? "right" : "left")
                                  << ": " << RoundToInt(seen.CoveredShare * 100) << "% of the view is "
                                  << seen.CoveredBy;
                }
                if (seen.HiddenShare > MostHidden && faults++ < 12)
                    ADD_FAILURE() << Where(stretch, on) << ": " << RoundToInt(seen.HiddenShare * 100)
                                  << "% of him is hidden by " << seen.HiddenBy;
            }
            driver->KeyUp(Key::W);
        }
    }
}

// Climbing a shop front, a player stopped with his head just under an awning: his head and the look point stood in the
// shape that keeps the camera out of the awning, the camera's cast along the view met the back of that shape, and the
// camera came in to his hair, just past the awning's edge, which then hid all of him below the head. Under an awning
// of rows spread over the plan, hanging there with the camera turned each way round the front, he stays in the
// picture and the awning hides no more of him than the awnings along the street do.
TEST_F(HuggingTheFrontsTest, HangingOnAFrontJustUnderAnAwningHeStaysInSight) {
    constexpr float Out = 0.4f;       ///< metres from the fronts to where he jumps at them
    constexpr float FeetUp = 1;       ///< metres: let go of W there, and his head comes to rest under the awning
    constexpr size_t RowsApart = 42;  ///< in the plan's list of fronts
    constexpr float LeastInView = 2 / 3.f;
    const std::vector<Stretch> fronts = ShopFronts(Out);
    int awnings = 0;
    for (size_t row = 0; row < fronts.size(); row += RowsApart) {
        const Stretch& stretch = fronts[row];
        const Vec3 out = Outward(stretch);
        // The first awning along the row: the unseen shape round it, over the line he jumps from, which is put into
        // the scene where the camera comes near.
        driver->Go(stretch.From, Heading(stretch.Direction()));
        driver->Wait(0.2f);
        const auto isUnderAnAwning = [&](float along) {
            const Vec3 at = stretch.From + stretch.Direction() * along + Axis::Up * 6.f;
            return Physics::Raycast(at, Axis::Down, 5, MaskOf({Layer::CameraOnly}), Triggers::Ignore).has_value();
        };
        float start = 0;
        while (start < stretch.Length() && !isUnderAnAwning(start)) start += 0.25f;
        float end = start;
        while (end < stretch.Length() && isUnderAnAwning(end + 0.25f)) end += 0.25f;
        if (end - start < 2) continue;
        // Up the front from the middle of the awning, or off to the side where a door or something on the pavement
        // stands in the way there.
        const auto climbFrom = [&](Vec3 foot) {
            if (Motor().IsWallClimbing()) {  // off the front first
                driver->TapKey(Key::Space);
                driver->WaitUntil([] { return Motor().AnimOnGround; }, 3);
            }
            driver->Go(foot, Heading(-out));
            driver->Wait(Settle);
            driver->KeyDown(Key::W);
            driver->Wait(0.1f);
            driver->TapKey(Key::Space);
            const bool climbs = driver->WaitUntil([&] { return Position().y - foot.y >= FeetUp; }, 3);
            driver->KeyUp(Key::W);
            return climbs && Motor().IsWallClimbing();
        };
        std::optional<Vec3> foot;
        for (const float share : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
            const Vec3 at = stretch.From + stretch.Direction() * Lerp(start, end, share);
            if (climbFrom(at)) {
                foot = at;
                break;
            }
        }
        if (!foot) continue;
        ++awnings;
        for (const float turn : {0.f, 30.f, -30.f, 60.f, -60.f}) {
            const std::string where = fmt::format(
                "under the awning at [{:.1f}, {:.1f}], the view turned {:.0f} degrees", foot->x, foot->z, turn);
            ASSERT_TRUE(climbFrom(*foot)) << where << ": he does not climb the front";
            for (int frame = 0; frame < 150; ++frame) {
                const float delta = DeltaAngle(Heading(ViewCamera().Object().Forward()), Heading(-out) + turn);
                if (std::abs(delta) > 0.5f) driver->MoveMouse({Clamp(delta * MousePixelsPerDegree, -100.f, 100.f), 0});
                driver->Frames(1);
                if (frame < 60 || frame % int(MeasuredEvery)) continue;
                ASSERT_TRUE(Motor().IsWallClimbing()) << where << ": he has let go of the front";
                const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
                if (seen.HiddenShare > MostHidden && faults++ < 12)
                    ADD_FAILURE() << where << ": " << RoundToInt(seen.HiddenShare * 100) << "% of him is hidden by "
                                  << seen.HiddenBy
                                  << fmt::format(" at [{:.1f}, {:.1f}, {:.1f}]", seen.HiddenAt.x, seen.HiddenAt.y,
                                                 seen.HiddenAt.z);
                if (seen.InViewShare < LeastInView && faults++ < 12)
                    ADD_FAILURE() << where << ": " << RoundToInt(seen.InViewShare * 100)
                                  << "% of him is in the picture";
            }
        }
    }
    EXPECT_GE(awnings, 3);
}

// Climbing a harbour warehouse's end wall, a player came up to the name board over it: he climbs through a board,
// which has no body, and it stood between the camera and him, over all of him and half the view. Hanging on each
// warehouse's end wall, factory front and hospital side that carries a name board (towers and the garage have theirs
// by the same means), the board's middle at his chest and then just over his head, with the camera turned each
// way round the wall, nothing hides a third of him, and no board fills a third of the view.
TEST_F(HuggingTheFrontsTest, ClimbingAWallUnderItsNameBoardHeStaysInSight) {
    struct Board {
        Vec3 Middle;  ///< of its face, on the wall
        Vec3 Out;     ///< from the wall, level
        float Height;
    };
    std::vector<Board> boards;
    for (const Building& building : CityPlan::Get().Buildings) {
        const Building::Tier &base = building.Tiers.front(), &top = building.Tiers.back();
        const auto on = [&](const Building::Tier& tier, Compass side, float middle, float height) {
            boards.push_back({Raised(tier.Outline.Middle(side), middle), Raised(Towards(side), 0), height});
        };
        if (building.Kind == BuildingKind::Warehouse) {
            for (const Compass side : {Compass::East, Compass::West}) on(base, side, base.Top + 0.5f, 1.5f);
        } else if (building.Kind == BuildingKind::Factory) {
            on(top, building.Fronts.front(), top.Top - 2.4f, 2.2f);
        } else if (building.Kind == BuildingKind::Hospital) {
            for (const Compass side : AllSides) on(top, side, top.Top - 3.6f, 5.4f);
        }
    }
    ASSERT_GE(boards.size(), 6u);
    constexpr float MostHiddenOnAWall = 1 / 3.f;  ///< nothing but the board stands between the camera and him
    int tried = 0, hung = 0;
    for (const Board& board : boards) {
        // His feet where his chest is at the board's middle, and where his head is just under it.
        for (const float feet : {board.Middle.y - 1.2f, board.Middle.y - board.Height / 2 - 1.8f}) {
            for (const float turn : {0.f, 35.f, -35.f, 70.f, -70.f}) {
                const Vec3 at = WithY(board.Middle, feet);
                const std::string where =
                    fmt::format("on the wall at [{:.1f}, {:.1f}, {:.1f}] under a board, the view turned {:.0f} degrees",
                                at.x, at.y, at.z, turn);
                driver->Go(at + board.Out * 3.f, Heading(-board.Out));
                driver->Frames(2);
                Hero().Object().Find<WallClimbing>()->ClingAt(at, board.Out);
                int measured = 0;
                for (int frame = 0; frame < 100; ++frame) {
                    const float delta =
                        DeltaAngle(Heading(ViewCamera().Object().Forward()), Heading(-board.Out) + turn);
                    if (std::abs(delta) > 0.5f)
                        driver->MoveMouse({Clamp(delta * MousePixelsPerDegree, -100.f, 100.f), 0});
                    driver->Frames(1);
                    if (frame < 50 || frame % int(MeasuredEvery)) continue;
                    if (!Motor().IsWallClimbing()) break;  // over the top or off: that is no hanging there
                    ++measured;
                    const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
                    worstHidden = std::max(worstHidden, seen.HiddenShare);
                    if (seen.HiddenShare > MostHiddenOnAWall && faults++ < 12)
                        ADD_FAILURE() << where << ": " << RoundToInt(seen.HiddenShare * 100) << "% of him is hidden by "
                                      << seen.HiddenBy
                                      << fmt::format(" at [{:.1f}, {:.1f}, {:.1f}]", seen.HiddenAt.x, seen.HiddenAt.y,
                                                     seen.HiddenAt.z);
                    // The wall he hangs on, turned into the view, may fill that side of it, as a shop front does that
                    // he brushes.
                    const bool isTheWall = seen.CoveredBy.find("Scenery") != std::string::npos;
                    if (!isTheWall) worstCover = std::max(worstCover, seen.CoveredShare);
                    if (!isTheWall && seen.CoveredShare > MostCovered && faults++ < 12)
                        ADD_FAILURE() << where << ": " << RoundToInt(seen.CoveredShare * 100) << "% of the view is "
                                      << seen.CoveredBy;
                }
                ++tried;
                if (measured > 0) ++hung;
            }
        }
    }
    EXPECT_GE(hung, tried * 3 / 4) << "he hangs on the walls under too few of the boards";
    std::cout << boards.size() << " boards, hung under them " << hung << " times of " << tried << ", worst cover "
              << worstCover << ", worst hidden " << worstHidden << "\n";
}

// With his back to the front of the Noodles by Bex, where the first car job starts, to a fuel pump, to a bus shelter's
// back wall with the camera looking out across the road, or to the hospital's doors on the mat under its canopy with
// the camera turned to the street, a new player found the camera at his head, inside his hair, looking out level over
// him, so that none of him was drawn for as long as he stood there; and just inside a shelter's end post, the camera
// behind the wall stood behind the post, which hid half of him. With the camera out of him, the least distance behind a
// head point at the top of his hair still showed only his hair at the foot of the picture. Backed against each, with
// the camera looking away, his head and shoulders are in the picture, nothing hides them, and the camera is clear of
// him.
TEST_F(StreetViewTest, WithHisBackToAWallTheCameraShowsHimFromOutsideHim) {
    constexpr float FromTheFace = 0.3f;  ///< metres from what is behind him to his middle: he stands against it
    const float leastDistance = CameraCollision::Instance()->Object().Find<CollisionConfig>()->GetFloat("MinDistance");
    const CityPlan& plan = CityPlan::Get();
    const auto firstOf = [&](BuildingKind kind) { return *std::ranges::find(plan.Buildings, kind, &Building::Kind); };
    const Building& house = firstOf(BuildingKind::House);
    const Compass houseSide =
        std::ranges::find(house.Fronts, Compass::North) == house.Fronts.end() ? Compass::North : Compass::South;
    const Building& hospital = firstOf(BuildingKind::Hospital);
    const Building::Tier& hospitalBase = hospital.Tiers.front();
    const Compass hospitalFront = hospital.Fronts.front();
    const Building& police = firstOf(BuildingKind::PoliceStation);
    const Building::Tier& policeBase = police.Tiers.front();
    const Compass policeFront = police.Fronts.front();
    const std::vector<Stretch> fronts = ShopFronts(0);
    const auto shop = std::ranges::min_element(fronts, {}, [](const Stretch& stretch) {
        return Distance(OnPlan((stretch.From + stretch.To) / 2.f), Vec2(-21, -80));
    });
    const Fixture& shelter = *std::ranges::find(plan.Fixtures, FixtureKind::BusShelter, &Fixture::Kind);
    const Spot pumps{Raised(plan.BlockOf(BlockUse::Garage).Lot.At(0.27f, 0.25f), CityPlan::PavementLevel),
                     HeadingOf(Compass::West)};
    struct Backing {
        std::string_view Name;
        Vec3 Behind;  ///< a point in what he backs against
        Vec3 Out;     ///< the way he faces, out of it
    };
    const Backing backings[] = {
        {"the shop front by Bex", (shop->From + shop->To) / 2.f - Outward(*shop) * 0.1f, Outward(*shop)},
        {"the side of a house",
         Raised(house.Tiers.front().Outline.Middle(houseSide) - Towards(houseSide) * 0.1f, house.Tiers.front().Bottom),
         Raised(Towards(houseSide), 0)},
        // Between the end of the bench and a post, looking out of the shelter across the road.
        {"a bus shelter's back wall", shelter.Where.At({1.55f, 0, -0.1f}), DirectionOfHeading(shelter.Where.Heading)},
        // Just inside its end post, over his right shoulder: the camera stands just behind the post.
        {"a bus shelter's back wall by its end post", shelter.Where.At({1.75f, 0, -0.1f}),
         DirectionOfHeading(shelter.Where.Heading)},
        {"a fuel pump", pumps.At({4, 0, 1.6f}), DirectionOfHeading(pumps.Heading)},
        {"the hospital's doors, on the mat under the canopy",
         Raised(hospitalBase.Outline.Middle(hospitalFront), hospitalBase.Bottom + CityPlan::PavementLevel),
         Raised(Towards(hospitalFront), 0)},
        {"the police station's doors, on the mat under the canopy",
         Raised(policeBase.Outline.Middle(policeFront), policeBase.Bottom + CityPlan::PavementLevel),
         Raised(Towards(policeFront), 0)},
    };
    for (const Backing& backing : backings) {
        // Its face, where a ray at his waist's height coming back towards it from out in front first meets it: its
        // body, not a passer-by nor the shape round a post that the camera fades it by.
        const Vec3 waist = backing.Behind + Axis::Up;
        const auto face =
            Physics::Raycast(waist + backing.Out * 3.f, -backing.Out, 3, Layer::Scenery, Triggers::Ignore);
        ASSERT_TRUE(face) << "nothing to back against at " << backing.Name;
        driver->Go(Raised(OnPlan(face->Point + backing.Out * FromTheFace), backing.Behind.y + 0.05f),
                   Heading(backing.Out));
        driver->Wait(Settle);
        for (int frame = 0; frame < 90; frame += 6, driver->Frames(6)) {
            const Vec3 eye = ViewCamera().Object().Position();
            const Vec3 head = CameraManager::Instance()->GetCurrentCameraMode()->GetTargetHeadPos();
            const std::string where = fmt::format(
                "backed against {} at [{:.1f}, {:.1f}], the camera {:.2f} m from his head point, {:.0f} degrees down",
                backing.Name, face->Point.x, face->Point.z, Distance(eye, head),
                -std::asin(ViewCamera().Object().Forward().y) * RadToDeg);
            for (const Ref<SkinnedRenderer>& part : Hero().Object().FindAllBelow<SkinnedRenderer>()) {
                if (part->IsEnabled() && part->WorldBounds().Contains(eye))
                    ADD_FAILURE() << where << ": inside his " << part->Object().Name;
            }
            const auto expectInView = [&](std::string_view what, const Vec3& point) {
                const Vec3 inView = ViewCamera().WorldToViewportPoint(point);
                EXPECT_TRUE(inView.z > ViewCamera().NearClip && inView.x > 0 && inView.x < 1 && inView.y > 0 &&
                            inView.y < 1)
                    << where
                    << fmt::format(": his {} at [{:.2f}, {:.2f}, {:.2f}] of the view", what, inView.x, inView.y,
                                   inView.z);
            };
            expectInView("head", Position() + Axis::Up * 1.7f);
            // Where the camera has room for its least distance behind his head point, as it has pressed to the wall,
            // the foot of his neck and the tops of his shoulders, level with it, are in the picture too, not only
            // his hair.
            if (Distance(eye, head) > leastDistance - 0.05f) {
                const Ref<Animator> body = Hero().Object().FindBelow<Animator>();
                ASSERT_TRUE(body && body->Bone(HumanBone::Neck) && body->Bone(HumanBone::LeftShoulder) &&
                            body->Bone(HumanBone::RightShoulder))
                    << "he has no neck or shoulders";
                const Vec3 neck = body->Bone(HumanBone::Neck)->Position();
                expectInView("neck", neck);
                for (const HumanBone shoulder : {HumanBone::LeftShoulder, HumanBone::RightShoulder}) {
                    const Vec3 joint = body->Bone(shoulder)->Position();
                    expectInView(shoulder == HumanBone::LeftShoulder ? "left shoulder" : "right shoulder",
                                 {joint.x, neck.y, joint.z});
                }
            }
            const ViewSurvey::Frame seen = survey.Measure(ViewCamera(), Hero().Object(), HeroPoints());
            EXPECT_EQ(seen.HiddenShare, 0)
                << where << ": hidden by " << seen.HiddenBy
                << fmt::format(" at [{:.2f}, {:.2f}, {:.2f}]", seen.HiddenAt.x, seen.HiddenAt.y, seen.HiddenAt.z);
        }
    }
}

// On the quay, standing just past the top crate of a yard's stack, or just off the corner of a row of containers, with
// the camera turned away from them so that it looks at him over their top or past their end: the cast from his
// shoulders grazed the crate's or the container's corner beside him, and the camera came in past it into the back of
// his head, which then filled half the picture, though they hid nothing of him. There the camera stays out, and
// neither they nor anything else hides him or fills a third of the view.
TEST_F(StreetViewTest, BesideTheQuaysCratesAndContainersTheCameraStaysOutOfHisHead) {
    constexpr float LeastDistance = 2;  ///< metres from his head point to the camera
    const Plot& quay = CityPlan::Get().Quay;
    const float level = CityPlan::PavementLevel;
    struct Place {
        std::string name;
        Vec3 at;        ///< where he stands
        Vec3 beside;    ///< a point inside what he stands beside
        float looking;  ///< the camera's heading
    };
    std::vector<Place> places;
    // The stacks of crates in the yards, 13 m in from the quay's edge; the top crate's east side is 0.25 m east of the
    // stack's middle, and its back 0.75 m north of it.
    for (const float north : {-178.0f, -80.0f, -12.0f, 42.0f}) {
        const Vec3 stack{quay.Min.x + 13, level, north};
        for (const float past : {0.05f, 0.1f}) {
            places.push_back({fmt::format("behind the crates at {:.0f}, {:.2f} m past the top one", north, past),
                              stack + Vec3(0.25f + past, 0.05f, 1.3f), stack + Vec3(0, 0.6f, 0), 0});
        }
    }
    // The first container of a row, 8 m in from the quay's edge, 2.6 m wide across it and 9 m long along it: just off
    // its north-west corner, the camera looking west.
    for (const float north : {-150.0f, -110.0f, 52.0f}) {
        const Vec3 corner{quay.Min.x + 8 - 1.3f, level, north + 4.5f};
        places.push_back({fmt::format("off the corner of the containers at {:.0f}", north),
                          corner + Vec3(-0.5f, 0.05f, 0.2f), corner + Vec3(0.5f, 1, -0.5f), 270});
    }
    TrafficManager::Instance().MaxCountVehicles = 0;
    for (const Place& place : places) {
        ASSERT_FALSE(Physics::OverlapSphere(place.beside, 0.1f, Layer::Scenery, Triggers::Ignore).empty())
            << "nothing stands " << place.name;
        driver->Go(place.at, place.looking);
        driver->Wait(Settle);
        const Stretch way{place.at, place.at + DirectionOfHeading(place.looking)};
        for (int frame = 0; frame < 60; ++frame) {
            SteerCamera(way, place.at, 0);
            driver->Frames(1);
            if (frame % int(MeasuredEvery)) continue;
            const Vec3 head = CameraManager::Instance()->GetCurrentCameraMode()->GetTargetHeadPos();
            const float distance = Distance(ViewCamera().Object().Position(), head);
            EXPECT_GT(distance, LeastDistance) << place.name << ": the camera is in his head";
            Expect(survey.Measure(ViewCamera(), Hero().Object(), HeroPoints()), place.name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachWay, StreetViewTest, ::testing::ValuesIn(Looks),
                         [](const auto& info) { return std::string(info.param.Name); });
INSTANTIATE_TEST_SUITE_P(EachWay, StreetViewDrivingTest, ::testing::ValuesIn(Looks),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace game::content
