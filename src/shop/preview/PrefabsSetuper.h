#pragma once

#include "core/Game.h"

namespace game {

/// Furnishes a scene: stands a copy of a template on each of its holders.
class PrefabsSetuper : public Component {
public:
    Template Prefab;  ///< for the holders that have no respawner with a template of its own
    std::vector<Ref<SceneObject>> Holders;

    void SetMeUp();
    void DeleteLastCreated();
    /// Whatever is below the holders.
    void DeleteAllCreatedPrefabs();
    /// Hides the holders, or shows them again.
    void ActivateHolder();

private:
    std::vector<Ref<SceneObject>> lastCreated;
    bool holdersEnabled = true;
};

}  // namespace game
