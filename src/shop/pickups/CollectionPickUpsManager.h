#pragma once

#include <map>

#include "shop/pickups/PickUp.h"

namespace game {

class ObjectRespawner;

enum class CollectionTypes { Quendral, Skyvault, Ovellin };

/// One element of a collectible set.
class CollectionPickup : public PickUp {
public:
    static constexpr int Pay = 2000;

    CollectionTypes CollectionType = CollectionTypes::Quendral;
    bool collectionPickupSound = true;
    std::string m_ShowedName;  ///< of the set; empty: the type's name

private:
    PickupType Kind() const override { return PickupType::Collection; }
    void TakePickUp() override;
};

/// Remembers which collectibles are taken, by the place of their respawners in the container.
class CollectionPickUpsManager : public Component {
public:
    static Ref<CollectionPickUpsManager> Instance() { return FindInstance(instance); }

    bool restart = false;  ///< forgets all progress at the start
    Ref<SceneObject> collectionsContainer;
    Event<> OnManagerInitAction;
    Event<CollectionTypes> OnElementTakenEvent;

    int TotalOf(CollectionTypes type) const { return Count(type, false); }
    int TakenOf(CollectionTypes type) const { return Count(type, true); }

    void OnPickupCreate(ObjectRespawner& respawner, SceneObject& pickupObject);
    /// Nothing for an object that is no element of a set.
    void ElementWasTaken(SceneObject& elem);
    void SaveCollections() const;

private:
    void OnStart() override;
    void LoadCollections();
    void ResetCollections();
    /// Takes back what the respawner spawned before it knew whether its element is taken.
    void RenewElement(ObjectRespawner& respawner);
    int Count(CollectionTypes type, bool onlyTaken) const;

    static inline Ref<CollectionPickUpsManager> instance;
    std::vector<Ref<ObjectRespawner>> collectionRespauners;
    std::vector<bool> collectinBools;
    std::map<Ref<SceneObject>, Ref<ObjectRespawner>> pickUpRespawnerDict;
    bool initialized = false;
};

}  // namespace game
