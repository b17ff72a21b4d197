#include "content/traffic/Traffic.h"

#include "content/city/City.h"
#include "content/robots/Robots.h"
#include "content/vehicles/Vehicles.h"
#include "engine/physics/Collider.h"
#include "ui/settings/QualityManager.h"
#include "world/traffic/TrafficManager.h"

namespace game::content {
namespace {

using enum VehicleList;
using Models = std::vector<VehicleList>;

/// A model that is listed twice is twice as common.
const Models CitizensVehicles{Pregunta,  Pregunta,   Taxi,  Taxi,   Universal, MamasCar, Cervo,       Van,
                              Avalanche, SteelSnake, ZBird, SkyRay, Alpine,    Skull,    NimbusOver9K};

const Models PoliceByStar[] = {{Police}, {Police}, {Police, F80Guard}, {F80Guard, Jeep}, {Jeep, Hammster, HoneyBadger}};

struct Crew {
    VehicleList Model;
    Role Who;
    Armament Arms;
};

/// Who drives what citizens do not.
constexpr Crew Crews[] = {{Police, Role::Policeman, Armament::Gun},    {F80Guard, Role::Policeman, Armament::Gun},
                          {Jeep, Role::Soldier, Armament::Gun},        {Hammster, Role::Soldier, Armament::Gun},
                          {HoneyBadger, Role::Soldier, Armament::Gun}, {Skull, Role::Redneck, Armament::Melee}};

struct Population {
    content::District District;
    float Riders;  ///< percent, as is the next; citizens on foot are the rest
    float Locals;
    Role Local;
};

constexpr Population Populations[] = {
    {District::Downtown, 5, 12, Role::Mafioso},      {District::Midtown, 8, 8, Role::Policeman},
    {District::Suburb, 15, 15, Role::Redneck},       {District::Park, 35, 0, Role::Citizen},
    {District::Docks, 0, 35, Role::Yakuza},          {District::MilitaryYard, 0, 50, Role::Soldier},
    {District::RobotQuarter, 5, 30, Role::Gangster},
};

constexpr Vec2 FirstStreets{130, -130};  ///< the block between the hospital's and the garage's
constexpr float OffTheQuay = 45;         ///< metres

/// Where a district's mix is marked. A mark's mix reaches the 100 m sectors round it, and a sector that none reaches
/// takes the mixes of the nearest marks. Midtown is marked on the hero's first streets too, so that they are walked by
/// citizens and police as far as the garage. The docks' gangs are marked out at sea beyond the quay, so that they keep
/// to the waterfront and out of reach of the garage's street.
std::vector<Vec2> MarksOf(District district) {
    const CityPlan& plan = CityPlan::Get();
    const Vec2 middle = plan.BoundsOf(district).Centre();
    if (district == District::Midtown) return {middle, FirstStreets};
    if (district == District::Docks) return {plan.Quay.Middle(Compass::East) + Vec2(OffTheQuay, 0)};
    return {middle};
}

SpawnVehicleList ListOf(Template pilot, const Models& models) {
    SpawnVehicleList list{std::move(pilot), {}};
    for (const VehicleList model : models) list.m_VehicleList.Add(VehicleTemplate(model));
    return list;
}

int LookCount(Role role) {
    return static_cast<int>(LooksOf(role).size());
}

/// Shares a percentage among `count` templates.
void AddShare(PrefabDistribution& mix, float percent, int count, const std::function<Template(int)>& prefab) {
    for (int i = 0; percent > 0 && i < count; ++i)
        mix.Chances.push_back({prefab(i), percent / static_cast<float>(count)});
}

void AddDrivers(VehicleDriversWeight& drivers) {
    const auto add = [&](const Crew& crew) {
        PrefabDistribution mix;
        AddShare(mix, 100, LookCount(crew.Who), [&](int look) { return DriverTemplate(crew.Who, look, crew.Arms); });
        drivers.VehicleDistributions.push_back({VehicleTemplate(crew.Model), mix});
    };
    drivers.DefaultDriver = DriverTemplate(Role::Citizen, 0);
    for (const Crew& crew : Crews) add(crew);  // a model's first entry counts
    for (const VehicleList model : CitizensVehicles) add({model, Role::Citizen, Armament::Melee});
}

PrefabDistribution MixOf(const Population& people) {
    using enum HumanoidBehaiviour;
    static constexpr std::array Rides{SkateBoard, HoverBoard, Gyro, SmallBicycle};
    constexpr int LocalLooks = 2;  // each template costs a pool at every load

    PrefabDistribution mix;
    AddShare(mix, 100 - people.Riders - people.Locals, LookCount(Role::Citizen),
             [](int look) { return PedestrianTemplate(look); });
    AddShare(mix, people.Riders, Rides.size(), [](int ride) { return PedestrianTemplate(ride, Rides[ride]); });
    AddShare(mix, people.Locals, LocalLooks, [&](int look) { return PersonTemplate(people.Local, look); });
    return mix;
}

SceneObject& AddPopulations(SceneObject& parent) {
    for (const Population& people : Populations) {
        for (const Vec2 mark : MarksOf(people.District))
            parent.AddChild("Population", Raised(mark, 0)).Add<CivilianWeightObject>().Distribution = MixOf(people);
    }
    return parent;
}

void AddRobotZone(SceneObject& parent) {
    constexpr float Height = 8;
    const Plot quarter = CityPlan::Get().BoundsOf(District::RobotQuarter);
    const Vec2 size = quarter.Max - quarter.Min;
    SceneObject& zone = parent.AddChild("FastSpawnArea", Raised(quarter.Centre(), Height / 2));
    zone.SetLayer(Layer::CharacterSensor).Add<BoxCollider>(Vec3(size.x, Height, size.y)).SetTrigger();
    zone.Add<FastSpawnArea>();
}

}  // namespace

void BuildTraffic() {
    SceneObject& object = SceneObject::Create("Traffic");
    TrafficManager& traffic = object.Add<TrafficManager>();
    traffic.MaxCountVehicles = QualityManager::CountVehicles();
    traffic.MaxCountPedestrians = QualityManager::CountPedestrians();
    traffic.SerializedMapForVehicle = RoadGraphText();
    traffic.SerializedMapForPedestrian = SidewalkGraphText();
    traffic.RoadLineSize = CityPlan::LaneWidth;
    traffic.CollisionDetectionLayes = MaskOf({Layer::Character, Layer::Ragdoll, Layer::BigDynamic});

    traffic.m_CitizenSpawnVehicles = ListOf(TrafficDriverTemplate(), CitizensVehicles);
    for (const Models& models : PoliceByStar) traffic.m_CopsSpawnList.Add(ListOf(PoliceAutopilotTemplate(), models));
    traffic.CopsSpawnCooldown = 10;
    // With no cooldown set, they keep to their own quarter.
    traffic.TransformerAutopilotPrefab = RobotAutopilotTemplate();
    traffic.TransformerVehiclesPrefab = RobotCarTemplates();
    AddDrivers(traffic.VehicleDriversWeight);

    traffic.CiviliansWeightPoints = AddPopulations(object.AddChild("Populations"));
    AddRobotZone(object);
    BuildTrafficLights(SceneObject::Create("Traffic Lights"));
}

}  // namespace game::content
