#pragma once

#include "core/Game.h"

namespace game {

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// Keeps a character, a vehicle or a pick-up at its place. It spawns only as it is switched on, with its sector.
class ObjectRespawner : public Component {
public:
    Template ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 0;       ///< seconds after a kill, or after the pick-up was taken
    bool SpawnGuardNpc = false;  ///< he stays on the alert, and attacks all but his friends
    bool SpawnManiacNpc = false;
    bool isTaken = false;  ///< a collectible that the player has
    bool DebugVal = false;

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    void SetIsTaken(bool taken) { isTaken = taken; }

protected:
    void Activate();

    Ref<SceneObject> controlledObject;
    float lostControllTime = 0;  ///< the game time from which it may spawn again

private:
    void OnSwitchedOn() override { Activate(); }
    void Awaken();
    void Spawn();
    void OnObjectReturning(SceneObject& object);

    bool awaked = false;
};

/// One whose template can be changed.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// `None` keeps the type. `instantReturn` takes the present object away.
    void SetNewObject(const Template& newObject, RespawnedObjectType newObjectType, bool instantReturn);
    Ref<SceneObject> GetControlledObject() const { return controlledObject; }
};

}  // namespace game
