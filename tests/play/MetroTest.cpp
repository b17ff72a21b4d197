/*
 * Takes the hero through the metro: he stands at an entrance, goes down by key, by button or on
 * foot, meets a map that stops game time, and comes out where he chose or where he went in. The
 * fixture's helpers carry those steps, and the tests add what may disturb them: police stars, a
 * feed line, a parked car, a death, a cutscene frame that runs out. State is read through the
 * game's singletons, so a helper that waits for the map has to come before one that taps on it or
 * closes it.
 */
#include <functional>

#include "camera/CameraManager.h"
#include "camera/modes/CameraMode.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "core/util/EnumNames.h"
#include "engine/gui/Gui.h"
#include "engine/gui/RectTransform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "npc/factions/FactionsManager.h"
#include "support/HeroTest.h"
#include "ui/feed/InGameLogManager.h"
#include "ui/map/MiniMap.h"
#include "vehicles/DrivableVehicle.h"
#include "world/metro/Metro.h"
#include "world/metro/MetroPanel.h"

namespace game {
namespace {

using content::MetroStation;

class MetroTest : public testing::HeroTest {
protected:
    static const MetroStation& Station(int index) { return content::CityPlan::Get().MetroStations[index]; }
    static bool InMetro() { return MetroManager::Instance().InMetro; }
    static FactionsManager& Factions() { return FactionsManager::Instance(); }

    // The third axis runs down the stairs, so -2 is on the street before the top step, and the
    // entrance's own heading turns him to face down. Holding W from here therefore walks him in.
    void StandAt(const MetroStation& station) {
        driver->Go(station.Entrance.At({0, 0, -2}), station.Entrance.Heading);
        driver->Wait(0.3f);
    }
    bool ReachesTheMap() {
        return driver->WaitUntil([&] { return driver->Sees("You are here"); }, 10);
    }
    // The position is compared only after InMetro has turned false. The result is false both when
    // he is still below after 8 seconds and when he surfaces 2 or more away from this station's
    // exit.
    bool WalksOutOf(const MetroStation& station) {
        return driver->WaitUntil([] { return !InMetro(); }, 8) && Distance(Position(), station.Outside()) < 2;
    }
    // The minimap camera gives the station as a share of its view, which is then laid over the
    // view's rectangle on screen. A share of (0.25, 0.5) in a view from (100, 50) sized (400, 300)
    // is tapped at (200, 200). The map must be open, since front() needs a view to have been
    // found.
    void TapOnTheMap(const MetroStation& station) {
        const Rect view = driver->Find("MapView").front()->Find<RectTransform>()->ScreenRect();
        const Vec2 share(MiniMap::Instance()->MiniMapCamera->WorldToViewportPoint(station.Entrance.Position));
        Gui::Tap(view.Min + share * view.Size());
        driver->Frames(4);
    }
};

TEST_F(MetroTest, TwoStarsAreLostOnARideAndHeWalksOutAtTheOtherStation) {
    StandAt(Station(0));
    Factions().CommitedACrime();
    // The crime has moved the standing by its own amount, so the change is worked out from the
    // current value: at -1 it would be -3.5, which lands on -4.5 all the same.
    Factions().ChangePlayerRelations(Faction::Police, -4.5f - Factions().GetPlayerRelationsValue(Faction::Police));
    ASSERT_EQ(Factions().Stars(), 2);
    driver->TapKey(Key::F);
    ASSERT_TRUE(ReachesTheMap());
    // The stars are gone as soon as the map is up, before a destination is chosen.
    EXPECT_EQ(Factions().Stars(), 0);
    EXPECT_EQ(Time::Scale(), 0);

    TapOnTheMap(Station(2));
    EXPECT_EQ(Time::Scale(), 0) << "the first tap only chooses";
    TapOnTheMap(Station(2));
    EXPECT_TRUE(WalksOutOf(Station(2)));
    EXPECT_FALSE(MiniMap::Instance()->IsFullScreen);
    EXPECT_FALSE(MiniMap::Instance()->UserMark->IsOn());
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode()->Type(), Modes::Type::ThirdPerson);

    const Vec3 arrival = Position();
    // Five seconds of walking show that the controls answer again, and also carry him out of reach
    // of the entrance's button.
    driver->KeyDown(Key::D);
    driver->Wait(5);
    EXPECT_GT(Distance(Position(), arrival), 7) << "the player has him back";
    EXPECT_FALSE(driver->CanClick("GetInMetroButton"));
}

TEST_F(MetroTest, EveryStationCanBeWalkedIntoAndLeftByTheCloseButton) {
    for (const MetroStation& station : content::CityPlan::Get().MetroStations) {
        SCOPED_TRACE(station.Name);
        StandAt(station);
        // No button is pressed here: walking down the stairs is enough. W is held until the map
        // shows.
        driver->KeyDown(Key::W);
        ASSERT_TRUE(ReachesTheMap());
        driver->KeyUp(Key::W);
        for (const MetroStation& other : content::CityPlan::Get().MetroStations)
            EXPECT_EQ(driver->CanClick(other.Name), other.Name != station.Name) << "the list offers " << other.Name;
        driver->TapKey(Key::Escape);
        EXPECT_TRUE(WalksOutOf(station));
        EXPECT_TRUE(driver->CanClick("Pause"));
        driver->Wait(1.1f);  // until the camera is behind him again
    }
}

// The walk down and back up runs in game time behind its own panel, and a line that was showing waits for the end.
TEST_F(MetroTest, ALineOfTheFeedThatTheWayDownHidesIsShownAgainForTheRestOfItsTime) {
    StandAt(Station(0));
    const InGameLogManager& feed = InGameLogManager::Instance();
    InGameLogManager::Instance().RegisterNewMessage(MessageType::QuestFinished, "Errand");
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->Sees("'Errand' complete!"); }, 1));
    constexpr float Before = 1;
    driver->Wait(Before);
    const float start = Time::Now();
    driver->TapKey(Key::F);
    ASSERT_TRUE(ReachesTheMap());
    driver->TapKey(Key::Escape);
    ASSERT_TRUE(WalksOutOf(Station(0)));
    ASSERT_TRUE(driver->WaitUntil([&] { return driver->IsInPlay(); }, 8));
    // A trip shorter than the time left would prove nothing, as the line could still be showing
    // without having been held back.
    ASSERT_GT(Time::Now() - start, feed.MessageLifeTime - Before) << "hidden for longer than it had left";
    float shown = 0;
    // Adds up game time frame by frame while the line is visible. The cap ends the loop for a line
    // that stays: with a lifetime of 5, the sum would stop near 5 against an expected 4, outside
    // the tolerance of 0.5.
    while (driver->Sees("'Errand' complete!") && shown < feed.MessageLifeTime) {
        driver->Frames(1);
        shown += Time::Delta();
    }
    EXPECT_NEAR(shown, feed.MessageLifeTime - Before, 0.5f);
}

TEST_F(MetroTest, TheMapShowsTheWholeIslandAndTheStationHeIsAtOverTheWaypointAndHisOwnMark) {
    MiniMap& map = *MiniMap::Instance();
    // A negative inset moves the sides outwards.
    const content::Plot island = content::CityPlan::Get().Promenade.Inset(-40);  // and its shore
    for (const MetroStation& station : content::CityPlan::Get().MetroStations) {
        SCOPED_TRACE(station.Name);
        // The waypoint goes on the very station he enters, so that pin, arrow and station mark all
        // fall on one spot, the hardest case for the pixel count below.
        map.UserMark->SetPosition(station.Entrance.Position);
        map.UserMark->SetOn(true);
        StandAt(station);
        driver->KeyDown(Key::W);
        ASSERT_TRUE(ReachesTheMap());
        driver->KeyUp(Key::W);
        driver->Frames(40);  // as the panel fades in

        for (const content::Compass corner : content::AllSides) {
            // A plot's corner is flat, so its y becomes the world's z. Inside the view both shares
            // lie between 0 and 1.
            const Vec3 seen =
                map.MiniMapCamera->WorldToViewportPoint(Vec3(island.Corner(corner).x, 0, island.Corner(corner).y));
            EXPECT_TRUE(seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1)
                << EnumName(corner) << " of the island at " << seen.x << " " << seen.y;
        }
        // Much of his station's mark shows its colour, unhidden by the pin or his arrow over it.
        const Rect view = driver->Find("MapView").front()->Find<RectTransform>()->ScreenRect();
        const Vec3 place = map.MiniMapCamera->WorldToViewportPoint(station.Entrance.Position);
        // Half the sprite's width is its radius in world units, and the view is twice
        // OrthographicSize high, hence the 4. A mark 40 wide, with a size of 400 and a view 800
        // pixels high, has a radius of 20 pixels.
        const SpriteRenderer& icon = *MetroManager::Instance().CurrentMetro->MetroMark->Icon();
        const float radius =
            icon.Size.x * icon.Object().Scale().x / 4 / map.MiniMapCamera->OrthographicSize * view.Size().y;  // pixels
        const Texture shot = Graphics::Capture();
        const Vec2 middle = view.Min + Vec2(place) * view.Size();
        int shown = 0, all = 0;
        for (int dx = -int(radius); dx <= int(radius); ++dx) {
            for (int dy = -int(radius); dy <= int(radius); ++dy) {
                // Keeps to a disc slightly smaller than the mark, leaving out its rim and the
                // square's corners. With a radius of 20 the limit is 18 squared, 324: (12, 12)
                // gives 288 and counts, (13, 13) gives 338 and does not.
                if (Square(dx) + Square(dy) > Square(0.9f * radius)) continue;
                const Color pixel = Unpack(shot.At(RoundToInt(middle.x) + dx, RoundToInt(middle.y) + dy));
                const Color own = MetroMarkForMiniMap::CurrentColor;
                // The comparison adds 1 for a pixel whose red, green and blue lie within 0.25 of
                // the mark's colour, so slight blending still counts.
                shown += Distance(Vec3(pixel.r, pixel.g, pixel.b), Vec3(own.r, own.g, own.b)) < 0.25f;
                ++all;
            }
        }
        EXPECT_GT(shown, all / 3) << shown << " of " << all;

        driver->TapKey(Key::Escape);
        EXPECT_TRUE(WalksOutOf(station));
        driver->Wait(1.1f);
    }
}

TEST_F(MetroTest, WhereverTheButtonIsOfferedItTakesHimDown) {
    // In a station's axes: right, up, down the stairs. The rails run along both sides of the stairs.
    constexpr std::pair<std::string_view, Vec3> Places[] = {
        {"in front", {0, 0, -2.5f}},
        {"front left", {-2.2f, 0, -2}},
        {"front right", {2.2f, 0, -2}},
        {"left, by the top", {-2.9f, 0, 0.4f}},
        {"right, by the top", {2.9f, 0, 0.4f}},
        {"left, by the rail", {-3, 0, 2}},
        {"right, by the rail", {3, 0, 2}},
        {"left, further out", {-3.9f, 0, -0.3f}},
        {"right, further out", {3.9f, 0, -0.3f}},
        {"on the top step", {0, -0.3f, 0.8f}},
    };
    for (const MetroStation& station : content::CityPlan::Get().MetroStations) {
        for (const auto& [side, offset] : Places) {
            SCOPED_TRACE(fmt::format("{}, {}", station.Name, side));
            const Vec3 place = station.Entrance.At(offset);
            // Turns him towards the entrance from wherever he is put, so the sides and the front
            // are tried alike.
            driver->Go(place, Heading(station.Entrance.Position - place));
            driver->Wait(0.5f);
            // A place without the button is recorded as a failure and passed over, so that the
            // remaining places are still tried.
            if (!driver->CanClick("GetInMetroButton")) {
                ADD_FAILURE() << "the button is not offered";
                continue;
            }
            driver->TapKey(Key::F);
            EXPECT_TRUE(ReachesTheMap()) << fmt::format("from {} {} {}", place.x, place.y, place.z);
            // Whatever became of him, the next place starts from the street.
            driver->WaitUntil([&] { return driver->Sees("You are here") || !InMetro(); }, 10);
            if (driver->Sees("You are here")) driver->TapKey(Key::Escape);
            EXPECT_TRUE(WalksOutOf(station));
            driver->Wait(1.1f);
        }
    }
}

// Where he leaves a car at an entrance and the train is offered, F takes him down: pressed at once, as he climbs out,
// and pressed once the car's door is offered again a few seconds later, which leaves the key with the train.
class OutOfACarTest : public MetroTest {
protected:
    struct Parking {
        std::string_view Name;
        Vec3 At;        ///< in the station's axes: right, up, down the stairs
        float Heading;  ///< from the way down the stairs
    };
    // Heading is added to the station's own: at a station heading 180, a parking of 90 leaves the
    // car at 270, across the stairs, and one of 0 points it down them.
    static constexpr Parking Parkings[] = {
        {"across the mouth, his door to the stairs", {0, 0.3f, -3}, 90},
        {"across the mouth, further out", {0, 0.3f, -4.2f}, 90},
        {"nose into the stairs", {0, 0.3f, -2.6f}, 0},
        {"beside the left balustrade, his door to it", {-4.2f, 0.3f, 2}, 180},
        {"beside the right balustrade, his door to it", {4.2f, 0.3f, 2}, 0},
    };

    // A button can be on offer without owning the key, so its KeyHint has to be showing too.
    // CanClick comes first and keeps front() from an empty result.
    bool ShowsF(std::string_view button) const {
        return driver->CanClick(button) && driver->Find(button).front()->FindChild("KeyHint")->IsOnInHierarchy();
    }

    /// Parks a taxi there with him at the wheel and has him get out by F. False if the train is not offered then.
    bool GetsOutAt(const MetroStation& station, const Parking& parking, Ref<DrivableVehicle>& car) {
        PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
        // The car is handed out before anything can fail, so LeavesTheCar can remove it even when
        // this returns false.
        car = PoolManager::Instance().GetFromPool(content::VehicleTemplate(VehicleList::Taxi),
                                                  station.Entrance.At(parking.At),
                                                  Euler(0, station.Entrance.Heading + parking.Heading, 0));
        interactions.InstantEnterVehicle(*car, false);
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6));
        driver->TapKey(Key::F);
        // Both must hold in the same frame: he is out of the car and F belongs to the train.
        // Returning at the first such frame lets a caller press F while he is still climbing out.
        return driver->WaitUntil([&] { return !interactions.inVehicle && ShowsF("GetInMetroButton"); }, 3);
    }

    /// F has opened the metro's map; he walks back out.
    void TakesTheTrainAndComesBack(const MetroStation& station) {
        EXPECT_TRUE(ReachesTheMap());
        EXPECT_FALSE(PlayerInteractionsManager::Instance()->inVehicle) << "F took him back into the car";
        // A failed expectation above does not stop the test, so this waits until he is either at
        // the map or back outside, and Escape is pressed only in the first case.
        driver->WaitUntil([&] { return driver->Sees("You are here") || !InMetro(); }, 10);
        if (driver->Sees("You are here")) driver->TapKey(Key::Escape);
        EXPECT_TRUE(WalksOutOf(station));
    }

    /// Whatever became of him, the next parking starts from the street, with the car gone.
    void LeavesTheCar(const MetroStation& station, Ref<DrivableVehicle>& car) {
        // He gets out before the car is destroyed. On foot, this step is skipped.
        if (PlayerInteractionsManager::Instance()->inVehicle) {
            driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6);
            driver->TapKey(Key::F);
            driver->WaitUntil([&] { return !PlayerInteractionsManager::Instance()->inVehicle; }, 6);
        }
        if (car && car->IsActive()) car->DestroyVehicle();  // the way down clears the stairs of one in the way
        driver->Go(station.Entrance.At({0, 0, -25}));
        driver->Wait(6);  // until nothing of this car's buttons is left to come
    }

    /// At every parking of every station, where the train is offered as he gets out, `beforeF` runs and F is pressed,
    /// which takes him down. Nearly all of them offer it.
    void GetsOutEverywhereAndPressesF(const std::function<void()>& beforeF) {
        int offered = 0;
        for (const MetroStation& station : content::CityPlan::Get().MetroStations) {
            for (const Parking& parking : Parkings) {
                SCOPED_TRACE(fmt::format("{}, {}", station.Name, parking.Name));
                Ref<DrivableVehicle> car;
                if (GetsOutAt(station, parking, car)) {
                    ++offered;
                    beforeF();
                    driver->TapKey(Key::F);
                    TakesTheTrainAndComesBack(station);
                }
                LeavesTheCar(station, car);
            }
        }
        // Parkings without an offer are skipped silently, so this count keeps the test from
        // passing on too few. With four stations, five parkings each would make 20, and two could
        // go without.
        EXPECT_GE(offered, 18) << "of " << std::size(Parkings) * content::CityPlan::Get().MetroStations.size();
    }
};

TEST_F(OutOfACarTest, FPressedAsHeClimbsOutTakesHimDown) {
    // Checked just before F is pressed, this shows that the press falls within the climbing out
    // and not after it.
    GetsOutEverywhereAndPressesF([] { EXPECT_TRUE(PlayerManager::Instance()->IsGettingInOrOut()) << "not at once"; });
}

TEST_F(OutOfACarTest, FStaysWithTheTrainOnceTheCarsDoorComesBack) {
    GetsOutEverywhereAndPressesF([&] {
        // The car's button has to be back before F is pressed, or the two would not be competing
        // for the key. It may then be clicked, but must not show the key's hint.
        EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetInButton"); }, 7));
        driver->Frames(2);
        EXPECT_TRUE(ShowsF("GetInMetroButton"));
        EXPECT_FALSE(ShowsF("GetInButton"));
    });
}

TEST_F(MetroTest, ThreeStarsStayAndAGoodStandingCountsForNone) {
    // Each pair is the standing before and after. -3.9 is raised by 4 to 0.1, while -6.1 and 3
    // stay as they are. The method is called directly, without a trip down.
    for (const auto [before, after] : {std::pair{-3.9f, 0.1f}, {-6.1f, -6.1f}, {3.f, 3.f}}) {
        Factions().ChangePlayerRelations(Faction::Police, before - Factions().GetPlayerRelationsValue(Faction::Police));
        MetroManager::Instance().ChangePoliceRelationOnEnter();
        EXPECT_NEAR(Factions().GetPlayerRelationsValue(Faction::Police), after, 1e-4f);
    }
}

TEST_F(MetroTest, AVehicleOnTheStairsIsClearedAway) {
    const Ref<DrivableVehicle> car = SceneObject::FindInScene<DrivableVehicle>();
    ASSERT_TRUE(car);
    StandAt(Station(1));
    driver->Click("GetInMetroButton");
    // The car is put on the stairs only after the click, so it turns up in his way when he has
    // already set off.
    car->Object().SetPose(Station(1).Entrance.At({0, -1, 5}), Station(1).Entrance.Rotation());
    driver->Wait(0.3f);
    // Cleared may mean that the reference is empty or that the object is switched off. The empty
    // case is tested first, as the second needs a car to ask.
    EXPECT_TRUE(!car || !car->Object().IsOnInHierarchy());
    EXPECT_TRUE(ReachesTheMap());
}

TEST_F(MetroTest, DyingOnTheWayDownEndsTheCutscene) {
    StandAt(Station(1));
    driver->TapKey(Key::F);
    // One second leaves him partway down, which the assertion confirms, so that the blow lands
    // during the cutscene.
    driver->Wait(1);
    ASSERT_TRUE(InMetro());
    Hero().OnHit(DamageType::Instant, nullptr, 1e4f);
    driver->Frames(2);
    EXPECT_FALSE(InMetro());
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode()->Type(), Modes::Type::Dead);
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->Sees("GROUNDED"); }, 10));
    EXPECT_TRUE(Camera::Main()->Effect);
    // The test ends only when he is alive again with the pause button within reach, so the death
    // has run its full course.
    EXPECT_TRUE(driver->WaitUntil([&] { return driver->CanClick("Pause") && !Hero().IsDead(); }, 20));
}

TEST_F(MetroTest, AFrameThatTimesOutHandsTheHeroBack) {
    StandAt(Station(1));
    // The first frame of the way down gets half a second, set before F starts it, so it runs out
    // within the one-second wait. Control, pause button and camera must then be back as on the
    // street.
    MetroManager::Instance().CurrentMetro->MainEnterCutsceneManager->Scenes[0].Time = 0.5f;
    driver->TapKey(Key::F);
    driver->Wait(1);
    EXPECT_FALSE(InMetro());
    EXPECT_TRUE(Hero().IsEnabled());
    EXPECT_TRUE(driver->CanClick("Pause"));
    EXPECT_EQ(CameraManager::Instance()->GetCurrentCameraMode()->Type(), Modes::Type::ThirdPerson);
}

}  // namespace
}  // namespace game
