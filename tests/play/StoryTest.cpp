#include <typeindex>

#include "content/catalogue/ItemIds.h"
#include "content/story/Script.h"
#include "content/story/Story.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scenes.h"
#include "quests/QwestProfile.h"
#include "quests/levels/LevelItems.h"
#include "quests/levels/LevelsProfile.h"
#include "support/QuestTest.h"
#include "world/respawn/ObjectRespawner.h"

namespace game {
namespace {

class Story : public QuestTest {
protected:
    /// Leaves the reward on the screen.
    void Win(Qwest& qwest) {
        SCOPED_TRACE(qwest.Name);
        const UniversalReward& reward = qwest.Rewards;
        const auto purse = [&] { return reward.RewardInGems ? PlayerInfoManager::Gems() : PlayerInfoManager::Money(); };
        const int before = purse();
        if (!IsActive(qwest)) {  // a level begins by itself
            ASSERT_NO_FATAL_FAILURE(Take(qwest));
        }
        ASSERT_NO_FATAL_FAILURE(Play(qwest));

        ASSERT_FALSE(IsOffered(qwest)) << "it has failed";
        EXPECT_GE(purse() - before, reward.MoneyReward);  // the fallen drop money too
        EXPECT_TRUE(driver->Sees(reward.RewardInGems ? fmt::format("+{} gems!", reward.MoneyReward)
                                                     : "+" + reward.MoneyText() + " $!"));
        EXPECT_TRUE(driver->Sees("+" + reward.ExperienceText() + " EXP!"));
        if (reward.ItemRewardID != 0) {
            EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(reward.ItemRewardID));
        }
    }

    /// Metres from its middle at which he walks into a marker.
    static float RingOf(const ReachPointTask& walk) {
        return (1 + walk.AdditionalPointRadius) / content::WalkInScale(1);
    }

    void GetOut() {
        if (!Interactions().inVehicle) return;
        driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6);
        driver->TapKey(Key::F);
        driver->WaitUntil([] { return Hero().IsActive(); }, 10);
    }
};

TEST_F(Story, AQuestPaysForAWeaponAndBothAreThereAfterQuittingFromTheMenu) {
    constexpr int Weapon = content::ItemId::Of(WeaponNameList::Baton);
    PlayerInfoManager::SetVipLevel(1);
    Qwest& first = Named("A clean bill of health");
    driver->Go(first.StartPosition + Vec3(0, 0, -8), 0);
    driver->KeyDown(Key::W);
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("Nurse Odile"); }, 5));
    driver->KeyUp(Key::W);
    const int before = PlayerInfoManager::Money();
    Play(first);
    EXPECT_TRUE(driver->Sees("+500 + 50 $!"));
    EXPECT_EQ(PlayerInfoManager::Money(), before + 550);
    driver->Click("Collect");
    driver->Wait(1);
    EXPECT_TRUE(driver->Sees("500 + 50$"));

    // Bought in the game, it asks for its slot.
    const int left = before + 550 - ShopManager::SalePrice(*ItemsManager::Instance()->GetItem(Weapon));
    driver->TapKey(Key::B);
    for (const char* button : {"Melee", "Baton", "Buy", "Slot1"}) {
        driver->Wait(0.5f);
        driver->Click(button);
    }
    EXPECT_EQ(PlayerInfoManager::Money(), left);
    driver->TapKey(Key::Escape);
    driver->Wait(0.3f);
    EXPECT_FALSE(ShopManager::IsOpen());

    for (const char* button : {"Pause", "Main menu", "Yes"}) {
        driver->Click(button);
        driver->Wait(0.3f);
    }
    driver->ToMenu();
    driver->Click("Exit");
    driver->Click("Quit");
    ASSERT_TRUE(App::IsQuitting());

    Restart();
    driver->Start();
    EXPECT_EQ(PlayerInfoManager::Money(), left);
    EXPECT_TRUE(ShopManager::Instance()->BoughtAlredy(Weapon));
    const WeaponSlot& melee = PlayerManager::Instance()->DefaultWeaponController->WeaponSet.Slots[WeaponSet::MeleeSlot];
    ASSERT_TRUE(melee.WeaponInstance);
    EXPECT_EQ(melee.WeaponInstance->WeaponNameInList, WeaponNameList::Baton);
    EXPECT_TRUE(QwestProfile::QwestStatus().Contains("A clean bill of health"));
    EXPECT_THAT(Quests().AvailableQwests(), testing::ElementsAre(&Named("Borrowed wheels")));
}

TEST_F(Story, EveryQuestCanBeFinished) {
    int played = 0;
    for (Qwest* qwest : Quests().AllQwests()) {
        if (qwest->LevelIndex >= 0) continue;
        ASSERT_TRUE(driver->WaitUntil(
            [&] {
                Listen();
                return IsOffered(*qwest) || IsActive(*qwest);
            },
            16))  // the countdown, and the interstitial after the last one's reward
            << qwest->Name;
        ASSERT_NO_FATAL_FAILURE(Win(*qwest));
        EXPECT_EQ(QwestProfile::QwestStatus().Contains(qwest->Name), !qwest->RepeatableQuest);
        driver->Click("Collect");
        driver->Wait(0.2f);
        GetOut();
        ++played;
    }
    EXPECT_GE(played, 15);
    driver->Wait(14);  // the countdown to the next, and the interstitial before it
    EXPECT_THAT(Quests().AvailableQwests(), testing::ElementsAre(&Named("The meter is running"))) << "and no level";
}

TEST_F(Story, DyingDuringAQuestPaysNothingAndOffersItAgain) {
    constexpr const char* Name = "Neighbourhood watch";
    QwestProfile::SetQwestStatus({{"Melting point", true}});
    Restart();
    driver->Start();
    Take(Named(Name));
    Listen();
    WorkOn(*Named(Name).GetCurrentTask());
    ASSERT_TRUE(driver->Sees("Item collected 0/3"));

    const Ref<GameEventManager> firstLife = Quests();
    Hero().Die();
    ASSERT_TRUE(driver->WaitUntil([&] { return !firstLife; }, 30));
    EXPECT_TRUE(IsOffered(Named(Name)));
    EXPECT_EQ(PlayerInfoManager::Experience(), 0);
}

// A job keeps him at the wheel while he drives, but not in a car that stands, nor in one that burns, drowns him or lies
// on its roof: in a play test a smoking job car that he had driven into things, and could not leave, blew up with him.
TEST_F(Story, AJobCarCanBeLeftOnceItStandsOrTrapsHim) {
    const Vec3 sea = WithY(At(content::Landmark::Pier).Position * 1.12f, content::CityPlan::SeaLevel);
    const struct {
        const char* name;
        std::function<void(DrivableVehicle&)> put;
    } cases[] = {
        {"stopped",
         [&](DrivableVehicle& car) {
             driver->KeyUp(Key::W);
             Hold(
                 Key::S, [&] { return car.Speed() < 1; }, 4);
         }},
        {"driven on against a wall",
         [](DrivableVehicle& car) {
             SceneObject& wall = SceneObject::Create("Wall", car.Object().TransformPoint({0, 1, 6}));
             wall.SetRotation(car.Object().Rotation());
             wall.Add<BoxCollider>(Vec3(8, 3, 1));
         }},
        {"on fire", [](DrivableVehicle& car) { car.GetVehicleStatus()->IgniteCar(); }},
        {"sinking in the sea", [&](DrivableVehicle& car) { car.Object().SetPosition(WithY(sea, 0)); }},
        {"standing in water over its sills",  // too shallow for the engine to die
         [&](DrivableVehicle& car) {
             SceneObject::Create("Shallows", sea + Axis::Down * 0.5f)
                 .SetLayer(Layer::Terrain)
                 .Add<BoxCollider>(Vec3(30, 2, 30), Axis::Down);
             car.Object().SetPose(sea + Axis::Down * 0.4f, Quat{});
         }},
        {"on its roof",
         [](DrivableVehicle& car) {
             car.Object().SetPose(car.Object().Position() + Axis::Up * 2.f, Euler(0, 0, 180));
         }},
    };
    for (const auto& [name, put] : cases) {
        SCOPED_TRACE(name);
        Qwest& qwest = TakeBexsJob();
        Listen();
        BaseTask* steal = qwest.GetCurrentTask();
        WorkOn(*steal);
        ASSERT_NE(qwest.GetCurrentTask(), steal);
        driver->Wait(6);
        DrivableVehicle& car = *Interactions().LastDrivableVehicle;
        driver->KeyDown(Key::W);
        ASSERT_TRUE(driver->WaitUntil([&] { return car.Speed() > 30; }, 4));  // km/h
        ASSERT_FALSE(driver->CanClick("GetOutButton")) << "the job keeps him at the wheel";
        driver->TapKey(Key::F);
        driver->Frames(2);
        ASSERT_TRUE(Interactions().inVehicle) << "F with no button to show for it";

        put(car);
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 3));
        driver->KeyUp(Key::W);
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([] { return !Interactions().inVehicle; }, 2));
        EXPECT_FALSE(Hero().Dead);
        EXPECT_TRUE(driver->WaitUntil([&] { return qwest.GetCurrentTask() == steal; }, 5))
            << "another car will do, not " << qwest.GetQwestStatus();
    }
}

// Against the clock, a drive that he goes back to as he gets out on the way gains no time: getting out and in again
// must not buy him time.
TEST_F(Story, AJobAgainstTheClockGainsNoTimeForGettingOutAndInAgain) {
    int drives = 0;
    for (const Qwest* qwest : Quests().AllQwests()) {
        if (!qwest->IsTimeQwest()) continue;
        for (const BaseTask* task : qwest->TasksList) {
            if (!dynamic_cast<const VehiclePointTask*>(task)) continue;
            ++drives;
            ASSERT_TRUE(task->PrevTask && task->PrevTask->NextTask) << qwest->Name;
            EXPECT_EQ(task->PrevTask->NextTask->AdditionalTimer, 0) << qwest->Name << ", " << task->TaskText;
        }
    }
    EXPECT_GT(drives, 0);
}

// Got out on the way, he is asked for a vehicle again as he was at the theft, and the job's own car, wrecked or gone,
// stands again at its kerb, as it did for the theft.
TEST_F(Story, GotOutOnTheWayHeIsAskedForTheJobsOwnCarAsAtTheTheft) {
    int drives = 0;
    for (const Qwest* qwest : Quests().AllQwests()) {
        if (qwest->TasksList.empty()) continue;
        const BaseTask* theft = nullptr;
        int steps = 0;
        for (const BaseTask* task = qwest->TasksList.front(); task && steps < 200; task = task->NextTask, ++steps) {
            if (dynamic_cast<const StealAVehicleTask*>(task)) theft = task;
            if (!theft || !dynamic_cast<const VehiclePointTask*>(task)) continue;
            ++drives;
            ASSERT_TRUE(task->PrevTask) << qwest->Name << ", " << task->TaskText;
            EXPECT_EQ(task->PrevTask->LevelItemsId, theft->LevelItemsId) << qwest->Name << ", " << task->TaskText;
        }
    }
    EXPECT_GT(drives, 0);
}

TEST_F(Story, GivenUpAtTheWheelAJobGivesBackTheWayOut) {
    Qwest& qwest = TakeBexsJob();
    Listen();
    WorkOn(*qwest.GetCurrentTask());
    // Held level over the road, as between two bumps: it neither stands nor traps him.
    DrivableVehicle& car = *Interactions().LastDrivableVehicle;
    car.MainRigidbody()->SetKinematic();
    car.Object().SetPosition(car.Object().Position() + Axis::Up * 1.5f);
    driver->Wait(6);
    ASSERT_FALSE(driver->CanClick("GetOutButton")) << "the job keeps him at the wheel";
    driver->TapKey(Key::J);
    driver->Click("Give up");
    driver->TapKey(Key::Escape);
    ASSERT_FALSE(IsActive(qwest));
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6));
    driver->TapKey(Key::F);
    EXPECT_TRUE(driver->WaitUntil([] { return !Interactions().inVehicle; }, 2));
}

TEST_F(Story, AJobIsFoughtAgainstItsOwnPeopleAlone) {
    // A job asks for its number of foes. Anybody else who fights and stands where they come out joins in: a gang's
    // corner there doubles them, with a gun and a lookout among them.
    constexpr float Reach = 25;  // metres, well beyond what a lookout sees
    const auto fighterOf = [](const ObjectRespawner& respawner) -> const HitEntity* {
        if (!respawner.ObjectPrefab) return nullptr;
        const auto person = respawner.ObjectPrefab.Object().FindBelow<HumanoidStatusNPC>(Search::IncludeOff);
        return person && person->Faction != Faction::Civilian ? person.Get() : nullptr;
    };
    const auto jobOf = [&](int item) {
        for (const Qwest* qwest : Quests().AllQwests()) {
            for (const BaseTask* task : qwest->TasksList) {
                if (std::ranges::count(task->LevelItemsId, item) > 0) return qwest->Name;
            }
        }
        return std::string("no job");
    };

    std::vector<Ref<ObjectRespawner>> others = SceneObject::FindAllInScene<ObjectRespawner>(Search::IncludeOff);
    std::erase_if(others, [&](const auto& respawner) {
        return respawner->Object().IsUnder(Quests().Object()) || !fighterOf(*respawner);
    });
    int fights = 0;
    std::vector<std::string> crowded;
    for (const auto& item : Quests().LevelsData->Levelitems) {
        const auto own = item->Object().FindAllBelow<ObjectRespawner>(Search::IncludeOff);
        if (std::ranges::none_of(own, [&](const auto& respawner) { return fighterOf(*respawner); })) continue;
        ++fights;
        for (const auto& other : others) {
            if (Distance(other->Object().Position(), item->Object().Position()) < Reach) {
                crowded.push_back(fmt::format("{} in \"{}\"", other->ObjectPrefab.Object().Name, jobOf(item->id)));
            }
        }
    }
    EXPECT_GE(fights, 10);
    EXPECT_THAT(crowded, testing::IsEmpty());
}

TEST_F(Story, NoJobsCarStandsOnAnotherVehiclesPlace) {
    // Two vehicles on one place at the kerb come out inside one another.
    constexpr float Room = 5;  // metres: places at a kerb lie further apart than this
    const auto isVehicle = [](const ObjectRespawner& respawner) {
        return respawner.ObjectPrefab &&
               respawner.ObjectPrefab.Object().FindBelow<DrivableVehicle>(Search::IncludeOff) != nullptr;
    };
    std::vector<Ref<ObjectRespawner>> vehicles = SceneObject::FindAllInScene<ObjectRespawner>(Search::IncludeOff);
    std::erase_if(vehicles, [&](const auto& respawner) { return !isVehicle(*respawner); });

    int cars = 0;
    std::vector<std::string> crowded;
    for (const auto& item : Quests().LevelsData->Levelitems) {
        for (const auto& own : item->Object().FindAllBelow<ObjectRespawner>(Search::IncludeOff)) {
            if (!isVehicle(*own)) continue;
            ++cars;
            for (const auto& other : vehicles) {
                if (other->Object().IsUnder(item->Object())) continue;
                const Vec3 at = own->Object().Position();
                if (Distance(other->Object().Position(), at) < Room) {
                    crowded.push_back(fmt::format("{} on {} at ({:.0f}, {:.0f})", own->ObjectPrefab.Object().Name,
                                                  other->ObjectPrefab.Object().Name, at.x, at.z));
                }
            }
        }
    }
    EXPECT_GE(cars, 7);
    EXPECT_THAT(crowded, testing::IsEmpty());
}

TEST_F(Story, EveryLevelCanBeWonAndUnlocksTheNext) {
    Restart();
    driver->ToMenu();
    driver->Click("Levels");
    for (int index = 0; index <= LevelMode::LastIndex; ++index) {
        driver->Wait(0.5f);
        EXPECT_FALSE(driver->CanClick(fmt::format("Level {}", index + 2)));
        Qwest* level = BeginTheLevel(index);
        ASSERT_TRUE(level);
        ASSERT_NO_FATAL_FAILURE(Win(*level));
        driver->Click("Collect");
        driver->Wait(1);
        ASSERT_EQ(Scenes::ActiveName(), "Menu");
        if (driver->Sees("DAILY BONUS")) driver->Click("Collect");
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Level 1"); }, 3));
    }
    EXPECT_EQ(LevelMode::PickedIndex(), LevelMode::LastIndex);

    LevelMode::Pick(0);
    Restart();
    driver->ToMenu();
    driver->Click("Levels");
    driver->Wait(0.5f);
    EXPECT_TRUE(driver->CanClick("Level 9")) << "playing the first again has locked the rest";
}

TEST_F(Story, ItsMarkersCanBeWalkedToAndLieInEveryDistrict) {
    std::set<content::District> districts;
    const Vec3 home = Position();
    // To the place, or to the ring round it of a marker as wide as what stands there.
    const auto check = [&](const Qwest& qwest, Vec3 place, float ring = 0) {
        districts.insert(content::CityPlan::Get().DistrictAt(content::OnPlan(place)));
        if (testing::Near(place, At(content::Landmark::TowerTop).Position, 1)) return;  // that one is climbed
        const Vec3 goal = ring > 0 ? place + Normalized(Flat(home - place)) * ring : place;
        const NavPath path = Navigation::CalculatePath(home, goal);
        ASSERT_EQ(path.Status, NavPathStatus::Complete) << qwest.Name;
        EXPECT_TRUE(testing::Near(path.Corners.back(), goal, 1)) << qwest.Name;
    };
    std::set<std::type_index> kinds;
    for (const Qwest* qwest : Quests().AllQwests()) {
        check(*qwest, qwest->StartPosition);
        for (const BaseTask* task : qwest->TasksList) {
            kinds.insert(typeid(*task));
            if (const auto* reach = dynamic_cast<const ReachPointTask*>(task))
                check(*qwest, reach->PointPosition, reach->AdditionalPointRadius > 0 ? RingOf(*reach) : 0);
            if (const auto* drive = dynamic_cast<const VehiclePointTask*>(task)) check(*qwest, drive->PointPosition);
        }
    }
    EXPECT_EQ(districts.size(), 8u);
    const std::set<std::type_index> all{typeid(ReachPointTask),
                                        typeid(StealAVehicleTask),
                                        typeid(DriveToPointTask),
                                        typeid(LeaveACarAtPointTask),
                                        typeid(TeleportPlayerToPositionTask),
                                        typeid(CollectItemsTask),
                                        typeid(MassacreTask),
                                        typeid(ComboTask),
                                        typeid(CounterTask),
                                        typeid(BuyGameItemTask)};
    EXPECT_TRUE(std::ranges::includes(kinds, all)) << "some kind of task is in no quest";
}

TEST_F(Story, EveryLevelsMarkersAreSteppedIntoFromTheGroundAllRoundThem) {
    constexpr float Away = 6;
    Restart();
    driver->ToMenu();
    driver->Click("Levels");
    driver->Wait(0.5f);
    Qwest* const first = BeginTheLevel(0);
    ASSERT_TRUE(first);
    std::vector<std::pair<Vec3, float>> markers;  // and the scale, less 1, of each
    const auto add = [&](Vec3 marker, float wider) {
        if (std::ranges::none_of(markers, [&](const auto& known) { return testing::Near(known.first, marker, 1); }))
            markers.emplace_back(marker, wider);
    };
    for (const Qwest* qwest : Quests().AllQwests()) {
        if (qwest->LevelIndex < 0) continue;
        add(qwest->StartPosition, 0);
        for (const BaseTask* task : qwest->TasksList) {
            if (const auto* reach = dynamic_cast<const ReachPointTask*>(task))
                add(reach->PointPosition, reach->AdditionalPointRadius);
        }
    }

    // Each marker in turn becomes the first level's first walk, which starts again for every way in.
    Qwest& level = *first;
    Listen();
    auto* const walk = dynamic_cast<ReachPointTask*>(level.GetCurrentTask());
    ASSERT_TRUE(walk);
    const auto hasArrived = [&] { return level.GetCurrentTask() != walk; };
    int ways = 0;
    for (const auto& [marker, wider] : markers) {
        walk->AdditionalPointRadius = wider;
        const float away = Away + (wider > 0 ? RingOf(*walk) : 0);
        for (float heading = 0; heading < 360; heading += 45) {
            const Vec3 from = marker + Euler(0, heading, 0) * Vec3(0, 0, away);
            const auto ground =
                Physics::Raycast(from + Axis::Up * 3.0f, Axis::Down, 4, Layer::Scenery, Triggers::Ignore);
            if (!ground || std::abs(ground->Point.y - marker.y) > 0.3f) continue;  // a building, a hedge, a bench
            // Straight at it, or, as a player steps round a post or a tree in his way, a metre to either side.
            const Vec3 aside = Euler(0, heading + 90, 0) * Vec3(0, 0, 1);
            const bool arrived = std::ranges::any_of(std::array{0.f, 1.f, -1.f}, [&](float step) {
                walk->PointPosition = marker;
                level.MoveToTask(walk);
                const Vec3 start = ground->Point + aside * step;
                driver->Go(start + Axis::Up * 0.1f, Heading(marker - start));
                driver->Wait(0.3f);
                return Hold(Key::W, hasArrived, 3);
            });
            EXPECT_TRUE(arrived) << "the marker at " << marker.x << " " << marker.z << " from " << from.x << " "
                                 << from.z;
            ++ways;
        }
    }
    EXPECT_GE(ways, int(markers.size()) * 4);
}

// "Go to the fountain" is done as he comes up to its basin, from whichever side. Its marker stood on the path beside
// it: one who came to the basin from another side saw its star over the basin, and jumped into the water for it.
TEST_F(Story, TheFountainIsReachedAtItsBasinFromEverySide) {
    constexpr float Away = 14;  // metres from its middle, out on the gravel round the basin
    Restart();
    driver->ToMenu();
    driver->Click("Levels");
    driver->Wait(0.5f);
    Qwest* const level = BeginTheLevel(0);
    ASSERT_TRUE(level);
    Listen();
    auto* const walk = dynamic_cast<ReachPointTask*>(level->GetCurrentTask());
    ASSERT_TRUE(walk);
    ASSERT_EQ(walk->TaskText, "Go to the fountain");
    const Vec3 middle = content::Fountain().Position;
    for (float heading = 0; heading < 360; heading += 45) {
        level->MoveToTask(walk);
        const Vec3 from = middle + Euler(0, heading, 0) * Vec3(0, 0, Away);
        driver->Go(from + Axis::Up * 0.1f, Heading(middle - from));
        driver->Wait(0.3f);
        EXPECT_TRUE(Hold(
            Key::W, [&] { return level->GetCurrentTask() != walk; }, 4))
            << "from " << heading;
        EXPECT_GT(Distance(Flat(Position()), Flat(middle)), 6.5f) << "from " << heading << ", in the basin";
    }
}

}  // namespace
}  // namespace game
