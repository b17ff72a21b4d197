/*
 * Passes trigger contacts on to a fighter's controller, which keeps the lists and flags. NPCSensor
 * sorts what comes into view into primary and secondary targets, and AddTarget drops friends,
 * duplicates and empty references. The other trigger reports obstacles for the movement code.
 */
#include "npc/combat/FighterSensors.h"

#include "core/session/GameManager.h"
#include "engine/physics/Collider.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "weapons/Weapon.h"

namespace game {
namespace {

Ref<HitEntity> EntityOf(const Collider& collider) {
    return Rerouted(collider.Object().FindAbove<HitEntity>());
}

}  // namespace

void NPCSensor::OnTriggerEnter(Collider& other) {
    if (!IsWatching()) return;
    SmartHumanoidController& fighter = *SmartNpcController;
    const Ref<HitEntity> entity = EntityOf(other);
    // A vehicle is an enemy only by the rules below, or a guard would set about parked cars.
    if (entity && !entity->CarriesPassengers()) fighter.AddTarget(entity, false);

    const Ref<DrivableVehicle> vehicle = other.Object().FindAbove<DrivableVehicle>();
    if (!vehicle) return;
    const Ref<VehicleStatus> status = vehicle->GetVehicleStatus();
    // An exposed driver is a secondary target; for a protected one the vehicle itself becomes a
    // primary target.
    if (vehicle->CurrentDriver && vehicle->DriverIsVulnerable()) {
        fighter.AddTarget(vehicle->CurrentDriver, true);
    } else if (vehicle->CurrentDriver) {
        fighter.AddTarget(status, false);
    }
    if (!fighter.VehiclesAsTargets) return;
    fighter.AddTarget(status, true);
    if (!status && GameManager::ShowDebugs) Log::Info("Какая-то херь");
}

void NPCSensor::OnTriggerExit(Collider& other) {
    const Ref<HitEntity> entity = IsWatching() ? EntityOf(other) : nullptr;
    if (!entity) return;
    // The flag makes RemoveTarget keep a Player who leaves the trigger.
    SmartNpcController->RemoveTarget(entity, true);
    if (DebugLog && GameManager::ShowDebugs) Log::Info("{}", entity->Object().Name);
}

// Stay repeats while the contact lasts, so a lowered flag is raised again.
void SmartHumanoidCollisionTrigger::OnTriggerStay(Collider&) {
    HumanoidController->UpdateSensorInfo(SensorType);
}

}  // namespace game
