/*
 * Arms a driven vehicle with pooled guns, aims them at the crosshair and fires them on the
 * player's buttons. Init stores the owner, then calls Arm, where each subclass casts the vehicle
 * to its own kind and mounts the guns. The step and frame methods read the buttons and call
 * Attack; a gun's PerformAttackEvent comes back through OnShot, which starts the effects and, for
 * the launcher alone, calls OnLaunched. DeInit empties the owner, and without one those methods do
 * nothing.
 */
#include "vehicles/guns/VehicleGunController.h"

#include "core/pool/PoolManager.h"
#include "core/session/GameManager.h"
#include "engine/gui/Graphic.h"
#include "engine/physics/Body.h"
#include "engine/physics/Joint.h"
#include "player/aiming/TargetManager.h"
#include "player/body/Player.h"
#include "ui/controls/ControlPanel.h"
#include "vehicles/controllers/VehicleController.h"
#include "vehicles/kinds/DrivableHelicopter.h"
#include "vehicles/kinds/DrivableMech.h"
#include "vehicles/kinds/DrivableTank.h"
#include "weapons/feedback/WeaponManager.h"
#include "weapons/projectiles/Projectile.h"
#include "weapons/ranged/RangeWeaponProjectile.h"

namespace game {
namespace {

// These bound the components of the aim vector in the helicopter's own axes, x sideways and y up
// or down. They are not angles.
constexpr Vec2 MinigunLimits{45, 70};
constexpr Vec2 LauncherLimits{10, 70};
constexpr float LeastForwardShare = 0.2f;

void Trace(std::string_view line) {
    if (GameManager::ShowDebugs) Log::Info("{}", line);
}

// Hits reported through InflictDamageEvent count as bullet hits, for the launcher as for the other
// guns.
void Inflict(Weapon& gun, Ref<HitEntity> shooter, HitEntity& victim, Vec3 point, Vec3 direction, float piercing) {
    victim.OnHit(DamageType::Bullet, shooter, gun.Damage, point, direction, piercing);
}

}  // namespace

void VehicleGunController::Init(ArmedVehicle& vehicle, Player& driver) {
    // Must precede Arm, because Mount hands the owner on to each gun.
    owner = driver;
    Arm(vehicle);
}

void VehicleGunController::DeInit() {
    owner = {};
    // The list is emptied before the first gun goes back, so a second call finds nothing left to
    // return.
    for (const Ref<RangedWeapon>& gun : std::exchange(mounted, {})) PoolManager::Instance().ReturnToPool(gun);
}

Ref<RangedWeapon> VehicleGunController::Mount(const Template& prefab, SceneObject& point) {
    RangedWeapon& gun = *PoolManager::Instance().GetFromPool<RangedWeapon>(prefab);
    gun.Object().SetParent(point, Keep::LocalPose);
    gun.SetWeaponOwner(owner);
    gun.InflictDamageEvent = {this, Inflict};
    gun.PerformAttackEvent = {this, [this, &gun] { OnShot(gun); }};
    return mounted.emplace_back(gun);
}

void VehicleGunController::MountLauncher(SceneObject& point) {
    launcher = Mount(LauncherPrefab, point).As<RangeWeaponProjectile>();
}

void VehicleGunController::OnShot(RangedWeapon& gun) {
    gun.PlayAttackSound(audioSource);
    WeaponManager::Instance()->StartShootSFX(*gun.Muzzle, gun.ShotSfx);
    if (&gun == launcher.Get()) OnLaunched();
}

Vec3 VehicleGunController::AimOf(RangedWeapon& gun) const {
    return TargetManager::Instance->ShootFromCamera(owner, gun.GetScatterVector(), gun).HitVector;
}

float VehicleGunController::LauncherReadiness() const {
    return launcher->IsRecharging ? Clamp01(launcher->GetRechargeStatus()) : 1;
}

// The helicopter

void HelicopterGunController::Arm(ArmedVehicle& vehicle) {
    currentHelicopter = dynamic_cast<DrivableHelicopter&>(vehicle);
    minigunInstance = Mount(MinigunPrefab, *currentHelicopter->MinigunPoint);
    // At least one pod is required: at() throws on an empty list, and the modulo in OnPhysicsStep
    // would divide by zero.
    MountLauncher(*currentHelicopter->RocketsPoints.at(0));
}

void HelicopterGunController::OnPhysicsStep() {
    if (!owner || !currentHelicopter->controller->IsInitialized) return;
    if (const auto panel = HelicopterControlPanel::Instance()) panel->ReloadIndicator->FillAmount = LauncherReadiness();
    if (Controls::GetButton("Fire")) Shoot(*minigunInstance, MinigunLimits);
    if (!Controls::GetButton("Fire2")) return;
    const auto& pods = currentHelicopter->RocketsPoints;
    // The index moves on with each rocket fired, not with each press, and is wrapped only here:
    // with two pods, 0, 1, 2, 3 pick pods 0, 1, 0, 1.
    launcher->Muzzle = pods[currentLauncherPointIndex % pods.size()];
    Shoot(*launcher, LauncherLimits);
}

void HelicopterGunController::Shoot(RangedWeapon& gun, Vec2 limits) const {
    if (!owner) return;  // what the other gun blew up may have ended the flight
    const Vec3 aim = Object().InverseTransformDirection(AimOf(gun));
    // With the minigun, a local aim of (60, -80, -30) becomes (45, -70, 30). Taking the size of z
    // turns a target behind into a shot ahead, so the guns never fire backwards.
    const Vec3 allowed(glm::clamp(Vec2(aim), -limits, limits), std::abs(aim.z));
    gun.Attack(owner, Object().TransformDirection(allowed));
}

// The tank

void TankGunController::Arm(ArmedVehicle& vehicle) {
    tank = dynamic_cast<DrivableTank&>(vehicle);
    MountLauncher(*tank->MainGunOut);
    rigidBody = tank->Tower->Find<Body>();
    rigidBody->MaxAngularSpeed = MaximumAngularVelocity;
    const auto limit = static_cast<float>(MaximumRotaitonLimit);
    tank->Tower->Find<Hinge>()->SetLimits(UseLimitsForRotation ? AngleRange::Around(limit) : AngleRange::Free());
}

void TankGunController::DeInit() {
    // Negative pitch is up, so the barrel is left at its highest.
    tank->MainGun->SetLocalEulerAngles({-MaxElevationLimit, 0, 0});
    VehicleGunController::DeInit();
}

bool TankGunController::HasPower() const {
    return owner && tank->controller->engineEnabled;
}

void TankGunController::OnPhysicsStep() {
    if (!HasPower()) return;
    const Vec3 aimPoint =
        TargetManager::Instance->ShootFromCamera(owner, launcher->GetScatterVector(), launcher).HitPosition;
    // The sine of the angle to the side when the target is level with the turret: 1 at 90 degrees
    // gives the full torque of 100, 0.5 at 30 degrees gives 50, and dead ahead gives none.
    const float aside = Normalized(tank->Tower->InverseTransformPoint(aimPoint)).x;
    rigidBody->AddRelativeTorque(Axis::Up * aside * static_cast<float>(RotationTorque));
    Elevate(aimPoint);
}

void TankGunController::Elevate(Vec3 aimPoint) const {
    SceneObject& barrel = *tank->MainGun;
    // With a step of 0.02 s and the default speed, a tenth of the remaining turn.
    const float share = Time::Step * static_cast<float>(MainGunSlerpSpeed);
    barrel.SetRotation(Slerp(barrel.Rotation(), LookRotation(aimPoint - barrel.Position()), share));
    // Brings the angle to the range around zero before the clamp: 330 becomes -30 and is held at
    // -25, where a bare 330 would be clamped to 10, the lowest position. Yaw and roll are zeroed
    // below, since the turret does the turning.
    const float pitch = DeltaAngle(0, barrel.LocalEulerAngles().x);
    barrel.SetLocalEulerAngles({Clamp(pitch, -MaxElevationLimit, MinElevationLimit), 0, 0});
}

void TankGunController::OnFrame() {
    if (!HasPower()) return;
    TankControlPanel::Instance().ReloadIndicator->FillAmount = LauncherReadiness();
    if (Controls::GetButton("Fire")) launcher->Attack(owner, launcher->Object().Forward());
}

void TankGunController::OnLaunched() {
    rigidBody->AddRelativeForce(Axis::Back * static_cast<float>(FirekickForce), ForceMode::VelocityChange);
    launcher->RechargeCall();
}

// The mechs

void MechGunController::Arm(ArmedVehicle& vehicle) {
    const auto& mech = dynamic_cast<DrivableMech&>(vehicle);
    MountLauncher(*mech.LauncherPoint1);
    rangedWeapon1 = Mount(RangedWeaponPrefab, *mech.LasergunPoint1);
    rangedWeapon2 = Mount(RangedWeaponPrefab, *mech.LasergunPoint2);
}

void MechGunController::OnLaunched() {
    launcher->RechargeCall();
}

void MechGunController::OnFrame() {
    if (!owner) return;
    MechControlPanel::Instance().ReloadIndicator->FillAmount = LauncherReadiness();
    if (Controls::GetButton("Fire2")) ShootFromLauncher();
    if (Controls::GetButton("Fire")) ShootFromRangedWeapons();
}

void MechGunController::ShootFromLauncher() {
    Trace("Shooting");
    Trace("Fire 2");
    const CastResult aim = TargetManager::Instance->ShootFromCamera(owner, launcher->GetScatterVector(), launcher);
    // The projectile's prefab decides: a homing one is given an entity to follow, or the point
    // under the crosshair if there is none, and a plain one just a direction.
    if (!launcher->Projectile.Object().Find<HomingProjectile>()) {
        launcher->Attack(owner, aim.HitVector);
    } else if (aim.HitEntity) {
        launcher->HomingAttack(owner, aim.HitEntity);
    } else {
        launcher->HomingAttack(owner, aim.HitPosition);
    }
}

void MechGunController::ShootFromRangedWeapons() {
    Trace("Fire 1");
    Trace("Shoot From Ranged Weapons");
    for (const Ref<RangedWeapon>& gun : {rangedWeapon1, rangedWeapon2}) {
        if (!owner) return;  // what the other gun blew up may have ended the drive
        const Vec3 direction = AimOf(*gun);
        Trace(gun == rangedWeapon1 ? "Shoot Dir Vector" : "Shoot Dir Vector2");
        if (DirectionPermittedForShooting(direction)) gun->Attack(owner, direction);
    }
}

bool MechGunController::DirectionPermittedForShooting(Vec3 direction) const {
    if (!LimitedShotDirections) return true;
    // Our mechs face along their forward axis: the cone opens ahead of them.
    const Vec3 ahead = Object().Forward(), along = Normalized(direction);
    // For level directions this is the angle to the side: 20 degrees off passes the default limit
    // of 25, 30 does not. The clamp keeps rounding from pushing the sine past 1, where asin gives
    // NaN.
    const float aside = std::asin(Clamp(Cross(along, ahead).y, -1, 1)) * RadToDeg;
    // The sine alone cannot tell front from back, as 170 degrees off also yields 10; the dot
    // product, about -0.98 there, rules that out. It also refuses shots steeper than about 78
    // degrees up or down.
    return Dot(ahead, along) >= LeastForwardShare && std::abs(aside) <= static_cast<float>(PermittedAngleForShooting);
}

}  // namespace game
