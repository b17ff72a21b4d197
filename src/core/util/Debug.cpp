/*
 * Switches, destroys and measures scene objects, with null checks up front so that callers can
 * pass references that may be empty. The visibility and collider functions act on the components
 * found on and below the object, not on the object's own flag.
 */
#include "core/util/Debug.h"

#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace game::Debug {

void Assert(bool condition, std::string_view message) {
    // Only logs; execution continues after a failed condition.
    if (!condition) engine::Log::Error("Assert! {}", message);
}

bool IsActive(Ref<SceneObject> object) {
    return object && object->IsOn();
}

void SetActive(Ref<SceneObject> object, bool status) {
    if (object) object->SetOn(status);
}

void SetActiveRecursively(Ref<SceneObject> object, bool status) {
    if (!object) return;
    // Walks a copy, so the loop stays valid even if switching a child changes the list.
    for (SceneObject* child : std::vector(object->Children())) SetActiveRecursively(child, status);
    object->SetOn(status);
}

void Destroy(Ref<SceneObject> object) {
    if (object) object->Destroy();
}

void Destroy(Ref<Component> component) {
    if (component) component->Destroy();
}

Vec3 GetCentroid(const SceneObject& object) {
    const auto meshes = object.FindAllBelow<MeshRenderer>();
    // Each mesh counts equally, whatever its size: centres at x = 0 and x = 4 give 2. A skinned
    // renderer is consulted only when there are no meshes.
    Vec3 sum;
    for (const Ref<MeshRenderer>& mesh : meshes) sum += mesh->WorldBounds().Center();
    if (!meshes.empty()) return sum / static_cast<float>(meshes.size());
    const Ref<SkinnedRenderer> skin = object.FindBelow<SkinnedRenderer>();
    return skin ? skin->WorldBounds().Center() : object.Position();
}

void SetVisible(Ref<SceneObject> object, bool status, bool includeInactive) {
    if (!object) return;
    const Search search = includeInactive ? Search::IncludeOff : Search::OnlyOn;
    for (const Ref<MeshRenderer>& mesh : object->FindAllBelow<MeshRenderer>(search)) mesh->SetEnabled(status);
    for (const Ref<SkinnedRenderer>& skin : object->FindAllBelow<SkinnedRenderer>(search)) skin->SetEnabled(status);
}

void EnableCollider(Ref<SceneObject> object, bool status) {
    if (!object) return;
    for (const Ref<Collider>& collider : object->FindAllBelow<Collider>()) collider->SetEnabled(status);
}

}  // namespace game::Debug
