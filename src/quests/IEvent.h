#pragma once

#include <string>

#include "core/Game.h"

namespace game {

class BaseTask;
class DrivableVehicle;
class GameItem;
class HitEntity;
enum class DethType;
enum class Faction;

/// The kinds of thing that a quest may ask the hero to collect.
enum class QwestPickupType {
    Phone,
    Drug,
    Alcohol,
    Ball,
    Book,
    CameraItem,
    Case,
    Cigars,
    CrossItem,
    DocumentsFolder,
    Dynamics,
    FlashCard,
    Hamster,
    KeyCard,
    Nipple,
    Note_book,
    Paper,
};

/// What happens in the game, as tasks and achievements hear it. Raise one on `GameEventManager::Events()`.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType) {}
    /// The death of anything damageable, vehicles included. The killer may be empty.
    virtual void NpcKilledEvent(Vec3 /*position*/, Faction, HitEntity& /*victim*/, Ref<HitEntity> /*killer*/) {}
    virtual void PickedQwestItemEvent(Vec3 /*position*/, QwestPickupType, Ref<BaseTask> /*relatedTask*/) {}
    virtual void PointReachedEvent(Vec3 /*position*/, Ref<BaseTask>) {}
    virtual void PointReachedByVehicleEvent(Vec3 /*position*/, Ref<BaseTask>, DrivableVehicle&) {}
    virtual void GetIntoVehicleEvent(DrivableVehicle&) {}
    virtual void GetOutVehicleEvent(DrivableVehicle&) {}

    // Only achievements hear these.
    virtual void PickUpCollectionEvent(const std::string& /*collectionName*/) {}
    virtual void GetLevelEvent(int /*level*/) {}
    virtual void GetShopEvent() {}
    /// In every physics step while a driven vehicle is deep in water.
    virtual void VehicleDrawingEvent(DrivableVehicle&) {}

    /// Only tasks hear this.
    virtual void BuyItemEvent(GameItem&) {}
};

/// What the quest engine needs of an achievement: a component on its object or below it.
class IAchievement : public IEvent {
public:
    virtual void Init() = 0;
    virtual void SaveAchiev() = 0;
    virtual void LoadAchiev() = 0;
    virtual bool IsDone() const = 0;
};

}  // namespace game
