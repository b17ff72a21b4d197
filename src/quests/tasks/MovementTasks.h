#pragma once

#include "quests/tasks/BaseTask.h"
#include "quests/tasks/TaskSearch.h"
#include "vehicles/VehicleType.h"

namespace game {

class QwestPoint;
class QwestVehiclePoint;

/// Get to a place on foot.
class ReachPointTask : public BaseTask {
public:
    Vec3 PointPosition{};
    float AdditionalPointRadius = 0;  ///< the marker's scale, less 1

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.ReachPointTask", PointPosition, AdditionalPointRadius)

    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;

private:
    Ref<QwestPoint> point;
};

/// What the tasks that need a vehicle share: which vehicles will do.
class VehicleTask : public BaseTask {
public:
    VehicleList SpecificVehicleName = VehicleList::None;  ///< `None`: any model
    game::VehicleType VehicleType = VehicleType::Any;

    bool CheckCondition(const DrivableVehicle& vehicle) const;

protected:
    bool IsRightModel(const DrivableVehicle& vehicle) const;
};

/// Get into a suitable vehicle.
class StealAVehicleTask : public VehicleTask {
public:
    int countVisualMarks = 0;
    std::string markVisualType;

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.StealAVehicleTask", SpecificVehicleName, VehicleType,
                    countVisualMarks, markVisualType)

    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(DrivableVehicle& vehicle) override;

private:
    TaskSearch search;
};

/// What the tasks that lead a vehicle to a marker share. They fall back unless the hero drives when they start.
class VehiclePointTask : public VehicleTask {
public:
    Vec3 PointPosition{};
    float PointRadius = 0;

    void Finished() override;
    void PlayerDeadEvent(DethType) override { FallBack(); }

protected:
    void PlaceMarker();

private:
    Ref<QwestVehiclePoint> point;
};

/// Drive to a place. The button to get out is hidden meanwhile.
class DriveToPointTask : public VehiclePointTask {
public:
    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.DriveToPointTask", PointPosition, SpecificVehicleName,
                    PointRadius, VehicleType)

    void TaskStart() override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle&) override { FallBack(); }
};

/// Deliver a vehicle: get out near a place, and it is taken away.
class LeaveACarAtPointTask : public VehiclePointTask {
public:
    float Range = 0;            ///< metres from the point within which the vehicle must stand
    std::string AtPointDialog;  ///< played when the right model reaches the marker

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.LeaveACarAtPointTask", PointPosition, SpecificVehicleName,
                    VehicleType, Range, PointRadius, AtPointDialog)

    void TaskStart() override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, DrivableVehicle& vehicle) override;
    void GetOutVehicleEvent(DrivableVehicle& vehicle) override;
};

/// Puts the hero somewhere and goes on at once, so no task should fall back to it.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    Vec3 targetPosition{};
    Quat targetRotarion{};

    STORED_SUBCLASS(BaseTask, "Game.GlobalComponent.Qwest.TeleportPlayerToPositionTask", targetPosition, targetRotarion)

    void TaskStart() override;
};

}  // namespace game
