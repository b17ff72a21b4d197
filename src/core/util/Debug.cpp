#include "core/util/Debug.h"

namespace game::Debug {

void Assert(bool condition, std::string_view message) {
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
    for (SceneObject* child : std::vector(object->Children())) SetActiveRecursively(child, status);
    object->SetOn(status);
}

void Destroy(Ref<SceneObject> object) {
    if (object) object->Destroy();
}

void Destroy(Ref<Component> component) {
    if (component) component->Destroy();
}

}  // namespace game::Debug
