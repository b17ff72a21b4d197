#pragma once

#include "core/Game.h"

namespace game {

struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// A trigger that counts the water volumes it is inside.
class WaterSensor : public Component {
public:
    static constexpr float defaultSurfaceHeight = -1000;  ///< stands for "none seen yet"

    bool DebugLog = false;

    virtual void Init() { CheckSurface(); }
    virtual void Reset();

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    /// Of the last water seen.
    float CurrWaterSurfaceHeight() const { return waterHeight; }

protected:
    void OnPhysicsStep() override { CheckSurface(); }
    virtual void CheckSurface();

    SurfaceStatePack currSurfaceStatePack;
    float waterHeight = defaultSurfaceHeight;

private:
    /// Sensors answer before those who ask them.
    int Priority() const override { return -20; }
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
};

}  // namespace game
