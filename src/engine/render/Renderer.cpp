/*
 * Keeps the list of renderers that are switched on, and gives each kind its bounds in the world
 * and its entries in a `DrawList`. Bounds and drawing start from the same placement, so a
 * projector overrides `Placement` alone and both follow. A skinned mesh needs its inverse bind
 * poses first, which `Bind` works out, and `Draw` reads meshes and bones that `HasAnythingToDraw`
 * has checked.
 */
#include "engine/render/Renderer.h"

#include <glm/ext/matrix_transform.hpp>

#include "engine/base/PerRun.h"
#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

PerRun<std::vector<Renderer*>> renderers;

// The upright box round a turned one: the absolute matrix columns add up how far each side
// reaches. A 2 by 2 box turned by 45° about z spans 0.71 · 2 + 0.71 · 2 = 2.83 in x and y.
Bounds Transformed(const Bounds& box, const Mat4& matrix) {
    if (box.IsEmpty()) return Bounds::Around(matrix[3], Vec3(0));
    const glm::mat3 spans(glm::abs(matrix[0]), glm::abs(matrix[1]), glm::abs(matrix[2]));
    return Bounds::Around(TransformPoint(matrix, box.Center()), spans * box.Size());
}

}  // namespace

const std::vector<Renderer*>& Renderer::All() {
    return *renderers;
}

void Renderer::OnSwitchedOn() {
    place = renderers->size();
    renderers->push_back(this);
    EndStep();  // forgets how it moved before it was switched off
}

// The last renderer moves into the gap, so the others need not shift. When this is the last one
// itself, both writes leave things as they were.
void Renderer::OnSwitchedOff() {
    renderers->back()->place = place;
    (*renderers)[place] = renderers->back();
    renderers->pop_back();
}

Material& Renderer::OwnMaterial(size_t part) {
    MaterialPtr& material = Materials.at(part);
    if (material.use_count() > 1) material = std::make_shared<Material>(*material);
    return *material;
}

Bounds MeshRenderer::WorldBounds() const {
    return Transformed(Mesh ? Mesh->LocalBounds() : Bounds(), Object().Matrix());
}

void MeshRenderer::Draw(DrawList& list) const {
    list.AddMesh(*Mesh, Object().Matrix());
}

void SkinnedRenderer::Bind(std::vector<Ref<SceneObject>> bones) {
    Bones = std::move(bones);
    InverseBindPoses.clear();
    // Mesh to world, then world to bone; the bone's matrix times this is the object's matrix as
    // long as nothing has moved.
    for (const Ref<SceneObject>& bone : Bones)
        InverseBindPoses.push_back(glm::inverse(bone->Matrix()) * Object().Matrix());
}

bool SkinnedRenderer::HasAnythingToDraw() const {
    return Mesh && !Mesh->Vertices.empty() && Mesh->Vertices.front().Bones[0] < Bones.size() &&
           Bones.size() <= InverseBindPoses.size() &&
           std::ranges::all_of(Bones, [](const Ref<SceneObject>& bone) { return bool(bone); });
}

Bounds SkinnedRenderer::WorldBounds() const {
    if (!HasAnythingToDraw()) return Transformed({}, Object().Matrix());
    // A ragdoll's bones leave this object behind, so measure from a bone that the mesh hangs on.
    const size_t bone = Mesh->Vertices.front().Bones[0];
    const Mat4 pose = Bones[bone]->Matrix() * InverseBindPoses[bone];
    const Bounds& modelled = Mesh->LocalBounds();
    // The diagonal keeps its length as the bone turns. A box of 0.6 by 1.8 by 0.4 metres has one
    // of 1.94, so the cube measures 3.1 a side.
    return Bounds::Around(TransformPoint(pose, modelled.Center()),
                          Vec3(1.6f * Length(TransformVector(pose, modelled.Size()))));
}

void SkinnedRenderer::Draw(DrawList& list) const {
    std::array<Mat4, MaxBones> poses;
    const size_t count = std::min(Bones.size(), MaxBones);
    for (size_t i = 0; i < count; ++i) {
        const Mat4 lag = i < boneMotions.size() ? boneMotions[i].Lag(list.StepShare()) : Mat4();
        poses[i] = lag * Bones[i]->Matrix() * InverseBindPoses[i];
    }
    list.AddSkinned(*Mesh, {poses.data(), count});
}

// A bone that is gone is not begun, so `EndStep` counts it as still.
void SkinnedRenderer::BeginStep() {
    boneMotions.resize(Bones.size());
    for (size_t i = 0; i < Bones.size(); ++i)
        if (Bones[i]) boneMotions[i].BeginStep(*Bones[i]);
}

void SkinnedRenderer::EndStep() {
    for (StepMotion& boneMotion : boneMotions) boneMotion.EndStep();
}

SpriteRenderer::SpriteRenderer() {
    static const MaterialPtr shared = engine::Materials::Overlay();
    SetMaterial(shared);
}

Mat4 SpriteRenderer::Placement() const {
    return glm::scale(Object().Matrix(), Vec3(Size, 1));
}

Bounds SpriteRenderer::WorldBounds() const {
    return Transformed(Primitives::Quad()->LocalBounds(), Placement());
}

void SpriteRenderer::Draw(DrawList& list) const {
    list.AddMesh(*Primitives::Quad(), Placement(), Sprite.get());
}

Mat4 Projector::Placement() const {
    // Holds the picture just off the surface, so that the two do not fight over the same depth.
    constexpr float Hover = 0.05f;
    // 30 degrees at 2 metres give 2 · 2 · tan 15° = 1.07 metres.
    const float width = 2 * Throw * std::tan(glm::radians(FieldOfView) / 2);
    return glm::scale(glm::translate(Object().Matrix(), {0, 0, Throw - Hover}), {width, width, 1});
}

MeshRenderer& AddMesh(SceneObject& object, MeshPtr mesh, std::vector<MaterialPtr> materials) {
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.Mesh = std::move(mesh);
    if (!materials.empty()) renderer.Materials = std::move(materials);
    return renderer;
}

}  // namespace engine
