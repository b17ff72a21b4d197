/*
 * Builds the rows of an achievement list when a panel is switched on and destroys them when it is
 * switched off. Each row is a copy of RowPrefab, filled through Show from either the present
 * progress or the stored record.
 */
#include "shop/achievements/AchievmentPanel.h"

#include "quests/GameEventManager.h"

namespace game {

void AchievementPanelItem::Show(const Achievement& achievement,
                                std::optional<Achievement::SaveLoadAchievmentStruct> progress) {
    NameText->SetText(achievement.achievementName);
    DescriptionText->SetText(achievement.achievementDiscription);
    Icon->Sprite = achievement.achievementPicture;
    // Without a record both markers stay off, so the row claims neither state.
    DoneMarker->SetOn(progress && progress->isDone);
    NotDoneMarker->SetOn(progress && !progress->isDone);

    const bool hasBar = progress && progress->achiveTarget != 0;
    ProgressBar->Object().SetOn(hasBar);
    if (!hasBar) return;
    ProgressBar->SetMax(static_cast<float>(progress->achiveTarget));
    ProgressBar->SetValue(static_cast<float>(progress->achiveCounter));
    ProgressText->SetText(fmt::format("{} / {}", progress->achiveCounter, progress->achiveTarget));
}

void AchievmentPanel::OnSwitchedOn() {
    if (isMainMenu) {
        for (const Ref<Achievement>& achievement : MenuAchievements) {
            AchievementPanelItem& row = AddRow();
            row.Init(*achievement);
            // The order matters: if nothing is stored, this call returns before touching the bar's
            // values, and those that Init wrote from a nonzero target remain for the bar switched
            // on below.
            row.InitInfo(*achievement);
            row.ProgressBar->Object().SetOn(true);
        }
        return;
    }
    for (const auto& achievement : GameEventManager::Instance()->allAchievements)
        AddRow().Init(*achievement.As<Achievement>());
}

void AchievmentPanel::OnSwitchedOff() {
    for (SceneObject* row : Rows->Children()) {
        row->SetOn(false);
        row->Destroy();
    }
}

AchievementPanelItem& AchievmentPanel::AddRow() {
    return *RowPrefab.Copy(Rows).Find<AchievementPanelItem>();
}

void AchievmentsViewController::OnSwitchedOn() {
    for (const auto& achievement : achievements.Object().FindAllBelow<Achievement>()) AddRow().InitInfo(*achievement);
}

}  // namespace game
