#include "quests/tasks/MovementTasks.h"

#include "engine/physics/Body.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "quests/dialogs/DialogManager.h"
#include "quests/markers/QwestMarkers.h"
#include "vehicles/DrivableVehicle.h"

namespace game {
namespace {

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

/// Makes a marker from the pool the task's `point` and target, until it goes back there.
template <class Marker>
void TakeMarker(BaseTask& task, Ref<Marker>& point, const TemplateOf<Marker>& prefab, Vec3 position) {
    PoolManager& pool = PoolManager::Instance();
    const Ref<Marker> marker = pool.GetFromPool(prefab, position);
    pool.AddBeforeReturnEvent(marker, {&task, [&task, &point, marker] {
                                           // A loop may have started the task again, with another marker.
                                           if (task.Target == &marker->Object()) task.Target = {};
                                           if (point == marker) point = {};
                                           marker->Task = {};
                                       }});
    marker->Task = task;
    task.Target = marker->Object();
    point = marker;
}

Routine ReturnVehicleToPool(Ref<SceneObject> vehicle) {
    while (vehicle && Interactions().Player()->Object().IsUnder(*vehicle)) co_await NextFrame();
    if (!vehicle || Interactions().Player()->IsTransformer) co_return;
    if (!PoolManager::Instance().ReturnToPool(vehicle)) vehicle->Destroy();
}

}  // namespace

// ReachPointTask

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    TakeMarker(*this, point, GameEventManager::Instance()->QwestPointPrefab, PointPosition);
    point->Object().SetLocalScale(Vec3(AdditionalPointRadius + 1));
}

void ReachPointTask::PointReachedEvent(Vec3, Ref<BaseTask> task) {
    if (task != this) return;
    point = {};  // it returns itself
    Next();
}

void ReachPointTask::Finished() {
    if (point) PoolManager::Instance().ReturnToPool(point);
    BaseTask::Finished();
}

// VehicleTask

bool VehicleTask::IsRightModel(const DrivableVehicle& vehicle) const {
    return SpecificVehicleName == VehicleList::None || SpecificVehicleName == vehicle.VehicleSpecificPrefab->Name;
}

bool VehicleTask::CheckCondition(const DrivableVehicle& vehicle) const {
    return IsRightModel(vehicle) && (VehicleType == VehicleType::Any || VehicleType == vehicle.GetVehicleType());
}

// StealAVehicleTask

void StealAVehicleTask::TaskStart() {
    search.Start<DrivableVehicle>("StealAVehicleTask", countVisualMarks, markVisualType,
                                  [this](DrivableVehicle& vehicle) { return CheckCondition(vehicle); });
    BaseTask::TaskStart();
}

void StealAVehicleTask::GetIntoVehicleEvent(DrivableVehicle& vehicle) {
    if (CheckCondition(vehicle)) Next();
}

void StealAVehicleTask::Finished() {
    search.Stop();
    BaseTask::Finished();
}

// VehiclePointTask

void VehiclePointTask::PlaceMarker() {
    TakeMarker(*this, point, GameEventManager::Instance()->QwestVehiclePointPrefab, PointPosition);
    point->SetRadius(PointRadius);
}

void VehiclePointTask::Finished() {
    if (point) PoolManager::Instance().ReturnToPool(point);
    Interactions().GettingOutBtnsOff(true);
    BaseTask::Finished();
}

// DriveToPointTask

void DriveToPointTask::TaskStart() {
    if (!Interactions().IsDrivingAVehicle()) return FallBack();
    BaseTask::TaskStart();
    PlaceMarker();
    Interactions().GettingOutBtnsOff(false);
}

void DriveToPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    if (task == this && CheckCondition(vehicle)) Next();
}

// LeaveACarAtPointTask

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    // The get-out button stays, unlike on a drive: getting out is what this task asks, and a hidden button
    // would keep the hero in the vehicle for good.
    Interactions().IsDrivingAVehicle() ? PlaceMarker() : FallBack();
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, DrivableVehicle& vehicle) {
    if (task != this || !IsRightModel(vehicle)) return;
    Qwest::StartSelectedDialog(AtPointDialog);
    // The words said there stop the game's time but not the vehicle: let go of as they came up, it rolled on once
    // they ended, out of reach of the place, and getting out there sent the job back to asking for a vehicle. It
    // stands where they began.
    if (!AtPointDialog.empty() && DialogManager::Instance().IsPlaying()) {
        Body& body = *vehicle.MainRigidbody();
        body.SetVelocity({});
        body.SetAngularVelocity({});
    }
}

void LeaveACarAtPointTask::GetOutVehicleEvent(DrivableVehicle& vehicle) {
    const bool isNear = Distance(vehicle.MainRigidbody()->Object().Position(), PointPosition) < Range;
    if (!isNear || !CheckCondition(vehicle)) return FallBack();
    Interactions().StartRoutine(ReturnVehicleToPool(vehicle.Object()));
    Next();
}

// TeleportPlayerToPositionTask

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    const auto interactions = PlayerInteractionsManager::Instance();
    if (interactions && interactions->TeleportPlayerToPosition(targetPosition, targetRotarion)) Next();
}

}  // namespace game
