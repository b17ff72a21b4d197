/*
 * Turns hits on a vehicle into smoke, then fire, then a wreck and a blast. After the base class
 * has taken a hit, the smoke state is worked out again from the share of health left. The critical
 * state starts a routine that keeps hitting the vehicle by the same path until it is dead. Death
 * kills the driver, throws a wreck, sets off the explosion and pools the vehicle, in that order,
 * because the last step takes away what the earlier ones read. A wreck's loose wheels are gathered
 * before it is pooled in its turn.
 */
#include "vehicles/damage/VehicleStatus.h"

#include "camera/collision/IgnoreCollision.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/render/Particles.h"
#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/controllers/VehicleController.h"
#include "vehicles/drivers/DriverStatus.h"
#include "weapons/explosions/Explosion.h"

namespace game {
namespace {

constexpr float DeadVelocity = 250'000;  // N and N m on the wreck, for one step
constexpr float CorpseVelocityPower = 10;
constexpr float BurnDamage = 10;  // a second

/// The first row whose share of health is exceeded.
constexpr std::pair<float, SmokeState> SmokeRates[] = {
    {0.75f, SmokeState::None}, {0.5f, SmokeState::Low}, {0.25f, SmokeState::Medium}, {0.f, SmokeState::Critical}};

/// The hero, on foot or at a wheel: a car that he drives into another strikes it with the seat that stands for him.
bool StandsForHero(const Ref<HitEntity>& owner) {
    if (const auto seat = owner.As<DriverStatus>()) return seat->IsPlayer;
    return static_cast<bool>(owner.As<Player>());
}

}  // namespace

Ref<DrivableVehicle> VehicleStatus::Vehicle() const {
    return Object().FindAbove<DrivableVehicle>(Search::IncludeOff);
}

Ref<DriverStatus> VehicleStatus::GetVehicleDriver() const {
    return Vehicle()->CurrentDriver;
}

void VehicleStatus::OnSwitchedOn() {
    PoolManager::Instance().AddBeforeReturnEvent(Vehicle(), {this, &VehicleStatus::ResetForNextUse});
}

// Runs just before the vehicle goes back to its pool. The smoke comes last because it is worked
// out from the health.
void VehicleStatus::ResetForNextUse() {
    Dead = burned = false;
    Health.Setup();
    Register();
    UpdateSmokeState();
}

void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) {
        Health.Current = Health.Max;
        UpdateSmokeState();
    }
    Dead = false;
    if (!MainCollider) MainCollider = Object().Find<Collider>();
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (!Object().IsOnInHierarchy()) return;  // blasts nest: an inner one may have sent it to its pool already
    const auto interactions = PlayerInteractionsManager::Instance();
    // Settled before the hit is passed on: a fatal one leads to `OnDieAction`, which puts the hero
    // out of the vehicle and could change the answer.
    const bool isHeros = interactions && interactions->inVehicle && interactions->LastDrivableVehicle == Vehicle();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    if (isHeros && interactions->Player()->IsTransformer) return;

    UpdateSmokeState();
    // Reached again on every critical hit, those of the fire included; `burned` keeps a second
    // fire from starting.
    if (currentSmokeState == SmokeState::Critical) IgniteCar();
    if (!isHeros && StandsForHero(owner)) WorsenRelations();
}

void VehicleStatus::WorsenRelations() {
    if (const Ref<DriverStatus> driver = GetVehicleDriver()) FactionsManager::Instance().PlayerAttackHuman(driver);
}

// Smoke and fire

SmokeState VehicleStatus::CalculateSmokeState(float fraction) const {
    // The shares fall from row to row, so the first match is the mildest state. With 140 of 200
    // health the fraction is 0.7: not above 0.75, but above 0.5, hence `Low`. A fraction of 0
    // exceeds no row and leaves the state as it was.
    for (const auto& [share, state] : SmokeRates) {
        if (fraction > share) return state;
    }
    return currentSmokeState;
}

void VehicleStatus::UpdateSmokeState() {
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // An unchanged state leaves the running effect alone instead of restarting it. Without a
    // `SmokePoint` the new state is not stored either, so it stays `None` and `OnHit` never starts
    // a fire.
    if (!SmokePoint || std::exchange(currentSmokeState, state) == state) return;
    RemoveSmoke();
    const auto smoke = std::ranges::find(CarSmokes, state, &Smoke::SmokeState);
    // A state without a row in `CarSmokes` shows no smoke; the old effect is already gone by now.
    if (smoke == CarSmokes.end()) return;
    currentSmoke = PoolManager::Instance().GetFromPool(smoke->SmokeParticle);
    currentSmoke->SetParent(SmokePoint, Keep::LocalPose);
    for (const auto& particles : currentSmoke->FindAllBelow<Particles>()) particles->Play();
}

void VehicleStatus::RemoveSmoke() {
    if (!currentSmoke) return;
    for (const auto& particles : currentSmoke->FindAllBelow<Particles>()) particles->Stop();
    PoolManager::Instance().ReturnToPool(std::exchange(currentSmoke, {}));
}

void VehicleStatus::IgniteCar() {
    if (!Object().IsOnInHierarchy() || burned) return;
    // Set before the routine starts, because `Burn` goes through `OnHit`, which calls this method
    // again while the state is critical.
    burned = true;
    if (const auto controller = Vehicle()->controller) controller->DisableEngine();
    StartRoutine(Burn());
}

// The first hit comes without a wait, so five hits deal 50 damage, before any defence, within 4
// seconds. They have no owner, so nobody's relations suffer for them.
Routine VehicleStatus::Burn() {
    while (!Dead) {
        OnHit(DamageType::Instant, {}, BurnDamage, Object().Position(), Object().Up());
        co_await Seconds(1);
    }
}

void VehicleStatus::Repair(float amount) {
    Health.Change(amount);
    UpdateSmokeState();
    // Any repair puts the fire out, even one that leaves the state critical; the next hit then
    // lights it again. Without a fire the engine is left as it is.
    if (!std::exchange(burned, false)) return;
    if (const auto controller = Vehicle()->controller) controller->EnableEngine();
    StopRoutines();
}

// Destruction

void VehicleStatus::OnDieAction(bool notDie) {
    if (notDie) return;
    KillDriver();
    HitEntity::OnDie(DamageType::Energy);
    // A vehicle that lacks either template stays where it is, dead and with its driver killed.
    if (!DestroyReplace || !Explosion) return;

    // Thrown before the blast, which is handed both the wreck and this object.
    const Ref<SceneObject> wreck = ThrowWreck();
    PoolManager::Instance()
        .GetFromPool(Explosion, Vehicle()->Object().Position())
        ->Init(LastHitOwner, {wreck, Object()});
    DeInitOnExplosion();
}

void VehicleStatus::KillDriver() {
    const Ref<DriverStatus> driver = GetVehicleDriver();
    if (!driver) return;
    // Passes the blame on, so that the driver's death counts for whoever destroyed the vehicle.
    driver->LastHitOwner = LastHitOwner;
    if (StandsForHero(LastHitOwner)) FactionsManager::Instance().CommitedACrime();
    driver->Die(LastHitOwner);
}

Ref<SceneObject> VehicleStatus::ThrowWreck() {
    PoolManager& pool = PoolManager::Instance();
    const SceneObject& vehicle = Vehicle()->Object();
    const Ref<SceneObject> wreck =
        pool.GetFromPool(DestroyReplace, vehicle.Position() + DestroyOffset, vehicle.Rotation());
    if (const Ref<Body> body = wreck->Find<Body>()) {
        const auto twist = [] { return Random().Range(-DeadVelocity, DeadVelocity); };
        // The force lasts one step: at 0.02 s a step, the upward part alone gives a wreck of 1,000
        // kg 5 m/s. The last hit adds to it in proportion to its damage.
        body->AddForce(Axis::Up * DeadVelocity + LastHitVector * LastDamage);
        body->AddTorque(Vec3{twist(), twist(), twist()});
    }
    if (const auto destroyed = wreck->Find<DestroyedCar>()) {
        destroyed->Init();
        destroyed->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pool.ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void VehicleStatus::DeInitOnExplosion() {
    DrivableVehicle& vehicle = *Vehicle();
    // The hero must be out before the vehicle is pooled, or he would go with it as its child.
    if (vehicle.CarriesHero()) ThrowHeroClear();
    vehicle.GetOut();
    vehicle.DeInit();
    RemoveSmoke();
    // A vehicle that the pool does not take back is destroyed instead.
    if (!PoolManager::Instance().ReturnToPool(vehicle)) vehicle.Object().Destroy();
}

void VehicleStatus::ThrowHeroClear() {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    Player& hero = *interactions.Player();
    const SceneObject& vehicle = Vehicle()->Object();
    hero.Die();
    if (interactions.inVehicle) interactions.InstantExitVehicle(false);  // he cannot be killed just now
    hero.Object().SetParent({});
    // One metre to the vehicle's left, the side to which his limbs are pushed below.
    hero.Object().SetPosition(vehicle.Position() - vehicle.Right());
    if (hero.Dead && !hero.CurrentRagdoll()) hero.ReplaceOnRagdoll(false);  // no car is left to climb out of
    if (!hero.IsTransformer && hero.CurrentRagdoll()) {
        for (const Ref<Body>& limb : hero.CurrentRagdoll()->FindAllBelow<Body>()) {
            limb->AddForce(-vehicle.Right() * CorpseVelocityPower);
        }
    }
    interactions.ResetGetInOutButtons();
}

// The camera

void VehicleStatus::SetCameraIgnoreCollision() {
    ignoreCollisionsInstance.push_back(Object().Add<IgnoreCollision>());
    for (const Ref<Collider>& collider : AdditionalColliders) {
        ignoreCollisionsInstance.push_back(collider->Object().Add<IgnoreCollision>());
    }
    PoolManager::Instance().AddBeforeReturnEvent(Vehicle(), {this, &VehicleStatus::RemoveCameraIgnoreCollision});
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    // Emptying the list first lets this run both when called directly and again before the vehicle
    // is pooled.
    for (const Ref<IgnoreCollision>& marker : std::exchange(ignoreCollisionsInstance, {})) {
        if (marker) marker->Destroy();
    }
}

// The wreck

void DestroyedCar::Init() {
    ThrowOff(LeftWheels, -Object().Right());
    ThrowOff(RightWheels, Object().Right());
    PoolManager::Instance().AddBeforeReturnEvent(*this, {this, &DestroyedCar::GatherWheels});
}

void DestroyedCar::ThrowOff(const std::vector<Ref<Body>>& wheels, Vec3 direction) {
    for (const Ref<Body>& wheel : wheels) {
        SceneObject& object = wheel->Object();
        // The local pose has to be read before the wheel is detached, while it still relates to
        // the wreck.
        startedTranforms.push_back({object, object.LocalPosition(), object.LocalRotation()});
        object.SetParent({});
        wheel->AddForce(direction * WheelPushStrength);
    }
}

void DestroyedCar::DeInitWithDelay(float delay) {
    PoolManager::Instance().ReturnToPoolWithDelay(*this, delay);
}

void DestroyedCar::GatherWheels() {
    for (const StartedTranform& wheel : std::exchange(startedTranforms, {})) {
        // Wheels come back as direct children of the wreck, so they must have been that at the
        // start for their stored poses to fit.
        wheel.Object->SetParent(Object());
        wheel.Object->SetLocalPose(wheel.LocalPosition, wheel.LocalRotation);
    }
}

}  // namespace game
