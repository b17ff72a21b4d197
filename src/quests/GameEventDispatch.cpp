// Who hears which of the game's events.

#include "quests/GameEventManager.h"
#include "quests/Qwest.h"

namespace game {

using Dispatcher = GameEventManager::GameEvent;

// Both walk a copy, since a receiver may start or end quests, or be done itself.

void Dispatcher::ByPass(const Action& action) {
    // A quest started by a receiver during this walk is not in the copy, so it does not hear the
    // event that started it.
    for (Qwest* qwest : std::vector(manager.ActiveQwests)) {
        // Both tests are made afresh at each quest's turn: an earlier receiver may have ended this
        // quest, or started a time quest that silences it. The current task is looked up just as
        // late, so a quest that has moved on hears the event in its new task.
        const bool isStillActive = std::ranges::count(manager.ActiveQwests, qwest) > 0;
        if (isStillActive && manager.HearsEvents(qwest)) action(*qwest->GetCurrentTask());
    }
}

void Dispatcher::ByByPass(const Action& action) {
    for (const Ref<IAchievement>& achievement : std::vector(manager.activeAchievements)) action(*achievement);
}

// What the tasks do in their handlers, such as completing a quest, is done before the achievements
// hear the event.
void Dispatcher::PassToAll(const Action& action) {
    ByPass(action);
    ByByPass(action);
}

// Capturing by reference is enough here and below, since the action runs before PassToAll returns
// and is not stored.
void Dispatcher::PlayerDeadEvent(DethType type) {
    PassToAll([&](IEvent& to) { to.PlayerDeadEvent(type); });
}

void Dispatcher::NpcKilledEvent(Vec3 position, Faction faction, HitEntity& victim, Ref<HitEntity> killer) {
    PassToAll([&](IEvent& to) { to.NpcKilledEvent(position, faction, victim, killer); });
}

void Dispatcher::PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) {
    PassToAll([&](IEvent& to) { to.PickedQwestItemEvent(position, type, relatedTask); });
}

void Dispatcher::PointReachedEvent(Vec3 position, Ref<BaseTask> task) {
    PassToAll([&](IEvent& to) { to.PointReachedEvent(position, task); });
}

void Dispatcher::PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    PassToAll([&](IEvent& to) { to.PointReachedByVehicleEvent(position, task, vehicle); });
}

void Dispatcher::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    PassToAll([&](IEvent& to) { to.GetIntoVehicleEvent(vehicle); });
}

void Dispatcher::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    PassToAll([&](IEvent& to) { to.GetOutVehicleEvent(vehicle); });
}

// This path has no time quest filter, so achievements hear it even while a time quest runs.
void Dispatcher::PickUpCollectionEvent(const std::string& collectionName) {
    ByByPass([&](IEvent& to) { to.PickUpCollectionEvent(collectionName); });
}

void Dispatcher::GetLevelEvent(int level) {
    ByByPass([&](IEvent& to) { to.GetLevelEvent(level); });
}

void Dispatcher::GetShopEvent() {
    ByByPass([&](IEvent& to) { to.GetShopEvent(); });
}

void Dispatcher::VehicleDrawingEvent(DrivableVehicle& vehicle) {
    ByByPass([&](IEvent& to) { to.VehicleDrawingEvent(vehicle); });
}

// While a time quest runs, only its own task hears of the purchase.
void Dispatcher::BuyItemEvent(GameItem& item) {
    ByPass([&](IEvent& to) { to.BuyItemEvent(item); });
}

}  // namespace game
