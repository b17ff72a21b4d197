#pragma once

#include "core/timers/SlowUpdateProc.h"
#include "player/sensors/WaterSensor.h"

namespace engine {
class Particles;
}

namespace game {

class HitEntity;

/// Drowns a non-player character or a ragdoll that is too deep.
class CharacterWaterSensor : public WaterSensor {
public:
    Ref<Particles> WaterEffect;  ///< optional
    float DepthForDrowning = 1.6f;

    using WaterSensor::Init;
    void Init(Ref<HitEntity> entity);

private:
    static constexpr float slowUpdateTime = 0.25f;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void CheckDepth();

    Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc{[this] { CheckDepth(); }, slowUpdateTime};
};

}  // namespace game
