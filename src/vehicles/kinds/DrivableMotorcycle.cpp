/*
 * Keeps a motorcycle upright while it is ridden, leans it into turns and throws its rider off in
 * crashes. Drive locks the roll axis and arms the trigger, which drops the hero when it touches
 * something solid. A dummy driver is thrown by a hard contact or by damage, both through
 * ThrowDummyDriver. LetFall undoes the lock, also before the machine returns to the pool.
 */
#include "vehicles/kinds/DrivableMotorcycle.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Wheel.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/controllers/MotorcycleController.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/drivers/DummyDriver.h"

namespace game {
namespace {

constexpr float ParkingBrakeTorque = 400;
constexpr float ThrowingImpact = 10;  // m/s
constexpr float PushPerDamage = 0.003f;
constexpr float LeanPerSteerAngle = 0.5f;
constexpr float LeanRate = 15;  // per second

}  // namespace

void BikeTrigger::Init() {
    // Kept until the next call, so this must run after the base Drive in each drive.
    controller = Object().FindAbove<DrivableVehicle>()->controller;
}

void BikeTrigger::OnTriggerEnter(Collider& other) {
    const auto interactions = PlayerInteractionsManager::Instance();
    if (!IsEnabled() || !controller || !interactions->inVehicle) return;
    // Other triggers are not solid, and the rider's own colliders are bound to touch this one.
    if (other.IsTrigger() || other.Object().IsUnder(interactions->Player()->Object())) return;
    controller->DropFrom();
}

void DrivableMotorcycle::Init() {
    GetVehicleStatus()->Initialization(true);
    ChangeBodyColor(BodyRenderers);
    PoolManager::Instance().AddBeforeReturnEvent(*this, {this, &DrivableMotorcycle::LetFall});
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
}

void DrivableMotorcycle::LetFall() {
    ConstraintsSetup(false);
    MainRigidbody()->ResetInertia();
}

void DrivableMotorcycle::ConstraintsSetup(bool isIn) {
    // Only roll is locked; pitch and yaw stay free for slopes and turns.
    MainRigidbody()->SetLocks({.Z = isIn});
}

void DrivableMotorcycle::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass);
    ConstraintsSetup(true);
    BikeTrigger->SetEnabled(true);
    BikeTrigger->Init();
}

void DrivableMotorcycle::GetOut() {
    DrivableVehicle::GetOut();
    BikeTrigger->SetEnabled(false);
}

void DrivableMotorcycle::StopVehicle() {
    // Includes wheels that are switched off, so none keeps an old motor torque for when it comes
    // back on.
    for (const Ref<Wheel>& wheel : Object().FindAllBelow<Wheel>(Search::IncludeOff)) {
        wheel->MotorTorque = 0;
        wheel->BrakeTorque = ParkingBrakeTorque;
    }
    MainRigidbody()->SetVelocity({});
}

void DrivableMotorcycle::SteerStabilization(float steer) {
    // A steer of 20 aims at a lean of -10 degrees. In a frame of 0.02 s the share is 0.3, so an
    // upright machine goes to -3 first.
    LeanTowards(-steer * LeanPerSteerAngle, LeanRate * Time::Delta());
}

void DrivableMotorcycle::LeanTowards(float angle, float share) {
    const Vec3 angles = Object().EulerAngles();
    // Sets the rotation directly, so the lean works despite the lock on the roll axis. LerpAngle
    // takes the short way round: from 350 to 10 it passes 0, not 180.
    Object().SetEulerAngles({angles.x, angles.y, LerpAngle(angles.z, angle, share)});
}

bool DrivableMotorcycle::IsDoorBlockedOffset(LayerMask blocked, const SceneObject& driver, Vec3& offset, bool) const {
    const bool left = IsSideBlocked(true, blocked);
    const bool right = IsSideBlocked(false, blocked);
    if (left && right) {
        offset = Axis::Up * ExitUpMinDistance;
    } else {
        // Towards the side that is free: to the blocked side's own point would put him in the wall.
        offset = left || right ? GetExitPosition(right) - driver.Position() : Vec3();
    }
    return left && right;
}

void DrivableMotorcycle::OnContactBegin(const Contact& contact) {
    DrivableVehicle::OnContactBegin(contact);
    if (const auto ridden = controller.As<MotorcycleController>()) ridden->DropFromSpeed(contact.ImpactSpeed());
    // Exactly 10 m/s does not throw him yet.
    if (DummyDriver && contact.ImpactSpeed() > ThrowingImpact) {
        const auto other = contact.OtherObject->Find<VehicleStatus>();
        // The driver of the other vehicle is named as the cause; without a vehicle status there,
        // nobody is.
        ThrowDummyDriver(other ? other->GetVehicleDriver() : nullptr, contact.Normal);
    }
}

void DrivableMotorcycle::SetDummyDriver(game::DummyDriver& driver) {
    DrivableVehicle::SetDummyDriver(driver);
    const Ref<DriverStatus> status = driver.DriverStatus;
    status->DamageEvent.Add(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
    // Holds its own reference to the status, so the handler can be removed without going through
    // the driver. The roll lock stays if somebody rides the machine by then.
    const auto unhook = [this, status] {
        status->DamageEvent.Remove(this, &DrivableMotorcycle::OnDriverStatusDamageEvent);
        if (!controller) ConstraintsSetup(false);
    };
    PoolManager::Instance().AddBeforeReturnEvent(driver, {this, unhook});
}

void DrivableMotorcycle::OnDriverStatusDamageEvent(float damage, Ref<HitEntity> owner) {
    if (!DummyDriver) return;
    const Vec3 away = owner ? Normalized(Object().Position() - owner->Object().Position()) : Vec3();
    // Pushes away from whoever did the damage: 100 points give a push of 0.3. Without an owner the
    // direction is zero and he just drops.
    ThrowDummyDriver(owner, away * damage * PushPerDamage);
}

void DrivableMotorcycle::ThrowDummyDriver(Ref<HitEntity> disturber, Vec3 direction) {
    // Callers must have checked that there is a dummy driver.
    DummyDriver->DropRagdoll(disturber, direction, !DummyDriver->DriverDead);
    if (!controller) LetFall();
}

}  // namespace game
