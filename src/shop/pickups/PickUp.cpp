/*
 * Lets the hero collect pick-ups by touch. `OnTriggerEnter` filters the touch and calls the kind's
 * `TakePickUp`, which gives the reward and finishes with the base version. That one reports to
 * `PickUpManager`, which sets `wasTaken`, and then gives the object up.
 */
#include "shop/pickups/PickUp.h"

#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/sensors/CharacterSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/pickups/PickUpManager.h"
#include "ui/feed/InGameLogManager.h"
#include "vehicles/damage/VehicleStatus.h"
#include "weapons/WeaponKinds.h"
#include "weapons/ammo/AmmoManager.h"

namespace game {
namespace {

bool BelongsToHero(const Collider& collider) {
    if (collider.Object().Find<CharacterSensor>()) return true;
    // A vehicle is recognised through the body its collider is attached to, so any of its
    // colliders will do if the status names the player's faction.
    const Ref<Body> body = collider.AttachedBody();
    const Ref<VehicleStatus> vehicle = body ? body->Object().FindBelow<VehicleStatus>() : nullptr;
    return vehicle && vehicle->Faction == Faction::Player;
}

Player& Hero() {
    return *PlayerInteractionsManager::Instance()->Player();
}

void Announce(MessageType type, const std::string& text) {
    InGameLogManager::Instance().RegisterNewMessage(type, text);
}

}  // namespace

void PickUp::OnFrame() {
    static const Quat TurnPerFrame = Euler(0, 1, 0);  // the same every frame, so worked out once
    if (RotateCenter) RotateCenter->SetLocalRotation(RotateCenter->LocalRotation() * TurnPerFrame);
}

void PickUp::OnTriggerEnter(Collider& other) {
    // Several colliders of one vehicle can touch the same pick-up; `wasTaken` keeps the later ones
    // from being paid again.
    if (!wasTaken && BelongsToHero(other)) TakePickUp();
}

void PickUp::TakePickUp() {
    // First, because the manager still reads the position and kind. An object that the pool
    // doesn't accept is destroyed instead.
    PickUpManager::Instance().OnTakedPickup(*this);
    if (!PoolManager::Instance().ReturnToPool(this)) Object().Destroy();
}

void PickUp::LeaveIfOutOfSight() {
    if (!SectorManager::Instance().IsInActiveSector(Object().Position())) PoolManager::Instance().ReturnToPool(this);
}

void MoneyPickup::TakePickUp() {
    // The upper end is exclusive, hence the 1 added: amounts run from 80 to 120.
    const int amount = Random().Range(PickUpManager::MinMoney, PickUpManager::MaxMoney + 1);
    PlayerInfoManager::Instance->ChangeInfoValue(PlayerInfoType::Money, amount, true);
    Announce(MessageType::Money, std::to_string(amount));
    PickUp::TakePickUp();
}

void BulletsPickup::TakePickUp() {
    AmmoManager::Instance()->AddAmmo(BulletType);
    Announce(MessageType::Bullets, EnumName(BulletType));
    PickUp::TakePickUp();
}

void HealthPickup::TakePickUp() {
    static constexpr std::array Shares{0.2f, 0.4f, 0.8f};  // by size
    Player& hero = Hero();
    // Leaving before the base call keeps `wasTaken` false, so a later touch can still take it.
    if (hero.Health.Current >= hero.Health.Max) return;
    // The enum value is the index: Medium is 1 and gives 0.4. `Random` is -1, for which `at`
    // throws.
    const float share = Shares.at(static_cast<int>(HealthPackType));
    Announce(MessageType::HealthPack, std::to_string(RoundToInt(share * 100)));
    // Fractions are dropped: a small pack at a maximum of 99 adds 19, while the message says 20,
    // the percentage.
    hero.AddHealth(std::trunc(share * hero.Health.Max));
    PickUp::TakePickUp();
}

void EnergyPickup::TakePickUp() {
    Announce(MessageType::Enegry, std::to_string(enegryCountInPickUp));
    Hero().stats.stamina.SetAmount(static_cast<float>(enegryCountInPickUp));
    PickUp::TakePickUp();
}

}  // namespace game
