#pragma once

#include "core/sectors/SectorManager.h"

namespace game {

/// Switches placed city objects on and off with their sectors.
class StashManager : public Component {
public:
    Ref<SceneObject> RootCity;
    std::vector<Ref<SceneObject>> ObjectsToManage;  ///< taken over at the start

    static Ref<StashManager> Instance() { return FindInstance(instance); }

    void SectorsToUnstash(const SectorManager::Sectors& sectors) { Switch(sectors, true); }
    void SectorsToStash(const SectorManager::Sectors& sectors) { Switch(sectors, false); }

    /// For a scene's builder, once the city stands: lists every object that should sleep while it is far away.
    void UpdateObjects();

private:
    void OnCreate() override;
    void OnStart() override;
    void Switch(const SectorManager::Sectors& sectors, bool on);

    static inline Ref<StashManager> instance;

    std::map<int, std::vector<Ref<SceneObject>>> objectsMap;
};

}  // namespace game
