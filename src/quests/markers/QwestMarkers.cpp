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

namespace game {
namespace {

PlayerInteractionsManager& Interactions() {
    return *PlayerInteractionsManager::Instance();
}

/// His water sensor travels with him in the vehicle.
bool IsDrivingHero(const Collider& collider) {
    return collider.Object().Find<PlayerSurfaceSensor>() && Interactions().IsDrivingAVehicle();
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

void QwestVehiclePoint::OnTriggerEnter(Collider& other) {
    if (!other.Object().Find<CharacterSource>() || !Interactions().IsDrivingAVehicle()) return;
    const Vec3 position = Object().Position();
    GameEventManager::Events().PointReachedByVehicleEvent(position, Task, *Interactions().LastDrivableVehicle);

    // By now the task may have taken the marker away, or moved it on, so the sound is left where it stood.
    const auto aud = Object().Find<AudioSource>();
    if (aud) PointSoundManager::Instance()->PlaySoundAtPoint(position, aud->Clip, 1);
}

}  // namespace game
