/*
 * Swaps a posed figure in a traffic vehicle's seat for a whole character when the driver leaves.
 * `InitDriver` sets up the figure and its status; from then on he either gets out through a timed
 * routine or is thrown out at once as a ragdoll. Both ways take the character from the pool
 * through `TakeCharacter`, which also bars a second departure, and both end in `Leave`, which
 * pools what is left, this object included. A driver killed in his seat stays there as a figure in
 * the dead pose until one of the two ways is used.
 */
#include "vehicles/drivers/DummyDriver.h"

#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "npc/combat/SmartHumanoidAnimationController.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/combat/SmartHumanoidWeaponController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/sensors/WaterSensor.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "world/traffic/TrafficDriver.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

constexpr float CorpseFallAnimationLength = 1.7f;
constexpr float DropForce = 20'000;    // N, for one step
constexpr float FloatingDepth = 1.6f;  // metres

// Empty unless the smart controller is the current one, so callers that use the result unchecked
// must switch to it first.
Ref<SmartHumanoidController> FighterOf(const BaseNPC& npc) {
    return npc.CurrentController().As<SmartHumanoidController>();
}

/// Someone who is not solid goes where his vehicle goes, and touches nothing.
void SetSolid(BaseNPC& npc, bool isSolid) {
    for (const Ref<Collider>& collider : npc.SpecificNpcLinks->ModelColliders) collider->SetTrigger(!isSolid);
    npc.NPCRigidbody->SetKinematic(!isSolid);
}

void SetFighting(const BaseNPC& npc, bool isFighting) {
    const auto fighter = FighterOf(npc);
    if (!fighter) return;
    isFighting ? fighter->WeaponController->ShowWeapon() : fighter->WeaponController->HideWeapon();
    fighter->Object().SetOn(isFighting);
}

void TurnAgainst(BaseNPC& npc, Ref<HitEntity> disturber) {
    npc.StatusNpc->OnStatusAlarm(disturber);
    if (const auto fighter = FighterOf(npc)) fighter->AddPersonalTarget(disturber);
}

void KnockDown(BaseNPC& npc, bool canWakeUp, Vec3 direction) {
    HumanoidStatusNPC& status = *npc.StatusNpc.As<HumanoidStatusNPC>();
    status.ReplaceOnRagdoll(canWakeUp, DamageType::Bullet);
    // The hips are looked up after the swap, because they belong to the ragdoll. A zero direction
    // adds no push.
    if (const Ref<SceneObject> hips = status.GetRagdollHips()) hips->Find<Body>()->AddForce(direction * DropForce);
}

}  // namespace

void DummyDriver::CopyTransformRecurse(Ref<SceneObject> idealModelTransform, Ref<SceneObject> newModel) {
    if (!idealModelTransform || !newModel) return;
    newModel->SetLocalPose(idealModelTransform->LocalPosition(), idealModelTransform->LocalRotation());
    newModel->SetLocalScale(idealModelTransform->LocalScale());
    for (SceneObject* child : idealModelTransform->Children()) {
        // Children are matched by name. A child that the new model lacks ends that branch, and one
        // that the ideal model lacks keeps its own pose.
        CopyTransformRecurse(child, newModel->FindChild(child->Name));
    }
}

// In the seat

void DummyDriver::InitDriver(DrivableVehicle& vehicle) {
    if (!DriverModel) return;
    localDrivableVehicle = vehicle;
    driverOnVehicle = true;
    DriverDead = false;
    initedDriverModel = PoolManager::Instance().GetFromPool(DriverModel);
    initedDriverModel->SetParent(Object());
    CopyTransformRecurse(vehicle.VehicleSpecificPrefab->Skeleton, initedDriverModel);
    // `AddStatus` reads the vehicle and hangs the status on the figure, so both must be set by
    // now.
    if (!DriverStatus) AddStatus();
    DriverStatus->Init(Object(), vehicle.DriverIsVulnerable());
    vehicle.SetDummyDriver(*this);
}

void DummyDriver::AddStatus() {
    const VehicleSpecific& model = *localDrivableVehicle->VehicleSpecificPrefab;
    PoolManager& pool = PoolManager::Instance();
    DriverStatus = pool.GetFromPool<game::DriverStatus>(DriverVehStatusPrefab);
    DriverStatus->Object().SetParent(initedDriverModel->FindChild("metarig/hips"));
    DriverStatus->Object().SetLocalPose(model.DriverStatusPosition, Euler(model.DriverStatusRotation));
    // The status can go back to its pool on its own when the driver dies, and the reference must
    // not outlive that.
    pool.AddBeforeReturnEvent(DriverStatus, {this, [this] { DriverStatus = {}; }});
}

void DummyDriver::ReturnFigure() {
    PoolManager::Instance().ReturnToPool(DriverStatus);  // it hangs on the figure, which may get another driver
    // Without a figure `HaveDriver` is false, and so is `IsSeated`.
    PoolManager::Instance().ReturnToPool(std::exchange(initedDriverModel, {}));
}

void DummyDriver::DeInitDriver() {
    ReturnFigure();
    DummyExitEvent.Clear();
    PoolManager::Instance().ReturnToPool(initedStatusNpc);  // the vehicle is going while he is half out of it
}

void DummyDriver::DeInitTrafficDriver() {
    PoolManager::Instance().ReturnToPool(localDrivableVehicle->Object().FindBelow<TrafficDriver>());
}

void DummyDriver::DriverDie() {
    // Someone already on his way out is no longer the figure in the seat, so there is nothing to
    // pose.
    if (!IsSeated()) return;
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->SkeletonDead, initedDriverModel);
    DriverDead = true;
    DeInitTrafficDriver();
    if (const auto autopilot = localDrivableVehicle->Object().FindBelow<Autopilot>()) autopilot->DropPassangers();
    localDrivableVehicle->StopVehicle();
}

// Leaving

BaseNPC& DummyDriver::TakeCharacter() {
    // Ends `IsSeated` at once, although the figure may stay for a while; this is what makes a
    // second call to either way of leaving do nothing.
    driverOnVehicle = false;
    PoolManager& pool = PoolManager::Instance();
    BaseNPC& npc = *pool.GetFromPool(DriverNPC, initedDriverModel->Position(), initedDriverModel->Rotation());
    npc.QuietControllerType = NPCControllerType::Pedestrian;
    if (npc.WaterSensor) npc.WaterSensor->Reset();
    // Wounds taken in the seat carry over. A dead driver has no status left to copy from.
    if (DriverStatus) npc.StatusNpc->Health.Current = DriverStatus->Health.Current;
    // A living driver takes up one of the traffic's pedestrian slots until he is pooled; a corpse
    // takes none.
    if (!DriverDead) {
        TrafficManager& traffic = TrafficManager::Instance();
        traffic.TakePedestrianSlot(npc);
        pool.AddBeforeReturnEvent(npc, {&traffic, &TrafficManager::FreePedestrianSlot});
    }
    return npc;
}

void DummyDriver::InitOutOfVehicle(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    if (IsSeated()) StartRoutine(GetOut(force, disturber, isReplaceOnRagdoll));
}

Routine DummyDriver::GetOut(bool force, Ref<HitEntity> disturber, bool isReplaceOnRagdoll) {
    DrivableVehicle& vehicle = *localDrivableVehicle;
    if (!vehicle.CurrentDriver) vehicle.GetVehicleStatus()->Faction = Faction::NoneFaction;
    BaseNPC& npc = TakeCharacter();
    initedStatusNpc = npc.StatusNpc.As<HumanoidStatusNPC>();
    // Frees him from the vehicle if he is pooled while getting out. This object is pooled too and
    // may later serve another driver, so the hook acts only for the one it was made for.
    const auto forget = [this, leaver = initedStatusNpc] {
        if (initedStatusNpc == leaver) Detach();
    };
    PoolManager::Instance().AddBeforeReturnEvent(npc, {this, forget});

    npc.ChangeController(NPCControllerType::Smart);
    FighterOf(npc)->InitBackToDummyLogic();
    // Being pulled out decides the exit point even for a corpse, while the wait below puts death
    // first: a dead driver who is pulled out uses `PulledOutDriver` but takes 1.7 seconds.
    const int exit = force ? EntryPoint::PulledOutDriver : DriverDead ? EntryPoint::Corpse : EntryPoint::Left;
    const SceneObject& exitPoint = *vehicle.VehiclePoints.EnterFromPositions.at(exit);
    // He rides along as a child of the vehicle and must not collide with it on the way out.
    SetSolid(npc, false);
    npc.Object().SetParent(vehicle.Object());
    npc.Object().SetPose(exitPoint.Position(), exitPoint.Rotation());
    FighterOf(npc)->AnimationController->StartInCar(vehicle.GetVehicleType(), force, DriverDead);
    co_await EndOfFrame();

    // From here on he may be gone: he can be killed on his way out.
    if (initedStatusNpc) {
        SetFighting(npc, false);
        npc.Object().SetPose(exitPoint.Position(), exitPoint.Rotation());
    }
    // The figure goes a frame after the character has taken his place, so the seat does not look
    // empty in between.
    ReturnFigure();
    const float pulledSeconds = vehicle.VehicleSpecificPrefab->forceGetOutAnimationLength;
    co_await Seconds(DriverDead ? CorpseFallAnimationLength : force ? pulledSeconds : getOutAnimationLength);

    // Asked again because he can also be killed during the wait.
    if (initedStatusNpc) {
        // Also empties `initedStatusNpc`; otherwise `Leave` would send him back to the pool as
        // someone still half out of the vehicle.
        Detach();
        StandUp(npc, isReplaceOnRagdoll);
        if (disturber && !DriverDead) TurnAgainst(npc, disturber);
    }
    if (force && disturber && disturber->Faction == Faction::Player) FactionsManager::Instance().CommitedACrime();
    // Must come before `Leave`, which drops the listeners.
    DummyExitEvent();
    Leave();
}

void DummyDriver::Detach() {
    BaseNPC& npc = *std::exchange(initedStatusNpc, {})->BaseNPC;
    npc.Object().SetParent({});
    SetSolid(npc, true);
    SetFighting(npc, true);
}

void DummyDriver::StandUp(BaseNPC& npc, bool isReplaceOnRagdoll) const {
    // A corpse falls without a push and does not wake up; a living man who is to end on the ground
    // is pushed backwards and can get up.
    if (DriverDead) return KnockDown(npc, false, {});
    if (const auto fighter = FighterOf(npc)) fighter->InitBackToDummyLogic();
    if (isReplaceOnRagdoll) return KnockDown(npc, true, -Object().Forward());
    // Keeps his heading but takes out the tilt of a sloping vehicle: angles of 10, 90 and 5 become
    // 0, 90 and 0.
    npc.Object().SetEulerAngles({0, npc.Object().EulerAngles().y, 0});
}

void DummyDriver::DropRagdoll(Ref<HitEntity> disturber, Vec3 direction, bool canWakeUp, bool isOnWater,
                              float waterHight) {
    if (!IsSeated()) return;
    BaseNPC& npc = TakeCharacter();
    SceneObject& metarig = *npc.RootModel->FindChild("metarig");
    const Vec3 stature = metarig.LocalScale();  // his own: the seat's figure is of one size for everybody
    // Puts the character into the seated pose, from which the ragdoll starts. The copy also
    // overwrites the scale and the root's position, hence the next two steps.
    CopyTransformRecurse(localDrivableVehicle->VehicleSpecificPrefab->Skeleton, npc.RootModel);
    metarig.SetLocalScale(stature);
    npc.RootModel->SetLocalPosition({});

    if (disturber) {
        npc.ChangeController(NPCControllerType::Smart);
        TurnAgainst(npc, disturber);
        FighterOf(npc)->InitBackToDummyLogic();
        if (disturber->Faction == Faction::Player) {
            FactionsManager& factions = FactionsManager::Instance();
            // A victim who can get up again counts as attacked, one who cannot as a crime. The
            // status is still needed here, so this comes before `Leave`.
            canWakeUp ? factions.PlayerAttackHuman(DriverStatus) : factions.CommitedACrime();
        }
    }
    npc.StatusNpc->IsInWater = isOnWater;
    // With the water at 10 m the stored height is 8.4 m.
    npc.StatusNpc.As<HumanoidStatusNPC>()->LastWaterHeight = waterHight - FloatingDepth;
    KnockDown(npc, canWakeUp, direction);
    // `initedStatusNpc` was not set on this path, so the thrown character is left in the world.
    Leave();
}

void DummyDriver::Leave() {
    if (!localDrivableVehicle->controller) localDrivableVehicle->StopVehicle();  // or the hero's would be braked
    DeInitTrafficDriver();
    DeInitDriver();
    // Last, because the steps before still use this object's references.
    PoolManager::Instance().ReturnToPool(*this);
}

}  // namespace game
