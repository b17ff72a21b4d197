/*
 * Switches the bike's trigger on for the length of a drive, looks for a free side to get off, and
 * passes hard contacts on to the controller.
 */
#include "vehicles/kinds/DrivableBike.h"

#include "engine/physics/Contact.h"
#include "vehicles/controllers/BikeController.h"
#include "vehicles/kinds/DrivableMotorcycle.h"

namespace game {

void DrivableBike::Drive(Player& driver) {
    DrivableVehicle::Drive(driver);
    BikeTrigger->SetEnabled(true);
    // Repeated for each drive, because the trigger keeps the controller it finds here.
    BikeTrigger->Init();
}

void DrivableBike::GetOut() {
    DrivableVehicle::GetOut();
    BikeTrigger->SetEnabled(false);
}

bool DrivableBike::IsDoorBlockedOffset(LayerMask blocked, const SceneObject& driver, Vec3& offset,
                                       bool horizontalCheckOnly) const {
    // The offset stays the one of the left side, else of the right, else over it.
    const bool leftBlocked = DrivableVehicle::IsDoorBlockedOffset(blocked, driver, offset, horizontalCheckOnly);
    // The right side is only tested when the left is blocked.
    return leftBlocked && IsSideBlocked(false, blocked);
}

void DrivableBike::OnContactBegin(const Contact& contact) {
    const auto ridden = controller.As<BikeController>();
    if (ridden && CarriesHero()) ridden->DropFromSpeed(contact.ImpactSpeed());
}

}  // namespace game
