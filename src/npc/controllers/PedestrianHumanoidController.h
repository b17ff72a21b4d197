#pragma once

#include "core/timers/SlowUpdateProc.h"
#include "npc/controllers/SimpleHumanoidController.h"

namespace game {

class HumanoidNPC;
struct RoadPoint;

/// Follows the sidewalk graph, on foot or on a ride.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;  ///< seconds of being blocked after which he turns back

    // Where a rider holds on and stands.
    bool isIK = false;
    Ref<SceneObject> leftHand;
    Ref<SceneObject> rightHand;
    Ref<SceneObject> leftFoot;
    Ref<SceneObject> rightFoot;
    Ref<SceneObject> footRotation;

    void Init(BaseNPC& npc) override;
    void DeInit() override;
    /// `line` is the lane across the sidewalk, from 1.
    void InitPedestrianPath(RoadPoint* fromPoint, RoadPoint* toPoint, int line);

private:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }

    void JoinNearestSidewalk();
    void Mount(HumanoidNPC& rider);
    void DropRide();
    void SlowUpdate();
    void RecalcMovePoint();

    RoadPoint* currentFromPoint = nullptr;
    RoadPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
};

}  // namespace game
