/*
 * Walks a character along the sidewalks from one road point to the next, on foot or on a ride. The
 * slow update picks the way: on arrival it asks for the next leg, and when he has stood too long
 * it sends him back. Each change of route ends in RecalcMovePoint, which sets the new goal and
 * restarts the waiting time.
 */
#include "npc/controllers/PedestrianHumanoidController.h"

#include "npc/BaseNPC.h"
#include "world/traffic/TrafficManager.h"

namespace game {

void PedestrianHumanoidController::Init(BaseNPC& npc) {
    SimpleHumanoidController::Init(npc);
    // A route given through InitPedestrianPath beforehand is kept.
    if (!currentFromPoint) JoinNearestSidewalk();
    if (auto* rider = dynamic_cast<HumanoidNPC*>(&npc)) Mount(*rider);
}

void PedestrianHumanoidController::DeInit() {
    currentFromPoint = currentToPoint = nullptr;
    SimpleHumanoidController::DeInit();
    if (dummyPropObject) DropRide();
}

void PedestrianHumanoidController::JoinNearestSidewalk() {
    const Ref<TrafficManager> traffic = TrafficManager::Find();
    RoadPoint* nearest = traffic ? traffic->FindClosestPedestrianPoint(Object().Position(), Object()) : nullptr;
    if (!nearest) return;
    const int line = Random().Range(1, nearest->LineCount + 1);
    InitPedestrianPath(nearest, LaneGeometry::BestDestinationPoint(nearest), line);
}

void PedestrianHumanoidController::InitPedestrianPath(RoadPoint* fromPoint, RoadPoint* toPoint, int line) {
    currentFromPoint = fromPoint;
    currentToPoint = toPoint;
    currentLine = line;
    RecalcMovePoint();
    // Until a frame has judged the new point, a slow update must not take him for having arrived there.
    isMoving = ObstacleSensor->CanMove();
}

void PedestrianHumanoidController::Mount(HumanoidNPC& rider) {
    using enum HumanoidBehaiviour;
    if (behaiviour == Walk || behaiviour == Idel) return;
    rider.SetCapsuleCenter(behaiviour == SkateBoard ? 0.67f : 0.7f);
    if (behaiviour == SkateBoard) rider.RootModel->SetLocalEulerAngles({0, 90, 0});
    behvObject->SetOn(true);
    isIK = behaiviour == Gyro || behaiviour == SmallBicycle;
    if (behaiviour == SmallBicycle) rider.NPCAnimator->SetBool("BiCycle", true);
}

void PedestrianHumanoidController::DropRide() {
    constexpr float SecondsLeftLying = 12;
    dummyPropObject.Copy(behvObject->Position(), behvObject->Rotation()).Destroy(SecondsLeftLying);
}

void PedestrianHumanoidController::SlowUpdate() {
    if (!currentFromPoint) return;
    // Standing still counts as arrival only while the way is clear; otherwise he is blocked, and
    // the waiting time grows.
    if (!IsMoving() && ObstacleSensor->CanMove()) {
        LaneGeometry::GetNextRoute(currentFromPoint, currentToPoint, currentLine);
        RecalcMovePoint();
    }
    // Swapping the two points turns him round on the same line. The waiting time starts again at
    // 0, so he does not turn back at once.
    if (stayingTime > StayTimeout) InitPedestrianPath(currentToPoint, currentFromPoint, currentLine);
    stayingTime = IsMoving() ? 0 : stayingTime + slowUpdateProc.DeltaTime();
}

void PedestrianHumanoidController::RecalcMovePoint() {
    Vec3 laneStart;
    TrafficManager::Instance().CalcTargetSidewalkPoint(currentFromPoint, currentToPoint, currentLine, laneStart,
                                                       MovePoint);
    stayingTime = 0;
}

}  // namespace game
