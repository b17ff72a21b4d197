/*
 * Lists the achievements of the game with their texts, icons and rewards, and wraps the list in a
 * template. `Add` puts each achievement on a child object of the set, constructs the class that
 * tracks it and fills in the fields they share from an `Entry`. What a class needs beyond that,
 * such as a list of vehicles, goes to its constructor.
 */
#include "content/rewards/Rewards.h"

#include "content/screens/Icons.h"
#include "player/services/PlayerDieManager.h"
#include "shop/achievements/AchievementKinds.h"
#include "vehicles/DrivableVehicle.h"

namespace game::content {
namespace {

struct Entry {
    const char* Name;
    const char* Description;
    const char* Icon;
    UniversalReward Reward;
};

// Callers give money first, but the initializer names experience first, because designated fields
// must follow the order of their declaration.
UniversalReward Cash(int money, int experience) {
    return {.ExperienceReward = experience, .MoneyReward = money};
}

/// No experience: the level achievement is paid inside the level-up.
UniversalReward Gems(int gems) {
    // The number of gems travels in `MoneyReward`; the flag alone tells it from money.
    return {.MoneyReward = gems, .RewardInGems = true};
}

template <class Kind, class... Args>
void Add(SceneObject& set, const Entry& entry, Args&&... args) {
    // Held by the base class, since only common fields are set below. Anything special to `Kind`
    // has to come in through `args`.
    Achievement& achievement = set.AddChild("Achievement").Add<Kind>(std::forward<Args>(args)...);
    achievement.achievementName = entry.Name;
    achievement.achievementDiscription = entry.Description;
    achievement.achievementPicture = Icon(entry.Icon);
    achievement.Rewards = entry.Reward;
}

void AddAchievements(SceneObject& set) {
    using enum DethType;
    using Model = VehicleList;
    // The figures in the descriptions are only text: no 100 is passed on here. When a goal changes
    // in its class, the sentence has to be changed by hand.
    Add<KillAchievement>(set, {"Street Sweeper", "Defeat 100 opponents.", "fist", Cash(5000, 1000)});
    Add<GetLevellAchievement>(set, {"Rising Air", "Reach level 20.", "upgrade", Gems(100)});
    Add<GetStoreAchievement>(set, {"Regular Customer", "Make 10 purchases while out in the city.", "cart", Gems(25)});
    Add<CarThiefAchievement>(
        set, {"Civic Duty", "Take the wheel of a taxi, a van, an ambulance and a police car.", "car", Cash(4000, 600)},
        std::vector{Model::Taxi, Model::Van, Model::Ambulance, Model::Police});
    Add<TaxiDriverAchievement>(set,
                               {"Meter's Running", "Drive a taxi for ten minutes in all.", "clock", Cash(6000, 600)});
    Add<DrownTankAchievement>(set, {"Not a Submarine", "Drive a tank into the sea.", "tank", Gems(30)});
    Add<DieAchievment>(set, {"Frequent Patient", "Go down 10 times.", "heart", Cash(3000, 0)});
    Add<SuicideAchievment>(
        set, {"Learning the Hard Way", "Meet your end by drowning, falling, explosion and gunfire.", "skull", Gems(40)},
        std::vector{Drowing, Falling, Explosion, Shooting});
    Add<GetQuendralCollectionAchievement>(
        set, {"Quendral Stones", "Find every Quendral stone in the yards and on the quays.", "gem", Gems(50)});
    Add<GetSkyvaultCollectionAchievement>(
        set, {"Skyvault Rings", "Find every Skyvault ring on the roofs.", "fly", Gems(75)});
    Add<GetOvellinCollectionAchievement>(
        set, {"Ovellin Eggs", "Find every Ovellin egg at the island's sights.", "star", Gems(50)});
}

}  // namespace

Template AchievementSet() {
    return {"Achievements", AddAchievements};
}

}  // namespace game::content
