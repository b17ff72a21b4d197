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

/// Lists the achievements while it shows.
class AchievmentPanel : public Component {
public:
    TemplateOf<AchievementPanelItem> RowPrefab;
    Ref<SceneObject> Rows;
    /// For the menu, which has no quest engine: the template that carries the achievements.
    Template StoredAchievements;

private:
    void OnSwitchedOn() override;
    void OnSwitchedOff() override;
    AchievementPanelItem& AddRow();
};

}  // namespace game
