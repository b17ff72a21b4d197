#include "content/city/plan/CityPlan.h"
#include "content/vehicles/Vehicles.h"
#include "core/Layers.h"
#include "engine/physics/Collider.h"
#include "vehicles/garage/GarageManager.h"
#include "world/respawn/ObjectRespawner.h"

namespace game::content {

void BuildGarage() {
    constexpr Vec3 BaySize{7, 3, 11};
    const Spot& spot = CityPlan::Get().At(Landmark::Garage);
    // Where the bay is, so that whoever looks for the garage by name is taken there.
    SceneObject& garage = SceneObject::Create("Garage", spot.Position, spot.Rotation());

    // It sleeps with its sector, as every respawner does.
    SceneObject& bay = garage.AddChild("Bay").SetLayer(Layer::TrafficSensor);
    bay.SetOn(false);
    bay.Add<BoxCollider>(BaySize, Axis::Up * BaySize.y / 2.f).SetTrigger();

    GarageManager& manager = garage.Add<GarageManager>();
    manager.MainRespawner = bay.Add<ControlableObjectRespawner>();
    manager.GarageSensor = bay.Add<GarageSensor>();
    manager.GarageSensor->GarageRespawner = manager.MainRespawner;
}

}  // namespace game::content
