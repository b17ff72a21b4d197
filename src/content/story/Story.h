#pragma once

#include "content/city/plan/CityPlan.h"
#include "core/Game.h"

namespace game {
class GameEventManager;
class QuestPickUp;
class QwestPoint;
class QwestStart;
class QwestVehiclePoint;
enum class QwestPickupType;
}  // namespace game

namespace game::content {

class Script;

/// The quest engine, on the object "Quests", with the story, the levels and their screens. Needs the game's screens.
/// Adds to `parkedVehicles` where the vehicles that its jobs and levels begin by taking wait, and to `offeredVehicles`
/// those of them that this game can offer.
GameEventManager& BuildStory(std::vector<Spot>& parkedVehicles, std::vector<Spot>& offeredVehicles);
/// Where jobs are fought in a gang's own yard, with the people that they bring: no corner stands there.
std::vector<Vec3> StoryYards();
/// The menu's list of levels, and the button that leads to it.
void BuildLevelList();

// Its pieces

void WriteStory(Script& script);
/// They follow `parent`, which must be repeatable: it never counts as completed, so the open world never offers them.
void WriteLevels(Script& script, std::string_view parent);
/// By level index.
std::vector<std::string> LevelTitles();

void BuildQuestScreens(GameEventManager& quests);

TemplateOf<QwestStart> StartMarkerTemplate();
TemplateOf<QwestPoint> PointMarkerTemplate();
/// The scale of a walk-in marker whose ring has that radius, in metres: he walks in as he steps onto the ring.
float WalkInScale(float ringRadius);
TemplateOf<QwestVehiclePoint> VehicleMarkerTemplate();
std::vector<TemplateOf<QuestPickUp>> QuestItemTemplates();
/// The arrow that floats by the hero.
void AddDirectionArrow(SceneObject& parent);

}  // namespace game::content
