/*
 * Sets up the quest engine on one scene object, has the story written as nodes under a temporary
 * container, and keeps only what the maker builds from them.
 */
#include "content/story/Story.h"

#include "content/map/MapMarks.h"
#include "content/rewards/Rewards.h"
#include "content/story/Script.h"
#include "quests/GameEventManager.h"
#include "quests/levels/LevelItems.h"

namespace game::content {

GameEventManager& BuildStory(std::vector<Spot>& parkedVehicles, std::vector<Spot>& offeredVehicles) {
    SceneObject& object = SceneObject::Create("Quests");
    // Added ahead of the children below, which would otherwise take its place as the first.
    SceneObject& container = object.AddChild("QwestContainer");  // the maker reads the first child
    GameEventManager& quests = object.Add<GameEventManager>();
    quests.QwestStartPrefab = StartMarkerTemplate();
    quests.QwestPointPrefab = PointMarkerTemplate();
    quests.QwestVehiclePointPrefab = VehicleMarkerTemplate();
    quests.questPickUps = QuestItemTemplates();
    quests.LevelsData = object.AddChild("LevelItems").Add<LevelsDataHandler>();
    quests.MapMarksListTransform = object.AddChild("MapMarks");
    quests.MMMark = AddMapMark(object.AddChild("TargetMark"), MapMarks::QuestTarget);
    AddDirectionArrow(object);
    AchievementSet().Copy(object);
    BuildQuestScreens(quests);

    Script script(quests, container);
    WriteStory(script);
    // Appends, so spots already in the caller's lists stay; the script's own lists end with this
    // function.
    std::ranges::copy(script.ParkedVehicles(), std::back_inserter(parkedVehicles));
    std::ranges::copy(script.OfferedVehicles(), std::back_inserter(offeredVehicles));
    // Must come after the whole story is written and before the container with its nodes is
    // destroyed.
    object.Add<QwestMaker>().Rebuild();
    container.Destroy();  // the engine reads only the text
    return quests;
}

std::vector<Vec3> StoryYards() {
    return {ThievesYard().Position, Quay().Position};
}

}  // namespace game::content
