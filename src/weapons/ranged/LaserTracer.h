#pragma once

#include "core/Game.h"

namespace engine {
class LineRenderer;
}

namespace game {

class RangedWeapon;

/// Beside an energy gun: draws each of its shots as a jagged line.
class LaserTracer : public Component {
public:
    TemplateOf<LineRenderer> LaserPrefab;
    float SegmentLength = 5;    ///< metres from kink to kink
    float LaserScatter = 0.2f;  ///< metres to either side
    float LifeTime = 0.5f;      ///< seconds

protected:
    virtual void ShootLaser();
    /// Each muzzle has its own line.
    void LineFromMuzzle(const SceneObject& muzzle, size_t line);

    Ref<RangedWeapon> currentRangedWeapon;

private:
    void OnCreate() override;
    void OnSwitchedOff() override;
    void OnFrame() override;
    void AttackEvent();

    std::vector<Ref<LineRenderer>> lasers;  ///< pooled
    float lastLaserTime = 0;
};

/// Beside a `FireEyes`: a line from each eye.
class FireEyesTracer : public LaserTracer {
    void ShootLaser() override;
};

}  // namespace game
