#pragma once

#include <limits>

#include "engine/gui/Graphic.h"
#include "quests/IEvent.h"
#include "quests/UniversalReward.h"

namespace game {

/// A long-running goal below the quest engine's object, which feeds it the game's events until it is done.
class Achievement : public Component, public IAchievement {
public:
    struct SaveLoadAchievmentStruct {
        bool isDone = false;
        int achiveCounter = 0;
        int achiveTarget = 0;  ///< 0: no progress bar

        STORED_FIELDS("Game.GlobalComponent.Qwest.Achievement+SaveLoadAchievmentStruct", isDone, achiveCounter,
                      achiveTarget)
    };

    std::string achievementName = "NoNameAchievment";  ///< also the key of its record
    std::string achievementDiscription = "NoNameAchievment";
    TexturePtr achievementPicture;
    SaveLoadAchievmentStruct achiveParams;
    UniversalReward Rewards;

    void Init() override { achiveParams = {.achiveTarget = Target()}; }
    void SaveAchiev() override;
    void LoadAchiev() override;
    bool IsDone() const override { return achiveParams.isDone; }
    /// Announces it and pays.
    void AchievComplite();

    /// What the profile holds of it, if that can be read.
    std::optional<SaveLoadAchievmentStruct> StoredRecord() const;

protected:
    virtual int Target() const { return 0; }
    /// Sets the counter, and completes the achievement at its target.
    void Reach(int counter);
    /// A damaged record may hold the most there can be, which stays.
    void CountOne() {
        Reach(achiveParams.achiveCounter + (achiveParams.achiveCounter < std::numeric_limits<int>::max()));
    }

private:
    void ShowNotice() const;
};

}  // namespace game
