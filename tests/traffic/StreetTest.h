/*
 * Provides the shared ground for tests in the open world: quiet streets, short ways to the
 * managers, and helpers that set the police stars or bring in a single vehicle. Traffic is held at
 * a limit of zero, and a test raises that limit to let vehicles or walkers in. Spawned objects go
 * back to the pool when the streets are cleared, so references to them should not be used as if
 * they still stood there.
 */
#pragma once

#include "content/traffic/Traffic.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Body.h"
#include "npc/factions/FactionsManager.h"
#include "npc/status/HumanoidStatusNPC.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "support/HeroTest.h"
#include "vehicles/ai/Autopilot.h"
#include "vehicles/damage/VehicleStatus.h"
#include "vehicles/drivers/DriverStatus.h"
#include "vehicles/drivers/DummyDriver.h"
#include "world/traffic/TrafficDriver.h"
#include "world/traffic/TrafficManager.h"

namespace game {

/// The open world with an immortal hero, and with empty streets until a test allows traffic.
class StreetTest : public testing::HeroTest {
protected:
    StreetTest() {
        Hero().Immortal = true;
        GameEventManager::Instance()->activeAchievements.clear();  // their rewards would pause the game
        driver->Wait(0.5f);
        Traffic().ChangeTrafficDensity(0);
        // The police are ready to come at once, so a test that sets stars need not sit out a
        // cooldown.
        Traffic().CopsSpawnCooldown = 0;
        // Comes after the density is zero; cleared earlier, the streets could fill again during
        // the wait.
        ClearStreets();
    }

    static TrafficManager& Traffic() { return TrafficManager::Instance(); }
    static const TrafficManager::Slots& Taken() { return Traffic().Taken(); }
    static PoolManager& Pool() { return PoolManager::Instance(); }
    static const content::CityPlan& Plan() { return content::CityPlan::Get(); }

    // Walks copies of both lists, because returning an item to the pool can change the list it
    // came from.
    static void ClearStreets() {
        for (const auto& vehicle : std::vector(Traffic().SpawnedVehicles())) Pool().ReturnToPool(vehicle);
        for (const auto& npc : std::vector(Traffic().SpawnedNpcs())) Pool().ReturnToPool(npc);
    }

    static void SetStars(int stars) {
        FactionsManager& factions = FactionsManager::Instance();
        factions.CommitedACrime();  // keeps the police from calming down
        // The extra quarter keeps the value clear of the border between two star levels: one star
        // aims at -1.25 star weights. The manager takes a change and not a new value, so the
        // present one is subtracted, and it is read after the crime so that any effect of that is
        // included.
        const float wanted = -PlayerRelations::OneStarWeight * (static_cast<float>(stars) + 0.25f);
        factions.ChangePlayerRelations(Faction::Police, wanted - factions.GetPlayerRelationsValue(Faction::Police));
    }

    void GoToPavementNear(Vec3 place) {
        const content::Spot spot = Plan().NearestSpot(content::SpotKind::Pavement, place);
        driver->Go(spot.Position, spot.Heading);
    }

    /// Lets one vehicle appear: a police car if he is wanted, else a civilian's of that model.
    DrivableVehicle& Spawn(VehicleList model = VehicleList::Pregunta) {
        Traffic().m_CitizenSpawnVehicles.m_VehicleList.m_Details = {content::VehicleTemplate(model)};
        // Raises the limit to exactly one above the present count. With two vehicles about it
        // becomes 3, and the new one is then found at index 2, the end of the list.
        Traffic().MaxCountVehicles = Taken().Vehicles + 1;
        EXPECT_TRUE(driver->WaitUntil([] { return Taken().Vehicles == Traffic().MaxCountVehicles; }, 12));
        // Closes the street again, so that no further vehicle joins while the test works with this
        // one.
        Traffic().MaxCountVehicles = 0;
        return *Traffic().SpawnedVehicles().at(Taken().Vehicles - 1);
    }
};

}  // namespace game
