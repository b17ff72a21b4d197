#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/base/Time.h"
#include "engine/render/Environment.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

/// What is smaller than this share of the picture's height is left out.
constexpr float SmallestShare = 0.007f;
constexpr float SmallestShadowShare = 0.03f;
constexpr float SharpestMitre = 0.4f;  ///< keeps the corners of a ribbon from growing spikes

/// Twins are drawn as their model is: their own colours go with each instance.
const Material* DrawnAs(const Material& material) {
    return material.DrawnWith ? material.DrawnWith.get() : &material;
}

auto BatchKey(const DrawList::Item& item) {
    return std::tuple(item.Mesh, item.Part.First, DrawnAs(*item.Material), item.MainTexture, item.Layer, item.Mirrored,
                      item.Source->ReceivesShadows);
}

bool IsBlended(const Material& material, const Renderer& renderer) {
    return material.Blending != Blending::Opaque || material.NightOnly || material.Color.a * renderer.Tint.a < 1;
}

bool IsFadedInTheWay(const Material& material, const Renderer& renderer) {
    return material.FadesOnlyInTheWay && IsBlended(material, renderer);
}

}  // namespace

Vec3 Viewpoint::Towards(Vec3 point) const {
    return Orthographic ? Forward() : Normalized(point - Position());
}

bool DrawList::Item::Matches(const Item& other) const {
    return BoneCount == 0 && other.BoneCount == 0 && BatchKey(*this) == BatchKey(other);
}

void DrawList::CollectVisible(const Viewpoint& viewpoint, float stepShare) {
    viewer = viewpoint;
    share = stepShare;
    forShadows = false;
    Collect(Frustum(viewpoint.ViewProjection()));
}

void DrawList::CollectShadowCasters(const Viewpoint& viewpoint, const Frustum& volume, float stepShare) {
    viewer = viewpoint;
    share = stepShare;
    forShadows = true;
    Collect(volume);
}

void DrawList::Collect(const Frustum& volume) {
    Solid.clear();
    Blended.clear();
    Bones.clear();
    loose.Vertices.clear();
    loose.Indices.clear();
    for (Renderer* renderer : Renderer::All()) {
        if (!HasLayer(viewer.Layers, renderer->Object().Layer()) || (forShadows && !renderer->CastsShadows)) continue;
        if (renderer->Materials.empty() || !renderer->HasAnythingToDraw()) continue;
        const Bounds box = renderer->WorldBounds();
        const float away = Distance(viewer.Position(), box.ClosestPoint(viewer.Position()));
        if (!IsWorthDrawing(*renderer, box, away) || !volume.Touches(box)) continue;

        renderer->lastDrawnFrame = Time::FrameCount();
        source = renderer;
        lag = renderer->motion.Lag(share);
        distance = viewer.Orthographic ? Dot(box.Center() - viewer.Position(), viewer.Forward()) : away;
        const auto firstLoose = static_cast<std::uint32_t>(loose.Indices.size());
        renderer->Draw(*this);
        AddItem({.Mesh = &loose,
                 .Part = {firstLoose, static_cast<std::uint32_t>(loose.Indices.size()) - firstLoose},
                 .World = lag},
                0);
    }
    loose.Commit();
    Sort();
}

bool DrawList::IsWorthDrawing(const Renderer& renderer, const Bounds& box, float away) const {
    if (viewer.Orthographic) return true;
    if (away > viewer.Reach) return false;
    away /= viewer.Detail;
    if (forShadows && away > renderer.ShadowDistance) return false;
    const float size = Length(box.Extents()) * viewer.Projection[1][1];
    return away <= renderer.DrawDistance && size >= away * (forShadows ? SmallestShadowShare : SmallestShare);
}

void DrawList::AddItem(Item item, size_t materialSlot) {
    item.Material = source->Materials[std::min(materialSlot, source->Materials.size() - 1)].get();
    if (!item.Material || item.Part.Count == 0) return;
    if (item.Material->NightOnly && Environment::Current().Lighting.NightGlow <= 0) return;
    const bool blended = IsBlended(*item.Material, *source);
    if (forShadows && (blended || item.Material->Shading != Shading::Lit)) return;

    if (!item.MainTexture) item.MainTexture = item.Material->MainTexture.get();
    item.Source = source;
    item.Distance = distance;
    item.Layer = forShadows ? 0 : source->Object().Layer();
    item.Mirrored = glm::determinant(glm::mat3(item.World)) < 0;
    item.WithTheFaded = blended && std::ranges::any_of(source->Materials, [&](const MaterialPtr& material) {
                            return material && IsFadedInTheWay(*material, *source);
                        });
    (blended ? Blended : Solid).push_back(item);
}

void DrawList::AddMesh(const Mesh& mesh, const Mat4& world, const Texture* texture) {
    for (size_t slot = 0; slot < mesh.Parts.size(); ++slot)
        AddItem({.Mesh = &mesh, .Part = mesh.Parts[slot], .MainTexture = texture, .World = lag * world}, slot);
}

void DrawList::AddSkinned(const Mesh& mesh, std::span<const Mat4> poses) {
    const size_t first = Bones.size();
    for (const Mat4& pose : poses) Bones.emplace_back(glm::transpose(pose));
    for (size_t slot = 0; slot < mesh.Parts.size(); ++slot)
        AddItem({.Mesh = &mesh, .Part = mesh.Parts[slot], .FirstBone = first, .BoneCount = poses.size()}, slot);
}

void DrawList::AddLooseVertex(Vec3 position, Vec2 uv, Color color) {
    loose.Vertices.push_back({.Position = position, .Uv = uv, .Albedo = Pack(color)});
}

void DrawList::JoinLastFourVertices() {
    const auto first = static_cast<std::uint32_t>(loose.Vertices.size() - 4);
    loose.Indices.insert(loose.Indices.end(), {first, first + 1, first + 3, first, first + 3, first + 2});
}

void DrawList::AddQuad(Vec3 center, Vec3 right, Vec3 up, Color color) {
    AddLooseVertex(center - right - up, {0, 0}, color);
    AddLooseVertex(center - right + up, {0, 1}, color);
    AddLooseVertex(center + right - up, {1, 0}, color);
    AddLooseVertex(center + right + up, {1, 1}, color);
    JoinLastFourVertices();
}

void DrawList::AddRibbon(std::span<const RibbonPoint> points) {
    for (size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 view = viewer.Towards(point.Position);
        const Vec3 before = Normalized(Cross(view, point.Position - points[i > 0 ? i - 1 : i].Position));
        const Vec3 after =
            Normalized(Cross(view, points[std::min(i + 1, points.size() - 1)].Position - point.Position));
        const Vec3 across = (before + after) / std::max(1 + Dot(before, after), SharpestMitre) * (point.Width / 2);
        AddLooseVertex(point.Position - across, {point.U, 0}, point.Color);
        AddLooseVertex(point.Position + across, {point.U, 1}, point.Color);
        if (i > 0) JoinLastFourVertices();
    }
}

void DrawList::Sort() {
    // Matching items take the distance of their nearest, which keeps them together in the second sort.
    std::ranges::sort(Solid, {}, [](const Item& item) { return std::pair(BatchKey(item), item.Distance); });
    for (size_t i = 1; i < Solid.size(); ++i)
        if (Solid[i].Matches(Solid[i - 1])) Solid[i].Distance = Solid[i - 1].Distance;
    // Water is dear to shade and mostly hidden by the land.
    std::ranges::stable_sort(
        Solid, {}, [](const Item& item) { return std::pair(item.Material->Shading == Shading::Water, item.Distance); });
    // What fades only in the way stands between the camera and what it shows, and is whole round that: it comes
    // last, over the see-through things beyond it, such as a line on the ground that runs on past it, whatever their
    // order, since it hides what it stands in front of: a bar's strip or an effect's top layer that came after it
    // would be hidden where the rest of it shows through. The see-through parts of the same thing come with it, in
    // the order of its parts, after those that they lie in front of.
    std::ranges::stable_sort(Blended, {}, [](const Item& item) {
        return std::tuple(item.WithTheFaded, item.Source->SortingOrder, -item.Distance);
    });
}

}  // namespace engine
