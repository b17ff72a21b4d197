#pragma once

#include "core/util/BaseListScriptable.h"
#include "world/traffic/PrefabDistribution.h"

namespace game {

class DrivableVehicle;
class DummyDriver;

struct CarList : BaseListScriptable<TemplateOf<DrivableVehicle>> {
    TemplateOf<DrivableVehicle> GetRandomVehicle() const { return Random().Pick(m_Details); }
};

struct SpawnVehicleList {
    Template m_AutoPilotPrefab;  ///< has a `TrafficDriver` or an `Autopilot`
    CarList m_VehicleList;
};

/// A list for each wanted star; the last serves for any beyond.
struct CopsSpawnLists : BaseListScriptable<SpawnVehicleList> {
    const SpawnVehicleList& GetListByStar(int starCount) const {
        return (*this)[std::max(0, std::min(starCount, Count()) - 1)];
    }
};

/// Who sits at the wheel of which model.
struct VehicleDriversWeight {
    struct VehicleDistribution {
        Template Vehicle;
        PrefabDistribution Distribution;
    };

    TemplateOf<DummyDriver> DefaultDriver;
    std::vector<VehicleDistribution> VehicleDistributions;

    TemplateOf<DummyDriver> GetVehicleDriver(const Template& vehicle) const;
};

}  // namespace game
