#include "content/hero/Hero.h"
#include "content/screens/Ui.h"
#include "content/story/Story.h"
#include "core/util/EnumNames.h"
#include "engine/gui/RectTransform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "npc/BaseNPC.h"
#include "player/path/PlayerPath.h"
#include "player/riding/CharacterPropsController.h"
#include "quests/QwestProfile.h"
#include "quests/levels/LevelsProfile.h"
#include "quests/markers/QwestMarkers.h"
#include "quests/tutorial/TrainingManager.h"
#include "support/QuestTest.h"
#include "ui/hud/UIGame.h"
#include "ui/map/MarkForMiniMap.h"
#include "ui/map/MiniMap.h"
#include "ui/panels/MenuPanelManager.h"
#include "world/respawn/ObjectRespawner.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

/// What a player is shown of where the next job starts.
class QuestStarts : public QuestTest {
protected:
    static Ref<QwestStart> StartOf(const Qwest& qwest) {
        for (const Ref<QwestStart>& start : SceneObject::FindAllInScene<QwestStart>())
            if (start->Qwest == &qwest) return start;
        return {};
    }

    /// The quest whose start the path line is drawn to, if any.
    static const Qwest* LedTo() {
        const Ref<SceneObject> destination = PlayerPath::Destination();
        const Ref<QwestStart> start = destination ? destination->Find<QwestStart>() : Ref<QwestStart>();
        if (!start || !destination->IsOnInHierarchy()) return nullptr;
        const std::vector<Vec3>& line = SceneObject::FindInScene<PlayerPath>()->lineRenderer->Points;
        if (line.empty() || Distance(Flat(line.back()), Flat(destination->Position())) > 1) return nullptr;
        return start->Qwest;
    }

    /// Whether a player could stand at `from` and walk straight to `marker`: no wall, hedge, bench or car where he
    /// stands, nor at his knees or his chest on the way.
    static bool IsWayIn(Vec3 from, Vec3 marker) {
        constexpr float Width = 0.3f;  // metres, his half width
        if (!Physics::OverlapCapsule(from + Axis::Up * 0.4f, from + Axis::Up * 1.6f, Width, Layer::Tangible,
                                     Triggers::Ignore)
                 .empty())
            return false;
        const Vec3 way = Flat(marker - from);
        return std::ranges::none_of(std::array{0.6f, 1.2f}, [&](float height) {
            return Physics::SphereCast(from + Axis::Up * height, Width, way, Length(way), Layer::Tangible,
                                       Triggers::Ignore)
                .has_value();
        });
    }

    /// The ways a player walks in to a marker, as he comes off the street nearest it: from the street, along it from
    /// either end, and from behind the marker where there is room.
    static std::vector<Vec3> WaysIn(Vec3 marker) {
        const Vec2 at = content::OnPlan(marker);
        const auto distance = [&](const content::Street& street) {
            return Distance(at, glm::clamp(at, street.Surface.Min, street.Surface.Max));
        };
        const content::Street& street = std::ranges::min(content::CityPlan::Get().Streets, {}, distance);
        const Vec2 along = content::Towards(street.Direction);
        const Vec2 across{along.y, -along.x};
        const Vec2 fromStreet = Dot(at - street.Surface.Centre(), across) > 0 ? across : -across;
        std::vector<Vec3> ways;
        for (const Vec2 way : {fromStreet, along, -along, -fromStreet}) ways.push_back(content::Raised(way, 0));
        return ways;
    }

    /// Walks the hero into the quest's start along each way in that is open, and looks at what the first words leave
    /// in view at both sizes of the screen.
    void WalkIntoStart(Qwest& qwest) {
        SCOPED_TRACE(qwest.Name);
        constexpr float Away = 8;  // metres from the marker where he sets off for it
        const Vec3 marker = qwest.StartPosition;
        int walked = 0;
        for (const Vec3 side : WaysIn(marker)) {
            // Straight from that side, or a little aslant, as one does to pass a lamp post.
            std::optional<Vec3> start;
            Vec3 way = side;
            for (const float aslant : {0.f, 12.f, -12.f, 24.f, -24.f}) {
                way = Euler(0, aslant, 0) * side;
                const Vec3 from = marker - way * Away;
                const auto ground =
                    Physics::Raycast(from + Axis::Up * 3.0f, Axis::Down, 4, Layer::Scenery, Triggers::Ignore);
                if (!ground || std::abs(ground->Point.y - marker.y) > 0.3f) continue;  // a roof, a step, the road below
                if (!IsWayIn(ground->Point, marker)) continue;
                start = ground->Point;
                break;
            }
            if (!start) continue;
            ++walked;

            // Off the marker first: a quest given up puts its start back, which then waits for him to come in.
            driver->Go(*start + Axis::Up * 0.1f, Heading(way));
            for (Qwest* active : std::vector(Quests().ActiveQwests)) Quests().QwestFailed(*active);
            if (!IsOffered(qwest)) Quests().PlaceQuestOnMap(qwest);
            driver->Wait(1.1f);  // until the camera lets go of his back
            const std::string heading = fmt::format("walking in at {:.0f} degrees", Heading(way));
            if (!Hold(
                    Key::W, [] { return DialogManager::Instance().IsPlaying(); }, 6)) {
                ADD_FAILURE() << "no words " << heading;
                continue;
            }
            driver->Frames(2);
            ExpectHeroInViewClearOfTheWords(heading);
            Listen();
        }
        EXPECT_GE(walked, 2);
    }

    /// The point is in the picture, clear of its rim, with no wall between it and the camera short of `clearance`
    /// metres before it.
    static void ExpectSeen(Vec3 point, float clearance) {
        const Camera& camera = *Camera::Main();
        const Vec3 seen = camera.WorldToViewportPoint(point);
        EXPECT_GT(seen.z, 0) << "behind the camera";
        EXPECT_TRUE(seen.x > 0.1f && seen.x < 0.9f && seen.y > 0.1f && seen.y < 0.9f)
            << "out of the picture at " << seen.x << " " << seen.y;
        const Vec3 eye = camera.Object().Position();
        const auto wall =
            Physics::Raycast(eye, point - eye, Distance(eye, point) - clearance, Layer::Scenery, Triggers::Ignore);
        EXPECT_FALSE(wall) << "behind " << wall->Object->Name;
    }

    /// As a dialog's first words show, at either size of the screen: the hero is in the picture from his knees to his
    /// head with none of it under the words, in front of the camera, and his chest and head in front of every wall.
    void ExpectHeroInViewClearOfTheWords(const std::string& when) {
        const Vec2 size = App::ScreenSize();
        for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
            SCOPED_TRACE(fmt::format("{}, {}x{}", when, width, height));
            App::SetScreenSize(width, height);
            driver->Frames(1);
            const Camera& camera = *Camera::Main();
            const Vec3 eye = camera.Object().Position();
            const Rect words = DialogManager::Instance().DialogPanel->Card->Find<RectTransform>()->ScreenRect();
            for (const float up : {0.4f, 0.9f, 1.3f, 1.75f}) {
                const Vec3 point = Position() + Axis::Up * up;
                const Vec3 seen = camera.WorldToViewportPoint(point);
                EXPECT_GT(seen.z, 1) << up << " m up: the camera is in him or behind him";
                EXPECT_TRUE(seen.x > 0.05f && seen.x < 0.95f && seen.y > 0.05f && seen.y < 0.95f)
                    << up << " m up: out of the picture at " << seen.x << " " << seen.y;
                EXPECT_FALSE(words.Contains(Vec2(camera.WorldToScreenPoint(point)))) << up << " m up: under the words";
                if (up < 1) continue;
                const auto wall =
                    Physics::Raycast(eye, point - eye, Distance(eye, point) - 0.4f, Layer::Scenery, Triggers::Ignore);
                EXPECT_FALSE(wall) << up << " m up: behind " << wall->Object->Name;
            }
        }
        App::SetScreenSize(int(size.x), int(size.y));
    }

    /// From the menu: a new game, its tutorial done, and the city he comes to after it.
    void BeginANewGameThroughTheTutorial() {
        for (const char* button : {"New game", "Yes"}) {
            driver->Click(button);
            driver->Wait(0.5f);
        }
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("Welcome"); }, 15));
        TrainingManager::Instance->TrainingComplete_Custom();
        driver->Frames(2);
        driver->Click("To the city");
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Pause"); }, 15));
    }

    /// Told to get into the car beside him, he walks to it from where the words left him and presses F as soon as it
    /// is offered: F puts him in the car, and nowhere that the car is offered does a board's offer come up with it.
    void ExpectFTakesHimIntoTheCar(const StealAVehicleTask& steal) {
        constexpr float Beside = 25;        // metres: at most across the street
        constexpr float Offered = 6;        // from the car, where its button shows
        constexpr float BoardReach = 1.8f;  // from a board's middle to his, where its button shows
        const auto car = Nearest<DrivableVehicle>([&](DrivableVehicle& one) {
            return steal.CheckCondition(one) && !one.CurrentDriver && !one.GetVehicleStatus()->Dead;
        });
        ASSERT_TRUE(car);
        const Vec3 from = Flat(Position()), to = Flat(car->Object().Position());
        ASSERT_LT(Distance(from, to), Beside);
        for (const Ref<PropPickUpDummy>& board : SceneObject::FindAllInScene<PropPickUpDummy>()) {
            const Vec3 at = Flat(board->Object().Position());
            EXPECT_GT(Distance(at, to), Offered + BoardReach) << "a board by the car at " << at.x << " " << at.z;
        }

        driver->Go(Position(), Heading(to - from));
        driver->Wait(1.1f);  // until the camera lets go of his back
        // Until the button offers this car: a car passing along the street may be offered on the way.
        EXPECT_TRUE(Hold(
            Key::W,
            [&] {
                return (driver->CanClick("GetInButton") && Interactions().LastDrivableVehicle == car) ||
                       Distance(Flat(Position()), to) < 2;
            },
            8));
        driver->Wait(0.3f);
        driver->TapKey(Key::F);
        EXPECT_TRUE(driver->WaitUntil([&] { return Interactions().IsDrivingAVehicle(); }, 8)) << "not in the car";
        EXPECT_FALSE(PlayerManager::Instance()->AnimationController->isSkating) << "on a board";
    }
};

TEST_F(QuestStarts, TheFirstJobIsAheadInTheMiddleOfTheFirstViewWhetherTheTutorialIsSkippedOrDone) {
    for (const bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial ? "after the tutorial" : "skipping it");
        if (tutorial) {
            Restart();
            driver->ToMenu();
            ASSERT_NO_FATAL_FAILURE(BeginANewGameThroughTheTutorial());
        }
        driver->Wait(1);
        Qwest& first = Named("A clean bill of health");
        const Ref<QwestStart> start = StartOf(first);
        ASSERT_TRUE(start);
        EXPECT_EQ(LedTo(), &first);
        EXPECT_LT(Distance(start->Object().Position(), Position()), 25);

        const Vec3 seen = Camera::Main()->WorldToViewportPoint(start->Object().FindChild("Emblem")->Position());
        EXPECT_GT(seen.z, 0);
        EXPECT_NEAR(seen.x, 0.5f, 0.12f) << "in the middle of the view, not at its edge under the HUD";
        EXPECT_NEAR(seen.y, 0.5f, 0.25f);

        // On the corner map its flag stands clear of the hero's arrow.
        MiniMap& map = *MiniMap::Instance();
        ASSERT_TRUE(first.MarkForMiniMap && first.MarkForMiniMap->Object().IsOnInHierarchy());
        const Vec3 onMap = map.MiniMapCamera->WorldToViewportPoint(first.MarkForMiniMap->Object().Position());
        const Rect corner = map.PlayerIcon->Parent()->FindChild("Map")->Find<RectTransform>()->ScreenRect();
        const Vec2 flag = corner.Min + Vec2(onMap) * corner.Size();
        const Rect hero = map.PlayerIcon->Find<RectTransform>()->ScreenRect();
        EXPECT_FALSE(hero.Contains(flag)) << "under the hero's own mark";
        EXPECT_GT(flag.y, hero.Max.y) << "ahead of him, as it is in the view";
    }
}

TEST_F(QuestStarts, AJobStartsAndAWalkEndsAsHisFeetStepOntoTheRingDrawnRoundTheMarker) {
    Qwest& first = Named("A clean bill of health");
    // Puts up the marker and tells whether it is still waiting for him.
    struct Marker {
        const char* Kind;
        std::function<Ref<SceneObject>()> Put;
        std::function<bool()> Waits;
    };
    BaseTask* walk = nullptr;
    const Marker markers[] = {
        {"a job's start",
         [&]() -> Ref<SceneObject> {
             for (Qwest* active : std::vector(Quests().ActiveQwests)) Quests().QwestFailed(*active);
             if (!IsOffered(first)) Quests().PlaceQuestOnMap(first);
             driver->Frames(2);
             return StartOf(first)->Object();
         },
         [&] { return IsOffered(first); }},
        {"a walk's end",
         [&]() -> Ref<SceneObject> {
             if (!walk) {
                 Take(first);
                 Listen();
                 walk = first.GetCurrentTask();
             }
             first.MoveToTask(walk);
             Listen();
             return Quests().MarkedTarget();
         },
         [&] { return IsActive(first) && first.GetCurrentTask() == walk; }},
        // Scaled up, as the fountain's is, its trigger still reaches as far as its ring.
        {"a wide walk's end",
         [&]() -> Ref<SceneObject> {
             constexpr float Wide = 5;  // metres, the ring's radius
             dynamic_cast<ReachPointTask&>(*walk).AdditionalPointRadius = content::WalkInScale(Wide) - 1;
             first.MoveToTask(walk);
             Listen();
             const Ref<SceneObject> marker = Quests().MarkedTarget();
             if (marker) {
                 EXPECT_NEAR(marker->FindChild("Ring")->Scale().x, Wide, 0.1f) << "its ring is not scaled up";
             }
             return marker;
         },
         [&] { return IsActive(first) && first.GetCurrentTask() == walk; }},
    };
    for (const Marker& kind : markers) {
        for (const Key gait : {Key::LeftAlt, Key::None, Key::LeftShift}) {
            SCOPED_TRACE(fmt::format("{}, {}", kind.Kind, EnumName(gait)));
            driver->Go(Position() + Vec3(0, 0, -20), 0);  // out of reach of the marker while it is put up
            driver->Wait(0.2f);
            const Ref<SceneObject> marker = kind.Put();
            ASSERT_TRUE(marker && kind.Waits());
            const float ring = marker->FindChild("Ring")->Scale().x;  // its mesh is of radius 1
            const Vec3 at = marker->Position();                       // a marker taken goes back to its pool
            driver->Go(at + Vec3(0, 0, -9), 0);
            driver->Wait(1.1f);
            if (gait != Key::None) driver->KeyDown(gait);
            float toFeet = Infinity;  // from the marker to the nearest edge of his body
            ASSERT_TRUE(Hold(
                Key::W,
                [&] {
                    toFeet = Distance(Flat(Position()), Flat(at)) - content::BodyRadius;
                    return !kind.Waits();
                },
                6));
            if (gait != Key::None) driver->KeyUp(gait);
            EXPECT_LT(toFeet, ring + 0.05f) << "it took him before his feet were on the ring";
            EXPECT_GT(toFeet, ring - 0.3f) << "his feet were in the ring and it did not take him";
            Listen();
        }
    }
}

// Walked into from the street and along it, under pavement trees' crowns and shelters' roofs too. The traffic goes
// first: its walkers and cars stand where the dice put them, on a marker or across a way in.
TEST_F(QuestStarts, EveryJobOpensWithTheHeroWholeInViewAndClearOfTheWordsAtEitherScreenSize) {
    TrafficManager& traffic = TrafficManager::Instance();
    traffic.ChangeTrafficDensity(0);
    for (const auto& vehicle : std::vector(traffic.SpawnedVehicles())) PoolManager::Instance().ReturnToPool(vehicle);
    for (const auto& walker : std::vector(traffic.SpawnedNpcs())) PoolManager::Instance().ReturnToPool(walker);
    for (Qwest* qwest : Quests().AllQwests())
        if (qwest->LevelIndex < 0) WalkIntoStart(*qwest);
}

// An achievement may be won with a quest's last words, and its notice shows at the top, where the words do. The
// notice is on a canvas of its own, which must measure as the words' does at either size of the screen.
TEST_F(QuestStarts, TheWordsOfADialogMakeRoomForAnAchievementsNotice) {
    Dialog dialog{.DialogName = "Notice", .Replics = {{"Bex", "Mind my mug."}}};
    DialogManager::Instance().StartDialog(dialog);
    driver->Frames(2);
    SceneObject& notice = *UIGame::Instance->achievmentUI;
    const auto card = [] { return DialogManager::Instance().DialogPanel->Card->Find<RectTransform>()->ScreenRect(); };
    const Vec2 size = App::ScreenSize();
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        driver->Frames(2);
        const Rect alone = card();
        notice.SetOn(true);
        driver->Frames(2);
        EXPECT_FALSE(card().Overlaps(notice.Find<RectTransform>()->ScreenRect()));
        EXPECT_LT(card().Max.y, alone.Max.y) << "it did not move down";  // pixels count up from the bottom
        notice.SetOn(false);
        driver->Frames(2);
        EXPECT_EQ(card().Max.y, alone.Max.y);
    }
    App::SetScreenSize(int(size.x), int(size.y));
    Listen();
}

// The tutorial's message sits at the top as the words do: while a dialog plays, it is put away, and it comes back
// after.
TEST_F(QuestStarts, TheTutorialsMessageNeverShowsOverTheWordsOfADialog) {
    Restart();
    driver->ToMenu();
    for (const char* button : {"New game", "Yes"}) {
        driver->Click(button);
        driver->Wait(0.5f);
    }
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("Welcome"); }, 15));
    SceneObject& message = *TrainingManager::Instance->MessageText->Object().Parent();
    ASSERT_TRUE(message.IsOnInHierarchy());
    Dialog dialog{.DialogName = "Tutorial", .Replics = {{"Bex", "Not now."}}};
    DialogManager::Instance().StartDialog(dialog);
    driver->Frames(2);
    const Rect words = DialogManager::Instance().DialogPanel->Card->Find<RectTransform>()->ScreenRect();
    EXPECT_FALSE(message.IsOnInHierarchy() && message.Find<RectTransform>()->ScreenRect().Overlaps(words));
    Listen();
    EXPECT_TRUE(message.IsOnInHierarchy()) << "the tutorial did not come back";
    EXPECT_TRUE(driver->Sees("Welcome"));
}

TEST_F(QuestStarts, BexsJobComesOnInViewAheadOfWhereTheFirstJobEndsBesideACar) {
    constexpr float Near = 42;     // metres from where he stands: across the street from the forecourt
    constexpr float CarReach = 8;  // metres from her marker
    constexpr float GangReach = 30;
    Qwest& first = Named("A clean bill of health");
    Take(first);
    Listen();
    // The last walk is taken as the path line leads it, straight from the one before, and he stops where it ends.
    const auto& last = dynamic_cast<const ReachPointTask&>(*first.TasksList.back());
    while (IsActive(first) && first.GetCurrentTask() != &last) {
        WorkOn(*first.GetCurrentTask());
        Listen();
    }
    ASSERT_TRUE(IsActive(first));
    const Vec3 way = Normalized(WithY(last.PointPosition - Position(), 0));
    driver->Go(last.PointPosition - way * 6.f + Axis::Up * 0.1f, Heading(way));
    ASSERT_TRUE(Hold(
        Key::W, [&] { return !IsActive(first); }, 6));
    Listen();
    driver->Click("Collect");

    Qwest& wheels = Named("Borrowed wheels");
    ASSERT_TRUE(driver->WaitUntil([&] { return IsOffered(wheels); }, 35)) << "after the countdown";
    driver->Frames(2);
    const Ref<QwestStart> start = StartOf(wheels);
    ASSERT_TRUE(start);
    EXPECT_EQ(LedTo(), &wheels);
    const Vec3 marker = start->Object().FindChild("Emblem")->Position();
    EXPECT_LT(Distance(marker, Position()), Near);
    ExpectSeen(marker, 0);

    // The way there crosses no avenue and passes no gang's yard.
    const content::CityPlan& plan = content::CityPlan::Get();
    constexpr int Steps = 20;
    for (int step = 0; step <= Steps; ++step) {
        const float share = float(step) / Steps;
        const Vec2 point = Lerp(content::OnPlan(Position()), content::OnPlan(marker), share);
        for (const content::Street& street : plan.Streets)
            EXPECT_FALSE(street.IsAvenue && street.Surface.Contains(point)) << "on an avenue at " << share;
        for (const content::Spot& yard : plan.Spots(content::SpotKind::GangCorner))
            EXPECT_GT(Distance(content::OnPlan(yard.Position), point), GangReach) << "by a gang's yard at " << share;
    }

    // He walks straight in, takes the car nearest her, and pulls off the kerb without a knock.
    driver->Go(Position(), Heading(WithY(marker - Position(), 0)));
    ASSERT_TRUE(Hold(
        Key::W, [&] { return IsActive(wheels); }, 15))
        << "something stands in the way";
    Listen();
    WorkOn(*wheels.GetCurrentTask());
    ASSERT_TRUE(Interactions().IsDrivingAVehicle());
    DrivableVehicle& car = *Interactions().LastDrivableVehicle;
    const Vec3 parked = car.Object().Position();
    EXPECT_LT(Distance(parked, wheels.StartPosition), CarReach) << "no car beside her";
    const float health = car.GetVehicleStatus()->Health.Current;
    ASSERT_TRUE(Hold(
        Key::W, [&] { return Distance(car.Object().Position(), parked) > CarReach; }, 3));
    EXPECT_EQ(car.GetVehicleStatus()->Health.Current, health);
}

TEST_F(QuestStarts, AfterBexsFirstJobThePathLineLeadsToHerNextRatherThanToTheSideJob) {
    Qwest& wheels = TakeBexsJob();
    Play(wheels);
    driver->Click("Collect");
    Qwest& next = Named("Tools of the trade");
    ASSERT_TRUE(driver->WaitUntil([&] { return IsOffered(next) && IsOffered(Named("The meter is running")); }, 40));
    driver->Frames(2);
    EXPECT_EQ(LedTo(), &next) << "when the job is over";

    Restart();
    driver->Start();
    EXPECT_EQ(LedTo(), &Named("Tools of the trade")) << "in the next game";
}

// Bex's job comes on at the end of the countdown after the first one, where a player who walks on meanwhile may well
// stand by then.
TEST_F(QuestStarts, AJobThatComesOnRoundHimStartsAsHeStandsInItsRing) {
    Qwest& wheels = Named("Borrowed wheels");
    ASSERT_FALSE(IsOffered(wheels));
    driver->Go(wheels.StartPosition + Vec3(1, 0.1f, 0), 0);
    driver->Wait(0.5f);
    Quests().PlaceQuestOnMap(wheels);
    EXPECT_TRUE(driver->WaitUntil([&] { return IsActive(wheels); }, 1)) << "he stood in its ring and it waited";
}

TEST_F(QuestStarts, AJobThatFailsUnderHisFeetStartsAgainOnlyOnceHeHasLeftItAndComeBack) {
    Qwest& first = Named("A clean bill of health");
    Take(first);
    Listen();
    Quests().QwestFailed(first);  // as giving it up from the list does
    driver->Wait(1);
    EXPECT_TRUE(IsOffered(first)) << "it has started again under his feet";

    driver->Go(first.StartPosition + Vec3(0, 0.1f, -8), 0);
    driver->Wait(0.5f);
    EXPECT_TRUE(IsOffered(first));
    driver->Go(first.StartPosition + Axis::Up * 0.1f);
    EXPECT_TRUE(driver->WaitUntil([&] { return IsActive(first); }, 3));
}

// The reload of a death ends the job under way, as a blown-up job car did; the next life says so, and the job waits at
// its start, where the path line leads him and the map's flag stands. He is shot by the police, as a new player was,
// and so wakes at the police station, a few streets and a block's corner away from it.
TEST_F(QuestStarts, AJobCutShortByHisDeathIsToldToHaveFailedInTheNextLifeAndWaitsAtItsStart) {
    Qwest& wheels = TakeBexsJob();
    Listen();
    const auto* steal = dynamic_cast<const StealAVehicleTask*>(wheels.GetCurrentTask());
    ASSERT_TRUE(steal);
    Steal(*steal);
    ASSERT_TRUE(Interactions().IsDrivingAVehicle());
    Listen();
    const auto officer = Nearest<HitEntity>([](HitEntity& one) { return one.Faction == Faction::Police; });
    ASSERT_TRUE(officer);
    HitEntity& hero = *PlayerManager::Instance()->PlayerAsTarget();
    hero.OnHit(DamageType::Bullet, officer, 2 * hero.Health.Max, Position(), Axis::Forward, 0);
    const Ref<PlayerManager> old = PlayerManager::Instance();
    ASSERT_TRUE(driver->WaitUntil([&] { return !old && driver->IsInPlay(); }, 20));
    // Large over the middle of the view for a while, as what the death cost is.
    const auto toldInTheMiddle = [] {
        for (const SceneObject* line : content::Ui::Find("Canvas/Game/Main/Feed").Children()) {
            const Ref<Text> text = line->Find<Text>();
            if (!line->IsOnInHierarchy() || !text || text->GetText() != "'Borrowed wheels' failed!") continue;
            const Rect place = text->Frame().ScreenRect();
            const Vec2 screen = App::ScreenSize();
            return Distance(place.Center(), screen / 2.f) < 0.25f * screen.y &&
                   place.Size().y > 1.5f * text->Frame().Size().y * Canvas::Scale();
        }
        return false;
    };
    EXPECT_TRUE(driver->WaitUntil(toldInTheMiddle, 12));
    EXPECT_TRUE(driver->WaitUntil([&] { return !toldInTheMiddle() && driver->Sees("'Borrowed wheels' failed!"); }, 6))
        << "and then in its row";
    Qwest& again = Named("Borrowed wheels");
    EXPECT_TRUE(IsOffered(again));
    EXPECT_FALSE(IsActive(again));

    EXPECT_LT(Distance(Flat(Position()), Flat(At(content::Landmark::PoliceStation).Position)), 5) << "woke elsewhere";
    EXPECT_EQ(LedTo(), &again);
    const Ref<MarkForMiniMap> flag = again.MarkForMiniMap;
    ASSERT_TRUE(flag && flag->Object().IsOnInHierarchy()) << "no flag on the map";
    const std::vector<Vec3>& line = SceneObject::FindInScene<PlayerPath>()->lineRenderer->Points;
    ASSERT_GT(line.size(), 2) << "not along the streets";
    EXPECT_LT(Distance(Flat(line.back()), Flat(flag->Object().Position())), 1) << "the line ends away from the flag";
    EXPECT_LT(Distance(Flat(line.front()), Flat(Position())), 1) << "the line begins away from him";
}

// The jobs that begin by taking a car that waits beside their start, from where he stands on the marker.
TEST_F(QuestStarts, EveryJobThatStartsBesideItsCarHasFTakeHimIntoIt) {
    std::vector<std::string> jobs;
    for (const Qwest* qwest : Quests().AllQwests())
        if (qwest->LevelIndex < 0) jobs.push_back(qwest->Name);
    int cars = 0;
    for (const std::string& name : jobs) {
        SCOPED_TRACE(name);
        Qwest& qwest = Named(name);  // a new game each time he drives off
        if (!IsOffered(qwest)) Quests().PlaceQuestOnMap(qwest);
        driver->Frames(2);
        Take(qwest);
        Listen();
        driver->Wait(0.5f);
        const auto* steal = dynamic_cast<const StealAVehicleTask*>(qwest.GetCurrentTask());
        if (!steal) {
            Quests().QwestFailed(qwest);
            continue;
        }
        ++cars;
        ExpectFTakesHimIntoTheCar(*steal);
        Restart();
        driver->Start();
    }
    EXPECT_EQ(cars, 5);
}

// A level picked from the menu is under way as its scene comes into view, without a key pressed, and so it is again in
// the life after a death, which in a level begins where the first one did.
TEST_F(QuestStarts, APickedLevelBeginsAsItsSceneComesIntoViewAndAgainAfterADeath) {
    constexpr float Soon = 3;  // seconds from the first frame of the scene
    LevelMode::Pick(0);
    Restart();
    driver->ToMenu();
    driver->Click("Levels");
    driver->Wait(0.5f);
    driver->Click("Level 1");
    ASSERT_TRUE(driver->WaitUntil([] { return PlayerManager::Instance().operator bool(); }, 15));
    for (const char* life : {"the first life", "the life after a death"}) {
        SCOPED_TRACE(life);
        const Vec3 woke = Position();
        ASSERT_TRUE(driver->WaitUntil([] { return DialogManager::Instance().IsPlaying(); }, Soon)) << "no words";
        EXPECT_TRUE(IsActive(Named("Walk in the park")));
        Listen();
        EXPECT_GT(Distance(Position(), woke), 10.f) << "the level did not take him to the park";
        if (std::string_view(life) != "the first life") break;
        const Ref<PlayerManager> old = PlayerManager::Instance();
        old->PlayerAsTarget()->Die();
        ASSERT_TRUE(driver->WaitUntil([&] { return !old && PlayerManager::Instance(); }, 20));
    }
}

// A level begins where a game does, and puts him in its own place: the words are spoken over it, and the camera looks
// north when they end. The first level is played as a new player comes to it, from the menu after the tutorial.
TEST_F(QuestStarts, EveryLevelSpeaksOverItsPlaceAndOpensWithItsCarOrItsFoesInViewAndTheCarFacingItsFirstMarker) {
    constexpr float CarReach = 15;      // metres from where he stands when the words end
    constexpr float FoeReach = 40;      // across a crossing
    constexpr float MostOffAhead = 30;  // degrees between the car's nose and its first marker
    constexpr float CameraReach = 10;   // metres from him to the camera that shows him
    int cars = 0, fights = 0;
    for (int index = 0; index <= LevelMode::LastIndex; ++index) {
        SCOPED_TRACE(fmt::format("level {}", index + 1));
        LevelMode::Pick(index);
        Restart();
        driver->ToMenu();
        if (index == 0) {
            ASSERT_NO_FATAL_FAILURE(BeginANewGameThroughTheTutorial());
            for (const char* button : {"Pause", "Main menu", "Yes"}) {
                driver->Click(button);
                driver->Wait(0.5f);
            }
            driver->ToMenu();
        }
        driver->Click("Levels");
        driver->Wait(0.5f);
        Qwest* const begun = BeginTheLevel(index);
        ASSERT_TRUE(begun);
        Qwest& level = *begun;
        driver->Frames(1);
        EXPECT_GT(Distance(Position(), level.StartPosition), CameraReach) << "the level did not move him";
        EXPECT_LT(Distance(Camera::Main()->Object().Position(), Position()), CameraReach) << "under its first words";
        ExpectHeroInViewClearOfTheWords("under its first words");
        Listen();
        driver->Wait(1);
        ASSERT_TRUE(IsActive(level));
        if (dynamic_cast<const ReachPointTask*>(level.GetCurrentTask())) continue;  // its marker stands ahead

        const auto* steal = dynamic_cast<const StealAVehicleTask*>(level.GetCurrentTask());
        // Its car, or its nearest foe.
        const auto find = [&]() -> Ref<SceneObject> {
            if (steal) {
                const auto car =
                    Nearest<DrivableVehicle>([&](DrivableVehicle& one) { return steal->CheckCondition(one); });
                return car ? car->Object() : Ref<SceneObject>();
            }
            const auto foe = Nearest<HumanoidStatusNPC>([&](HumanoidStatusNPC& one) {
                return !one.Dead && one.Faction != Faction::Civilian && one.Object().IsUnder(Quests().Object());
            });
            return foe ? foe->Object() : Ref<SceneObject>();
        };
        // They come on with the city round its place, when the city next looks where the camera is: every two seconds
        // while he stands.
        driver->WaitUntil(
            [&] {
                const Ref<SceneObject> one = find();
                return one && Distance(one->Position(), Position()) < (steal ? CarReach : FoeReach);
            },
            2);
        const Ref<SceneObject> target = find();
        ASSERT_TRUE(target);
        ++(steal ? cars : fights);
        if (steal) {
            EXPECT_LT(target->Find<DrivableVehicle>()->MainRigidbody()->Speed(), 0.5f)
                << "it came out on top of something";
        }
        const Vec3 top = target->Position() + Axis::Up;
        EXPECT_LT(Distance(top, Position()), steal ? CarReach : FoeReach);
        ExpectSeen(top, 2);
        if (!steal) continue;

        const auto* drive = dynamic_cast<const VehiclePointTask*>(steal->NextTask);
        ASSERT_TRUE(drive);
        const Vec3 nose = Flat(target->Forward());
        const Vec3 way = Flat(drive->PointPosition - target->Position());
        EXPECT_LT(Angle(nose, way), MostOffAhead) << "the first marker is not ahead of it";
        ExpectFTakesHimIntoTheCar(*steal);
    }
    EXPECT_EQ(cars, 3);
    EXPECT_EQ(fights, 5);
}

// The hint of a job that asks for a purchase stands by the shop's button, which it names, and on nothing: at the foot
// of the screen it lay across his legs.
TEST_F(QuestStarts, TheShoppingHintStandsClearOfHimAndOfTheButtonsAtEitherScreenSize) {
    QwestProfile::SetQwestStatus({{"A clean bill of health", true}, {"Borrowed wheels", true}});
    Restart();
    driver->Start();
    Take(Named("Tools of the trade"));
    Listen();
    driver->Wait(1);
    const SceneObject& hint = content::Ui::Find("Canvas/Game/Main/ShoppingHint");
    ASSERT_TRUE(hint.IsOnInHierarchy());
    const Vec2 size = App::ScreenSize();
    for (const auto& [width, height] : {std::pair(1920, 1080), std::pair(960, 540)}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        App::SetScreenSize(width, height);
        driver->Frames(2);
        const Rect rect = hint.Find<RectTransform>()->ScreenRect();
        const Camera& camera = *Camera::Main();
        for (const float up : {0.2f, 0.5f, 0.9f, 1.3f, 1.75f}) {
            EXPECT_FALSE(rect.Contains(Vec2(camera.WorldToScreenPoint(Position() + Axis::Up * up)))) << up << " m up";
        }
        for (const char* other : {"Canvas/Game/Main/Buttons", "Canvas/Game/Main/Purse"}) {
            EXPECT_FALSE(rect.Overlaps(content::Ui::Find(other).Find<RectTransform>()->ScreenRect())) << other;
        }
    }
    App::SetScreenSize(int(size.x), int(size.y));
}

}  // namespace
}  // namespace game
