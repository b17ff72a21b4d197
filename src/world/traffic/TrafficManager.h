#pragma once

#include <map>
#include <optional>
#include <span>

#include "core/timers/SlowUpdateProc.h"
#include "core/util/OrderedMap.h"
#include "world/roads/LaneGeometry.h"
#include "world/roads/RoadGraph.h"
#include "world/traffic/SpawnLists.h"

namespace game {

class Autopilot;
class BaseNPC;

/// A trigger in which robot cars come with no pause between them.
class FastSpawnArea : public Component {
public:
    bool DebugLog = false;

    static bool PlayerInArea();

private:
    void OnTriggerStay(Collider& other) override;

    static inline PerRun<float> lastTimeTriggerStay;  ///< 0 is never
};

/// Peoples the streets round the camera. Twice a second it adds one vehicle and one pedestrian if it has a slot free.
/// It takes none away: each goes back to its pool by itself, and that frees its slot.
class TrafficManager : public Component, public LaneGeometry {
public:
    static constexpr int TransformersMaxCount = 3;

    struct Slots {
        int Vehicles = 0;      ///< police and robot cars included
        int Cops = 0;          ///< police cars, and officers who have left theirs
        int Transformers = 0;  ///< robot cars, and the robots that came out of them
        int Pedestrians = 0;   ///< drivers on foot included
    };

    int MaxCountVehicles = 0;
    int MaxCountPedestrians = 0;
    LayerMask CollisionDetectionLayes = 0;  ///< what keeps a vehicle from appearing at a place

    // The texts of the two graphs, which outlive the scene; or, where set, ready graphs in their place.
    std::string_view SerializedMapForVehicle;
    std::string_view SerializedMapForPedestrian;
    std::optional<RoadGraph> roadPointList;
    std::optional<RoadGraph> pedestrainsPointList;
    bool AllowTraffic = true;
    bool AllowCivilians = true;

    SpawnVehicleList m_CitizenSpawnVehicles;
    game::VehicleDriversWeight VehicleDriversWeight;
    Ref<SceneObject> CiviliansWeightPoints;  ///< has the `CivilianWeightObject`s below it

    CopsSpawnLists m_CopsSpawnList;
    float CopsSpawnCooldown = 1;  ///< seconds, once all that the stars call for are out
    int CopsPerStar = 1;

    TemplateOf<Autopilot> TransformerAutopilotPrefab;
    std::vector<TemplateOf<DrivableVehicle>> TransformerVehiclesPrefab;
    float TransformerSpawnCooldown = 0;  ///< seconds; below 1, robot cars come only in a `FastSpawnArea`

    bool DebugShowLines = false;  ///< logs each sector's mix of pedestrians

    /// Throws when the scene has none.
    static TrafficManager& Instance() { return RequireInstance(instance, "TrafficManager is not initialized"); }
    /// Empty when the scene has none.
    static Ref<TrafficManager> Find() { return FindInstance(instance); }

    /// The graphs are read, a few frames after the start.
    bool Awaked() const { return awaked; }
    const Slots& Taken() const { return taken; }
    const std::vector<Ref<DrivableVehicle>>& SpawnedVehicles() const { return spawnedVehicle; }
    const std::vector<Ref<BaseNPC>>& SpawnedNpcs() const { return spawnedNpcs; }

    /// Lists him until he goes back to his pool. Freeing the slot is up to the caller.
    void TakePedestrianSlot(Ref<BaseNPC> npc);
    void FreePedestrianSlot() { --taken.Pedestrians; }
    void TakeCopVehicleSlot() { ++taken.Cops; }
    void FreeCopVehicleSlot() { --taken.Cops; }
    void TakeTransformerVehicleSlot() { ++taken.Transformers; }
    void FreeTransformerVehicleSlot() { --taken.Transformers; }

    /// Officers on foot walk off, and police and robot cars vanish.
    void CalmDownCops();
    void ResetTransformersSpawnTime() { lastTransformerSpawnTime = Time::Now(); }
    void UpdateTransformerSpawnRate();
    void ChangeTrafficDensity(float value) { MaxCountVehicles = MaxCountPedestrians = TruncateToInt(value); }
    void TrafficVehicleOutOfRange(DrivableVehicle& vehicle);

    // Null when there are no such points.
    RoadPoint* FindClosestRoadPointFullSearch(Vec3 position) const;
    RoadPoint* FindClosestPedestrianPointFullSearch(Vec3 position) const;
    /// Within the position's own sector.
    RoadPoint* FindClosestPedestrianPoint(Vec3 position, const SceneObject& who) const;

    void SetVolume();

private:
    using Points = std::vector<RoadPoint*>;
    using RoadPointData = OrderedMap<int, Points>;  ///< by sector
    using SpawnAtPoint = bool (TrafficManager::*)(RoadPoint&);

    void OnCreate() override { instance = this; }
    void OnStart() override { StartRoutine(SetUp()); }
    void OnPhysicsStep() override;
    void OnAppPause(bool paused) override;
    void OnDestroy() override;

    Routine SetUp();
    void LoadRoads();
    Routine LoadSidewalks();
    void AddPoints(std::span<RoadPoint* const> points, RoadPointData& bySector) const;
    void InitDistribution();
    void SpreadAround(const CivilianWeightObject& marker);
    PrefabDistribution MixOfNearest(int sector, const std::vector<Ref<CivilianWeightObject>>& markers) const;

    // TrafficSpawning.cpp
    void SlowUpdate();
    bool SpawnTraffic(const RoadPointData& bySector, SpawnAtPoint spawnAtPoint);
    bool SpawnVehicleAtPoint(RoadPoint& point);
    bool SpawnPedestrtianAtPoint(RoadPoint& point);
    bool CheckCopsSpawn();
    bool IsRobotDue() const;
    /// 0 if none is free.
    int FindFreeLane(const RoadPoint& from, const RoadPoint& to, float radius) const;
    DrivableVehicle& TakeVehicle(const Template& prefab, Vec3 position, Vec3 direction);
    SceneObject& AddPilot(DrivableVehicle& vehicle, const Template& prefab);
    void SeatDriver(DrivableVehicle& vehicle, const Template& vehiclePrefab);
    void StartPoliceCar(DrivableVehicle& vehicle, Autopilot& autopilot);
    void StartRobotCar(DrivableVehicle& vehicle, Autopilot& autopilot, bool joinsPolice);

    static inline Ref<TrafficManager> instance;

    bool awaked = false;
    bool hasSilenced = false;
    RoadGraph roads;
    RoadGraph sidewalks;
    RoadPointData sectorToRoadPoints;
    RoadPointData sectorToSidewalkPoints;
    std::map<int, PrefabDistribution> sectorToPedestrianDestribution;

    Slots taken;
    std::vector<Ref<BaseNPC>> spawnedNpcs;
    std::vector<Ref<DrivableVehicle>> spawnedVehicle;
    int currStarsCount = 0;
    int maxCopsVehicle = 0;
    float lastCopsSpawnTime = 0;
    float lastTransformerSpawnTime = 0;
    float deffTransformerSpawnTime = 0;
    SlowUpdateProc slowUpdateProc{[this] { SlowUpdate(); }, 0.5f};
};

}  // namespace game
