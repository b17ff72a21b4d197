#pragma once

#include "engine/physics/Physics.h"
#include "player/motor/MotorAbility.h"

namespace game {

class Rope;
class WallClimbing;

/// The hero shoots his rope through the crosshair. A wall pulls him across to it; anything loose is yanked towards him.
/// It needs `WallClimbing` and `Gliding` beside it.
class Roping : public MotorAbility {
public:
    Ref<Rope> rope;
    LayerMask WallsLayerMask = 0;
    LayerMask DragLayerMask = 0;
    LayerMask DoNotShootThroughThisLayerMask = 0;
    float maxRopeXZDistance = 100;
    float ropeStartForce = 1000;  ///< N s
    float ropeForce = 800;        ///< N
    float flyStartDelay = 0.4f;   ///< seconds, as are the next four
    float dragDelay = 0.5f;
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float cooldownTime = 1;
    float dragVerticalSpeedComponent = 5;  ///< m/s
    Vec3 targetOffset{0, 1, 0};            ///< his feet fly this far below the hook
    float StaminaCost = 0;

    /// Ends a flight or a drag, and hides the line.
    void LetGo();
    /// The speed in m/s at which something that far away is yanked; greatest at 50 m.
    static float ForceScale(float distance) { return -0.01f * Square(distance) + distance - 1; }

private:
    void AfterVelocityChoice() override;
    void OnResurrect() override { LetGo(); }
    void OnSwitchedOff() override { LetGo(); }
    void OnContactBegin(const Contact& contact) override;

    void HandleRopeStage();
    void HideShowButtons();
    void ActivateObjectWithDelay(SceneObject& button, float delay);
    bool IsPressed() const;
    bool RopeAnimationsFinished() const;
    void EndAction();

    void ShootRope();
    /// False if it is nothing to hold on to.
    bool Hook(const RaycastHit& hit);
    void BeginRopeFlyStage();
    void BeginDragStage();

    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    void Drag();

    // RopeDrag.cpp
    void Yank(SceneObject& object);
    void YankLimb(SceneObject& limb);
    void YankVehicle(Body& body);
    void Push(Body& body, float directionMultiplier, float upMultiplier, Vec3 offset = {}) const;
    Vec3 PullVelocity(float directionMultiplier, float upMultiplier) const;

    Vec3 targetDirection() const { return Normalized(target.Point - Object().Position()); }
    float targetDistance() const { return Distance(target.Point, Object().Position()); }
    WallClimbing& Climbing() const;

    RaycastHit target;
    Vec3 movingTargetOffset;  ///< from the dragged collider to the hook
    float startTime = 0;
    float cooldownStartTime = -Infinity;
    float activateTimer = 0;
    bool wasUsable = false;
};

}  // namespace game
