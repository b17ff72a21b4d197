#pragma once

#include "engine/gui/Widgets.h"
#include "shop/achievements/Achievement.h"

namespace game {

/// One row of a list of achievements.
class AchievementPanelItem : public Component {
public:
    Ref<Text> NameText, DescriptionText, ProgressText;
    Ref<Image> Icon;
    Ref<Slider> ProgressBar;
    Ref<SceneObject> DoneMarker, NotDoneMarker;

    /// With its present progress.
    void Init(const Achievement& achievement) { Show(achievement, achievement.achiveParams); }
    /// With the stored progress; if there is none, only what it is.
    void InitInfo(const Achievement& achievement) { Show(achievement, achievement.StoredRecord()); }

private:
    void Show(const Achievement& achievement, std::optional<Achievement::SaveLoadAchievmentStruct> progress);
};

/// Lists the quest engine's achievements while it shows.
class AchievmentPanel : public Component {
public:
    TemplateOf<AchievementPanelItem> RowPrefab;
    Ref<SceneObject> Rows;
    /// Lists `MenuAchievements` instead, with what the profile holds of each, and every progress bar shown.
    bool isMainMenu = false;
    std::vector<Ref<Achievement>> MenuAchievements;

protected:
    AchievementPanelItem& AddRow();

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
};

/// The menu's list. There is no quest engine there, so it shows what the profile holds.
class AchievmentsViewController : public AchievmentPanel {
public:
    explicit AchievmentsViewController(Template achievementSet) : achievements(std::move(achievementSet)) {}

private:
    void OnSwitchedOn() override;

    Template achievements;
};

}  // namespace game
