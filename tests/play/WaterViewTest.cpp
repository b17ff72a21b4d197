#include "camera/CameraManager.h"
#include "content/vehicles/Vehicles.h"
#include "core/pool/PoolManager.h"
#include "core/util/EnumNames.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "support/HeroTest.h"
#include "vehicles/DrivableVehicle.h"

namespace game {
namespace {

using content::CityPlan;

/// Where the water's surface meets the camera: it must not cut across the near plane, or a band of the picture shows
/// the water's underside, or what is under it untinted, beside the rest.
class WaterView : public testing::HeroTest {
protected:
    static PlayerInteractionsManager& Interactions() { return *PlayerInteractionsManager::Instance(); }
    /// The lowest and the highest of the near plane's corners, against the sea's surface.
    static std::pair<float, float> NearPlaneOverTheSea() {
        const Camera& camera = *CameraManager::Instance()->ViewCamera;
        float lowest = Infinity, highest = -Infinity;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
            const float y = camera.ViewportPointToRay(corner).Origin.y - CityPlan::SeaLevel;
            lowest = std::min(lowest, y);
            highest = std::max(highest, y);
        }
        return {lowest, highest};
    }

    static bool SeesHim() {
        const Vec3 head = Hero().Object().Position() + Axis::Up * 1.5f;
        const Vec3 at = CameraManager::Instance()->ViewCamera->WorldToViewportPoint(head);
        return at.z > 0 && at.x > 0 && at.x < 1 && at.y > 0 && at.y < 1;
    }
};

TEST_F(WaterView, OverASwimmerTheCameraStaysClearOfTheWaterCrouchedOrNot) {
    driver->Go({-450, CityPlan::SeaLevel, -450});
    ASSERT_TRUE(driver->WaitUntil([] { return Hero().IsSwiming; }, 3));
    for (const bool crouched : {false, true}) {
        SCOPED_TRACE(crouched ? "Ctrl held" : "swimming");
        if (crouched) driver->KeyDown(Key::LeftCtrl);
        for (int frame = 0; frame < 90; ++frame) {
            driver->Frames(1);
            const auto [lowest, highest] = NearPlaneOverTheSea();
            ASSERT_GT(lowest, 0) << "frame " << frame;
            ASSERT_TRUE(SeesHim()) << "frame " << frame;
        }
    }
    driver->KeyUp(Key::LeftCtrl);
}

/// The first point out from the beach where the sea bed lies so far under the surface, just over it.
Vec3 WaterOffTheBeach(float depth) {
    const Vec3 shore = CityPlan::Get().At(content::Landmark::Beach).Position;
    for (float out = 5; out < 300; out += 1) {
        const Vec3 point = WithY(shore + Axis::Back * out, 20);
        float bed = -Infinity;
        for (const RaycastHit& hit : Physics::RaycastAll(point, Axis::Down, 60, AllLayers))
            if (!hit.Collider->IsTrigger()) bed = std::max(bed, hit.Point.y);
        if (bed < CityPlan::SeaLevel - depth) return WithY(point, bed + 0.3f);
    }
    ADD_FAILURE() << "no water so deep";
    return shore;
}

TEST_F(WaterView, ARiderOrDriverWhoHasSunkIsSeenFromUnderTheWater) {
    // Just under his head, where the camera behind him still stood over the water, and on the deep bed.
    for (const float depth : {2.1f, 5.f}) {
        const Vec3 bed = WaterOffTheBeach(depth);
        for (const VehicleList ride : {VehicleList::MotoCrosser, VehicleList::Jeep}) {
            SCOPED_TRACE(fmt::format("{} in {} m", EnumName(ride), depth));
            Hero().Health.Setup();
            const auto vehicle = PoolManager::Instance().GetFromPool(content::VehicleTemplate(ride), bed);
            PlayerInteractionsManager::Instance()->InstantEnterVehicle(*vehicle, false);
            ASSERT_TRUE(driver->WaitUntil([this] { return driver->Sees("You are drowning."); }, 4));
            driver->Wait(0.5f);
            ASSERT_LT(Hero().GetHips()->Position().y, CityPlan::SeaLevel);
            for (int frame = 0; frame < 60; ++frame) {
                driver->Frames(1);
                const auto [lowest, highest] = NearPlaneOverTheSea();
                ASSERT_LT(highest, 0) << "frame " << frame;
                ASSERT_TRUE(SeesHim()) << "frame " << frame;
            }
            Interactions().InstantExitVehicle(false)->DestroyVehicle();
            driver->Go(At(content::Landmark::Beach).Position);
            driver->Wait(1);
        }
    }
}

}  // namespace
}  // namespace game
