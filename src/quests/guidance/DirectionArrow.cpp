/*
 * Places the arrow at each physics step, turns it to the target and moves it to and fro along its
 * own direction. `NextPosition` picks the base point: the vehicle, the fallen hero's hips or the
 * hero.
 */
#include "quests/guidance/DirectionArrow.h"

#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "vehicles/DrivableVehicle.h"

namespace game {

void DirectionArrow::OnStart() {
    RefreshShift(PlayerInteractionsManager::Instance()->Player()->NPCShootVectorOffset());
}

void DirectionArrow::OnPhysicsStep() {
    const Ref<SceneObject> target = GameEventManager::Instance()->MarkedTarget();
    if (!target) return Object().SetOn(false);
    Object().SetPosition(NextPosition());
    // Turning after the move aims from the new place.
    Object().LookAt(target->Position());
    animValue += AnimSpeed;
    // The cosine is the same at both ends, so the wrap hardly shows: at 0.4 a step, 3.2 becomes
    // -3.14, and both give about -1.
    if (animValue > Pi) animValue = -Pi;
}

Vec3 DirectionArrow::NextPosition() const {
    constexpr float RagdollFollowRate = 5;
    const PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Vec3 wave = Object().Forward() * (std::cos(animValue) * AmpValue);
    if (interactions.IsDrivingAVehicle()) {
        const DrivableVehicle& vehicle = *interactions.LastDrivableVehicle;
        return vehicle.Object().TransformPoint(vehicle.VehicleSpecificPrefab->ArrowPosOffset) + wave;
    }
    if (const Ref<SceneObject> hips = interactions.Player()->GetRagdollHips()) {
        // Closes only a part of the gap each step, a tenth at steps of 0.02 s, which smooths the
        // tumbling of the hips.
        return Lerp(Object().Position(), hips->Position() + Shift + wave, Time::Delta() * RagdollFollowRate);
    }
    return interactions.Player()->Object().Position() + currShift + wave;
}

}  // namespace game
