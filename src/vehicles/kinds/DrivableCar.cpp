/*
 * Handles a car's wheels, its anti-roll torque and the doors opened by others than the hero. For a
 * door, a detailed pooled copy replaces the simple model while a routine times it. The timer,
 * Drive and DeInit all end this by returning the copy, and the hook on that return restores the
 * car's state.
 */
#include "vehicles/kinds/DrivableCar.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "vehicles/wheels/SimpleWheelController.h"

namespace game {
namespace {

constexpr float BoostSpeed = 40;  // m/s
constexpr float DefaultDoorTime = 2;

}  // namespace

void DrivableCar::OnCreate() {
    if (!Object().Find<SteeringWheels>()) Log::Warning("Drivable car without steeringWheels");
    wheels = Object().FindAllBelow<Wheel>(Search::IncludeOff);
    if (wheels.empty()) Log::Error("Drivable car without wheels");
}

void DrivableCar::DeInit() {
    PoolManager::Instance().ReturnToPool(vehicleSpecific);
    DrivableVehicle::DeInit();
}

void DrivableCar::Drive(Player& driver) {
    // Comes before the base call, so the door copy and its timer are gone when the drive begins.
    PoolManager::Instance().ReturnToPool(vehicleSpecific);
    DrivableVehicle::Drive(driver);
}

bool DrivableCar::IsAbleToEnter() const {
    return !whileDoorOpenLock && DrivableVehicle::IsAbleToEnter() && !DeepInWater;
}

void DrivableCar::CheckLocationOnGround() {
    OnGround = std::ranges::any_of(wheels, &Wheel::IsGrounded);
}

void DrivableCar::ApplyStabilization(float force) {
    if (!OnGround) return;
    const Vec3 center = (VehiclePoints.CenterOfMass ? *VehiclePoints.CenterOfMass : Object()).Position();
    float roll = 0;
    for (const Ref<Wheel>& wheel : wheels) {
        const Vec3 strut = wheel->Object().Position();
        // The share of its travel by which the suspension hangs out.
        const float droop = Distance(wheel->WorldPosition(), strut) / wheel->SuspensionDistance;
        // Wheels on the left count positive, those on the right negative. With struts 0.8 to
        // either side and droops of 0.5 left and 0.2 right, roll is 0.4 - 0.16 = 0.24, which
        // presses the raised left side down. Equal droops cancel out.
        roll += droop * Dot(center - strut, Object().Right());
    }
    MainRigidbody()->AddRelativeTorque(Axis::Forward * roll * force);
}

void DrivableCar::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag == "Booster") MainRigidbody()->SetVelocity(Object().Forward() * BoostSpeed);
}

void DrivableCar::OpenVehicleDoor(VehicleDoor door, bool isGettingIn) {
    if (controller || vehicleSpecific || !VehicleSpecificPrefab) return;
    vehicleSpecific = TakeConfiguration(Object());
    PoolManager::Instance().AddBeforeReturnEvent(vehicleSpecific, {this, &DrivableCar::OnDoorCopyReturned});
    whileDoorOpenLock = true;
    if (SimpleModel) SimpleModel->SetOn(false);

    const auto car = vehicleSpecific.As<CarSpecific>();
    if (car) {
        car->SetFading(true);  // as the parked model it stands for
        car->SwingDoor(door, isGettingIn);
    }
    doorRoutine = StartRoutine(HoldDoorOpen(car ? car->GetOutAnimationTime : DefaultDoorTime));
}

Routine DrivableCar::HoldDoorOpen(float seconds) {
    // The car can be entered again after half the time, while the copy still stands: with the
    // default of 2 s, after 1 s.
    co_await Seconds(seconds / 2);
    whileDoorOpenLock = false;
    co_await Seconds(seconds / 2);
    PoolManager::Instance().ReturnToPool(vehicleSpecific);
}

void DrivableCar::OnDoorCopyReturned() {
    // An early return would otherwise leave the timer running, and it would cut short the next
    // door's copy.
    StopRoutine(doorRoutine);
    whileDoorOpenLock = false;
    vehicleSpecific = {};
    if (!controller && SimpleModel) SimpleModel->SetOn(true);
}

}  // namespace game
