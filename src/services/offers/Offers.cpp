/*
 * Carries out the help once the offers manager reports a finished advertisement. Health, stamina,
 * vehicle repair and quest time are given as a share of the maximum, money and gems as a fixed
 * sum, and ammunition for the current weapon.
 */
#include "services/offers/Offers.h"

#include "player/body/Player.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/guidance/QwestTimerManager.h"
#include "ui/feed/InGameLogManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/damage/VehicleStatus.h"

namespace game {
namespace {

Player& Hero() {
    return *PlayerInteractionsManager::Instance()->Player();
}

}  // namespace

void HealingAds::HelpAccepted() {
    Player& hero = Hero();
    // Healing starts from 1 rather than from a negative value: with a Max of 100 and health at
    // -20, the 25 points are added to 1.
    if (hero.Health.Current < 0) hero.Health.Current = 1;
    hero.AddHealth(HealProcent * hero.Health.Max);
    InGameLogManager::Instance().RegisterNewMessage(MessageType::HealthPack,
                                                    fmt::format("{}% ", TruncateToInt(HealProcent * 100)));
}

void TimeAds::HelpAccepted() {
    QwestTimerManager::Instance().AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

void SecondBreathAds::HelpAccepted() {
    CharacterStat& stamina = Hero().stats.stamina;
    stamina.Change(RecoveryProcent * stamina.Max);
}

void RepairAds::HelpAccepted() {
    // The player may have no last vehicle; the help then does nothing.
    const Ref<DrivableVehicle> vehicle = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    if (!vehicle) return;
    VehicleStatus& status = *vehicle->GetVehicleStatus();
    status.Repair(RepairProcent * status.Health.Max);
}

void MoneyAds::HelpAccepted() {
    PlayerInfoManager::Instance->ChangeInfoValue(ByGems ? PlayerInfoType::Gems : PlayerInfoType::Money, AddedMoney);
    const auto feed = SceneObject::FindInScene<InGameLogManager>(Search::IncludeOff);  // the menu has none
    // Gems are added without a message in the feed.
    if (feed && !ByGems) feed->RegisterNewMessage(MessageType::Money, std::to_string(AddedMoney));
}

void AmmoAds::HelpAccepted() {
    Hero().AddAmmoForCurrentWeapon();
}

}  // namespace game
