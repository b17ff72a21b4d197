// The level mode. Each level starts where the hero wakes, outside the hospital, so that it begins as soon as the game
// comes into view and again in each life after a death, and it takes him at once to a place that lies, where it can,
// south of its car, its foes or its first marker: the camera still looks north, the way he faced when he woke.

#include "content/story/Cast.h"
#include "content/story/Script.h"
#include "content/story/Story.h"

namespace game::content {
namespace {

using namespace Cast;
using enum Armament;

/// Where the park's hedge leaves a way in: the gate in the middle of a side, facing in, or the corner that the side
/// ends at.
Spot ParkGate(Compass side) {
    const Vec2 gate = CityPlan::Get().BlockOf(BlockUse::Park).Lot.Middle(side);
    return {Raised(gate, CityPlan::PavementLevel), HeadingOf(Turned(side, 2))};
}
Spot ParkCorner(Compass side) {
    return {Raised(CityPlan::Get().BlockOf(BlockUse::Park).Lot.Corner(side), CityPlan::PavementLevel)};
}
/// On the pavement near a point, facing north. A level puts him there in the game's first moment, while the camera
/// still turns round behind him, so that he faces the way it is to look.
Spot PavementFacingNorth(float x, float z) {
    return {Pavement(x, z).Position, 0};
}
/// On the pavement by a car at the kerb, so many metres behind it. He faces north, the way he faced at the level's
/// start and the way the camera still looks, so a car that stands north of him is the first thing he sees.
Spot Kerbside(const Spot& parked, float back) {
    constexpr float Across = 3.5f;  // metres from the middle of the parking strip
    return {Raised(OnPlan(parked.At({Across, 0, -back})), CityPlan::PavementLevel), 0};
}

struct LevelRow {
    const char* Title;
    int Money;
    void (*Write)(Script&);
};

// clang-format off
constexpr LevelRow Levels[] = {
    {"Walk in the park", 400, [](Script& level) {
        level.Say({{Tamsin, "Stretch your legs, dear. Three markers, and keep off my begonias."}})
            .Teleport(ParkGate(Compass::South))
            .Walk("Go to the fountain", Fountain(), RoundTheFountain)
            .Walk("Go to the east side", ParkGate(Compass::East))
            .Walk("Go to the corner", ParkCorner(Compass::South));
    }},
    {"Test drive", 600, [](Script& level) {
        // Across the street from the forecourt, facing north to the first crossing.
        const Spot car = Kerb(7, -124);
        level.Say({{Bex, "I've fixed the brakes on this one. Probably. Let me know."}})
            .Teleport(Kerbside(car, 9))
            .Steal("Get into the car", VehicleList::ZBird, car)
            .Route("Follow the markers", {{0, -90}, {90, -90}, {90, -170}, {170, -170}})
            .Drive("Follow the markers", Driveway(Landmark::Garage))
            .Deliver("Leave it at the garage", Place(Landmark::Garage));
    }},
    {"Back yard brawl", 800, [](Script& level) {
        level.Say({{Holloway, "Four of them, one of you. I've called them an ambulance."}})
            .Teleport(PavementFacingNorth(100, -109))
            .Fight("Beat the gang", 4, WeaponNameList::Bat).Against(4, Role::Gangster, Melee, Junction(90, -90));
    }},
    {"Seafront sprint", 1000, [](Script& level) {
        const Spot bike = Kerb(-262, -244);  // facing east, along the coast road
        level.Within(35).Say({{Bex, "The record for the coast road is held by a seagull. Take it off him."}})
            .Teleport(Kerbside(bike, 3))
            .Steal("Get on the motorbike", VehicleList::ShadowFighter, bike)
            .Route("Beat the clock", {{-170, -240}, {0, -240}, {170, -240}, {310, -240}, {310, -90}}, 12);
    }},
    {"Lost property", 1200, [](Script& level) {
        level.Say({{Odile, "Someone has run off with my medical bags. Treat them as you see fit."}})
            .Teleport(PavementFacingNorth(-230, -109))
            .Collect("Get the bags back", 4, QwestPickupType::Case, Faction::ForLevelCustom).Against(3, Role::Outlaw, Melee, Junction(-240, -90));
    }},
    {"Three in a row", 1500, [](Script& level) {
        level.Say({{Holloway, "Anyone can win a fight slowly. Three down, with no time to think between them."}})
            .Teleport(PavementFacingNorth(12, -21))
            .Fight("Warm up", 2, WeaponNameList::Axe).Against(3, Role::Outlaw, Melee, Junction(0, 0))
            .Combo("Now three in a row", 3).Against(6, Role::Gangster, Melee, Junction(0, 0));
    }},
    {"Round the towers", 2000, [](Script& level) {
        const Spot car = Kerb(-53, -95);  // facing east, the way the laps go
        level.Within(50).Say({{Bex, "Two laps of downtown. The red lights are only suggestions; the towers are not."}})
            .Teleport(Kerbside(car, 5))
            .Steal("Get into the sports car", VehicleList::Arancione, car)
            .Route("Drive two laps", {{90, -90}, {90, 90}, {-90, 90}, {-90, -90}}, 16)
            .Laps(2, 4);
    }},
    {"Harbour war", 2500, [](Script& level) {
        // He stands outside the harbour office, facing up the quay to where it opens out before the first stack of
        // containers, and the smugglers hold that end.
        const Vec3 office = Place(Landmark::Port).Position;
        level.Say({{Holloway, "Smugglers have taken the quay. I've left a rifle lying about, carelessly."}})
            .Teleport({office, 0})
            .Fight("Take the quay back", 10, WeaponNameList::Ak74).Against(3, Role::Yakuza, Gun, {office + Vec3(-2, 0, 18)});
    }},
    {"Scrap heap", 4000, [](Script& level) {
        level.Say({{Doldrum, "I kept a few robots back for a rainy day. You will have to do."}})
            .Teleport(PavementFacingNorth(230, 130))
            .Fight("Scrap the robots", 8, WeaponNameList::Minigun).Against(3, Role::Robot, Melee, Place(Landmark::RobotQuarter)).Boss(Role::Mafioso, Place(Landmark::RobotQuarter))
            .Collect("Take Doldrum's key", 1, QwestPickupType::KeyCard, Faction::BossMafia).Against(1, Role::MafiaBoss, Gun, Place(Landmark::RobotQuarter));
    }},
};
// clang-format on

}  // namespace

void WriteLevels(Script& script, std::string_view parent) {
    // Where every life begins in the level mode: the first job of the open world stands a short walk ahead of it.
    const Spot start = Place(Landmark::Hospital);
    int index = 0;
    for (const LevelRow& level : Levels) {
        script.Quest(level.Title, start).After(parent).Level(index++);
        level.Write(script.Pays({.ExperienceReward = level.Money / 4, .MoneyReward = level.Money}));
    }
}

std::vector<std::string> LevelTitles() {
    std::vector<std::string> titles;
    for (const LevelRow& level : Levels) titles.push_back(level.Title);
    return titles;
}

}  // namespace game::content
