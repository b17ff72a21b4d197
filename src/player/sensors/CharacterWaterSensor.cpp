/*
 * Checks the surface on every physics step, but the depth only at the slower pace of
 * slowUpdateProc.
 */
#include "player/sensors/CharacterWaterSensor.h"

#include "engine/render/Particles.h"
#include "player/damage/HitEntity.h"

namespace game {

void CharacterWaterSensor::OnCreate() {
    if (WaterEffect) WaterEffect->Play();
}

void CharacterWaterSensor::Init(Ref<HitEntity> entity) {
    Init();
    currentHitEntity = entity;
}

void CharacterWaterSensor::OnPhysicsStep() {
    CheckSurface();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::CheckDepth() {
    if (!currentHitEntity) return;
    // With water at 10 m and a depth of 1.6 m, he is clear at 8.5 m (10.1 > 10) and drowns at 8.3
    // m (9.9).
    if (currentHitEntity->Object().Position().y + DepthForDrowning > waterHeight) {
        currentHitEntity->IsInWater = false;
    } else {
        currentHitEntity->Drowning(waterHeight - DepthForDrowning, 1);
    }
}

}  // namespace game
