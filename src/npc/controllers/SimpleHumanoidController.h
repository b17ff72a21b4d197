#pragma once

#include "npc/controllers/BaseControllerNPC.h"

namespace game {

class HitEntity;

/// The trigger in front of a walker. He waits until it has been empty for a second.
class DummyNPCSensor : public Component {
public:
    bool CanMove() const { return counter <= 0; }

private:
    void OnTriggerStay(Collider& other) override;
    void OnFrame() override;

    float counter = 0;
};

/// Walks to a point and stands there. A hit hands the character to the combat controller.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;  ///< metres
    float RotateSpeed = 1;
    float speed = 1;  ///< m/s of a rider; a walker is carried by his stride
    Ref<DummyNPCSensor> ObstacleSensor;
    Vec3 MovePoint;

    void Init(BaseNPC& npc) override;
    void DeInit() override;
    void SetMovePoint(Vec3 point) { MovePoint = point; }
    bool IsMoving() const { return isMoving; }
    /// This controller is back in its pool when the call returns.
    void BecomeSmartOnHit(Ref<HitEntity> disturber);

protected:
    bool isMoving = false;

private:
    void OnFrame() override;
    void TurnToMovePoint(SceneObject& character) const;
};

}  // namespace game
