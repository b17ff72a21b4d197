#pragma once

#include <vector>

#include "player/motor/MotorAbility.h"

namespace game {

/// Flies the hero where the camera points, for as long as `Player::IsFlying` says. Without forward input he hovers.
class SuperFlight : public MotorAbility {
public:
    float SuperFlyDefaultSpeed = 10;  ///< m/s, before the hero's stat; half of it backwards and sideways
    float SuperFlyDefaultSprintSpeed = 30;
    float FlyRotationLerpMult = 10;             ///< per second
    float MaxAngleNearTheGround = 5;            ///< degrees of pitch
    float FlyInputsCD = 1;                      ///< seconds for which taking off and landing hide their buttons
    std::vector<Ref<SceneObject>> flyParticle;  ///< on while he flies

private:
    void BeforeStateChoice() override { ManageSuperFlying(); }
    void ApplyRootMotion(Vec3 lookDelta) override;
    void OnMotorStep() override;
    void OnStatsChanged() override;
    void OnContactsReset() override;
    void OnFrame() override;
    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;

    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void StandUpright();
    void SwitchButtonsState();
    void AutoResetButtonsState();

    void SuperFlyMovement(Vec3 lookDelta);
    bool IsNearTheGround() const;
    bool IsSteered() const;
    /// The turn that the look point asks for in this step.
    Quat TurnTowards(Vec3 lookDelta) const;
    void Turn(Vec3 lookDelta);
    /// The camera's direction, kept out of the ground and the wall.
    Vec3 Course() const;
    Vec3 WishedVelocity() const;

    float SuperFlySpeed = 10;
    float SuperFlySprintSpeed = 30;
    float FlyInputsCDstart = 0;
    Vec3 collisionNormal;  ///< of the wall that he touches
    bool resetNearWalls = false;
    bool wasFlying = false;  ///< in the last frame
};

}  // namespace game
