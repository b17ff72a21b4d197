#pragma once

#include <vector>

#include "core/Game.h"
#include "core/timers/SlowUpdateProc.h"

namespace game {

class ControlableObjectRespawner;
class GameItemVehicle;
class VehicleSource;

/// The trigger over the garage's bay. It holds a new vehicle back until the bay is free.
class GarageSensor : public Component {
public:
    static Ref<GarageSensor> Instance() { return FindInstance(instance); }

    Ref<ControlableObjectRespawner> GarageRespawner;

    void SpawnNewVehicle(Template vehicle);
    /// Unless somebody stands in the bay or the garage's own vehicle is out, this clears the bay of parked vehicles.
    bool CheckSpawnAvaible();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void SlowUpdate();
    bool IsOwnVehicleOut() const;

    static inline Ref<GarageSensor> instance;
    std::vector<Ref<VehicleSource>> enteredVehicles;
    bool garageOccupied = false;  ///< somebody has stood in the bay since the last slow update
    bool spawnRequest = false;
    Template newVehicle;  ///< waits for the bay
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 1};
};

/// Keeps the vehicle that the player chose in the shop at the garage.
class GarageManager : public Component {
public:
    /// Empty in the menu.
    static Ref<GarageManager> Instance() { return FindInstance(instance); }

    Ref<ControlableObjectRespawner> MainRespawner;
    Ref<game::GarageSensor> GarageSensor;

    void SetVehicle(const GameItemVehicle& item);
    bool Holds(const GameItemVehicle& item) const;
    /// Whether the chosen vehicle is somewhere in the city, in the bay or not.
    bool HasLiveCopy() const;
    /// Stands a fresh copy of the chosen vehicle in the bay; with `check`, only if the bay is free.
    void ResetVehicle(bool check = true);

private:
    void OnStart() override { ResetVehicle(false); }

    static inline Ref<GarageManager> instance;
};

}  // namespace game
