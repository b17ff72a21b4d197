/*
 * Each check takes the in-water flag from the base class's trigger count, then casts one ray down
 * for ground and water. The ray writes a height only on a hit, so a height outlives its flag,
 * which starts afresh. The hero's variant checks every physics step before using the results.
 */
#include "player/sensors/SurfaceSensor.h"

#include "core/developer/Diagnostics.h"
#include "engine/Engine.h"
#include "engine/physics/Physics.h"
#include "player/body/Player.h"
#include "player/services/PlayerInteractionsManager.h"
#include "world/sky/UnderwaterEffect.h"

namespace game {

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();
    SurfaceStatePack& state = currSurfaceStatePack;
    state.AboveGround = state.AboveWater = false;

    // The nearest hit of each kind is the highest.
    const Vec3 start = Object().Position() + TransformPositionOffset;
    if (App::IsDeveloper())
        DebugDraw::Ray(start, start + Axis::Down * CheckingRayLenght, Color{1, 0, 0, 1}, Time::Step);
    for (const RaycastHit& hit : Physics::RaycastAll(start, Axis::Down, CheckingRayLenght, SurfaceLayerMask)) {
        if (hit.Object->Layer() == Layer::Water) {
            // In water, the height set on entering the volume stands. Otherwise the first water
            // hit wins and later ones are skipped.
            if (state.InWater || state.AboveWater) continue;
            waterHeight = hit.Point.y;
            state.AboveWater = true;
        } else if (!state.AboveGround && !hit.Collider->IsTrigger()) {  // a trigger is no ground to stand on
            groundHeight = hit.Point.y;
            state.AboveGround = true;
        }
    }
}

void PlayerSurfaceSensor::OnPhysicsStep() {
    CheckSurface();
    // The hero's own step does not run in a vehicle.
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::Instance();
    if (player && interactions && interactions->inVehicle) player->IsDrowning = player->CheckDrowning();
    // Either flag means a water height has been recorded, so the initial -1000 is not passed on.
    if (UnderwaterEffect::Instance() && (AboveWater() || InWater()))
        UnderwaterEffect::Instance()->SetDepth(waterHeight);
}

}  // namespace game
