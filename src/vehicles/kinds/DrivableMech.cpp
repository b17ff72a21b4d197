/*
 * Locks a mech upright for the length of a drive and takes its ground contact from the animation
 * controller.
 */
#include "vehicles/kinds/DrivableMech.h"

#include "engine/physics/Body.h"
#include "vehicles/controllers/MechAnimationController.h"

namespace game {

void DrivableMech::Init() {
    ArmedVehicle::Init();
    MainRigidbody()->ResetInertia();
    // Must be found before CheckLocationOnGround runs, which uses it unchecked.
    if (!AnimationController) AnimationController = Object().FindBelow<MechAnimationController>();
}

void DrivableMech::DeInit() {
    ArmedVehicle::DeInit();
    MainRigidbody()->ResetInertia();
}

void DrivableMech::Drive(Player& driver) {
    ArmedVehicle::Drive(driver);
    MainRigidbody()->SetLocks(RotationLocks::Upright());
}

void DrivableMech::GetOut() {
    ArmedVehicle::GetOut();
    // Without a driver it can topple again.
    MainRigidbody()->SetLocks(RotationLocks::None());
}

void DrivableMech::CheckLocationOnGround() {
    OnGround = AnimationController->OnGround;
}

}  // namespace game
