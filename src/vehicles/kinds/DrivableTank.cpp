/*
 * Keeps a tank closed while its crew is still in it, and deals a flat amount of damage to people
 * it runs into, with its current driver named as the one who did it.
 */
#include "vehicles/kinds/DrivableTank.h"

#include "engine/physics/Contact.h"
#include "npc/ragdoll/RagdollStatus.h"
#include "npc/ragdoll/RagdollWakeUper.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/drivers/DriverStatus.h"

namespace game {

bool DrivableTank::IsAbleToEnter() const {
    const Ref<Autopilot> crew = Object().FindBelow<Autopilot>();
    // With no autopilot below the tank, only the base class's check counts.
    return (!crew || crew->DriverExit || crew->DriverWasKilled) && ArmedVehicle::IsAbleToEnter();
}

void DrivableTank::OnCollisionSpecific(const Contact& contact) {
    constexpr float RammingDamage = 100;
    Ref<HitEntity> victim = contact.OtherObject->FindAbove<BaseStatusNPC>(Search::IncludeOff);
    // He may have heard of this contact first, and handed his health to a ragdoll.
    const auto person = victim.As<HumanoidStatusNPC>();
    if (person && person->CurrentWakeUper()) victim = person->CurrentWakeUper()->Object().Find<RagdollStatus>();
    // Empty when what was touched belongs to no NPC.
    if (victim) victim->OnHit(DamageType::Collision, CurrentDriver, RammingDamage, contact.Point, contact.Normal, 0);
}

}  // namespace game
