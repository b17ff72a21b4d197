/*
 * Checks quest and level data on its way between the editor's nodes, the stored text, the profile
 * and the screens. The first tests build their few objects by hand; the QuestScene ones run a
 * whole game scene through the driver, as a player would see it. Records, unlocked levels and time
 * scale outlive a single panel or scene, so the tests look at them after the screen has done its
 * part.
 */
#include "content/scenes/GameScenes.h"
#include "core/session/GameManager.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Prefs.h"
#include "quests/QwestList.h"
#include "quests/UniversalReward.h"
#include "quests/authoring/QwestMaker.h"
#include "quests/authoring/TaskNodes.h"
#include "quests/levels/LevelItems.h"
#include "quests/levels/LevelSelection.h"
#include "quests/panels/QwestCompletePanel.h"
#include "services/ScriptedOutside.h"
#include "support/QuestTest.h"
#include "ui/hud/UIGame.h"
#include "ui/panels/MenuPanelManager.h"

namespace game {
namespace {

using testing::HasSubstr;

using QuestData = testing::EngineTest;

TEST_F(QuestData, NodesBecomeATextThatKeepsEveryLink) {
    // The nodes are data for the maker, so nothing here is meant to start running.
    const BuildScope asleep;
    SceneObject& top = SceneObject::Create("Quests");
    top.SetOn(false);
    GameEventManager& manager = top.Add<GameEventManager>();
    // The root's offset matters: the drive node is at 10, 0, 0 below it, and the text must carry
    // the world position 11, 2, 3.
    SceneObject& root = top.AddChild("Container").AddChild("Root", {1, 2, 3}).Add<QwestNode>().Object();
    auto& drive = root.AddChild("Drive", {10, 0, 0}).Add<DriveToPointTaskNode>();
    auto& counter = root.AddChild("Counter").Add<CounterTaskNode>();
    drive.NextTask = counter;
    counter.ReturnTask = drive;
    // A task of the nested quest, used further down as a link that crosses from one quest to
    // another.
    TaskNode& foreign = root.AddChild("Child").Add<QwestNode>().Object().AddChild("Task").Add<TaskNode>();
    // A node that is switched off is a draft and is left out; one that is on but has no tasks is
    // left out with a message. Two quests remain.
    root.AddChild("Draft").Add<QwestNode>().Object().SetOn(false);
    root.AddChild("Empty").Add<QwestNode>();
    QwestMaker& maker = top.Add<QwestMaker>();
    maker.Rebuild();
    EXPECT_THAT(manager.QwestData, HasSubstr(R"("$type":"Game.GlobalComponent.Qwest.DriveToPointTask")"));

    // The arena is declared before the quests are read because the raw pointers returned are used
    // until the end of the test.
    ObjectArena arena;
    const std::vector<Qwest*> read = QwestList::Read(manager.QwestData, arena);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(Logged("\"Empty\" is left out"), 1);
    EXPECT_EQ(read[0]->QwestTree, std::vector{read[1]});
    EXPECT_EQ(read[1]->ParentQwest, read[0]);
    // The cast to a reference throws if the type was lost on the way through the text, so a wrong
    // class fails the test here.
    auto& task = dynamic_cast<DriveToPointTask&>(*read[0]->TasksList.at(0));
    EXPECT_EQ(task.PointPosition, Vec3(11, 2, 3));
    EXPECT_EQ(dynamic_cast<CounterTask&>(*task.NextTask).ReturnTask, &task);

    // Root's counter now points into Child's tasks. A link out of its own quest cannot be kept,
    // and the rebuild must refuse it by name instead of dropping it.
    counter.NextTask = foreign;
    EXPECT_THAT([&] { maker.Rebuild(); }, testing::ThrowsMessage<std::exception>(HasSubstr("failed Child->Task(")));
}

TEST_F(QuestData, TheListWithStarsShowsTheRecordsAndLoadsTheLevel) {
    LevelsProfile::RecordWin(1, 3);
    // A worse result must not lower the record of 3. The win also opens level 2, which has no
    // stars yet, while level 3 stays closed.
    LevelsProfile::RecordWin(1, 2);
    Scenes::Register("Game", [] {});
    Ref<LevelSelectManager> list;
    {
        const BuildScope scope;
        list = SceneObject::Create("List").Add<LevelSelectManager>();
        list->MenuPanelManager = list->Object().Add<MenuPanelManager>();
        list->LoadingPanel = SceneObject::Create("Loading").Add<PanelAnimator>();
        list->LevelsCount = 3;
        list->LevelButtonPrefab = Template("LevelButton", [](SceneObject& object) {
            LevelButtonController& button = object.Add<LevelButtonController>();
            button.Button = object.Add<Button>();
            button.LevelText = object.Add<Text>();
            // One star object more than a level can earn here, so three of the four are on.
            for (int i = 0; i < 4; ++i) button.Stars.push_back(object.AddChild("Star"));
        });
    }
    std::vector<std::pair<bool, int>> shown;
    const auto buttons = list->Object().FindAllBelow<LevelButtonController>();
    for (const auto& button : buttons) {
        shown.emplace_back(button->Button->Interactable, std::ranges::count_if(button->Stars, &SceneObject::IsOn));
    }
    EXPECT_EQ(shown, (decltype(shown){{true, 3}, {true, 0}, {false, 0}}));

    // The list counts buttons from 0 and levels from 1, so the second button picks level 2. The
    // wait gives the loading panel its time before the scene changes.
    buttons[1]->SelectLevel();
    Wait(0.6f);
    EXPECT_EQ(*MApplication::CurrentLevel, 2);
    EXPECT_EQ(Scenes::ActiveName(), "Game");
}

TEST_F(QuestData, ALoadingScreenLetsItsSceneInOnceItIsReady) {
    Scenes::Register("Level", [] {});
    {
        const BuildScope scope;
        LoadingGamePlay& screen = SceneObject::Create("Loading").Add<LoadingGamePlay>();
        screen.scene = "Level";
        screen.ProgressBar = screen.Object().Add<Slider>();
    }
    // No call starts the load: the screen does that by itself and has to activate the scene when
    // it is ready.
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Level");
}

using QuestScene = QuestTest;

TEST_F(QuestScene, AListThatDoesNotParseIsReportedAndTheCityStillRuns) {
    Scenes::Register("Damaged", [] {
        content::BuildGameScene();
        // The text is replaced while the scene is being built, before the manager reads it. It
        // breaks off in the middle of a value, and the search includes objects that are off.
        SceneObject::FindInScene<GameEventManager>(Search::IncludeOff)->QwestData = R"({"$content": [{"Name": )";
    });
    Scenes::Load("Damaged");
    driver->Wait(1);
    EXPECT_EQ(Logged("The quest list cannot be read"), 1);
    EXPECT_TRUE(Quests().AvailableQwests().empty());
    EXPECT_TRUE(driver->CanClick("Missions"));
}

TEST_F(QuestScene, AWinShowsAndStoresItsStars) {
    // The win must be written under the current level, 1, and open the next one as well as light
    // the stars.
    UIGame::Instance->Win();
    driver->Frames(2);
    const auto& stars = SceneObject::FindInScene<WinnerStarsController>()->Stars;
    EXPECT_EQ(std::ranges::count_if(stars, &SceneObject::IsOn), 2);
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount, 2);
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(2).IsAvailable);
}

TEST_F(QuestScene, TryAgainAfterALossStartsTheSceneAfresh) {
    const Ref<UIGame> lost = UIGame::Instance;
    lost->Loose();
    driver->Wait(0.5f);
    driver->Click("Try again");
    // The reference turns empty when the old scene is destroyed, so this waits for a new scene and
    // not just for the button to be clickable in the old one.
    ASSERT_TRUE(driver->WaitUntil([&] { return !lost && driver->CanClick("Missions"); }, 5));
    // Completion and time scale are static and would carry the loss into the new scene if they
    // were not reset.
    EXPECT_FALSE(UIGame::IsCompleted());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(QuestScene, CollectingARewardIsTheBreakForTheGameplayInterstitial) {
    const auto ads = std::make_shared<ScriptedAds>();
    Outside::Get().Ads = ads;
    driver->Wait(13);  // till the placements have loaded
    QwestCompletePanel& panel = *SceneObject::FindInScene<QwestCompletePanel>();
    panel.ShowCompletedQwestInfo("Mission complete", {.MoneyReward = 100}, false);
    driver->Wait(0.5f);
    driver->Click("Collect");
    // Exactly one advertisement is expected, from the gameplay placement.
    EXPECT_THAT(ads->Shown, testing::ElementsAre("interstitial-game"));
}

}  // namespace
}  // namespace game
