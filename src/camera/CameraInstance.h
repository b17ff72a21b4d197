#pragma once

#include "core/Game.h"

namespace game {

/// The root of the camera rig, and the home of the singletons that belong with the camera.
class CameraInstance {
public:
    static constexpr const char* RootName = "GameCamera";

    /// Made if the scene has none.
    static SceneObject& GetCameraRoot() {
        if (!cameraRoot) cameraRoot = SceneObject::FindByName(RootName);
        if (!cameraRoot) cameraRoot = SceneObject::Create(RootName);
        return *cameraRoot;
    }

    /// The `T` on or below the root, else a new one on a new child called `name`.
    template <class T>
    static Ref<T> CreateInstance(std::string name) {
        SceneObject& root = GetCameraRoot();
        if (const Ref<T> found = root.FindBelow<T>()) return found;
        return root.AddChild(std::move(name)).template Add<T>();
    }

private:
    static inline Ref<SceneObject> cameraRoot;
};

}  // namespace game
