/*
 * Keeps one taken flag per respawner, in two vectors that share their indices. `OnPickupCreate`
 * ties a spawned object to its respawner; when the object is taken, that link leads to the
 * respawner and so to the flag, which is stored before the messages and events go out. `OnStart`
 * must fill both vectors before the counts or flags mean anything.
 */
#include "shop/pickups/CollectionPickUpsManager.h"

#include <algorithm>

#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "core/session/GameManager.h"
#include "core/sound/PointSoundManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "ui/feed/InGameLogManager.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

constexpr const char* StoredKey = "Collections";

}  // namespace

void CollectionPickup::TakePickUp() {
    // Comes before the base call, which returns the object to the pool and thereby erases the map
    // entry that this lookup needs.
    CollectionPickUpsManager::Instance()->ElementWasTaken(Object());
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, Pay, true);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::Money, std::to_string(Pay));
    if (collectionPickupSound) {
        PointSoundManager::Instance()->PlaySoundAtPoint(PlayerInteractionsManager::Instance()->GetPlayerPosition(),
                                                        TypeOfSound::GetCollectionItem);
    }
    PickUp::TakePickUp();
}

void CollectionPickUpsManager::OnStart() {
    // Switched-off respawners are included so that an element's index doesn't depend on what is
    // on. Reordering the container would hand stored flags to other elements, since loading
    // compares just the number.
    collectionRespauners = collectionsContainer->FindAllBelow<ObjectRespawner>(Search::IncludeOff);
    // Needed before the next step: a reset saves, and `SaveCollections` does nothing until this is
    // set.
    initialized = true;
    restart ? ResetCollections() : LoadCollections();
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        ObjectRespawner& respawner = *collectionRespauners[i];
        respawner.SetCollectionRespawner();
        respawner.SetIsTaken(collectinBools[i]);
        RenewElement(respawner);
    }
    OnManagerInitAction();
}

void CollectionPickUpsManager::RenewElement(ObjectRespawner& respawner) {
    // The map is keyed by the spawned object, so finding one by its respawner takes a search
    // through the values.
    const auto spawned =
        std::ranges::find_if(pickUpRespawnerDict, [&](const auto& entry) { return entry.second == &respawner; });
    if (spawned == pickUpRespawnerDict.end()) return;
    // The event added in `OnPickupCreate` erases this entry on the return, so `spawned` must not
    // be used afterwards.
    PoolManager::Instance().ReturnToPool(spawned->first);
    respawner.SetEnabled(false);
    respawner.SetEnabled(true);
}

void CollectionPickUpsManager::LoadCollections() {
    // A damaged element reads as not taken, and costs no other.
    collectinBools = BaseProfile::ResolveArray<bool>(StoredKey);
    // Flags can't be matched to elements once the number differs: 30 stored flags for 31
    // respawners lose all progress.
    if (collectinBools.size() != collectionRespauners.size()) ResetCollections();
}

void CollectionPickUpsManager::ResetCollections() {
    collectinBools.assign(collectionRespauners.size(), false);
    SaveCollections();
}

void CollectionPickUpsManager::SaveCollections() const {
    if (initialized) BaseProfile::StoreArray(collectinBools, StoredKey);
}

int CollectionPickUpsManager::Count(CollectionTypes type, bool onlyTaken) const {
    int count = 0;
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        // The type is read from the respawner's template, so elements that are taken or not
        // spawned count too.
        const auto element = collectionRespauners[i]->ObjectPrefab.Object().Find<CollectionPickup>();
        // Adds 0 or 1. With ten of a type and three taken, `TotalOf` gives 10 and `TakenOf` 3.
        count += element && element->CollectionType == type && (collectinBools[i] || !onlyTaken);
    }
    return count;
}

void CollectionPickUpsManager::OnPickupCreate(ObjectRespawner& respawner, SceneObject& pickupObject) {
    pickUpRespawnerDict[pickupObject] = respawner;
    // The copy's next use may be no element at all.
    PoolManager::Instance().AddBeforeReturnEvent(
        pickupObject, {this, [this](SceneObject& copy) { pickUpRespawnerDict.erase(copy); }});
}

void CollectionPickUpsManager::ElementWasTaken(SceneObject& elem) {
    const auto spawned = pickUpRespawnerDict.find(elem);
    if (spawned == pickUpRespawnerDict.end()) return;
    const auto respawner = std::ranges::find(collectionRespauners, spawned->second);
    if (respawner == collectionRespauners.end()) return;
    // The distance from the start is the respawner's index, which is also that of its flag.
    collectinBools[respawner - collectionRespauners.begin()] = true;
    (*respawner)->SetIsTaken(true);
    SaveCollections();  // with its pay, which is stored at once

    const Ref<CollectionPickup> element = elem.Find<CollectionPickup>();
    // The flag is already stored by now; an object without the component misses just the message
    // and the events.
    if (!element) return;
    const CollectionTypes type = element->CollectionType;
    const std::string name = element->m_ShowedName.empty() ? EnumName(type) : element->m_ShowedName;
    InGameLogManager::Instance().RegisterNewMessage(
        MessageType::Collect, fmt::format("You have collected {} / {} of {}", TakenOf(type), TotalOf(type), name));
    OnElementTakenEvent(type);
    // The count includes the element just taken, so the third of ten shows "3 / 10" and the tenth
    // goes on to the completion event.
    if (TakenOf(type) != TotalOf(type)) return;
    if (type == CollectionTypes::Quendral && GameManager::ShowDebugs) Log::Info("Quendral collection is complete");
    GameEventManager::Events().PickUpCollectionEvent(EnumName(type));
}

}  // namespace game
