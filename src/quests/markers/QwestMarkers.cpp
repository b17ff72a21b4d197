#include "quests/markers/QwestMarkers.h"

#include "core/pool/PoolManager.h"
#include "core/sound/PointSoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "player/damage/HitEntity.h"
#include "player/path/PlayerPath.h"
#include "player/sensors/CharacterSensor.h"
#include "player/sensors/SurfaceSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/tasks/BaseTask.h"
#include "vehicles/DrivableVehicle.h"

namespace game {
namespace {

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

/// His water sensor travels with him in the vehicle.
bool IsDrivingHero(const Collider& collider) {
    return collider.Object().Find<PlayerSurfaceSensor>() && Interactions().IsDrivingAVehicle();
}

/// The figure in his seat, or the body of the vehicle that he drives: a player sees the vehicle in the ring as soon as
/// its nose or its side is, wherever in it the seat lies. Its sensors, which are triggers, reach past its body.
bool IsHisVehicle(const Collider& collider) {
    PlayerInteractionsManager& interactions = Interactions();
    if (!interactions.IsDrivingAVehicle()) return false;
    if (collider.Object().Find<CharacterSource>()) return true;
    const Ref<DrivableVehicle>& vehicle = interactions.LastDrivableVehicle;
    return vehicle && !collider.IsTrigger() && collider.Object().IsUnder(vehicle->Object());
}

}  // namespace

void QwestMarker::OnSwitchedOn() {
    PlayerPath::SetDestination(Object());
}

void WalkInMarker::OnTriggerEnter(Collider& other) {
    if (IsDrivingHero(other)) {
        Interactions().VehicleTrigerOnPoint(true);
    } else if (other.Object().Find<CharacterSensor>()) {
        OnHeroArrived();
    }
}

void WalkInMarker::OnTriggerExit(Collider& other) {
    if (IsDrivingHero(other)) Interactions().VehicleTrigerOnPoint(false);
}

void QwestStart::OnSwitchedOn() {
    QwestMarker::OnSwitchedOn();
    heldUntilStep = -1;
}

void QwestStart::WaitForHimToLeave() {
    // The physics reports him as walking in at its next step. Any later report is a new arrival, whether he walked out
    // and back or was taken out of the world for a while, as a teleport does.
    constexpr int FirstReport = 2;  // steps
    heldUntilStep = IsRoundTheHero() ? Time::StepCount() + FirstReport : -1;
}

bool QwestStart::IsRoundTheHero() const {
    const Ref<SphereCollider> own = Object().Find<SphereCollider>();
    if (!own) return false;
    const Bounds bounds = own->WorldBounds();
    const auto near = Physics::OverlapSphere(bounds.Center(), bounds.Extents().x, MaskOf({Layer::HeroSensor}));
    return std::ranges::any_of(
        near, [](const Ref<Collider>& sensor) { return sensor->Object().Find<CharacterSensor>() != nullptr; });
}

void QwestStart::OnHeroArrived() {
    GameEventManager& manager = *GameEventManager::Instance();
    const bool stoodInIt = Time::StepCount() <= std::exchange(heldUntilStep, -1);
    if (stoodInIt || !Qwest || manager.TimeQwestActive() || Interactions().inVehicle) return;
    manager.StartQwest(*Qwest);
    PoolManager::Instance().ReturnToPool(this);
}

void QwestPoint::OnHeroArrived() {
    if (!Task || !Task->HearsEvents()) return;  // it waits until the other quest's countdown is over
    GameEventManager::Events().PointReachedEvent(Object().Position(), Task);
    Task = {};
    PoolManager::Instance().ReturnToPool(this);
}

void QwestVehiclePoint::SetRadius(float triggerRadius) {
    if (const auto sphere = Object().Find<SphereCollider>()) sphere->SetRadius(triggerRadius);
}

void QwestVehiclePoint::OnSwitchedOn() {
    QwestMarker::OnSwitchedOn();
    inside.clear();  // nothing leaves a marker that is switched off
}

void QwestVehiclePoint::OnTriggerEnter(Collider& other) {
    if (!IsHisVehicle(other)) return;
    // What went with a vehicle that he has left, or that has gone, is out.
    std::erase_if(inside, [](const Ref<Collider>& part) {
        return !part || !part->Object().IsOnInHierarchy() || !IsHisVehicle(*part);
    });
    const bool drivesIn = inside.empty();
    inside.push_back(other);
    if (!drivesIn) return;

    const Vec3 position = Object().Position();
    GameEventManager::Events().PointReachedByVehicleEvent(position, Task, *Interactions().LastDrivableVehicle);

    // By now the task may have taken the marker away, or moved it on, so the sound is left where it stood.
    const auto aud = Object().Find<AudioSource>();
    if (aud) PointSoundManager::Instance()->PlaySoundAtPoint(position, aud->Clip, 1);
}

void QwestVehiclePoint::OnTriggerExit(Collider& other) {
    std::erase(inside, Ref<Collider>(other));
}

}  // namespace game
