#include "vehicles/kinds/DrivableTank.h"

#include "engine/physics/Contact.h"
#include "npc/status/BaseStatusNPC.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {

bool DrivableTank::IsAbleToEnter() const {
    const Ref<Autopilot> crew = Object().FindBelow<Autopilot>();
    return (!crew || crew->DriverExit || crew->DriverWasKilled) && ArmedVehicle::IsAbleToEnter();
}

void DrivableTank::OnCollisionSpecific(const Contact& contact) {
    constexpr float RammingDamage = 100;
    if (const auto victim = contact.OtherObject->Find<BaseStatusNPC>()) {
        victim->OnHit(DamageType::Collision, CurrentDriver, RammingDamage, contact.Point, contact.Normal, 0);
    }
}

}  // namespace game
