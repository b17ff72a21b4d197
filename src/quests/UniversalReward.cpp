/*
 * Pays out a reward and words it for the feed. `GiveReward` goes through money, experience, item
 * and faction relations in that order and hands each part to the manager that keeps it, with a
 * feed message for all but the relations. `WithVipBonus` only makes text: the managers are passed
 * the plain amount. `IsHaveReward` tests for the same parts without paying them.
 */
#include "quests/UniversalReward.h"

#include "npc/factions/FactionsManager.h"
#include "player/body/Player.h"
#include "player/progress/LevelManager.h"
#include "player/progress/PlayerInfoManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "shop/ShopManager.h"
#include "shop/items/GameItems.h"
#include "shop/items/ItemsManager.h"
#include "ui/feed/InGameLogManager.h"
#include "weapons/Weapon.h"
#include "weapons/ammo/AmmoManager.h"

namespace game {
namespace {

// The multiplier is a percentage of `amount`: at 20, an amount of 150 gives 20 * 150 / 100 = 30
// and the text "150 + 30". Below VIP level 1 the number stands alone.
std::string WithVipBonus(int amount, PlayerInfoType type) {
    if (PlayerInfoManager::VipLevel() < 1) return std::to_string(amount);
    return fmt::format("{} + {}", amount, PlayerInfoManager::Instance->GetVipMult(type) * amount / 100);
}

void Announce(MessageType type, std::string_view text) {
    InGameLogManager::Instance().RegisterNewMessage(type, text);
}

/// A robot has no use for cash, so the feed calls its money experience.
bool IsPaidAsRobot(const UniversalReward& reward) {
    return !reward.RewardInGems && PlayerInteractionsManager::Instance()->Player()->IsTransformer;
}

// For a robot only the label differs: the feed says experience, but the amount still goes to
// `PlayerInfoType::Money`.
void GiveMoney(const UniversalReward& reward) {
    const MessageType type = reward.RewardInGems     ? MessageType::Gems
                             : IsPaidAsRobot(reward) ? MessageType::Experience
                                                     : MessageType::Money;
    Announce(type, reward.MoneyText());  // it names the VIP bonus for gems too, though gems get none
    PlayerInfoManager::Instance->ChangeInfoValue(reward.RewardInGems ? PlayerInfoType::Gems : PlayerInfoType::Money,
                                                 reward.MoneyReward, !reward.RewardInGems);
}

void GiveExperience(const UniversalReward& reward) {
    const std::string text = reward.ExperienceText();
    if (IsPaidAsRobot(reward)) Announce(MessageType::Experience, text);
    LevelManager::Instance->AddExperience(reward.ExperienceReward, true);
    Announce(MessageType::Experience, text);
}

void GiveItem(Ref<GameItem> item) {
    Announce(MessageType::Item, item->ShopVariables.Name);
    const Ref<GameItemWeapon> weapon = item.As<GameItemWeapon>();
    // A weapon that the player already owns pays ammunition of its type instead. Other items leave
    // `weapon` empty and are given whether owned or not.
    if (weapon && ShopManager::Instance()->BoughtAlredy(item)) {
        AmmoManager::Instance()->AddAmmo(weapon->Weapon->AmmoType);
    } else {
        ShopManager::Instance()->Give(item, false);
    }
}

}  // namespace

Ref<GameItem> UniversalReward::Item() const {
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    return catalogue ? catalogue->GetItem(ItemRewardID) : nullptr;
}

std::string UniversalReward::MoneyText() const {
    return WithVipBonus(MoneyReward, PlayerInfoType::Money);
}

std::string UniversalReward::ExperienceText() const {
    return WithVipBonus(ExperienceReward, PlayerInfoType::Experience);
}

bool UniversalReward::IsHaveReward() const {
    return MoneyReward > 0 || ExperienceReward > 0 || Item() || !RelationRewards.empty();
}

void UniversalReward::GiveReward() const {
    // Zero and negative amounts are skipped, so a reward cannot be used to take money or
    // experience away.
    if (MoneyReward > 0) GiveMoney(*this);
    if (ExperienceReward > 0) GiveExperience(*this);
    if (const Ref<GameItem> item = Item()) GiveItem(item);
    for (const FactionRelationReward& relation : RelationRewards) {
        FactionsManager::Instance().ChangePlayerRelations(relation.Faction, relation.ChangeRelationValue);
        FactionsManager::Instance().SavePlayerRelations();
    }
}

}  // namespace game
