/*
 * Runs quests from offer to reward in the real game scene, on an empty floor away from the city's
 * own content. Tasks are made in an arena and chained by Offer, which also puts the quest's marker
 * on the map; Begin takes it and brings the hero back to the middle. From there the tests walk,
 * drive, press keys or raise game events directly, and read the result from Quests(), the wallet
 * and what the driver sees on screen. Later tests cover the lent weapon, rewards, dialogs and the
 * time scale that dialogs and panels share. Many steps need a wait, because quests react to events
 * spread over frames.
 */
#include "content/catalogue/ItemIds.h"
#include "content/vehicles/Vehicles.h"
#include "content/weapons/Weapons.h"
#include "engine/input/Devices.h"
#include "engine/scene/Scenes.h"
#include "npc/EntityManager.h"
#include "npc/factions/FactionsManager.h"
#include "quests/QwestProfile.h"
#include "quests/guidance/QwestTimerManager.h"
#include "quests/levels/LevelsProfile.h"
#include "shop/items/GameItems.h"
#include "support/QuestTest.h"
#include "ui/hud/UIGame.h"
#include "ui/map/UIMarkManager.h"
#include "weapons/ammo/AmmoManager.h"
#include "weapons/combos/ComboManager.h"
#include "weapons/holder/WeaponController.h"

namespace game {
namespace {

using testing::ElementsAre;

/// Quests of the test's own, on an empty floor.
class QuestEngine : public QuestTest {
protected:
    // VIP level 0 takes the bonus out of the rewards, so that Earned comes to exactly 100 for a
    // quest.
    QuestEngine() {
        PlayerInfoManager::SetVipLevel(0);
        GoToArena();
    }

    // The arena belongs to the fixture, so tasks and quests can point at each other with raw
    // pointers for the length of a test.
    template <class Task>
    Task* New() {
        return arena.Make<Task>();
    }

    ReachPointTask* Reach(Vec3 offset) {
        auto* task = New<ReachPointTask>();
        task->PointPosition = Arena + offset;
        return task;
    }

    /// Its tasks follow each other, and it pays 100.
    Qwest& Offer(std::string name, std::vector<BaseTask*> tasks, float seconds = 0) {
        // Starting at 1 and linking backwards handles a single task, and an empty list, without a
        // special case. The last task keeps no successor, which ends the quest.
        for (size_t i = 1; i < tasks.size(); ++i) tasks[i - 1]->NextTask = tasks[i];
        Qwest& qwest = *arena.Make<Qwest>() = Qwest(tasks);
        qwest.Name = qwest.QwestTitle = std::move(name);
        qwest.TimerValue = seconds;
        qwest.Rewards.MoneyReward = 100;
        // Each offer moves 10 further along z, so one start marker cannot be entered by way of
        // another: the third offer is at 20.
        qwest.StartPosition = Arena + Vec3(-20, 0, 10.f * offered++);
        Quests().PlaceQuestOnMap(qwest);
        return qwest;
    }

    // Taking the quest means going to its marker, so the hero is put back in the middle for the
    // offsets of the tasks to hold.
    Qwest& Begin(std::string name, std::vector<BaseTask*> tasks, float seconds = 0) {
        Qwest& qwest = Offer(std::move(name), std::move(tasks), seconds);
        Take(qwest);
        driver->Go(Arena);
        return qwest;
    }

    int Earned() const { return PlayerInfoManager::Money() - moneyAtStart; }
    // Raises the event that a kill would raise, so no victim is needed.
    static void ReportKill() { EntityManager::Instance().PlayerKillEvent(Hero()); }

    ObjectArena arena;
    int offered = 0;
    int moneyAtStart = PlayerInfoManager::Money();
};

TEST_F(QuestEngine, RunningOutOfTimeFailsTheQuestAndPutsItsMarkerBack) {
    BaseTask* second = Reach({40, 0, 0});
    // The extra time is added to what is left when the second task begins: with between 6 and 7
    // seconds on the clock, 3 more show as 00:09.
    second->AdditionalTimer = 3;
    Qwest& qwest = Begin("Hurry", {Reach({20, 0, 0}), second}, 7);
    EXPECT_TRUE(driver->Sees("00:06"));
    WalkTo(Arena + Vec3(20, 0, 0));
    EXPECT_TRUE(driver->Sees("00:09"));
    EXPECT_EQ(UIMarkManager::Instance()->TargetStaticMark(), second->Target);

    ASSERT_TRUE(driver->WaitUntil(
        [&] {
            Listen();
            return !IsActive(qwest);
        },
        12));
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Sees("'Hurry' failed!"); }, 2));
    EXPECT_FALSE(driver->Sees("00:00"));
    // A failure also has to clear the task's point from the world, along with the clock and the
    // money.
    EXPECT_TRUE(driver->Find("QwestPoint(Clone)").empty());
    EXPECT_EQ(Earned(), 0);
    // That it can be taken again proves the marker is back; it then begins at its first task, not
    // at the second where it failed.
    Take(qwest);
    EXPECT_EQ(qwest.GetCurrentTask(), qwest.TasksList[0]);
}

TEST_F(QuestEngine, ATimeQuestPutsTheOthersOnHoldWithoutSpoilingThem) {
    auto* massacre = New<MassacreTask>();
    massacre->RequiredVictimsCount = 1;
    auto* combo = New<ComboTask>();
    combo->RequiredComboCount = 2;
    Qwest& walk = Begin("Walk", {Reach({20, 0, 0})});
    Qwest& fight = Begin("Fight", {massacre});
    Qwest& streak = Begin("Streak", {combo});
    Qwest& waiting = Offer("Waiting", {Reach({60, 0, 0})});
    Qwest& timed = Begin("Timed", {Reach({40, 0, 0})}, 100);
    // Does everything that would finish the three running quests and then steps onto the start of
    // the fourth.
    const auto doTheOthers = [&] {
        WalkTo(Arena + Vec3(20, 0, 0));
        ReportKill();
        ComboManager::Instance()->WeaponComboEvent({WeaponNameList::Bat, 3});
        WalkTo(waiting.StartPosition);
    };

    // While the timed quest runs, none of this may count: the three stay active in their order,
    // and the fourth is not taken up.
    doTheOthers();
    EXPECT_THAT(Quests().ActiveQwests, ElementsAre(&walk, &fight, &streak, &timed));
    // With the timed quest done, the mark returns to the quest that was followed first, and the
    // same actions now work.
    WalkTo(Arena + Vec3(40, 0, 0));
    EXPECT_EQ(Quests().MarkedQwest, &walk);
    doTheOthers();
    EXPECT_THAT(Quests().ActiveQwests, ElementsAre(&waiting));
    // Walk, Fight, Streak and Timed pay 100 each; Waiting has just begun.
    EXPECT_EQ(Earned(), 400);
}

TEST_F(QuestEngine, FallingBackWithNowhereToGoFailsInsteadOfPaying) {
    // The task needs a car, the hero is on foot, and there is no previous task to fall back to.
    // The quest must then fail inside StartQwest.
    Qwest& qwest = Offer("On foot", {New<DriveToPointTask>()}, 60);
    Quests().StartQwest(qwest);
    EXPECT_TRUE(IsOffered(qwest));
    // The failure has to undo what the start had set: the active entry, the mark and the clock of
    // 60 seconds.
    EXPECT_FALSE(IsActive(qwest) || Quests().MarkedQwest || Quests().TimeQwestActive());
    EXPECT_EQ(QwestTimerManager::Instance().SecondsLeft(), 0);
    EXPECT_EQ(Earned(), 0);
}

TEST_F(QuestEngine, QuestsThatEndAtOnceLeaveNothingBehindButTheirFollowUps) {
    // A bare counter is finished as soon as it starts, so the whole quest ends within the call to
    // StartQwest.
    Qwest& first = Offer("First", {New<CounterTask>()}, 60);
    Qwest& second = Offer("Second", {New<CounterTask>()});
    first.QwestTree = {&Named("Top floor")};
    second.RepeatableQuest = true;
    Quests().StartQwest(first);
    Quests().StartQwest(second);
    EXPECT_EQ(Earned(), 200);
    EXPECT_FALSE(Quests().MarkedQwest || IsOffered(second));
    // Just the first quest is stored as done. The repeatable one is not recorded, since it will be
    // offered again.
    EXPECT_EQ(QwestProfile::QwestStatus(), QwestProfile::Status({{"First", true}}));

    // A repeatable quest comes back by itself after a pause; the wait allows about half a minute
    // for it.
    ASSERT_TRUE(driver->WaitUntil([&] { return IsOffered(second); }, 31));
    // Hands out the follow-up without waiting for the countdown. ElementsAre compares the order
    // too.
    Quests().CallNextQwest();
    EXPECT_THAT(Quests().AvailableQwests(),
                ElementsAre(&Named("A clean bill of health"), &Named("Top floor"), &second));
}

TEST_F(QuestEngine, TheCountdownPromisesOnlyAMissionThatWillCome) {
    const auto counts = [&](Qwest& qwest) {
        Quests().StartQwest(qwest);
        Listen();
        driver->Frames(2);
        const bool shown = driver->Sees("Next mission in");
        // Outside a level the reward panel stays open until it is collected, and would be in the
        // way of the next case.
        if (!Quests().levelMode && driver->CanClick("Collect")) driver->Click("Collect");
        return shown;
    };
    // There is no follow-up here, so a countdown would promise a mission that never comes.
    EXPECT_FALSE(counts(Offer("Last of all", {New<CounterTask>()})));
    Qwest& parent = Offer("Parent", {New<CounterTask>()});
    parent.QwestTree = {&Named("Top floor")};
    EXPECT_TRUE(counts(parent));
    ASSERT_TRUE(driver->WaitUntil([&] { return IsOffered(Named("Top floor")); }, 31));

    // The follow-up is set just as before; the level mode alone must suppress the countdown.
    Quests().levelMode = true;
    Qwest& level = Offer("A level", {New<CounterTask>()});
    level.QwestTree = {&Named("Top floor")};
    EXPECT_FALSE(counts(level)) << "a level ends in the menu";
}

TEST_F(QuestEngine, ACounterRepeatsItsLoopAndStartsAfreshWithTheQuest) {
    auto* counter = New<CounterTask>();
    counter->TaskChecksCount = 2;
    // The loop goes back to the quest's own first task. With two checks, the first lap returns
    // there and the second lets the quest end.
    counter->ReturnTask = Reach({20, 0, 0});
    Qwest& qwest = Begin("Laps", {counter->ReturnTask, Reach({40, 0, 0}), counter});
    const auto lap = [&] {
        for (const float x : {20, 40}) WalkTo(Arena + Vec3(x, 0, 0));
    };
    lap();
    // Opens the missions list, where the running quest can be given up.
    driver->TapKey(Key::J);
    driver->Wait(0.3f);
    driver->Click("Give up");
    EXPECT_TRUE(driver->Sees("No mission is under way"));
    driver->TapKey(Key::Escape);

    Take(qwest);
    lap();
    // One lap was done before giving up. If the counter had kept it, this lap would be the second
    // and the quest would already be over.
    EXPECT_TRUE(IsActive(qwest));
    lap();
    EXPECT_EQ(Earned(), 100);
}

TEST_F(QuestEngine, TheMissionsListAsksForAPickOnlyWhenThereIsOneToPick) {
    // Reads both texts from one opening of the list, first the notice that nothing is running and
    // then the hint, and closes it again so that the next call opens it afresh.
    const auto listed = [&] {
        driver->TapKey(Key::J);
        driver->Wait(0.3f);
        const std::array seen{driver->Sees("No mission is under way"), driver->Sees("Pick a mission to follow it.")};
        driver->TapKey(Key::Escape);
        driver->Wait(0.3f);
        return seen;
    };
    EXPECT_THAT(listed(), testing::ElementsAre(true, false));
    // With a mission under way there is something to pick, so the two texts change places.
    Begin("Errand", {Reach({20, 0, 0})});
    EXPECT_THAT(listed(), testing::ElementsAre(false, true));
}

TEST_F(QuestEngine, ACarMustBeTheRightOneAndBeLeftNearThePoint) {
    auto* steal = New<StealAVehicleTask>();
    steal->SpecificVehicleName = VehicleList::Taxi;
    auto* leave = New<LeaveACarAtPointTask>();
    // This is where the quest goes back to when the car is left too far from the point.
    leave->PrevTask = steal;
    leave->PointPosition = Arena + Vec3(0, 0, 50);
    leave->PointRadius = 5;
    leave->Range = 10;
    Qwest& qwest = Begin("Delivery", {steal, leave});
    driver->Wait(2.5f);  // until the sectors have followed him
    PoolManager& pool = PoolManager::Instance();
    // Getting into the van is reported as an event only. The task asks for a taxi and must not
    // move on.
    Quests().Event.GetIntoVehicleEvent(
        *pool.GetFromPool(content::VehicleTemplate(VehicleList::Van), Arena + Vec3(30, 0, 0)));
    EXPECT_EQ(qwest.GetCurrentTask(), steal);

    const auto taxi = pool.GetFromPool(content::VehicleTemplate(VehicleList::Taxi), Arena + Vec3(4, 0, 0));
    Steal(*steal);
    ASSERT_EQ(qwest.GetCurrentTask(), leave);
    driver->Wait(6);
    // He gets out near where he got in, about 50 from the point and well beyond the range of 10,
    // so the quest returns to the stealing.
    driver->Click("GetOutButton");
    ASSERT_TRUE(driver->WaitUntil([&] { return qwest.GetCurrentTask() == steal; }, 6));
    // The marker for the car belongs to the abandoned task and must go with it.
    EXPECT_TRUE(driver->Find("QwestVehiclePoint(Clone)").empty());

    Play(qwest);
    EXPECT_EQ(Earned(), 100);
    // The delivered taxi is taken out of use afterwards. The hero has to stay on, so he must no
    // longer be attached to it by then.
    EXPECT_TRUE(driver->WaitUntil([&] { return !taxi->IsActive(); }, 5));
    EXPECT_TRUE(Hero().Object().IsOnInHierarchy());
}

TEST_F(QuestEngine, DrivingIntoAWalkingMarkerOnlyOffersTheWayOut) {
    Qwest& qwest = Begin("Walk", {Reach({0, 0, 40})});
    driver->Wait(2.5f);
    const auto car =
        PoolManager::Instance().GetFromPool(content::VehicleTemplate(VehicleList::Taxi), Arena + Vec3(4, 0, 0));
    Steal({});
    driver->Wait(4);
    // Puts the car, with the hero in it, beside the marker instead of driving there.
    car->Object().SetPosition(Arena + Vec3(2, 0.1f, 40));
    driver->Wait(1);
    // A walking task is not fulfilled from inside a car; it offers the button and finishes once he
    // is out on foot.
    EXPECT_TRUE(IsActive(qwest));
    driver->Click("Get out here");
    EXPECT_TRUE(driver->WaitUntil([&] { return !IsActive(qwest); }, 6));
    driver->Wait(3);
    // The offer must not linger after the quest is over.
    EXPECT_FALSE(driver->Sees("Get out here"));
}

TEST_F(QuestEngine, AMassacreLendsItsWeaponAndGivesBackWhatWasThere) {
    WeaponController& weapons = *PlayerManager::Instance()->WeaponController;
    const auto inMeleeSlot = [&] { return weapons.WeaponSet.Slots[WeaponSet::MeleeSlot].WeaponPrefab; };
    const Ref<GameItem> knife = ItemsManager::Instance()->GetItem(content::ItemId::Of(WeaponNameList::Knife));
    ShopManager::Instance()->Give(knife);
    ShopManager::Instance()->Equip(knife, true);
    // The hero's own weapon has to be there and differ from the lent one, or giving it back could
    // not be told from doing nothing.
    const Template own = inMeleeSlot();
    ASSERT_TRUE(own);

    auto* task = New<MassacreTask>();
    task->WeaponItemID = content::ItemId::Of(WeaponNameList::Axe);
    task->RequiredVictimsCount = 2;
    // Nothing was lent yet, so ending the task must not touch the slot.
    task->Finished();  // never started, as for a hero in another form
    EXPECT_EQ(inMeleeSlot(), own);

    // A second massacre that begins while the axe is lent finds the weapons locked and lends nothing.
    auto* second = New<MassacreTask>();
    second->WeaponItemID = content::ItemId::Of(WeaponNameList::Bat);
    second->RequiredVictimsCount = 1;
    // Its massacre comes second in the quest and begins with the walk below, after the axe has
    // been lent.
    Qwest& then = Begin("Then a massacre", {Reach({20, 0, 0}), second});
    Begin("Massacre", {task});
    EXPECT_NE(inMeleeSlot(), own);
    EXPECT_TRUE(weapons.WeaponSet.Locked);
    const Template axe = inMeleeSlot();
    WalkTo(Arena + Vec3(20, 0, 0));
    ASSERT_EQ(then.GetCurrentTask(), second);
    // Brings the police down on him, so that the last line can show the massacre's end clearing
    // the stars.
    FactionsManager::Instance().ChangePlayerRelations(Faction::Police, -6.f);
    // One kill counts for both tasks: the first stands at 1 of 2, and the second, which needs one,
    // ends its quest. That end must leave the axe and the lock alone, because they belong to the
    // first.
    ReportKill();
    EXPECT_EQ(task->TaskStatus(), "\nKilled  1/2");
    EXPECT_FALSE(IsActive(then));
    EXPECT_EQ(inMeleeSlot(), axe) << "the second massacre has taken back what the first lent";
    EXPECT_TRUE(weapons.WeaponSet.Locked);
    // The second kill completes the lender, which now returns the hero's weapon, unlocks the slots
    // and drops the flag.
    ReportKill();
    EXPECT_EQ(inMeleeSlot(), own);
    EXPECT_FALSE(weapons.WeaponSet.Locked || Quests().MassacreTaskActive);
    EXPECT_EQ(FactionsManager::Instance().Stars(), 0);
}

TEST_F(QuestEngine, AComboCountsOnlyItsWeaponAndCanBeWonAgain) {
    auto* task = New<ComboTask>();
    task->RequiredWeapon = WeaponNameList::Bat;
    task->RequiredComboCount = 3;
    Qwest& qwest = Offer("Combo", {task});
    qwest.RepeatableQuest = true;
    for (int round = 1; round <= 2; ++round) {
        Quests().StartQwest(qwest);
        // Three with the wrong weapon would be enough in number but must not count. Two with the
        // right one are remembered as the best so far and do not yet win.
        ComboManager::Instance()->WeaponComboEvent({WeaponNameList::Axe, 3});
        ComboManager::Instance()->WeaponComboEvent({WeaponNameList::Bat, 2});
        // Each weapon by the name that the shop gives it.
        EXPECT_EQ(task->TaskStatus(), "\nMax combo achieved with Slugger: X2/3");
        EXPECT_TRUE(driver->Sees("X2 COMBO with Slugger"));
        // 4 passes the required 3 although exactly 3 was never reported.
        ComboManager::Instance()->WeaponComboEvent({WeaponNameList::Bat, 4});
        // In the second round the status has to read X2 again, so the 4 from the first round must
        // have been forgotten by then.
        EXPECT_EQ(Earned(), 100 * round);
        // Offers the repeatable quest again at once, without its pause.
        Quests().CallNextQwest();
    }
}

TEST_F(QuestEngine, RewardsGiveTheVipBonusOnMoneyOnlyAndAmmunitionForAWeaponAlreadyOwned) {
    PlayerInfoManager::SetVipLevel(1);
    const int gems = PlayerInfoManager::Gems();
    const UniversalReward inGems{.MoneyReward = 125, .RewardInGems = true};
    EXPECT_EQ(inGems.MoneyText(), "125 + 12.5");
    inGems.GiveReward();
    // Compared as a difference, since the wallet need not be empty at the start. The gems rise by
    // the plain 125, with no VIP share.
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 125);

    const UniversalReward gun{.ItemRewardID = content::ItemId::Of(WeaponNameList::Glock)};
    // Finds the rounds by way of the weapon's ammunition type, because they are held in a
    // container for the type and not in the weapon.
    const auto rounds = [&] {
        return AmmoManager::Instance()->GetContainer(gun.Item().As<GameItemWeapon>()->Weapon->AmmoType)->AmmoCount();
    };
    gun.GiveReward();
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(gun.ItemRewardID));
    const int before = rounds();
    // The gun is owned by now, so the same reward has to turn into ammunition.
    gun.GiveReward();
    EXPECT_GT(rounds(), before);
    // Neither money nor an item that can be found: such a reward counts as none.
    EXPECT_FALSE(UniversalReward{.ItemRewardID = 99999}.IsHaveReward());
}

TEST_F(QuestEngine, AnAchievementOverALevelsRewardKeepsTheWin) {
    Quests().levelMode = true;
    int exits = 0;
    UIGame::Instance->OnExitInMenu.Add(UIGame::Instance.Get(), [&] { ++exits; });
    QwestCompletePanel& panel = QwestCompletePanel::Instance();
    const UniversalReward reward{.MoneyReward = 5};
    // The last argument marks an achievement. Collecting it closes the panel and lets the game go
    // on; it must not end the level.
    panel.ShowCompletedQwestInfo("Achievement", reward, true);
    driver->Wait(0.3f);
    driver->Click("Collect");
    driver->Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(LevelMode::PickedIndex(), 0);

    panel.ShowCompletedQwestInfo("Mission complete", reward, false);
    // The achievement replaces the win that is still on the panel. One Collect must nevertheless
    // finish the level: back in the menu, with the next level picked.
    panel.ShowCompletedQwestInfo("Achievement", reward, true);
    driver->Wait(0.3f);
    driver->Click("Collect");
    driver->Wait(0.3f);
    EXPECT_EQ(Scenes::ActiveName(), "Menu");
    EXPECT_EQ(LevelMode::PickedIndex(), 1);
    // One exit over the whole test, so the achievement collected earlier caused none.
    EXPECT_EQ(exits, 1);
}

TEST_F(QuestEngine, DialogsTypeByLetterAndWaitTheirTurn) {
    DialogManager& dialogs = DialogManager::Instance();
    // The text breaks off, so it is logged and no dialog starts; the next one must still play
    // normally.
    dialogs.StartDialog(std::string("{\"Replics\": ["));
    EXPECT_EQ(Logged("A dialog cannot be read"), 1);
    dialogs.StartDialog(Dialog{"one", false, {{"A", "Да—нет"}, {"B", ""}}});
    // Both arrive while the first dialog runs. The one saying "second" waits for its end, and the
    // other is never played.
    for (const char* line : {"second", "dropped"}) dialogs.StartDialog(Dialog{"two", false, {{"C", line}}});
    const auto shown = [&] { return dialogs.DialogText->GetText(); };
    const auto press = [&] {
        dialogs.Continue();
        driver->Frames(1);
    };

    // The first letter is there at once and each frame adds one more. These letters take two bytes
    // each and the dash three, so stepping by bytes would cut a character in half.
    EXPECT_EQ(shown(), "Д");
    driver->Frames(2);
    EXPECT_EQ(shown(), "Да—");
    // The first press completes the line, the second goes on to B, whose line is empty, and the
    // third ends this dialog.
    press();
    EXPECT_EQ(shown(), "Да—нет");
    press();
    EXPECT_EQ(dialogs.ActorText->GetText(), "B");
    press();
    driver->Frames(10);
    EXPECT_EQ(shown(), "second");
    // The game stands still without a break between the two dialogs and runs again after the last.
    EXPECT_EQ(Time::Scale(), 0);
    press();
    EXPECT_FALSE(dialogs.IsPlaying());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(driver->CanClick("Missions"));
}

// A line of n letters takes n frames to type however long each frame is: a quick machine types it quicker, a loaded
// one slower, and a frame held up for seconds still adds one letter.
TEST_F(QuestEngine, ALineTypesALetterAFrameAtAnyFrameRate) {
    DialogManager& dialogs = DialogManager::Instance();
    const std::string line(90, 'a');
    for (const double frameSeconds : {1 / 240.0, 1 / 8.0, 3.0}) {
        SCOPED_TRACE(frameSeconds);
        dialogs.StartDialog(Dialog{"paced", false, {{"A", line}}});
        driver->Frames(30, frameSeconds);
        // One letter is shown at the start and 30 follow, which makes 31; another 59 bring the
        // line to its 90.
        EXPECT_EQ(dialogs.DialogText->GetText().size(), 31);
        driver->Frames(59, frameSeconds);
        EXPECT_EQ(dialogs.DialogText->GetText(), line);
        dialogs.ExitFromDialog();
        driver->Frames(2);
    }
}

// A press while a line types shows the whole of it, and only the next press goes on: however short or long the
// press, by either key or by a tap anywhere on the words.
TEST_F(QuestEngine, APressWhileALineTypesShowsItWholeAndOnlyTheNextPressGoesOn) {
    DialogManager& dialogs = DialogManager::Instance();
    const std::string line = "Stretch your legs, dear. Three markers, and keep off my begonias.";
    const auto shown = [&] { return dialogs.DialogText->GetText(); };
    // Both changes arrive before a frame has passed, so code that only asks whether the key is
    // held would miss the press.
    const auto inOneFrame = [&](Key key) {  // as a quick tap of a real key comes in
        InputFeed::KeyChanged(key, true);
        InputFeed::KeyChanged(key, false);
    };
    const std::vector<std::pair<std::string, std::function<void()>>> presses{
        {"a tap of Space", [&] { driver->TapKey(Key::Space); }},
        {"Space down and up in one frame", [&] { inOneFrame(Key::Space); }},
        {"Space held",
         [&] {
             driver->KeyDown(Key::Space);
             driver->Frames(90);
             driver->KeyUp(Key::Space);
         }},
        {"Enter", [&] { inOneFrame(Key::Return); }},
        {"a tap on the words", [&] { driver->Click("Dialog"); }},
    };
    for (const auto& [press, doIt] : presses) {
        SCOPED_TRACE(press);
        dialogs.StartDialog(Dialog{"opening", false, {{"A", line}, {"B", "And the next."}}});
        driver->Frames(5);
        // After five frames most of the line is still to come; if it were complete, the press
        // would rightly go on to B.
        ASSERT_NE(shown(), line);
        doIt();
        // 90 frames are more than the line of 65 letters needs, so this also shows that a finished
        // line stays until it is pressed away.
        driver->Frames(90);
        EXPECT_EQ(shown(), line);
        EXPECT_TRUE(dialogs.IsPlaying());
        // The same kind of press, repeated, moves on to the next speaker.
        doIt();
        driver->Frames(2);
        EXPECT_EQ(dialogs.ActorText->GetText(), "B");
        dialogs.ExitFromDialog();
        driver->Frames(2);
    }
}

TEST_F(QuestEngine, ThePressThatEndsADialogStaysWithTheDialog) {
    DialogManager& dialogs = DialogManager::Instance();
    WeaponController& holder = *Hero().WeaponController();
    holder.PutInSlot(content::WeaponTemplate(WeaponNameList::Glock), 3, true);
    holder.ChooseSlot(3);
    driver->Wait(1);
    const RangedWeapon& gun = *holder.CurrentRangedWeapon();
    // A jump shows as height gained at some frame of the second, even if he has landed again by
    // the end of it.
    const auto highestInASecond = [&] {
        float highest = Position().y;
        for (int frame = 0; frame < 60; ++frame) {
            driver->Frames(1);
            highest = std::max(highest, Position().y);
        }
        return highest;
    };
    // Space, and a left click on the words with the gun in hand: a quick tap, one as a player's finger gives it, and
    // one held on.
    for (const Key key : {Key::Space, Key::MouseLeft}) {
        for (const int frames : {1, 6, 40}) {
            SCOPED_TRACE(fmt::format("{} for {} frames", Keys::Name(key), frames));
            dialogs.StartDialog(Dialog{"last", false, {{"A", "Off you go."}}});
            // Thirty frames type the 11 letters to the end, so the one press below closes the
            // dialog instead of completing the line.
            driver->Frames(30);
            // The pointer has no position until it is first moved. Moving it once is enough,
            // because it stays on the words for the later rounds.
            if (key == Key::MouseLeft && Mouse::Position().x < 0) driver->MoveMouse({0, -300});  // up onto the words
            const float ground = Position().y;
            const int rounds = gun.AmmoInCartridgeCount();
            driver->KeyDown(key);
            // The dialog may close while the key is still down. A hold of 40 frames then goes on
            // into the running game, where it must not count as a jump or a shot.
            driver->Frames(frames);
            driver->KeyUp(key);
            ASSERT_FALSE(dialogs.IsPlaying());
            // The small allowance is for the ground contact; a real jump rises above 0.3, as the
            // check at the end shows.
            EXPECT_LT(highestInASecond() - ground, 0.05f);
            EXPECT_EQ(gun.AmmoInCartridgeCount(), rounds);
        }
    }
    const float ground = Position().y;
    driver->TapKey(Key::Space);
    EXPECT_GT(highestInASecond() - ground, 0.3f);  // the next press is his
}

TEST_F(QuestEngine, TimeStandsStillBehindTheRewardAfterTheLastDialog) {
    Qwest& qwest = Offer("Talk", {New<CounterTask>()});
    qwest.ShowQwestCompletePanel = true;
    // The quest has both a closing dialog and a reward panel. They must come one after the other,
    // so the panel is not there yet while the dialog is open.
    qwest.EndDialog = R"({"DialogName": "end", "Replics": [{"Actor": "A", "Replica": "Bye"}]})";
    Quests().StartQwest(qwest);
    driver->Wait(0.3f);
    EXPECT_FALSE(driver->Sees("Mission complete"));
    Listen();
    driver->TapKey(Key::Escape);
    driver->Wait(0.3f);
    EXPECT_TRUE(driver->Sees("+100 $!"));
    // The dialog's end would let time run again, but the reward is already waiting and has to keep
    // it stopped until it is collected.
    EXPECT_EQ(Time::Scale(), 0);
    driver->TapKey(Key::Return);
    driver->Wait(0.3f);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace game
