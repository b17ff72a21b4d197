#include "vehicles/garage/GarageManager.h"

#include <algorithm>

#include "core/Layers.h"
#include "core/pool/PoolManager.h"
#include "core/profile/BaseProfile.h"
#include "engine/physics/Collider.h"
#include "shop/items/GameItems.h"
#include "shop/items/ItemsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

constexpr const char* MainVehicleKey = "MainVehicle";

/// Only for the one box that stands for a whole vehicle: its roof may leave the bay while its hull is still inside.
Ref<VehicleSource> SourceOf(const Collider& collider) {
    const Ref<VehicleSource> source = collider.Object().Find<VehicleSource>();
    return source && source->SourceCollider().Get() == &collider ? source : nullptr;
}

}  // namespace

void GarageManager::SetVehicle(const GameItemVehicle& item) {
    if (Holds(item)) return;
    BaseProfile::StoreValue(item.ID, MainVehicleKey);
    GarageSensor->SpawnNewVehicle(item.VehiclePrefab);
}

bool GarageManager::Holds(const GameItemVehicle& item) const {
    return MainRespawner->ObjectPrefab == item.VehiclePrefab;
}

bool GarageManager::HasLiveCopy() const {
    return static_cast<bool>(MainRespawner->GetControlledObject());
}

void GarageManager::ResetVehicle(bool check) {
    if (check && !GarageSensor->CheckSpawnAvaible()) return;
    const int id = BaseProfile::ResolveValue(MainVehicleKey, 0);
    if (const auto item = ItemsManager::Instance()->GetItem(id).As<GameItemVehicle>()) {
        MainRespawner->SetNewObject(item->VehiclePrefab, RespawnedObjectType::None, true);
    }
}

void GarageSensor::SpawnNewVehicle(Template vehicle) {
    newVehicle = vehicle;
    if (CheckSpawnAvaible()) {
        GarageRespawner->SetNewObject(vehicle, RespawnedObjectType::None, !spawnRequest);
        newVehicle = {};
        spawnRequest = false;
    } else {
        GarageRespawner->ObjectPrefab = vehicle;
        if (IsActive()) spawnRequest = true;
    }
}

bool GarageSensor::IsOwnVehicleOut() const {
    const Ref<SceneObject> own = GarageRespawner->GetControlledObject();
    if (!own) return false;
    const DrivableVehicle& vehicle = *own->Find<DrivableVehicle>();
    return vehicle.CarriesHero() || std::ranges::count(enteredVehicles, vehicle.GetVehicleSource()) == 0;
}

bool GarageSensor::CheckSpawnAvaible() {
    if (IsOwnVehicleOut() || garageOccupied) return false;
    std::erase_if(enteredVehicles, [](const Ref<VehicleSource>& source) { return !source; });
    for (const Ref<VehicleSource>& source : std::vector(enteredVehicles)) {
        const Ref<DrivableVehicle> vehicle = source->RootVehicle();
        if (!vehicle->CarriesHero()) PoolManager::Instance().ReturnToPool(vehicle);  // which unlists it
    }
    return enteredVehicles.empty();
}

void GarageSensor::SlowUpdate() {
    if (spawnRequest) SpawnNewVehicle(newVehicle);
    garageOccupied = false;
}

void GarageSensor::OnSwitchedOn() {
    if (newVehicle) SpawnNewVehicle(newVehicle);
}

/// A trigger that is off hears of nothing that leaves.
void GarageSensor::OnSwitchedOff() {
    spawnRequest = garageOccupied = false;
    enteredVehicles.clear();
}

void GarageSensor::OnTriggerEnter(Collider& other) {
    const Ref<VehicleSource> source = SourceOf(other);
    if (!source || std::ranges::count(enteredVehicles, source) > 0) return;
    enteredVehicles.push_back(source);
    const auto unlist = [this, source] { std::erase(enteredVehicles, source); };
    PoolManager::Instance().AddBeforeReturnEvent(source->RootVehicle(), {this, unlist});
}

void GarageSensor::OnTriggerStay(Collider& other) {
    // Anything but a vehicle: the wheels and panels of one parked in the bay have no source box of their own, and
    // would keep the bay taken for good, so that it was never cleared.
    if (other.Object().Layer() != Layer::BigDynamic) garageOccupied = true;
}

void GarageSensor::OnTriggerExit(Collider& other) {
    if (const Ref<VehicleSource> source = SourceOf(other)) std::erase(enteredVehicles, source);
}

}  // namespace game
