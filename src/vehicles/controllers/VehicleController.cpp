/*
 * Ties a controller to a vehicle for one ride: `Init` takes the configuration, body, camera,
 * controls and player, and `DeInit` lets go of the vehicle and returns the configuration to the
 * pool. In between, each physics step restores the player's stats and checks for deep water, which
 * decides between drowning and a running engine. Derived controllers call these base versions and
 * add their own work around them.
 */
#include "vehicles/controllers/VehicleController.h"

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "core/pool/PoolManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "ui/controls/Controls.h"
#include "ui/hud/HudWidgets.h"
#include "vehicles/DrivableVehicle.h"

namespace game {
namespace {

void ShowDrowning(bool drowning) {
    const Ref<DangerIndicator> indicator = DangerIndicator::Instance();
    // The indicator may be absent, and then there is nothing to show.
    if (!indicator) return;
    if (drowning) {
        indicator->Activate("You are drowning.");
    } else {
        indicator->Deactivate();
    }
}

}  // namespace

void VehicleController::Init(game::DrivableVehicle& vehicle) {
    VehicleSpecific = vehicle.TakeConfiguration(Object());
    DrivableVehicle = vehicle;
    MainRigidbody = vehicle.MainRigidbody();
    // Noted before `ApplyCenterOfMass` below, so that a derived `DeInit` can put it back.
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    player = PlayerInteractionsManager::Instance()->Player();
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass);

    const auto car = VehicleSpecific.As<CarSpecific>();
    const bool hasEngineSound = vehicle.SoundsPrefab && !vehicle.SoundsPrefab->EngineSounds.empty();
    if (EngineAudioSource && hasEngineSound && car && !car->EngineSounds.empty()) {
        EngineAudioSource->Clip = car->EngineSounds.front();
        EngineAudioSource->Play();
    }
    IsInitialized = true;
}

void VehicleController::DeInit(Listener<> callbackAfterDeInit) {
    // Cleared before anything is released, so that steps and frames testing it leave the vehicle
    // alone.
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->Clip = nullptr;
    }
    MainRigidbody = {};
    DrivableVehicle = {};
    PoolManager::Instance().ReturnToPool(std::exchange(VehicleSpecific, {}));
    if (std::exchange(isDrowning, false)) ShowDrowning(false);
    // Last, so the callback finds the vehicle already released.
    callbackAfterDeInit();
}

void VehicleController::DeferredDeInit(float seconds, Listener<> callbackAfterDeInit) {
    isExiting = true;
    deInitAction = std::move(callbackAfterDeInit);
    CallLater("DeferredDeInit", seconds, &VehicleController::FinishDeInit);
}

void VehicleController::FinishDeInit() {
    // Runs once for each deferral, whether the timer or a direct call gets here first; the other
    // finds the flag cleared.
    if (!std::exchange(isExiting, false)) return;
    CancelCall("DeferredDeInit");
    // Named with its class, this skips the overrides: a derived `DeInit` does not run from here.
    VehicleController::DeInit(std::exchange(deInitAction, {}));
}

void VehicleController::SetCameraFollowTarget(game::DrivableVehicle& vehicle) {
    CameraManager& camera = *CameraManager::Instance();
    camera.SetCameraTarget(vehicle.Object());
    camera.SetMode(CameraModeType)->SetCameraConfigMode(ConfigName);
}

void VehicleController::OnPhysicsStep() {
    if (!DrivableVehicle) return;
    if (player) RegenerateStats();
    WatchDeepWater();
}

void VehicleController::WatchDeepWater() {
    if (!DrivableVehicle) return;
    isDrowning = DrivableVehicle->IsSinking();
    if (isDrowning) {
        Drowning();
    } else {
        // Called at every step out of deep water, so an override must put up with an engine that
        // already runs.
        EnableEngine();
    }
    if (player) ShowDrowning(isDrowning);
}

void VehicleController::RegenerateStats() {
    player->stats.stamina.DoFixedUpdate();
    player->Health.DoFixedUpdate();
}

float VehicleController::PlayerStat(StatsList stat) const {
    return player->stats.GetPlayerStat(stat);
}

}  // namespace game
