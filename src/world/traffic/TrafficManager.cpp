/*
 * Sorts the points of the road and sidewalk graphs by sector, works out which mix of pedestrians
 * each sector gets, and keeps the lists and counts that spawning relies on. Setup runs as a
 * routine over several frames, and physics steps do nothing until it sets `awaked`; from then on
 * they drive the slow update, which spawns from the sector maps. Spawned vehicles and pedestrians
 * are listed, and handlers that the pool runs on their return strike them off again.
 */
#include "world/traffic/TrafficManager.h"

#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "npc/BaseNPC.h"
#include "npc/status/BaseStatusNPC.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/ai/Autopilot.h"

namespace game {
namespace {

constexpr size_t PointsPerFrame = 20;
constexpr int PreparedCopies = 2;
constexpr size_t MarkersMixed = 3;
constexpr float FastSpawnCooldown = 1;  // seconds
constexpr float AreaMemory = 1;         // seconds
constexpr float SilenceAfterResume = 2;

// Compares squared distances, which order the points as true distances would and need no root.
// Null for an empty list.
RoadPoint* Closest(const std::vector<RoadPoint*>& points, Vec3 position) {
    const auto closest = std::ranges::min_element(
        points, {}, [&](const RoadPoint* point) { return LengthSquared(point->Point - position); });
    return closest == points.end() ? nullptr : *closest;
}

int SectorOf(const Component& marker) {
    return SectorManager::Instance().GetSector(marker.Object().Position(), marker.Object());
}

void PreparePools(const CivilianWeightObject& marker) {
    for (const auto& [prefab, percent] : marker.Distribution.Chances) {
        // A prefab without a `BaseNPC` gets no pool here, and SpawnPedestrtianAtPoint turns it
        // down again if the mix yields it.
        if (prefab.Object().Find<BaseNPC>()) {
            PoolManager::Instance().InitPoolingPrefab(prefab, PreparedCopies);
        } else {
            Log::Error("Weight object '{}' contains not suitable prefab = {}", marker.Object().Name, prefab.Name());
        }
    }
}

}  // namespace

bool FastSpawnArea::PlayerInArea() {
    // A contact counts for one second: at 0.9 s after the last one the player is still inside, at
    // 1 s he is not. The zero test keeps the first second of a run from passing for a visit.
    return *lastTimeTriggerStay != 0 && Time::Now() - lastTimeTriggerStay < AreaMemory;
}

void FastSpawnArea::OnTriggerStay(Collider& other) {
    if (DebugLog) Log::Info("{}", other.Object().Name);
    if (other.Object().Tag != "Player") return;
    if (DebugLog) Log::Info("Игрок в зоне.");
    lastTimeTriggerStay = Time::Now();
}

// Setting up

Routine TrafficManager::SetUp() {
    co_await NextFrame();
    LoadRoads();
    co_await NextFrame();
    co_await NextFrame();
    co_await LoadSidewalks();
    // Raised only after both sector maps are filled, since spawning reads them. The mixes have to
    // wait for the sidewalks too, because they are made only for sectors that have points.
    awaked = true;
    InitDistribution();
    // Keeps the configured cooldown before UpdateTransformerSpawnRate first overwrites the field,
    // so that it can be put back outside a fast area.
    deffTransformerSpawnTime = TransformerSpawnCooldown;
}

void TrafficManager::LoadRoads() {
    // With traffic turned off the sector map stays empty, so SpawnTraffic finds no place for a
    // vehicle.
    if (!AllowTraffic || (!roadPointList && SerializedMapForVehicle.empty())) {
        return Log::Info("Missing SerializedMapForVehicle");
    }
    // The graph goes into the member before it is indexed, because the sector map keeps bare
    // pointers to its points.
    roads = roadPointList ? *roadPointList : RoadGraph::FromText(SerializedMapForVehicle);
    AddPoints(roads.Points(), sectorToRoadPoints);
}

Routine TrafficManager::LoadSidewalks() {
    if (pedestrainsPointList) {
        sidewalks = *pedestrainsPointList;
        const std::span points(sidewalks.Points());
        // Spreads the work over frames: 50 points go in as 20, 20 and 10, the minimum ending the
        // last slice at the last point.
        for (size_t first = 0; first < points.size(); first += PointsPerFrame) {
            AddPoints(points.subspan(first, std::min(PointsPerFrame, points.size() - first)), sectorToSidewalkPoints);
            co_await NextFrame();
        }
    } else if (AllowCivilians && !SerializedMapForPedestrian.empty()) {
        sidewalks = RoadGraph::FromText(SerializedMapForPedestrian);
        AddPoints(sidewalks.Points(), sectorToSidewalkPoints);
    } else {
        Log::Error("Missing SerializedMapForPedestrian");
    }
}

void TrafficManager::AddPoints(std::span<RoadPoint* const> points, RoadPointData& bySector) const {
    const SectorManager& grid = SectorManager::Instance();
    for (RoadPoint* point : points) bySector[grid.GetSector(point->Point, Object())].push_back(point);
}

void TrafficManager::InitDistribution() {
    if (!CiviliansWeightPoints) return;
    const auto markers = CiviliansWeightPoints->FindAllBelow<CivilianWeightObject>();
    for (const Ref<CivilianWeightObject>& marker : markers) {
        PreparePools(*marker);
        SpreadAround(*marker);
    }
    // Second pass, for sectors with sidewalks that no marker reached. Those already given a mix by
    // SpreadAround keep it.
    for (const auto& [sector, points] : sectorToSidewalkPoints) {
        if (sector < 0 || sectorToPedestrianDestribution.contains(sector)) continue;
        const PrefabDistribution& mix = sectorToPedestrianDestribution[sector] = MixOfNearest(sector, markers);
        if (DebugShowLines) Log::Info("Sector #{}\n{}", sector, mix.GetStatusForLog());
    }
}

void TrafficManager::SpreadAround(const CivilianWeightObject& marker) {
    for (const int sector : SectorManager::Instance().GetAroundSectors(SectorOf(marker))) {
        if (!sectorToSidewalkPoints.Contains(sector)) continue;
        const auto [entry, isFirst] = sectorToPedestrianDestribution.try_emplace(sector, marker.Distribution);
        // Where markers overlap, each later one is averaged with the mix so far, not with all the
        // others at once.
        if (!isFirst) entry->second = PrefabDistribution::AverageDistribution({entry->second, marker.Distribution});
    }
}

PrefabDistribution TrafficManager::MixOfNearest(int sector,
                                                const std::vector<Ref<CivilianWeightObject>>& markers) const {
    PrefabDistribution::Distances nearest;
    std::vector<float> distances;
    for (const Ref<CivilianWeightObject>& marker : markers) {
        distances.push_back(SectorManager::Instance().DistanceInSectors(sector, SectorOf(*marker)));
        nearest.emplace_back(&marker->Distribution, distances.back());
    }
    if (distances.size() > MarkersMixed) {
        std::ranges::sort(distances);
        // Cuts at the third smallest distance, and ties stay in: of 1, 2, 2, 2 and 5 the limit is
        // 2, so four markers are mixed.
        std::erase_if(nearest, [&](const auto& entry) { return entry.second > distances[MarkersMixed - 1]; });
    }
    return PrefabDistribution::AverageDistanceDistribution(nearest);
}

void TrafficManager::OnPhysicsStep() {
    if (awaked) slowUpdateProc.ProceedOnFixedUpdate();
}

// Slots

void TrafficManager::TakePedestrianSlot(Ref<BaseNPC> npc) {
    // The slot is taken even for an empty `npc`; only the listing and its return handler need a
    // real one.
    ++taken.Pedestrians;
    if (!npc) return;
    spawnedNpcs.push_back(npc);
    PoolManager::Instance().AddBeforeReturnEvent(npc, {this, [this, npc] { std::erase(spawnedNpcs, npc); }});
}

void TrafficManager::CalmDownCops() {
    for (const Ref<BaseNPC>& npc : std::vector(spawnedNpcs)) {
        if (npc && npc->StatusNpc->Faction == Faction::Police) npc->ChangeController(npc->QuietControllerType);
    }
    // Walks a copy, because returning a vehicle runs the handler that erases it from
    // `spawnedVehicle`.
    for (const Ref<DrivableVehicle>& vehicle : std::vector(spawnedVehicle)) {
        // An autopilot tells police and robot cars from citizens' cars, which have a
        // `TrafficDriver`. The car that the hero is in stays.
        if (vehicle && vehicle->Object().FindBelow<Autopilot>() && !vehicle->CarriesHero()) {
            PoolManager::Instance().ReturnToPool(vehicle);
        }
    }
}

void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? FastSpawnCooldown : deffTransformerSpawnTime;
}

void TrafficManager::TrafficVehicleOutOfRange(DrivableVehicle& vehicle) {
    PoolManager::Instance().ReturnToPool(vehicle);
}

// Searches

RoadPoint* TrafficManager::FindClosestRoadPointFullSearch(Vec3 position) const {
    return Closest(roads.Points(), position);
}

RoadPoint* TrafficManager::FindClosestPedestrianPointFullSearch(Vec3 position) const {
    return Closest(sidewalks.Points(), position);
}

RoadPoint* TrafficManager::FindClosestPedestrianPoint(Vec3 position, const SceneObject& who) const {
    const Points* points = sectorToSidewalkPoints.Find(SectorManager::Instance().GetSector(position, who));
    return points ? Closest(*points, position) : nullptr;
}

// Silence while the window is minimised

void TrafficManager::OnAppPause(bool paused) {
    // Drops a restore still pending from an earlier resume, which would otherwise bring the sound
    // back during a new pause.
    CancelCall("SetVolume");
    if (!paused) return CallLater("SetVolume", SilenceAfterResume, &TrafficManager::SetVolume);
    hasSilenced = true;
    Audio::SetListenerVolume(0);
}

void TrafficManager::SetVolume() {
    hasSilenced = false;
    Audio::SetListenerVolume(1);
}

void TrafficManager::OnDestroy() {
    // Also covers the two seconds after a resume: the flag stays set until the volume is restored,
    // so a scene that ends then does not leave the game mute.
    if (hasSilenced) SetVolume();
}

}  // namespace game
