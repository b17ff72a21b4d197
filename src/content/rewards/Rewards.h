#pragma once

#include "core/Game.h"

namespace game::content {

/// Every achievement, each on a child. A copy goes below the quest engine's object.
Template AchievementSet();

/// In the game: the notice, and the list behind the pause panel.
void AddAchievementScreens();
/// In the menu: the list of achievements and the daily calendar, with their buttons.
void AddMenuRewardScreens();

}  // namespace game::content
