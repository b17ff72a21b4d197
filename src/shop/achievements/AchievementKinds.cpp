/*
 * Decides when each kind of achievement is earned, from game events or a running clock. Whatever
 * the kind counts, it ends in AchievComplite, which ignores repeated calls. Kinds with state
 * beyond the common record extend SaveAchiev and LoadAchiev, and the common record must load first
 * because theirs depends on it.
 */
#include "shop/achievements/AchievementKinds.h"

#include <algorithm>

#include "core/profile/BaseProfile.h"
#include "player/body/Player.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"

namespace game {
namespace {

VehicleList ModelOf(const DrivableVehicle& vehicle) {
    return vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab->Name : VehicleList::None;
}

}  // namespace

void KillAchievement::NpcKilledEvent(Vec3, Faction, HitEntity& victim, Ref<HitEntity> killer) {
    // A destroyed vehicle is no kill, even when the player did it.
    if (!dynamic_cast<VehicleStatus*>(&victim) && killer.As<Player>()) CountOne();
}

void DrownTankAchievement::VehicleDrawingEvent(DrivableVehicle& vehicle) {
    if (vehicle.GetVehicleType() == VehicleType::Tank) AchievComplite();
}

void ChecklistAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(missing, achievementName + suffix);
}

void ChecklistAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    try {
        const std::vector<int> stored = BaseProfile::ResolveArray<int>(achievementName + suffix);
        // An empty list is believed only of a finished achievement; otherwise the list already in
        // memory stays.
        if (!stored.empty() || IsDone()) missing = stored;
    } catch (const std::exception&) {
        Log::Warning("Oops, No dethYouNeed");
    }
}

void ChecklistAchievement::TickOff(int entry) {
    const auto found = std::ranges::find(missing, entry);
    // An entry that is not on the list, or was ticked off before, changes nothing.
    if (found == missing.end()) return;
    missing.erase(found);
    ++achiveParams.achiveCounter;
    // The empty list completes it, not the counter.
    if (missing.empty()) AchievComplite();
}

void CarThiefAchievement::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    TickOff(static_cast<int>(ModelOf(vehicle)));
}

void TaxiDriverAchievement::SaveAchiev() {
    // The record holds whole seconds spent. With a start of 100 and 40.6 left it stores 59, and
    // loading gives 41 left, so a save costs less than a second of progress.
    achiveParams.achiveCounter = TruncateToInt(StartTime - timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    Achievement::LoadAchiev();
    timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

void TaxiDriverAchievement::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    if (ModelOf(vehicle) == VehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::OnLateFrame() {
    if (!isTimerOn) return;
    timeLeft -= Time::Delta();
    if (timeLeft > 0) return;
    isTimerOn = false;
    AchievComplite();
}

void CollectionAchievement::OnCreate() {
    CollectionPickUpsManager& collections = *CollectionPickUpsManager::Instance();
    collections.OnManagerInitAction.Add(this, &CollectionAchievement::Recount);
    collections.OnElementTakenEvent.Add(this, &CollectionAchievement::Recount);
}

void CollectionAchievement::Recount() {
    // Both figures come from the collections' manager, so they replace whatever the record held.
    achiveParams.achiveTarget = CollectionPickUpsManager::Instance()->TotalOf(collectionType);
    achiveParams.achiveCounter = CollectionPickUpsManager::Instance()->TakenOf(collectionType);
}

void CollectionAchievement::PickUpCollectionEvent(const std::string& collectionName) {
    // Completion waits for the event that names this collection; Recount only updates the figures.
    if (collectionName == EnumName(collectionType)) AchievComplite();
}

}  // namespace game
