#pragma once

#include "core/Game.h"

/// Logging and object switching for the camera and input code. All of it ignores a missing object.
namespace game::Debug {

void Assert(bool condition, std::string_view message);

template <class... Args>
void Log(fmt::format_string<Args...> format, Args&&... args) {
    engine::Log::Info(format, std::forward<Args>(args)...);
}

/// The object's own flag.
bool IsActive(Ref<SceneObject> object);
void SetActive(Ref<SceneObject> object, bool status);
/// Children first.
void SetActiveRecursively(Ref<SceneObject> object, bool status);
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

/// The middle of what is drawn on and below the object, or its position.
Vec3 GetCentroid(const SceneObject& object);
/// Enables or disables every mesh renderer on and below the object.
void SetVisible(Ref<SceneObject> object, bool status, bool includeInactive);
/// The same for the colliders on objects that are on.
void EnableCollider(Ref<SceneObject> object, bool status);

}  // namespace game::Debug
