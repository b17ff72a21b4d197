#pragma once

#include <string>
#include <vector>

#include "core/stored/StoredFields.h"
#include "engine/base/Ref.h"
#include "npc/factions/Faction.h"

namespace game {

class GameItem;

struct FactionRelationReward {
    game::Faction Faction = Faction::NoneFaction;
    float ChangeRelationValue = 0;

    STORED_FIELDS("Game.GlobalComponent.Qwest.FactionRelationReward", Faction, ChangeRelationValue)
};

/// What a quest or an achievement pays.
struct UniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;  ///< gems, with `RewardInGems`
    bool RewardInGems = false;
    int ItemRewardID = 0;  ///< an id that the catalogue lacks means no item
    std::vector<FactionRelationReward> RelationRewards = {};

    STORED_FIELDS("Game.GlobalComponent.Qwest.UniversalReward", ExperienceReward, MoneyReward, RewardInGems,
                  ItemRewardID, RelationRewards)

    /// Empty if there is none.
    engine::Ref<GameItem> Item() const;
    bool IsHaveReward() const;
    /// Every call pays again.
    void GiveReward() const;

    // The amount, and for a VIP " + " and the bonus.
    std::string MoneyText() const;
    std::string ExperienceText() const;
};

}  // namespace game
