#pragma once

#include "content/figures/Look.h"
#include "core/Game.h"

namespace game {
struct UpgradeList;
}

namespace game::content {

/// How far his sensor reaches round a point 1 m above his feet: what it meets he may greet, enter or step into.
inline constexpr float SensorReach = 3;
/// How far his body reaches out from the line through his feet: where he stands on a line drawn on the ground, his
/// middle is this far past it.
inline constexpr float BodyRadius = 0.35f;

/// The default hero.
Template HeroTemplate();
/// Makes `hero` a playable character with that look. For other characters, call it and then change what differs.
void BuildHeroBody(SceneObject& hero, const Look& look, const Template& ragdoll);
/// The jointed figure that stands in for a fallen hero of that look.
Template HeroRagdoll(std::string name, const Look& look);

/// The stat table that all heroes, and the item catalogue, share.
std::shared_ptr<UpgradeList> PlayerUpgrades();

}  // namespace game::content
