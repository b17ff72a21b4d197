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

void BuildParkedVehicles() {
    const CityPlan& plan = CityPlan::Get();
    SceneObject& parked = SceneObject::Create("ParkedVehicles");
    const Vec3 start = plan.At(Landmark::Hospital).Position;
    std::vector<Spot> kerb = plan.Spots(SpotKind::Parking);
    std::ranges::stable_sort(kerb, {}, [&](const Spot& spot) { return Distance(spot.Position, start); });

    const Vec3 southOfTheHospital = plan.NearestSpot(SpotKind::Parking, SouthOfTheHospital).Position;

    RandomSource random(Seed);
    for (size_t i = 0; i < kerb.size(); ++i) {
        if (i < std::size(FirstChoice) * FirstSpacing) {
            if (i % FirstSpacing == 0) Park(parked, FirstChoice[i / FirstSpacing], kerb[i]);
        } else if (random.Chance(Occupancy)) {
            Park(parked, random.Pick(CommonIn(kerb[i].District)), kerb[i]);
        } else if (kerb[i].Position == southOfTheHospital) {
            Park(parked, ZBird, kerb[i]);
        }
    }
    for (const Spot& bay : plan.Spots(SpotKind::PoliceBay)) Park(parked, Police, bay);
    for (const Spot& bay : plan.Spots(SpotKind::AmbulanceBay)) Park(parked, Ambulance, bay);
    ParkSpecialVehicles(parked);
}

}  // namespace game::content
