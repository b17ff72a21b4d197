/*
 * Ties robots to the cars they fold into. A traffic car takes its health, defence and experience
 * from the robot template it names. When its autopilot drops its passengers, the pool supplies
 * that robot, which unfolds out of the same car while the autopilot goes back to its own pool. The
 * hero's car adds only drowning to an ordinary car's physics step.
 */
#include "vehicles/robots/RobotCars.h"

#include "core/pool/PoolManager.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/sensors/WaterSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/robots/Transformer.h"
#include "world/traffic/TrafficManager.h"

namespace game {

void DrivableCarForTransformer::OnPhysicsStep() {
    // Half the height is added to the car's position: at y -15.5 with a MaxHeight of 2 this gives
    // -14.5, which is below -14, so he is hurt.
    const float height = Object().Position().y + VehicleSpecificPrefab->MaxHeight / 2;
    if (CurrentDriver && CurrentDriver->IsPlayer && height < DrowningHeight) {
        CurrentDriver->OnHit(DamageType::Water, {}, DamagePerDrow * Time::Step);
    }
    DrivableCar::OnPhysicsStep();
}

const HitEntity& CarTransformer::RobotStatus() const {
    return *NPCRobotPrefab.Object().Find<HitEntity>();
}

void CarTransformer::OnStart() {
    const HitEntity& robot = RobotStatus();
    VehicleStatus& status = *Object().Find<DrivableVehicle>()->GetVehicleStatus();
    status.Health = robot.Health;
    status.Health.Setup();
    status.Defence.Set(robot.Defence);
    status.ExperienceForAKill = robot.ExperienceForAKill;
}

void TransformerAutopilot::EquipSpawnedVehicle(DrivableVehicle& vehicle) {
    const float health = vehicle.Object().Find<CarTransformer>()->RobotStatus().Health.Max;
    vehicle.GetVehicleStatus()->Health.Setup(health, health);
}

void TransformerAutopilot::DropPassangers() {
    DriverExit = true;
    Halt();

    PoolManager& pool = PoolManager::Instance();
    TrafficManager& traffic = TrafficManager::Instance();
    SceneObject& folded = Vehicle()->Object();
    Transformer& robot = *pool.GetFromPool(folded.Find<CarTransformer>()->NPCRobotPrefab, folded.Position());
    transformer = robot.Object();
    pool.AddBeforeReturnEvent(robot, {&traffic, &TrafficManager::FreeTransformerVehicleSlot});
    pool.AddBeforeReturnEvent(robot, {&robot, &Transformer::DeInit});

    const BaseNPC& npc = *transformer->Find<BaseNPC>();
    npc.StatusNpc->DiedEvent.Add(this, [this] { DropedCopKillEvent(); });
    npc.WaterSensor->Reset();
    // Transform chooses by the current form, so without this it would try to fold the robot
    // instead of bringing him out.
    robot.currentForm = TransformerForm::Car;
    robot.Transform(folded, PlayerInteractionsManager::Instance()->Player());

    traffic.TakeTransformerVehicleSlot();  // the robot's, in place of the one that this autopilot gives up
    pool.ReturnToPool(this);
}

void TransformerAutopilot::ChangeDropedCopKillEvent() {
    // Until a robot has come out there is nothing to unhook.
    if (transformer) transformer->Find<HitEntity>()->DiedEvent.RemoveAll(this);
}

}  // namespace game
