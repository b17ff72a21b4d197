// TrafficManager: what appears where, and the slot that it holds until it goes back to its pool.

#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "core/session/GameManager.h"
#include "engine/physics/Physics.h"
#include "npc/combat/SmartHumanoidController.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/BaseStatusNPC.h"
#include "player/body/Player.h"
#include "player/sensors/WaterSensor.h"
#include "player/services/PlayerInteractionsManager.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/drivers/DummyDriver.h"
#include "world/traffic/TrafficDriver.h"
#include "world/traffic/TrafficManager.h"

namespace game {
namespace {

constexpr float SpawnDistance = 45;  // metres from the camera, at most

/// Offers each index below `count` once, from a random one on, until one is taken.
bool AnyFromRandomStart(int count, const std::function<bool(int)>& take) {
    // The random start keeps the same place from being favoured, and the modulo wraps round: with
    // a count of 5 and a start of 3 the order is 3, 4, 0, 1, 2.
    const int first = Random().Range(0, count);
    for (int i = 0; i < count; ++i) {
        if (take((first + i) % count)) return true;
    }
    return false;
}

/// Parents a copy from a pool to the vehicle, and sends it back with the vehicle unless it has left before.
void PutAboard(SceneObject& part, DrivableVehicle& vehicle) {
    part.SetParent(vehicle.Object());
    const auto unload = [part = Ref<SceneObject>(part)](SceneObject& carrier) {
        // A part that has got out has another parent by now and is left alone. Returning one that
        // is still aboard runs its own handlers in turn, so the vehicle's return also dismisses
        // pilot and driver.
        if (part && part->Parent() == &carrier) PoolManager::Instance().ReturnToPool(part);
    };
    PoolManager::Instance().AddBeforeReturnEvent(vehicle, {&vehicle, unload});
}

}  // namespace

TemplateOf<DummyDriver> VehicleDriversWeight::GetVehicleDriver(const Template& vehicle) const {
    const auto entry = std::ranges::find(VehicleDistributions, vehicle, &VehicleDistribution::Vehicle);
    const Template driver = entry == VehicleDistributions.end() ? Template() : entry->Distribution.GetRandomPrefab();
    // The default driver serves both a vehicle without an entry and an entry whose random pick is
    // empty or has no `DummyDriver`.
    if (driver && driver.Object().Find<DummyDriver>()) return driver;
    if (GameManager::ShowDebugs) Log::Info("Driver for '{}' not find", vehicle.Name());
    return DefaultDriver;
}

void TrafficManager::SlowUpdate() {
    // A negative count would let too many out: at -2 with a maximum of 10, twelve could be about
    // at once.
    taken.Pedestrians = std::max(0, taken.Pedestrians);
    if (taken.Vehicles < MaxCountVehicles) SpawnTraffic(sectorToRoadPoints, &TrafficManager::SpawnVehicleAtPoint);
    if (taken.Pedestrians < MaxCountPedestrians) {
        SpawnTraffic(sectorToSidewalkPoints, &TrafficManager::SpawnPedestrtianAtPoint);
    }
    UpdateTransformerSpawnRate();
}

bool TrafficManager::SpawnTraffic(const RoadPointData& bySector, SpawnAtPoint spawnAtPoint) {
    const SectorManager::Sectors sectors = SectorManager::Instance().GetAllActiveSectors();
    const Vec3 viewer = SectorManager::Instance().DynamicWorldCenter();
    // Ends at the first point where something appears, so a call adds one at most. A point that
    // refuses only passes the turn to the next, through all the active sectors if need be.
    return AnyFromRandomStart(static_cast<int>(sectors.size()), [&](int sector) {
        const Points* points = sectors[sector] < 0 ? nullptr : bySector.Find(sectors[sector]);
        return points && AnyFromRandomStart(static_cast<int>(points->size()), [&](int index) {
                   RoadPoint& point = *(*points)[index];
                   // Points without links are left out because the spawn methods need a neighbour
                   // as the destination.
                   return Distance(point.Point, viewer) < SpawnDistance && !point.RoadLinks.empty() &&
                          (this->*spawnAtPoint)(point);
               });
    });
}

// Vehicles

bool TrafficManager::SpawnVehicleAtPoint(RoadPoint& point) {
    RoadPoint* destination = BestDestinationPoint(&point);
    // Has to come before the list is chosen: it also refreshes `currStarsCount`, which picks the
    // police list, and `maxCopsVehicle`, which StartPoliceCar compares with.
    const bool policeDue = CheckCopsSpawn();
    const bool isRobot = IsRobotDue();
    const SpawnVehicleList& list = policeDue ? m_CopsSpawnList.GetListByStar(currStarsCount) : m_CitizenSpawnVehicles;
    const TemplateOf<DrivableVehicle> prefab =
        isRobot ? Random().Pick(TransformerVehiclesPrefab) : list.m_VehicleList.GetRandomVehicle();

    const int lane = FindFreeLane(point, *destination, prefab->VehicleSpecificPrefab->MaxLength);
    // Nothing has been taken from a pool or counted yet, so giving up here needs no undoing.
    if (lane == 0) return false;
    Vec3 start, end;
    CalcTargetPoint(&point, destination, lane, start, end);
    DrivableVehicle& vehicle = TakeVehicle(prefab, start, end - start);
    SceneObject& pilot = AddPilot(vehicle, isRobot ? TransformerAutopilotPrefab : list.m_AutoPilotPrefab);

    const Ref<Autopilot> autopilot = pilot.Find<Autopilot>();
    // Asks the pilot and not `isRobot`, since the pilot from an ordinary list may be a transformer
    // as well. A robot car gets no dummy driver.
    if (autopilot && autopilot->IsTransformer()) {
        StartRobotCar(vehicle, *autopilot, policeDue);
        // The cooldown starts only when the last robot slot fills. Until then the old time stands,
        // so once robots are due they follow one another without a wait.
        if (isRobot && taken.Transformers >= TransformersMaxCount) ResetTransformersSpawnTime();
        return true;
    }
    SeatDriver(vehicle, prefab);
    if (autopilot) {
        StartPoliceCar(vehicle, *autopilot);
    } else {
        // A pilot without an `Autopilot` must have a `TrafficDriver`, as the result is used
        // unchecked.
        TrafficDriver& driver = *pilot.Find<TrafficDriver>();
        PoolManager::Instance().AddBeforeReturnEvent(driver, {&driver, &TrafficDriver::DeInit});
        driver.Init(*vehicle.MainRigidbody(), *vehicle.VehiclePoints.TrafficDriverPosition, &point, destination, lane);
    }
    return true;
}

bool TrafficManager::CheckCopsSpawn() {
    const float relation = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    currStarsCount = TruncateToInt(PlayerRelations::StarsOf(relation));
    maxCopsVehicle = CopsPerStar * currStarsCount;
    // The cap on robots holds for police too, since a pilot from a police list may turn out to be
    // a transformer and take such a slot.
    return taken.Cops < maxCopsVehicle && Time::Now() - lastCopsSpawnTime >= CopsSpawnCooldown &&
           taken.Transformers < TransformersMaxCount;
}

bool TrafficManager::IsRobotDue() const {
    if (TransformerVehiclesPrefab.empty() || taken.Transformers >= TransformersMaxCount) return false;
    // A fast area skips the clock altogether. Elsewhere the configured cooldown decides: at 0.5 no
    // robot comes, at 30 one is due once more than 30 s have passed since the stamp.
    return FastSpawnArea::PlayerInArea() ||
           (deffTransformerSpawnTime >= 1 && Time::Now() - lastTransformerSpawnTime > TransformerSpawnCooldown);
}

int TrafficManager::FindFreeLane(const RoadPoint& from, const RoadPoint& to, float radius) const {
    int freeLane = 0;
    AnyFromRandomStart(from.LineCount, [&](int index) {
        Vec3 start, end;
        CalcTargetPoint(&from, &to, index + 1, start, end);
        // Lanes count from 1, which leaves 0 to mean that each start was blocked. A sphere as wide
        // as the vehicle is long, to either side, must be empty of the chosen layers.
        if (Physics::OverlapSphere(start, radius, CollisionDetectionLayes).empty()) freeLane = index + 1;
        return freeLane != 0;
    });
    return freeLane;
}

DrivableVehicle& TrafficManager::TakeVehicle(const Template& prefab, Vec3 position, Vec3 direction) {
    PoolManager& pool = PoolManager::Instance();
    const auto vehicle = pool.GetFromPool<DrivableVehicle>(prefab, position, LookRotation(direction));
    vehicle->Object().SetParent(Object());
    spawnedVehicle.push_back(vehicle);
    ++taken.Vehicles;
    const auto unlist = [this, vehicle] {
        std::erase(spawnedVehicle, vehicle);
        --taken.Vehicles;
        // Clears the faction for the next use of the pooled vehicle, as SeatDriver leaves the old
        // one in place when a driver has no `DriverStatus`.
        if (!vehicle->CurrentDriver) vehicle->GetVehicleStatus()->Faction = Faction::NoneFaction;
    };
    pool.AddBeforeReturnEvent(vehicle, {this, unlist});
    return *vehicle;
}

SceneObject& TrafficManager::AddPilot(DrivableVehicle& vehicle, const Template& prefab) {
    const SceneObject& place = *vehicle.VehiclePoints.TrafficDriverPosition;
    SceneObject& pilot = *PoolManager::Instance().GetFromPool(prefab, place.Position(), place.Rotation());
    PutAboard(pilot, vehicle);
    return pilot;
}

void TrafficManager::SeatDriver(DrivableVehicle& vehicle, const Template& vehiclePrefab) {
    PoolManager& pool = PoolManager::Instance();
    DummyDriver& driver = *pool.GetFromPool(VehicleDriversWeight.GetVehicleDriver(vehiclePrefab),
                                            vehicle.Object().Position(), vehicle.Object().Rotation());
    PutAboard(driver.Object(), vehicle);
    driver.InitDriver(vehicle);
    // The vehicle takes the side of whoever drives it.
    if (driver.DriverStatus) vehicle.GetVehicleStatus()->Faction = driver.DriverStatus->Faction;
    pool.AddBeforeReturnEvent(driver, {&driver, &DummyDriver::DeInitDriver});
}

void TrafficManager::StartPoliceCar(DrivableVehicle& vehicle, Autopilot& autopilot) {
    TakeCopVehicleSlot();
    const auto dismiss = [this, &autopilot] {
        if (!autopilot.DriverWasKilled) {
            // When the driver got out alive the slot is not freed here: it stays with the officer
            // on foot. It is freed at once only if he was still in the car.
            autopilot.DriverExit ? autopilot.ChangeDropedCopKillEvent() : FreeCopVehicleSlot();
        }
        autopilot.DeInit();
    };
    PoolManager::Instance().AddBeforeReturnEvent(autopilot, {this, dismiss});
    autopilot.InitChase(*vehicle.MainRigidbody());
    // Stamped only when the quota is full. With three stars and one car per star, the first two
    // leave the time alone and follow quickly; the third starts the cooldown that any replacement
    // must wait out.
    if (taken.Cops >= maxCopsVehicle) lastCopsSpawnTime = Time::Now();
}

void TrafficManager::StartRobotCar(DrivableVehicle& vehicle, Autopilot& autopilot, bool joinsPolice) {
    TakeTransformerVehicleSlot();
    const auto dismiss = [this, &autopilot] {
        FreeTransformerVehicleSlot();
        autopilot.DeInit();
    };
    PoolManager::Instance().AddBeforeReturnEvent(autopilot, {this, dismiss});
    autopilot.EquipSpawnedVehicle(vehicle);
    // No driver is seated in a robot car, so the faction is set here. One that came while police
    // were due fights on their side.
    vehicle.GetVehicleStatus()->Faction = joinsPolice ? Faction::Police : Faction::Transformer;
    autopilot.InitChase(*vehicle.MainRigidbody());
}

// Pedestrians

bool TrafficManager::SpawnPedestrtianAtPoint(RoadPoint& point) {
    const auto mix = sectorToPedestrianDestribution.find(SectorManager::Instance().GetSector(point.Point, Object()));
    // All the refusals come before the pool is asked, so a rejected point leaves no slot taken. A
    // sector without a mix gets no pedestrians.
    if (point.LineCount < 1 || mix == sectorToPedestrianDestribution.end()) return false;
    const Template prefab = mix->second.GetRandomPrefab();
    if (!prefab || !prefab.Object().Find<BaseNPC>()) return false;

    RoadPoint* destination = BestDestinationPoint(&point);
    // The upper end is exclusive, so three lanes give 0 to 2, and adding one makes that 1 to 3.
    const int lane = Random().Range(0, point.LineCount) + 1;
    Vec3 start, end;
    CalcTargetSidewalkPoint(&point, destination, lane, start, end);

    PoolManager& pool = PoolManager::Instance();
    BaseNPC& npc = *pool.GetFromPool<BaseNPC>(prefab, start);
    TakePedestrianSlot(npc);
    // TakePedestrianSlot only arranges the unlisting, so the slot needs this handler of its own.
    pool.AddBeforeReturnEvent(npc, {this, [this] { FreePedestrianSlot(); }});
    // The copy may have been used before, and the sensor must not carry over what it last found.
    if (npc.WaterSensor) npc.WaterSensor->Reset();
    npc.Object().SetParent(Object());

    // A hostile one goes straight for the player and gets no path along the sidewalk.
    if (FactionsManager::Instance().GetPlayerRelations(npc.StatusNpc->Faction) == Relations::Hostile) {
        if (const auto fighter = npc.ChangeController(NPCControllerType::Smart).As<SmartHumanoidController>()) {
            fighter->AddTarget(PlayerInteractionsManager::Instance()->Player());
            fighter->InitBackToDummyLogic();
        }
        return true;
    }
    // CalmDownCops switches officers back to this controller type.
    npc.QuietControllerType = NPCControllerType::Pedestrian;
    if (const auto walker = npc.ChangeController(NPCControllerType::Pedestrian).As<PedestrianHumanoidController>()) {
        walker->InitPedestrianPath(&point, destination, lane);
    }
    return true;
}

}  // namespace game
