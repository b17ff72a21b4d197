/*
 * Files placed objects under the sector they stand in and switches them as the grid's events
 * arrive. A scene's builder collects the objects beforehand; at the start the list is moved into a
 * map by sector and the events are subscribed to. Sectors are worked out just once, so an object
 * is expected to stay where it was placed.
 */
#include "core/sectors/StashManager.h"

#include "weapons/effects/EffectArea.h"
#include "world/respawn/ObjectRespawner.h"
#include "world/respawn/PseudoDynamicObject.h"
#include "world/traffic/TrafficLight.h"

namespace game {
namespace {

template <class Kind>
void AddObjectsOf(std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<Kind>& component : SceneObject::FindAllInScene<Kind>(Search::IncludeOff))
        objects.push_back(component->Object());
}

}  // namespace

void StashManager::OnCreate() {
    if (!instance) instance = this;
}

void StashManager::OnStart() {
    SectorManager& grid = SectorManager::Instance();
    const SectorManager::Sectors active = grid.GetAllActiveSectors();
    // The exchange leaves the public list empty while the loop runs over its former content; from
    // here on the map holds the objects.
    for (const Ref<SceneObject>& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = grid.GetSector(object->Position(), *object);
        objectsMap[sector].push_back(object);
        // The first state is set by hand, because the grid raises no event for the set it is
        // created with.
        object->SetOn(std::ranges::count(active, sector) > 0);
    }
    grid.AddOnActivateListener({this, &StashManager::SectorsToUnstash});
    grid.AddOnDeactivateListener({this, &StashManager::SectorsToStash});
}

void StashManager::Switch(const SectorManager::Sectors& sectors, bool on) {
    for (const int sector : sectors) {
        // A sector without objects simply gets an empty entry here.
        for (const Ref<SceneObject>& object : objectsMap[sector]) {
            if (object) object->SetOn(on);
        }
    }
}

void StashManager::UpdateObjects() {
    std::vector<Ref<SceneObject>> found;
    if (RootCity) {
        for (const auto& prop : RootCity->FindAllBelow<PseudoDynamicObject>(Search::IncludeOff))
            found.push_back(prop->Object());
    }
    const size_t underRoot = found.size();
    AddObjectsOf<ObjectRespawner>(found);
    AddObjectsOf<TrafficLight>(found);
    AddObjectsOf<EffectArea>(found);

    std::erase_if(ObjectsToManage, [](const Ref<SceneObject>& object) { return !object; });
    // Seeded with the objects already listed, so running this again, or finding one object through
    // two components, adds nothing twice, while the list keeps its order.
    std::set<Ref<SceneObject>> listed(ObjectsToManage.begin(), ObjectsToManage.end());
    const size_t countBefore = ObjectsToManage.size();
    for (const Ref<SceneObject>& object : found) {
        if (listed.insert(object).second) ObjectsToManage.push_back(object);
    }
    Log::Info("Added {}/{} Managing objects found. \nManaging objects: {}", ObjectsToManage.size() - countBefore,
              underRoot, ObjectsToManage.size());
}

}  // namespace game
