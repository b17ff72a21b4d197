#pragma once

#include "core/Game.h"

namespace game {

/// What buffs and visual effects have in common: they are started, and stop by themselves.
class TimedEffect : public Component {
public:
    float EffectDuration = 5;        ///< seconds; with 0 it runs until it is stopped
    bool StackableDuration = false;  ///< each start adds to the time left, in place of restarting it

    bool IsEffectActive() const { return effectIsActive; }

    virtual void StartEffect() {
        timeToStop = (StackableDuration && effectIsActive ? timeToStop : Time::Now()) + EffectDuration;
        effectIsActive = true;
    }
    virtual void StopEffect() { effectIsActive = false; }

protected:
    void OnPhysicsStep() override {
        if (effectIsActive && EffectDuration != 0 && Time::Now() >= timeToStop) StopEffect();
    }

private:
    bool effectIsActive = false;
    float timeToStop = 0;
};

/// The settings of a radius that changes with time.
struct GrowingRadius {
    float MinRadius = 1;
    float MaxRadius = 1;
    float GrowPerSecond = 0;  ///< m/s; negative shrinks
    bool StartFromMin = true;

    float DefaultRadius() const { return StartFromMin ? MinRadius : MaxRadius; }
    /// One step on. It stops just beyond its bounds.
    float Grown(float radius) const {
        return radius >= MinRadius && radius <= MaxRadius ? radius + GrowPerSecond * Time::Delta() : radius;
    }
};

}  // namespace game
