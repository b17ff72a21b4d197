#pragma once

#include "core/Game.h"

namespace game {

/// Sends clouds drifting forwards out of a box, which is its object's scale.
class CloudSpawner : public Component {
public:
    std::vector<Template> Clouds;
    int poolSize = 100;
    float SpawnRate = 1;  ///< seconds between spawns
    int CountPerSpawn = 1;
    float DistnceToDeSpawn = 50;
    float speed = 2;

private:
    void OnStart() override { StartRoutine(Run()); }
    void OnFrame() override;
    Routine Run();
    /// Anywhere across the box, and this far forward.
    void Spawn(float ahead);

    std::vector<Ref<SceneObject>> CloudsPool, CloudsPool_Spawned;
};

}  // namespace game
