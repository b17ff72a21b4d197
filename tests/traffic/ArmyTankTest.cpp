/*
 * Fills every police spawn list with the tank alone, so that the next spawn at five stars has to
 * be one. The tank must then fire within a minute, stay upright, refuse the hero entry and keep
 * most of its health.
 */
#include "traffic/StreetTest.h"
#include "vehicles/damage/VehicleStatus.h"

namespace game {
namespace {

using ArmyTank = StreetTest;

TEST_F(ArmyTank, HuntsTheHeroDownAndShellsHimWithItsCrewInside) {
    GoToPavementNear(Position());
    SetStars(5);
    for (SpawnVehicleList& list : Traffic().m_CopsSpawnList.m_Details) {
        list.m_VehicleList.m_Details = {content::VehicleTemplate(VehicleList::HoneyBadger)};
    }
    DrivableVehicle& tank = Spawn();
    ASSERT_EQ(tank.GetVehicleType(), VehicleType::Tank);

    const auto hasFired = [] {
        // Set again at each poll, so that the hunt does not lapse during the wait.
        SetStars(5);
        return Pool().GetConfig("GrenadeMissile") != nullptr;
    };
    EXPECT_TRUE(driver->WaitUntil(hasFired, 60));
    EXPECT_GT(tank.Object().Up().y, 0.9f);
    EXPECT_FALSE(tank.IsAbleToEnter());
    driver->Wait(6);
    EXPECT_GT(tank.GetVehicleStatus()->HealthProcent(), 0.8f);

    ClearStreets();
    EXPECT_EQ(Pool().GetConfig("MountedCrewCannon")->ItemsInUse, 0);
}

}  // namespace
}  // namespace game
