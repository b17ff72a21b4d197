/*
 * Each frame the character turns towards MovePoint, and he advances while it lies beyond
 * StoppingDistance and the sensor reports the way free. A walker only gets his animation switched,
 * while a rider is moved directly. Init subscribes to the hits of the NPC and DeInit unsubscribes,
 * so the calls must come in pairs.
 */
#include "npc/controllers/SimpleHumanoidController.h"

#include "core/session/GameManager.h"
#include "engine/physics/Collider.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"

namespace game {

void DummyNPCSensor::OnTriggerStay(Collider&) {
    counter = 1;
}

void DummyNPCSensor::OnFrame() {
    if (counter > 0) counter -= Time::Delta();
}

void SimpleHumanoidController::Init(BaseNPC& npc) {
    BaseControllerNPC::Init(npc);
    // With his own position as the goal he stands still until SetMovePoint names another.
    MovePoint = npc.Object().Position();
    npc.StatusNpc->OnHitEvent.Add(this, &SimpleHumanoidController::BecomeSmartOnHit);
}

void SimpleHumanoidController::DeInit() {
    CurrentControlledNpc->StatusNpc->OnHitEvent.Remove(this, &SimpleHumanoidController::BecomeSmartOnHit);
    BaseControllerNPC::DeInit();
}

void SimpleHumanoidController::BecomeSmartOnHit(Ref<HitEntity> disturber) {
    if (DebugLog_SimpleHumanoidController && GameManager::ShowDebugs && disturber)
        Log::Info("{}", disturber->Object().Name);
    if (IsInited) CurrentControlledNpc->TurnOn(disturber);
}

void SimpleHumanoidController::OnFrame() {
    if (!IsInited) return;
    SceneObject& character = CurrentControlledNpc->Object();
    isMoving = Distance(character.Position(), MovePoint) > StoppingDistance && ObstacleSensor->CanMove();
    // He turns even while blocked or already within StoppingDistance.
    TurnToMovePoint(character);

    const bool isOnFoot = behaiviour == HumanoidBehaiviour::Walk;
    CurrentControlledNpc->NPCAnimator->SetBool("Walk", isMoving && isOnFoot);
    if (isMoving && !isOnFoot) character.Translate(character.Forward() * speed * Time::Delta());
}

void SimpleHumanoidController::TurnToMovePoint(SceneObject& character) const {
    constexpr float OnTheSpot = 0.1f;  // metres; nearer than this, the way to the point is only noise
    const Vec3 way = Flat(MovePoint - character.Position());
    if (Length(way) < OnTheSpot) return;
    const Vec3 direction = Normalized(way);
    // 0 when he faces the point, 0.5 at a right angle, 1 when it is behind him. Dividing by it
    // evens out the turn: with RotateSpeed 1 and a 0.02 s frame, 90 degrees gives a share of 0.04
    // and 180 degrees 0.02, both 3.6 degrees.
    const float turnedAway = 0.5f - 0.5f * Dot(direction, character.Forward());
    // Rounding can bring this to 0 or just below, which would spoil the division.
    if (turnedAway <= 0) return;
    // By headings: between opposite directions a spherical blend could tip him over.
    const float share = RotateSpeed * Time::Delta() / turnedAway;
    character.SetEulerAngles({0, LerpAngle(Heading(character.Forward()), Heading(direction), share), 0});
}

}  // namespace game
