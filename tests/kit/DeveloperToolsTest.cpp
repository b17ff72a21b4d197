/*
 * Checks the developer's cheat buttons against the state they change, and the diagnostics for
 * drawing and timing. The cheat tests restart with the developer option, start the game and open a
 * panel by key before clicking, since without the option the buttons are not there. They then
 * compare money, health, quests, items and the log with values read beforehand. The diagnostics
 * tests need only the engine and count in frames.
 */
#include "core/developer/Diagnostics.h"
#include "core/session/GameManager.h"
#include "engine/storage/Prefs.h"
#include "player/progress/PlayerInfoManager.h"
#include "quests/GameEventManager.h"
#include "quests/Qwest.h"
#include "shop/items/ItemsManager.h"
#include "support/HeroTest.h"
#include "ui/map/MiniMap.h"

namespace game {
namespace {

using Cheats = testing::HeroTest;
using Diagnostics = testing::EngineTest;

TEST_F(Cheats, NothingShowsWithoutTheOption) {
    driver->TapKey(Key::F1);
    EXPECT_FALSE(driver->CanClick("Add money"));
    Restart();
    driver->ToMenu();
    EXPECT_FALSE(driver->CanClick("Camera kit"));
}

TEST_F(Cheats, ButtonsDoWhatTheySay) {
    EngineOptions options = DefaultOptions();
    options.Developer = true;
    Restart(options);
    driver->Start();
    GameEventManager& quests = *GameEventManager::Instance();
    // With no achievement active, none can complete during the clicks below and upset the exact
    // sums of money and gems.
    quests.activeAchievements.clear();
    driver->TapKey(Key::F1);
    driver->Frames(2);

    ASSERT_EQ(quests.MarkedQwest, nullptr);
    // Clicked twice with no quest marked: the first click must stay silent, and only the one made
    // while log lines are shown may add the message.
    driver->Click("Complete task");
    EXPECT_EQ(Logged("no marked qwest"), 0);
    driver->Click("Show debug log lines");
    driver->Click("Complete task");
    EXPECT_EQ(Logged("no marked qwest"), 1);
    driver->Click("Hide debug log lines");
    EXPECT_FALSE(*GameManager::ShowDebugs);

    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    // Drained first, so that the reset has something to restore.
    Hero().stats.stamina.Set(1);
    for (const char* button : {"Complete task", "Add money", "Get weapon", "Add gems", "Add health", "Reset stamina"}) {
        driver->Click(button);
    }
    EXPECT_EQ(PlayerInfoManager::Money(), money + 2000000);
    EXPECT_EQ(Prefs::GetInt("Money"), money + 2000000);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 10000);
    EXPECT_EQ(Hero().Health.Max, 1000000);
    EXPECT_EQ(Hero().stats.stamina.Current, Hero().stats.stamina.Max);
    driver->Click("Damage");
    // The blow takes 100 from the 1000000 that "Add health" gave; the tolerance of 2 leaves room
    // for a slight change since.
    EXPECT_NEAR(Hero().Health.Current, 999900, 2);

    const Vec3 port = At(content::Landmark::Port).Position;
    SceneObject& mark = *MiniMap::Instance()->UserMark;
    mark.SetPosition(WithY(port, mark.Position().y));
    driver->Click("Teleport to waypoint");
    driver->Wait(1);
    EXPECT_TRUE(testing::Near(Position(), port, 1));

    quests.StartQwest(*quests.AvailableQwests().front());
    const Qwest& quest = *quests.MarkedQwest;
    // Read before the click, which moves the quest on to this task.
    const BaseTask* next = quest.GetCurrentTask()->NextTask;
    driver->Click("Complete task");
    EXPECT_EQ(quest.GetCurrentTask(), next);

    driver->Click("Add experience");
    EXPECT_GT(PlayerInfoManager::Level(), 20);
}

TEST_F(Cheats, TheCatalogueCanBeListedAndEmptied) {
    EngineOptions options = DefaultOptions();
    options.Developer = true;
    Restart(options);
    driver->Start();
    driver->TapKey(Key::F4);
    driver->Frames(2);
    const auto& items = ItemsManager::Instance()->Items;
    // Both names refer into the catalogue itself, so they are used before it is emptied.
    const auto& [id, item] = *items.begin();
    driver->Click("Show all items");
    EXPECT_EQ(Logged(fmt::format("name {} ID {}", item->ShopVariables.Name, id)), 1);
    driver->Click("Clear all items");
    EXPECT_TRUE(items.empty());
}

TEST_F(Diagnostics, SphereWithTheFewestFramesLeftIsReused) {
    for (int i = 0; i < 20; ++i) DebugDraw::Sphere({i, 0, 0}, 1, {}, i == 7 ? 3 : 5);
    // The twenty spheres above fill the supply, so this one must take over another. Number 7 has 3
    // frames left against 5 for the rest, so it is the one that disappears from its place.
    DebugDraw::Sphere({50, 0, 0}, 1, {}, 100);
    const auto shownAt = [](float x) {
        return SceneObject::FindWhere([x](const SceneObject& o) { return o.Name == "Sphere" && o.Position().x == x; })
            .size();
    };
    EXPECT_EQ(shownAt(7), 0u);
    EXPECT_EQ(shownAt(8), 1u);
    Frames(6);
    EXPECT_EQ(shownAt(8), 0u);
    EXPECT_EQ(shownAt(50), 1u);
}

TEST_F(Diagnostics, ProfilerReportsStoppedTime) {
    // From here time moves only with the frames: one frame of a sixtieth of a second gives 16666
    // us, and the five after Stop add nothing.
    Clock::Simulate({});
    Profiler::Start("load");
    Frames(1);
    Profiler::Stop("load");
    Frames(5);
    EXPECT_THAT(Profiler::GetResults(), testing::ElementsAre("load 16 [ms] | 16666 [us]"));
    EXPECT_ANY_THROW(Profiler::Stop("other"));
}

}  // namespace
}  // namespace game
