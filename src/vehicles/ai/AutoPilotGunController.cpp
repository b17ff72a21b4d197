/*
 * Turns a tank's turret towards the hero, tips its gun and fires a launcher borrowed from the
 * pool. `Setup` checks the vehicle and hands over to `Init`; from then until `DeInit` the held
 * launcher marks the gun as active, and a physics step aims before it tries to fire. The launcher
 * reports its shots back through an event, which adds the sound, the effects and a push on the
 * turret.
 */
#include "vehicles/ai/AutoPilotGunController.h"

#include "core/pool/PoolManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/drivers/DriverStatus.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/ranged/RangeWeaponProjectile.h"

namespace game {
namespace {

constexpr float FiringAngle = 35;
constexpr float FiringDistance = 15;

}  // namespace

void AutoPilotGunController::Setup() {
    const auto vehicle = Object().FindAbove<DrivableVehicle>();
    if (!vehicle || vehicle->GetVehicleType() != VehicleType::Tank || !vehicle->CurrentDriver) return;
    if (const auto autopilot = vehicle->Object().FindBelow<Autopilot>()) Init(*autopilot, *vehicle->CurrentDriver);
}

void AutoPilotGunController::Init(Autopilot& autopilot, HitEntity& driver) {
    // A held launcher means that it is already set up, so a second call neither takes another from
    // the pool nor changes the gunner.
    if (tankWeapon) return;
    m_AutoPilot = autopilot;
    gunner = driver;
    tankWeapon = PoolManager::Instance().GetFromPool(LauncherPrefab);
    tankWeapon->Object().SetParent(MainGunOut, Keep::LocalPose);
    tankWeapon->SetWeaponOwner(driver);
    tankWeapon->PerformAttackEvent = {this, &AutoPilotGunController::WeaponAttackEvent};
    Tower->Find<Body>()->MaxAngularSpeed = MaximumAngularVelocity;
    if (UseLimitsForRotation) Tower->Find<Hinge>()->SetLimits({-MaximumRotaitonLimit, MaximumRotaitonLimit});
}

void AutoPilotGunController::DeInit() {
    if (!tankWeapon) return;
    MainGun->SetLocalEulerAngles({-MaxElevationLimit, 0, 0});
    // The member is emptied before the pool gets the launcher, so `OnPhysicsStep` stops at its
    // first check.
    PoolManager::Instance().ReturnToPool(std::exchange(tankWeapon, {}));
}

void AutoPilotGunController::OnPhysicsStep() {
    if (!tankWeapon || m_AutoPilot->DriverExit || m_AutoPilot->DriverWasKilled) return;
    if (!FactionsManager::Instance().IsHeroWanted()) return;
    const PlayerInteractionsManager& hero = *PlayerInteractionsManager::Instance();
    // On foot and lying as a ragdoll, the hero is spared.
    if (!hero.IsDrivingAVehicle() && hero.Player()->CurrentRagdoll()) return;
    MoveBarrel(hero.GetPlayerPosition());
    Shooting(hero.GetPlayerPosition());
}

void AutoPilotGunController::MoveBarrel(Vec3 target) {
    // The sideways share of the direction in the turret's own axes: a target level with it and 30
    // degrees to the right gives 0.5, so half of `RotationTorque`.
    const float inputSteer = Normalized(Tower->InverseTransformPoint(target)).x;
    Tower->Find<Body>()->AddRelativeTorque(Axis::Up * RotationTorque * inputSteer);

    const Quat wanted = LookRotation(target - MainGun->Position());
    // A step of 0.02 s covers 0.02 * 5, a tenth of the remaining turn.
    MainGun->SetRotation(Slerp(MainGun->Rotation(), wanted, Time::Delta() * MainGunSlerpSpeed));
    // Brings the angle into -180 to 180 for the clamp, where negative is up: 350 becomes -10,
    // while a raw 350 would be cut to 10 degrees down.
    const float pitch = DeltaAngle(0, MainGun->LocalEulerAngles().x);
    // Yaw and roll are zeroed, because sideways aim belongs to the turret.
    MainGun->SetLocalEulerAngles({Clamp(pitch, -MaxElevationLimit, MinElevationLimit), 0, 0});
}

void AutoPilotGunController::Shooting(Vec3 target) {
    const Vec3 way = target - MainGun->Position();
    if (Angle(way, MainGun->Forward()) < FiringAngle && Length(way) < FiringDistance) {
        tankWeapon->Attack(gunner, MainGun->Forward());
    }
}

void AutoPilotGunController::WeaponAttackEvent() {
    PointSoundManager::Instance()->PlayCustomClipAtPoint(MainGun->Position(), tankWeapon->SoundAttack);
    WeaponManager::Instance()->StartShootSFX(*MainGunOut, tankWeapon->ShotSfx);
    Tower->Find<Body>()->AddForce(MainGun->Forward() * FirekickForce, ForceMode::VelocityChange);
    tankWeapon->RechargeCall();
}

}  // namespace game
