// The hero's body on its way into and out of vehicles. `PlayerInteractionsManager` decides when, and which.

#include "engine/navigation/NavAgent.h"
#include "player/body/Player.h"

namespace game {

// TODO(vehicles): define GetInOutVehicle, JumpOutFromVehicle and ProceedDriverStatus here. RestoreBody() and the
// motor's ExitAnimStart() and ExitAnimEnd() are ready for them.

void Player::WalkToCar() {
    constexpr float RangeToStop = 15;
    if (!CarToMove || Distance(Object().Position(), CarToMove->Position()) > RangeToStop ||
        inputs.moveInput != Vec2()) {
        StopWalkingToCar();
        // TODO(vehicles): the interactions manager's RemoveObstacles()
        return;
    }
    MoveToCarTimer += Time::Step;
    // TODO(vehicles): MoveToCarTimer = 0 while the car's Speed() is above BlocketMoveToCarSpeed = 7 km/h. If
    // IsAbleToInteractWithVehicle(), and either MoveToCarTimer >= MoveToCarTimeout or he is within DistanceForDoor =
    // 0.5 (squared) of CarToMove with the door not blocked (BlockedLayerMask, horizontal only): StopWalkingToCar(),
    // InteractionWithVehicle(), return.
    if (!agent) return;
    agent->SetEnabled(true);
    const Vec3 target = agent->SetDestination(CarToMove->Position()) ? agent->SteeringTarget() : CarToMove->Position();
    move = SmoothVelocityVector(2.f * (target - Object().Position()));
}

void Player::StopWalkingToCar() {
    MoveToCar = false;
    if (agent) agent->SetEnabled(false);
}

Vec3 Player::SmoothVelocityVector(Vec3 velocity) {
    velocityFilter.AddSample({velocity.x, velocity.z});
    const Vec2 smoothed = velocityFilter.GetValue();
    return Normalized(Vec3(smoothed.x, 0, smoothed.y));
}

}  // namespace game
