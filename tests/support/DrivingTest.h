#pragma once

#include "camera/CameraManager.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "player/services/PlayerInteractionsManager.h"
#include "quests/GameEventManager.h"
#include "support/HeroTest.h"

namespace game {

/// On an empty floor as large as the island, high above it.
class DrivingTest : public testing::HeroTest {
protected:
    static constexpr Vec3 StartLine{0, 200, -440};

    DrivingTest() {
        PrepareGround();
        ToStartLine();
    }

    static void PrepareGround() {
        GameEventManager::Instance()->activeAchievements.clear();  // their rewards would pause the game
        SceneObject::Create("ProvingGround", Arena)
            .SetLayer(Layer::Terrain)
            .Add<BoxCollider>(Vec3(990, 2, 990), Axis::Down);
    }

    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    static Ref<SceneObject> CameraTarget() { return CameraManager::Instance()->CameraTarget; }

    /// The wait is for the sectors to follow him.
    void ToStartLine() {
        driver->Go(StartLine, 0);
        driver->Wait(2.5f);
    }

    DrivableVehicle& Spawn(VehicleList model, Vec3 offset = {3, 0, 1}) {
        return *PoolManager::Instance().GetFromPool(content::VehicleTemplate(model), StartLine + offset);
    }

    /// At the wheel of a car of that model set down so far from the start line, once it has settled on its wheels.
    DrivableVehicle& SeatedIn(VehicleList model, Vec3 offset) {
        DrivableVehicle& car = Spawn(model, offset);
        Interactions().InstantEnterVehicle(car, false);
        driver->Wait(1);
        return car;
    }

    /// Out of the car, which is scrapped, and back at the start line for the next.
    void ScrapAndStartAgain() {
        Interactions().InstantExitVehicle(false)->DestroyVehicle();
        ToStartLine();
    }

    /// As a player would, and until he may get out again.
    void GetIn(DrivableVehicle& vehicle) {
        ASSERT_TRUE(driver->WaitUntil(
            [&] { return driver->CanClick("GetInButton") && Interactions().LastDrivableVehicle == &vehicle; }, 6));
        driver->TapKey(Key::F);
        ASSERT_TRUE(driver->WaitUntil([&] { return Interactions().inVehicle; }, 4));
        ASSERT_TRUE(driver->WaitUntil([&] { return driver->CanClick("GetOutButton"); }, 6));
        driver->Wait(0.1f);
    }

    DrivableVehicle& SitIn(VehicleList model) {
        DrivableVehicle& vehicle = Spawn(model);
        GetIn(vehicle);
        return vehicle;
    }

    bool IsOnFoot() { return Hero().IsActive() && !Hero().Object().Parent() && !Hero().rigidbody->IsKinematic(); }

    static SceneObject& Wall(Vec3 offset, Vec3 size) {
        SceneObject& wall = SceneObject::Create("Wall", StartLine + offset).SetLayer(Layer::ComplexStaticObject);
        wall.Add<BoxCollider>(size);
        return wall;
    }
};

}  // namespace game
