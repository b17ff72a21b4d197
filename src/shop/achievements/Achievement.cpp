/*
 * Loads, saves and completes a single achievement. Its progress lives in one record in the
 * profile, and a missing or unreadable record is replaced by a fresh one. Subclasses report
 * progress through Reach or call AchievComplite directly, which ends the event feed, saves, shows
 * the notice and pays.
 */
#include "shop/achievements/Achievement.h"

#include "core/profile/BaseProfile.h"
#include "core/sound/PointSoundManager.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "quests/panels/QwestCompletePanel.h"
#include "ui/hud/UIGame.h"

namespace game {

void Achievement::SaveAchiev() {
    BaseProfile::StoreValue(achiveParams, achievementName);
}

void Achievement::LoadAchiev() {
    if (const auto record = StoredRecord()) {
        achiveParams = *record;
        // A goal spoiled past what the record can hold reads as none: a kind with a goal of its own keeps it, or the
        // next event would finish and pay what was never earned.
        if (Target() > 0 && achiveParams.achiveTarget <= 0) achiveParams.achiveTarget = Target();
    } else {
        Init();
        // This call is virtual, so a checklist also stores its list here, before its own loading
        // reads it back.
        SaveAchiev();
    }
}

std::optional<Achievement::SaveLoadAchievmentStruct> Achievement::StoredRecord() const {
    try {
        if (BaseProfile::HasKey(achievementName))
            return BaseProfile::GetValue<SaveLoadAchievmentStruct>(achievementName);
    } catch (const std::exception& error) {
        Log::Warning("the record of \"{}\" cannot be read: {}", achievementName, error.what());
    }
    return std::nullopt;
}

void Achievement::Reach(int counter) {
    achiveParams.achiveCounter = counter;
    // Short of the target, the new counter stays in memory until the next SaveAchiev.
    if (counter >= achiveParams.achiveTarget) AchievComplite();
}

void Achievement::AchievComplite() {
    // Later calls stop here, so the reward is paid once.
    if (std::exchange(achiveParams.isDone, true)) return;
    std::erase(GameEventManager::Instance()->activeAchievements, Ref<IAchievement>(this));
    // Saved as done before paying, so that a later load does not bring it back unfinished.
    SaveAchiev();
    ShowNotice();
    PointSoundManager::Instance()->PlaySoundAtPoint(PlayerInteractionsManager::Instance()->GetPlayerPosition(),
                                                    TypeOfSound::GetAchievment);
    Rewards.GiveReward();
    QwestCompletePanel::Instance().ShowCompletedQwestInfo("Achievment unlocked", Rewards, true);
}

void Achievement::ShowNotice() const {
    SceneObject& notice = *UIGame::Instance->achievmentUI;
    // The children are found by name, so the notice must keep these exact names.
    SceneObject& picture = *notice.FindChild("Picture");
    picture.SetOn(achievementPicture != nullptr);
    picture.Find<Image>()->Sprite = achievementPicture;
    notice.FindChild("AchevmentNameText")->Find<Text>()->SetText(achievementName);
    notice.SetOn(true);
}

}  // namespace game
