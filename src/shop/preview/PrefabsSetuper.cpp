/*
 * Puts template copies under the holders and remembers those of the latest run, which
 * DeleteLastCreated removes, while DeleteAllCreatedPrefabs clears the holders whatever put the
 * objects there.
 */
#include "shop/preview/PrefabsSetuper.h"

#include "core/util/Utils.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {

void PrefabsSetuper::SetMeUp() {
    lastCreated.clear();
    for (const Ref<SceneObject>& holder : Holders) {
        const Ref<ObjectRespawner> respawner = holder->Find<ObjectRespawner>();
        const Template& prefab = respawner && respawner->ObjectPrefab ? respawner->ObjectPrefab : Prefab;
        lastCreated.push_back(prefab.Copy(holder->Position(), holder->Rotation(), holder));
    }
}

void PrefabsSetuper::DeleteLastCreated() {
    // The list is emptied before anything is destroyed, so a second call finds nothing to do.
    for (const Ref<SceneObject>& copy : std::exchange(lastCreated, {})) {
        if (copy) copy->Destroy();
    }
}

void PrefabsSetuper::DeleteAllCreatedPrefabs() {
    for (const Ref<SceneObject>& holder : Holders) ExtensionMethods::DestroyChildrens(*holder);
}

void PrefabsSetuper::ActivateHolder() {
    // One flag serves all holders and starts true, so the first call hides them.
    holdersEnabled = !holdersEnabled;
    for (const Ref<SceneObject>& holder : Holders) holder->SetOn(holdersEnabled);
}

}  // namespace game
