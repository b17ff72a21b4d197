/*
 * Runs the streets for minutes of game time and judges what traffic does: lane keeping, red
 * lights, walkers, hostile gangs, slots and pools. A test moves the hero to a place, raises a
 * limit so that the traffic manager fills the surroundings, then samples the spawned vehicles or
 * people at short steps. Since they are pooled, one object can return as another vehicle, and the
 * observers have to tell a fresh start from a drive. Several tests also demand a minimum of
 * activity, so that empty streets cannot pass. The last two tests cover the settings slider and
 * the sound after a pause.
 */
#include "content/city/City.h"
#include "engine/audio/AudioSource.h"
#include "engine/gui/Widgets.h"
#include "engine/scene/Callbacks.h"
#include "engine/scene/Scenes.h"
#include "traffic/StreetTest.h"
#include "ui/settings/QualityManager.h"
#include "world/traffic/TrafficLight.h"

namespace game {
namespace {

using content::Crossing;
using content::Raised;
using content::Street;

/// Says what is wrong with how a civilian is driving.
class Warden {
public:
    std::vector<std::string> Complaints;
    float Metres = 0;

    // Has to be called more often than every 0.3 seconds for each vehicle, or its record starts
    // over and waiting time is never added up. A faulty vehicle goes back to the pool here, so
    // callers should loop over a copy of the list.
    void Watch(DrivableVehicle& vehicle) {
        const Vec3 at = vehicle.Object().Position();
        Record& record = records[vehicle];
        // A gap in time or a jump of over 10 units means the pooled object has been put somewhere
        // new, so neither the distance nor the old waiting time may count. A new record has SeenAt
        // at -1, which makes the first look take this branch too.
        if (Time::Now() - record.SeenAt > 0.3f || Distance(at, record.Place) > 10) record = {at, Time::Now()};
        record.SeenAt = Time::Now();
        // Place moves on only after more than 2 units. Rocking on the spot therefore counts as
        // standing still, while slow creeping adds up until it passes the limit.
        if (Distance(at, record.Place) > 2) {
            Metres += Distance(at, record.Place);
            record.Place = at;
            record.MovedAt = Time::Now();
        }

        // The first fault that applies wins. Position is judged last, so a car without a driver is
        // reported as such wherever it has rolled.
        const char* fault = !vehicle.DummyDriver                         ? "lost its driver"
                            : Time::Now() - record.MovedAt > LongestWait ? "is stuck"
                                                                         : FaultOfPlace(vehicle.Object());
        if (!fault) return;
        Complaints.push_back(fmt::format("{} {} at {:.1f}, {:.1f} heading {:.0f}", vehicle.Object().Name, fault, at.x,
                                         at.z, vehicle.Object().EulerAngles().y));
        // Removing it gives one complaint per failure and keeps a stuck car from holding up those
        // behind it.
        PoolManager::Instance().ReturnToPool(vehicle);
    }

private:
    static constexpr float LongestWait = 40;  // seconds: more than a whole cycle of the lights

    struct Record {
        Vec3 Place;
        float MovedAt = 0;
        float SeenAt = -1;
    };

    // Gives null when the place is fine. Crossings are tried before streets, because a turning car
    // may rightly be on either side there.
    static const char* FaultOfPlace(const SceneObject& vehicle) {
        const content::CityPlan& plan = content::CityPlan::Get();
        const Vec2 at(vehicle.Position().x, vehicle.Position().z);
        for (const Crossing& crossing : plan.Crossings) {
            if (crossing.Surface.Contains(at)) return nullptr;
        }
        for (const Street& street : plan.Streets) {
            if (!street.Surface.Contains(at)) continue;
            const Vec3 along = Raised(Towards(street.Direction), 0);
            // Turns the right-hand side round for cars that drive against the street's own
            // direction. On a street along +z, a car heading +z must have a positive x offset from
            // the centre and one heading -z a negative one. Exactly on the centre line counts as
            // left.
            const Vec3 right = Cross(Axis::Up, along) * Sign(Dot(along, vehicle.Forward()));
            return Dot(Raised(at - street.Surface.Centre(), 0), right) > 0 ? nullptr : "is on the left";
        }
        return "is off the road";
    }

    // A pooled vehicle keeps its key when it is used again, which is why Watch has to recognise a
    // new start by time and distance.
    std::map<Ref<DrivableVehicle>, Record> records;
};

using Streets = StreetTest;

TEST_F(Streets, TenMinutesAtSixCrossingsShowNoCarStuckOrOffItsSide) {
    constexpr Vec3 Crossings[] = {{0, 0, 0}, {90, 0, 90}, {-170, 0, -170}, {310, 0, -240}, {-240, 0, 0}, {170, 0, -90}};
    Warden warden;
    for (const Vec3 crossing : Crossings) {
        GoToPavementNear(crossing);
        ClearStreets();
        Traffic().MaxCountVehicles = 5;
        // 400 looks of 0.25 seconds make 100 seconds at each crossing and ten minutes for all six.
        // The step must stay below the 0.3 seconds after which Warden forgets a vehicle.
        for (int look = 0; look < 400; ++look) {
            driver->Wait(0.25f);
            for (const auto& vehicle : std::vector(Traffic().SpawnedVehicles())) warden.Watch(*vehicle);
        }
    }
    EXPECT_THAT(warden.Complaints, testing::IsEmpty());
    // Without cars there would be no complaints either, so a good total distance is required as
    // well.
    EXPECT_GT(warden.Metres, 5000);
}

TEST_F(Streets, CarsWaitAtRedAndCrossOnGreen) {
    using enum TrafficLight::TrafficLightColor;
    GoToPavementNear({90, 0, 0});
    driver->Wait(2.5f);
    Traffic().MaxCountVehicles = 5;
    const auto lights = SceneObject::FindAllInScene<TrafficLight>();
    int waits = 0;
    int crossings = 0;
    std::map<Ref<DrivableVehicle>, Vec3> before;
    std::map<Ref<DrivableVehicle>, float> appearedAt;
    for (int look = 0; look < 1500; ++look) {
        driver->Wait(0.1f);
        for (const auto& vehicle : Traffic().SpawnedVehicles()) {
            const Vec3 nose = vehicle->VehiclePoints.TrafficDriverPosition->Position();
            // Swaps in the new position and keeps the last one, even for looks that are skipped
            // below. A vehicle not seen before starts from the origin, which normally reads as a
            // jump.
            const Vec3 was = std::exchange(before[vehicle], nose);
            // Over 3 units in a tenth of a second is faster than 30 per second, so it is taken as
            // being placed anew and not as driving.
            if (Distance(nose, was) > 3) appearedAt[vehicle] = Time::Now();
            if (Time::Now() - appearedAt[vehicle] < 3) continue;  // it is launched at speed, wherever it is
            for (const auto& light : lights) {
                const SceneObject& line = *light->Object().FindChild("StopLine");
                if (!light->IsActive() || Distance(nose, line.Position()) > 4) continue;
                // Only cars within about 26 degrees of the line's direction obey this light; cross
                // traffic and oncoming cars near the same line are passed over.
                if (Dot(vehicle->Object().Forward(), line.Forward()) < 0.9f) continue;
                const bool isRed = light->CurrentTrafficLight() == Red;
                // Counts looks, not cars: one car standing at red for 3 seconds adds about 30. The
                // 50 asked for below is thus a little over 5 car-seconds.
                waits += isRed && std::abs(vehicle->Speed()) < 1;
                // In the line's own space z is negative before it and zero or more beyond it. A
                // nose going from -0.4 to 0.3 between two looks has crossed, and any other pair is
                // skipped.
                if (line.InverseTransformPoint(was).z >= 0 || line.InverseTransformPoint(nose).z < 0) continue;
                ++crossings;
                EXPECT_FALSE(isRed) << vehicle->Object().Name << " at " << nose.x << ", " << nose.z;
            }
        }
    }
    EXPECT_GT(waits, 50);
    EXPECT_GT(crossings, 10);
}

TEST_F(Streets, PedestriansWalkThePavementsUpToTheirLimit) {
    GoToPavementNear({-90, 0, -130});
    Traffic().MaxCountPedestrians = 4;
    driver->Wait(5);
    ASSERT_EQ(Traffic().SpawnedNpcs().size(), 4);
    // The limit for vehicles is still zero, so allowing walkers must not bring any cars along.
    EXPECT_EQ(Taken().Vehicles, 0);
    std::map<Ref<BaseNPC>, Vec3> starts;
    for (const auto& npc : Traffic().SpawnedNpcs()) starts[npc] = npc->Object().Position();
    driver->Wait(8);
    for (const auto& [npc, start] : starts) {
        EXPECT_GT(Distance(npc->Object().Position(), start), 3) << npc->Object().Name;
        // Half the pavement's level separates walkers on the pavement from those down on the
        // roadway.
        EXPECT_GT(npc->Object().Position().y, content::CityPlan::PavementLevel / 2) << npc->Object().Name;
    }
}

TEST_F(Streets, NobodyIsSpawnedWhereTheMixHoldsNoCharacter) {
    constexpr Vec3 Empty{-247, 0, -130}, LampPosts{310, 0, -240};
    SceneObject& markers = SceneObject::Create("Markers");
    // Hangs a mix on the pavement spot nearest to the given place, since the weight of a mix
    // depends on where walkers appear.
    const auto mark = [&](Vec3 place, PrefabDistribution mix) {
        const Vec3 at = Plan().NearestSpot(content::SpotKind::Pavement, place).Position;
        markers.AddChild("Marker", at).Add<CivilianWeightObject>().Distribution = std::move(mix);
    };
    mark(Empty, {});
    mark(LampPosts, {{{Template("Lamp post", [](SceneObject&) {}), 100}}});

    // A second manager, which only knows the pavements and those two mixes.
    TrafficManager& pavements = SceneObject::Create("Pavements").Add<TrafficManager>();
    pavements.AllowTraffic = false;
    pavements.SerializedMapForPedestrian = content::SidewalkGraphText();
    pavements.CiviliansWeightPoints = markers;
    pavements.MaxCountPedestrians = 3;
    for (const Vec3 place : {Empty, LampPosts}) {
        GoToPavementNear(place);
        driver->Wait(3);
        // A try that yields nobody must hand its slot back as well; otherwise the count would rise
        // to the limit with no one on the street.
        EXPECT_EQ(pavements.Taken().Pedestrians, 0);
        EXPECT_THAT(pavements.SpawnedNpcs(), testing::IsEmpty());
    }
    EXPECT_EQ(Logged("not suitable prefab = Lamp post"), 1);
}

TEST_F(Streets, TheHerosFirstStreetsAreLeftToThoseWhoLeaveHimAloneAndTheDocksKeepTheirGang) {
    constexpr float Reach = 50;  // metres
    constexpr int Rounds = 4;    // of new walkers at each place
    const auto isHostile = [](const HitEntity& person) {
        return FactionsManager::Instance().GetPlayerRelations(person.Faction) == Relations::Hostile;
    };
    // Clearing the streets after every look makes the next round draw new walkers, so four rounds
    // give a wider sample than one long wait. The limit returns to zero at the end, leaving the
    // next place to start empty.
    const auto meet = [&](Vec3 place, const std::function<void()>& look) {
        GoToPavementNear(place);
        Traffic().MaxCountPedestrians = 8;
        for (int round = 0; round < Rounds; ++round) {
            driver->Wait(4);
            look();
            ClearStreets();
        }
        Traffic().MaxCountPedestrians = 0;
    };

    // Where he starts and comes back after a fall, and where his first jobs lead him. The third job's thieves are
    // met in their own yard, which lies beyond this reach of the garage.
    const std::pair<const char*, Vec3> firstStreets[] = {
        {"the hospital", At(content::Landmark::Hospital).Position},
        {"the first corner", {-12, 0, -162}},
        {"across the street", {25, 0, -162}},
        {"the car thief's corner", {-21, 0, -80}},
        {"the garage", At(content::Landmark::Garage).Position},
    };
    std::set<std::string> hostiles;
    for (const auto& [name, place] : firstStreets) {
        meet(place, [&, name = name] {
            // Searches the whole scene and not just the traffic manager's walkers, so hostile
            // people placed there by other means are found too. The distance test drops those
            // beyond the hero's reach.
            for (const auto& person : SceneObject::FindAllInScene<HumanoidStatusNPC>()) {
                if (isHostile(*person) && Distance(person->Object().Position(), Position()) < Reach)
                    hostiles.insert(fmt::format("{} near {}", person->Object().Name, name));
            }
        });
    }
    EXPECT_THAT(hostiles, testing::IsEmpty());

    // The opposite check: if the mix had made everyone peaceful, the test above would pass too.
    // One hostile walker in the four rounds is enough.
    int gangsters = 0;
    meet({318, 0, -120}, [&] {
        for (const auto& walker : Traffic().SpawnedNpcs()) gangsters += isHostile(*walker->StatusNpc);
    });
    EXPECT_GT(gangsters, 0) << "on the docks' waterfront";
}

TEST_F(Streets, SlotsAndPoolsHoldThroughTwentyMinutesOfMayhem) {
    constexpr int Stops = 60;
    constexpr int SecondsAtEach = 20;
    // The fixed seed repeats the same choice of stops and deeds as long as the lists it picks from
    // are alike.
    RandomSource dice(9);
    const auto pavements = Plan().Spots(content::SpotKind::Pavement);
    const Vec3 home = Position();
    const int inUseAtHome = Pool().ItemInUseCount;
    int copiesAtHalfTime = 0;
    Traffic().ChangeTrafficDensity(5);
    for (int stop = 0; stop < Stops; ++stop) {
        driver->Go(dice.Pick(pavements).Position);
        // Goes through 0 to 5 stars in turn, so police come and go along with the ordinary
        // traffic.
        SetStars(stop % 6);
        for (int second = 0; second < SecondsAtEach; second += 2) {
            driver->Wait(2);
            const auto& vehicles = Traffic().SpawnedVehicles();
            const auto& people = Traffic().SpawnedNpcs();
            // One roll every 2 seconds, ten at each stop. Values 0 to 3 kill a walker, wreck a
            // vehicle, kill its driver or throw the driver out; the others let traffic run on.
            const int deed = dice.Range(0, 10);
            if (deed == 0 && !people.empty()) dice.Pick(people)->StatusNpc->Die(Hero());
            if (vehicles.empty()) continue;
            DrivableVehicle& vehicle = *dice.Pick(vehicles);
            if (deed == 1) vehicle.GetVehicleStatus()->Die(Hero());
            if (deed == 2 && vehicle.CurrentDriver) vehicle.CurrentDriver->Die(Hero());
            if (deed == 3 && vehicle.DummyDriver) vehicle.DummyDriver->InitOutOfVehicle(true, Hero(), false);
        }
        ASSERT_EQ(Time::Scale(), 1) << driver->Look();
        // Wrecked or dead items may linger in the lists after their slot is freed, so only those
        // that the pool can still trace to a prefab are compared with the slots.
        const auto isInUse = [](const auto& item) { return static_cast<bool>(Pool().PrefabOf(item)); };
        ASSERT_EQ(Taken().Vehicles, std::ranges::count_if(Traffic().SpawnedVehicles(), isInUse)) << "stop " << stop;
        ASSERT_EQ(Taken().Pedestrians, std::ranges::count_if(Traffic().SpawnedNpcs(), isInUse)) << "stop " << stop;
        // Taken after 31 stops, when the pools have met most situations. With 200 copies then,
        // fewer than 140 more may be made in the rest of the run.
        if (stop == Stops / 2) copiesAtHalfTime = Pool().TotalItemsCount;
    }
    EXPECT_LT(Pool().TotalItemsCount - copiesAtHalfTime, copiesAtHalfTime * 0.7f) << "the pools level off";

    Traffic().ChangeTrafficDensity(0);
    driver->Go(home);
    driver->Wait(30);
    ClearStreets();
    // Back at the starting place the use should be near its first value. The 25 allow for things
    // the mayhem leaves behind, whereas a steady leak over sixty stops would go beyond that.
    EXPECT_LT(Pool().ItemInUseCount, inUseAtHome + 25);
    EXPECT_EQ(Taken().Cops, 0);
    EXPECT_EQ(Taken().Vehicles, 0);
    EXPECT_EQ(Taken().Pedestrians, 0);
    // These go with the vehicles, so with the streets cleared not one may still be in use.
    for (const char* pool : {"TrafficDriver", "Autopilot", "DriverStatus"}) {
        EXPECT_EQ(Pool().GetConfig(pool)->ItemsInUse, 0) << pool;
    }
}

TEST_F(Streets, TheSettingsSliderSetsBothLimits) {
    driver->TapKey(Key::Escape);
    driver->Wait(0.6f);
    driver->Click("Settings");
    driver->Wait(0.6f);
    // Sets the value on the widget itself, so its change handler must pass 5 to both traffic
    // limits and to the stored quality setting.
    driver->Find("TrafficDensity").at(0)->Find<Slider>()->SetValue(5);
    EXPECT_EQ(Traffic().MaxCountVehicles, 5);
    EXPECT_EQ(Traffic().MaxCountPedestrians, 5);
    EXPECT_EQ(QualityManager::CountVehicles(), 5);
}

TEST_F(Streets, TheSoundComesBackEvenIfTheSceneGoesFirst) {
    Callbacks::SendAppPause(true);
    EXPECT_EQ(Audio::ListenerVolume(), 0);
    Callbacks::SendAppPause(false);
    // The scene is replaced right after the resume, with no frame between. Restoring the volume
    // must therefore not depend on an object of the old scene living on.
    Scenes::Load("Menu");
    driver->Frames(2);
    EXPECT_EQ(Audio::ListenerVolume(), 1);
}

}  // namespace
}  // namespace game
