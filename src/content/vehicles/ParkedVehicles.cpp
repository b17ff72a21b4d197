#include "content/city/plan/CityPlan.h"
#include "content/vehicles/Vehicles.h"
#include "world/respawn/ObjectRespawner.h"

namespace game::content {
namespace {

using enum VehicleList;

constexpr float Occupancy = 0.075f;  // of the places at the kerb
constexpr float RespawnSeconds = 90;
constexpr std::uint64_t Seed = 7;

/// At the kerbs nearest to where the hero starts.
constexpr VehicleList FirstChoice[] = {Pregunta, ShadowFighter, Alpine, Taxi, MotoCrosser};
constexpr size_t FirstSpacing = 3;  // leaves room to pull out
/// One is always waiting on the avenue south of the hospital.
constexpr Vec3 SouthOfTheHospital{-7, 0, -205};

std::vector<VehicleList> CommonIn(District district) {
    switch (district) {
        case District::Downtown: return {Pregunta, Taxi, Taxi, Longcarr, F80Guard, Arancione, Alpine, ShadowFighter};
        case District::Suburb:
            return {Universal, MamasCar, MamasCar, Pregunta, Avalanche, SteelSnake, MotoCrosser, Cervo};
        case District::Docks: return {Van, Van, Avalanche, Steam, Skull, Universal};
        case District::MilitaryYard: return {Jeep, Hammster};
        case District::RobotQuarter: return {RateSpacer, Van, Steam, SteelSnake, Skull};
        case District::Park:
        case District::Seafront: return {SkyRay, ZBird, Jeep, Cervo, NimbusOver9K};
        case District::Midtown: break;
    }
    return {Pregunta, Pregunta, Universal, MamasCar, Cervo, Van, Taxi, ZBird, SkyRay, NimbusOver9K};
}

void Park(SceneObject& parent, VehicleList model, const Spot& spot) {
    SceneObject& place = parent.AddChild("ParkingPlace", spot.Position, spot.Rotation());
    place.SetOn(false);
    ObjectRespawner& respawner = place.Add<ObjectRespawner>();
    respawner.ObjectPrefab = VehicleTemplate(model);
    respawner.RespawnTime = RespawnSeconds;
}

/// Whether a vehicle parked at `spot` would stand in the way of one that a job or a level has him drive off in, waiting
/// at `waiting`: on its place, or ahead of it at the same kerb as far as the crossing, where he would run into it.
bool StandsInTheWayOut(const Spot& spot, const Spot& waiting) {
    constexpr float Across = 1.5f;  // metres from the line that it drives off along: the same parking strip
    constexpr float Behind = 1;     // its own place
    const Vec2 offset = OnPlan(spot.Position) - OnPlan(waiting.Position);
    const Vec2 ahead = OnPlan(waiting.Rotation() * Axis::Forward);
    const float along = Dot(offset, ahead);
    if (along < -Behind || Length(offset - ahead * along) > Across) return false;
    const std::vector<Street>& streets = CityPlan::Get().Streets;
    const auto street = std::ranges::find_if(
        streets, [&](const Street& one) { return one.Surface.Contains(OnPlan(waiting.Position)); });
    if (street == streets.end()) return along < Behind;  // off the street, only its own place
    return street->Surface.Contains(OnPlan(spot.Position));
}

/// With a named place to stand beside it, which is there even while the vehicle is too far away to be.
void Exhibit(SceneObject& parent, VehicleList model, const Spot& spot, std::string place, float distance) {
    Park(parent, model, spot);
    parent.AddChild(std::move(place), spot.At(Axis::Left * distance), spot.Rotation());
}

void ParkSpecialVehicles(SceneObject& parent) {
    constexpr VehicleList Armour[] = {HoneyBadger, Spider, Bigfoot};
    const CityPlan& plan = CityPlan::Get();
    size_t bay = 0;
    for (const Spot& spot : plan.Spots(SpotKind::ArmourBay)) {
        const VehicleList model = Armour[bay++ % std::size(Armour)];
        Exhibit(parent, model, spot, model == HoneyBadger ? "TankBay" : "MechBay", 2.4f);
    }
    for (const Spot& pad : plan.Spots(SpotKind::LandingPad)) Exhibit(parent, Helicopter, pad, "HelicopterPad", 1.6f);
    for (Spot stand : plan.Spots(SpotKind::RideStand)) {
        stand.Position = stand.At({0, 0, 8});  // out of reach of the board on the spot itself: one key mounts both
        Exhibit(parent, Bike, stand, "BicycleStand", 1.4f);
    }
}

}  // namespace

void BuildParkedVehicles(std::span<const Spot> waiting) {
    const CityPlan& plan = CityPlan::Get();
    SceneObject& parked = SceneObject::Create("ParkedVehicles");
    const Vec3 start = plan.At(Landmark::Hospital).Position;
    std::vector<Spot> kerb = plan.Spots(SpotKind::Parking);
    std::ranges::stable_sort(kerb, {}, [&](const Spot& spot) { return Distance(spot.Position, start); });

    const Vec3 southOfTheHospital = plan.NearestSpot(SpotKind::Parking, SouthOfTheHospital).Position;
    // Whatever would stand in the way of a vehicle waiting for him is left out, and the rest stay as they were drawn.
    const auto isClear = [&](const Spot& spot) {
        return std::ranges::none_of(waiting, [&](const Spot& one) { return StandsInTheWayOut(spot, one); });
    };

    RandomSource random(Seed);
    for (size_t i = 0; i < kerb.size(); ++i) {
        if (i < std::size(FirstChoice) * FirstSpacing) {
            if (i % FirstSpacing == 0 && isClear(kerb[i])) Park(parked, FirstChoice[i / FirstSpacing], kerb[i]);
        } else if (random.Chance(Occupancy)) {
            const VehicleList model = random.Pick(CommonIn(kerb[i].District));
            if (isClear(kerb[i])) Park(parked, model, kerb[i]);
        } else if (kerb[i].Position == southOfTheHospital && isClear(kerb[i])) {
            Park(parked, ZBird, kerb[i]);
        }
    }
    for (const Spot& bay : plan.Spots(SpotKind::PoliceBay)) Park(parked, Police, bay);
    for (const Spot& bay : plan.Spots(SpotKind::AmbulanceBay)) Park(parked, Ambulance, bay);
    ParkSpecialVehicles(parked);
}

}  // namespace game::content
