#pragma once

#include "core/Game.h"

namespace game {
class UIMenu;
}

namespace game::content {

/// Advertisements, analytics, consent and the bridges: built by the first scene that asks, and kept for the run.
void BuildLastingServices();
/// Those, and what the menu and the game each need afresh: offers of help, the ping check, the time in game.
void BuildSceneServices();

/// The first launch's only panel; accepting it leads to the menu.
void BuildPrivacyScene();

/// Adds to a row of the menu the two rewarded advertisements and "Bonuses": free money and gems, the social bonus, the
/// review prompt, and whatever promotions have a link.
void AddMenuRewards(SceneObject& row, SceneObject& canvas, UIMenu& menu);

/// The developer's scenes "AdsTest" and "GamePlay".
void BuildAdsTestScene();
void BuildGamePlayTestScene();

}  // namespace game::content
