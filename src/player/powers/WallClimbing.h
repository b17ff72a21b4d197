#pragma once

#include "player/motor/MotorAbility.h"

namespace game {

class ClimbingSensors;

/// In the air, the hero clings to a wall that he faces, climbs about on it, and pulls himself over its top.
class WallClimbing : public MotorAbility {
public:
    Ref<ClimbingSensors> climbingSensors;
    float ClimbingForwardSpeed = 5;   ///< into the wall. Times `ClimbBoost`, it must stay below a knock-down
    float JumpOffTheWallForce = 500;  ///< N s
    float climbDotParameter = 0.5f;   ///< a surface whose normal rises less than this is a wall

    /// The climbing clips' speeds are multiplied by this.
    static constexpr float ClimbBoost = 2.5f;

    bool IsClimbAngle(Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }
    void JumpOffTheWall();
    /// Puts him on the wall at that point, even if he has only just jumped off another.
    void ClingAt(Vec3 point, Vec3 normal);

private:
    void AfterVelocityChoice() override;
    void ApplyRootMotion(Vec3 lookDelta) override;
    void OnContactStay(const Contact& contact) override;

    void WallClimbCheck();
    void CheckClimbSensors();
    void ClimbOverTheTop();
    void Cling();
    /// Whether the wall before him runs up into something over his head.
    bool IsRoofedOver() const;
    void SetHasWall(bool hasWall);
    void FaceWall(const Contact& contact);

    Vec3 WallNormal;
    bool tweening = false;          ///< he is on his way over the top
    bool reverseTurn = false;       ///< the contacts disagree about the wall's facing
    bool cameFromTheWater = false;  ///< he has been in the water since he last stood on the ground
};

}  // namespace game
