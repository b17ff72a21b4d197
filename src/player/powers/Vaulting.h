#pragma once

#include "player/motor/MotorAbility.h"
#include "player/sensors/ObstacleHelper.h"

namespace game {

/// A jump in front of something low carries the hero onto it. The clip times the move: it raises "ClimbStart" and
/// "ClimbEnd".
class Vaulting : public MotorAbility {
public:
    static constexpr float MaxmaxHeightObstacle = 3;  ///< metres searched, ahead and upwards

    LayerMask ObstaclesLayerMask = 0;
    float climbVelocityLow = 1;  ///< the smoothing time of the move, in physics steps
    float climbVelocityMedium = 1;

    void ClimbStart();
    void ClimbEnd();

private:
    void AfterStateChoice() override;
    void WriteAnimator() override;
    void ApplyRootMotion(Vec3 lookDelta) override;
    void OnResurrect() override { ClimbEnd(); }
    void OnAnimationEvent(std::string_view name) override;

    void CheckForObstacles();
    /// The name of both its trigger and its state.
    std::string_view VaultName() const;

    Obstacle obstacle;
    Vec3 obstacleVelocity;
    bool climbTrigger = false;
    bool startClimbEvent = false;
};

}  // namespace game
