/*
 * Lends pooled objects to fixed places in the world. Each activation reuses the object it still
 * holds or, once the waiting time is over, takes a new one from the pool. The pool's before-return
 * event closes the circle: it clears the reference and, after a kill or a pick-up, sets the time
 * before which later activations spawn nothing. No timer runs here, so an expired wait has no
 * effect until the next activation.
 */
#include "world/respawn/ObjectRespawner.h"

#include "core/pool/PoolManager.h"
#include "npc/EntityManager.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "shop/pickups/CollectionPickUpsManager.h"
#include "shop/pickups/PickUpManager.h"

namespace game {

void ObjectRespawner::Activate() {
    if (!ObjectPrefab) return;
    // Runs once, at the first activation that has a template. It must precede the next line,
    // because it may change ObjectType to CollectionItem.
    if (!std::exchange(awaked, true)) Awaken();
    const bool isCollected = ObjectType == RespawnedObjectType::CollectionItem && isTaken;
    // A collected item stays away for good, whatever the time, until isTaken is cleared.
    if (!controlledObject && Time::Now() >= lostControllTime && !isCollected) Spawn();
    if (!controlledObject) return;

    controlledObject->SetParent(Object().Parent());
    const Ref<HumanoidStatusNPC> person = controlledObject->Find<HumanoidStatusNPC>();
    if (!person || !person->CurrentRagdoll()) controlledObject->SetOn(true);  // he is off while he lies there
    if (ObjectType == RespawnedObjectType::CollectionItem) {
        CollectionPickUpsManager::Instance()->OnPickupCreate(*this, *controlledObject);
    }
    if (DebugVal) Log::Info("controlledObject = {}\nrespawner = {}", controlledObject->Name, Object().Name);
}

void ObjectRespawner::Awaken() {
    if (Object().ChildCount() > 0) Object().Child(0).Destroy();  // a placeholder
    if (ObjectPrefab.Object().Find<CollectionPickup>()) SetCollectionRespawner();
    if (DebugVal) Log::Info("isTaken = {}", isTaken);
}

void ObjectRespawner::Spawn() {
    PoolManager& pool = PoolManager::Instance();
    // The reference stays null here, so the next activation simply tries again.
    if (pool.IsExhausted(ObjectPrefab)) return;
    controlledObject = pool.GetFromPool(ObjectPrefab, Object().Position(), Object().Rotation());
    // Without this event the reference would outlive the loan, and the respawner would go on
    // handling an object that the pool has taken back.
    pool.AddBeforeReturnEvent(controlledObject, {this, &ObjectRespawner::OnObjectReturning});

    const Ref<BaseNPC> npc = ObjectType == RespawnedObjectType::Entity ? controlledObject->Find<BaseNPC>() : nullptr;
    if (!npc) return;
    npc->QuietControllerType = NPCControllerType::Simple;
    const auto controller = npc->ChangeController(SpawnGuardNpc ? NPCControllerType::Smart : NPCControllerType::Simple);
    if (const auto fighter = controller.As<SmartHumanoidController>()) {
        if (!SpawnGuardNpc) fighter->InitBackToDummyLogic();
        fighter->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
    }
}

void ObjectRespawner::OnObjectReturning(SceneObject& object) {
    // An object that goes back for some other reason leaves the time untouched, so the next
    // activation may replace it at once.
    const bool isGoneForAWhile = EntityManager::Instance().EntityWasKilled(object.FindBelow<HitEntity>()) ||
                                 PickUpManager::Instance().PickupWasTaked(object.Find<PickUp>());
    if (isGoneForAWhile) lostControllTime = Time::Now() + RespawnTime;
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(const Template& newObject, RespawnedObjectType newObjectType,
                                              bool instantReturn) {
    if (!newObject) return;
    if (instantReturn) PoolManager::Instance().ReturnToPool(controlledObject);
    ObjectPrefab = newObject;
    // Without instantReturn the old object stays under control, and the new template is used only
    // after that one has gone back.
    if (newObjectType != RespawnedObjectType::None) ObjectType = newObjectType;
    // Puts the time in the past, so that no wait applies: at 100 s with a RespawnTime of 30 it
    // becomes 40. It follows the return above, whose event may have set a time in the future.
    lostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsActive()) Activate();
}

}  // namespace game
